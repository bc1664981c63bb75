#pragma once

#include <QByteArrayView>
#include <QString>

namespace linkvale {

// Keeps the picture of a "data:image/...;base64," address as a file in
// `folder`, named after its content (keepPictureFile), and returns the file's
// path. Empty when the address holds no picture of a kind the
// program shows (PNG, GIF, JPEG, BMP, ICO, WebP) or the file cannot be written.
QString keepIconPicture(QByteArrayView dataUri, const QString& folder);

} // namespace linkvale
