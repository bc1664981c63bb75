#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace linkvale {

// Keeps the picture of a "data:image/...;base64," address as a file in
// `folder`, named after its content (keepPictureFile), and returns the file's
// path. Empty when the address holds no picture of a kind the
// program shows (PNG, GIF, JPEG, BMP, ICO, WebP) or the file cannot be written.
QString keepIconPicture(QByteArrayView dataUri, const QString& folder);

// The picture file at `path` as a "data:image/...;base64," address, the way
// bookmark files carry site icons. Empty when the file cannot be read, is
// larger than an icon (256 KB), or holds no picture of a kind listed above.
QByteArray iconDataUri(const QString& path);

} // namespace linkvale
