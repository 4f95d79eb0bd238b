/*
 * Creates the display fields that tell who works where, puts them on the form's banner and fills
 * them from a session context. The constructor sets only the date, so the user, workstation,
 * branch and title stay blank until show() runs; showToday() can be called again whenever the day
 * may have changed. The two free functions also serve forms that need just the title line or the
 * working directory.
 */
#include "session/session_header.h"

#include <QDir>

namespace vardel {

SessionHeader::SessionHeader(Form& form, const App& app, const SessionHeaderFields& names,
                             const std::vector<LineItem>& buttons)
    : m_app(app),
      m_userCode(form.addDisplay(names.userCode, mask::digits(3), 0)),
      m_userName(form.addDisplay(names.userName, mask::text(10), "", "Nombre de Usuario para ZELV")),
      m_workstation(
          form.addDisplay(names.workstation, mask::text(10), "", "Nombre de la Estación de Trabajo")),
      m_branchCode(form.addDisplay(names.branchCode, mask::digits(3), 0)),
      m_branchName(form.addDisplay(names.branchName, mask::text(15), "", "Sucursal Activa")),
      m_title(addCompanyTitle(form, names.title, buttons, names.titleMask)),
      m_date(form.addDisplay(names.date, mask::shortDate, QDate{}, "Fecha del Puesto"))
{
    m_userCode.hide();
    m_branchCode.hide();
    // The title's line is already on the banner, since addCompanyTitle() ran among the
    // initialisers.
    form.frame().addBannerLine({"Usuario", &m_userName, "Puesto", &m_workstation, "Sucursal", &m_branchName},
                               {"Fecha", &m_date});
    showToday();
}

void SessionHeader::show(const SessionContext& context)
{
    m_userCode.setValue(context.userCode);
    m_userName.setValue(context.userName);
    m_workstation.setValue(context.workstation);
    m_branchCode.setValue(context.branchCode);
    m_branchName.setValue(context.branchName);
    m_title.setValue(context.companyTitle);
}

void SessionHeader::showToday()
{
    m_date.setValue(m_app.clock().date());
}

TextField& addCompanyTitle(Form& form, const QString& name, std::vector<LineItem> buttons, Mask shape)
{
    TextField& title = form.addDisplay(name, shape, "", "Nombre de la Empresa");
    title.showAsTitle();
    // `buttons` is this function's own copy, so the caller's list does not grow.
    buttons.emplace_back(&title);
    form.frame().addBannerLine(buttons);
    return title;
}

void addApplicationFolder(Form& form, const QString& name)
{
    form.frame().addToFooter(
        form.addDisplay(name, mask::text(40), QDir::currentPath(), "Directorio de la Aplicación"),
        Qt::AlignLeft);
}

} // namespace vardel
