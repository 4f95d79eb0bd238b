#pragma once

#include "platform/data/statement.h"
#include "platform/forms/form.h"
#include "platform/forms/grids/work_grid.h"

namespace vardel {

/// A form with filters over a list.
///
/// A changed filter only asks for a reload. The list is read again at the next refresh: when the focus
/// enters the grid, on a click in it, on Renovar, and at the end of every event.
class WorkPanel : public Form {
public:
    WorkPanel(FormDefinition definition, Database& database, StatementDefinition rows);

    template <typename Kind, typename... Arguments>
    Kind& addFilter(const QString& name, Arguments&&... arguments)
    {
        auto& field = add<Kind>(name, std::forward<Arguments>(arguments)...);
        m_filters.push_back({&field, field.value()});
        return field;
    }

protected:
    enum class Reload { No, FromTop, KeepingPosition };

    /// Choosing a row of the grid runs the action "confirm".
    void addGrid(const GridDefinition& definition);
    WorkGrid& grid() const { return *m_grid; }
    /// Runs at the start of each load, and gives the statement's parameters for the present filters.
    virtual Parameters beginLoad() = 0;
    /// Sees each row that is read. False drops it.
    virtual bool takeRow(const Row&) { return true; }

    /// An action after which the panel is refreshed.
    void defineEvent(const QString& name, Command command, Reload then = Reload::No);
    /// Gives up the rows not read yet; the next refresh reads the list again from the top.
    void abandonLoad();

    void opened() override;
    bool admit(Control& control) override;
    void buttonPressed() override { noteChangedFilters(); }

private:
    struct Filter {
        const Field* field;
        Value applied;
    };

    void noteChangedFilters();
    void refresh();
    WorkGrid::RowReader openRows();

    /// The panel's own, since a list can be opened over itself.
    Statement m_rows;
    std::vector<Filter> m_filters;
    WorkGrid* m_grid = nullptr;
    Reload m_pending = Reload::FromTop;
};

/// The `like` pattern of the texts that begin with a filter's value, as wide as the filter.
Value prefixPattern(const Field& filter);

} // namespace vardel
