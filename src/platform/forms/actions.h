#pragma once

// The names of the actions that forms have in common. Keys, buttons and menu entries run an action by
// its name; a form that has no action of that name does nothing.

namespace vardel::action {

inline constexpr auto confirm = "confirm";
inline constexpr auto close = "close";
inline constexpr auto exit = "exit";
inline constexpr auto help = "help";
inline constexpr auto refresh = "refresh";
inline constexpr auto first = "first";
inline constexpr auto previous = "previous";
inline constexpr auto next = "next";
inline constexpr auto last = "last";
inline constexpr auto deleteRecord = "delete record";
/// The list of the field that has the focus.
inline constexpr auto prompt = "select";
/// The list from which a transaction's row is chosen.
inline constexpr auto selection = "Seleccionar";
inline constexpr auto add = "Agregar";
inline constexpr auto programName = "Panel Id On/Off";

} // namespace vardel::action
