/*
 * Recognises well-known search engines by the domain a text carries and finds their icon files.
 * wellKnownEngineIn scans the fixed list; engineIconFor joins a record's name and address, builds
 * the icon path from folder, engine name and type, and gives it only when that file exists.
 */
#include "bookmarks/search_engine_rules.h"

#include <QFileInfo>

namespace linkvale {

const QList<WellKnownEngine>& wellKnownEngines() {
    static const QList<WellKnownEngine> engines{
        {QStringLiteral("yahoo"), QStringLiteral("yahoo.com")},
        {QStringLiteral("google"), QStringLiteral("google.com")},
        {QStringLiteral("bing"), QStringLiteral("bing.com")},
    };
    return engines;
}

// found is overwritten on each match, so a text carrying both google.com and bing.com gives
// "bing".
QString wellKnownEngineIn(const QString& text) {
    QString found;
    for (const WellKnownEngine& engine : wellKnownEngines())
        if (text.contains(engine.domain, Qt::CaseInsensitive))
            found = engine.name;
    return found;
}

QString engineIconFor(const QString& name, const QString& url, const QString& iconFolder,
                      const QString& iconType) {
    const QString engine = wellKnownEngineIn(name + QLatin1Char(' ') + url);
    if (engine.isEmpty())
        return {};
    // Plain concatenation: the folder must carry its trailing separator and the type its dot.
    const QString file = iconFolder + engine + iconType;
    return QFileInfo(file).isFile() ? file : QString();
}

QString searchEngineEntryText(const QString& name) {
    return QString(10, QLatin1Char(' ')) + name;
}

} // namespace linkvale
