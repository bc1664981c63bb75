#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/record_folder.h"
#include "store/tables.h"
#include "tiles/record_tab.h"

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

namespace linkvale {

class EditingPanel;
class FieldBinding;
class PageAnalysisPanel;
class Prompter;
class RecordBrowser;
class RecordEditor;

// The BookMarks tab: bookmark tiles beside the pages "Page Information"
// (the current bookmark's fields) and "Page Analysis" (its page source).
class BookmarksTab : public RecordTab {
    Q_OBJECT
public:
    explicit BookmarksTab(PickLists& choices, QWidget* parent = nullptr);

    // Binds the tab to the bookmark table and the run-time state.
    void attach(Tables& tables, MainWindowState& state, Globals& globals, Prompter& prompter);

    void LayoutBookMarksTab();
    void layoutTab() override { LayoutBookMarksTab(); }
    // The first user's bookmarks show on the "Page Information" page.
    void reloadAfterOpening() override;
    // The widgets that take addresses dropped on them as new bookmarks.
    QList<QWidget*> dropTargets() const;
    // The folder the BookMarks tab is in; the folder tiles of every tab are
    // that folder's sub-folders.
    const QString& currentFolder() const;
    void TabControl2Change();

    // Loaders of TileList2
    void LoadBookmarkFolderTiles();
    void LoadBookmarkTiles(const QString& group);
    void LoadBookmarkGroupTiles();
    void LoadBookmarkPriorityTiles();
    void LoadBookmarkSearchTiles();
    void TileList2ItemClick(int index);

    // The bookmark table's before-post rule: the choice boxes and the folder
    // chooser go into the record.
    void ClientDataSet2BeforePost(Table& urls);
    void EditURLChange();
    void Edit5Change();
    void SyncPriorityCombo();
    // The folder chooser shows the current bookmark's folder, unless the
    // bookmark is being edited or added and the chooser holds the choice made.
    void showRecordFolder();

    std::function<void(const QString&)> RunBrowser;

    RecordBrowser* browser = nullptr;
    FieldBinding* binding = nullptr;
    RecordEditor* editor = nullptr;

    QToolButton* TUAddBtn;
    QToolButton* TUEditBtn;
    QToolButton* TUSaveBtn;
    QToolButton* TUDelBtn;
    QToolButton* TUUndoBtn;
    QToolButton* TUIconBtn;
    QToolButton* TUBackBtn;
    QToolButton* TUNextBtn;
    QToolButton* TUSortBtn;
    QToolButton* TUToggleBtn;

    QTabWidget* TabControl2;
    QWidget* TabItem6;
    QWidget* TabItem7;
    EditingPanel* Panel2;
    PageAnalysisPanel* Panel5;

    QLineEdit* Edit4;
    QLineEdit* Edit5;
    QLineEdit* Edit6;
    QComboBox* CMBGROUP;
    QComboBox* CMBPRIORTY;
    QPlainTextEdit* Memo1;
    QLineEdit* Edit7;
    QLineEdit* Edit8;
    QListWidget* LISTUFLDR;
    QLabel* Label9;
    QLabel* Label12;
    QLabel* Label13;
    QLabel* Label47;
    QLineEdit* EditURL;

private:
    void buildToolBar();
    void buildPageInformation();
    void bookmarkChosen();

    PickLists& choices_;
    Tables* tables_ = nullptr;
    MainWindowState* state_ = nullptr;
    Globals* globals_ = nullptr;
};

} // namespace linkvale
