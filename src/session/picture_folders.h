#pragma once

#include "common/app.h"

// Paths come in their Windows form. Both procedures leave the decimal point in force.

namespace vardel {

/// The folder, with its final backslash, for files of the kind "FOTOPER", "FOTOPRO" or "EFACTUR": under
/// this workstation's base folder for that kind, else under its branch's, else at the root of the drive.
QString ppathimag(App& app, const QString& kind);

struct BranchLogo {
    bool found = false;
    /// When none was found, the folder's "none.bmp", which may not exist either.
    QString path;
};

/// A branch's logo, looked for in this workstation's FOTOPRO folder whichever branch is asked for.
BranchLogo pbscofs(App& app, int branchCode);

} // namespace vardel
