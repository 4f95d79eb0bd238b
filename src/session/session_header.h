#pragma once

#include "common/app.h"
#include "common/session_context.h"
#include "platform/forms/form.h"

namespace vardel {

/// The names of a session header's fields on one form.
struct SessionHeaderFields {
    const char* userCode;
    const char* userName;
    const char* workstation;
    const char* branchCode;
    const char* branchName;
    const char* title;
    const char* date;
    Mask titleMask = mask::text(40);
};

/// Who works where, and the date, on a form's banner.
class SessionHeader {
public:
    /// `buttons` stand on the banner beside the company title.
    SessionHeader(Form& form, const App& app, const SessionHeaderFields& names,
                  const std::vector<LineItem>& buttons = {});

    void show(const SessionContext& context);
    void showToday();

private:
    const App& m_app;
    TextField& m_userCode;
    TextField& m_userName;
    TextField& m_workstation;
    TextField& m_branchCode;
    TextField& m_branchName;
    TextField& m_title;
    TextField& m_date;
};

/// Puts the company title on a form's banner, after `buttons`.
TextField& addCompanyTitle(Form& form, const QString& name, std::vector<LineItem> buttons = {},
                           Mask shape = mask::text(40));

/// Shows the working directory in a form's footer.
void addApplicationFolder(Form& form, const QString& name);

} // namespace vardel
