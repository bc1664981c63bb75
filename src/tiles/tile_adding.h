#pragma once

#include "store/table.h"
#include "tiles/tile_list.h"

namespace linkvale {

// The tile lists differ in how a tile takes its texts, badge and picture.
enum class TileListKind {
    Favorites, // TileList1: the Favorites directory on disk
    Records,   // TileList2, TileList3: bookmarks and passwords
    Lists,     // TileList4: web-site lists
    Email,     // TileList5: saved e-mail
};

// One tile, as every loader adds it. With `detail` (the loaders' DETAIL_FLG)
// the tile stands for a record or a file: it gets a badge, `first` is its
// caption and `second` its detail text; otherwise `second` is the caption and
// `first` the detail text (the Favorites list always takes `first` as the
// detail and `second` as the caption). The picture comes from `icon` when that
// file exists, else from `fallbackIcon` (a record's icon falls back to the
// default web-page picture, a list's to the list picture). `tag` is the saved
// e-mail's record identifier.
void AddTile(TileList& list, TileListKind kind, bool detail, const QString& first,
             const QString& second, const QString& icon, const QString& fallbackIcon = {},
             qint64 tag = 0);

// The tile that goes back up: caption "Return", its picture at the left.
void addReturnTile(TileList& list, TileListKind kind, const QString& arrowUpIcon);

// The badge of a file tile: its extension in upper case, with the dot.
QString fileBadge(const QString& fileName);

// Folder tiles of one level of the folder table: the folders whose parent is
// `parent` and whose kind is one of `kinds`, walked without moving the folder
// table's cursor (a folder being added on the Internet tab stays pending).
void addFolderTiles(TileList& list, TileListKind kind, const Table& folders, const QString& parent,
                    const QString& kinds, const QString& icon, bool withDate);

} // namespace linkvale
