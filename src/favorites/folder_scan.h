#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace linkvale {

// The folders below the Favorites folder, breadth first. Each entry is a
// lower-cased full path; folder records are named after it. On a file system
// that tells letter case apart, folders whose paths differ only in case
// share one entry, and `onDisk` keeps, for every entry, the folders on disk
// it stands for, in the order they were found.
struct FavoritesFolderList {
    QStringList FIND_ARR;
    QList<QStringList> onDisk;
    int FINDARR_CTN = 0; // entries in use
    int FINDARR_POS = 0; // next entry whose subfolders are to be listed
    // The regular files of every folder whose subfolders were listed, by its
    // path on disk (the Favorites folder's own under its path without a
    // trailing separator): an import reads them without listing again.
    QHash<QString, QStringList> files;
};

// Rebuilds `list` with the subfolders of `startPath`, at most `capacity`
// entries: once full, later folders are left out. A folder is listed once,
// even when links lead to it again; a folder that cannot be entered, a
// hidden one and one whose full path is longer than 250 characters are left
// out with what lies below them. `afterListing` runs after each folder's
// subfolders have been listed.
void ScanFavoriteFolders(const QString& startPath, int capacity, FavoritesFolderList& list,
                         const std::function<void()>& afterListing = {});

// The names of the folders from the Favorites folder down to `folder`,
// lower-cased and trimmed: its path below `startPath` split at the path
// separator (links/news gives links, news). Empty when `folder` does not lie
// below `startPath` or one of the names is blank.
QStringList FavoriteFolderNames(const QString& startPath, const QString& folder);

} // namespace linkvale
