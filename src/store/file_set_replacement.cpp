#include "file_set_replacement.h"

#include "table_error.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linkvale {
namespace {

// True when anything, a dangling link included, has the name.
bool present(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool moveFile(const QString& from, const QString& to, QString* failure = nullptr) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (failure)
        *failure =
            QStringLiteral("\"%1\": %2").arg(to, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// Makes the renames in a folder durable.
void syncFolder(const QString& folder) {
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

FileSetReplacement::~FileSetReplacement() {
    for (const Staged& file : std::as_const(files_))
        QFile::remove(stagedName(file.target));
}

void FileSetReplacement::stage(const QString& target,
                               const std::function<void(const QString&)>& write) {
    if (QFileInfo(target).isDir())
        throw TableError(
            QStringLiteral("Cannot write \"%1\": a folder has that name.").arg(target));
    const QString staged = stagedName(target);
    // A set cut short earlier may have left its file of that name.
    QFile::remove(staged);
    files_.append({target, false});
    try {
        write(staged);
    } catch (const TableError& e) {
        throw TableError(QStringLiteral("Cannot write \"%1\".\n%2").arg(target, e.message()));
    }
}

QString FileSetReplacement::commit() {
    QString failure;
    qsizetype moved = 0;
    for (; moved < files_.size(); ++moved) {
        Staged& file = files_[moved];
        file.replacesFile = present(file.target);
        if (file.replacesFile && !moveFile(file.target, keptName(file.target), &failure))
            break;
        if (!moveFile(stagedName(file.target), file.target, &failure)) {
            if (file.replacesFile)
                moveFile(keptName(file.target), file.target);
            break;
        }
    }
    QSet<QString> folders;
    for (const Staged& file : std::as_const(files_))
        folders.insert(QFileInfo(file.target).absolutePath());
    if (moved < files_.size()) {
        // Every file already moved gives way to the one it replaced.
        while (moved-- > 0) {
            const Staged& file = files_[moved];
            if (file.replacesFile)
                moveFile(keptName(file.target), file.target);
            else
                QFile::remove(file.target);
        }
        for (const QString& folder : std::as_const(folders))
            syncFolder(folder);
        return failure;
    }
    for (const QString& folder : std::as_const(folders))
        syncFolder(folder);
    for (const Staged& file : std::as_const(files_))
        if (file.replacesFile)
            QFile::remove(keptName(file.target));
    files_.clear();
    return {};
}

} // namespace linkvale
