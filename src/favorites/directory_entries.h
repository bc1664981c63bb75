#pragma once

#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

namespace linkvale {

// The folders and the regular files of an open directory, links followed,
// hidden ones left out, each list sorted. The directory entries tell most
// entries' kind: listing through QDir would ask the file system about each
// one once more, and a Favorites tree holds thousands.
struct DirectoryListing {
    QStringList folders;
    QStringList files;
};
DirectoryListing ListDirectory(DIR* directory);

} // namespace linkvale
