/*
 * Keeps picture bytes in a folder only the owner may use, naming each file after its SHA-256
 * content hash. pictureKind picks the file ending from the leading bytes. keepPictureFile makes or
 * tightens the folder, builds the name, reuses a file of the same name and size, and otherwise
 * writes a new one through QSaveFile.
 */
#include "store/picture_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace linkvale {

namespace {

constexpr QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;

// 128 bits of SHA-256: short enough for the icon path fields, and no other
// content comes to the same name.
QString contentName(const QByteArray& bytes) {
    // 32 hex characters are 16 bytes, which is 128 bits of the digest.
    return QString::fromLatin1(
        QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
}

// An existing folder has its rights reset to 0700. A missing one is made by mkdir, not mkpath, so
// its parent must already exist.
bool makeOwnerFolder(const QString& folder, QString* error) {
    const QFileInfo info(folder);
    if (info.isDir() ? QFile::setPermissions(folder, kOwnerFolder)
                     : QDir().mkdir(folder, kOwnerFolder))
        return true;
    if (error != nullptr)
        *error = info.exists() && !info.isDir()
                     ? QStringLiteral("%1 is a file, not a folder").arg(folder)
                     : QStringLiteral("the folder %1 cannot be made private").arg(folder);
    return false;
}

} // namespace

QString pictureKind(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QStringLiteral("png");
    if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a"))
        return QStringLiteral("gif");
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QStringLiteral("jpg");
    if (bytes.startsWith("BM") && bytes.size() > 26)
        return QStringLiteral("bmp");
    if (bytes.startsWith(QByteArrayView("\0\0\1\0", 4)) && bytes.size() > 22)
        return QStringLiteral("ico");
    // On input shorter than 12 bytes, mid() returns fewer bytes, so the comparison fails.
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    return {};
}

QString keepPictureFile(const QByteArray& bytes, const QString& folder, const QString& ending,
                        QString* error) {
    if (!makeOwnerFolder(folder, error))
        return {};
    QString name = contentName(bytes);
    if (!ending.isEmpty())
        name += QLatin1Char('.') + ending;
    const QString path = QDir(folder).filePath(name);
    const QFileInfo kept(path);
    // Only the size is compared with the existing file: a matching name already means a matching
    // hash prefix. A symbolic link is never reused.
    if (kept.isFile() && !kept.isSymLink() && kept.size() == bytes.size()) {
        // Kept before, perhaps by an older version with the rights of the day.
        QFile::setPermissions(path, kOwnerFile);
        return path;
    }
    QSaveFile file(path);
    // Rights are set before any byte is written, so the picture never sits in a file open to
    // others.
    if (file.open(QIODevice::WriteOnly) && file.setPermissions(kOwnerFile) &&
        file.write(bytes) == bytes.size() && file.commit())
        return path;
    if (error != nullptr)
        *error = file.errorString();
    return {};
}

} // namespace linkvale
