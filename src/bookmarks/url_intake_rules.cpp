#include "bookmarks/url_intake_rules.h"

namespace linkvale {

QString ShortUrlName(const QString& url) {
    QString name = url;
    for (const QLatin1String marker : {QLatin1String("www."), QLatin1String("://")}) {
        const qsizetype at = url.indexOf(marker);
        if (at >= 0) {
            name = url.mid(at + marker.size());
            name.chop(1);
            break;
        }
    }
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
