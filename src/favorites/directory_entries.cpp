/*
 * Lists an open directory's folders and regular files, leaving out every name that starts with a
 * dot. Each entry's own type decides its kind, and only links and entries of unknown type cost
 * another system call.
 */
#include "favorites/directory_entries.h"

#include <QFile>

#include <fcntl.h>

namespace linkvale {

DirectoryListing ListDirectory(DIR* directory) {
    DirectoryListing listing;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        mode_t kind = entry->d_type == DT_DIR ? S_IFDIR : entry->d_type == DT_REG ? S_IFREG : 0;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            // fstatat with flags 0 follows a link, so a link to a folder lists as a folder; an
            // entry whose call fails is left out.
            if (::fstatat(::dirfd(directory), entry->d_name, &info, 0) == 0)
                kind = info.st_mode & S_IFMT;
        }
        if (kind == S_IFDIR)
            listing.folders.append(QFile::decodeName(entry->d_name));
        else if (kind == S_IFREG)
            listing.files.append(QFile::decodeName(entry->d_name));
    }
    listing.folders.sort();
    listing.files.sort();
    return listing;
}

} // namespace linkvale
