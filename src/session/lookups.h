#pragma once

#include "common/app.h"

// What the session procedures share.

namespace vardel {

/// This machine's key in LOGIN: its name, cut or filled to 10 characters.
QString thisWorkstation(const App& app);

/// Opens the workstation list; blank when nothing was chosen.
QString chooseWorkstation(App& app);

/// The statement that takes a user's code off every workstation, under a procedure's own name for it.
StatementDefinition leaveWorkstationsAs(const QString& name);

/// The first row; empty values when there is none.
Row firstOrEmpty(App& app, const StatementDefinition& definition, const Parameters& parameters = {});

/// The rows of a read whose one parameter is the Windows user name. A name that cannot be read finds
/// nobody: it would otherwise match every user who has no Windows name.
std::vector<Row> rowsOfWindowsUser(App& app, const StatementDefinition& definition);

/// The rest of such a read's text, after its lock hint. Where users share a name, the order by code makes
/// every procedure take the same one as the last.
inline constexpr auto whereWindowsUser = "WHERE [UsuaWNom] = ? ORDER BY [UsuaWNom], [UsuaCod] ";

} // namespace vardel
