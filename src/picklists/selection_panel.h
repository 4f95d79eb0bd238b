#pragma once

#include "common/app.h"
#include "platform/forms/controls/choice_field.h"
#include "platform/forms/panels/work_panel.h"

namespace vardel {

/// A field above a list. All but a heading give the list's statement its parameters, in their order.
struct ListField {
    enum class Role {
        /// Its value is one parameter.
        Value,
        /// The parameter is the pattern of the texts that begin with it.
        Prefix,
        /// A drop-down list on the line of the field before; its value is two parameters.
        Status,
        /// Only shown, on the line of the field before; it takes a value of each row loaded.
        Heading,
    };

    const char* name;
    QString label;
    Role role;
    Mask mask;
    /// A value given here cannot be changed.
    vardel::Value fixed;
    std::vector<Choice> choices;
    QAnyStringView column;
};

struct SelectionDefinition {
    /// The form's class name.
    QString form;
    QString caption;
    QString program;
    const char* programField;
    int helpTopic;
    StatementDefinition rows;
    std::vector<ListField> fields;
    GridDefinition grid;
    /// What "Agregar" opens before the list is read again.
    Command add;
    enum class AddButton { Shown, Hidden, Idle } addButton = AddButton::Shown;
};

/// A list from which the user picks one row.
class SelectionPanel : public WorkPanel {
public:
    SelectionPanel(App& app, const SelectionDefinition& definition);

    /// The confirmed row, of blanks and zeros when the list is empty. Nothing when the list was left.
    std::optional<Row> choose();

protected:
    void start() override;
    Parameters beginLoad() override;
    bool takeRow(const Row& row) override;

private:
    void addFields();
    Field& addListField(const ListField& field);
    void addCommands();

    App& m_app;
    const SelectionDefinition m_list;
    TextField& m_title;
    std::vector<Field*> m_fields;
    std::optional<Row> m_chosen;
};

} // namespace vardel
