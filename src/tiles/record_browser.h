#pragma once

#include "store/table.h"
#include "tiles/tile_adding.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;
class QListWidget;
class QMenu;
class QToolButton;

namespace linkvale {

// How one record tab's records show as tiles: the fields, keys and folder
// kinds of its table.
struct RecordTileShape {
    QString parentField;       // the record's parent folder field
    QString captionField;      // the record tile's caption
    QString detailField;       // the record tile's detail text, and what a click locates
    QString iconField;         // the record's own picture
    QString homeSortKey;       // the order the table returns to after every load
    QString nameSortKey;       // mode "A"
    QString folderKinds;       // the folder kinds the tab shows
    QString folderIcon;        // picture of a folder tile, without folder or extension
    bool trimCaptions = false; // a clicked caption is trimmed before it is kept
};

// Where the pictures and the separator come from; read at each load, since
// they are known only once the main window has been created.
struct TileSettings {
    std::function<QString(const QString&)> iconFile; // picture name -> file
    std::function<QString()> defaultRecordIcon;      // the default web-page picture
    std::function<QString()> separator;              // " / " between parent and folder
};

// The tile browser of a record tab: its view mode, current folder and folder
// stack, the loaders that fill its tile list, the sort menu and the clicks.
class RecordBrowser : public QObject {
    Q_OBJECT
public:
    RecordBrowser(TileList& list, RecordTileShape shape, TileSettings settings,
                  QObject* parent = nullptr);

    // The tables and controls the loaders read; set before the first load.
    Table* records = nullptr;
    Table* folders = nullptr;
    Table* groups = nullptr;
    QComboBox* priorityBox = nullptr;
    QListWidget* folderChooser = nullptr;

    // A record tile was clicked and its record found (it is now current).
    std::function<void()> recordChosen;
    // A record tile was clicked: open its page when the option says so.
    std::function<void(const QString&)> openPage;

    // View state
    QString INDEX = QStringLiteral("F"); // "F", "A", "D", "G", "P", "S1", "S2"
    QString CURPARENT_FLDR;
    QStringList HLDPARENT_FLDR = QStringList(101);
    int PARENT_CNT = 0;
    QString SETFOLDER;

    void LoadFolderTiles();
    void LoadRecordTiles(const QString& group);
    void LoadGroupTiles();
    void LoadPriorityTiles();
    void LoadSearchTiles();

    // A sort menu entry ("A", "D", "G", "P", "S1", "S2"), or "F" for
    // "Return to Folders" and the folder button.
    void showMode(const QString& mode);
    void returnToFolders();
    void ItemClick(int index);
    // The tiles shown, loaded again in the same mode and folder, on the page
    // that holds the current record's tile (or the page shown before).
    void reloadView();
    // From now on a record stored in `records` shows in the tiles as stored.
    void followStoredRecords();

    // For a record being added: the chooser offers the folder shown, so the
    // record goes where the person is looking (the top level outside folder
    // mode or when the chooser does not offer that folder).
    void chooseShownFolder();

    // A filter for the records the list shows below its top level: the
    // current folder's, group's, priority's or search word's records; empty
    // (every record) at the top level and in the modes that list them all.
    QString shownRecordsFilter() const;

    // The sort menu, popped up under its button.
    QMenu* sortMenu() const { return menu_; }
    void attachSortButton(QToolButton* button);

    TileList& tileList() { return list_; }
    const RecordTileShape& shape() const { return shape_; }

private:
    void addReturn();
    void reloadAfterClick();
    // The records whose group, priority or search word is SETFOLDER, under
    // a Return tile.
    void loadChosenValue();
    // Mode "G", "P", "S1" or "S2" at its top: the tiles that lead to records.
    void loadTopOfMode();
    // The order a mode shows its records in.
    QString sortKeyOf(const QString& mode) const;
    QString folderSortKey() const { return shape_.parentField + QStringLiteral(";Folder"); }

    TileList& list_;
    RecordTileShape shape_;
    TileSettings settings_;
    QMenu* menu_;
    int keeping_ = 0; // loads under way that keep the current record
    // The records of the group, priority or search word SETFOLDER are shown,
    // rather than the tiles at the top of the mode.
    bool valueOpened_ = false;
};

} // namespace linkvale
