#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/tables.h"
#include "tiles/tile_list.h"

#include <QObject>
#include <QString>

#include <functional>

class QMenu;
class QToolButton;

namespace linkvale {

// The tiles of the Lists tab: the lists by name or date of creation, the
// groups, the priorities, and below a list, group or priority the pages of
// its lists. Holds the tab's view mode (LST_INDEX, in the shared state) and
// the list, group or priority opened.
class ListTiles : public QObject {
    Q_OBJECT
public:
    ListTiles(TileList& list, Tables& tables, MainWindowState& state, const Globals& globals,
              const PriorityList& priorities, QObject* parent = nullptr);

    // A page tile was clicked: opens the page when the option says so.
    std::function<void(const QString& url)> openPage;

    QString CURPARENT_FLDR4; // the list, group or priority opened; empty at the top
    QString SETFOLDER4;      // the last list, group or priority tile clicked
    bool DETAIL_FLG = false; // the tiles shown are pages

    // Every list; rebuilds the names of the lists (CMBLIST). The current
    // list stays current.
    void LoadListTiles();
    // The pages of every list the list table's view holds.
    void LoadListMemberTiles();
    void LoadListGroupTiles();
    void LoadListPriorityTiles();
    void TileList4ItemClick(int index);

    // A sort menu entry: "A" by name, "G" by group, "P" by priority, "D" by
    // date of creation.
    void showMode(const QString& mode);
    // A user signed on: every list at the top, in the order by name or date
    // that was chosen; nothing of the last user's view is kept.
    void showListsAfresh();
    // Every list again, or the groups or priorities, as the view mode
    // shows them at its top.
    void returnToTop();
    // The pages shown again after one was deleted, the current list kept.
    void reloadShownPages();

    // The sort menu, popped up under its button.
    QMenu* sortMenu() const { return PopupMenu3; }
    void attachSortButton(QToolButton* button);

private:
    void addReturn();
    // The tiles at the top of the view mode: every list, or the groups or
    // the priorities.
    void loadTopOfMode();
    void openTile(const QString& caption);
    QString pictureOf(const QString& name) const { return pictureFile(state_, name); }

    TileList& list_;
    Tables& tables_;
    MainWindowState& state_;
    const Globals& globals_;
    const PriorityList& priorities_;
    QMenu* PopupMenu3;
    int keeping_ = 0; // loads under way that keep the current list
};

} // namespace linkvale
