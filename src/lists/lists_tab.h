#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/tables.h"
#include "tiles/record_tab.h"

#include <QHash>
#include <QIcon>
#include <QStringList>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;

namespace linkvale {

class EditingPanel;
class FieldBinding;
class ListMembers;
class ListTiles;
class Prompter;
class RecordEditor;
struct DroppedLinks;

// The Lists tab: lists of web sites as tiles beside the current list's
// fields, its members and its schedule.
class ListsTab : public RecordTab {
    Q_OBJECT
public:
    explicit ListsTab(PickLists& choices, QWidget* parent = nullptr);
    ~ListsTab() override;

    // Binds the tab to the list and page tables and the run-time state.
    void attach(Tables& tables, MainWindowState& state, const Globals& globals, Prompter& prompter);

    void LayoutListsTab();
    void layoutTab() override { LayoutListsTab(); }
    // The widgets that take dropped addresses as pages of the current list.
    QList<QWidget*> dropTargets() const;

    // The current list, as its name box shows it.
    QString currentListName() const;
    // The addresses in the page box, in order.
    QStringList memberAddresses() const;
    // The display time the box shows for the current list; empty for none.
    QString displayTime() const;

    void RefillMemberBox();
    void Edit29Change();
    // Stores pages in the current list and shows every list again, the
    // current one kept.
    void AddListMember(const QString& address);
    void AddListMembers(const QStringList& dropped);
    void DropListUrls(const DroppedLinks& links);
    void TLDelBtnClick();
    void ListBox1ItemClick();
    void ListBox1DblClick();
    void TLSaveBtnClick();
    // Puts one of the program's pictures on the Run button.
    void showRunPicture(const QString& picture);

    std::function<void(const QString&)> RunBrowser;

    ListTiles* tiles = nullptr;
    FieldBinding* binding = nullptr;
    RecordEditor* editor = nullptr;

    QToolButton* TLAddBtn;
    QToolButton* TLEditBtn;
    QToolButton* TLSaveBtn;
    QToolButton* TLDelBtn;
    QToolButton* TLUndoBtn;
    QToolButton* TLIconBtn;
    QToolButton* TLPriorBtn;
    QToolButton* TLNextBtn;
    QToolButton* TLSortBtn;
    QToolButton* TLRunBtn;

    EditingPanel* Panel4;
    QLineEdit* Edit29;
    QLineEdit* Edit18;
    QComboBox* CMBGROUP3;
    QComboBox* CMBPRIORTY3;
    QPlainTextEdit* Memo3;
    QComboBox* CMBTIME;
    QComboBox* CMBDURT;
    QLabel* Label27;
    QListWidget* ListBox1;
    QCheckBox* CHKAUTORUN;
    QLabel* Label24;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolBar();
    void buildPanel();
    void deletePage(QListWidgetItem& entry);
    void deleteCurrentList(const QString& listName);

    PickLists& choices_;
    Tables* tables_ = nullptr;
    MainWindowState* state_ = nullptr;
    const Globals* globals_ = nullptr;
    Prompter* prompter_ = nullptr;
    std::unique_ptr<ListMembers> members_;
    QString memberBoxList_; // the list whose pages the page box shows
    QHash<QString, QIcon> runPictures_;
};

} // namespace linkvale
