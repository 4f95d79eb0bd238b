#pragma once

#include "platform/forms/controls/button.h"
#include "platform/forms/controls/text_field.h"
#include "platform/forms/form_definition.h"
#include "platform/forms/menus.h"
#include "platform/forms/window/form_frame.h"

#include <QHash>

#include <memory>

namespace vardel {

class Grid;
class MainWindow;

/// A modal screen inside the main window: its controls in tab order, its named actions, and the loop
/// that feeds them the user's input. The form alone decides where the focus goes, and then tells Qt.
class Form {
public:
    explicit Form(FormDefinition definition);
    virtual ~Form();
    Q_DISABLE_COPY_MOVE(Form)

    /// Shows the form and returns when it has been closed.
    void run();
    void close() { m_closed = true; }
    /// Takes the menu bar, the status bar and the focus: on opening, and when a form above has closed.
    virtual void activate();

    const FormDefinition& definition() const { return m_definition; }
    FormFrame& frame() const { return *m_frame; }
    const std::vector<Control*>& controls() const { return m_controls; }
    Control* focused() const { return m_focused; }
    /// Null when the form has no grid.
    Grid* firstGrid() const;
    /// A text by which other code can find this form.
    QString tag;

    /// Creates a control as the last in tab order. The form owns it.
    template <typename Kind, typename... Arguments>
    Kind& add(const QString& name, Arguments&&... arguments)
    {
        auto* control = new Kind{*this, std::forward<Arguments>(arguments)...};
        control->setObjectName(name);
        m_controls.push_back(control);
        return *control;
    }
    /// A field that only shows a value.
    TextField& addDisplay(const QString& name, Mask mask, const Value& value, const QString& tooltip = {});
    /// The next button of the column at the right.
    Button& addButton(const ButtonDefinition& button);

    /// For Qt's event handlers: has the form's loop run `command`, provided that this form is active.
    void post(Command command);
    /// Runs the action of that name, whatever its case. False when the form has none.
    bool MB_Local_Run(const QString& name);
    /// Whether the input being dealt with came when the user could see what it acts on, and so may decide
    /// something. When not, the bell tells the user that it was dropped.
    bool mayDecide() const;
    /// What the user acts on has changed, so a decisive input must wait until he can have seen it.
    void contentChanged() const;

    /// The user's way of moving the focus: false when a field refused to be left or passed.
    bool moveTo(Control& control);
    /// Tab (+1) and Shift+Tab (-1).
    void moveBy(int direction);

protected:
    MainWindow& window() const { return m_window; }
    bool isClosed() const { return m_closed; }

    /// Adds or replaces an action. What is being typed must be valid before it runs.
    void define(const QString& name, Command command);
    /// Makes an action one that writes, clears, chooses or moves: it runs only when deliberate, so a key
    /// typed ahead, a held key or a second click never does it to what the user has not seen.
    /// Confirm, Delete and Add are such actions on every form.
    void makeDecisive(std::initializer_list<const char*> names);
    void bindKey(QKeyCombination key, const QString& action);
    /// Also binds Alt+C, which belongs to "Confirmar" of the first menu.
    void setMenus(std::vector<Menu> menus);

    /// For controls whose tab order is not the order in which they stand.
    void putLastInTabOrder(const std::vector<Control*>& controls);
    /// Puts the focus there without consulting any rule.
    void setFocus(Control& control);
    /// The nearest control in that direction that takes the focus, going round the form.
    Control* neighbour(const Control* from, int direction) const;
    void dispatch(const Keystroke& stroke);
    void toggleProgramName();

    /// Runs before the form can be seen.
    virtual void start() {}
    /// Runs once the form is shown, and places the focus.
    virtual void opened();
    /// The form's rules for the focus going to `control`. False when they kept it away.
    virtual bool admit(Control& control);
    /// Tab or Enter has brought the focus to `control`.
    virtual void tabbedTo(Control& control);
    /// An action is about to run for a click on a button, which takes the user out of the field.
    virtual void buttonPressed() {}
    /// Runs on every way out but the fatal abort.
    virtual void closing() {}

private:
    friend class Button;

    struct Action {
        Command command;
        bool needsValidInput = true;
        bool decisive = false;
    };

    void addProgramName();
    void defineStandardActions();
    void loop();
    void buildMenuBar();
    /// The key that runs the action; empty when none does.
    QKeySequence keyOf(const QString& action) const;

    FormDefinition m_definition;
    MainWindow& m_window;
    std::unique_ptr<FormFrame> m_frame;
    std::vector<Control*> m_controls;
    TextField* m_programName = nullptr;
    Control* m_focused = nullptr;
    QHash<QString, Action> m_actions;
    QHash<int, QString> m_keys;
    /// The first key bound to each action, which its menu entry shows.
    QHash<QString, QKeyCombination> m_firstKeys;
    std::vector<Menu> m_menus;
    bool m_closed = false;
};

} // namespace vardel
