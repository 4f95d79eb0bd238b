/*
 * Builds a temporary tree of folders and points the process at it through the working directory
 * and environment variables. What was there before is noted on the way in, and the destructor puts
 * it back.
 */
#include "support/sandbox.h"

#include "platform/host/paths.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace vardel::test {

Sandbox::Sandbox() : m_previousDirectory(QDir::currentPath())
{
    for (const char* folder : {"run", "drives", "tmp", "bin"})
        QDir{m_root.path()}.mkdir(folder);
    QDir::setCurrent(path());
    setVariable("VARDEL_DRIVES", m_root.filePath("drives"));
    setVariable("TMPDIR", m_root.filePath("tmp"));
    // The old PATH stays behind the new folder, so that sh and the usual tools are still found.
    setVariable("PATH", m_root.filePath("bin") + u':' + qEnvironmentVariable("PATH"));
}

Sandbox::~Sandbox()
{
    // Leaves the temporary tree before m_root, destroyed after this body, removes it.
    QDir::setCurrent(m_previousDirectory);
    sessionSettings() = m_previousSettings;
    for (const auto& [name, value] : m_previousVariables) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

QString Sandbox::path(const QString& name) const
{
    return QDir::cleanPath(m_root.filePath("run/" + name));
}

void Sandbox::setVariable(const char* name, const QString& value)
{
    // try_emplace keeps the first value noted, so a variable set twice still returns to its state
    // before the sandbox. An unset variable is kept apart from an empty one.
    m_previousVariables.try_emplace(name, qEnvironmentVariableIsSet(name) ? std::optional{qgetenv(name)}
                                                                          : std::nullopt);
    qputenv(name, value.toLocal8Bit());
}

void Sandbox::installProgram(const QString& name, const QByteArray& script)
{
    const QString file = m_root.filePath("bin/" + name);
    writeFile(file, "#!/bin/sh\n" + script + "\n");
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file{hostPath(path)};
    QDir{}.mkpath(QFileInfo{file}.absolutePath());
    // A failure ends this function, not the test that called it.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path)
{
    QFile file{hostPath(path)};
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

} // namespace vardel::test
