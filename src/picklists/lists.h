#pragma once

#include "common/app.h"

// The five lists. Each hands the chosen key back through its last argument, and leaves that as it is when
// it is closed without a choice.

namespace vardel {

/// Workstations.
void wselpues(App& app, QString& workstation);
/// Users.
void wselusua(App& app, int& user);
/// Branches.
void wselsucu(App& app, int& branch);
/// Salary scales.
void wselesca(App& app, int& scale);
/// The steps of one scale.
void wselescalon(App& app, int scale, Decimal& step);

} // namespace vardel
