#include "platform/host/open_files.h"

#include <QDir>

#include <filesystem>

namespace vardel {

OpenFiles::OpenFiles()
{
    namespace fs = std::filesystem;
    for (const QString& process : QDir{"/proc"}.entryList({"[0-9]*"}, QDir::Dirs, QDir::Unsorted)) {
        // A process may belong to somebody else, or end while it is being looked at.
        std::error_code ignored;
        for (fs::directory_iterator descriptor{"/proc/" + process.toStdString() + "/fd", ignored};
             descriptor != fs::directory_iterator{}; descriptor.increment(ignored)) {
            if (const fs::path file = fs::read_symlink(*descriptor, ignored); !file.empty())
                m_paths.insert(QFile::decodeName(file.c_str()));
        }
    }
}

} // namespace vardel
