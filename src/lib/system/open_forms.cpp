/*
 * Finds an open form by the beginning of its tag.
 */
#include "lib/system/open_forms.h"

#include "platform/forms/form.h"
#include "platform/forms/window/main_window.h"

#include <algorithm>

namespace vardel {

Form* findFormByTag(const QString& tag)
{
    const std::vector<Form*>& forms = MainWindow::current().forms();
    // The search runs from the end of the list, where the active form stands. An empty tag matches
    // whichever form comes first.
    const auto found = std::find_if(forms.rbegin(), forms.rend(),
                                    [&tag](const Form* form) { return form->tag.startsWith(tag); });
    return found == forms.rend() ? nullptr : *found;
}

} // namespace vardel
