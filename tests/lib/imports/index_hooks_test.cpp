#include "lib/imports/index_hooks.h"
#include "platform/tables/dbf_file.h"
#include "platform/values/error.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/table_holding.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace vardel {
namespace {

class IndexHooks : public testing::Test {
protected:
    static void registerPrograms(const std::vector<TableRecord>& rows)
    {
        writeDbf(test::tableHolding({"tabname", "idxprog"}, rows), "XTABIND.DBF");
    }

    /// A program that notes its name and arguments, and then runs `rest`.
    static void install(const QString& name, const QByteArray& rest = {})
    {
        test::writeFile(name, "#!/bin/sh\necho \"${0##*/}:$*\" >> runs\n" + rest);
        QFile::setPermissions(name, QFile::ReadOwner | QFile::ExeOwner);
    }

    static QString runs() { return QFile::exists("runs") ? test::readFile("runs") : QString{}; }

    test::Sandbox sandbox;
    test::RecordedMessages user;
};

TEST_F(IndexHooks, RunTheProgramOfTheFirstRowThatBeginsWithTheName)
{
    xPaIndex("AUDITO");
    registerPrograms(
        {{"AUDITO", "borrado"}, {"audito", "otro"}, {"AUDITORIA", "IDX; A"}, {"AUDITO", "otro"}});
    openDbf("xtabind", Sharing::Shared).setDeleted(0);
    install("idx; a", "exit 3");
    install("otro");

    xPaIndex("USUARI");
    xPaIndex("AUDITO");
    EXPECT_EQ(runs(), "idx; a:false\n");
    EXPECT_TRUE(user.boxes.empty());
}

TEST_F(IndexHooks, ReportAProgramThatIsNotInTheWorkingDirectoryAndACorruptRegistry)
{
    sandbox.installProgram("idx", "echo found on the PATH >> runs");
    registerPrograms({{"AUDITO", "idx"}});
    EXPECT_THROW(xPaIndex("AUDITO"), Error);
    EXPECT_EQ(runs(), "");

    test::writeFile("XTABIND.DBF", "rota");
    EXPECT_THROW(xPaIndex("AUDITO"), Error);
}

TEST_F(IndexHooks, XIndexLeavesAnOpenTableAloneAndShowsTheWaitWindow)
{
    registerPrograms({{"RELOJ", "idx"}});
    install("idx", "until [ -e seen ]; do sleep 0.02; done");
    writeDbf(LocalTable{{{"a", 'L'}}}, "reloj.dbf");
    const auto waitText = [] {
        for (const QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->objectName() == "waitWindow")
                return window->property("text").toString();
        }
        return QString{};
    };
    QString shown;
    user.whileWaiting = [&] {
        shown = waitText();
        test::writeFile("seen", {});
    };

    {
        const LocalTable open = openDbf("reloj", Sharing::Shared);
        xIndex("RELOJ");
        EXPECT_EQ(runs(), "");
    }
    xIndex("RELOJ");
    EXPECT_EQ(runs(), "idx:false\n");
    EXPECT_EQ(shown, "Indexando RELOJ...");
    EXPECT_EQ(waitText(), "");
}

} // namespace
} // namespace vardel
