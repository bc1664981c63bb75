#pragma once

#include "state/main_window_state.h"
#include "store/table.h"
#include "tiles/tile_adding.h"

#include <QList>
#include <QString>

#include <functional>

namespace linkvale {

// The tile lists that show the folder tiles of the folder table. One level,
// the BookMarks tab's current folder, serves them all; each list has its
// return tile while its own tab is inside a folder.
class FolderTileLists {
public:
    FolderTileLists(const Table& folders, const MainWindowState& state);

    struct Shown {
        TileList* tiles = nullptr;
        TileListKind kind = TileListKind::Records;
        QString kinds;    // the BookOrEMail letters the list shows
        QString iconName; // the folder tiles' picture
        bool withDate = true;
        bool showFirstPage = false;             // turns to the first page after a reload
        std::function<QString()> currentFolder; // the folder the list's tab is in
        std::function<void()> afterTableOpened; // loads the tab's record tiles
        // A list whose tab shows folders at a level of its own reloads them
        // itself, with its records; the shared level is not used for it.
        std::function<void()> reloadOwnLevel;
    };
    void add(Shown shown);
    // The folder whose sub-folders all the lists show.
    void setLevel(std::function<QString()> level) { level_ = std::move(level); }

    // ReloadFolderTiles: refills every list with its folder tiles.
    void reload();
    // The folder table has been opened: the folder tiles, then each tab's records.
    void tableOpened();

private:
    void reloadSharedLevel();

    const Table& folders_;
    const MainWindowState& state_;
    QList<Shown> lists_;
    std::function<QString()> level_;
};

} // namespace linkvale
