// The main window's part in the tile lists: it joins the tabs' browsers to
// the tables, the folder tree and the Favorites view, and runs what spans
// several tabs.

#include "app/main_window.h"

#include "analysis/page_analysis_panel.h"
#include "app/status_bar_progress.h"
#include "bookmarks/add_url_dialog.h"
#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/favorites_view.h"
#include "bookmarks/folder_rules.h"
#include "bookmarks/folder_tree.h"
#include "bookmarks/group_editor.h"
#include "bookmarks/internet_tab.h"
#include "bookmarks/search_engines.h"
#include "bookmarks/url_drop_target.h"
#include "bookmarks/url_intake.h"
#include "bookmarks/url_intake_rules.h"
#include "email/email_tab.h"
#include "lists/lists_tab.h"
#include "options/options_window.h"
#include "passwords/passwords_tab.h"
#include "store/standard_values.h"
#include "tiles/editing_panel.h"
#include "tiles/field_binding.h"
#include "tiles/record_browser.h"
#include "tiles/tile_list.h"
#include "tiles/tile_settings.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace linkvale {

// The tabs are attached before the folder tree is built. The tree is given the folder lists of the
// BookMarks, Passwords and EMail tabs, and its signal reaches both record tabs.
void TLinkvale1::connectTiles() {
    TabItem2->attach(tables_, state_, globals_, prompter_);
    TabItem3->attach(tables_, state_, globals_, prompter_);

    folderTree = new FolderTree(*TabItem1, tables_, state_, prompter_, this);
    folderTree->LISTUFLDR = TabItem2->LISTUFLDR;
    folderTree->LISTPASFLDR = TabItem3->LISTPASFLDR;
    folderTree->LISTEMFLDR = TabItem5->LISTEMFLDR;
    folderTree->ReloadFolderTiles = [this] { ReloadFolderTiles(); };
    folderTree->showPasswordsTab = [this] { TabControl1->setCurrentWidget(TabItem3); };
    connect(folderTree, &FolderTree::folderListsLoaded, TabItem2, &BookmarksTab::showRecordFolder);
    connect(folderTree, &FolderTree::folderListsLoaded, TabItem3, &PasswordsTab::showRecordFolder);
    // Reads the folder tree at each call, so the tabs always get its current entries, not a copy
    // taken here.
    const auto parentList = [this] { return folderTree->parentEntries(); };
    TabItem2->parentFolderList = parentList;
    TabItem3->parentFolderList = parentList;

    // One routine is shared by every part that opens pages, so each one passes through the
    // no-reload check in RunBrowser.
    const auto runBrowser = [this](const QString& url) { RunBrowser(url); };
    groupEditor = new GroupEditor(*TabItem1, tables_, state_, prompter_, this);
    searchEngines = new SearchEngines(*TabItem1, tables_, state_, prompter_, this);
    searchEngines->RunBrowser = runBrowser;
    TabItem2->RunBrowser = runBrowser;
    TabItem3->RunBrowser = runBrowser;
    options_.RunBrowser = runBrowser;
    options_.SetGridColor = [this] { SetGridColor(); };

    favorites =
        new FavoritesView(*TabItem1->tileList(), state_, globals_, prompter_, *progress_, this);
    favorites->RunBrowser = runBrowser;
    favorites->setMessage = [this](const QString& text) {
        Label1->setText(text);
        Label1->setVisible(true);
    };
    favorites->enableAddButton = [this] { TAddBtn->setEnabled(true); };
    // Subtracting the menu's height from the button's top-left corner puts the menu's bottom edge
    // there, so the menu opens upward over the button.
    connect(PopUp5, &QToolButton::clicked, this, [this] {
        favorites->showFavoritesMenu(PopUp5->mapToGlobal(QPoint(0, 0)) -
                                     QPoint(0, favorites->PopupMenu5->sizeHint().height()));
    });

    // Routines of the opening sequence. The ReloadFolderTiles step runs folderTableOpened, which
    // also loads the record tiles, not the bare ReloadFolderTiles.
    OpeningSteps& steps = session_.steps;
    steps.LoadGroupLists = [this] { LoadGroupLists(); };
    steps.LoadPriorityLists = [this] { LoadPriorityLists(); };
    steps.LoadSearchEngineList = [this] { searchEngines->LoadSearchEngineList(); };
    steps.ReloadFolderTiles = [this] { folderTableOpened(); };
    steps.LoadFavFolders = [this] { folderTree->LoadFavFolders(); };
    steps.SelectCurrentFolder = [this] { folderTree->SelectCurrentFolder(); };
    steps.ShowFolderKind = [this] { folderTree->ShowFolderKind(); };
    steps.ShowPassword = [this] { TabItem3->ShowPassword(); };
    tables_.setLoadGroupLists([this] { LoadGroupLists(); });
    // Colors are set once every tab is attached. The URL intake is wired last because it uses the
    // tabs' widgets and the progress reporter.
    SetTileListColors();
    connectUrlIntake();
}

void TLinkvale1::connectUrlIntake() {
    intake = std::make_unique<UrlIntake>(tables_.ClientDataSet2, tables_.ClientDataSet3,
                                         state_.records, prompter_, *progress_);
    // Gives an empty name while no group is chosen (index -1), which is how LoadGroupLists leaves
    // the box.
    intake->chosenGroup = [this] {
        const QComboBox* groups = TabItem1->CMBGROUP1;
        return groups->currentIndex() >= 0 ? groups->itemText(groups->currentIndex()) : QString();
    };
    // The folder tiles are reloaded before the record tiles, which are reloaded with an empty
    // filter.
    intake->reloadBookmarkTiles = [this] {
        TabItem2->LoadBookmarkFolderTiles();
        TabItem2->LoadBookmarkTiles(QString());
    };
    intake->reloadPasswordTiles = [this] {
        TabItem3->LoadPasswordFolderTiles();
        TabItem3->LoadPasswordTiles(QString());
    };
    auto* bookmarkDrops = new UrlDropTarget(
        [this](const DroppedLinks& links) { intake->DropBookmarkUrls(links); }, this);
    // Dropping links on any of these widgets, the EMail tab's Edit19 among them, adds bookmarks.
    // The Passwords tab's widgets below add password records instead.
    for (QWidget* target :
         std::initializer_list<QWidget*>{TabItem2->tileList(), TabItem2->Panel2, TabItem2->Edit4,
                                         TabItem2->Edit5, TabItem2->Memo1, TabItem5->Edit19})
        bookmarkDrops->watch(target);
    auto* passwordDrops = new UrlDropTarget(
        [this](const DroppedLinks& links) { intake->DropPasswordUrls(links); }, this);
    for (QWidget* target :
         std::initializer_list<QWidget*>{TabItem3->tileList(), TabItem3->Panel3, TabItem3->Edit9,
                                         TabItem3->Edit11, TabItem3->Edit12, TabItem3->Memo2})
        passwordDrops->watch(target);
}

// Dereferences progress_ without a check, so it must be set before anything calls this.
ProgressReporter& TLinkvale1::progress() {
    return *progress_;
}

// A missing add-URL window makes the button do nothing.
void TLinkvale1::TAddBtnClick() {
    if (addUrlWindow_ == nullptr)
        return;
    addUrlWindow_->exec();
    // The global cancel flag decides, not the dialog's result. The URL comes from CURWIN_URL, not
    // from the dialog.
    if (globals_.CANCEL_FLG)
        return;
    const QString url = state_.CURWIN_URL;
    // A URL already stored as a bookmark or password is not added again. The list choice is taken
    // only when addListMember is set.
    if (addUrlWindow_->RDBOOKMRK->isChecked()) {
        if (!intake->BookmarkExists(url))
            intake->AddBookmarkUrl(url);
    } else if (addUrlWindow_->RDPASSWORD->isChecked()) {
        if (!intake->PasswordUrlExists(url))
            intake->AddPasswordUrl(url);
    } else if (addUrlWindow_->RDLIST->isChecked() && addListMember) {
        addListMember(url);
    }
}

// Only the BookMarks list is turned to its first page here. ReloadFolderTiles does this for the
// EMail list.
void TLinkvale1::folderTableOpened() {
    ReloadFolderTiles();
    TabItem2->LoadBookmarkTiles(QString());
    TabItem3->LoadPasswordTiles(QString());
    if (TabItem2->tileList()->count() > 0)
        TabItem2->tileList()->showFirstPage();
}

// All three lists are frozen and cleared together and thawed only after every tile is added. A
// return tile, added first, leads a list only while that tab has a parent folder open.
void TLinkvale1::ReloadFolderTiles() {
    TileList& bookmarks = *TabItem2->tileList();
    TileList& passwords = *TabItem3->tileList();
    TileList& email = *TabItem5->tileList();
    for (TileList* list : {&bookmarks, &passwords, &email}) {
        list->beginUpdate();
        list->clear();
    }
    const auto arrowUp = state_.BMP_PATH + QStringLiteral("Arrow-up") + state_.ICON_TYPE;
    if (!TabItem2->browser->CURPARENT_FLDR.isEmpty())
        addReturnTile(bookmarks, TileListKind::Records, arrowUp);
    if (!TabItem3->browser->CURPARENT_FLDR.isEmpty())
        addReturnTile(passwords, TileListKind::Records, arrowUp);
    if (!TabItem5->CURPARENT_FLDR5.isEmpty())
        addReturnTile(email, TileListKind::Email, arrowUp);
    // One level, the BookMarks tab's current folder, serves all three lists.
    const QString level = TabItem2->browser->CURPARENT_FLDR;
    const auto icon = [this](const char* name) {
        return state_.BMP_PATH + QString::fromLatin1(name) + state_.ICON_TYPE;
    };
    const Table& folders = tables_.ClientDataSet13;
    addFolderTiles(bookmarks, TileListKind::Records, folders, level, BookmarkFolderKinds,
                   icon("FolderWorld"), true);
    addFolderTiles(email, TileListKind::Email, folders, level, EmailFolderKinds,
                   icon("FolderWorld"), false);
    addFolderTiles(passwords, TileListKind::Records, folders, level, PasswordFolderKinds,
                   icon("Password"), true);
    for (TileList* list : {&bookmarks, &passwords, &email})
        list->endUpdate();
    // An empty EMail list is not asked for a page.
    if (email.count() > 0)
        email.showFirstPage();
}

// Each list gets the same color for both of its fill and text parameters. The colors are taken
// from the stored RGBA values.
void TLinkvale1::SetTileListColors() {
    const QColor fill = QColor::fromRgba(state_.FOLDERTILE_CLR);
    const QColor text = QColor::fromRgba(state_.DETAILTILE_CLR);
    for (RecordTab* tab :
         std::initializer_list<RecordTab*>{TabItem1, TabItem2, TabItem3, TabItem4, TabItem5}) {
        tab->tileList()->setFillColor(fill, fill);
        tab->tileList()->setTextColors(text, text);
    }
}

// Indexes above 16 pick "pushpanel": 17 gives "pushpanel", 16 gives "panelstyle". Unpolishing and
// then polishing makes the style sheet match the panels again on the new property. The tile colors
// are then set again from the current state.
void TLinkvale1::SetGridColor(int styleIndex) {
    const QString style =
        styleIndex > 16 ? QStringLiteral("pushpanel") : QStringLiteral("panelstyle");
    for (QWidget* panel :
         std::initializer_list<QWidget*>{TabItem1->Panel1, TabItem2->Panel2, TabItem3->Panel3,
                                         TabItem4->Panel4, TabItem2->Panel5, TabItem5->Panel6}) {
        panel->setProperty("panelStyle", style);
        panel->style()->unpolish(panel);
        panel->style()->polish(panel);
    }
    SetTileListColors();
}

void TLinkvale1::LoadGroupLists() {
    // SKIP_FLG is raised while the boxes are refilled and then set back to its earlier value, not
    // cleared, so a caller that was already skipping keeps skipping.
    const bool wasSkipping = state_.records.SKIP_FLG;
    state_.records.SKIP_FLG = true;
    QStringList names;
    const Table& groups = tables_.ClientDataSet8;
    if (groups.isOpen()) {
        const int name = groups.fieldIndex(QStringLiteral("GroupName"));
        groups.forEachRecord(
            [&](const Table::RecordView& group) { names.append(group.text(name)); });
    }
    QList<QComboBox*> groupBoxes{TabItem2->CMBGROUP, TabItem1->CMBGROUP1, TabItem3->CMBGROUP2,
                                 TabItem4->CMBGROUP3, TabItem5->CMBGROUP4};
    if (optionsWindow_ != nullptr)
        groupBoxes.append(optionsWindow_->CMBGROUP);
    for (QComboBox* box : groupBoxes) {
        // Blocks the box's signals so that clearing and refilling it does not report a change of
        // selection.
        const QSignalBlocker quiet(box);
        // The text typed in an editable box is kept across the refill. A box that cannot be edited
        // is left blank.
        const QString typed = box->isEditable() ? box->currentText() : QString();
        box->clear();
        box->addItems(names);
        // No entry is chosen until a record or the user chooses one.
        box->setCurrentIndex(-1);
        if (box->isEditable())
            box->setEditText(typed);
    }
    if (TabItem2->binding != nullptr)
        TabItem2->binding->refresh();
    if (TabItem3->binding != nullptr)
        TabItem3->binding->refresh();
    state_.records.SKIP_FLG = wasSkipping;
}

void TLinkvale1::LoadPriorityLists() {
    // Takes entries 1 to 10 of the priority array, leaving out entry 0. mid returns fewer when the
    // array is shorter.
    const QStringList priorities = PRIORITY_ARR().mid(1, 10);
    QList<QComboBox*> priorityBoxes{TabItem2->CMBPRIORTY, TabItem3->CMBPRIORTY2,
                                    TabItem4->CMBPRIORTY3, TabItem5->CMBPRIORTY4};
    if (optionsWindow_ != nullptr)
        priorityBoxes.append(optionsWindow_->CMBPRIORITY);
    for (QComboBox* box : priorityBoxes) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->addItems(priorities);
        box->setCurrentIndex(-1);
    }
    if (TabItem3->binding != nullptr)
        TabItem3->binding->refresh();
    // Only the Passwords tab's binding is refreshed. The BookMarks tab sets its priority box
    // itself.
    TabItem2->SyncPriorityCombo();
}

void TLinkvale1::RunBrowser(const QString& url) {
    if (optionsWindow_ != nullptr) {
        QStringList opened = optionsWindow_->noReloadEntries();
        // A positive count from CheckNoReload stops here, leaving the labels untouched. Otherwise
        // the list, which CheckNoReload may have changed, is written back.
        if (CheckNoReload(opened, url) > 0)
            return;
        optionsWindow_->setNoReloadEntries(opened);
    }
    // A blank or all-space URL opens nothing but still updates the labels. The wait cursor is
    // shown only while the page is handed over.
    if (!url.trimmed().isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Handed to the desktop, which starts the browser on its own: a
        // browser that fails to start is its affair, not the window's.
        pages_.open(url);
        QApplication::restoreOverrideCursor();
    }
    Label2->setVisible(true);
    Label1->setText(url);
    Label1->setVisible(true);
    // Repaints at once so the URL shows before the event loop runs again.
    Label1->repaint();
}

} // namespace linkvale
