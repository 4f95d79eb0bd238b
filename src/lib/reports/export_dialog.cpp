/*
 * Asks for an export's file name and format and hands them back through the caller's strings. The
 * constructor lays out the controls and ties the keys and buttons to actions: choosing a file
 * fills the name field, and confirming completes the name, asks about overwriting, and then writes
 * both results and closes. The name is blanked as soon as the dialog is built, so leaving by
 * another way returns it blank.
 */
#include "lib/reports/export_dialog.h"

#include "lib/reports/export_file_name.h"
#include "platform/forms/controls/choice_field.h"
#include "platform/forms/panels/dialog_panel.h"
#include "platform/host/messages.h"
#include "platform/host/paths.h"
#include "platform/values/text.h"

namespace vardel {
namespace {

constexpr int nameWidth = 40;
constexpr int longestPath = 4096;

std::vector<Choice> formatsOffered(const QString& preset)
{
    std::vector<Choice> formats{
        {"XLS", "Microsoft Excel worksheet"},
        {"XL5", "Microsoft Excel version 5.0 worksheet "},
        {"WK1", "Lotus 1-2-3 revision 2.x spreadsheet "},
        {"WKS", "Lotus 1-2-3 spreadsheet"},
        {"TXT", "Texto delimitado por tabulaciones"},
        {"DBF", "DBF (dBASE)"},
        {"DAT", "Texto (DAT) sin delimitadores"},
    };
    // RTF is offered only to a caller that presets it. The comparison is exact, so "rtf" does not
    // add it.
    if (preset == "RTF")
        formats.push_back({"RTF", "Riched Text Format (RTF)"});
    return formats;
}

// The confirm action holds references to the caller's two strings, which must outlive the dialog.
class ExportDialog : public DialogPanel {
public:
    ExportDialog(QString& fileName, QString& format)
        : DialogPanel({.name = "CW1127",
                       .caption = "Exportación a un archivo",
                       .program = "WExpXLS",
                       .programField = "Pgmname",
                       .icon = "adv.ico",
                       .banner = "confgra.bmp",
                       .helpTopic = 263271},
                      {{"Seleccionar", action::prompt}}),
          m_name(add<TextField>("fileName", mask::text(nameWidth))),
          m_format(add<ChoiceField>("format", formatsOffered(trimRight(format))))
    {
        fileName = padRight({}, nameWidth);
        // A preset format is selected and then closed to changes.
        if (!isBlank(format)) {
            m_format.setValue(trimRight(format));
            m_format.setOpen(false);
        }
        addButtons("Confirmar");
        // The button acts wherever the focus is, as a field's prompt button does: it takes the focus to the
        // name, which the chooser fills. F4 and the menu choose only from the name field.
        define("Seleccionar", [this] {
            // The focus has to reach the name first, because chooseFile does nothing while the
            // format was the last field.
            if (moveTo(m_name))
                MB_Local_Run(action::prompt);
        });
        auto& choose =
            add<Button>("Seleccionar", ButtonDefinition{{}, "elegir.bmp", "Seleccionar", "Seleccionar"});
        choose.makeSmall();

        m_name.setAccessibleName("Ingrese el nombre completo del archivo");
        m_format.setAccessibleName("Formato de exportación");
        frame().addWideLine({m_name.accessibleName()});
        frame().addWideLine({&m_name, &choose});
        frame().addWideLine({m_format.accessibleName()});
        frame().addWideLine({&m_format});

        bindKey(Qt::Key_F4, action::prompt);
        define(action::prompt, [this] { chooseFile(); });
        define(action::confirm, [this, &fileName, &format] {
            // Refusing to overwrite leaves the dialog open and the caller's strings unwritten.
            if (!completeName())
                return;
            fileName = m_name.value().text();
            format = m_format.value().text();
            close();
        });
    }

protected:
    bool admit(Control& control) override
    {
        // Lets every control in and just notes which of the two fields came last. Buttons do not
        // change the note, so it still holds when one of them is pressed.
        if (&control == &m_name || &control == &m_format)
            m_nameWasLast = &control == &m_name;
        return true;
    }

private:
    /// A chosen path may be longer than the field. It is kept whole: cut, it would name another file.
    void setName(const QString& name)
    {
        // The capacity is set before the value, which has to fit in it: a path of 41 characters
        // raises it from 40 to 4096, and a shorter name brings it back.
        m_name.setCapacity(name.size() > nameWidth ? longestPath : nameWidth);
        m_name.setValue(name);
    }

    void chooseFile()
    {
        // The empty list makes xgetFile offer its own export types, which do not include RTF.
        if (m_nameWasLast)
            setName(xgetFile(m_format.value() == "RTF" ? "Riched Text Format:RTF" : ""));
    }

    /// False when the file exists and is not to be overwritten.
    bool completeName()
    {
        const QString& format = m_format.value().text();
        // XL5 is a format of its own but shares the ending of XLS: "ventas" becomes "VENTAS.XLS".
        // A name that already has the ending does not get it twice.
        const QString name = xgetFullName(m_name.value().text(), format == "XL5" ? "XLS" : format);
        // Shown before the question, so the user sees the full name; the confirm action then reads
        // it back from the field.
        setName(name);
        return !fileExists(name) || messages().show({.text = "El archivo " + shownPath(name) +
                                                             " ya existe, ¿ desea sobreescribirlo ?",
                                                     .title = "ZELV",
                                                     .icon = MessageBox::Icon::Question,
                                                     .buttons = MessageBox::Buttons::YesNo,
                                                     .defaultAnswer = Answer::Yes}) == Answer::Yes;
    }

    TextField& m_name;
    ChoiceField& m_format;
    // True from the start, so a file can be chosen before either field has been entered.
    bool m_nameWasLast = true;
};

} // namespace

void wexpxls(QString& fileName, QString& format)
{
    // The dialog exists for this one call, within the lifetime of both strings.
    ExportDialog{fileName, format}.run();
}

} // namespace vardel
