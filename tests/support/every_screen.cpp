/*
 * Builds a table of screens, boxes and dialogs: a name, the command that opens the program and the
 * steps that bring up what lies behind it. Nothing opens while the table is built; the caller runs
 * the program first and then the steps, if there are any. Several commands work on this object's
 * members, so it must stay alive and in place while they are in use.
 */
#include "support/every_screen.h"

#include "audit/audit_panel.h"
#include "lib/reports/export_dialog.h"
#include "lib/widgets/browse_window.h"
#include "lib/widgets/format_editor.h"
#include "shell/main_panel.h"
#include "users/user_transaction.h"

namespace vardel::test {

EveryScreen::EveryScreen(Console& console)
    : m_items{{{"codigo", 'N', 3}, {"nombre", 'C', 20}, {"nota", 'C', 9}, {"largo", 'N', 3}}}
{
    m_items.append({12, "Fecha", "", 8});
    // An empty format file for the format editor, which is given the same name without .fmt.
    writeFile("recibo.fmt", "");

    App& app = console.app;
    AllScreens& screens = console.screens;
    // Capturing `console` and `app` by reference binds to the objects themselves, not to the local
    // names, so the commands stay good after the constructor returns.
    const auto keys = [&console](const char* keys) { return [&console, keys] { console.press(keys); }; };
    const auto rightClick = [&console](const char* field) {
        return [&console, field] { console.click(field, Qt::RightButton); };
    };
    // The lists of users, branches and scales share m_code, and the export and the file choice
    // share m_fileName and m_format, so a value left by one is there for the next.
    m_screens = {
        {"main panel", [&app] { runMainPanel(app); }, {}},
        {"users", [&app] { tusuari(app, 2); }, {}},
        {"calendar", [&app] { waudito(app, 2); }, rightClick("fromDate")},
        {"calculator", [&app] { tusuari(app, 2); }, rightClick("CT149A3249")},
        {"workstations", [&screens] { screens.tlogin(); }, {}},
        {"branches", [&screens] { screens.tsucurs(1, TrnMode::UPD); }, {}},
        {"scale steps", [&screens] { screens.tescala(2); }, keys("Tab Tab Tab Tab Tab")},
        {"audit", [&app] { waudito(app, 2); }, {}},
        {"purge", [&app] { waudito(app, 2); }, keys("F9")},
        {"workstation list", [this, &screens] { screens.wselpues(m_workstation); }, {}},
        {"user list", [this, &screens] { screens.wselusua(m_code); }, {}},
        {"branch list", [this, &screens] { screens.wselsucu(m_code); }, {}},
        {"scale list", [this, &screens] { screens.wselesca(m_code); }, {}},
        {"step list", [this, &screens] { screens.wselescalon(2, m_step); }, {}},
        {"export", [this] { wexpxls(m_fileName, m_format); }, {}},
        {"file choice", [this] { wexpxls(m_fileName, m_format); }, keys("F4")},
        {"printer choice", [&app] { runMainPanel(app); },
         [&console] {
             console.clickHeader(1, Qt::RightButton);
             console.chooseEntry("Listar por impresora");
         }},
        {"warning", [] { messages().warn("No se pudo escribir el archivo C:\\DATOS\\LISTA.TXT"); }, {}},
        {"browse", [this] { browseReadOnly(m_items, "Ítems"); }, {}},
        {"format editor", [this] { xEditFmt("recibo", m_items); }, {}},
    };
}

} // namespace vardel::test
