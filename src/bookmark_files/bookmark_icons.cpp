#include "bookmark_files/bookmark_icons.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace linkvale {

namespace {

// The file ending of a picture, known by its first bytes; empty for anything else.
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
    if (bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        return QStringLiteral("webp");
    return {};
}

QByteArray mimeTypeOf(const QString& kind) {
    if (kind == QLatin1StringView("jpg"))
        return "image/jpeg";
    if (kind == QLatin1StringView("ico"))
        return "image/x-icon";
    return "image/" + kind.toLatin1();
}

} // namespace

QByteArray iconDataUri(const QString& path) {
    constexpr qint64 kMaxIconBytes = 256 * 1024;
    // A pipe or device named as a picture is not opened: reading it could wait forever.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIconBytes)
        return {};
    const QByteArray bytes = file.read(kMaxIconBytes + 1);
    const QString kind = pictureKind(bytes);
    if (kind.isEmpty() || bytes.size() > kMaxIconBytes)
        return {};
    return "data:" + mimeTypeOf(kind) + ";base64," + bytes.toBase64();
}

QString keepIconPicture(QByteArrayView dataUri, const QString& folder) {
    const QByteArrayView base64Mark(";base64,");
    if (dataUri.size() < 16 || !dataUri.first(11).toByteArray().toLower().startsWith("data:image/"))
        return {};
    const qsizetype mark = dataUri.indexOf(base64Mark);
    if (mark < 0)
        return {};
    const auto decoded =
        QByteArray::fromBase64Encoding(dataUri.sliced(mark + base64Mark.size()).toByteArray(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    const QString kind = pictureKind(*decoded);
    if (kind.isEmpty())
        return {};
    const QString name =
        QString::fromLatin1(
            QCryptographicHash::hash(*decoded, QCryptographicHash::Sha1).toHex().left(20)) +
        QLatin1Char('.') + kind;
    const QString path = QDir(folder).filePath(name);
    if (QFile::exists(path))
        return path;
    if (!QDir().mkpath(folder))
        return {};
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(*decoded) != decoded.decoded.size() ||
        !file.commit())
        return {};
    return path;
}

} // namespace linkvale
