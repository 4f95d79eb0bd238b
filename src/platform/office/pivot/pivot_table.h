#pragma once

#include "platform/office/pivot/pivot_cache.h"
#include "platform/office/pivot/pivot_summary.h"

#include <memory>

namespace vardel {

enum class PivotAxis { Rows, Columns, Pages };

/// The settings of one source field in one table. Items go by their position in the cache.
struct PivotField {
    QString caption;
    bool subtotals = true;
    bool descending = false;
    bool pageBreakAfterItem = false;
    bool blankLineAfterItem = false;
    std::map<int, QString> itemCaptions;
    std::set<int> hiddenItems;
};

struct PivotDataField {
    int field = 0;
    Summary function = summary::sum;
    QString caption;
    QString numberFormat;
};

/// Cells of a pivot table, told by what they show, so that their format follows them when it is refreshed.
struct PivotArea {
    enum class Kind { AllData, DataField, Field, Corner, RestOfLabelRow };
    /// The numbers are those by which spreadsheet macros know them.
    enum class Scope { DataAndLabels = 0, Labels = 1, Data = 2, Button = 15 };

    Kind kind = Kind::AllData;
    /// Of the source field, or among the data fields.
    int index = 0;
    Scope scope = Scope::Data;
};

struct PivotFormat {
    PivotArea area;
    QString numberFormat;
    Alignment alignment = Alignment::General;
    /// A white font and no fill.
    bool invisible = false;
};

/// The definition of a pivot table; the program that opens the workbook calculates it.
///
/// A field is named by its source name or its caption, whatever the case, and a data field also by a caption
/// such as "Suma de IMPORTE". "data" names the data area. A request for a field or item that does not exist,
/// or one that a spreadsheet would refuse, changes nothing.
class PivotTable {
public:
    /// Stands on the row or column axis for the captions of the data fields, when there are several.
    static constexpr int dataCaptionsField = -2;
    static constexpr int noAutoFormat = 21;

    explicit PivotTable(std::shared_ptr<PivotCache> cache);

    QString name;
    /// 0 to 9 for the report formats, 10 to 19 for the table formats, 20 for the classic one.
    int autoFormat = noAutoFormat;
    /// The last row, which totals each column.
    bool columnGrandTotals = false;
    /// The last column, which totals each row.
    bool rowGrandTotals = false;
    /// Later ones win.
    std::vector<PivotFormat> formats;

    /// Null when there is no such source field.
    PivotField* field(const QString& fieldName);
    /// Moves the field to the end of an axis.
    void place(const QString& fieldName, PivotAxis axis);
    /// An unknown function code gives the sum of a field of numbers, and the count of any other.
    void addDataField(const QString& fieldName, int functionCode);
    void setCaption(const QString& fieldName, const QString& caption);
    void setItemCaption(const QString& fieldName, const QString& item, const QString& caption);
    void hideItem(const QString& fieldName, const QString& item);

    /// The cells of a field that the table shows.
    std::optional<PivotArea> select(const QString& fieldName,
                                    PivotArea::Scope scope = PivotArea::Scope::DataAndLabels) const;
    void setNumberFormat(const PivotArea& area, const QString& numberFormat);

    const PivotCache& cache() const { return *m_cache; }
    const std::vector<PivotField>& fields() const { return m_fields; }
    const std::vector<PivotDataField>& dataFields() const { return m_dataFields; }
    /// The axis from its outermost field to its innermost.
    std::vector<int> fieldsOn(PivotAxis axis) const;
    std::optional<PivotAxis> axisOf(int field) const;
    QString captionOf(int field) const;
    QString captionOfItem(int field, int item) const;
    /// The items of a field on an axis, hidden ones included, in the order in which they show.
    std::vector<int> itemOrder(int field) const;

private:
    std::optional<int> findField(const QString& fieldName) const;
    std::optional<int> findItem(int field, const QString& item);
    bool isCaptionTaken(const QString& caption) const;

    std::shared_ptr<PivotCache> m_cache;
    std::vector<PivotField> m_fields;
    std::vector<PivotDataField> m_dataFields;
    std::vector<std::pair<int, PivotAxis>> m_placed;
    QString m_dataCaption = "Datos";
};

} // namespace vardel
