#include "lib/imports/layout.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel {
namespace {

using test::writeFile;

class LayoutFiles : public testing::Test {
protected:
    int load() { return xestruct("plano", keys, items); }

    test::Sandbox sandbox;
    test::RecordedMessages user;
    array keys{1, 2};
    array items{1, 7};
};

TEST_F(LayoutFiles, GiveKeysAndItemsJoined)
{
    writeFile("plano.csv", "A;general\r\nAB;pa\xF1o;fino\r\nZ\r\n\r\nB;ignorado\r\n");
    writeFile("plano.txt", R"("**","antes del primero"
"AB1",12.5cm,"**",'x',"uno, dos"
"A2",abc,"",-3,""
"**","primera"
"**","otra, nota"
7,1

"A3",1,2,3,"ignorado"
)");
    items.set(1, 3, "del plano anterior");
    ASSERT_EQ(load(), 1);

    const auto rowsInUse = [](const array& rows) {
        return PlainArray{rows.cells().begin(), rows.cells().begin() + rows.tope};
    };
    EXPECT_EQ(rowsInUse(keys), (PlainArray{{"A", "general"}, {"AB", "paño;fino"}, {"Z", ""}, {0, false}}));
    EXPECT_EQ(rowsInUse(items), (PlainArray{
                                    {"AB1", 12.5_dec, false, "x", "uno, dos", "paño;fino", false},
                                    {"A2", 0, "", -3, "", "general", "otra, nota"},
                                    {7, 1, false, false, false, false, false},
                                    {0, false, false, false, false, false, false},
                                }));
}

TEST_F(LayoutFiles, AreReadUpToTheirLimits)
{
    writeFile("plano.csv", QByteArray(1000, 'a') + "\r\n" + QByteArray(1001, 'b') + "\r\n" +
                               QByteArray{"k;p\n"}.repeated(200));
    writeFile("plano.txt", QByteArray{"1,2,3,4,\"t\"\n"}.repeated(1200));
    ASSERT_EQ(load(), 1);
    EXPECT_EQ(keys.get(3), "b");
    EXPECT_EQ(keys.tope, 100);
    EXPECT_EQ(items.tope, 1000);
}

TEST_F(LayoutFiles, ThatCannotBeLoadedLeaveTheArrays)
{
    EXPECT_EQ(load(), 0);
    writeFile("plano.txt", {});
    EXPECT_EQ(load(), 0);
    writeFile("plano.csv", "A;p");
    EXPECT_EQ(load(), 0);
    EXPECT_EQ(user.boxTexts(), (QStringList{"No se encontró TXT", "No se encontró CSV"}));
    EXPECT_EQ(user.notes, QStringList{"El archivo está\u00A0vacío"});

    writeFile("plano.txt", R"("A",1,2,3,"t")");
    items = array{1, 5};
    EXPECT_THROW(load(), Error);
    EXPECT_EQ(keys.tope + items.tope, 0);
}

} // namespace
} // namespace vardel
