#pragma once

#include "common/screens.h"

#include <stdexcept>

namespace vardel::test {

/// For procedures that are run without a window. A test overrides the screens that it expects to be opened.
class NoScreens : public Screens {
public:
    void wselpues(QString&) override { unexpected(); }

private:
    [[noreturn]] static void unexpected() { throw std::logic_error("A screen was opened unexpectedly"); }
};

} // namespace vardel::test
