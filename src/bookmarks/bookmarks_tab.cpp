/*
 * Builds the BookMarks tab: a tool bar, the tile list from RecordTab, and a tab widget holding the
 * Page Information editing panel and the Page Analysis panel. The constructor only creates and
 * places widgets. attach, which must run before any tile loading or field change, wires them to
 * the URL table ClientDataSet2. A RecordBrowser drives the tiles, a FieldBinding the plain fields,
 * and a RecordEditor the tool buttons. The group, priority, folder and icon fields are written
 * from the boxes by the table's before-post rule. The table listener keeps the priority box and
 * folder chooser in step with the current record, so a Save never takes values shown for another
 * bookmark.
 */
#include "bookmarks/bookmarks_tab.h"

#include "analysis/page_analysis_panel.h"
#include "platform/prompter.h"
#include "store/date_key.h"
#include "store/record_rules.h"
#include "store/table_error.h"
#include "tiles/choice_boxes.h"
#include "tiles/editing_panel.h"
#include "tiles/field_binding.h"
#include "tiles/folder_chooser.h"
#include "tiles/layout_rules.h"
#include "tiles/record_browser.h"
#include "tiles/record_editor.h"
#include "tiles/tile_list.h"
#include "tiles/tile_settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace linkvale {

BookmarksTab::BookmarksTab(PickLists& choices, QWidget* parent)
    : RecordTab(QStringLiteral("TileList2"), 3, 4, parent), choices_(choices) {
    buildToolBar();
    TabControl2 = new QTabWidget(this);
    TabControl2->setObjectName(QStringLiteral("TabControl2"));
    Panel2 = new EditingPanel(QStringLiteral("Panel2"));
    Panel5 = new PageAnalysisPanel;
    // Each panel is wrapped in a scroll area with its least size, so a small window scrolls rather
    // than squeezing the fields.
    TabItem6 = Panel2->inScrollArea(EditingPanel::LeastPanelWidth, 0);
    TabItem6->setObjectName(QStringLiteral("TabItem6"));
    TabItem7 = Panel5->inScrollArea(PageAnalysisPanel::LeastWidth, PageAnalysisPanel::LeastHeight);
    TabItem7->setObjectName(QStringLiteral("TabItem7"));
    TabControl2->addTab(TabItem6, QStringLiteral("Page Information"));
    TabControl2->addTab(TabItem7, QStringLiteral("Page Analysis"));
    setEditingSide(TabControl2);
    buildPageInformation();
    connect(TabControl2, &QTabWidget::currentChanged, this, &BookmarksTab::TabControl2Change);
    addStyledPanel(Panel2);
    addStyledPanel(Panel5);
    // The group, priority and folder boxes take their entries from the shared pick lists; the
    // folder list offers only the BookmarkFolderKinds kinds.
    offerGroups(*CMBGROUP, choices.groups);
    offerPriorities(*CMBPRIORTY, choices.priorities);
    offerFolders(*LISTUFLDR, choices.folders, BookmarkFolderKinds);
    TopBarRole& role = topBarRole();
    role.importButton.text = QStringLiteral("Import Favorites");
    role.importButton.hint =
        QStringLiteral("Import Favorites from Internet Explorer or Edge to Linkvale BookMarks. ");
    role.exportButton.text = QStringLiteral("Export Favorites");
    role.exportButton.hint =
        QStringLiteral("Export Favorites from Linkvale BookMarks to Internet Explorer or Edge. ");
}

void BookmarksTab::reloadAfterOpening() {
    // Page Information is brought forward before the base class reloads the records.
    TabControl2->setCurrentIndex(0);
    RecordTab::reloadAfterOpening();
}

QList<QWidget*> BookmarksTab::dropTargets() const {
    // The widgets on which a dropped address becomes a bookmark; the room hands them to the
    // address intake.
    return {tileList(), Panel2, Edit4, Edit5, Memo1};
}

const QString& BookmarksTab::currentFolder() const {
    // A static empty string lets a reference be returned before attach has created the browser.
    static const QString none;
    return browser != nullptr ? browser->CURPARENT_FLDR : none;
}

void BookmarksTab::buildToolBar() {
    TUAddBtn = addToolButton(QStringLiteral("TUAddBtn"), QStringLiteral("record-add"),
                             QStringLiteral("Add BookMark URL to Linkvale. Drag URL from Browser "
                                            "and Drop on Tiles or URL Field"));
    TUEditBtn = addToolButton(QStringLiteral("TUEditBtn"), QStringLiteral("record-edit"),
                              QStringLiteral("Edit BookMark URL to Linkvale Information"));
    TUSaveBtn = addToolButton(QStringLiteral("TUSaveBtn"), QStringLiteral("record-save"),
                              QStringLiteral("Save BookMark URL to Linkvale"));
    TUDelBtn = addToolButton(QStringLiteral("TUDelBtn"), QStringLiteral("record-delete"),
                             QStringLiteral("Delete BookMark URL to Linkvale"));
    TUUndoBtn = addToolButton(QStringLiteral("TUUndoBtn"), QStringLiteral("record-undo"),
                              QStringLiteral("Undo BookMark URL to Linkvale"));
    TUIconBtn = addToolButton(QStringLiteral("TUIconBtn"), QStringLiteral("record-icon"),
                              QStringLiteral("Add Icon BookMark URL to Linkvale"));
    toolBar()->addSeparator();
    TUBackBtn = addToolButton(QStringLiteral("TUBackBtn"), QStringLiteral("record-back"),
                              QStringLiteral("Move Back one Record."));
    TUNextBtn = addToolButton(QStringLiteral("TUNextBtn"), QStringLiteral("record-next"),
                              QStringLiteral("Move Forward one Record."));
    TUSortBtn = addToolButton(QStringLiteral("TUSortBtn"), QStringLiteral("record-sort"),
                              QStringLiteral("Display Records in Different Orders."));
    TUToggleBtn = addToolButton(QStringLiteral("TUToggleBtn"), QStringLiteral("record-folders"),
                                QStringLiteral("Display Records in Folder Order."));
}

void BookmarksTab::buildPageInformation() {
    EditingPanel& p = *Panel2;
    const int x = EditingPanel::FieldLeft;
    const int h = EditingPanel::FieldHeight;
    QLabel* nameCaption =
        p.placeFieldLabel(QStringLiteral("Label6"), QStringLiteral("Web Page Name:"), 16);
    Edit4 = p.place<QLineEdit>(QStringLiteral("Edit4"), QRect(x, 16, 415, h),
                               QStringLiteral("Enter or Change Web Page Name in Database"));
    QLabel* urlCaption =
        p.placeFieldLabel(QStringLiteral("Label7"), QStringLiteral("Web Page URL:"), 56);
    Edit5 = p.place<QLineEdit>(QStringLiteral("Edit5"), QRect(x, 56, 415, h),
                               QStringLiteral("Drag or Drop URL from Browser to this Field"));
    Label9 =
        p.placeFieldLabel(QStringLiteral("Label9"), QStringLiteral("Web Page Description:"), 96);
    Edit6 = p.place<QLineEdit>(QStringLiteral("Edit6"), QRect(x, 96, 415, h),
                               QStringLiteral("Enter Description for Web Page"));
    QLabel* groupCaption =
        p.placeFieldLabel(QStringLiteral("Label10"), QStringLiteral("Group/Priority:"), 136);
    CMBGROUP = p.place<QComboBox>(QStringLiteral("CMBGROUP"), QRect(x, 136, 206, h),
                                  QStringLiteral("Select Group for Web Page"));
    CMBPRIORTY = p.place<QComboBox>(QStringLiteral("CMBPRIORTY"), QRect(x + 208, 136, 206, h),
                                    QStringLiteral("Select Priority for Web Page"));
    QLabel* commentCaption =
        p.placeFieldLabel(QStringLiteral("Label11"), QStringLiteral("Comments:"), 176);
    Memo1 = p.place<QPlainTextEdit>(QStringLiteral("Memo1"), QRect(x, 176, 415, 100),
                                    QStringLiteral("Enter Comments for Web Page"));
    Edit7 = p.place<QLineEdit>(QStringLiteral("Edit7"), QRect(x, 278, 206, h),
                               QStringLiteral("Enter Search Word for Web Page"));
    Edit8 = p.place<QLineEdit>(QStringLiteral("Edit8"), QRect(x + 208, 278, 206, h),
                               QStringLiteral("Enter Search Word for Web Page"));
    Label12 = p.placeFieldLabel(QStringLiteral("Label12"), QStringLiteral("Search Words:"), 278);
    LISTUFLDR = p.place<QListWidget>(
        QStringLiteral("LISTUFLDR"), QRect(x, 306, 415, 120),
        QStringLiteral("Select Favorite or Bookmark Folder for Web Page in the Database"));
    Label13 =
        p.placeFieldLabel(QStringLiteral("Label13"), QStringLiteral("Select Parent Folder:"), 306);
    Label47 = p.placeLabel(QStringLiteral("Label47"), QString(), QRect(x, 428, 415, 20));
    // A hidden, read-only second view of the URL field. Its text change is how the tab notices
    // that another bookmark became current.
    EditURL = p.place<QLineEdit>(QStringLiteral("EditURL"), QRect(x, 0, 415, h));
    EditURL->setVisible(false);
    EditURL->setReadOnly(true);

    p.arrangeBelow(QSize(520, 560), {{nameCaption, {Edit4}},
                                     {urlCaption, {Edit5}},
                                     {Label9, {Edit6}},
                                     {groupCaption, {CMBGROUP, CMBPRIORTY}},
                                     {commentCaption, {Memo1}, 44, 1},
                                     {Label12, {Edit7, Edit8}},
                                     {Label13, {LISTUFLDR}, 48, 1},
                                     {nullptr, {Label47}, 20}});
    // The panel calls this hook whenever it lays itself out.
    Panel2->layout = [this] { LayoutBookMarksTab(); };
}

void BookmarksTab::LayoutBookMarksTab() {
    // When the panel has arranged the fields in rows, the fixed-column layout below is skipped.
    if (Panel2->arrangedInRows())
        return;
    const int w = Panel2->width();
    const int h = Panel2->height();
    for (QWidget* control :
         std::initializer_list<QWidget*>{Edit4, Edit5, Edit6, LISTUFLDR, Label47, Memo1})
        control->resize(w - 235, control->height());
    // Each paired box is one pixel narrower than half the field width, and the second starts 2
    // pixels after the first ends, so a pair spans the field.
    const int half = roundedHalf(Edit6->width());
    for (QWidget* control : std::initializer_list<QWidget*>{CMBGROUP, CMBPRIORTY, Edit7, Edit8})
        control->resize(half - 1, control->height());
    CMBPRIORTY->move(CMBGROUP->x() + CMBGROUP->width() + 2, CMBPRIORTY->y());
    Edit8->move(Edit7->x() + Edit7->width() + 2, Edit8->y());
    // The memo gets the panel height less 450. The search row, folder list and update label are
    // then stacked below it, 2 pixels apart, so each move depends on the one above. For a
    // 700-pixel height the memo is 250 and the folder list 700 - 250 - 235 = 215.
    Memo1->resize(Memo1->width(), h - 450);
    Edit7->move(Edit7->x(), Memo1->y() + Memo1->height() + 2);
    Edit8->move(Edit8->x(), Memo1->y() + Memo1->height() + 2);
    LISTUFLDR->move(LISTUFLDR->x(), Edit8->y() + Edit8->height() + 2);
    LISTUFLDR->resize(LISTUFLDR->width(), h - Memo1->height() - 235);
    Label12->move(Label12->x(), Edit7->y() + 2);
    Label13->move(Label13->x(), LISTUFLDR->y() + 2);
    Label47->move(Label47->x(), LISTUFLDR->y() + LISTUFLDR->height() + 2);
}

void BookmarksTab::attach(Tables& tables, MainWindowState& state, Globals& globals,
                          Prompter& prompter) {
    tables_ = &tables;
    state_ = &state;
    globals_ = &globals;
    Table& urls = tables.ClientDataSet2;
    // The analysis panel reads the page analyses in ClientDataSet11, which bookmarkChosen locates
    // by the bookmark's ID.
    Panel5->attach(tables.ClientDataSet11, state);

    RecordTileShape shape;
    shape.parentField = QStringLiteral("ParentFldr");
    shape.captionField = QStringLiteral("LocationName");
    shape.detailField = QStringLiteral("URL");
    shape.iconField = QStringLiteral("URLIconLoct");
    shape.homeSortKey = QStringLiteral("URL");
    shape.nameSortKey = QStringLiteral("LocationName");
    shape.folderKinds = QStringLiteral("ABC");
    shape.folderIcon = QStringLiteral("FolderWorld");
    browser = new RecordBrowser(*tileList(), shape, tileSettings(state, globals), this);
    browser->records = &urls;
    browser->folders = &tables.ClientDataSet13;
    browser->groups = &tables.ClientDataSet8;
    browser->priorityBox = CMBPRIORTY;
    browser->folderChooser = LISTUFLDR;
    browser->recordChosen = [this] { bookmarkChosen(); };
    // Pages open in the browser only while RUNBRWSR_FLG is set and a launcher was given.
    browser->openPage = [this](const QString& url) {
        if (state_->RUNBRWSR_FLG && RunBrowser)
            RunBrowser(url);
    };
    browser->attachSortButton(TUSortBtn);
    // A saved record's tile shows what was stored.
    browser->followStoredRecords();
    // The toggle button takes the tiles back to the folder level.
    connect(TUToggleBtn, &QToolButton::clicked, browser, &RecordBrowser::returnToFolders);

    binding = new FieldBinding(urls, this);
    binding->reportError = [&prompter](const QString& message) { prompter.error(message); };
    binding->bind(Edit4, QStringLiteral("LocationName"));
    binding->bind(Edit5, QStringLiteral("URL"));
    binding->bind(Edit6, QStringLiteral("Description"));
    binding->bind(CMBGROUP, QStringLiteral("Group"));
    binding->bind(Memo1, QStringLiteral("URLMemo"));
    binding->bind(Edit7, QStringLiteral("Search1"));
    binding->bind(Edit8, QStringLiteral("Search2"));
    binding->show(Label47, QStringLiteral("LastUpdated"));
    // EditURL shows the same URL field as Edit5 but is only displayed, never edited.
    binding->show(EditURL, QStringLiteral("URL"));
    // The priority box follows the URL box rather than the binding.
    connect(CMBPRIORTY, &QComboBox::activated, this, [this, &urls](int index) {
        try {
            // Choosing a priority starts editing the current record at once; with no current
            // record nothing is written.
            if (urls.hasCurrentRecord()) {
                urls.edit();
                urls.setField(QStringLiteral("Priority"), CMBPRIORTY->itemText(index));
            }
        } catch (const TableError&) {
            // The before-post rule takes the box's entry in any case.
        }
    });
    connect(EditURL, &QLineEdit::textChanged, this, &BookmarksTab::EditURLChange);
    connect(Edit5, &QLineEdit::textChanged, this, &BookmarksTab::Edit5Change);
    // The URL box is refilled quietly when another bookmark becomes current;
    // the hidden box of the same field reports that change for it.
    connect(EditURL, &QLineEdit::textChanged, this, &BookmarksTab::Edit5Change);

    RecordEditor::Settings editing;
    editing.deleteNameField = QStringLiteral("LocationName");
    editing.iconField = QStringLiteral("URLIconLoct");
    editing.iconFilter = pictureDialogFilter(
        QStringLiteral("Bitmaps|*.bmp|Icons|*.ico;*.icns|Other Picture "
                       "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf;*.icns"));
    editing.iconFilterGroup = 1;
    editor = new RecordEditor(urls, prompter, editing, this);
    editor->afterAppend = [this, &urls] {
        // Default group and priority are set before the boxes are synced, so the priority box
        // shows the new record's default.
        RecordRules::setDefaultGroupAndPriority(urls, state_->records);
        // Dated as every other new record is, so the date order and date
        // ranges find it.
        urls.setField(QStringLiteral("DateCreated"), FlopDate(state_->records.now()));
        SyncPriorityCombo();
        // The new bookmark goes into the folder being shown, and focus moves to the name box.
        browser->chooseShownFolder();
        Edit4->setFocus();
    };
    // After a delete, the tiles return to the folder level.
    editor->afterDelete = [this] { browser->returnToFolders(); };
    editor->connectButtons(
        {TUAddBtn, TUEditBtn, TUSaveBtn, TUDelBtn, TUUndoBtn, TUIconBtn, TUBackBtn, TUNextBtn});
    watchEdits({&urls, QStringLiteral("Bookmark"), editing.deleteNameField,
                [this] { editor->save(); }, [this] { editor->undo(); }});

    // The rule runs on every post of ClientDataSet2, whichever code posts it.
    urls.setBeforePostRule([this](Table& table) { ClientDataSet2BeforePost(table); });
    // Boxes refilled from the shared choices show this bookmark's values again.
    connect(&choices_.groups, &PickList::changed, binding, &FieldBinding::refresh);
    connect(&choices_.priorities, &PickList::changed, this, &BookmarksTab::SyncPriorityCombo);
    connect(&choices_.folders, &PickList::changed, this, &BookmarksTab::showRecordFolder);
    // While a bookmark is only browsed, the boxes that Save reads but the
    // binding does not fill show its own values: a Save after an edit must
    // not take what they showed for another bookmark.
    urls.addListener([this] {
        showRecordFolder();
        // The priority box is resynced only while browsing, so during an edit it keeps the entry
        // the user chose.
        if (tables_->ClientDataSet2.state() == Table::State::Browsing)
            SyncPriorityCombo();
    });
}

void BookmarksTab::showRecordFolder() {
    // The folder chooser is set from the record's ParentFldr, using the folder separator from the
    // state.
    followRecordFolder(*LISTUFLDR, tables_->ClientDataSet2, QStringLiteral("ParentFldr"),
                       folderSeparator(*state_));
}

void BookmarksTab::LoadBookmarkFolderTiles() {
    browser->LoadFolderTiles();
}

void BookmarksTab::LoadBookmarkTiles(const QString& group) {
    browser->LoadRecordTiles(group);
}

void BookmarksTab::LoadBookmarkGroupTiles() {
    browser->LoadGroupTiles();
}

void BookmarksTab::LoadBookmarkPriorityTiles() {
    browser->LoadPriorityTiles();
}

void BookmarksTab::LoadBookmarkSearchTiles() {
    browser->LoadSearchTiles();
}

void BookmarksTab::TileList2ItemClick(int index) {
    browser->ItemClick(index);
}

void BookmarksTab::bookmarkChosen() {
    Table& urls = tables_->ClientDataSet2;
    // WKRECID holds the chosen bookmark's ID for other code. The analysis is looked up by it only
    // when its table is open, but the panel is refreshed in any case.
    state_->WKRECID = urls.field(QStringLiteral("ID")).toLongLong();
    Table& analyses = tables_->ClientDataSet11;
    if (analyses.isOpen())
        analyses.locate(QStringLiteral("URLRecID"), state_->WKRECID);
    Panel5->showCurrentAnalysis();
    // The bookmark clicked is the one the top bar's Add button takes, even
    // when it was current already and so its address box did not change.
    EditURLChange();
}

void BookmarksTab::ClientDataSet2BeforePost(Table& urls) {
    // SKIP_FLG turns the whole rule off, so posts made while it is set keep their fields as given.
    if (state_->records.SKIP_FLG)
        return;
    // An index of -1, which SyncPriorityCombo leaves for a priority the box does not offer, keeps
    // the stored value.
    if (CMBGROUP->currentIndex() >= 0)
        urls.setField(QStringLiteral("Group"), CMBGROUP->currentText());
    if (CMBPRIORTY->currentIndex() >= 0)
        urls.setField(QStringLiteral("Priority"), CMBPRIORTY->currentText());
    // An empty icon location is filled with the default ICONURL_FILE.
    if (urls.text(QStringLiteral("URLIconLoct")).isEmpty())
        urls.setField(QStringLiteral("URLIconLoct"), globals_->ICONURL_FILE);
    // ParentFldr is set from the folder list's choice, checked against the shared folder entries
    // of the bookmark kinds.
    SetRecordFolder(urls, chosenFolder(*LISTUFLDR), choices_.folders.entries(), BookmarkFolderKinds,
                    {QStringLiteral("ParentFldr")}, folderSeparator(*state_));
    // LastUpdated is stamped with records.now() on every post the rule handles.
    urls.setField(QStringLiteral("LastUpdated"), state_->records.now());
}

void BookmarksTab::EditURLChange() {
    // Skipped while SKIP_FLG is set, before the folder table is open, or when the URL table has no
    // record to read.
    if (state_ == nullptr || state_->records.SKIP_FLG || !tables_->ClientDataSet13.isOpen())
        return;
    const Table& urls = tables_->ClientDataSet2;
    if (!urls.isOpen() || (urls.state() == Table::State::Browsing && urls.isEmpty()))
        return;
    // The folder chooser follows the record through the table's listener.
    state_->CURWIN_URL = urls.text(QStringLiteral("URL"));
}

void BookmarksTab::Edit5Change() {
    // While FIRST_TIME_FLG is set, URL changes leave the priority box alone.
    if (state_ == nullptr || state_->FIRST_TIME_FLG)
        return;
    SyncPriorityCombo();
}

void BookmarksTab::SyncPriorityCombo() {
    const Table& urls = tables_->ClientDataSet2;
    if (!urls.isOpen() || (urls.state() == Table::State::Browsing && urls.isEmpty()))
        return;
    const QString priority = urls.text(QStringLiteral("Priority"));
    int shown = -1;
    // Only the first ten entries are searched. A priority at index 10 or later is treated as not
    // offered, so the box shows no entry for it.
    for (int i = 0; i < std::min(10, CMBPRIORTY->count()) && shown < 0; ++i)
        if (CMBPRIORTY->itemText(i) == priority)
            shown = i;
    // A priority the box does not offer leaves no entry chosen, so Save keeps it.
    CMBPRIORTY->setCurrentIndex(shown);
}

void BookmarksTab::TabControl2Change() {
    // Switching to Page Analysis puts the focus on the panel's Edit17.
    if (TabControl2->currentWidget() == TabItem7)
        Panel5->Edit17->setFocus();
}

} // namespace linkvale
