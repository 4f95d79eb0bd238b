#include "lib/widgets/format_editor.h"

#include "keyboard.h"
#include "lib/widgets/format_file.h"
#include "platform/values/error.h"
#include "support/next_dialog.h"
#include "support/printers.h"
#include "support/recorded_messages.h"
#include "support/sandbox.h"

#include <QLabel>

namespace vardel::test {
namespace {

class FormatEditing : public testing::Test {
protected:
    FormatEditing()
    {
        items.append({7, "Moneda", "C", 3});
        items.append({12, "Fecha", "D", 8});
        writeFile("FACTURA.FMT", "uno\r\ndos");
    }

    /// F4, the item of that row, and the key that answers the question; Esc in the list when there is no key.
    static void insertItem(QDialog& editor, int row, std::optional<Qt::Key> answer)
    {
        std::optional<NextDialog> question;
        const NextDialog list{[&](QDialog& window) {
            for (int step = 0; step < row; ++step)
                pressKey(Qt::Key_Down);
            if (answer)
                question.emplace(
                    [&](QDialog& prompt) { QTest::keyClick(&prompt, *answer, Qt::ShiftModifier); });
            QTest::keyClick(window.focusWidget(), answer ? Qt::Key_Return : Qt::Key_Escape);
        }};
        pressKey(Qt::Key_F4);
        showActive(editor);
    }

    Sandbox sandbox;
    RecordedMessages shown;
    LocalTable items{{{"codigo", 'N', 4}, {"nombre", 'C', 10}, {"tipo", 'C', 1}, {"largo", 'N', 3}}};
};

TEST_F(FormatEditing, F4TypesThePlaceholderAtTheCursor)
{
    const NextDialog user{[](QDialog& editor) {
        pressKey(Qt::Key_Down);
        insertItem(editor, 1, Qt::Key_S);
        insertItem(editor, 0, std::nullopt);
        insertItem(editor, 1, Qt::Key_B);
        insertItem(editor, 0, Qt::Key_X);
        pressKey(Qt::Key_S, Qt::ControlModifier);
        pressKey(Qt::Key_Escape);
    }};
    xEditFmt(" factura ", items);
    EXPECT_EQ(readFile("FACTURA.FMT"), "uno\r\n[12    ](12    )(7)dos");
    EXPECT_TRUE(shown.boxes.empty());
    EXPECT_EQ(itemPlaceholder(12345, 4, true), "[12]");
    EXPECT_EQ(itemPlaceholder(12345, 3, true), "[12345]");
}

TEST_F(FormatEditing, WhatIsNotTouchedIsSavedByteForByte)
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += static_cast<char>(byte);
    for (const QByteArray& bytes : {everyByte, QByteArray{everyByte + "\r\r\n\n\r\n"}}) {
        writeFile("factura.fmt", bytes);
        const NextDialog user{[](QDialog&) {
            typeText("ñ");
            pressKey(Qt::Key_Escape);
        }};
        xEditFmt("factura", items);
        EXPECT_EQ(readFile("factura.fmt"), "\xf1" + bytes);
    }
}

TEST_F(FormatEditing, StaysOpenUntilTheChangesAreSavedOrGivenUp)
{
    shown.answers = {Answer::Cancel, Answer::Yes, Answer::No};
    const NextDialog user{[](QDialog& editor) {
        typeText("Ω");
        EXPECT_FALSE(editor.close());
        EXPECT_FALSE(editor.close());
        EXPECT_TRUE(editor.findChild<QLabel*>("problem")->text().contains(u'Ω'));
        editor.close();
    }};
    xEditFmt("factura", items);
    EXPECT_EQ(readFile("factura.fmt"), "uno\r\ndos");
}

TEST_F(FormatEditing, DoesNotHoldUpTheProgramsEnd)
{
    shown.answers = {Answer::Cancel};
    const NextDialog user{[&](QDialog& editor) {
        typeText("x");
        shown.whileWaiting = [told = false]() mutable {
            if (!std::exchange(told, true))
                throw ProgramEnd{};
        };
        editor.close();
    }};
    EXPECT_THROW(xEditFmt("factura", items), ProgramEnd);
}

TEST_F(FormatEditing, NeedsItsFileAndARealItemTable)
{
    EXPECT_THROW(xEditFmt("recibo", items), Error);
    EXPECT_THROW(xEditFmt("factura", LocalTable{{{"codigo", 'N', 4}}}), Error);
}

} // namespace
} // namespace vardel::test
