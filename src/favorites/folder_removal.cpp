/*
 * Sorts a folder the Favorites menu would remove into one FolderRemoval case, testing in turn: an
 * absolute path without "." or ".." parts, the Favorites folder itself, a path textually below it,
 * something on disk whose fully resolved path equals the textual one, a directory, and finally
 * whether it is empty.
 */
#include "favorites/folder_removal.h"

#include <QDir>
#include <QFileInfo>

namespace linkvale {

FolderRemoval CheckFolderRemoval(const QString& startPath, const QString& folder) {
    const QLatin1Char separator('/');
    if (startPath.isEmpty() || !QDir::isAbsolutePath(folder))
        return FolderRemoval::Outside;
    for (const QString& part : folder.split(separator))
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return FolderRemoval::Outside;
    const QString root = QDir::cleanPath(startPath);
    const QString path = QDir::cleanPath(folder);
    if (path == root)
        return FolderRemoval::FavoritesFolder;
    const QString prefix = root.endsWith(separator) ? root : root + separator;
    if (!path.startsWith(prefix))
        return FolderRemoval::Outside;
    const QFileInfo info(path);
    // A dangling link counts as present here, so it goes on to the resolved-path test and is
    // answered Outside there rather than Missing.
    if (!info.exists() && !info.isSymLink())
        return FolderRemoval::Missing;
    // Resolving every link must lead to the same place below the Favorites folder.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty() ||
        info.canonicalFilePath() !=
            QDir::cleanPath(canonicalRoot + separator + path.mid(prefix.size())))
        return FolderRemoval::Outside;
    if (!info.isDir())
        return FolderRemoval::Missing;
    // Hidden and system entries count too, so a folder holding only dot files is NotEmpty.
    const QDir::Filters everything =
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
    return QDir(path).isEmpty(everything) ? FolderRemoval::Allowed : FolderRemoval::NotEmpty;
}

} // namespace linkvale
