#pragma once

#include <QString>

namespace linkvale {

// The address an internet shortcut (*.url) holds: the text after the first
// "=" of its first line starting with "URL" or "BASEURL". A file that is not
// a shortcut by its extension leaves `previous` as it is; a shortcut with no
// such line gives an empty address. Throws FileError when the file cannot be
// opened or read.
QString ReadUrlFile(const QString& fileName, const QString& previous);

} // namespace linkvale
