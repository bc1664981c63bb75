#include "lists/list_starts.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <fcntl.h>

namespace linkvale {

namespace {

// A list table holds a few thousand lists at most; anything far larger is
// not ours.
constexpr qint64 kLargestFile = 4 * 1024 * 1024;

QByteArray readWithoutFollowingLinks(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return {};
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    return file.read(kLargestFile);
}

} // namespace

void ListStarts::keepIn(const QString& file) {
    file_ = file;
    starts_.clear();
    const QJsonObject stored = QJsonDocument::fromJson(readWithoutFollowingLinks(file)).object();
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        const QDateTime quarter = QDateTime::fromString(it.value().toString(), Qt::ISODate);
        if (quarter.isValid())
            starts_.insert(it.key(), quarter);
    }
}

void ListStarts::clear() {
    file_.clear();
    starts_.clear();
}

void ListStarts::remember(const QStringList& listNames, const QDateTime& quarter) {
    // Only the quarter hours of the last day can still come again (a clock
    // turned back); older starts would only make the file grow.
    const QDateTime oldest = quarter.addDays(-1);
    starts_.removeIf([&oldest](const auto& start) { return start.value() < oldest; });
    for (const QString& name : listNames)
        starts_.insert(name, quarter);
    save();
}

void ListStarts::forget(const QString& listName) {
    if (starts_.remove(listName) > 0)
        save();
}

void ListStarts::save() const {
    // Written whole or not at all, readable by its owner only, and never
    // through a link put in the file's place.
    if (file_.isEmpty() || QFileInfo(file_).isSymLink())
        return;
    QJsonObject stored;
    for (auto it = starts_.cbegin(); it != starts_.cend(); ++it)
        stored.insert(it.key(), it.value().toString(Qt::ISODate));
    QSaveFile file(file_);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return;
    file.write(QJsonDocument(stored).toJson(QJsonDocument::Compact));
    file.commit();
}

} // namespace linkvale
