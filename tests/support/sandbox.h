#pragma once

#include "platform/values/session_settings.h"

#include <QTemporaryDir>

#include <map>
#include <optional>

namespace vardel::test {

/// A machine of the test's own: an empty working directory, drives root and temporary folder.
/// The working directory, the environment and the session settings are put back afterwards.
class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Q_DISABLE_COPY_MOVE(Sandbox)

    /// The full name of a file in the working directory.
    QString path(const QString& name = {}) const;
    void setVariable(const char* name, const QString& value);
    /// Puts a shell script of that name first on the PATH.
    void installProgram(const QString& name, const QByteArray& script);

private:
    QTemporaryDir m_root;
    QString m_previousDirectory;
    SessionSettings m_previousSettings = sessionSettings();
    std::map<QByteArray, std::optional<QByteArray>> m_previousVariables;
};

// Both take a path in either form. Writing makes the missing folders.
void writeFile(const QString& path, const QByteArray& bytes);
QByteArray readFile(const QString& path);

} // namespace vardel::test
