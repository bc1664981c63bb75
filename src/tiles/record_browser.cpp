/*
 * Drives one tile list through folder browsing ("F") and the sort modes in kModes. Its state is
 * INDEX (the mode), CURPARENT_FLDR with HLDPARENT_FLDR and PARENT_CNT (the folder path and its
 * depth), and SETFOLDER (the value clicked). ItemClick updates that state and reloads through
 * reloadAfterClick; showMode and returnToFolders switch modes; reloadView rebuilds whatever is
 * shown. The loaders sort and filter the records table, each under a KeptRecord sharing one depth
 * counter, so only the outermost one restores the current record.
 */
#include "tiles/record_browser.h"

#include "store/filter_expression.h"
#include "store/table_error.h"
#include "tiles/kept_record.h"
#include "tiles/stored_record_follower.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

namespace linkvale {

namespace {

// A sort mode's code, the text of its menu entry, and the grid it shows, as columns and rows.
struct ModeLayout {
    const char* mode;
    const char* entry; // the sort menu's text
    int columns;
    int rows;
};

constexpr ModeLayout kModes[] = {
    {"A", "Sort by Name", 2, 5},           {"G", "Sort by Group", 3, 3},
    {"P", "Sort by Priority", 2, 4},       {"S1", "Sort by Search Word 1", 2, 4},
    {"S2", "Sort by Search Word 2", 2, 4}, {"D", "Sort by Date Added", 2, 5},
};

// Null for a mode not in kModes, including "F", which showMode handles before looking it up.
const ModeLayout* layoutOf(const QString& mode) {
    for (const ModeLayout& layout : kModes)
        if (mode == QLatin1String(layout.mode))
            return &layout;
    return nullptr;
}

} // namespace

// Builds the sort menu from kModes, each entry switching to its own mode, then a separator and an
// entry that returns to folder mode; the menu is a child of the list.
RecordBrowser::RecordBrowser(TileList& list, RecordTileShape shape, TileSettings settings,
                             QObject* parent)
    : QObject(parent), list_(list), shape_(std::move(shape)), settings_(std::move(settings)) {
    connect(&list_, &TileList::itemClick, this, &RecordBrowser::ItemClick);
    menu_ = new QMenu(&list_);
    for (const ModeLayout& layout : kModes) {
        const QString mode = QString::fromLatin1(layout.mode);
        QAction* action = menu_->addAction(QString::fromLatin1(layout.entry));
        action->setObjectName(QStringLiteral("Sort") + mode);
        connect(action, &QAction::triggered, this, [this, mode] { showMode(mode); });
    }
    menu_->addSeparator()->setText(QStringLiteral("________________________"));
    QAction* toFolders = menu_->addAction(QStringLiteral("Return to Folders"));
    toFolders->setObjectName(QStringLiteral("SortF"));
    connect(toFolders, &QAction::triggered, this, &RecordBrowser::returnToFolders);
}

void RecordBrowser::attachSortButton(QToolButton* button) {
    // The menu pops up just below the button's bottom-left corner.
    connect(button, &QToolButton::clicked, this,
            [this, button] { menu_->popup(button->mapToGlobal(QPoint(0, button->height()))); });
}

void RecordBrowser::addReturn() {
    addReturnTile(list_, TileListKind::Records, settings_.iconFile(QStringLiteral("Arrow-up")));
}

// Inside one update, clears the list and adds a return tile when inside a folder. It then adds the
// sub-folder tiles of CURPARENT_FLDR from the folders table, when that table is set.
void RecordBrowser::LoadFolderTiles() {
    TileListUpdate update(list_);
    list_.clear();
    if (!CURPARENT_FLDR.isEmpty())
        addReturn();
    if (folders != nullptr)
        addFolderTiles(list_, TileListKind::Records, *folders, CURPARENT_FLDR, shape_.folderKinds,
                       settings_.iconFile(shape_.folderIcon), true);
}

// In folder mode, the records whose Folder is the current folder and, when a parent is held at
// this depth, whose parent field matches it too, joined by AND; at the top level, none. In the G,
// P, S1 and S2 modes, the records whose field equals SETFOLDER. Empty means no filter.
QString RecordBrowser::shownRecordsFilter() const {
    if (INDEX == QLatin1String("F")) {
        const QString held = HLDPARENT_FLDR.value(PARENT_CNT);
        if (CURPARENT_FLDR.isEmpty())
            return QString();
        const QString folder = equalsFilter(QStringLiteral("Folder"), CURPARENT_FLDR);
        return held.isEmpty()
                   ? folder
                   : equalsFilter(shape_.parentField, held) + QStringLiteral(" AND ") + folder;
    }
    const struct {
        const char* mode;
        const char* field;
    } chosenValue[] = {{"G", "Group"}, {"P", "Priority"}, {"S1", "Search1"}, {"S2", "Search2"}};
    for (const auto& c : chosenValue)
        if (INDEX == QLatin1String(c.mode) && !SETFOLDER.isEmpty())
            return equalsFilter(QLatin1String(c.field), SETFOLDER);
    return QString();
}

// Appends record tiles without clearing the list, so the folder or return tiles added just before
// stay in front. At the folder top level no filter is set, and the walk skips records that have a
// parent or folder. G filters on the group, and A and D clear the filter. The other modes keep the
// filter their caller set.
void RecordBrowser::LoadRecordTiles(const QString& group) {
    if (records == nullptr || !records->isOpen())
        return;
    KeptRecord kept(records, keeping_, shape_.homeSortKey);
    Table& table = *records;
    bool topLevel = false;
    {
        TileListUpdate update(list_);
        bool walk = true;
        if (INDEX == QLatin1String("F")) {
            table.setSortKey(folderSortKey());
            const QString held = HLDPARENT_FLDR.value(PARENT_CNT);
            if (!held.isEmpty() && !CURPARENT_FLDR.isEmpty())
                table.setFilter(equalsFilter(shape_.parentField, held) + QStringLiteral(" AND ") +
                                equalsFilter(QStringLiteral("Folder"), CURPARENT_FLDR));
            else if (!CURPARENT_FLDR.isEmpty())
                table.setFilter(equalsFilter(QStringLiteral("Folder"), CURPARENT_FLDR));
            else
                topLevel = true;
            walk = topLevel || table.recordCount() > 0;
        }
        if (INDEX == QLatin1String("A") || INDEX == QLatin1String("D"))
            table.setFilter(QString());
        else if (INDEX == QLatin1String("G"))
            table.setFilter(equalsFilter(QStringLiteral("Group"), group));

        if (walk) {
            const int caption = table.fieldIndex(shape_.captionField);
            const int detail = table.fieldIndex(shape_.detailField);
            const int icon = table.fieldIndex(shape_.iconField);
            const int parent = table.fieldIndex(shape_.parentField);
            const int folder = table.fieldIndex(QStringLiteral("Folder"));
            const QString defaultIcon = settings_.defaultRecordIcon();
            table.forEachRecord([&](const Table::RecordView& record) {
                const QString name = record.text(caption);
                const QString address = record.text(detail);
                // A record with neither a caption nor a detail gets no tile.
                if (name.isEmpty() && address.isEmpty())
                    return;
                if (topLevel && (!record.text(parent).isEmpty() || !record.text(folder).isEmpty()))
                    return;
                AddTile(list_, TileListKind::Records, true, name, address,
                        record.text(icon).trimmed(), defaultIcon);
            });
        }
    }
    // Restored before KeptRecord's destructor runs, since it finds the record again by searching
    // on this home key.
    table.setSortKey(shape_.homeSortKey);
    table.setFilter(QString());
    list_.showFirstPage();
}

void RecordBrowser::LoadGroupTiles() {
    {
        TileListUpdate update(list_);
        list_.clear();
        if (!CURPARENT_FLDR.isEmpty())
            addReturn();
        if (groups != nullptr && groups->isOpen()) {
            const int name = groups->fieldIndex(QStringLiteral("GroupName"));
            const int description = groups->fieldIndex(QStringLiteral("Description"));
            const QString icon = settings_.iconFile(QStringLiteral("Group2"));
            groups->forEachRecord([&](const Table::RecordView& group) {
                AddTile(list_, TileListKind::Records, false, group.text(description),
                        group.text(name), icon);
            });
        }
    }
    list_.showFirstPage();
}

// One tile per entry of the priority box, its text given twice; the list stays empty when no box
// is set.
void RecordBrowser::LoadPriorityTiles() {
    TileListUpdate update(list_);
    list_.clear();
    if (priorityBox == nullptr)
        return;
    const QString icon = settings_.iconFile(QStringLiteral("List"));
    for (int i = 0; i < priorityBox->count(); ++i)
        AddTile(list_, TileListKind::Records, false, priorityBox->itemText(i),
                priorityBox->itemText(i), icon);
}

// Lists each distinct search word of the mode's field once, after a return tile. Sorting by the
// word puts equal words next to each other, so comparing with the previous value drops repeats:
// the words a, a, b give two tiles.
void RecordBrowser::LoadSearchTiles() {
    TileListUpdate update(list_);
    list_.clear();
    addReturn();
    if (records == nullptr || !records->isOpen())
        return;
    KeptRecord kept(records, keeping_, shape_.homeSortKey);
    Table& table = *records;
    table.setFilter(QString());
    const QString field =
        INDEX == QLatin1String("S1") ? QStringLiteral("Search1") : QStringLiteral("Search2");
    // Each word once: in the order of the word its records follow each other.
    // A record load in between leaves the table in its home order.
    table.setSortKey(field);
    const int word = table.fieldIndex(field);
    const int name = table.fieldIndex(shape_.captionField);
    const QString icon = settings_.iconFile(QStringLiteral("Find2"));
    QString last = QStringLiteral("#@#");
    table.forEachRecord([&](const Table::RecordView& record) {
        const QString value = record.text(word);
        if (value.isEmpty() || value == last)
            return;
        AddTile(list_, TileListKind::Records, false, record.text(name), value, icon);
        last = value;
    });
    table.setFilter(QString());
}

// Resets the opened-value flag, clears the list and sets the mode's grid and sort key. A and D
// then list records at once; the other modes show their value tiles.
void RecordBrowser::showMode(const QString& mode) {
    if (mode == QLatin1String("F")) {
        returnToFolders();
        return;
    }
    const ModeLayout* layout = layoutOf(mode);
    if (layout == nullptr)
        return;
    INDEX = mode;
    valueOpened_ = false;
    list_.clear();
    list_.setGrid(layout->rows, layout->columns);
    if (records != nullptr && records->isOpen())
        records->setSortKey(sortKeyOf(mode));
    if (mode == QLatin1String("A") || mode == QLatin1String("D"))
        LoadRecordTiles(QString());
    else
        loadTopOfMode();
}

// Any mode not named here, S2 among them, sorts by Search2.
QString RecordBrowser::sortKeyOf(const QString& mode) const {
    return mode == QLatin1String("A")    ? shape_.nameSortKey
           : mode == QLatin1String("D")  ? QStringLiteral("DateCreated")
           : mode == QLatin1String("G")  ? QStringLiteral("Group")
           : mode == QLatin1String("P")  ? QStringLiteral("Priority")
           : mode == QLatin1String("S1") ? QStringLiteral("Search1")
                                         : QStringLiteral("Search2");
}

void RecordBrowser::loadTopOfMode() {
    if (INDEX == QLatin1String("G"))
        LoadGroupTiles();
    else if (INDEX == QLatin1String("P"))
        LoadPriorityTiles();
    else
        LoadSearchTiles();
}

// The folder path is kept, so folder mode reopens where it was left, on a 3 by 3 grid.
void RecordBrowser::returnToFolders() {
    list_.setGrid(3, 3);
    INDEX = QStringLiteral("F");
    valueOpened_ = false;
    LoadFolderTiles();
    LoadRecordTiles(QString());
}

// A tile with a badge is handled as a record: its detail is located in the table, recordChosen
// runs only when found, and openPage gets the detail either way.
void RecordBrowser::ItemClick(int index) {
    Q_UNUSED(index);
    const Tile* tile = list_.selectedTile();
    if (list_.count() == 0 || tile == nullptr)
        return;
    if (!tile->badge.isEmpty()) {
        const QString url = tile->detail;
        if (records != nullptr && records->isOpen() && records->locate(shape_.detailField, url) &&
            recordChosen)
            recordChosen();
        if (openPage)
            openPage(url);
        return;
    }
    const QString caption = shape_.trimCaptions ? tile->caption.trimmed() : tile->caption;
    SETFOLDER = caption;
    const bool folderMode = INDEX == QLatin1String("F");
    // Any caption but Return: in folder mode this goes one level deeper, pushing the current
    // folder at the new depth. From depth 0 at the top, clicking Mail gives PARENT_CNT 1,
    // HLDPARENT_FLDR[1] empty and CURPARENT_FLDR Mail. In other modes the caption only sets
    // SETFOLDER.
    if (caption.trimmed() != QLatin1String("Return")) {
        if (folderMode) {
            ++PARENT_CNT;
            // The stack grows with the depth rather than stopping at 100 levels.
            while (HLDPARENT_FLDR.size() <= PARENT_CNT)
                HLDPARENT_FLDR.append(QString());
            HLDPARENT_FLDR[PARENT_CNT] = CURPARENT_FLDR;
            CURPARENT_FLDR = caption;
            SETFOLDER.clear();
        }
    } else if (folderMode) {
        // Going up: the folder just left becomes SETFOLDER, the parent stored at this depth
        // becomes current, and the depth drops, never below 0.
        SETFOLDER = CURPARENT_FLDR;
        CURPARENT_FLDR = HLDPARENT_FLDR.value(PARENT_CNT);
        PARENT_CNT = std::max(0, PARENT_CNT - 1);
    } else if (INDEX == QLatin1String("G") || INDEX == QLatin1String("P") ||
               INDEX == QLatin1String("S1") || INDEX == QLatin1String("S2")) {
        // Return in a value mode goes back to that mode's list of values.
        SETFOLDER.clear();
        valueOpened_ = false;
        loadTopOfMode();
        return;
    }
    reloadAfterClick();
}

// Folder mode reloads folder and then record tiles; value modes list the records matching
// SETFOLDER; A and D reload nothing here. Each case then returns to the first page.
void RecordBrowser::reloadAfterClick() {
    KeptRecord kept(records, keeping_, shape_.homeSortKey);
    if (INDEX == QLatin1String("F")) {
        LoadFolderTiles();
        LoadRecordTiles(QString());
    } else if (INDEX != QLatin1String("A") && INDEX != QLatin1String("D")) {
        loadChosenValue();
    }
    list_.showFirstPage();
}

// Marks a value as opened so that reloadView reopens it. It leaves only a return tile, then
// filters the table on the mode's field equal to SETFOLDER before LoadRecordTiles adds the
// matches.
void RecordBrowser::loadChosenValue() {
    valueOpened_ = true;
    const QString field = INDEX == QLatin1String("G")    ? QStringLiteral("Group")
                          : INDEX == QLatin1String("P")  ? QStringLiteral("Priority")
                          : INDEX == QLatin1String("S1") ? QStringLiteral("Search1")
                                                         : QStringLiteral("Search2");
    {
        TileListUpdate update(list_);
        list_.clear();
        addReturn();
    }
    if (records != nullptr && records->isOpen()) {
        records->setFilter(equalsFilter(field, SETFOLDER));
        LoadRecordTiles(SETFOLDER);
    }
}

// Rebuilds whichever view is showing under one KeptRecord, so the stored record stays current,
// then chooses the page to show.
void RecordBrowser::reloadView() {
    if (records == nullptr || !records->isOpen())
        return;
    const int page = list_.page();
    {
        KeptRecord kept(records, keeping_, shape_.homeSortKey);
        TileListUpdate update(list_);
        if (INDEX == QLatin1String("F")) {
            LoadFolderTiles();
            LoadRecordTiles(QString());
        } else {
            // Each load ends in the home order: the mode's own order again.
            records->setSortKey(sortKeyOf(INDEX));
            if (INDEX == QLatin1String("A") || INDEX == QLatin1String("D")) {
                list_.clear();
                LoadRecordTiles(QString());
            } else if (valueOpened_) {
                loadChosenValue();
            } else {
                loadTopOfMode();
            }
        }
    }
    // The page that shows the record just stored, where its order put it.
    int shown = -1;
    if (records->hasCurrentRecord()) {
        const QString caption = records->text(shape_.captionField);
        const QString detail = records->text(shape_.detailField);
        // The first record tile with the current record's caption and detail decides the page:
        // tile 13 with 6 per page gives page index 2. With no such tile, the page shown before is
        // kept.
        for (int i = 0; i < list_.count() && shown < 0; ++i) {
            const Tile& tile = list_.tile(i);
            if (!tile.badge.isEmpty() && tile.detail == detail && tile.caption == caption)
                shown = i;
        }
    }
    list_.showPage(shown >= 0 ? shown / std::max(1, list_.tilesPerPage()) : page);
}

// Each call makes a new follower, a child of the browser, with reloadView as its callback.
void RecordBrowser::followStoredRecords() {
    if (records != nullptr)
        new StoredRecordFollower(
            *records, [this] { reloadView(); }, this);
}

// Selects the chooser entry built from the parent, separator and folder being browsed. At the top
// level, outside folder mode, or with no exact match, the first row is selected.
void RecordBrowser::chooseShownFolder() {
    if (folderChooser == nullptr || folderChooser->count() == 0)
        return;
    const bool inFolder = INDEX == QLatin1String("F") && !CURPARENT_FLDR.isEmpty();
    const QList<QListWidgetItem*> found =
        inFolder ? folderChooser->findItems(HLDPARENT_FLDR.value(PARENT_CNT) +
                                                settings_.separator() + CURPARENT_FLDR,
                                            Qt::MatchExactly)
                 : QList<QListWidgetItem*>();
    if (found.isEmpty())
        folderChooser->setCurrentRow(0);
    else
        folderChooser->setCurrentItem(found.first());
}

} // namespace linkvale
