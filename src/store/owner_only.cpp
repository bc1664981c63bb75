#include "owner_only.h"

#include "table_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linkvale {
namespace {

constexpr mode_t kOwnerFile = S_IRUSR | S_IWUSR;
constexpr mode_t kOwnerFolder = S_IRWXU;

// Takes away what others may do; what the owner may do is left, never added
// (a file made read-only stays so). A symbolic link is left alone: changing
// it would change the file it leads to.
bool tighten(const QString& path, mode_t ownerMay) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode))
        return false;
    const mode_t mode = info.st_mode & ownerMay;
    return mode == (info.st_mode & 07777) || ::chmod(name.constData(), mode) == 0;
}

} // namespace

bool restrictToOwner(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink())
        return false;
    if (!info.isDir())
        return info.isFile() && tighten(path, kOwnerFile);
    bool restricted = tighten(path, kOwnerFolder);
    const QDir folder(path);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        const QString file = folder.filePath(name);
        if (TableFile::looksLikeTableFile(file))
            restricted = tighten(file, kOwnerFile) && restricted;
    }
    return restricted;
}

bool createOwnerOnlyFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerFile);
    if (fd < 0)
        return false;
    // The mode asked for at creation passes through the umask; set it exactly.
    const bool restricted = ::fchmod(fd, kOwnerFile) == 0;
    ::close(fd);
    return restricted;
}

} // namespace linkvale
