#include "platform/host/paths.h"

#include "platform/host/settings.h"
#include "platform/values/c_handle.h"
#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vardel {
namespace {

/// The names in a folder as they were last read, kept for as long as the folder shows no change: a screen
/// looks up each of its pictures in the working directory, which would otherwise be read again for each.
class FolderEntries {
public:
    using Names = std::shared_ptr<const std::vector<QByteArray>>;

    /// Empty when the folder cannot be read.
    Names of(const QString& folder)
    {
        const QByteArray path = QFile::encodeName(folder.isEmpty() ? "." : folder);
        struct stat found {};
        if (stat(path.constData(), &found) != 0 || !S_ISDIR(found.st_mode))
            return std::make_shared<const std::vector<QByteArray>>();
        const std::lock_guard lock{m_guard};
        const auto kept = std::find_if(m_kept.begin(), m_kept.end(), [&found](const Kept& each) {
            return each.device == found.st_dev && each.inode == found.st_ino;
        });
        if (kept != m_kept.end()) {
            if (sameTime(kept->modified, found.st_mtim) && sameTime(kept->changed, found.st_ctim))
                return kept->names;
            m_kept.erase(kept);
        }

        timespec readAt{};
        clock_gettime(CLOCK_REALTIME, &readAt);
        auto names = std::make_shared<std::vector<QByteArray>>();
        const CHandle<DIR, closedir> entries{opendir(path.constData())};
        while (const dirent* entry = entries ? readdir(entries.get()) : nullptr)
            names->emplace_back(entry->d_name);
        // Any change to the folder, of its names or of its times, gives it a new change time; but one soon
        // after another may be given the same time, on a file system that keeps times to the second or two.
        // A folder that changed shortly before it was read is read again at each look-up.
        constexpr time_t coarsestTimes = 3;
        if (found.st_ctim.tv_sec + coarsestTimes < readAt.tv_sec &&
            found.st_mtim.tv_sec + coarsestTimes < readAt.tv_sec) {
            if (m_kept.size() == keptFolders)
                m_kept.erase(m_kept.begin());
            m_kept.push_back({found.st_dev, found.st_ino, found.st_mtim, found.st_ctim, names});
        }
        return names;
    }

private:
    static bool sameTime(const timespec& one, const timespec& other)
    {
        return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
    }

    struct Kept {
        dev_t device;
        ino_t inode;
        timespec modified;
        timespec changed;
        Names names;
    };

    static constexpr std::size_t keptFolders = 8;
    std::mutex m_guard;
    std::vector<Kept> m_kept; // The folder read last at the end.
};

/// `name` as the folder spells it, when it holds such an entry.
QString spellingIn(const QString& folder, const QString& name)
{
    if (QFileInfo::exists(folder + name))
        return name;
    static FolderEntries folders;
    const FolderEntries::Names entries = folders.of(folder);
    // A folder may hold thousands of entries, and most names are plain ASCII: such an entry is compared as it
    // is stored, and only another one is decoded.
    const auto isAscii = [](QByteArrayView text) {
        return std::all_of(text.begin(), text.end(), [](char byte) { return (byte & 0x80) == 0; });
    };
    const bool plainName =
        std::all_of(name.begin(), name.end(), [](QChar character) { return character < u'\x80'; });
    const QByteArray asciiName = name.toLatin1();
    std::optional<QString> first;
    for (const QByteArray& stored : *entries) {
        if (plainName && isAscii(stored) && stored.compare(asciiName, Qt::CaseInsensitive) != 0)
            continue;
        const QString spelled = QFile::decodeName(stored);
        if (spelled.compare(name, Qt::CaseInsensitive) == 0 && (!first || spelled < *first))
            first = spelled;
    }
    return first.value_or(name);
}

bool isDriveLetter(const QString& name)
{
    return name.size() == 1 && isAsciiLetter(name.front());
}

/// The drive of the working directory when that lies under the drives root, otherwise C.
QString currentDrive()
{
    const QString root = QFileInfo{settings::drivesRoot()}.canonicalFilePath();
    const QString here = QFileInfo{QDir::currentPath()}.canonicalFilePath();
    if (root.isEmpty() || here.isEmpty())
        return "c";
    const QString inside = QDir{root}.relativeFilePath(here);
    const QString first = inside.section(u'/', 0, 0);
    return inside.startsWith("..") || !isDriveLetter(first) ? "c" : first.toLower();
}

/// A path that begins with one backslash starts at the root of the current drive, as on Windows.
QString withDrive(const QString& path)
{
    if (path.startsWith(u'\\') && !path.startsWith(uR"(\\)") && !path.startsWith(uR"(\/)"))
        return currentDrive() + u':' + path;
    return path;
}

/// Takes the root off `path` and gives the folder it stands for: empty, or ending in a slash.
QString takeRoot(QString& path)
{
    QString root;
    if (path.size() >= 2 && isAsciiLetter(path[0]) && path[1] == u':') {
        root = path.left(1).toLower();
        path.remove(0, 2);
    } else if (path.startsWith("//")) {
        root = "unc";
    } else {
        return path.startsWith(u'/') ? "/" : "";
    }
    // As on Windows, ".." stops at the root of a drive.
    path = QDir::cleanPath(u'/' + path);
    while (path.startsWith("/../") || path == "/..")
        path.remove(0, 3);
    constexpr QStringView temp = u"/windows/temp";
    if (root == "c" && path.startsWith(temp, Qt::CaseInsensitive) &&
        (path.size() == temp.size() || path[temp.size()] == u'/')) {
        path.remove(0, std::min(path.size(), temp.size() + 1));
        return privateTempFolder() + u'/';
    }
    return settings::drivesRoot() + u'/' + root + u'/';
}

} // namespace

QString hostPath(const QString& path)
{
    QString rest = withDrive(path).replace(u'\\', u'/');
    QString result = takeRoot(rest);
    for (const QString& name : rest.split(u'/', Qt::SkipEmptyParts))
        result += spellingIn(result, name) + u'/';
    if (result.size() > 1)
        result.chop(1);
    return result;
}

QString shownPath(const QString& path)
{
    static const QRegularExpression name{R"([^\\/]+)"};
    QString shown;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : name.globalMatch(path)) {
        const QString given = match.captured();
        const QString spelled = QFileInfo{hostPath(path.left(match.capturedEnd()))}.fileName();
        // A drive, or a folder that stands for another, such as the temporary one, keeps what was given.
        shown += path.mid(done, match.capturedStart() - done) +
                 (spelled.compare(given, Qt::CaseInsensitive) == 0 ? spelled : given);
        done = match.capturedEnd();
    }
    return shown + path.mid(done);
}

bool fileExists(const QString& path)
{
    return QFileInfo{hostPath(path)}.isFile();
}

QString privateTempFolder()
{
    // TMPDIR may name a folder that is not there.
    const QString parent = QFileInfo{QDir::tempPath()}.isDir() ? QDir::tempPath() : "/tmp";
    const QString folder = parent + QString("/vardel-%1").arg(getuid());
    const QByteArray name = QFile::encodeName(folder);
    mkdir(name.constData(), S_IRWXU);
    // Its name can be guessed, so somebody else may have put a folder or a link there first.
    struct stat found {};
    if (lstat(name.constData(), &found) != 0 || !S_ISDIR(found.st_mode) || found.st_uid != getuid() ||
        (found.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        throw Error(QString("No se puede usar la carpeta temporal %1.").arg(folder));
    return folder;
}

} // namespace vardel
