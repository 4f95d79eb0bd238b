#include "platform/forms/grids/column_header.h"

#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <functional>

namespace vardel::test {
namespace {

// The header keeps what it measured of each caption; whatever changes a measure must still reach its size,
// as it reaches the size of Qt's own header.
TEST(ColumnHeader, MeasuresCaptionsAsQtsOwnHeaderDoes)
{
    QStandardItemModel model{3, 3};
    model.setHorizontalHeaderLabels({"Código", "Nombre", "Fecha"});
    QTableView ours;
    ours.setHorizontalHeader(new ColumnHeader{&ours});
    ours.setModel(&model);
    QTableView qts;
    qts.setModel(&model);
    QHeaderView& header = *ours.horizontalHeader();
    const std::pair<const char*, std::function<void(QTableView&)>> changes[] = {
        {"nothing", [](QTableView&) {}},
        {"a section resized", [](QTableView& view) { view.horizontalHeader()->resizeSection(1, 200); }},
        {"a larger font",
         [](QTableView& view) {
             QFont larger = view.font();
             larger.setPixelSize(30);
             view.setFont(larger);
         }},
        {"a longer caption",
         [&model](QTableView&) { model.setHeaderData(2, Qt::Horizontal, "Fecha de alta"); }},
        {"a sort indicator", [](QTableView& view) { view.horizontalHeader()->setSortIndicatorShown(true); }},
        {"a smaller font",
         [](QTableView& view) {
             QFont smaller = view.font();
             smaller.setPixelSize(9);
             view.setFont(smaller);
         }},
    };
    for (const auto& [change, make] : changes) {
        make(ours);
        make(qts);
        EXPECT_EQ(header.sizeHint(), qts.horizontalHeader()->sizeHint()) << change;
    }
}

} // namespace
} // namespace vardel::test
