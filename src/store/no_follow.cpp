/*
 * Checks and opens a user's files without following a symbolic link in the file's own place. lstat
 * and readlink describe a path as it is; whyNotOwnFile and filesLeadingElsewhere turn findings
 * into one reason line per file, which filesLeadingElsewhereText wraps into the sign-on refusal.
 * The openers add O_NOFOLLOW so the kernel refuses such a link.
 */
#include "no_follow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linkvale {
namespace {

bool statWithoutFollowing(const QString& path, struct stat* info) {
    // lstat describes a link itself, not what it points to; false for any failure, a missing path
    // or a denied one alike.
    return ::lstat(QFile::encodeName(path).constData(), info) == 0;
}

// What the link says, as written: a relative target stays relative.
QString linkText(const QString& path) {
    // readlink neither ends the text nor writes past the buffer, so only the bytes it wrote are
    // kept; a failure gives an empty name.
    QByteArray target(4096, '\0');
    const ssize_t length =
        ::readlink(QFile::encodeName(path).constData(), target.data(), target.size());
    return length < 0 ? QString() : QFile::decodeName(target.left(length));
}

QString quoted(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

QString whyNotOwnFile(const QString& path) {
    struct stat info {};
    // A path that cannot be examined at all, not only a missing one, is let through as if it held
    // nothing.
    if (!statWithoutFollowing(path, &info))
        return {};
    if (S_ISREG(info.st_mode))
        return {};
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("it is a symbolic link to %1").arg(quoted(linkText(path)));
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("it is a folder");
    return QStringLiteral("it is not a plain file (a device, a pipe or a socket)");
}

int openWithoutFollowing(const QString& path, int flags, mode_t mode) {
    return ::open(QFile::encodeName(path).constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
}

bool openWithoutFollowing(QFile& file, QIODevice::OpenMode mode) {
    const bool reads = mode & QIODevice::ReadOnly;
    const bool writes = mode & QIODevice::WriteOnly;
    // A mode with neither read nor write opens read-only; QIODevice flags such as Truncate or
    // Append play no part in the open flags.
    const int flags = reads && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
    const int fd = openWithoutFollowing(file.fileName(), flags);
    if (fd < 0)
        return false;
    // The QFile did not take the descriptor, so it is closed here, and errno is set so the caller
    // does not read a stale value.
    if (!file.open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        errno = EIO;
        return false;
    }
    return true;
}

QString pathForNoFollowOpen(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    // A folder that cannot be resolved, such as one not yet made, leaves the path as given.
    return folder.isEmpty() ? path : QDir(folder).filePath(info.fileName());
}

QStringList filesLeadingElsewhere(const QString& programFolder, const QString& userFolder,
                                  const QStringList& fileNames) {
    struct stat info {};
    if (!statWithoutFollowing(userFolder, &info))
        return {};
    if (S_ISLNK(info.st_mode))
        return {quoted(userFolder) + QStringLiteral(": ") + whyNotOwnFile(userFolder)};
    if (!S_ISDIR(info.st_mode))
        return {}; // not a folder at all: making the folder says so
    // A name such as "../Other" reaches another user's folder without any link.
    const QString real = QFileInfo(userFolder).canonicalFilePath();
    const QString root = QFileInfo(programFolder).canonicalFilePath();
    // The resolved folder's parent must be exactly the program folder: "/p/../q" under "/p"
    // resolves to "/q", whose parent "/" is not "/p".
    if (QFileInfo(real).absolutePath() != root)
        return {quoted(userFolder) + QStringLiteral(": it leads to %1, outside the folder %2")
                                         .arg(quoted(real), quoted(root))};

    QStringList found;
    const QDir folder(userFolder);
    const QStringList names = folder.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        // A prefix match, so "Urls.cds" also covers "Urls.cds.new" and "Urls.cds.old" left by a
        // file set replacement.
        const bool ours = std::any_of(fileNames.begin(), fileNames.end(),
                                      [&](const QString& file) { return name.startsWith(file); });
        if (!ours)
            continue;
        const QString path = folder.filePath(name);
        // An entry gone between the listing and lstat is skipped.
        if (!statWithoutFollowing(path, &info))
            continue;
        if (S_ISLNK(info.st_mode))
            found.append(quoted(path) + QStringLiteral(": ") + whyNotOwnFile(path));
        else if (S_ISREG(info.st_mode) && info.st_nlink > 1)
            found.append(quoted(path) +
                         QStringLiteral(": it has a second name elsewhere (a hard link)"));
    }
    return found;
}

QString filesLeadingElsewhereText(const QString& user, const QString& userFolder,
                                  const QStringList& found) {
    return QStringLiteral("Linkvale has not signed %1 on: these files could lead it into files "
                          "that are not %1's own, so it has left them as they are and opened "
                          "none of them:\n\n%2\n\nLinkvale opens a user's files only by their own "
                          "names in the folder \"%3\". Move each of them out of the folder (and "
                          "put the file itself there, from a backup, if it is needed), then sign "
                          "on again. You may also sign on as another user now.")
        .arg(user, found.join(QLatin1Char('\n')), userFolder);
}

} // namespace linkvale
