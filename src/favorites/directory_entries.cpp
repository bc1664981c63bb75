#include "favorites/directory_entries.h"

#include <QFile>

#include <fcntl.h>

namespace linkvale {

QStringList DirectoryEntries(DIR* directory, mode_t kind) {
    const unsigned char entryKind = kind == S_IFDIR ? DT_DIR : DT_REG;
    QStringList names;
    while (const dirent* entry = ::readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        bool wanted = entry->d_type == entryKind;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            wanted = ::fstatat(::dirfd(directory), entry->d_name, &info, 0) == 0 &&
                     (info.st_mode & S_IFMT) == kind;
        }
        if (wanted)
            names.append(QFile::decodeName(entry->d_name));
    }
    names.sort();
    return names;
}

} // namespace linkvale
