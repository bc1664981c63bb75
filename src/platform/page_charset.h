#pragma once

#include <QByteArray>
#include <QString>

namespace linkvale {

// The character set a page is written in: the one its response declares
// (Content-Type's charset), else the one its own <meta> tags declare near the
// top, else UTF-8. A name the decoders do not know counts as no name.
QByteArray pageCharset(const QByteArray& body, const QByteArray& contentType);

// The body as text in its character set (see pageCharset). Never fails: bytes
// that are not valid in that set become replacement characters.
QString decodePage(const QByteArray& body, const QByteArray& contentType);

} // namespace linkvale
