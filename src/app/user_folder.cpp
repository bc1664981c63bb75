#include "app/user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace linkvale {

namespace {
constexpr QFile::Permissions ownerFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions ownerFolder = ownerFile | QFile::ExeOwner;
} // namespace

bool restrictToOwner(const QString& path) {
    return QFile::setPermissions(path, QFileInfo(path).isDir() ? ownerFolder : ownerFile);
}

QString makeUserFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        if (!QDir().mkdir(folder, ownerFolder))
            return QStringLiteral("Linkvale cannot make the folder \"%1\". Check that the folder "
                                  "\"%2\" can be written to.")
                .arg(folder, QFileInfo(folder).absolutePath());
        return {};
    }
    restrictToOwner(folder);
    const QDir dir(folder);
    for (const QString& table : dir.entryList({QStringLiteral("*.cds")}, QDir::Files))
        restrictToOwner(dir.filePath(table));
    return {};
}

} // namespace linkvale
