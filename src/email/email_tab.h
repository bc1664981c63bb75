#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/tables.h"
#include "tiles/record_tab.h"

#include <functional>
#include <utility>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;

namespace linkvale {

class EditingPanel;
class EmailTiles;
class FieldBinding;
class Prompter;
class RecordEditor;

// The Saved EMail tab: saved web-mail messages as tiles beside the current
// message's fields.
class EmailTab : public RecordTab {
    Q_OBJECT
public:
    explicit EmailTab(PickLists& choices, QWidget* parent = nullptr);

    // Binds the tab to the e-mail table and the run-time state.
    void attach(Tables& tables, MainWindowState& state, const Globals& globals, Prompter& prompter);

    void LayoutEMailTab();
    void layoutTab() override { LayoutEMailTab(); }
    // The widgets of this tab that take dropped addresses as new bookmarks.
    QList<QWidget*> bookmarkDropTargets() const;
    // The widgets that take dropped message pages as saved e-mails.
    QList<QWidget*> emailDropTargets() const;

    // "S" or "R", as the kind box shows.
    QString kindLetter() const;
    // "S" or "R": the kind the person last chose in the kind box ("R" until
    // then). New e-mails take it, whatever kind the box shows for the e-mail
    // looked at.
    QString chosenKind() const { return chosenKind_; }
    // Chooses a folder in the folder chooser, where a new e-mail's folder is
    // taken from: the top level when `folder` is empty.
    void chooseFolder(const std::pair<QString, QString>& parentAndFolder);
    // A dropped e-mail, stored, is made current by its record number and
    // waits in edit mode for the message's texts to be pasted over its prompts.
    void editNewEmail(qint64 id);

    // The e-mail table's before-post rule: the folder chooser goes into the
    // record, and a record without a kind takes the one chosen.
    void ClientDataSet6BeforePost(Table& emails);
    // The current e-mail changed: the folder chooser and the kind box show
    // its own; the kind the person chose for new e-mails stays.
    void EditEMUrlChange();
    void LISTEMFLDRChange();
    // At sign-on: the chooser and the attachments follow the current e-mail.
    void SelectEmailRootFolder();
    void TEEditBtnClick();
    void TESaveBtnClick();
    void TEDelBtnClick();
    void TEIconBtnClick();

    EmailTiles* tiles = nullptr;
    FieldBinding* binding = nullptr;
    RecordEditor* editor = nullptr;

    QToolButton* TEAddBtn;
    QToolButton* TEEditBtn;
    QToolButton* TESaveBtn;
    QToolButton* TEDelBtn;
    QToolButton* TEUndoBtn;
    QToolButton* TEIconBtn;
    QToolButton* TEPriorBtn;
    QToolButton* TENextBtn;
    QToolButton* TESortBtn;
    QComboBox* CMBDATATYP;

    EditingPanel* Panel6;
    QLineEdit* Edit19;
    QLineEdit* Edit20;
    QLineEdit* Edit21;
    QComboBox* CMBGROUP4;
    QComboBox* CMBPRIORTY4;
    QPlainTextEdit* Memo4;
    QLabel* Label37;
    QDateEdit* DateEdit1;
    QLineEdit* Edit22;
    QLineEdit* Edit23;
    QListWidget* LISTEMFLDR;

    QLabel* Label34;
    QLabel* Label35;
    QLabel* Label36;
    QLineEdit* EditEMUrl;

private:
    void buildToolBar();
    void buildPanel();
    bool emailsOpen() const;
    // The kind box shows a kind; only the person's choice is remembered.
    void showKind(const QString& letter);

    PickLists& choices_;
    Tables* tables_ = nullptr;
    MainWindowState* state_ = nullptr;
    const Globals* globals_ = nullptr;
    Prompter* prompter_ = nullptr;
    QString chosenKind_ = QStringLiteral("R");
};

} // namespace linkvale
