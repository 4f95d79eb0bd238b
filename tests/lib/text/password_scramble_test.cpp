#include "lib/text/password_scramble.h"

#include "platform/values/error.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace vardel::test {
namespace {

TEST(PasswordScramble, TheStoredFormHasTenCharactersAndItsBlanksAreScrambledToo)
{
    EXPECT_EQ(encripta("AÑO 1"), QString("ÁQÏ\u00A0±") + QString(5, u'\u00A0'));
    EXPECT_EQ(encripta("ABCDEFGHIJKL"), QString("ÁÂÃÄÅÆÇÈÉÊ"));
    EXPECT_EQ(xencripta(""), QString());
}

TEST(PasswordScramble, TwiceGivesTheTextBack)
{
    const QString text = "Contraseña larga: ~€ÿ\\'";
    EXPECT_EQ(xencripta(xencripta(text)), text);
}

TEST(PasswordScramble, TheInstallationSetsTheNumbersAndABadOneIsRefused)
{
    Sandbox sandbox;
    sandbox.setVariable("VARDEL_SCRAMBLE_THRESHOLD", "77");
    sandbox.setVariable("VARDEL_SCRAMBLE_AMOUNT", "13");
    EXPECT_EQ(xencripta("AMNZ"), QString("NZAM"));

    sandbox.setVariable("VARDEL_SCRAMBLE_AMOUNT", "trece");
    EXPECT_THROW(encripta("A"), Error);
}

} // namespace
} // namespace vardel::test
