/*
 * Replaces a set of files all or nothing, and repairs a set cut short by a crash. stage writes
 * each new file under its staged name beside the target. commit records the targets in a manifest
 * marked forward, moves each existing target to its kept name and the staged file into place, then
 * deletes the manifest and the kept copies. If a move fails, it marks the manifest back and
 * restores what it moved. recover reads a manifest left behind at start; it finishes the set when
 * every new or earlier file can still be found, and otherwise puts the earlier files back.
 */
#include "file_set_replacement.h"

#include "table_error.h"

#include <QDir>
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

// The manifest's first line, saying which way an unfinished set goes.
const QByteArray kForward = "Linkvale file set 1 forward";
const QByteArray kBack = "Linkvale file set 1 back";
// The manifest's last line; readManifestFile refuses a manifest without it, so a partly written
// manifest is never acted on.
const QByteArray kEnd = "end";

// True when anything, a dangling link included, has the name.
bool present(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

QString reasonOf(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// On failure `failure` names `named` (the file of the set being replaced).
bool moveFile(const QString& from, const QString& to, QString* failure = nullptr,
              const QString& named = QString()) {
    // rename replaces an existing `to` in one step, but only within one file system.
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (failure)
        *failure = QStringLiteral("\"%1\": %2").arg(named.isEmpty() ? to : named, reasonOf(errno));
    return false;
}

// Makes the renames in a folder durable.
void syncFolder(const QString& folder) {
    // Best effort: a folder that cannot be opened is left unsynced, without an error.
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void syncFolders(const QStringList& files) {
    // Kept as a set, so each folder is synced once however many targets share it.
    QSet<QString> folders;
    for (const QString& file : files)
        folders.insert(QFileInfo(file).absolutePath());
    for (const QString& folder : std::as_const(folders))
        syncFolder(folder);
}

struct ManifestEntry {
    QString target;
    bool replacesFile = false;
};

// Writes the manifest whole, flushed, in one rename; false with `failure` set
// when it cannot be.
bool writeManifestFile(const QString& manifest, const QByteArray& direction,
                       const QList<ManifestEntry>& entries, QString* failure) {
    const QDir base = QFileInfo(manifest).absoluteDir();
    QByteArray text = direction + '\n';
    // Targets are stored relative to the manifest's folder: with the manifest in /data/Samples,
    // /data/Options.ini is written as ../Options.ini.
    for (const ManifestEntry& entry : entries)
        text += (entry.replacesFile ? "replaces\t" : "adds\t") +
                QFile::encodeName(base.relativeFilePath(entry.target)) + '\n';
    text += kEnd + '\n';
    const QString temporary = manifest + QStringLiteral(".saving");
    const QByteArray path = QFile::encodeName(temporary);
    // O_NOFOLLOW refuses a link at the temporary name, and the file is created readable and
    // writable by its owner only.
    const int fd =
        ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    // Loops over short writes; a write returning 0 or -1 ends the loop as a failure.
    for (qsizetype done = 0; written && done < text.size();) {
        const ssize_t n = ::write(fd, text.constData() + done, text.size() - done);
        written = n > 0;
        done += written ? n : 0;
    }
    written = written && ::fsync(fd) == 0;
    // errno is kept here because close could change it.
    const int error = errno;
    if (fd >= 0)
        ::close(fd);
    if (!written) {
        *failure = QStringLiteral("\"%1\": %2").arg(manifest, reasonOf(error));
        QFile::remove(temporary);
        return false;
    }
    // The rename makes the new manifest appear whole, so a reader sees either the earlier manifest
    // or this one.
    if (!moveFile(temporary, manifest, failure)) {
        QFile::remove(temporary);
        return false;
    }
    syncFolder(base.absolutePath());
    return true;
}

// The entries of a manifest and its direction; false when it is damaged or
// names a file outside its folder and the one above.
bool readManifestFile(const QString& manifest, QByteArray* direction,
                      QList<ManifestEntry>* entries) {
    QFile file(manifest);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    // Text ending in a newline splits with a final empty element, so the smallest valid manifest
    // (the direction, end and a newline) gives three elements and no entries.
    if (lines.size() < 3 || lines[lines.size() - 2] != kEnd || !lines.last().isEmpty())
        return false;
    *direction = lines.first();
    if (*direction != kForward && *direction != kBack)
        return false;
    const QDir base = QFileInfo(manifest).absoluteDir();
    QDir above = base;
    above.cdUp();
    for (qsizetype i = 1; i < lines.size() - 2; ++i) {
        const qsizetype tab = lines[i].indexOf('\t');
        if (tab < 0)
            return false;
        const QByteArray kind = lines[i].left(tab);
        if (kind != "replaces" && kind != "adds")
            return false;
        // cleanPath resolves ".." before the folder check, so a path such as ../../x, which leaves
        // the two permitted folders, is refused.
        const QString target =
            QDir::cleanPath(base.absoluteFilePath(QFile::decodeName(lines[i].mid(tab + 1))));
        const QString folder = QFileInfo(target).absolutePath();
        if (folder != base.absolutePath() && folder != above.absolutePath())
            return false;
        entries->append({target, kind == "replaces"});
    }
    return true;
}

// Puts back what each entry replaced, whichever renames were made. Safe to
// run again when cut short, as the manifest says the set goes back first.
void rollBack(const QList<ManifestEntry>& entries) {
    // For an added file, the target itself is removed. For a replaced file, the kept copy returns
    // if it was moved aside; if it was not, the target was never touched.
    for (const ManifestEntry& entry : entries) {
        QFile::remove(FileSetReplacement::stagedName(entry.target));
        if (!entry.replacesFile)
            QFile::remove(entry.target);
        else if (present(FileSetReplacement::keptName(entry.target)))
            moveFile(FileSetReplacement::keptName(entry.target), entry.target);
    }
}

} // namespace

QString FileSetReplacement::manifestIn(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("Replacing.manifest"));
}

// An empty manifest path makes commit work without a manifest, which leaves nothing for recover to
// find.
FileSetReplacement::FileSetReplacement(QString manifest) : manifest_(std::move(manifest)) {}

FileSetReplacement::~FileSetReplacement() {
    // Removes the staged files of a set that was never committed or whose commit failed; after a
    // successful commit files_ is empty.
    for (const Staged& file : std::as_const(files_))
        QFile::remove(stagedName(file.target));
}

void FileSetReplacement::stage(const QString& target,
                               const std::function<void(const QString&)>& write) {
    // A folder at the target would stand in the way of the later renames, so it is refused here,
    // before anything is written.
    if (QFileInfo(target).isDir())
        throw TableError(
            QStringLiteral("Cannot write \"%1\": a folder has that name.").arg(target));
    const QString staged = stagedName(target);
    // A set cut short earlier may have left its file of that name.
    QFile::remove(staged);
    // Recorded before writing, so a write that throws still leaves its partial staged file for the
    // destructor to remove.
    files_.append({target, false});
    try {
        write(staged);
    } catch (const TableError& e) {
        // Only TableError is wrapped with the target's name; other exceptions pass through
        // unchanged.
        throw TableError(QStringLiteral("Cannot write \"%1\".\n%2").arg(target, e.message()));
    }
}

QString FileSetReplacement::commit() {
    QList<ManifestEntry> entries;
    QStringList targets;
    for (Staged& file : files_) {
        // Decided at commit rather than at stage, so a target that appeared or vanished in between
        // is treated as it is now.
        file.replacesFile = present(file.target);
        entries.append({file.target, file.replacesFile});
        targets.append(file.target);
    }
    QString failure;
    // The manifest is on disk before any rename, so a crash from here on leaves recover something
    // to act on.
    if (!manifest_.isEmpty() && !writeManifestFile(manifest_, kForward, entries, &failure))
        return failure;

    qsizetype moved = 0;
    for (; moved < files_.size(); ++moved) {
        const Staged& file = files_[moved];
        // The earlier file goes aside first, so the rename below never overwrites it.
        if (file.replacesFile &&
            !moveFile(file.target, keptName(file.target), &failure, file.target))
            break;
        if (!moveFile(stagedName(file.target), file.target, &failure)) {
            // Puts this entry's earlier file straight back; moved does not count this entry, so
            // rollBack below skips it.
            if (file.replacesFile)
                moveFile(keptName(file.target), file.target);
            break;
        }
    }
    if (moved < files_.size()) {
        // Turned first, so a crash while the files go back does not finish
        // the set half undone.
        QString ignored;
        if (!manifest_.isEmpty())
            writeManifestFile(manifest_, kBack, entries, &ignored);
        // Only the entries fully moved need undoing; the staged files of entries never reached
        // stay for the destructor.
        rollBack(entries.first(moved));
        syncFolders(targets);
        if (!manifest_.isEmpty())
            QFile::remove(manifest_);
        // files_ is kept, so the destructor removes the staged files still left.
        return failure;
    }
    syncFolders(targets);
    // The set stands once the manifest is gone; only then do the replaced
    // files go, so that until then each one tells a file moved in from one lost.
    if (!manifest_.isEmpty()) {
        QFile::remove(manifest_);
        syncFolder(QFileInfo(manifest_).absolutePath());
    }
    for (const Staged& file : std::as_const(files_))
        if (file.replacesFile)
            QFile::remove(keptName(file.target));
    files_.clear();
    // An empty text means the whole set stands.
    return {};
}

FileSetReplacement::Recovery FileSetReplacement::recover(const QString& manifest) {
    Recovery recovery;
    // Without a manifest, the Recovery is returned as built, with no folder or files.
    if (!present(manifest))
        return recovery;
    recovery.folder = QFileInfo(manifest).absolutePath();
    QByteArray direction;
    QList<ManifestEntry> entries;
    if (!readManifestFile(manifest, &direction, &entries)) {
        recovery.outcome = Recovery::Outcome::Failed;
        recovery.problem =
            QStringLiteral("its record of the files, \"%1\", cannot be read").arg(manifest);
        return recovery;
    }
    QStringList targets;
    // A back manifest starts incomplete, so a rollback that was cut short is always repeated
    // rather than finished.
    bool complete = direction == kForward;
    for (const ManifestEntry& entry : std::as_const(entries)) {
        targets.append(entry.target);
        recovery.files.append(QFileInfo(entry.target).fileName());
        // A new file is either still beside its target or in its place, and
        // a file it replaced is aside until the manifest goes.
        complete =
            complete && (present(stagedName(entry.target)) ||
                         present(entry.replacesFile ? keptName(entry.target) : entry.target));
    }
    QString failure;
    if (complete) {
        for (const ManifestEntry& entry : std::as_const(entries)) {
            const QString staged = stagedName(entry.target);
            // An entry without a staged file was already moved in during commit.
            if (!present(staged))
                continue;
            // The target still holds the earlier file unless it went aside.
            if (entry.replacesFile && present(entry.target) &&
                !moveFile(entry.target, keptName(entry.target), &failure, entry.target))
                break;
            if (!moveFile(staged, entry.target, &failure))
                break;
        }
        // Cleans up only when every move succeeded; otherwise the manifest stays and the outcome
        // becomes Failed below.
        if (failure.isEmpty()) {
            syncFolders(targets);
            QFile::remove(manifest);
            syncFolder(recovery.folder);
            for (const ManifestEntry& entry : std::as_const(entries))
                QFile::remove(keptName(entry.target));
        }
        recovery.outcome = Recovery::Outcome::Finished;
    } else {
        // Marked back before anything is undone, so a crash during the rollback repeats it next
        // time instead of finishing the set.
        if (direction == kForward && !writeManifestFile(manifest, kBack, entries, &failure)) {
            recovery.outcome = Recovery::Outcome::Failed;
            recovery.problem = failure;
            return recovery;
        }
        rollBack(entries);
        syncFolders(targets);
        recovery.outcome = Recovery::Outcome::RolledBack;
    }
    if (!failure.isEmpty()) {
        recovery.outcome = Recovery::Outcome::Failed;
        recovery.problem = failure;
        return recovery;
    }
    QFile::remove(manifest);
    syncFolder(QFileInfo(manifest).absolutePath());
    return recovery;
}

QString FileSetReplacement::Recovery::message() const {
    switch (outcome) {
    case Outcome::NothingFound:
        // Nothing to report gives an empty text.
        return {};
    case Outcome::Finished:
        // Files are listed by file name only, with the manifest's folder named once.
        return QStringLiteral("A backup or restore was cut short while it replaced these files; "
                              "Linkvale has finished it, so they are all the new ones (in %1):\n")
                   .arg(folder) +
               files.join(QStringLiteral(", "));
    case Outcome::RolledBack:
        return QStringLiteral("A backup or restore was cut short while it replaced these files, "
                              "and could not be finished; Linkvale has put the earlier files "
                              "back (in %1):\n")
                   .arg(folder) +
               files.join(QStringLiteral(", "));
    case Outcome::Failed:
        break;
    }
    return QStringLiteral("A backup or restore was cut short while it replaced files, and "
                          "Linkvale could not set them right: %1. The files ending in \".new\" "
                          "and \".old\" beside them are the new and the earlier copies.")
        .arg(problem);
}

} // namespace linkvale
