#include "bookmark_files/bookmark_icons.h"

#include "store/picture_files.h"

namespace linkvale {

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
    return keepPictureFile(*decoded, folder, kind);
}

} // namespace linkvale
