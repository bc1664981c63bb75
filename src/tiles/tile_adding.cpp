#include "tiles/tile_adding.h"

namespace linkvale {

QString fileBadge(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot).toUpper();
}

void AddTile(TileList& list, TileListKind kind, bool detail, const QString& first,
             const QString& second, const QString& icon, const QString& fallbackIcon, qint64 tag) {
    Tile& tile = list.append();
    tile.iconFile = icon;
    tile.fallbackIconFile = fallbackIcon;
    tile.placement = second == QLatin1String("Return") ? IconPlacement::Left : IconPlacement::Fill;
    tile.badge.clear();
    switch (kind) {
    case TileListKind::Favorites:
        tile.caption = second;
        tile.detail = first;
        if (detail)
            tile.badge = fileBadge(second);
        break;
    case TileListKind::Email:
        if (detail) {
            tile.badge = QStringLiteral("EMail");
            tile.caption = first;
            tile.detail = second;
            tile.tag = tag;
        } else {
            tile.caption = second;
        }
        break;
    case TileListKind::Records:
    case TileListKind::Lists:
        if (detail) {
            tile.badge = QStringLiteral("URL");
            tile.caption = first;
            tile.detail = second;
        } else {
            tile.caption = second;
            tile.detail = first;
        }
        break;
    }
}

void addReturnTile(TileList& list, TileListKind kind, const QString& arrowUpIcon) {
    AddTile(list, kind, false, QString(), QStringLiteral("Return"), arrowUpIcon);
}

} // namespace linkvale
