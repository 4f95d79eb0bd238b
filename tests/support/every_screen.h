#pragma once

#include "platform/tables/local_table.h"
#include "support/console.h"

#include <vector>

namespace vardel::test {

/// One screen, box or dialog of the program, and the steps that bring it up once its program has opened.
struct ScreenToShow {
    const char* name;
    Command program;
    Command steps;
};

/// Every screen, box and dialog of the program, as the user reaches each, with the variables that their
/// programs hand back.
class EveryScreen {
public:
    explicit EveryScreen(Console& console);

    const std::vector<ScreenToShow>& list() const { return m_screens; }

private:
    int m_code = 0;
    QString m_workstation;
    Decimal m_step;
    QString m_fileName;
    QString m_format;
    LocalTable m_items;
    std::vector<ScreenToShow> m_screens;
};

} // namespace vardel::test
