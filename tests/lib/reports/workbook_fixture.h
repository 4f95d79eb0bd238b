/*
 * Gives the workbook tests a sandbox in which xdg-open writes the path it receives to the file
 * "opened". exportWorkbook runs the export and returns that path, and expectFacts passes it to a
 * Python script and compares the named facts. The work cursor is shared state, so addRecords fills
 * whatever cursor the test defined before, and the destructor closes it.
 */
#pragma once

#include "lib/reports/report_export.h"
#include "lib/reports/work_cursor.h"
#include "support/document_readers.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"
#include "support/tools.h"

#include <QMap>

#include <gmock/gmock.h>

namespace vardel::test {

/// A desktop whose spreadsheet program only notes which file it was given.
class WorkbookFixture : public testing::Test {
protected:
    using Facts = QMap<QString, QString>;

    // printf adds no line break, so the file holds the exact path.
    WorkbookFixture() { sandbox.installProgram("xdg-open", R"(printf %s "$1" > opened)"); }
    ~WorkbookFixture() override { xuse(); }

    // Values go to the fields by position. A record may be shorter than the cursor, which leaves
    // the remaining fields empty, but it must not be longer.
    static void addRecords(const std::vector<TableRecord>& records)
    {
        for (const TableRecord& record : records) {
            xappe();
            for (std::size_t field = 0; field < record.size(); ++field)
                xreplace(workCursor().fields()[field].name, record[field]);
        }
    }

    static QString opened() { return readFile("opened"); }

    static QString exportWorkbook(const QString& sheetName = {})
    {
        xexport(sheetName, "mse");
        return opened();
    }

    // Each line is split at its first " = ", so a value may contain the same characters. The
    // status is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    static Facts factsOf(const QString& file)
    {
        const ToolResult result =
            runTool(python, {"-X", "utf8", sourcePath("tests/lib/reports/workbook_facts.py"), file});
        EXPECT_EQ(result.status, 0) << result.errors.toStdString();
        Facts facts;
        for (const QString& line : QString::fromUtf8(result.output).split(u'\n'))
            facts[line.section(" = ", 0, 0)] = line.section(" = ", 1);
        return facts;
    }

    /// An empty text expects that there is no such thing.
    static void expectFacts(const QString& file, const Facts& expected)
    {
        // A fact that the script did not list gives a null text, which equals an empty one.
        const Facts facts = factsOf(file);
        for (const auto& [name, value] : expected.asKeyValueRange())
            EXPECT_EQ(facts.value(name), value) << name.toStdString();
    }

    Sandbox sandbox;
    RecordedMessages user;
};

} // namespace vardel::test
