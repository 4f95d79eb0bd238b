#include "lib/widgets/text_window.h"

#include "platform/host/messages.h"
#include "platform/office/dialogs.h"
#include "platform/values/error.h"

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
    const QSize cell{metrics.horizontalAdvance(u'0'), metrics.lineSpacing()};
    const QPoint corner{area.x() * cell.width(), area.y() * cell.height()};
    resize(area.width() * cell.width(), area.height() * cell.height());
    move(parentWidget() ? parentWidget()->mapToGlobal(corner) : corner);
}

void TextWindow::setContent(QWidget& content)
{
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
        QDialog::done(Rejected);
    }
}

void TextWindow::done(int result)
{
    perform([&] {
        if (!mayClose || mayClose())
            QDialog::done(result);
        else
            messages().keepResponsive(); // A refusal must not hold up the program's end.
    });
}

} // namespace vardel
