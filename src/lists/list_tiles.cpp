/*
 * Builds the Lists tab's tiles: the lists, groups or priorities at the top of the view mode, and
 * below an opened one the pages of the lists that the list table's filter lets through. showMode
 * stores the mode in the shared state, sets the grid and the table's sort key, then loadTopOfMode
 * picks the loader. A click on a tile that is not a page goes to openTile, which filters the list
 * table on the mode's openedBy field and loads the page tiles, while Return goes back to the top.
 * CURPARENT_FLDR4, SETFOLDER4 and DETAIL_FLG tell the other methods where the view stands.
 */
#include "lists/list_tiles.h"

#include "lists/page_captions.h"
#include "store/filter_expression.h"
#include "tiles/kept_record.h"
#include "tiles/tile_adding.h"

#include <QMenu>
#include <QToolButton>

namespace linkvale {

namespace {

struct ModeLayout {
    const char* menuItem;
    const char* text;
    const char* mode;
    int columns;
    int rows;
    const char* sortKey;
    const char* openedBy; // the field a tile opened at the top matches
};

// Date mode sorts by creation date, but the tiles it shows are lists, so a click filters by
// ListName.
constexpr ModeLayout kModes[] = {
    {"MenuItem17", "Sort by Name", "A", 3, 4, "ListName", "ListName"},
    {"MenuItem18", "Sort by Group", "G", 3, 3, "Group", "Group"},
    {"MenuItem20", "Sort by Priorities", "P", 2, 4, "Priority", "Priority"},
    {"MenuItem19", "Sort by Date Created", "D", 3, 3, "DateCreated", "ListName"},
};

const QString kListName = QStringLiteral("ListName");

// nullptr for any other letter; callers then use the by-name loader or filter.
const ModeLayout* layoutOf(const QString& mode) {
    for (const ModeLayout& layout : kModes)
        if (mode == QLatin1String(layout.mode))
            return &layout;
    return nullptr;
}

} // namespace

ListTiles::ListTiles(TileList& list, Tables& tables, MainWindowState& state, const Globals& globals,
                     const PriorityList& priorities, QObject* parent)
    : QObject(parent), list_(list), tables_(tables), state_(state), globals_(globals),
      priorities_(priorities) {
    connect(&list_, &TileList::itemClick, this, &ListTiles::TileList4ItemClick);
    PopupMenu3 = new QMenu(&list_);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    for (const ModeLayout& layout : kModes) {
        QAction* entry = PopupMenu3->addAction(QString::fromLatin1(layout.text));
        entry->setObjectName(QString::fromLatin1(layout.menuItem));
        const QString mode = QString::fromLatin1(layout.mode);
        // The letter is captured by value, so each entry keeps its own mode.
        connect(entry, &QAction::triggered, this, [this, mode] { showMode(mode); });
    }
}

void ListTiles::attachSortButton(QToolButton* button) {
    connect(button, &QToolButton::clicked, this, [this, button] {
        // Pops up just below the button's lower-left corner.
        PopupMenu3->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
}

void ListTiles::addReturn() {
    addReturnTile(list_, TileListKind::Lists, pictureOf(QStringLiteral("Arrow-up")));
}

// An unknown letter changes nothing.
void ListTiles::showMode(const QString& mode) {
    if (const ModeLayout* layout = layoutOf(mode)) {
        state_.LST_INDEX = mode;
        // A new order starts at the top of its view.
        CURPARENT_FLDR4.clear();
        SETFOLDER4.clear();
        list_.clear();
        // Rows first: "A" gives 4 rows of 3 tiles.
        list_.setGrid(layout->rows, layout->columns);
        Table& lists = tables_.ClientDataSet4;
        if (lists.isOpen())
            lists.setSortKey(QString::fromLatin1(layout->sortKey));
        loadTopOfMode();
    }
}

void ListTiles::LoadListTiles() {
    Table& lists = tables_.ClientDataSet4;
    DETAIL_FLG = false;
    state_.CMBLIST.clear();
    {
        TileListUpdate update(list_);
        list_.clear();
        if (!CURPARENT_FLDR4.isEmpty())
            addReturn();
        if (lists.isOpen()) {
            // Keeps the current list current while the filter is cleared and every record is
            // walked.
            KeptRecord kept(&lists, keeping_, lists.sortKey());
            lists.setFilter(QString());
            const int name = lists.fieldIndex(kListName);
            const int description = lists.fieldIndex(QStringLiteral("ListDescription"));
            const int icon = lists.fieldIndex(QStringLiteral("ListIcon"));
            const QString listPicture = pictureOf(QStringLiteral("List"));
            lists.forEachRecord([&](const Table::RecordView& record) {
                const QVariant listName = record.field(name);
                const QVariant listDescription = record.field(description);
                // A tile only for records with both a name and a description, while CMBLIST gets
                // every name the walk reaches.
                if (listName.isValid() && listDescription.isValid()) {
                    const QString chosen = record.text(icon).trimmed();
                    AddTile(list_, TileListKind::Lists, false, listDescription.toString(),
                            listName.toString(), chosen.isEmpty() ? listPicture : chosen,
                            listPicture);
                }
                state_.CMBLIST.append(listName.toString());
            });
        }
    }
    list_.showFirstPage();
}

void ListTiles::LoadListMemberTiles() {
    Table& lists = tables_.ClientDataSet4;
    Table& members = tables_.ClientDataSet5;
    // Set before the check, so a closed table still leaves the view counted as pages.
    DETAIL_FLG = true;
    if (!lists.isOpen() || !members.isOpen())
        return;
    {
        TileListUpdate update(list_);
        const int listName = lists.fieldIndex(kListName);
        const int pageName = members.fieldIndex(QStringLiteral("URLName"));
        const int address = members.fieldIndex(QStringLiteral("URLLocation"));
        QList<PageCaptionSource> pages;
        lists.forEachRecord([&](const Table::RecordView& list) {
            // Each list in turn filters the member table by its trimmed name, so pages come in
            // list order, then member order; the filter is cleared afterwards so the member table
            // shows every page again.
            members.setFilter(equalsFilter(kListName, list.text(listName).trimmed()));
            members.forEachRecord([&](const Table::RecordView& member) {
                const QVariant name = member.field(pageName);
                if (name.isValid())
                    pages.append({name.toString(), member.text(address)});
            });
        });
        members.setFilter(QString());
        // Pages shown together whose short names agree are told apart by
        // their addresses.
        const QStringList captions = pageCaptions(pages);
        const QString pagePicture = globals_.ICONURL_FILE;
        for (qsizetype i = 0; i < pages.size(); ++i)
            AddTile(list_, TileListKind::Lists, true, captions[i], pages[i].address, pagePicture);
    }
    list_.showFirstPage();
}

void ListTiles::LoadListGroupTiles() {
    DETAIL_FLG = false;
    {
        TileListUpdate update(list_);
        list_.clear();
        // The groups view always has a Return tile, unlike the lists at the top.
        addReturn();
        const Table& groups = tables_.ClientDataSet8;
        if (groups.isOpen()) {
            const int name = groups.fieldIndex(QStringLiteral("GroupName"));
            const int description = groups.fieldIndex(QStringLiteral("Description"));
            const QString groupPicture = pictureOf(QStringLiteral("Group2"));
            groups.forEachRecord([&](const Table::RecordView& group) {
                AddTile(list_, TileListKind::Lists, false, group.text(description),
                        group.text(name), groupPicture);
            });
        }
    }
    list_.showFirstPage();
}

void ListTiles::LoadListPriorityTiles() {
    DETAIL_FLG = false;
    TileListUpdate update(list_);
    list_.clear();
    const QString listPicture = pictureOf(QStringLiteral("List"));
    // Each priority name is both the caption and the detail of its tile.
    for (const QString& priority : priorities_.names())
        AddTile(list_, TileListKind::Lists, false, priority, priority, listPicture);
}

void ListTiles::TileList4ItemClick(int index) {
    if (index < 0 || index >= list_.count())
        return;
    const Tile& tile = list_.tile(index);
    // A tile with a badge is taken as a page, and its detail as the address: the page becomes
    // current in the member table and opens only when RUNBRWSR_FLG is set and the hook is there.
    if (!tile.badge.isEmpty()) {
        const QString address = tile.detail;
        Table& members = tables_.ClientDataSet5;
        if (members.isOpen())
            members.locate(QStringLiteral("URLLocation"), address);
        if (state_.RUNBRWSR_FLG && openPage)
            openPage(address);
        return;
    }
    openTile(tile.caption);
}

void ListTiles::openTile(const QString& caption) {
    SETFOLDER4 = caption;
    const ModeLayout* layout = layoutOf(state_.LST_INDEX);
    if (caption.trimmed() == QLatin1String("Return")) {
        CURPARENT_FLDR4.clear();
        // In an unknown mode, only the first page is shown again, the tiles as they stand.
        if (layout != nullptr) {
            SETFOLDER4.clear();
            loadTopOfMode();
        } else {
            list_.showFirstPage();
        }
        return;
    }
    CURPARENT_FLDR4 = caption;
    DETAIL_FLG = false;
    Table& lists = tables_.ClientDataSet4;
    {
        TileListUpdate update(list_);
        list_.clear();
        addReturn();
        // In "G", clicking "Work" filters on Group equal to "Work", and the pages of every list in
        // it follow the Return tile, since LoadListMemberTiles adds without clearing.
        if (lists.isOpen())
            lists.setFilter(equalsFilter(
                layout != nullptr ? QString::fromLatin1(layout->openedBy) : kListName, SETFOLDER4));
        LoadListMemberTiles();
    }
    list_.showFirstPage();
}

void ListTiles::showListsAfresh() {
    // List tiles in the groups' or priorities' order would click through to
    // nothing: they are shown, and opened, by name.
    const QString& mode = state_.LST_INDEX;
    if (mode == QLatin1String("G") || mode == QLatin1String("P")) {
        showMode(QStringLiteral("A"));
        return;
    }
    CURPARENT_FLDR4.clear();
    SETFOLDER4.clear();
    LoadListTiles();
}

void ListTiles::returnToTop() {
    CURPARENT_FLDR4.clear();
    SETFOLDER4.clear();
    Table& lists = tables_.ClientDataSet4;
    // So the list table shows every list again, whichever loader follows.
    if (lists.isOpen())
        lists.setFilter(QString());
    loadTopOfMode();
}

void ListTiles::loadTopOfMode() {
    const QString& mode = state_.LST_INDEX;
    // Anything but "G" or "P", "A" and "D" included, loads the lists.
    if (mode == QLatin1String("G"))
        LoadListGroupTiles();
    else if (mode == QLatin1String("P"))
        LoadListPriorityTiles();
    else
        LoadListTiles();
}

void ListTiles::reloadShownPages() {
    if (!DETAIL_FLG)
        return;
    // The page shown is kept and shown again; the filter stays as it is, so the same lists' pages
    // come back behind a Return tile.
    const int page = list_.page();
    {
        TileListUpdate update(list_);
        list_.clear();
        addReturn();
        LoadListMemberTiles();
    }
    list_.showPage(page);
}

} // namespace linkvale
