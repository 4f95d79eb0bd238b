#include "lib/widgets/format_editor.h"

#include "lib/widgets/browse_window.h"
#include "lib/widgets/format_file.h"
#include "lib/widgets/text_window.h"
#include "platform/forms/window/input_queue.h"
#include "platform/host/messages.h"
#include "platform/office/dialogs.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QToolBar>

namespace vardel {
namespace {

constexpr QRect editorArea{2, 2, 100, 36};
constexpr int codeField = 0;
constexpr int lengthField = 3;

/// Waits for one key; accepted when that is S.
class PaperQuestion : public QDialog {
public:
    explicit PaperQuestion(QWidget& parent) : QDialog(&parent)
    {
        setWindowTitle(parent.windowTitle());
        (new QVBoxLayout{this})->addWidget(new QLabel{"Siempre o sólo papel Blanco (S|B) -> "});
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!isModifier(event->key()) && event->key() != Qt::Key_CapsLock)
            done(event->key() == Qt::Key_S ? Accepted : Rejected);
    }
};

class FormatEditor : public TextWindow {
public:
    FormatEditor(const FormatFile& file, const LocalTable& items)
        : TextWindow(file.path(), editorArea), m_file(file), m_items(items)
    {
        m_text.setObjectName("format");
        m_text.setLineWrapMode(QPlainTextEdit::NoWrap);
        m_text.setPlainText(file.text());
        setContent(m_text);

        auto* tools = new QToolBar;
        tools->addAction("Guardar (Ctrl+S)", Qt::CTRL | Qt::Key_S, [this] { perform([this] { save(); }); });
        tools->addAction("Insertar ítem (F4)", Qt::Key_F4, [this] { perform([this] { selitem(); }); });
        tools->addAction("Cerrar (Esc)", [this] { reject(); });
        layout()->setMenuBar(tools);
        mayClose = [this] { return settleChanges(); };
    }

private:
    void selitem()
    {
        const auto item = pickRecord(m_items, "Ítems");
        if (!item)
            return;
        PaperQuestion question{*this};
        const bool always = runDialog(question);
        m_text.insertPlainText(itemPlaceholder(m_items.value(*item, codeField).number(),
                                               m_items.value(*item, lengthField).integer(), always));
    }

    void save()
    {
        // The plain text would turn no-break spaces into blanks.
        QString text = m_text.document()->toRawText();
        m_file.save(text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
        m_text.document()->setModified(false);
        showProblem({});
    }

    bool settleChanges()
    {
        if (!m_text.document()->isModified())
            return true;
        const Answer answer =
            messages().show({.text = QString("¿Guarda los cambios de %1?").arg(m_file.path()),
                             .title = windowTitle(),
                             .icon = MessageBox::Icon::Question,
                             .buttons = MessageBox::Buttons::YesNoCancel,
                             .defaultAnswer = Answer::Yes});
        if (answer == Answer::Yes)
            save();
        return answer != Answer::Cancel;
    }

    const FormatFile& m_file;
    const LocalTable& m_items;
    QPlainTextEdit m_text;
};

} // namespace

void xEditFmt(const QString& formatName, const LocalTable& items)
{
    const auto isNumber = [&](int field) {
        return field < items.fieldCount() && items.fields()[field].valueType() == ValueType::Number;
    };
    if (!isNumber(codeField) || !isNumber(lengthField))
        throw Error("La tabla de ítems debe tener el código en su primer campo y el largo en el cuarto.");
    const FormatFile file{trimBlanks(formatName) + ".fmt"};
    FormatEditor{file, items}.run();
}

} // namespace vardel
