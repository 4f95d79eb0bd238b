/*
 * Checks the named settings that loadLocals reads from a file, and the monetary separators that
 * regionalSettings takes from the C locale. Settings are shared by the whole program and their
 * names ignore case, so a loaded line replaces a value set earlier.
 */
#include "lib/system/local_settings.h"
#include "lib/system/regional_settings.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

#include <clocale>

namespace vardel {
namespace {

TEST(LocalSettings, LoadsWhatItCanAndSkipsTheRest)
{
    const test::Sandbox sandbox;
    setLocals("emptied", 5);
    EXPECT_EQ(getLocals("EMPTIED"), 5);
    // The later "servidor" wins over the first, blanks around names and values are dropped, and
    // only the first equals sign separates. Lines without a usable name or without an equals sign
    // are skipped. "long=" and 249 letters make 254 characters, where the line is cut, so "rest=y"
    // counts as a line of its own.
    test::writeFile("app.ini", "Servidor = old\r\n#x=1\r\n=x\r\n =x\nplain\n servidor = sql01 \r\nemptied=\n"
                               "A\xF1o_2=se\xF1or=1\nlong=" +
                                   QByteArray(249, 'x') + "rest=y");
    loadLocals("APP.INI");
    loadLocals("missing.ini");

    EXPECT_EQ(getLocals("Servidor"), "SQL01");
    EXPECT_EQ(getLocals("año_2"), "SEÑOR=1");
    EXPECT_EQ(getLocals("long"), QString(249, u'X'));
    EXPECT_EQ(getLocals("rest"), "Y");
    for (const char* empty : {"emptied", "#x", "x", "plain", ""})
        EXPECT_EQ(getLocals(empty), "") << empty;
    // Loading skips an unusable name quietly, but setting one directly throws.
    EXPECT_THROW(setLocals("#x", 1), Error);
}

TEST(RegionalSettings, EachMonetarySeparatorHasItsOwnDefault)
{
    // Declared before the sandbox, so it runs after the sandbox is gone.
    const auto restore = qScopeGuard([] { std::setlocale(LC_MONETARY, ""); });
    test::Sandbox sandbox;
    // Makes setlocale look for locales in the sandbox, where localedef writes them.
    sandbox.setVariable("LOCPATH", sandbox.path());
    const auto define = [&](const QString& locale, const QByteArray& separators) {
        // Forced, because the definition leaves out everything else.
        test::runTool("localedef", {"--force", sandbox.path(locale)},
                      "LC_MONETARY\n" + separators + "\nEND LC_MONETARY\n");
    };
    define("both", "mon_decimal_point \".\"\nmon_thousands_sep \"'\"");
    define("decimal", "mon_decimal_point \"$\"");

    // The decimal separator falls back to a comma and the thousands separator to a point, each on
    // its own: "decimal" defines just the first and gets "$|.".
    for (const auto& [locale, expected] : {std::pair{"both", ".|'"}, {"decimal", "$|."}, {"C", ",|."}}) {
        ASSERT_NE(std::setlocale(LC_MONETARY, locale), nullptr) << locale;
        QString decimal;
        QString thousands;
        regionalSettings(decimal, thousands);
        EXPECT_EQ(decimal + u'|' + thousands, expected);
    }
}

} // namespace
} // namespace vardel
