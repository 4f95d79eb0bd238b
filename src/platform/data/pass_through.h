#pragma once

#include "platform/values/row.h"

#include <memory>
#include <optional>

namespace vardel {

namespace odbc {
class Connection;
}

/// A result column as the driver describes it.
struct DescribedColumn {
    QString name;
    ValueType type = ValueType::Text;
    /// Characters of a text, digits of a number; 0 where the driver does not know.
    int width = 0;
    int decimals = 0;
};

struct ResultSet {
    std::vector<DescribedColumn> columns;
    /// Texts are as the driver gives them. NULL is the null value.
    std::vector<Row> rows;
};

/// A connection of its own on which any SQL text is sent as it stands and committed at once.
/// It shows nothing and never ends the program: a failure is a negative result code.
class PassThrough {
public:
    static constexpr int succeeded = 1;
    static constexpr int failed = -1;

    PassThrough();
    ~PassThrough();
    Q_DISABLE_COPY_MOVE(PassThrough)

    /// Connects with an ODBC connection string, such as "DSN=name".
    int connect(const QString& connectionString);
    /// Keeps the text for executePrepared(). Some drivers find its faults only when it runs.
    int prepare(const QString& text);
    int executePrepared();
    int execute(const QString& text);

    /// The rows of the statement last run; nothing when it failed or was no query.
    const std::optional<ResultSet>& result() const { return m_result; }
    /// The driver's text for the last failure.
    const QString& errorText() const { return m_errorText; }

private:
    template <typename Call>
    int resultCodeOf(Call call);
    const odbc::Connection& connection() const;

    std::unique_ptr<odbc::Connection> m_connection;
    std::optional<QString> m_preparedText;
    std::optional<ResultSet> m_result;
    QString m_errorText;
};

} // namespace vardel
