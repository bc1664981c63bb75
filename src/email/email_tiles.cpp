/*
 * Fills the e-mail tile grid in the view mode held in state_.EML_INDEX. "F" walks the folder tree,
 * "A" lists all e-mails, "R" shows a date range, and "G", "P", "S1" and "S2" show one tile per
 * value, each opening the e-mails with that value. The sort menu sets the mode, the grid size and
 * the table's sort key, then loads the top of that mode. Folder navigation keeps a stack in
 * HLDPARENT_FLDR5 indexed by PARENT_CNT5, with CURPARENT_FLDR5 as the folder shown. SETFOLDER5
 * holds the caption of the tile last opened. Each load sets a filter on the e-mail table and
 * clears it when done.
 */
#include "email/email_tiles.h"

#include "email/email_rules.h"
#include "store/filter_expression.h"
#include "store/record_rules.h"
#include "tiles/field_binding.h"
#include "tiles/kept_record.h"
#include "tiles/tile_adding.h"

#include <QMenu>
#include <QSet>
#include <QToolButton>

namespace linkvale {

namespace {

struct SortEntry {
    const char* name;
    const char* text;
    const char* mode; // empty for the entries that show no tiles
    int columns;
    int rows;
    const char* sortKey;
};

// Each entry gives the action's object name, menu text, view mode, grid columns and rows, and sort
// key. Entries with an empty mode load no tiles: the two separators and the range entry.
constexpr SortEntry kSortEntries[] = {
    {"pmnuEMFrom", "Sort by From/To EMails", "A", 2, 5, "FrmName"},
    {"pmnuEMTo", "Sort by Subject", "A", 2, 5, "Subject"},
    {"pmnuEMDate", "Sort by EMail Date", "A", 2, 5, "MsgDateFlop"},
    {"pmnuEMSrch1", "Sort by Sesrch Word 1", "S1", 2, 4, "Search1"},
    {"pmnuEMSrch2", "Sort by Search Word 2", "S2", 2, 4, "Search2"},
    {"pmnuEMGrp", "Sort by Group", "G", 3, 3, "Group"},
    {"pmnuEMCC", "Sort by Priority", "P", 2, 4, "Priority"},
    {"MenuItem21", "-----------------------", "", 0, 0, ""},
    {"pmnuEMRange", "Set Ranges for EMail", "", 0, 0, ""},
    {"MenuItem22", "--------------------------", "", 0, 0, ""},
    {"pmnuEMFolders", "Return to EMail Folders", "F", 3, 4, "Folder"},
};

// The field a tile opened in a view mode stands for.
const char* openedField(const QString& mode) {
    // "A", "R" and "F" have no value tiles, so they give nullptr.
    if (mode == QLatin1String("G"))
        return "Group";
    if (mode == QLatin1String("P"))
        return "Priority";
    if (mode == QLatin1String("S1"))
        return "Search1";
    if (mode == QLatin1String("S2"))
        return "Search2";
    return nullptr;
}

const QString kReturn = QStringLiteral("Return");

} // namespace

EmailTiles::EmailTiles(TileList& list, Tables& tables, MainWindowState& state,
                       const Globals& globals, const PriorityList& priorities, QObject* parent)
    : QObject(parent), list_(list), tables_(tables), state_(state), globals_(globals),
      priorities_(priorities) {
    connect(&list_, &TileList::itemClick, this, &EmailTiles::TileList5ItemClick);
    PopupMenu4 = new QMenu(&list_);
    PopupMenu4->setObjectName(QStringLiteral("PopupMenu4"));
    for (const SortEntry& entry : kSortEntries) {
        const QString name = QString::fromLatin1(entry.name);
        const QString text = QString::fromLatin1(entry.text);
        // Separator actions are named and connected too. Choosing one does nothing, because its
        // mode is empty.
        QAction* action = text.startsWith(QLatin1Char('-')) ? PopupMenu4->addSeparator()
                                                            : PopupMenu4->addAction(text);
        action->setText(text);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, [this, name] { chooseSortEntry(name); });
    }
}

void EmailTiles::attachSortButton(QToolButton* button) {
    connect(button, &QToolButton::clicked, this, [this, button] {
        PopupMenu4->popup(button->mapToGlobal(QPoint(0, button->height())));
    });
}

KeptRecord EmailTiles::keep() {
    Table& emails = tables_.ClientDataSet6;
    return KeptRecord(&emails, keeping_, emails.sortKey());
}

void EmailTiles::addReturn() {
    addReturnTile(list_, TileListKind::Email, pictureOf(QStringLiteral("Arrow-up")));
}

void EmailTiles::chooseSortEntry(const QString& entryName) {
    for (const SortEntry& entry : kSortEntries) {
        if (entryName != QLatin1String(entry.name))
            continue;
        // The range entry opens a window through the optional callback and leaves the mode and
        // tiles as they are.
        if (entryName == QLatin1String("pmnuEMRange")) {
            if (showRangeWindow)
                showRangeWindow();
            return;
        }
        const QString mode = QString::fromLatin1(entry.mode);
        if (mode.isEmpty())
            return;
        Table& emails = tables_.ClientDataSet6;
        // The mode is set first, because the loaders below read it.
        state_.EML_INDEX = mode;
        list_.clear();
        list_.setGrid(entry.rows, entry.columns);
        if (emails.isOpen())
            emails.setSortKey(QString::fromLatin1(entry.sortKey));
        const KeptRecord kept = keep();
        // Folder mode loads the folder tiles here, and loadTopOfMode then adds the e-mails through
        // its default branch.
        if (mode == QLatin1String("F"))
            LoadTileList5();
        loadTopOfMode();
        return;
    }
}

void EmailTiles::loadTopOfMode() {
    const QString& mode = state_.EML_INDEX;
    if (mode == QLatin1String("G"))
        LoadEMailGroupTiles();
    else if (mode == QLatin1String("P"))
        LoadEMailPriorityTiles();
    else if (mode == QLatin1String("S1") || mode == QLatin1String("S2"))
        LoadEMailSearchTiles();
    else
        LoadTileList5EMails();
}

void EmailTiles::showRange(const QString& filter) {
    Table& emails = tables_.ClientDataSet6;
    if (!emails.isOpen())
        return;
    // A range is always shown in date-key order. The filter is kept so reloadView can apply the
    // same range again.
    emails.setSortKey(QStringLiteral("MsgDateFlop"));
    const KeptRecord kept = keep();
    rangeFilter_ = filter;
    emails.setFilter(filter);
    state_.EML_INDEX = QStringLiteral("R");
    list_.clear();
    list_.setGrid(3, 3);
    LoadTileList5EMails();
}

void EmailTiles::showFoldersAfresh() {
    state_.EML_INDEX = QStringLiteral("F");
    CURPARENT_FLDR5.clear();
    // Resets the folder stack to 101 empty levels at depth 0, which is the top level.
    HLDPARENT_FLDR5 = QStringList(101);
    PARENT_CNT5 = 0;
    SETFOLDER5.clear();
    list_.setGrid(3, 3);
    LoadTileList5();
    LoadTileList5EMails();
}

void EmailTiles::reloadView() {
    // The page number is read before reloading so the person stays on the same page afterwards.
    const int page = list_.page();
    const QString& mode = state_.EML_INDEX;
    {
        TileListUpdate update(list_);
        if (mode == QLatin1String("F")) {
            LoadTileList5();
            LoadTileList5EMails();
        } else if (const char* field = openedField(mode);
                   field != nullptr && !SETFOLDER5.isEmpty()) {
            openChosenValue(QLatin1String(field));
        } else if (mode == QLatin1String("A")) {
            list_.clear();
            LoadTileList5EMails();
        } else if (mode == QLatin1String("R")) {
            showRange(rangeFilter_);
        } else {
            loadTopOfMode();
        }
    }
    list_.showPage(page);
}

// Gives the folder the tiles show and its parent. Outside folder mode, or at the top level, both
// are empty, and a new e-mail then goes to the top level.
std::pair<QString, QString> EmailTiles::shownFolder() const {
    if (state_.EML_INDEX != QLatin1String("F") || CURPARENT_FLDR5.isEmpty())
        return {};
    return {HLDPARENT_FLDR5.value(PARENT_CNT5), CURPARENT_FLDR5};
}

void EmailTiles::LoadTileList5() {
    DETAIL_FLG = false;
    TileListUpdate update(list_);
    list_.clear();
    // Only levels below the top get a Return tile.
    if (!CURPARENT_FLDR5.isEmpty())
        addReturn();
    addFolderTiles(list_, TileListKind::Email, tables_.ClientDataSet13, CURPARENT_FLDR5,
                   EmailFolderKinds, pictureOf(QStringLiteral("FolderWorld")), false);
}

void EmailTiles::LoadTileList5EMails() {
    DETAIL_FLG = true;
    Table& emails = tables_.ClientDataSet6;
    if (!emails.isOpen())
        return;
    const KeptRecord kept = keep();
    // An empty table adds no tiles and leaves the grid as it was.
    if (emails.isEmpty()) {
        emails.setFilter(QString());
        return;
    }
    {
        TileListUpdate update(list_);
        const SkippingRules quiet(state_.records);
        const QString& mode = state_.EML_INDEX;
        bool topLevel = false;
        // In folder mode, a folder with a held parent is matched on both ParentFolder and Folder.
        // A folder without one is matched on Folder alone. At the top level nothing is filtered,
        // and the loop below skips every e-mail that has a parent or a folder.
        if (mode == QLatin1String("F")) {
            const QString held = HLDPARENT_FLDR5.value(PARENT_CNT5);
            const QString inFolder = equalsFilter(QStringLiteral("Folder"), CURPARENT_FLDR5);
            if (!held.isEmpty() && !CURPARENT_FLDR5.isEmpty())
                emails.setFilter(equalsFilter(QStringLiteral("ParentFolder"), held) +
                                 QStringLiteral(" AND ") + inFolder);
            else if (!CURPARENT_FLDR5.isEmpty())
                emails.setFilter(inFolder);
            else
                topLevel = true;
        } else if (mode == QLatin1String("A")) {
            emails.setFilter(QString());
        }
        const QString key = emails.sortKey();
        // Only "A" and "R" show dates. For example, mode "A" with sort key "MsgDateFlop" puts the
        // date under each tile, and "S1" shows the subject.
        const bool byDate = (mode == QLatin1String("A") || mode == QLatin1String("R")) &&
                            (key.compare(QLatin1String("MsgDate"), Qt::CaseInsensitive) == 0 ||
                             key.compare(QLatin1String("MsgDateFlop"), Qt::CaseInsensitive) == 0);
        const int id = emails.fieldIndex(QStringLiteral("ID"));
        const int address = emails.fieldIndex(QStringLiteral("FrmAddr"));
        const int subject = emails.fieldIndex(QStringLiteral("Subject"));
        const int date = emails.fieldIndex(QStringLiteral("MsgDate"));
        const int kind = emails.fieldIndex(QStringLiteral("SentReceived"));
        const int attachments = emails.fieldIndex(QStringLiteral("Attchments"));
        const int picture = emails.fieldIndex(QStringLiteral("IconPath"));
        const int parent = emails.fieldIndex(QStringLiteral("ParentFolder"));
        const int folder = emails.fieldIndex(QStringLiteral("Folder"));
        const EmailPictures pictures{globals_.ICONEMLR_FILE, globals_.ICONEMLR2_FILE,
                                     globals_.ICONEMLS_FILE};
        // E-mails in date order come day by day: each day is written once.
        QVariant lastDate;
        QString lastDateText;
        emails.forEachRecord([&](const Table::RecordView& email) {
            if (topLevel && (!email.text(parent).isEmpty() || !email.text(folder).isEmpty()))
                return;
            QString detail;
            if (byDate) {
                const QVariant day = email.field(date);
                // The display text is rebuilt only when the date changes from the previous
                // record's, so a run of e-mails from the same day formats it once.
                if (day != lastDate) {
                    lastDate = day;
                    lastDateText = displayText(day);
                }
                detail = lastDateText;
            } else {
                detail = email.text(subject);
            }
            AddTile(list_, TileListKind::Email, true, email.text(address), detail,
                    emailTilePicture(pictures, email.text(picture).trimmed(), email.text(kind),
                                     email.text(attachments)),
                    pictures.received, email.field(id).toLongLong());
        });
        // The filter is cleared after loading, so code that reads the table afterwards sees every
        // e-mail.
        emails.setFilter(QString());
    }
    list_.showFirstPage();
}

void EmailTiles::LoadEMailGroupTiles() {
    DETAIL_FLG = false;
    {
        TileListUpdate update(list_);
        list_.clear();
        if (!CURPARENT_FLDR5.isEmpty())
            addReturn();
        addValueTiles(QStringLiteral("Group"), pictureOf(QStringLiteral("Group2")));
    }
    list_.showFirstPage();
}

void EmailTiles::LoadEMailPriorityTiles() {
    DETAIL_FLG = false;
    TileListUpdate update(list_);
    list_.clear();
    const QString picture = pictureOf(QStringLiteral("List"));
    // Priority tiles come from the priority list, not the table, so a priority with no e-mails
    // still gets a tile. This view has no Return tile.
    for (const QString& priority : priorities_.names())
        AddTile(list_, TileListKind::Email, false, QString(), priority, picture);
}

void EmailTiles::LoadEMailSearchTiles() {
    DETAIL_FLG = false;
    TileListUpdate update(list_);
    list_.clear();
    // Search-word tiles always start with Return, even at the top.
    addReturn();
    addValueTiles(state_.EML_INDEX == QLatin1String("S2") ? QStringLiteral("Search2")
                                                          : QStringLiteral("Search1"),
                  pictureOf(QStringLiteral("Find2")));
}

void EmailTiles::addValueTiles(const QString& field, const QString& picture) {
    Table& emails = tables_.ClientDataSet6;
    if (!emails.isOpen())
        return;
    const KeptRecord kept = keep();
    emails.setFilter(QString());
    const int column = emails.fieldIndex(field);
    // Each value once, in the table's order: a tile opens all its e-mails.
    QSet<QString> shown;
    emails.forEachRecord([&](const Table::RecordView& email) {
        const QString value = email.text(column);
        // Empty values are skipped and repeats are dropped. Groups "Work", "Home", "Work" give two
        // tiles, in the order first met.
        if (value.isEmpty() || shown.contains(value))
            return;
        shown.insert(value);
        AddTile(list_, TileListKind::Email, false, QString(), value, picture);
    });
}

void EmailTiles::TileList5ItemClick(int index) {
    if (index < 0 || index >= list_.count())
        return;
    Table& emails = tables_.ClientDataSet6;
    const Tile& tile = list_.tile(index);
    // A tile with a badge is an e-mail tile, and its tag is the record ID. Clicking it opens the
    // page only when RUNBRWSR_FLG is set and openPage is provided.
    if (!tile.badge.isEmpty()) {
        if (emails.isOpen() && emails.locate(QStringLiteral("ID"), tile.tag) &&
            state_.RUNBRWSR_FLG && openPage)
            openPage(emails.text(QStringLiteral("Url")));
        return;
    }
    const QString caption = tile.caption;
    const bool isReturn = caption.trimmed() == kReturn;
    SETFOLDER5 = caption;
    const QString& mode = state_.EML_INDEX;
    const KeptRecord kept = keep();
    if (mode == QLatin1String("F")) {
        if (!isReturn) {
            // Going down a level pushes the current folder. From the top, clicking "Inbox" gives
            // depth 1, HLD[1] "" and current "Inbox". Clicking "Work" next gives depth 2, HLD[2]
            // "Inbox" and current "Work".
            ++PARENT_CNT5;
            // The stack grows with the depth rather than stopping at 100 levels.
            while (HLDPARENT_FLDR5.size() <= PARENT_CNT5)
                HLDPARENT_FLDR5.append(QString());
            HLDPARENT_FLDR5[PARENT_CNT5] = CURPARENT_FLDR5;
            CURPARENT_FLDR5 = caption;
            SETFOLDER5.clear();
        } else {
            // Return pops a level. From "Work" at depth 2, SETFOLDER5 becomes "Work", the current
            // folder "Inbox", and the depth 1. The depth never goes below 0.
            SETFOLDER5 = CURPARENT_FLDR5;
            CURPARENT_FLDR5 = HLDPARENT_FLDR5.value(PARENT_CNT5);
            PARENT_CNT5 = std::max(0, PARENT_CNT5 - 1);
        }
        LoadTileList5();
        LoadTileList5EMails();
        list_.showFirstPage();
        return;
    }
    const char* field = openedField(mode);
    // In "A" and "R", a tile that is not an e-mail tile only brings back the first page.
    if (field == nullptr) {
        list_.showFirstPage();
    } else if (!isReturn) {
        openChosenValue(QLatin1String(field));
    } else {
        SETFOLDER5.clear();
        loadTopOfMode();
    }
}

void EmailTiles::openChosenValue(const QString& field) {
    Table& emails = tables_.ClientDataSet6;
    const KeptRecord kept = keep();
    {
        TileListUpdate update(list_);
        list_.clear();
        addReturn();
        if (emails.isOpen()) {
            // Shows the e-mails whose field equals the clicked caption kept in SETFOLDER5, under a
            // Return tile.
            emails.setFilter(equalsFilter(field, SETFOLDER5));
            LoadTileList5EMails();
        }
    }
    list_.showFirstPage();
}

} // namespace linkvale
