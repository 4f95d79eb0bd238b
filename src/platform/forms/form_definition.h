#pragma once

#include "platform/values/session_settings.h"

#include <QString>

namespace vardel {

/// What every form has.
struct FormDefinition {
    /// The form's class name; the names of its controls begin with it.
    QString name;
    QString caption;
    /// The program's name, and the name of the field in which F2 shows it.
    QString program;
    QString programField;
    QString icon;
    QString banner;
    int helpTopic = 0;
    SessionSettings settings = decimalPoint;
    bool minimiseBox = false;
};

} // namespace vardel
