#pragma once

#include <QString>

namespace vardel {

/// Which machine this is and who is logged on at it.
struct Identity {
    /// The host name up to its first dot, in capitals.
    QString workstation;
    /// The account's name as the account database has it; empty when it cannot be read.
    QString user;

    static Identity ofThisMachine();
};

} // namespace vardel
