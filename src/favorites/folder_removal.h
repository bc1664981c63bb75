#pragma once

#include <QString>

namespace linkvale {

// What may become of a folder the Favorites menu is asked to remove.
enum class FolderRemoval {
    Allowed,         // a folder inside the Favorites folder
    FavoritesFolder, // the Favorites folder itself, which stays
    Missing,         // nothing of that name on disk
    NotEmpty,        // a folder inside that still holds files or folders
    Outside,         // not a plain path below the Favorites folder: another place, a
                     // relative text such as an address, "." or "..", or a link on the way
};

// Where `folder` lies in relation to the Favorites folder `startPath`. The
// Favorites folder may itself be a link; nothing below it may be, so the
// folder removed is the one named and never one elsewhere.
FolderRemoval CheckFolderRemoval(const QString& startPath, const QString& folder);

} // namespace linkvale
