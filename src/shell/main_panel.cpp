/*
 * Lists the users who have a workstation recorded and lets actions be run on them. start() logs
 * the supervisor on, fills the header and notes the current user, whose rights edit() and
 * viewTrail() then check. beginLoad() supplies the query's parameters from the two filters. An
 * action finds its user in one of two ways: a button takes the grid's current row, while
 * confirming goes through the options typed in the rows.
 */
#include "shell/main_panel.h"

#include "audit/audit_panel.h"
#include "common/columns.h"
#include "lib/widgets/image_list.h"
#include "platform/forms/panels/work_panel.h"
#include "platform/forms/window/main_window.h"
#include "session/bindings.h"
#include "session/context.h"
#include "session/login.h"
#include "session/session_header.h"
#include "users/user_transaction.h"

namespace vardel {
namespace {

using namespace col;

// A grid column that the query does not select: the user types in it and applyOptions() reads it.
constexpr auto option = "VAV35Op";

// The two question marks take a code and a name, in the order in which beginLoad() returns them. A
// user whose UsuaWkSt is empty or null is left out.
StatementDefinition boundUsers()
{
    return selectFrom("W25462", "USUARI", {UsuaWkSt, UsuaWNom, UsuaNom, UsuaCod},
                      "WITH (NOLOCK) WHERE ([UsuaCod] >= ?) AND ([UsuaNom] like ?) AND ([UsuaWkSt] <> '') "
                      "ORDER BY [UsuaCod] ",
                      {UsuaCod, UsuaNom}, 12);
}

class MainPanel : public WorkPanel {
public:
    explicit MainPanel(App& app)
        : WorkPanel({.name = "CW2546",
                     .caption = "Trabajar con Usuarios Windows",
                     .program = "Vardel",
                     .programField = "CW2546V33",
                     .icon = "work.ico",
                     .banner = "bansupv.bmp",
                     .helpTopic = 264690,
                     .settings = decimalComma},
                    app.db, boundUsers()),
          m_app(app),
          m_header(*this, app,
                   {"CW2546V28", "CW2546V23", "CW2546V24", "CW2546V27", "CW2546V25", "CW2546V21", "CW2546V34",
                    mask::upper(40)}),
          m_fromCode(addFilter<TextField>("CW2546V15", mask::digits(3))),
          m_name(addFilter<TextField>("CW2546V16", mask::upper(10)))
    {
        frame().setDesignedSize({800, 539});
        frame().addLine("Código >=", {&m_fromCode, "Nombre ::", &m_name});
        addGrid({"CW2546S30",
                 {{" Op. ", option, mask::upper(1), "CW2546S30V35"},
                  {" Código ", UsuaCod, mask::digits(3)},
                  {" Nombre  ", UsuaNom, mask::upper(10)},
                  {" Nombre Windows ", UsuaWNom, mask::text(20)},
                  {" Terminal Actual ", UsuaWkSt, mask::text(20)}},
                 15});
        addApplicationFolder(*this, "CW2546V26");
        addButtons();
        addEvents();
    }

protected:
    void start() override
    {
        window().maximise("zelvlogo8.gif");
        iniciarIconos();
        // Comes first, so that the session and the user read below are those in force after the
        // login.
        plogin(m_app, SupervisorCode);
        SessionContext session = puspusu(m_app);
        // Only the header's copy of the session is changed; its workstation, branch and company
        // title stay as puspusu() gave them.
        session.userCode = SupervisorCode;
        session.userName = "SUPERVISOR";
        m_header.show(session);
        m_currentUser = pgetusua(m_app).code;
    }

    Parameters beginLoad() override
    {
        // Renewed along with the rows, so a panel left open overnight shows the new date once it
        // is refreshed.
        m_header.showToday();
        return {m_fromCode.value(), prefixPattern(m_name)};
    }

private:
    void addButtons()
    {
        Button& edit = addButton({"Editar", "modifica.bmp", "Editar", "Editar"});
        Button& view = addButton({"Visualizar", "audito.bmp", "2 = Ver Auditoria", "Visualizar"});
        addButton({"Confirmar", "confirma.bmp", "Confirmar", action::confirm});
        addButton({"Salir", "Cerrar.bmp", "Vuelve al Diálogo Anterior", action::close});
        addButton({"Renovar", "Renovar.bmp", "Refrescar Pantalla", action::refresh});
        addButton({"Ayuda", "Ayuda.bmp", "Ayuda sobre este Diálogo", action::help});
        putLastInTabOrder({&edit, &view});
        frame().addWideLine(
            {&add<Button>("Mover", ButtonDefinition{{}, "MOVER.BMP", "Mover", "Mover"}),
             &add<Button>("Limpiar", ButtonDefinition{{}, "limpiar.bmp", "Limpiar", "Limpiar"})});
    }

    void addEvents()
    {
        // Reload::FromTop has the list read again from its first row after these three actions.
        defineEvent(
            action::confirm, [this] { applyOptions(); }, Reload::FromTop);
        defineEvent(
            "Mover", [this] { pwmover(m_app, chosenUser()); }, Reload::FromTop);
        defineEvent(
            "Limpiar", [this] { pwlimpiar(m_app, chosenUser()); }, Reload::FromTop);
        makeDecisive({"Mover", "Limpiar"});
        defineEvent("Editar", [this] { edit(chosenUser()); });
        defineEvent("Visualizar", [this] { viewTrail(chosenUser()); });
        // These names get an empty action; F3 and F4 are bound to the first two.
        for (const char* name : {"Imprimir", "Elegir", "Copiar", "Add", "Del"})
            defineEvent(name, {});
        bindKey(Qt::Key_F3, "Imprimir");
        bindKey(Qt::Key_F4, "Elegir");

        // Here the keys move through the rows also from a filter or a button.
        for (const auto& step :
             {std::pair{action::previous, Qt::Key_Up}, std::pair{action::next, Qt::Key_Down}}) {
            // The focus goes to the grid first and the key is then sent again, to act on the rows.
            // If the grid does not take the focus, the key is dropped. The key is copied into the
            // handler, which outlives the loop.
            define(step.first, [this, key = step.second] {
                if (moveTo(grid()))
                    dispatch({key});
            });
        }
    }

    int chosenUser() const { return grid().current()[UsuaCod].integer(); }

    // Acts on the rows the grid holds, from the top down. Options "1", "", "9" and "2" in four
    // rows call pwlimpiar() for the first, pass over the second, warn about the third and still
    // call pwmover() for the fourth.
    void applyOptions()
    {
        const GridModel& rows = grid().rows();
        for (int number = 0; number < rows.rowCount(); ++number) {
            const Row& row = rows.row(number);
            if (row[option].isEmpty())
                continue;
            if (row[option] == "1")
                pwlimpiar(m_app, row[UsuaCod].integer());
            else if (row[option] == "2")
                pwmover(m_app, row[UsuaCod].integer());
            else
                messages().warn("Opción Desconocida");
        }
    }

    void edit(int user)
    {
        // A code below 1 is refused even to the supervisor.
        if (m_currentUser == SupervisorCode && user >= 1)
            tusuari(m_app, user);
        else
            messages().warn("No está Autorizado a Modificar Usuarios");
    }

    void viewTrail(int user)
    {
        // Users may see their own trail; the supervisor may see anyone's.
        if (m_currentUser == SupervisorCode || m_currentUser == user)
            waudito(m_app, user);
        else
            messages().warn("No está Autorizado a ver la Auditoría de Otros Usuarios");
    }

    App& m_app;
    SessionHeader m_header;
    TextField& m_fromCode;
    TextField& m_name;
    // Read once, in start(). The rights rest on this code and not on the one the header shows.
    int m_currentUser = 0;
};

} // namespace

void runMainPanel(App& app)
{
    MainPanel{app}.run();
}

} // namespace vardel
