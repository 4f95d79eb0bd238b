/*
 * Turns a SelectionDefinition into a dialog in which the user picks one row. The constructor
 * creates the fields, the grid and the buttons, and choose() then runs the dialog and returns what
 * the confirm action stored. beginLoad() reads the fields for the statement's parameters, and
 * takeRow() writes row values back into the headings. Both rely on m_fields running parallel to
 * m_list.fields, so that one index serves for the two.
 */
#include "picklists/selection_panel.h"

#include "session/context.h"
#include "session/session_header.h"

namespace vardel {

using Role = ListField::Role;
using AddButton = SelectionDefinition::AddButton;

SelectionPanel::SelectionPanel(App& app, const SelectionDefinition& definition)
    : WorkPanel({.name = definition.form,
                 .caption = definition.caption,
                 .program = definition.program,
                 .programField = definition.programField,
                 .icon = "lapiz.ico",
                 .banner = "sellist.bmp",
                 .helpTopic = definition.helpTopic},
                app.db, definition.rows),
      m_app(app),
      m_list(definition),
      m_title(addCompanyTitle(*this, definition.form + "V18"))
{
    addFields();
    addGrid(m_list.grid);
    addCommands();
}

void SelectionPanel::addFields()
{
    std::vector<std::pair<QString, std::vector<LineItem>>> lines;
    for (const ListField& field : m_list.fields) {
        m_fields.push_back(&addListField(field));
        // A field without a label joins the line begun before it, so the first field must have a
        // label: back() has no line to return otherwise.
        if (!field.label.isEmpty())
            lines.push_back({field.label, {}});
        lines.back().second.emplace_back(&m_fields.back()->asWidget());
    }
    for (const auto& [label, items] : lines)
        frame().addLine(label, items);
}

Field& SelectionPanel::addListField(const ListField& field)
{
    if (field.role == Role::Status)
        return addFilter<ChoiceField>(field.name, field.choices);
    // Status is tested first, so a drop-down stays changeable even when it is given a fixed value.
    if (field.role == Role::Heading || !field.fixed.isNull())
        return addDisplay(field.name, field.mask, field.fixed);
    return addFilter<TextField>(field.name, field.mask);
}

void SelectionPanel::addCommands()
{
    addButton({"Confirmar", "Confirma.bmp", "Confirmar el Item Seleccionado", action::confirm});
    addButton({"Salir", "Cerrar.bmp", "Vuelve al Dialogo Anterior", action::close});
    addButton({"Renovar", "Renovar.bmp", "Refrescar Pantalla", action::refresh});
    addButton({"Ayuda", "Ayuda.bmp", "Ayuda sobre este Dialogo", action::help});
    Button& add = addButton({"Agregar", "Agregar.bmp", "Ingresar Datos", action::add});
    if (m_list.addButton == AddButton::Hidden)
        add.hide();

    const bool idle = m_list.addButton == AddButton::Idle;
    setMenus(idle ? standardMenus({entry::refresh, entry::add, entry::programName})
                  : standardMenus({entry::refresh, entry::programName, entry::add}));
    bindKey(Qt::Key_F6, action::add);
    defineEvent(action::add, m_list.add, idle ? Reload::No : Reload::FromTop);
    // The row is taken before close(). A fresh panel holds no choice, so leaving it any other way
    // returns nothing.
    define(action::confirm, [this] {
        m_chosen = grid().current();
        close();
    });
}

std::optional<Row> SelectionPanel::choose()
{
    run();
    return m_chosen;
}

void SelectionPanel::start()
{
    m_title.setValue(pgetnemp(m_app));
}

// Parameters follow the order of the fields, not of the lines. Value, Status, Heading and Prefix
// give 1 + 2 + 0 + 1 = 4 of them, and the statement needs its two status parameters side by side.
Parameters SelectionPanel::beginLoad()
{
    std::vector<Value> values;
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        const Field& field = *m_fields[index];
        const Role role = m_list.fields[index].role;
        if (role == Role::Prefix)
            values.push_back(prefixPattern(field));
        else if (role != Role::Heading)
            values.insert(values.end(), role == Role::Status ? 2 : 1, field.value());
    }
    return values;
}

// Each row overwrites the headings, so the last one taken stays on show.
bool SelectionPanel::takeRow(const Row& row)
{
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        if (m_list.fields[index].role == Role::Heading)
            m_fields[index]->setValue(row[m_list.fields[index].column]);
    }
    return true;
}

} // namespace vardel
