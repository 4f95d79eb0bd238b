#pragma once

#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/test_database.h"

#include <gmock/gmock.h>

namespace vardel::test {

/// Base of a suite whose TEST_Ps run on a database with the sample rows, once for each engine:
///
///     class Bindings : public OnBothEngines {};
///     RUN_ON_BOTH_ENGINES(Bindings);
class OnBothEngines : public testing::TestWithParam<Engine> {
protected:
    RecordedMessages shown;
    TestDatabase database{GetParam()};
};

} // namespace vardel::test

#define RUN_ON_BOTH_ENGINES(suite)                                                                           \
    INSTANTIATE_TEST_SUITE_P(, suite,                                                                        \
                             testing::Values(vardel::test::Engine::Sqlite, vardel::test::Engine::Postgres),  \
                             testing::PrintToStringParamName())
