/*
 * Builds tiles for the tile lists. AddTile fills one appended tile's texts, badge and pictures
 * according to the list kind; addReturnTile and addFolderTiles build their tiles through it.
 */
#include "tiles/tile_adding.h"

#include <QDateTime>
#include <QLocale>

namespace linkvale {

// For example, "Notes.txt" gives ".TXT", "a.b.c" gives ".C", and a name without a dot gives no
// badge.
QString fileBadge(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : fileName.mid(dot).toUpper();
}

void AddTile(TileList& list, TileListKind kind, bool detail, const QString& first,
             const QString& second, const QString& icon, const QString& fallbackIcon, qint64 tag) {
    Tile& tile = list.append();
    tile.iconFile = icon;
    tile.fallbackIconFile = fallbackIcon;
    // Only the caption text "Return" places the picture at the left; every other tile has its
    // picture fill its space.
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
            // The record identifier is kept only on an e-mail tile that stands for a record.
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

void addFolderTiles(TileList& list, TileListKind kind, const Table& folders, const QString& parent,
                    const QString& kinds, const QString& icon, bool withDate) {
    if (!folders.isOpen())
        return;
    const int parentField = folders.fieldIndex(QStringLiteral("ParentFldr"));
    const int folderField = folders.fieldIndex(QStringLiteral("Folder"));
    const int kindField = folders.fieldIndex(QStringLiteral("BookOrEMail"));
    const int dateField = folders.fieldIndex(QStringLiteral("DateCreated"));
    // Without the parent, name or kind field no folder can be placed, so no tiles are added; the
    // date field is optional.
    if (parentField < 0 || folderField < 0 || kindField < 0)
        return;
    folders.forEachRecord([&](const Table::RecordView& folder) {
        const QString kindLetter = folder.text(kindField);
        // kinds is matched as text, so kinds "BE" takes letters "B" and "E". An empty letter is
        // rejected first, since every string contains the empty string.
        if (folder.text(parentField) != parent || kindLetter.isEmpty() ||
            !kinds.contains(kindLetter))
            return;
        QString date;
        if (withDate && dateField >= 0) {
            const QVariant created = folder.field(dateField);
            date = created.typeId() == QMetaType::QDateTime
                       ? QLocale::system().toString(created.toDateTime(), QLocale::ShortFormat)
                       : created.toString();
        }
        // With detail false, the folder name becomes the caption and the date the detail text.
        AddTile(list, kind, false, date, folder.text(folderField), icon);
    });
}

} // namespace linkvale
