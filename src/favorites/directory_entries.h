#pragma once

#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

namespace linkvale {

// The names of the entries of one kind (S_IFDIR or S_IFREG) in an open
// directory, links followed, hidden ones left out, sorted. The directory
// entries tell most entries' kind: listing through QDir would ask the file
// system about each one once more, and a Favorites tree holds thousands.
QStringList DirectoryEntries(DIR* directory, mode_t kind);

} // namespace linkvale
