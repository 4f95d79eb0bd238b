#pragma once

#include <QString>

namespace vardel {

/// The user who alone edits users, sees other users' audit rows and purges the audit.
inline constexpr int SupervisorCode = 1;

/// Who works where, as the screens' headers show it. What is not known is 0 or blank.
struct SessionContext {
    int userCode = 0;
    QString userName;
    QString workstation;
    int branchCode = 0;
    QString branchName;
    QString companyTitle;

    friend bool operator==(const SessionContext&, const SessionContext&) = default;
};

} // namespace vardel
