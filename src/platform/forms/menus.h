#pragma once

#include "platform/forms/actions.h"

#include <QString>

#include <vector>

namespace vardel {

struct MenuEntry {
    const char* caption;
    const char* action;
};

struct Menu {
    const char* caption;
    std::vector<MenuEntry> entries;
};

namespace entry {
inline constexpr MenuEntry refresh{"Renovar", action::refresh};
inline constexpr MenuEntry programName{"Panel Id On/Off", action::programName};
inline constexpr MenuEntry add{"Agregar", action::add};
inline constexpr MenuEntry deleteRecord{"Eliminar", action::deleteRecord};
inline constexpr MenuEntry selection{"Seleccionar", action::selection};
} // namespace entry

/// "Acciones", "Ver" and "Ayuda", with a form's own entries at the end of the first two.
inline std::vector<Menu> standardMenus(const std::vector<MenuEntry>& actions,
                                       const std::vector<MenuEntry>& views = {})
{
    std::vector<Menu> menus{
        {"&Acciones", {{"Confirmar", action::confirm}, {"Cerrar", action::close}}},
        {"&Ver",
         {{"Primero", action::first},
          {"Anterior", action::previous},
          {"Siguiente", action::next},
          {"Ultimo", action::last}}},
        {"A&yuda", {{"Contenido", action::help}}},
    };
    menus[0].entries.insert(menus[0].entries.end(), actions.begin(), actions.end());
    menus[1].entries.insert(menus[1].entries.end(), views.begin(), views.end());
    return menus;
}

} // namespace vardel
