#pragma once

#include <QByteArray>
#include <QString>

namespace linkvale {

// The pictures the program keeps (a bookmark's icon taken from a page or from
// an imported bookmark file) live together in one folder, each named after
// its content: no other picture can take its name, so one bookmark's icon is
// never overwritten by another's, and a picture kept twice is one file. The
// folder and its files are their owner's alone, like the user folders.

// The file ending of a picture known by its first bytes (png, gif, jpg, bmp,
// ico, webp); empty for anything else.
QString pictureKind(const QByteArray& bytes);

// Keeps the bytes in `folder` (made, or tightened, to 0700) as a 0600 file
// named after their content with the ending given, and returns its path.
// Empty when it cannot be written; `error` then says why.
QString keepPictureFile(const QByteArray& bytes, const QString& folder, const QString& ending,
                        QString* error = nullptr);

} // namespace linkvale
