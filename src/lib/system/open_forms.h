#pragma once

#include <QString>

namespace vardel {

class Form;

/// The first open form, the active one first, whose tag begins with `tag`; null when there is none.
Form* findFormByTag(const QString& tag);

} // namespace vardel
