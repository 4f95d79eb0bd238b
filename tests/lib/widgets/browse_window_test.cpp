#include "lib/widgets/browse_window.h"

#include "keyboard.h"
#include "support/next_dialog.h"
#include "support/printers.h"
#include "support/sandbox.h"

#include <QLabel>
#include <QStyle>
#include <QTableView>

namespace vardel::test {
namespace {

class Browse : public testing::Test {
protected:
    Browse()
    {
        sessionSettings() = decimalComma;
        table.append({"Zapata", 12.5_dec, QDate{1931, 2, 3}, true});
        table.setDeleted(table.append({"Borrado"}));
        table.append({"Acosta"});
        table.indexOn("nombre");
    }

    Sandbox sandbox;
    LocalTable table{{{"nombre", 'C', 8}, {"saldo", 'N', 6, 2}, {"alta", 'D'}, {"activo", 'L'}}};
};

TEST_F(Browse, ShowsTheLiveRecordsInOrderAndChangesNothingWhenReadOnly)
{
    const NextDialog user{[](QDialog& window) {
        const QAbstractItemModel* rows = window.findChild<QTableView*>("browse")->model();
        QStringList second;
        for (int column = 0; column < rows->columnCount(); ++column)
            second << rows->index(1, column).data().toString();
        EXPECT_EQ(rows->rowCount(), 2);
        EXPECT_EQ(second.join(u'|'), "Zapata|12,50|03/02/1931|S");
        pressKey(Qt::Key_F2);
        typeText("x");
        pressKey(Qt::Key_Return);
        pressKey(Qt::Key_Escape);
    }};
    browseReadOnly(table, "Reporte");
    EXPECT_EQ(table.value(2, 0), "Acosta  ");
}

TEST_F(Browse, StoresEachCellAsItIsLeftAndTheLastOneAtClosing)
{
    const NextDialog user{[](QDialog& window) {
        for (const char* text : {"Zzñ123456789", "-3,25", "29/2/24"}) {
            typeText(text);
            pressKey(Qt::Key_Tab);
        }
        typeText("s");
        window.close();
    }};
    browseAndEdit(table, "clientes");
    EXPECT_EQ(table.record(2), (TableRecord{"Zzñ12345", -3.25_dec, QDate{2024, 2, 29}, true}));
    EXPECT_EQ(table.value(0, 0), "Zapata  ");
}

TEST_F(Browse, ARefusedCellStaysOpenUntilItIsMendedOrDropped)
{
    const TableRecord before = table.record(2);
    const NextDialog user{[](QDialog& window) {
        auto* grid = window.findChild<QTableView*>("browse");
        for (const char* text : {"Ω", "1234567", "30/2/24", "x"}) {
            SCOPED_TRACE(text);
            const QModelIndex cell = grid->currentIndex();
            typeText(text);
            pressKey(Qt::Key_Return);
            pressKey(Qt::Key_Tab);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(cell.siblingAtRow(1)).center());
            QApplication::processEvents();
            EXPECT_FALSE(window.close());

            EXPECT_TRUE(window.findChild<QLabel*>("problem")->isVisible());
            EXPECT_EQ(grid->currentIndex(), cell);
            EXPECT_EQ(QApplication::focusWidget()->property("text").toString(), text);
            pressKey(Qt::Key_Escape);
            EXPECT_FALSE(window.findChild<QLabel*>("problem")->isVisible());
            pressKey(Qt::Key_Right);
        }
        pressKey(Qt::Key_Escape);
    }};
    browseAndEdit(table, "clientes");
    EXPECT_EQ(table.record(2), before);
}

TEST_F(Browse, EachColumnIsAsWideAsItsFieldUpToTheWindow)
{
    LocalTable wide{{{"codigo", 'N', 3}, {"nombre", 'C', 20}, {"alta", 'D'}, {"nota", 'C', 200}}};
    wide.append({1, "Uno", QDate{2024, 1, 2}, "x"});
    const NextDialog user{[](QDialog& window) {
        const auto* grid = window.findChild<QTableView*>("browse");
        const QFontMetrics font = grid->fontMetrics();
        // The text of a cell is drawn inside a small margin at each side.
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        EXPECT_GE(grid->columnWidth(1), font.horizontalAdvance("Doce editores juntos") + margins)
            << "what the user types must fit too";
        EXPECT_GE(grid->columnWidth(2), font.horizontalAdvance("02/01/2024") + margins);
        EXPECT_LT(grid->columnWidth(2), font.horizontalAdvance("02/01/2024 ") + margins + 12);
        EXPECT_LE(grid->columnWidth(3), grid->viewport()->width());
        EXPECT_GT(grid->columnWidth(3), grid->viewport()->width() / 2);
        pressKey(Qt::Key_Escape);
    }};
    browseReadOnly(wide, "Ancho");
}

} // namespace
} // namespace vardel::test
