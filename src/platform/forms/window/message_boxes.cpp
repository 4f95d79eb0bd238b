#include "platform/forms/window/message_boxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace vardel {
namespace {

constexpr int leastTitlePixels = 15;

struct Choice {
    Answer answer;
    const char* caption;
    QMessageBox::ButtonRole role;
};

/// The last choice is the one that Esc and the close box give.
std::vector<Choice> choicesOf(MessageBox::Buttons buttons)
{
    if (buttons == MessageBox::Buttons::Ok)
        return {{Answer::Ok, "Aceptar", QMessageBox::AcceptRole}};
    std::vector<Choice> choices{{Answer::Yes, "&Sí", QMessageBox::YesRole},
                                {Answer::No, "&No", QMessageBox::NoRole}};
    if (buttons == MessageBox::Buttons::YesNoCancel)
        choices.push_back({Answer::Cancel, "Cancelar", QMessageBox::RejectRole});
    return choices;
}

QMessageBox::Icon iconOf(MessageBox::Icon icon)
{
    switch (icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::Stop:
        return QMessageBox::Critical;
    default:
        return QMessageBox::Warning;
    }
}

/// A question or an exclamation set apart from its words by blanks, as in "¿ desea sobreescribirlo ?", keeps
/// its marks on the lines of those words: such a blank becomes one at which no line breaks.
QString withMarksKeptToTheirWords(QString text)
{
    const auto standsAlone = [&text](qsizetype at) {
        return (at == 0 || text[at - 1].isSpace()) && (at + 1 == text.size() || text[at + 1].isSpace());
    };
    for (qsizetype at = 1; at + 1 < text.size(); ++at) {
        if (text[at] != u' ' || text[at - 1].isSpace() || text[at + 1].isSpace())
            continue;
        const bool closes = (text[at + 1] == u'?' || text[at + 1] == u'!') && standsAlone(at + 1);
        const bool opens = (text[at - 1] == u'¿' || text[at - 1] == u'¡') && standsAlone(at - 1);
        if (closes || opens)
            text[at] = QChar::Nbsp;
    }
    return text;
}

class PassingNote : public QLabel {
public:
    PassingNote(QWidget& parent, const QString& text) : QLabel(&parent)
    {
        setObjectName("passingNote");
        setTextFormat(Qt::PlainText);
        setText(text);
        setFrameShape(QFrame::Box);
        setMargin(8);
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::ToolTipBase);
        setForegroundRole(QPalette::ToolTipText);
        adjustSize();
        move(std::max(0, parent.width() - width() - 16), 40);
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
            hide();
            deleteLater();
        }
        return false;
    }
};

} // namespace

Answer showMessageBox(QWidget& parent, const MessageBox& box)
{
    QMessageBox dialog{iconOf(box.icon), box.title, withMarksKeptToTheirWords(box.text),
                       QMessageBox::NoButton, &parent};
    // The text can quote data, which must not be taken for markup.
    dialog.setTextFormat(Qt::PlainText);
    // Where no window manager frames it, the box would melt into the form beneath.
    dialog.setStyleSheet("QMessageBox { border: 1px solid palette(shadow); }");
    // A box is answered, not minimised or enlarged, so the window manager gives it only its close box.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint);

    const std::vector<Choice> choices = choicesOf(box.buttons);
    QList<QAbstractButton*> buttons;
    for (const Choice& choice : choices) {
        QPushButton* button = dialog.addButton(choice.caption, choice.role);
        if (choice.answer == box.defaultAnswer || buttons.isEmpty())
            dialog.setDefaultButton(button);
        buttons << button;
    }
    dialog.setEscapeButton(buttons.last());
    // The title must not be clipped between the window's own buttons. The window manager draws it in its
    // own font, which does not follow the smaller one of a small desktop.
    auto* layout = static_cast<QGridLayout*>(dialog.layout());
    QFont titleFont = dialog.font();
    titleFont.setBold(true);
    titleFont.setPixelSize(std::max(QFontInfo{titleFont}.pixelSize(), leastTitlePixels));
    const int titleWidth = QFontMetrics{titleFont}.horizontalAdvance(box.title) * 6 / 5 + 140;
    layout->addItem(new QSpacerItem{titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed},
                    layout->rowCount(), 0, 1, layout->columnCount());
    dialog.show();
    dialog.activateWindow();
    dialog.exec();

    const qsizetype pressed = buttons.indexOf(dialog.clickedButton());
    return pressed < 0 ? choices.back().answer : choices[pressed].answer;
}

void showPassingNote(QWidget& parent, const QString& text)
{
    delete parent.findChild<QLabel*>("passingNote");
    (new PassingNote{parent, text})->show();
}

} // namespace vardel
