#include "platform/forms/transactions/transaction.h"

#include "platform/forms/window/main_window.h"
#include "platform/host/messages.h"

#include <algorithm>

// The screen of a transaction: its controls, its record and its mode.
// The validation chain is in transaction_chain.cpp, navigation and deletion in transaction_commands.cpp.

namespace vardel {
namespace {

QString modeText(TrnMode mode)
{
    switch (mode) {
    case TrnMode::INS:
        return "Insertar";
    case TrnMode::UPD:
        return "Modificar";
    case TrnMode::DLT:
        return "Eliminar";
    default:
        return {};
    }
}

} // namespace

Transaction::Transaction(Database& database, const TransactionDefinition& definition)
    : Form(definition.form),
      m_database(database),
      m_stored(database, definition.table),
      m_navigator(database, definition.table.readFromKey(definition.navigation)),
      m_modeRead(definition.modeRead),
      m_afterLockedDeletion(definition.afterLockedDeletion),
      m_carried(blankRecord()),
      m_commitWatch(database.watchCommits([this] { retakeLock(); }))
{
    setMenus(standardMenus({entry::deleteRecord, entry::programName}, {entry::selection}));
    bindKey(Qt::Key_F4, action::prompt);

    define(action::confirm, [this] { confirm(); });
    define(action::deleteRecord, [this] { deleteRecord(); });
    define(action::selection, [this] { select(); });
    define(action::first, [this] { navigate([this] { return m_navigator.first(); }); });
    define(action::previous, [this] { navigate([this] { return m_navigator.before(keyField().value()); }); });
    define(action::next, [this] { navigate([this] { return m_navigator.after(keyField().value()); }); });
    define(action::last, [this] { navigate([this] { return m_navigator.last(); }); });
    define(action::close, [this] { m_inDetail ? goToKey() : close(); });
    define(action::prompt, [this] {
        if (const std::size_t at = positionOf(focused()); at < m_chain.size() && m_chain[at].prompt)
            prompt(at);
    });
}

void Transaction::runOnce()
{
    const auto isThisScreen = [this](const Form* form) {
        return form->definition().name == definition().name;
    };
    if (std::any_of(window().forms().begin(), window().forms().end(), isThisScreen))
        window().status(QString("La pantalla %1 ya está abierta").arg(definition().caption));
    else
        run();
}

void Transaction::activate()
{
    Form::activate();
    window().status({});
    setMode(m_mode);
}

void Transaction::setMode(TrnMode mode)
{
    m_mode = mode;
    window().showMode(modeText(mode));
}

void Transaction::link(Field& field, const QString& column)
{
    if (m_chain.empty()) {
        m_chain.push_back({&field, column, [this] { return validateKey(); }});
        m_shownKey = field.value();
    } else {
        m_chain.push_back({&field, column});
        field.onEdited = [this] { m_unsavedInput = true; };
    }
}

void Transaction::prompt(std::size_t position)
{
    Link& link = m_chain[position];
    const Value before = link.field->value();
    link.prompt();
    // A value chosen from a list is a change like a typed one: it is checked again, guarded by the
    // discard question, and written by Confirm.
    if (position > 0 && link.field->value() != before) {
        m_unsavedInput = true;
        m_validated = std::min(m_validated, position);
    }
}

std::size_t Transaction::positionOf(const Control* control) const
{
    const auto holds = [control](const Link& link) { return link.field == control; };
    return std::find_if(m_chain.begin(), m_chain.end(), holds) - m_chain.begin();
}

void Transaction::setCheck(const Field& field, Check check)
{
    m_chain.at(positionOf(&field)).check = std::move(check);
}

StatementDefinition Reference::lookUp() const
{
    return TableDefinition{.name = table, .columns = columns, .key = key}.readByKey(read, "NOLOCK");
}

void Transaction::refer(const Field& field, Reference reference, std::function<void(const Row&)> found)
{
    const std::size_t position = positionOf(&field);
    // The locked read brings the key, by which the lock is noted.
    Columns locked = reference.key;
    for (const Column& column : reference.columns) {
        const auto same = [&column](const Column& other) { return QLatin1String{other.name} == column.name; };
        if (std::none_of(locked.begin(), locked.end(), same))
            locked.push_back(column);
    }
    StoredRows rows{m_database,
                    {.name = reference.table,
                     .columns = locked,
                     .key = reference.key,
                     .lockedRead = reference.lockedRead}};
    m_references.push_back({position, std::move(reference), std::move(rows)});
    const std::size_t index = m_references.size() - 1;
    setCheck(field, [this, index, found = std::move(found)] {
        ReferenceCheck& check = m_references[index];
        const std::optional<Row> row = check.rows.read(check.reference.lookUp(), record());
        if (!row) {
            messages().warn(check.reference.missing);
            return false;
        }
        if (found)
            found(*row);
        return true;
    });
}

void Transaction::setPrompt(const Field& field, Command prompt)
{
    m_chain.at(positionOf(&field)).prompt = std::move(prompt);
}

Button& Transaction::addPromptButton(const QString& name, Field& field)
{
    define(name, [this, &field] {
        if (field.canTakeFocus() && moveTo(field))
            MB_Local_Run(action::prompt);
    });
    auto& button = add<Button>(name, ButtonDefinition{.face = "prompt.bmp", .action = name});
    button.setAccessibleName("Lista de valores");
    button.skipInTabOrder();
    button.makeSmall();
    return button;
}

void Transaction::addDetail(const GridDefinition& grid, const TableDefinition& table,
                            const StatementDefinition& rowsOfHeader)
{
    m_detail = &add<TransactionGrid>(grid.name, grid, StoredRows{m_database, table}, rowsOfHeader);
    m_detail->onModeChanged = [this](TrnMode mode) { setMode(mode); };
    frame().addWide(*m_detail);
}

std::vector<LineItem> Transaction::addButtons()
{
    const auto named = [this](int number) { return QString("c%1B%2").arg(definition().name).arg(number); };
    m_confirmButton =
        &addButton({named(3), "Confirma.bmp", "Confirma la Información Ingresada", action::confirm});
    addButton({named(4), "Cerrar.bmp", "Vuelve al Dialogo Anterior", action::close});
    m_rowButtons = {m_confirmButton,
                    &addButton({named(5), "Eliminar.bmp", "Elimina Información", action::deleteRecord}),
                    &addButton({named(6), "Ayuda.bmp", "Ayuda sobre este Dialogo", action::help})};

    const ButtonDefinition onBanner[] = {
        {named(13), "|<", "Va al Primer Registro", action::first},
        {named(12), "<", "Va al Registro Anterior", action::previous},
        {named(11), ">", "Va al Siguiente Registro", action::next},
        {named(10), ">|", "Va al Ultimo Registro", action::last},
        {named(9), "Selecci1.BMP", "Panel de Selección", action::selection},
    };
    std::vector<LineItem> items;
    for (const ButtonDefinition& definition : onBanner) {
        auto& button = add<Button>(definition.name, definition);
        button.makeSmall();
        items.emplace_back(&button);
    }
    return items;
}

void Transaction::closeToChanges()
{
    for (std::size_t position = 1; position < m_chain.size(); ++position)
        m_chain[position].field->setOpen(false);
    for (Button* button : m_rowButtons)
        button->setEnabled(false);
}

void Transaction::pin(const Value& key)
{
    m_pinned = !key.isEmpty();
    keyField().setValue(key);
    keyField().setOpen(!m_pinned);
}

void Transaction::unpin()
{
    m_pinned = false;
    keyField().setOpen(true);
}

Row Transaction::record() const
{
    Row row = m_carried;
    for (const Link& link : m_chain)
        row.set(link.column, link.field->value());
    return row;
}

Row Transaction::blankRecord(const Value& key) const
{
    Row row = emptyRow(m_stored.table().columns);
    if (!key.isNull())
        row.set(m_chain.front().column, key);
    return row;
}

void Transaction::show(const Row& row, Origin origin)
{
    m_carried = row;
    // A record put on the screen is held once its key has been read under lock.
    m_holdsRecord = false;
    for (const Link& link : m_chain)
        link.field->setValue(row[link.column]);
    m_shownKey = keyField().value();
    m_unsavedInput = false;
    if (m_detail)
        m_detail->load(row);
    shown(origin);
    contentChanged();
}

void Transaction::showLocked(const Row& row)
{
    show(row);
    m_holdsRecord = true;
}

void Transaction::opened()
{
    if (!m_pinned)
        showFrom(keyField().value());
    goToKey();
}

void Transaction::closing()
{
    // What was written is committed, and the record that the screen leaves is no longer locked; the
    // screens beneath lock theirs again. Without either there is nothing to commit.
    m_holdsRecord = false;
    if (m_pendingCommit || locksReferences() || !m_stored.lockedKeys().empty() ||
        (m_detail && !m_detail->heldRows().empty()))
        m_database.commit();
}

bool Transaction::locksReferences() const
{
    return std::any_of(m_references.begin(), m_references.end(),
                       [](const ReferenceCheck& check) { return !check.rows.lockedKeys().empty(); });
}

bool Transaction::isOnScreen() const
{
    const std::vector<Form*>& forms = window().forms();
    return !isClosed() && std::find(forms.begin(), forms.end(), this) != forms.end();
}

bool Transaction::holdsShownRecord() const
{
    return m_holdsRecord && m_mode != TrnMode::DSP && isOnScreen();
}

std::optional<Row> Transaction::heldKey() const
{
    // A record written and not yet committed is locked as well, also one that was inserted.
    if (holdsShownRecord() || (m_pendingCommit && !isClosed()))
        return m_stored.table().keyOf(m_carried);
    return std::nullopt;
}

bool Transaction::hasStrayLocks() const
{
    const std::optional<Row> held = heldKey();
    const std::vector<Row>& locked = m_stored.lockedKeys();
    // The rows that a write names are held until its commit; a write refused leaves them to no one.
    return (!m_pendingCommit && locksReferences()) ||
           std::any_of(locked.begin(), locked.end(), [&held](const Row& key) { return key != held; });
}

std::vector<Transaction::HeldRow> Transaction::heldRows() const
{
    std::vector<HeldRow> held;
    if (const std::optional<Row> key = heldKey())
        held.push_back({m_stored.table().name, *key});
    if (m_detail && !isClosed()) {
        for (const Row& row : m_detail->heldRows())
            held.push_back({m_detail->tableName(), row});
    }
    for (const ReferenceCheck& check : m_references) {
        for (const Row& row : check.rows.lockedKeys())
            held.push_back({check.reference.table, row});
    }
    return held;
}

void Transaction::retakeLock()
{
    // A commit ends every lock of the connection, so a record that stays on the screen across a commit
    // made by another screen, or by this one for a record it let go, is locked again. What it shows does not
    // change: a write compares with what the screen showed, so a change saved in between is caught there;
    // and a row that another console holds now is reported by the next write.
    m_stored.forgetLocks();
    for (ReferenceCheck& check : m_references)
        check.rows.forgetLocks();
    if (holdsShownRecord())
        m_stored.tryLock(m_carried);
    if (m_detail)
        m_detail->committed(isOnScreen());
}

void Transaction::leaveShownRecord()
{
    m_holdsRecord = false;
    releaseStrayLocks();
}

void Transaction::releaseStrayLocks()
{
    // A write waiting for its commit is committed at the next move of the focus, with its own steps.
    if (!m_pendingCommit && hasStrayLocks())
        m_database.commit();
}

void Transaction::commitDeletion()
{
    m_holdsRecord = false;
    m_database.commit();
}

} // namespace vardel
