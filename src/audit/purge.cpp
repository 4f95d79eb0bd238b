#include "audit/purge.h"

#include "common/columns.h"
#include "platform/host/journal_file.h"
#include "platform/host/messages.h"
#include "platform/values/dates.h"
#include "platform/values/error.h"
#include "platform/values/session_settings.h"
#include "platform/values/text.h"

#include <utility>

namespace vardel {
namespace {

using namespace col;

const auto lockOldRows =
    selectFrom("P04012", "AUDITO", {UsuaCod, AudiFecha, AudiTexto, LogiWkSt, AudiHora},
               "WITH (UPDLOCK) WHERE [AudiFecha] < ? ORDER BY [AudiFecha], [AudiHora] ", {AudiFecha}, 100);
const auto readUserName =
    selectFrom("P04013", "USUARI", {UsuaNom}, "WITH (NOLOCK) WHERE [UsuaCod] = ? ", {UsuaCod});
const auto deleteRow = deleteFrom("P04014", "AUDITO", {AudiFecha, AudiHora});

constexpr int rowsPerCommit = 1000;

/// The purge's work on one batch of rows after another. A row's line is written only once its delete has
/// found the row, and the deletions are committed only once those lines are on the disk. So a line stands
/// for a row that this purge deleted, and not one that another console purged meanwhile; and however the
/// program ends, every row is in the table or in the file.
class Purge {
public:
    explicit Purge(Database& db) : m_db(db) {}

    void take(const Row& row)
    {
        const QString date = dateText(row[AudiFecha].date());
        showProgress(date);
        const std::optional<Row> user = m_db.first(readUserName, {row[UsuaCod]});
        const Value name = user ? (*user)[UsuaNom] : UsuaNom.emptyValue();
        const QStringList fields{date, row[AudiHora].text(), name.text(), row[LogiWkSt].text(),
                                 row[AudiTexto].text()};
        m_lines.push_back(toWindowsLatin1(fields.join(u'\t')) + "\r\n");
        m_rows.push_back(row);
    }

    /// Deletes the batch's rows and puts the lines of those it deleted on the disk, ready to be committed.
    void deleteBatch()
    {
        QByteArray deleted;
        for (std::size_t index = 0; index < m_rows.size(); ++index) {
            if (m_db.execute(deleteRow, m_rows[index]) == DbStatus::Done)
                deleted += m_lines[index];
            messages().keepResponsive();
        }
        m_rows.clear();
        m_lines.clear();
        if (!deleted.isEmpty())
            keepOrUndo(deleted);
        messages().keepResponsive(); // The disk may have been slow.
    }

private:
    void keepOrUndo(const QByteArray& lines)
    {
        try {
            m_file.append(lines);
        } catch (const Error&) {
            // The deletions must not outlive their lines: any later commit would make them permanent.
            m_db.rollBack();
            throw;
        }
    }

    void showProgress(const QString& date)
    {
        if (std::exchange(m_shownDate, date) != date)
            messages().status("ZELV Eliminando Auditoría...  " + date);
        messages().keepResponsive();
    }

    Database& m_db;
    JournalFile m_file{"AUDITO.TXT", "Fecha\tHora\tUsuario\tPuesto\tTexto\r\n"};
    std::vector<Row> m_rows;
    std::vector<QByteArray> m_lines;
    QString m_shownDate;
};

void purgeRowsBefore(Database& db, QDate cutOff)
{
    Purge purge{db};
    Statement oldRows{db, lockOldRows};
    // Counting from 1 puts the commits after rows 999, 1999 and so on.
    long long counter = 1;
    for (DbStatus status = oldRows.open({cutOff}); status == DbStatus::Done; status = oldRows.next()) {
        purge.take(oldRows.row());
        if (++counter % rowsPerCommit == 0) {
            purge.deleteBatch();
            db.commit();
        }
    }
    purge.deleteBatch();
}

} // namespace

void pdelaudi(App& app, QDate cutOff)
{
    sessionSettings() = decimalPoint;
    std::optional<QString> failure;
    try {
        purgeRowsBefore(app.db, cutOff);
    } catch (const Error& error) {
        failure = error.message();
    }
    messages().status(" ");
    // Before the warning, so that the rows that stay are not locked while it waits to be read.
    app.db.commit();
    if (failure)
        messages().warn(*failure +
                        "\nLa eliminación se detuvo. Los registros que faltan siguen en la auditoría.");
}

} // namespace vardel
