/*
 * Builds a dialog measured in character cells and carries errors out of Qt's event handlers. Steps
 * go through perform(), which turns an Error into the line under the content and stores a
 * ProgramEnd; run() throws the stored one again once the dialog has closed. Closing takes the same
 * path, because done() asks mayClose inside perform().
 */
#include "lib/widgets/text_window.h"

#include "platform/host/messages.h"
#include "platform/office/dialogs.h"
#include "platform/values/error.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace vardel {
namespace {

QFont fixedPitchFont()
{
    QFont font{"Courier New", 9};
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

} // namespace

TextWindow::TextWindow(const QString& title, QRect area)
    : QDialog(dialogParent(), Qt::Dialog | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    translateQtTexts();
    setWindowTitle(title);
    m_problem.setObjectName("problem");
    m_problem.setTextFormat(Qt::PlainText);
    m_problem.setWordWrap(true);
    m_problem.setStyleSheet("background: #fde7e7; color: #8a1010; padding: 4px");
    m_problem.hide();
    m_layout.setContentsMargins({});
    m_layout.setSpacing(0);
    m_layout.addWidget(&m_problem);

    const QFontMetrics metrics{fixedPitchFont()};
    // With a cell of 7 by 15 pixels, an area of 80 by 25 asks for 560 by 375.
    const QSize cell{metrics.horizontalAdvance(u'0'), metrics.lineSpacing()};
    const QPoint corner{area.x() * cell.width(), area.y() * cell.height()};
    const QPoint wanted = parentWidget() ? parentWidget()->mapToGlobal(corner) : corner;
    // On a small screen the window gives up rows and columns and moves in, so that it is seen whole.
    const QScreen& screen = parentWidget() ? *parentWidget()->screen() : *QGuiApplication::primaryScreen();
    const QRect room = screen.availableGeometry();
    const int border = 2 * style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
    // The frame is worked out from the style: a default frame width of 1 makes border 4, so 8
    // pixels go off the width, and 8 plus the title bar off the height.
    const QSize frame{2 * border, 2 * border + style()->pixelMetric(QStyle::PM_TitleBarHeight)};
    const QSize size =
        QSize{area.width() * cell.width(), area.height() * cell.height()}.boundedTo(room.size() - frame);
    resize(size);
    // QRect::right() is left + width - 1, hence the + 1. The size was bounded by the room less the
    // frame, so the upper limit cannot fall below the lower one, which std::clamp requires.
    move(std::clamp(wanted.x(), room.left(), room.right() + 1 - size.width() - frame.width()),
         std::clamp(wanted.y(), room.top(), room.bottom() + 1 - size.height() - frame.height()));
}

void TextWindow::setContent(QWidget& content)
{
    // Index 0 puts the content above the problem line, and the stretch of 1 gives it the spare
    // height.
    m_layout.insertWidget(0, &content, 1);
    content.setFont(fixedPitchFont());
    content.setFocus();
}

void TextWindow::showProblem(const QString& text)
{
    m_problem.setText(text);
    m_problem.setVisible(!text.isEmpty());
}

bool TextWindow::run()
{
    const bool accepted = runDialog(*this);
    if (m_programEnd)
        std::rethrow_exception(m_programEnd);
    return accepted;
}

void TextWindow::perform(const std::function<void()>& step)
{
    try {
        step();
    } catch (const Error& error) {
        showProblem(error.message());
    } catch (const ProgramEnd&) {
        m_programEnd = std::current_exception();
        // The base done() is called directly, so mayClose is not asked and cannot hold the window
        // open.
        QDialog::done(Rejected);
    }
}

void TextWindow::done(int result)
{
    // When mayClose raises an Error, the base done() is not reached: the window stays open and
    // shows the message.
    perform([&] {
        if (!mayClose || mayClose())
            QDialog::done(result);
        else
            messages().keepResponsive(); // A refusal must not hold up the program's end.
    });
}

} // namespace vardel
