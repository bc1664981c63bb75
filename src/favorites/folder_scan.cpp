/*
 * Lists the folders below the Favorites folder breadth first into a FavoritesFolderList whose
 * FIND_ARR is both result and queue: FINDARR_POS walks the entries while each round appends new
 * ones behind it. A Scan object keeps the state shared across rounds, a lower-cased path index
 * that merges folders differing only in case and the device and inode pairs already taken, so a
 * link cannot bring a folder back. Each listed folder's regular files are stored as well.
 * FavoriteFolderNames splits a path below the root into its trimmed, lower-cased folder names.
 */
#include "favorites/folder_scan.h"

#include "favorites/directory_entries.h"

#include <QFile>
#include <QHash>
#include <QPair>
#include <QScopeGuard>
#include <QSet>

#include <unistd.h>

namespace linkvale {

namespace {

// Longer paths cannot be opened everywhere; cutting one would name another folder.
constexpr qsizetype kMaxFolderPath = 250;

const QLatin1Char kSeparator('/');

// One character is kept so a root of "/" stays "/"; "/fav//" becomes "/fav".
QString withoutTrailingSeparator(const QString& path) {
    QString trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith(kSeparator))
        trimmed.chop(1);
    return trimmed;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(kSeparator) ? folder + name : folder + kSeparator + name;
}

// A folder that cannot be opened gives an empty listing, so it adds no subfolders and is stored
// with no files.
DirectoryListing listingOf(const QString& folder) {
    DIR* directory = ::opendir(QFile::encodeName(folder).constData());
    if (directory == nullptr)
        return {};
    const auto closing = qScopeGuard([directory] { ::closedir(directory); });
    return ListDirectory(directory);
}

class Scan {
public:
    Scan(int capacity, FavoritesFolderList& list) : capacity_(capacity), list_(list) {}

    // Marks the root as taken, so a link inside the tree that leads back to it is not listed as a
    // subfolder.
    void markListed(const QString& folder) {
        struct stat info {};
        if (::stat(QFile::encodeName(folder).constData(), &info) == 0)
            seen_.insert({info.st_dev, info.st_ino});
    }

    // Appends the subfolders of every folder in `folders`.
    void listSubfolders(const QStringList& folders) {
        for (const QString& folder : folders) {
            DirectoryListing listing = listingOf(folder);
            for (const QString& name : listing.folders)
                add(joined(folder, name));
            list_.files.insert(folder, std::move(listing.files));
        }
    }

private:
    // Checks run as length, then a directory the process may enter, then capacity for a new
    // lower-cased path only, then identity; a case variant of a known entry is still taken when
    // the list is full.
    void add(const QString& path) {
        if (path.size() > kMaxFolderPath)
            return;
        const QByteArray encoded = QFile::encodeName(path);
        struct stat info {};
        if (::stat(encoded.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            ::access(encoded.constData(), X_OK) != 0)
            return;
        const QString lower = path.toLower();
        const auto known = index_.constFind(lower);
        if (known == index_.constEnd() && list_.FINDARR_CTN >= capacity_)
            return;
        // A link back into the tree would list its folders again, or forever.
        const QPair<dev_t, ino_t> identity{info.st_dev, info.st_ino};
        if (seen_.contains(identity))
            return;
        seen_.insert(identity);
        // Another spelling of a known entry joins that entry's onDisk folders instead of opening
        // an entry of its own.
        if (known != index_.constEnd()) {
            list_.onDisk[*known].append(path);
            return;
        }
        index_.insert(lower, list_.FINDARR_CTN);
        list_.FIND_ARR.append(lower);
        list_.onDisk.append(QStringList{path});
        ++list_.FINDARR_CTN;
    }

    const int capacity_;
    FavoritesFolderList& list_;
    QHash<QString, int> index_;
    QSet<QPair<dev_t, ino_t>> seen_;
};

} // namespace

void ScanFavoriteFolders(const QString& startPath, int capacity, FavoritesFolderList& list,
                         const std::function<void()>& afterListing) {
    list = FavoritesFolderList{};
    if (startPath.isEmpty())
        return; // names no folder
    const QString root = withoutTrailingSeparator(startPath);
    Scan scan(capacity, list);
    scan.markListed(root);
    scan.listSubfolders({root});
    if (afterListing)
        afterListing();
    // Each round lists every folder on disk behind one entry; once capacity is reached the loop
    // stops even with entries left unlisted.
    while (list.FINDARR_POS < list.FINDARR_CTN && list.FINDARR_CTN < capacity) {
        scan.listSubfolders(list.onDisk[list.FINDARR_POS]);
        ++list.FINDARR_POS;
        if (afterListing)
            afterListing();
    }
}

QStringList FavoriteFolderNames(const QString& startPath, const QString& folder) {
    const QString root = withoutTrailingSeparator(startPath);
    // Joining an empty name adds one separator, e.g. "/fav" gives "/fav/", so "/favorites/x" does
    // not count as lying below "/fav".
    const QString prefix = joined(root, QString());
    if (root.isEmpty() || !folder.startsWith(prefix))
        return {};
    QStringList names = folder.mid(prefix.size()).split(kSeparator);
    for (QString& name : names) {
        // Root "/fav" and folder "/fav/Links/ News" give links, news; "/fav/links//news" holds an
        // empty name and gives none.
        name = name.trimmed().toLower();
        if (name.isEmpty())
            return {};
    }
    return names;
}

} // namespace linkvale
