#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/tables.h"
#include "tiles/kept_record.h"
#include "tiles/tile_list.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

class QMenu;
class QToolButton;

namespace linkvale {

// The tiles of the Saved EMail tab: folders and the e-mails filed in them,
// every e-mail by sender, subject or date, the e-mails of a date range, and
// the groups, priorities and search words leading to their e-mails. Holds
// the tab's view mode (EML_INDEX, in the shared state), the folder shown and
// the folder stack.
class EmailTiles : public QObject {
    Q_OBJECT
public:
    EmailTiles(TileList& list, Tables& tables, MainWindowState& state, const Globals& globals,
               const PriorityList& priorities, QObject* parent = nullptr);

    // An e-mail tile was clicked and its e-mail made current: opens its page.
    std::function<void(const QString& url)> openPage;
    // "Set Ranges for EMail": shows the range window.
    std::function<void()> showRangeWindow;

    QString CURPARENT_FLDR5; // the folder shown; empty at the top level
    QStringList HLDPARENT_FLDR5 = QStringList(101);
    int PARENT_CNT5 = 0;
    QString SETFOLDER5;      // the last group, priority or search word opened
    bool DETAIL_FLG = false; // the last tiles added were e-mails

    void LoadTileList5();
    // Appends the e-mails of the view mode; in the group, priority, search
    // word and range views the caller has filtered the e-mail table.
    void LoadTileList5EMails();
    void LoadEMailGroupTiles();
    void LoadEMailPriorityTiles();
    void LoadEMailSearchTiles();
    void TileList5ItemClick(int index);

    // A sort menu entry, by its name (pmnuEMFrom ... pmnuEMFolders).
    void chooseSortEntry(const QString& entryName);
    // The e-mails a filter selects, in date order (the range window's OK).
    void showRange(const QString& filter);
    // A user signed on: the folders and e-mails at the top level, nothing of
    // the last user's view kept.
    void showFoldersAfresh();
    // The view again after an e-mail was deleted, on the page it showed.
    void reloadView();

    // The folder the view shows, as its parent and name; both empty at the
    // top level and outside the folder view.
    std::pair<QString, QString> shownFolder() const;

    // The sort menu, popped up under its button.
    QMenu* sortMenu() const { return PopupMenu4; }
    void attachSortButton(QToolButton* button);

private:
    // Keeps the current e-mail current through a load, found again by the
    // field the table is ordered by.
    KeptRecord keep();
    void addReturn();
    // The e-mails whose `field` equals the tile opened, under a Return tile.
    void openChosenValue(const QString& field);
    // One tile for each value an e-mail holds in `field` (blanks left out),
    // each opening the e-mails of that value.
    void addValueTiles(const QString& field, const QString& picture);
    // The tiles at the top of the view mode.
    void loadTopOfMode();
    QString pictureOf(const QString& name) const { return pictureFile(state_, name); }

    TileList& list_;
    Tables& tables_;
    MainWindowState& state_;
    const Globals& globals_;
    const PriorityList& priorities_;
    QMenu* PopupMenu4;
    int keeping_ = 0;     // loads under way that keep the current e-mail
    QString rangeFilter_; // the last range shown
};

} // namespace linkvale
