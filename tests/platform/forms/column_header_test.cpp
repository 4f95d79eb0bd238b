/*
 * Puts a ColumnHeader and Qt's own header on two views of one model, makes the same changes to
 * both and expects equal size hints after each change.
 */
#include "platform/forms/grids/column_header.h"
#include "support/screen_driver.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace vardel::test {
namespace {

class ColumnHeaderMeasures : public testing::Test, public ScreenDriver {};

// The header keeps what it measured of each caption; whatever changes a measure must still reach its size,
// as it reaches the size of Qt's own header.
TEST_F(ColumnHeaderMeasures, AsQtsOwnHeaderDoes)
{
    // The views exist only inside this lambda, so the sizes are copied out and compared after it
    // has ended.
    const auto sizes = inspect([](MainWindow&) {
        QStandardItemModel model{3, 3};
        model.setHorizontalHeaderLabels({"Código", "Nombre", "Fecha"});
        QTableView ours;
        // The view takes ownership of the header, so nothing here deletes it.
        ours.setHorizontalHeader(new ColumnHeader{&ours});
        ours.setModel(&model);
        QTableView qts;
        qts.setModel(&model);
        const auto fontOf = [](int pixels) {
            return [pixels](QTableView& view) {
                QFont font = view.font();
                font.setPixelSize(pixels);
                view.setFont(font);
            };
        };
        // The changes add up, as none is undone. The font of 9 pixels comes after the one of 30,
        // so a header that kept its old, larger measure would differ here.
        const std::pair<const char*, std::function<void(QTableView&)>> changes[] = {
            {"nothing", [](QTableView&) {}},
            {"a section resized", [](QTableView& view) { view.horizontalHeader()->resizeSection(1, 200); }},
            {"a larger font", fontOf(30)},
            {"a longer caption",
             [&model](QTableView&) { model.setHeaderData(2, Qt::Horizontal, "Fecha de alta"); }},
            {"a sort indicator",
             [](QTableView& view) { view.horizontalHeader()->setSortIndicatorShown(true); }},
            {"a smaller font", fontOf(9)},
        };
        std::vector<std::tuple<std::string, QSize, QSize>> measured;
        for (const auto& [change, make] : changes) {
            // Both views share the model, so a change of caption is made twice with the same text,
            // and the second has no further effect.
            make(ours);
            make(qts);
            measured.emplace_back(change, ours.horizontalHeader()->sizeHint(),
                                  qts.horizontalHeader()->sizeHint());
        }
        return measured;
    });
    for (const auto& [change, ours, qts] : sizes)
        EXPECT_EQ(ours, qts) << change;
}

} // namespace
} // namespace vardel::test
