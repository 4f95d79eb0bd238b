#include "lib/widgets/browse_window.h"

#include "lib/widgets/table_model.h"
#include "lib/widgets/text_window.h"
#include "platform/values/error.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>

#include <limits>

namespace vardel {
namespace {

constexpr QRect browseArea{QPoint{5, 5}, QPoint{60, 30}};

/// What a field shows at most; nothing for a memo, whose text has no width.
std::optional<int> shownCharacters(const TableField& field)
{
    switch (field.valueType()) {
    case ValueType::Date:
        return 10;
    case ValueType::DateTime:
        return 19;
    default:
        return field.type == 'M' ? std::nullopt : std::optional{field.width};
    }
}

/// Leaves it to the grid to store what was typed, since only the grid can keep a refused cell open.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& cell) const override
    {
        const TableField& field = static_cast<const TableModel*>(cell.model())->fieldAt(cell);
        auto* editor = new QLineEdit{parent};
        editor->setFrame(false);
        editor->setMaxLength(field.type == 'C' ? field.width : std::numeric_limits<int>::max());
        return editor;
    }
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}
};

class BrowseGrid : public QTableView {
public:
    BrowseGrid(const LocalTable& table, TextWindow& window) : m_model(table), m_window(window)
    {
        setObjectName("browse");
        window.setContent(*this);
        setModel(&m_model);
        setItemDelegate(new CellDelegate{this});
        setEditTriggers(NoEditTriggers);
        setSelectionMode(SingleSelection);
        setAlternatingRowColors(true);
        setWordWrap(false);
        setHorizontalScrollMode(ScrollPerPixel);
        verticalHeader()->hide();
        verticalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
        horizontalHeader()->setHighlightSections(false);
        fitColumns(window.width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width());
        setCurrentIndex(m_model.index(0, 0));
    }

    void allowEditing(LocalTable& table)
    {
        m_editable = &table;
        setEditTriggers(DoubleClicked | EditKeyPressed | AnyKeyPressed);
        m_window.mayClose = [this] { return store(); };
    }

    std::optional<int> currentRecord() const
    {
        return currentIndex().isValid() ? std::optional{m_model.recordAt(currentIndex())} : std::nullopt;
    }

protected:
    bool edit(const QModelIndex& cell, EditTrigger trigger, QEvent* event) override
    {
        if (editor() && cell != m_edited)
            return true;
        m_edited = cell;
        return QTableView::edit(cell, trigger, event);
    }

    void closeEditor(QWidget* closing, QAbstractItemDelegate::EndEditHint hint) override
    {
        if (hint == QAbstractItemDelegate::RevertModelCache || store()) {
            m_window.showProblem({});
            QTableView::closeEditor(closing, hint);
        } else {
            // The click or key that tried to leave the cell has yet to run its course.
            QMetaObject::invokeMethod(
                this, [this] { returnToEditor(); }, Qt::QueuedConnection);
        }
    }

private:
    /// Each column is as wide as its field, and a memo as its widest text, up to `widest` pixels.
    void fitColumns(int widest)
    {
        const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
        for (int column = 0; column < m_model.columnCount(); ++column) {
            const std::optional<int> characters = shownCharacters(m_model.field(column));
            // A character is not a whole number of pixels wide, so the field is measured as a whole.
            const int wanted = characters
                                   ? fontMetrics().horizontalAdvance(QString(*characters, u'0')) + margins
                                   : sizeHintForColumn(column);
            setColumnWidth(column,
                           std::min(std::max(wanted, horizontalHeader()->sectionSizeHint(column)), widest));
        }
    }

    QLineEdit* editor() const { return qobject_cast<QLineEdit*>(indexWidget(m_edited)); }

    void returnToEditor()
    {
        if (QLineEdit* open = editor()) {
            setCurrentIndex(m_edited);
            open->setFocus();
        }
    }

    /// False, with the reason shown, when the table refuses what is being typed.
    bool store()
    {
        QLineEdit* open = editor();
        if (!open || open->text() == m_edited.data(Qt::EditRole))
            return true;
        try {
            m_editable->setValue(m_model.recordAt(m_edited), m_edited.column(),
                                 typedValue(m_model.fieldAt(m_edited), open->text()));
            update(m_edited);
            return true;
        } catch (const Error& error) {
            m_window.showProblem(error.message());
            return false;
        }
    }

    TableModel m_model;
    TextWindow& m_window;
    LocalTable* m_editable = nullptr;
    QModelIndex m_edited;
};

} // namespace

void browseReadOnly(const LocalTable& table, const QString& title)
{
    TextWindow window{title, browseArea};
    BrowseGrid grid{table, window};
    window.run();
}

void browseAndEdit(LocalTable& table, const QString& title)
{
    TextWindow window{title, browseArea};
    BrowseGrid grid{table, window};
    grid.allowEditing(table);
    window.run();
}

std::optional<int> pickRecord(const LocalTable& table, const QString& title)
{
    TextWindow window{title, browseArea};
    BrowseGrid grid{table, window};
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.selectRow(0);
    QObject::connect(&grid, &QTableView::activated, &window, &QDialog::accept);
    return window.run() ? grid.currentRecord() : std::nullopt;
}

} // namespace vardel
