/*
 * Runs a form on the main window: run() pushes it, and loop() blocks, taking keystrokes and
 * commands one by one from the window's input queue. Menu entries and the close box post commands
 * there instead of acting at once, so they keep their turn among the keys. A keystroke goes to a
 * bound action first, then to the focused control, then to the form's own focus movement. A move
 * made by moveTo() needs the consent of the old control's finishEditing() and of admit().
 */
#include "platform/forms/form.h"

#include "platform/forms/grids/grid.h"
#include "platform/forms/window/desktop.h"
#include "platform/forms/window/main_window.h"
#include "platform/forms/window/pictures.h"

#include <QMenuBar>
#include <QScopeGuard>
#include <QStatusBar>

#include <algorithm>
#include <utility>

namespace vardel {

Form::Form(FormDefinition definition)
    : m_definition(std::move(definition)),
      m_window(MainWindow::current()),
      m_frame(std::make_unique<FormFrame>(m_definition, &m_window.desktop()))
{
    // One set of settings serves the whole session, so building a form replaces those of the form
    // beneath it. TextField takes its decimal separator from here.
    sessionSettings() = m_definition.settings;
    QObject::connect(&m_frame->closeBox(), &QToolButton::clicked, [this] { post([this] { close(); }); });
    addProgramName();
    defineStandardActions();
}

Form::~Form() = default;

void Form::addProgramName()
{
    TextField& program = addDisplay(m_definition.programField, mask::text(12), m_definition.program);
    QSizePolicy keepsItsPlace = program.sizePolicy();
    keepsItsPlace.setRetainSizeWhenHidden(true);
    program.setSizePolicy(keepsItsPlace);
    m_frame->addToFooter(program, Qt::AlignRight);
    program.hide();
    m_programName = &program;
}

void Form::toggleProgramName()
{
    m_programName->setVisible(m_programName->isHidden());
}

void Form::defineStandardActions()
{
    // An edit command is replayed as its standard key, so the focused control deals with it as if
    // it were typed; paste, for instance, reaches TextField::takeKey() when a text field has the
    // focus.
    const auto editWith = [this](QKeySequence::StandardKey edit) {
        return [this, edit] {
            const QKeyCombination key = QKeySequence{edit}[0];
            dispatch({key.key(), key.keyboardModifiers()});
        };
    };
    const std::pair<const char*, Command> always[] = {
        {action::close, [this] { close(); }},
        {action::exit, [this] { m_window.requestEnd(); }},
        {action::help, [this] { m_window.showHelp(m_definition.helpTopic); }},
        {action::programName, [this] { toggleProgramName(); }},
        {"index", [this] { m_window.showHelp(0); }},
        {"status bar", [this] { m_window.statusBar()->setVisible(m_window.statusBar()->isHidden()); }},
        {"copy", editWith(QKeySequence::Copy)},
        {"cut", editWith(QKeySequence::Cut)},
        {"paste", editWith(QKeySequence::Paste)},
        {"delete", editWith(QKeySequence::Delete)},
        {"select all", editWith(QKeySequence::SelectAll)},
    };
    for (const auto& [name, command] : always)
        m_actions.insert(QString{name}.toLower(), {command, false});
    // These do nothing until define() gives them a command, but MB_Local_Run() already finds them
    // and reports them as handled.
    for (const char* name : {action::confirm, action::refresh, action::first, action::previous, action::next,
                             action::last, action::deleteRecord, action::prompt, "toolbar"})
        define(name, [] {});
    makeDecisive({action::confirm, action::deleteRecord, action::add});

    const std::pair<QKeyCombination, const char*> keys[] = {
        {Qt::Key_Escape, action::close},
        {Qt::Key_F2, action::programName},
        {Qt::Key_F5, action::refresh},
        {Qt::Key_F7, action::previous},
        {Qt::Key_F8, action::next},
        {Qt::CTRL | Qt::Key_Home, action::first},
        {Qt::CTRL | Qt::Key_PageUp, action::previous},
        {Qt::CTRL | Qt::Key_PageDown, action::next},
        {Qt::CTRL | Qt::Key_End, action::last},
    };
    for (const auto& [key, name] : keys)
        bindKey(key, name);
}

void Form::run()
{
    m_window.endIfRequested();
    m_window.push(*this);
    // Pops the form on exceptions too. As it acts at the end of the scope, closing() still finds
    // the form on the stack.
    const auto leave = qScopeGuard([this] { m_window.pop(); });
    try {
        start();
        m_window.desktop().centre(*m_frame);
        m_frame->show();
        activate();
        opened();
        loop();
    } catch (const ProgramEnd& end) {
        // After the fatal abort there is no connection left to tidy up.
        if (end.exitStatus == 0)
            closing();
        throw;
    }
    closing();
}

void Form::loop()
{
    // m_closed is read between inputs, so the command that closes the form still runs to its end.
    while (!m_closed) {
        if (m_focused)
            m_focused->showFocus();
        const std::optional<TakenInput> taken = m_window.input().next();
        if (!taken)
            return;
        // The name matters: an unnamed result would be destroyed at once, instead of lasting until
        // this input, warning included, is done.
        const auto dealing = m_window.input().dealWith(*taken);
        // ProgramEnd gets through to run() only as long as it does not derive from std::exception;
        // otherwise the handler below would swallow it.
        try {
            if (const auto* stroke = std::get_if<Keystroke>(&taken->input))
                dispatch(*stroke);
            else
                std::get<Command>(taken->input)();
        } catch (const std::exception& error) {
            // The error handler: the step that failed is given up, and the screen stays as it was.
            m_window.warn(QString::fromUtf8(error.what()));
        }
    }
}

void Form::activate()
{
    // Also when the form above closes, which leaves the main window with its own icon otherwise.
    m_window.setWindowIcon(windowIconNamed(m_definition.icon));
    m_frame->setEnabled(true);
    m_frame->raise();
    buildMenuBar();
    m_window.showMode({});
    // The form that has just closed may have left another decimal separator in force.
    for (Control* control : m_controls)
        control->redraw();
}

void Form::buildMenuBar()
{
    QMenuBar& bar = *m_window.menuBar();
    // The bar belongs to the window and is shared by the forms, so the menus of the form shown
    // before are removed, recognised by their object name.
    qDeleteAll(bar.findChildren<QMenu*>("formMenu", Qt::FindDirectChildrenOnly));
    for (const Menu& menu : m_menus) {
        QMenu* pad = bar.addMenu(menu.caption);
        pad->setObjectName("formMenu");
        for (const MenuEntry& entry : menu.entries) {
            // After a tab the menu shows the entry's key in its own column. The key stays the form's: as
            // the action's shortcut Qt would take it before the input queue saw it.
            QString caption = entry.caption;
            if (const QKeySequence key = keyOf(entry.action); !key.isEmpty())
                caption += u'\t' + key.toString(QKeySequence::NativeText);
            pad->addAction(caption, m_frame.get(),
                           [this, name = entry.action] { post([this, name] { MB_Local_Run(name); }); });
        }
    }
}

Grid* Form::firstGrid() const
{
    for (Control* control : m_controls) {
        if (auto* grid = dynamic_cast<Grid*>(control))
            return grid;
    }
    return nullptr;
}

TextField& Form::addDisplay(const QString& name, Mask mask, const Value& value, const QString& tooltip)
{
    auto& field = add<TextField>(name, mask);
    field.setOpen(false);
    field.setValue(value);
    field.setToolTip(tooltip);
    field.setAccessibleName(tooltip);
    return field;
}

Button& Form::addButton(const ButtonDefinition& button)
{
    auto& added = add<Button>(button.name, button);
    m_frame->addToButtonColumn(added);
    return added;
}

// A command for a form that is not the topmost one is dropped, not kept for later.
void Form::post(Command command)
{
    if (!m_window.forms().empty() && m_window.forms().back() == this)
        m_window.input().post(std::move(command));
}

void Form::define(const QString& name, Command command)
{
    m_actions[name.toLower()].command = std::move(command);
}

void Form::makeDecisive(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        m_actions[QString{name}.toLower()].decisive = true;
}

bool Form::mayDecide() const
{
    return m_window.input().mayDecide();
}

void Form::contentChanged() const
{
    m_window.input().contentChanged();
}

void Form::bindKey(QKeyCombination key, const QString& action)
{
    m_keys.insert(key.toCombined(), action);
    if (!m_firstKeys.contains(action.toLower()))
        m_firstKeys.insert(action.toLower(), key);
}

QKeySequence Form::keyOf(const QString& action) const
{
    // F1 is the form's own key, for the topic of the field that has the focus.
    if (action.compare(action::help, Qt::CaseInsensitive) == 0)
        return QKeySequence{Qt::Key_F1};
    const auto found = m_firstKeys.constFind(action.toLower());
    // The first key counts only while it still leads to this action. If F7 is later bound to
    // something else, the action for the previous record shows no key, though Ctrl+PageUp still
    // runs it.
    if (found == m_firstKeys.constEnd() ||
        m_keys.value(found->toCombined()).compare(action, Qt::CaseInsensitive) != 0)
        return {};
    return QKeySequence{*found};
}

void Form::setMenus(std::vector<Menu> menus)
{
    m_menus = std::move(menus);
    // Bound keys come before the focused control in dispatch(), so with menus set Alt+C confirms
    // whatever has the focus. The bar itself takes up new menus at the next activate().
    bindKey(Qt::ALT | Qt::Key_C, action::confirm);
}

// False means that the name has no command. A command held back by mayDecide() or by an edit that
// cannot be finished still gives true, as the name was known.
bool Form::MB_Local_Run(const QString& name)
{
    // This is a copy, so a command may redefine its own action while it runs.
    const Action found = m_actions.value(name.toLower());
    if (!found.command)
        return false;
    if (found.decisive && !mayDecide())
        return true;
    if (!found.needsValidInput || !m_focused || m_focused->finishEditing())
        found.command();
    return true;
}

void Form::dispatch(const Keystroke& stroke)
{
    const QKeyCombination key{stroke.modifiers, static_cast<Qt::Key>(stroke.key)};
    if (const QString name = m_keys.value(key.toCombined()); !name.isEmpty()) {
        MB_Local_Run(name);
        return;
    }
    // A control returns false for the keys it leaves to the form, as TextField does for Tab, Up
    // and F1.
    if (!m_focused || m_focused->takeKey(stroke))
        return;

    switch (stroke.key) {
    case Qt::Key_F1:
        m_window.showHelp(m_focused->helpTopic() != 0 ? m_focused->helpTopic() : m_definition.helpTopic);
        break;
    case Qt::Key_Tab:
    case Qt::Key_Return:
        // tabbedTo() is called just for Tab and Return, and only once the move has succeeded; Up,
        // Down and Backtab go through moveBy().
        if (Control* next = neighbour(m_focused, +1); moveTo(*next))
            tabbedTo(*next);
        break;
    case Qt::Key_Down:
        moveBy(+1);
        break;
    case Qt::Key_Backtab:
    case Qt::Key_Up:
        moveBy(-1);
        break;
    default:
        break;
    }
}

void Form::putLastInTabOrder(const std::vector<Control*>& controls)
{
    for (Control* control : controls) {
        std::erase(m_controls, control);
        m_controls.push_back(control);
    }
}

// Walks round the list once, ending with the starting control itself. A null start counts as index
// -1, so +1 begins at the first control. Adding 2 * count keeps the sum from going negative:
// backwards from the first of four, (0 - 1 + 8) % 4 is 3, the last.
Control* Form::neighbour(const Control* from, int direction) const
{
    const auto count = std::ssize(m_controls);
    const auto origin =
        from ? std::find(m_controls.begin(), m_controls.end(), from) - m_controls.begin() : -1;
    for (std::ptrdiff_t step = 1; step <= count; ++step) {
        Control* control = m_controls[(origin + step * direction + 2 * count) % count];
        if (control->canTakeFocus())
            return control;
    }
    return m_focused;
}

void Form::moveBy(int direction)
{
    moveTo(*neighbour(m_focused, direction));
}

bool Form::moveTo(Control& control)
{
    if (m_focused && !m_focused->finishEditing())
        return false;
    // m_closed is read after admit(), which may itself close the form.
    if (!admit(control) || m_closed)
        return false;
    setFocus(control);
    return true;
}

void Form::setFocus(Control& control)
{
    // m_focused changes before leave() and showFocus(), because TextField asks the form who has
    // the focus when Qt's focus goes. If the form still named the old field, that field would take
    // the loss for a borrowed focus and keep its selection.
    if (Control* previous = std::exchange(m_focused, &control))
        previous->leave();
    control.showFocus();
    control.enter();
}

void Form::opened()
{
    // With nothing focused yet, this lands on the first control that can take the focus.
    moveBy(+1);
}

bool Form::admit(Control&)
{
    return true;
}

void Form::tabbedTo(Control&) {}

} // namespace vardel
