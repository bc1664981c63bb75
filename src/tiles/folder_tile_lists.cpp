/*
 * Fills several tile lists with folder tiles from one folder table. Lists registered with add()
 * are refilled in one of two ways: from the level the setLevel callback returns, or, when they
 * carry a reloadOwnLevel callback, by that callback alone. tableOpened first refills the
 * shared-level lists, then runs the afterTableOpened hook of each list that has one, so record
 * tiles follow the folder tiles.
 */
#include "tiles/folder_tile_lists.h"

#include "tiles/tile_adding.h"
#include "tiles/tile_list.h"

namespace linkvale {

FolderTileLists::FolderTileLists(const Table& folders, const MainWindowState& state)
    : folders_(folders), state_(state) {}

void FolderTileLists::add(Shown shown) {
    lists_.append(std::move(shown));
}

void FolderTileLists::reload() {
    reloadSharedLevel();
    for (const Shown& shown : std::as_const(lists_))
        if (shown.reloadOwnLevel)
            shown.reloadOwnLevel();
}

void FolderTileLists::reloadSharedLevel() {
    // With no level callback set, the level is an empty string, the top level, so only lists whose
    // tab is inside a folder get a return tile.
    const QString level = level_ ? level_() : QString();
    for (const Shown& shown : std::as_const(lists_)) {
        if (shown.reloadOwnLevel)
            continue;
        TileList& list = *shown.tiles;
        list.beginUpdate();
        list.clear();
        if (shown.currentFolder && !shown.currentFolder().isEmpty())
            addReturnTile(list, shown.kind, pictureFile(state_, QStringLiteral("Arrow-up")));
        addFolderTiles(list, shown.kind, folders_, level, shown.kinds,
                       pictureFile(state_, shown.iconName), shown.withDate);
        list.endUpdate();
        if (shown.showFirstPage && list.count() > 0)
            list.showFirstPage();
    }
}

void FolderTileLists::tableOpened() {
    // A list loading its own level does so once its tab has started afresh.
    reloadSharedLevel();
    for (const Shown& shown : std::as_const(lists_))
        if (shown.afterTableOpened)
            shown.afterTableOpened();
}

} // namespace linkvale
