#include "bookmarks/url_intake_rules.h"

namespace linkvale {

QString nameFromAddress(const QString& url) {
    for (const QLatin1String marker : {QLatin1String("www."), QLatin1String("://")}) {
        const qsizetype at = url.indexOf(marker);
        if (at >= 0) {
            QString name = url.mid(at + marker.size());
            name.chop(1);
            return name;
        }
    }
    return url;
}

QString ShortUrlName(const QString& url) {
    const QString name = nameFromAddress(url);
    if (name.isEmpty() || url.isEmpty())
        return QStringLiteral("ERROR Adding URL");
    return name;
}

int CheckNoReload(QStringList& entries, const QString& url) {
    // The address is remembered trimmed, so it is looked for trimmed: an
    // address with blanks around it would otherwise be opened every time and
    // fill one box after another with copies of itself.
    const QString address = url.trimmed();
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!entries[i].trimmed().isEmpty() && entries[i].trimmed() == address)
            return static_cast<int>(i + 1);
    // A box holding only blanks is as good as empty.
    for (QString& entry : entries) {
        if (entry.trimmed().isEmpty()) {
            entry = address;
            break;
        }
    }
    return -1;
}

} // namespace linkvale
