#pragma once

#include "common/screens.h"

#include <stdexcept>

namespace vardel::test {

/// For procedures that are run without a window. A test overrides the screens that it expects to be opened.
class NoScreens : public Screens {
public:
    void wselpues(QString&) override { unexpected(); }
    void wselusua(int&) override { unexpected(); }
    void wselsucu(int&) override { unexpected(); }
    void wselesca(int&) override { unexpected(); }
    void wselescalon(int, Decimal&) override { unexpected(); }
    void tlogin() override { unexpected(); }
    void tsucurs(int, TrnMode) override { unexpected(); }
    void tescala(int) override { unexpected(); }

private:
    [[noreturn]] static void unexpected() { throw std::logic_error("A screen was opened unexpectedly"); }
};

} // namespace vardel::test
