#include "audit/audit_panel.h"

#include "audit/purge_panel.h"
#include "common/columns.h"
#include "platform/forms/panels/work_panel.h"
#include "platform/host/messages.h"
#include "platform/values/text.h"
#include "session/context.h"
#include "session/session_header.h"

#include <algorithm>

namespace vardel {
namespace {

using namespace col;

StatementDefinition trailOfUser()
{
    return {"W03992",
            "SELECT T2.[UsuaNom], T1.[UsuaCod], T1.[AudiTexto], T1.[LogiWkSt], T1.[AudiHora],"
            " T1.[AudiFecha] FROM ([AUDITO] T1 WITH (NOLOCK) LEFT JOIN [USUARI] T2 WITH (NOLOCK)"
            " ON T2.[UsuaCod] = T1.[UsuaCod]) WHERE (T1.[UsuaCod] = ? and T1.[AudiFecha] >= ?"
            " and T1.[AudiHora] >= ?) AND (T1.[AudiTexto] like ? and T1.[LogiWkSt] like ?) ORDER"
            " BY T1.[UsuaCod], T1.[AudiFecha], T1.[AudiHora] ",
            {UsuaCod, AudiFecha, AudiHora, AudiTexto, LogiWkSt},
            {UsuaNom, UsuaCod, AudiTexto, LogiWkSt, AudiHora, AudiFecha},
            11};
}

/// Where a column lies in the rows of the trail, so that a row's values need not be looked up by name.
std::size_t positionInTrail(const Column& column)
{
    const Columns columns = trailOfUser().columns;
    return std::find_if(
               columns.begin(), columns.end(),
               [&](const Column& each) { return QLatin1String{each.name} == QLatin1String{column.name}; }) -
           columns.begin();
}

QString beginningWith(const Field& filter)
{
    return trimRight(filter.value().text()) + u'%';
}

class AuditPanel : public WorkPanel {
public:
    AuditPanel(App& app, int user)
        : WorkPanel({.name = "CW399",
                     .caption = "Auditoría de Usuario",
                     .program = "WAudito",
                     .programField = "Pgmname",
                     .icon = "work.ico",
                     .banner = "bansupv.bmp",
                     .helpTopic = 262543},
                    app.db, trailOfUser()),
          m_app(app),
          m_header(*this, app,
                   {"userCode", "userName", "workstation", "branchCode", "branchName", "title", "date",
                    mask::upper(40)}),
          m_user(addDisplay("auditedCode", mask::digits(3), user)),
          m_userName(addDisplay("auditedName", mask::upper(10), "")),
          m_fromDate(addFilter<TextField>("fromDate", mask::longDate)),
          m_fromTime(addFilter<TextField>("fromTime", mask::text(12))),
          m_workstation(addFilter<TextField>("workstationPrefix", mask::text(10))),
          m_text(addFilter<TextField>("textPrefix", mask::text(80)))
    {
        frame().addLine("Auditoría del Usuario", {&m_user, &m_userName});
        frame().addLine("Fecha >=", {&m_fromDate, "Hora >=", &m_fromTime, "Puesto ::", &m_workstation});
        frame().addLine("Texto : :", {&m_text});
        addGrid({"CW399S35",
                 {{" Fecha ", AudiFecha, mask::longDate},
                  {" Hora ", AudiHora, mask::text(12)},
                  {" Puesto ", LogiWkSt, mask::text(10)},
                  {" Evento ", AudiTexto, mask::text(80)}},
                 13});
        addApplicationFolder(*this, "applicationFolder");
        addButtons();
        addEvents();
    }

protected:
    void start() override
    {
        const SessionContext session = puspusu(m_app);
        m_header.show(session);
        m_sessionUser = session.userCode;
        if (m_sessionUser > SupervisorCode)
            m_purge->hide();
    }

    /// The trail can be long, so it is not read before the user has had the chance to narrow it.
    void opened() override { moveTo(m_fromDate); }

    void tabbedTo(Control& control) override
    {
        if (&control == m_confirm)
            moveTo(grid());
    }

    Parameters beginLoad() override
    {
        m_header.showToday();
        m_textPattern = beginningWith(m_text);
        m_workstationPattern = beginningWith(m_workstation);
        return {m_user.value(), m_fromDate.value(), m_fromTime.value(), prefixPattern(m_text),
                prefixPattern(m_workstation)};
    }

    bool takeRow(const Row& row) override
    {
        const std::vector<Value>& values = row.values();
        if (m_userName.value() != values[m_nameAt])
            m_userName.setValue(values[m_nameAt]);
        // The server's `like` may ignore case; these filters do not.
        return matchesPattern(values[m_textAt].text(), m_textPattern) &&
               matchesPattern(values[m_workstationAt].text(), m_workstationPattern);
    }

private:
    void addButtons()
    {
        const auto unused = [this](const ButtonDefinition& button) { addButton(button).setEnabled(false); };
        unused({"Agregar", "Agregar.bmp", "Ingresar Datos ->F6", action::add});
        m_purge = &addButton({"Eliminar", "Eliminar.bmp", "\\<Eliminar", "Eliminar"});
        unused({"Editar", "modifica.bmp", "Modifica el Item Seleccionado (1)", "Editar"});
        unused({"Visualizar", "Ver.bmp", "Ver Información (2)", "Visualizar"});
        unused({"Elegir", "elegir.bmp", "Seleccionar ->F4", "Elegir"});
        m_confirm = &addButton({"Confirmar", "confirma.bmp", "Confirmar", "back"});
        Button& leave = addButton({"Salir", "Cerrar.bmp", " \\<Salir", action::close});
        Button& reload = addButton({"Renovar", "Renovar.bmp", "\\<Renovar", action::refresh});
        unused({"Imprimir", "Imprimir.bmp", "Emite Reportes ->F3", "Imprimir"});
        Button& help = addButton({"Ayuda", "Ayuda.bmp", "Ayuda sobre este Diálogo", action::help});
        putLastInTabOrder({m_confirm, &leave, &reload, &help, m_purge});
    }

    void addEvents()
    {
        define("back", [this] { moveTo(focused() == m_confirm ? grid() : *focused()); });
        defineEvent("Eliminar", [this] { purge(); });
        for (const char* name : {action::add, "Editar"})
            defineEvent(name, {}, Reload::KeepingPosition);
        for (const char* name : {"Visualizar", "Imprimir", "Elegir"})
            defineEvent(name, {});
        bindKey(Qt::Key_F3, "Imprimir");
        bindKey(Qt::Key_F4, "Elegir");
        bindKey(Qt::Key_F6, action::add);
        bindKey(Qt::Key_F9, "Eliminar");
    }

    void purge()
    {
        if (m_sessionUser != SupervisorCode) {
            messages().warn("Sólo el Supervisor Puede Borrar la Auditoría");
            return;
        }
        // Otherwise the rest of the trail would be read into memory before the purge's first statement.
        abandonLoad();
        wdelaudi(m_app);
    }

    App& m_app;
    SessionHeader m_header;
    TextField& m_user;
    TextField& m_userName;
    TextField& m_fromDate;
    TextField& m_fromTime;
    TextField& m_workstation;
    TextField& m_text;
    Button* m_confirm = nullptr;
    Button* m_purge = nullptr;
    int m_sessionUser = 0;
    QString m_textPattern;
    QString m_workstationPattern;
    const std::size_t m_nameAt = positionInTrail(UsuaNom);
    const std::size_t m_textAt = positionInTrail(AudiTexto);
    const std::size_t m_workstationAt = positionInTrail(LogiWkSt);
};

} // namespace

void waudito(App& app, int user)
{
    AuditPanel{app, user}.run();
}

} // namespace vardel
