/*
 * Converts between picture files and the base64 data addresses that bookmark files use for site
 * icons. iconDataUri reads a regular file of at most 256 KB, has pictureKind confirm it is a known
 * picture, and wraps it with a MIME type. keepIconPicture goes the other way: it checks the
 * data:image/ prefix, strictly decodes the base64 after the marker, and passes the bytes to
 * keepPictureFile. Each function returns empty at the first check that fails.
 */
#include "bookmark_files/bookmark_icons.h"

#include "store/picture_files.h"

#include <QFile>
#include <QFileInfo>

namespace linkvale {

namespace {

// Maps pictureKind's short name to a MIME type. jpg and ico have their own names; any other kind,
// such as png, becomes image/png.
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
    // The size is checked before reading, so a large file is never loaded. Reading one byte past
    // the limit below still catches a file that grew after its size was taken.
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
    // Only the first 11 bytes are lowered, so the prefix matches in any case, for example
    // DATA:IMAGE/PNG.
    if (dataUri.size() < 16 || !dataUri.first(11).toByteArray().toLower().startsWith("data:image/"))
        return {};
    const qsizetype mark = dataUri.indexOf(base64Mark);
    if (mark < 0)
        return {};
    // AbortOnBase64DecodingErrors makes any bad character fail the whole decoding, giving an empty
    // optional rather than partial bytes.
    const auto decoded =
        QByteArray::fromBase64Encoding(dataUri.sliced(mark + base64Mark.size()).toByteArray(),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return {};
    const QString kind = pictureKind(*decoded);
    if (kind.isEmpty())
        return {};
    return keepPictureFile(*decoded, folder, kind);
}

} // namespace linkvale
