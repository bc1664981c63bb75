#pragma once

#include <QString>

namespace linkvale {

// A count with its noun for one or for many, in the person's own digits:
// "1 bookmark", "20,000 bookmarks".
QString counted(qint64 count, const QString& one, const QString& many);

} // namespace linkvale
