/*
 * Makes a missing user folder with owner-only permissions, returning a message that names its
 * parent when this fails. An existing folder is instead narrowed to its owner.
 */
#include "app/user_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace linkvale {

namespace {
constexpr QFile::Permissions ownerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
} // namespace

QString makeUserFolder(const QString& folder) {
    if (!QFileInfo(folder).isDir()) {
        // mkdir makes one level only, so the program folder above it must already exist.
        if (!QDir().mkdir(folder, ownerFolder))
            return QStringLiteral("Linkvale cannot make the folder \"%1\". Check that the folder "
                                  "\"%2\" can be written to.")
                .arg(folder, QFileInfo(folder).absolutePath());
        return {};
    }
    restrictToOwner(folder); // and the table files in it
    return {};
}

} // namespace linkvale
