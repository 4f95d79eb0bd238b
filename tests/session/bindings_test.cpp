#include "session/bindings.h"

#include "session_fixture.h"

namespace vardel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Bindings : public SessionFixture {};
RUN_ON_BOTH_ENGINES(Bindings);

TEST_P(Bindings, ClearingFreesEveryWorkstationOfThatUserAlone)
{
    database.run("UPDATE LOGIN SET WkstUsua = 2 WHERE LogiWkSt = 'TALLER'");
    pwlimpiar(app, 2);
    EXPECT_EQ(bindingOf(2), "");
    EXPECT_THAT(workstationsOf(2), IsEmpty());
    EXPECT_EQ(bindingOf(3), "CAJA2");
    EXPECT_THAT(workstationsOf(3), ElementsAre("CAJA2"));
}

TEST_P(Bindings, MovingNamesTheWorkstationAndLeavesItFree)
{
    list.choices = {"CAJA2     "};
    pwmover(app, 2);
    EXPECT_EQ(bindingOf(2), "CAJA2");
    EXPECT_EQ(bindingOf(3), "CAJA2");
    EXPECT_THAT(workstationsOf(0), ElementsAre("CAJA1", "CAJA2", "PIRIA1", "TALLER"));
}

TEST_P(Bindings, ACancelledMoveKeepsItsFirstStep)
{
    list.choices = {std::nullopt};
    pwmover(app, 2);
    EXPECT_EQ(bindingOf(2), "CAJA1");
    EXPECT_THAT(workstationsOf(2), IsEmpty());
}

} // namespace
} // namespace vardel::test
