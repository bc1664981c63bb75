#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/record_folder.h"
#include "store/tables.h"
#include "tiles/record_tab.h"

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace linkvale {

class EditingPanel;
class FieldBinding;
class Prompter;
class RecordBrowser;
class RecordEditor;

// The Passwords tab: log-in records as tiles beside the current record's fields.
class PasswordsTab : public RecordTab {
    Q_OBJECT
public:
    explicit PasswordsTab(PickLists& choices, QWidget* parent = nullptr);

    // Binds the tab to the password table and the run-time state.
    void attach(Tables& tables, MainWindowState& state, Globals& globals, Prompter& prompter);

    void LayoutPasswordsTab();
    void layoutTab() override { LayoutPasswordsTab(); }
    // The widgets that take addresses dropped on them as new log-in records.
    QList<QWidget*> dropTargets() const;
    // The folder the Passwords tab is in; empty at the top level.
    const QString& currentFolder() const;

    // Loaders of TileList3
    void LoadPasswordFolderTiles();
    void LoadPasswordTiles(const QString& group);
    void LoadPasswordGroupTiles();
    void LoadPasswordPriorityTiles();
    void LoadPasswordSearchTiles();
    void TileList3ItemClick(int index);

    // The password table's before-post rule: the choice boxes, the password
    // box (scrambled) and the folder chooser go into the record.
    void ClientDataSet3BeforePost(Table& passwords);
    void Edit31Change();

    std::function<void(const QString&)> RunBrowser;
    // Shows the current record's plain password in the password box and its
    // folder in the folder chooser.
    void ShowPassword();
    // The folder chooser shows the current record's folder, unless the record
    // is being edited or added and the chooser holds the choice made.
    void showRecordFolder();
    // A double click on the password box shows or hides its characters.
    void togglePasswordMask();
    // Bulk work hands each record's password to the before-post rule here
    // instead of typing it into the box; unset, the box's text is stored.
    std::optional<QString> passwordToStore;

    RecordBrowser* browser = nullptr;
    FieldBinding* binding = nullptr;
    RecordEditor* editor = nullptr;

    QToolButton* TPAddBtn;
    QToolButton* TPPassBtn;
    QToolButton* TPSaveBtn;
    QToolButton* TPDelBtn;
    QToolButton* TPUndoBtn;
    QToolButton* TPIconBtn;
    QToolButton* TPPriorBtn;
    QToolButton* TPNextBtn;
    QToolButton* TPSortBtn;
    QToolButton* TPFoldrBtn;

    EditingPanel* Panel3;
    QLineEdit* Edit9;
    QLineEdit* Edit10;
    QLineEdit* Edit11;
    QLineEdit* Edit12;
    QComboBox* CMBGROUP2;
    QComboBox* CMBPRIORTY2;
    QLineEdit* Edit13;
    QLineEdit* Edit14;
    QPlainTextEdit* Memo2;
    QLineEdit* Edit15;
    QLineEdit* Edit16;
    QListWidget* LISTPASFLDR;
    QLabel* Label20;
    QLabel* Label21;
    QLabel* Label28;
    QLabel* Label48;
    QLineEdit* Edit31;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void buildPanel();

    PickLists& choices_;
    Tables* tables_ = nullptr;
    MainWindowState* state_ = nullptr;
    Globals* globals_ = nullptr;
};

} // namespace linkvale
