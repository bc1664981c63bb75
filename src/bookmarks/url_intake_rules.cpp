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
    for (qsizetype i = 0; i < entries.size(); ++i)
        if (!entries[i].isEmpty() && entries[i].trimmed() == url)
            return static_cast<int>(i + 1);
    for (QString& entry : entries) {
        if (entry.isEmpty()) {
            entry = url.trimmed();
            break;
        }
    }
    return -1;
}

} // namespace linkvale
