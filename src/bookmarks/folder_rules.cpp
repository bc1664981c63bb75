/*
 * Translates between the Internet tab's three kind check boxes and the one-letter kind stored with
 * a folder, and checks the characters a folder name may hold.
 */
#include "bookmarks/folder_rules.h"

namespace linkvale {

QString folderKind(const KindChecks& checks) {
    const auto [bookmark, email, passwords] = checks;
    if (bookmark && !email)
        return passwords ? QStringLiteral("C") : QStringLiteral("B");
    if (!bookmark && email)
        return passwords ? QStringLiteral("D") : QStringLiteral("E");
    if (!bookmark && !email && passwords)
        return QStringLiteral("P");
    // Reached with bookmark and e-mail both ticked, passwords or not, and with nothing ticked;
    // e.g. {true, true, true} gives "A".
    return QStringLiteral("A");
}

KindChecks kindChecks(const QString& kind) {
    KindChecks checks;
    checks.bookmark =
        kind == QLatin1String("A") || kind == QLatin1String("B") || kind == QLatin1String("C");
    checks.email =
        kind == QLatin1String("A") || kind == QLatin1String("D") || kind == QLatin1String("E");
    checks.passwords =
        kind == QLatin1String("C") || kind == QLatin1String("D") || kind == QLatin1String("P");
    return checks;
}

bool folderNameAllowed(const QString& name) {
    // An empty name passes here; only the three characters are refused.
    for (const QChar c : name)
        if (c == QLatin1Char('\\') || c == QLatin1Char('.') || c == QLatin1Char('/'))
            return false;
    return true;
}

} // namespace linkvale
