#pragma once

#include <QFileInfo>
#include <QSet>

namespace vardel {

/// The files that the user's running programs, this one included, hold open at the moment it is made.
/// Windows refuses to delete or rewrite such a file; here the caller has to ask first.
class OpenFiles {
public:
    OpenFiles();

    bool contains(const QFileInfo& file) const { return m_paths.contains(file.canonicalFilePath()); }

private:
    QSet<QString> m_paths;
};

} // namespace vardel
