/*
 * Joins the count, grouped the current locale's way, with the singular or plural noun.
 */
#include "store/counted_text.h"

#include <QLocale>

namespace linkvale {

QString counted(qint64 count, const QString& one, const QString& many) {
    return QLocale().toString(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace linkvale
