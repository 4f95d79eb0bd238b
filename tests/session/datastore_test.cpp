#include "session/datastore.h"

#include "common/columns.h"
#include "support/on_both_engines.h"
#include "support/sandbox.h"

namespace vardel::test {
namespace {

class Connecting : public OnBothEngines {};
RUN_ON_BOTH_ENGINES(Connecting);

TEST_P(Connecting, TheInstallationsDataSourceHoldsOverTheBuilds)
{
    Sandbox sandbox;
    sandbox.setVariable("VARDEL_DATA_SOURCE", database.dataSource());
    Database db = connec(dclcon("nowhere"));
    EXPECT_TRUE(db.first(selectFrom("read", "EMPRES", {col::Cod_empres}, "")));
    EXPECT_THAT(shown.boxes, testing::IsEmpty());
}

TEST(ConnectingFails, AnUnknownDataSourceOrARefusedLoginIsTheFatalAbort)
{
    const TestDatabase database{Engine::Postgres};
    const std::pair<Datastore, std::string> cases[] = {{dclcon("nowhere"), "Data source name not found"},
                                                       {{database.dataSource(), ";UID=intruso"}, "intruso"}};
    for (const auto& [datastore, reason] : cases) {
        const RecordedMessages shown;
        try {
            connec(datastore);
            ADD_FAILURE() << "Connected";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.exitStatus, 1);
        }
        ASSERT_EQ(shown.boxes.size(), 1);
        EXPECT_THAT(shown.boxes[0].text.toStdString(),
                    testing::MatchesRegex("Error:.{5}\\. The text for the message is: \".*" + reason +
                                          ".*\" Aborting\\."));
    }
}

} // namespace
} // namespace vardel::test
