#pragma once

#include "common/app.h"

// A user is bound to a workstation in two places: USUARI.UsuaWkSt and LOGIN.WkstUsua.
// Both procedures wait for rows that others hold, and commit.

namespace vardel {

/// Clears the binding in both places.
void pwlimpiar(App& app, int userCode);

/// Takes the user off every workstation and asks for another, which the user's row then names and which is
/// left free. When none is chosen the first step stands.
void pwmover(App& app, int userCode);

} // namespace vardel
