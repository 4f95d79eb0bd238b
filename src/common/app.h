#pragma once

#include "common/screens.h"
#include "platform/data/database.h"
#include "platform/host/clock.h"
#include "platform/host/identity.h"

namespace vardel {

/// What every screen and procedure works with.
struct App {
    Database& db;
    Screens& screens;
    Identity identity;
    Clock clock = systemClock;
};

} // namespace vardel
