#include "platform/forms/panels/work_panel.h"

#include "platform/forms/window/main_window.h"
#include "platform/values/text.h"

#include <utility>

namespace vardel {
namespace {

constexpr auto noRows = "No hay registros que cumplan la condición";

} // namespace

WorkPanel::WorkPanel(FormDefinition definition, Database& database, StatementDefinition rows)
    : Form(std::move(definition)), m_rows(database, std::move(rows))
{
    defineEvent(action::refresh, {}, Reload::FromTop);
    defineEvent(action::confirm, {});
    defineEvent(action::programName, [this] { toggleProgramName(); });
    define(action::previous, [this] { dispatch({Qt::Key_Up}); });
    define(action::next, [this] { dispatch({Qt::Key_Down}); });
    define(action::first, [this] {
        if (moveTo(grid()))
            grid().goToFirst();
    });
    define(action::last, [this] {
        if (moveTo(grid()))
            grid().goToLast();
    });
}

void WorkPanel::addGrid(const GridDefinition& definition)
{
    m_grid = &add<WorkGrid>(definition.name, definition);
    m_grid->onChosen = [this] { MB_Local_Run(action::confirm); };
    m_grid->onClicked = [this] { refresh(); };
    frame().addWide(*m_grid);
}

void WorkPanel::defineEvent(const QString& name, Command command, Reload then)
{
    define(name, [this, command = std::move(command), then] {
        if (command)
            command();
        if (then != Reload::No)
            m_pending = then;
        if (!isClosed())
            refresh();
    });
}

void WorkPanel::abandonLoad()
{
    m_rows.close();
    m_pending = Reload::FromTop;
}

void WorkPanel::opened()
{
    moveTo(grid());
}

bool WorkPanel::admit(Control& control)
{
    noteChangedFilters();
    if (&control == m_grid)
        refresh();
    return true;
}

void WorkPanel::noteChangedFilters()
{
    for (Filter& filter : m_filters) {
        if (std::exchange(filter.applied, filter.field->value()) != filter.field->value())
            m_pending = Reload::FromTop;
    }
}

void WorkPanel::refresh()
{
    const Reload reload = m_pending;
    if (reload == Reload::No)
        return;
    noteChangedFilters();
    m_pending = Reload::No;
    grid().load(openRows(), reload == Reload::KeepingPosition ? grid().currentRow() : 0);

    if (grid().rows().rowCount() == 0)
        window().status(noRows);
    else if (window().messageLine() == QString{noRows})
        window().status({});
}

WorkGrid::RowReader WorkPanel::openRows()
{
    return [this, opened = std::optional{m_rows.open(beginLoad())}]() mutable -> std::optional<Row> {
        DbStatus status = opened ? *std::exchange(opened, std::nullopt) : m_rows.next();
        for (; status == DbStatus::Done; status = m_rows.next()) {
            if (takeRow(m_rows.row()))
                return m_rows.takeRow();
            window().keepResponsive();
        }
        return std::nullopt;
    };
}

Value prefixPattern(const Field& filter)
{
    const QString& typed = filter.value().text();
    return padRight(trimRight(typed), typed.size(), u'%');
}

} // namespace vardel
