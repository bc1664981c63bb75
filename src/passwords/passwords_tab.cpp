/*
 * Builds the Passwords tab's tool bar and editing panel and ties them to the password table
 * ClientDataSet3. The constructor only places widgets. attach must run before records show, since
 * it builds the tile browser, the field binding and the record editor, and installs the table's
 * before-post rule and listener. Most fields are bound to columns directly, but the password box
 * Edit14 is not. ClientDataSet3BeforePost scrambles its text, or the text an import put in
 * passwordToStore, into the Password column. ShowPassword unscrambles the stored value back into
 * the box whenever the hidden ID box changes. The folder chooser LISTPASFLDR works the same way:
 * showRecordFolder fills it from the record, and the save reads it back.
 */
#include "passwords/passwords_tab.h"

#include "platform/prompter.h"
#include "store/password_scrambler.h"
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
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

namespace linkvale {

PasswordsTab::PasswordsTab(PickLists& choices, QWidget* parent)
    : RecordTab(QStringLiteral("TileList3"), 3, 3, parent), choices_(choices) {
    buildToolBar();
    Panel3 = new EditingPanel(QStringLiteral("Panel3"));
    setEditingSide(Panel3->inScrollArea(EditingPanel::LeastPanelWidth, 0));
    buildPanel();
    addStyledPanel(Panel3);
    // The group, priority and folder boxes take their entries from the shared pick lists in
    // choices_, which attach later watches for changes.
    offerGroups(*CMBGROUP2, choices.groups);
    offerPriorities(*CMBPRIORTY2, choices.priorities);
    // The folder chooser offers only folders of the PasswordFolderKinds kinds.
    offerFolders(*LISTPASFLDR, choices.folders, PasswordFolderKinds);
    TopBarRole& role = topBarRole();
    role.importButton.text = QStringLiteral("Import Passwords");
    role.importButton.hint = QStringLiteral(
        "Import Passwords from Google Chrome or Microsoft Edge to Linkvale Password BookMarks. ");
    role.exportButton.text = QStringLiteral("Export Passwords");
    role.exportButton.hint = QStringLiteral(
        "Export Passwords from Linkvale Passwords to Google Chrome or Microsoft Edge. ");
}

// Dropped addresses are watched on the tile list, the panel, the company, URL and description
// fields and the memo; the name, user, password and search boxes are not included.
QList<QWidget*> PasswordsTab::dropTargets() const {
    return {tileList(), Panel3, Edit9, Edit11, Edit12, Memo2};
}

// Before attach builds the browser there is no current folder; a function-local static empty
// string is returned so the reference stays valid.
const QString& PasswordsTab::currentFolder() const {
    static const QString none;
    return browser != nullptr ? browser->CURPARENT_FLDR : none;
}

void PasswordsTab::buildToolBar() {
    TPAddBtn =
        addToolButton(QStringLiteral("TPAddBtn"), QStringLiteral("record-add"),
                      QStringLiteral("Add Password BookMark URL Information to Linkvale. "
                                     "Drag URL from Browser and Drop on Tiles or URL Field"));
    TPPassBtn = addToolButton(
        QStringLiteral("TPPassBtn"), QStringLiteral("record-edit"),
        QStringLiteral("Edit Password BookMark URL Information to Linkvale Information"));
    TPSaveBtn = addToolButton(QStringLiteral("TPSaveBtn"), QStringLiteral("record-save"),
                              QStringLiteral("Save Password BookMark URL Information to Linkvale"));
    TPDelBtn =
        addToolButton(QStringLiteral("TPDelBtn"), QStringLiteral("record-delete"),
                      QStringLiteral("Delete Password BookMark URL Information to Linkvale"));
    TPUndoBtn = addToolButton(QStringLiteral("TPUndoBtn"), QStringLiteral("record-undo"),
                              QStringLiteral("Undo Password BookMark URL Information to Linkvale"));
    TPIconBtn = addToolButton(QStringLiteral("TPIconBtn"), QStringLiteral("record-icon"),
                              QStringLiteral("Add Icon Password BookMark URL to Linkvale"));
    // The separator splits the record editing buttons from the browsing buttons.
    toolBar()->addSeparator();
    TPPriorBtn = addToolButton(QStringLiteral("TPPriorBtn"), QStringLiteral("record-back"),
                               QStringLiteral("Move Back one Record."));
    TPNextBtn = addToolButton(QStringLiteral("TPNextBtn"), QStringLiteral("record-next"),
                              QStringLiteral("Move Forward one Record."));
    TPSortBtn = addToolButton(QStringLiteral("TPSortBtn"), QStringLiteral("record-sort"),
                              QStringLiteral("Display Records in Different Orders."));
    TPFoldrBtn = addToolButton(QStringLiteral("TPFoldrBtn"), QStringLiteral("record-folders"),
                               QStringLiteral("Display Records in Folder Order."));
}

void PasswordsTab::buildPanel() {
    EditingPanel& p = *Panel3;
    const int x = EditingPanel::FieldLeft;
    const int h = EditingPanel::FieldHeight;
    QList<PanelRow> rows;
    // Places a caption and a 415-wide line edit at the given top and records the pair as a panel
    // row, so arrangeBelow can stack it later.
    const auto field = [&](const QString& label, const QString& caption, const QString& name,
                           int top, const QString& hint) {
        QLabel* shown = p.placeFieldLabel(label, caption, top);
        auto* edit = p.place<QLineEdit>(name, QRect(x, top, 415, h), hint);
        rows.append({shown, {edit}});
        return edit;
    };
    // The single fields sit 36 apart at 12, 48, 84 and 120; group/priority follows at 156,
    // user/password at 192 and the memo at 228.
    Edit9 =
        field(QStringLiteral("Label14"), QStringLiteral("Company Name:"), QStringLiteral("Edit9"),
              12, QStringLiteral("Enter Company Name to sort by Company"));
    Edit10 =
        field(QStringLiteral("Label15"), QStringLiteral("Web Page Name:"), QStringLiteral("Edit10"),
              48, QStringLiteral("Enter or Change Web Page Name in Password Database"));
    Edit11 =
        field(QStringLiteral("Label16"), QStringLiteral("Web Page URL:"), QStringLiteral("Edit11"),
              84, QStringLiteral("Drag or Drop URL from Browser to this Field"));
    Edit12 = field(QStringLiteral("Label17"), QStringLiteral("Web Page Descripn:"),
                   QStringLiteral("Edit12"), 120,
                   QStringLiteral("Enter Description for Web Page in Password Database"));
    QLabel* groupCaption =
        p.placeFieldLabel(QStringLiteral("Label18"), QStringLiteral("Group/Priority:"), 156);
    // Paired controls are 206 wide with a 2-pixel gap, so the right one starts at x + 208 and ends
    // at x + 414, one short of a full field.
    CMBGROUP2 = p.place<QComboBox>(QStringLiteral("CMBGROUP2"), QRect(x, 156, 206, h),
                                   QStringLiteral("Select Group for Web Page"));
    CMBPRIORTY2 = p.place<QComboBox>(QStringLiteral("CMBPRIORTY2"), QRect(x + 208, 156, 206, h),
                                     QStringLiteral("Select Priority for Web Page"));
    QLabel* signOnCaption =
        p.placeFieldLabel(QStringLiteral("Label19"), QStringLiteral("User ID/Password:"), 192);
    Edit13 = p.place<QLineEdit>(QStringLiteral("Edit13"), QRect(x, 192, 206, h),
                                QStringLiteral("Enter or Paste User Name or ID to enter Web Site"));
    Edit14 = p.place<QLineEdit>(QStringLiteral("Edit14"), QRect(x + 208, 192, 206, h),
                                QStringLiteral("Enter or Paste User Password to enter Web Site"));
    Edit14->setEchoMode(QLineEdit::Password);
    // The filter lets a double-click on the password box toggle its masking; see eventFilter.
    Edit14->installEventFilter(this);
    Memo2 = p.place<QPlainTextEdit>(QStringLiteral("Memo2"), QRect(x, 228, 415, 100),
                                    QStringLiteral("Enter Comments for Web Page or Click Source "
                                                   "Button to View Web Page Source Code"));
    Label28 = p.placeFieldLabel(QStringLiteral("Label28"), QStringLiteral("Source/Comments:"), 228);
    // The search row sits 2 below the memo's end (228 + 100 + 2 = 330); Label48 likewise sits 2
    // below the folder list (358 + 120 + 2 = 480).
    Edit15 = p.place<QLineEdit>(QStringLiteral("Edit15"), QRect(x, 330, 206, h),
                                QStringLiteral("Enter Search Word for Web Page"));
    Edit16 = p.place<QLineEdit>(QStringLiteral("Edit16"), QRect(x + 208, 330, 206, h),
                                QStringLiteral("Enter Search Word for Web Page"));
    Label20 = p.placeFieldLabel(QStringLiteral("Label20"), QStringLiteral("Search Words:"), 330);
    LISTPASFLDR = p.place<QListWidget>(
        QStringLiteral("LISTPASFLDR"), QRect(x, 358, 415, 120),
        QStringLiteral("Select Favorite or Bookmark Folder for Web Page in the Database"));
    Label21 =
        p.placeFieldLabel(QStringLiteral("Label21"), QStringLiteral("Select Parent Folder:"), 358);
    Label48 = p.placeLabel(QStringLiteral("Label48"), QString(), QRect(x, 480, 415, 20));
    // Edit31 is hidden and read-only; it only carries the record's ID, and attach connects its
    // textChanged to Edit31Change.
    Edit31 = p.place<QLineEdit>(QStringLiteral("Edit31"), QRect(x, 0, 415, h));
    Edit31->setVisible(false);
    Edit31->setReadOnly(true);

    rows.append({{groupCaption, {CMBGROUP2, CMBPRIORTY2}},
                 {signOnCaption, {Edit13, Edit14}},
                 {Label28, {Memo2}, 44, 1},
                 {Label20, {Edit15, Edit16}},
                 {Label21, {LISTPASFLDR}, 48, 1},
                 {nullptr, {Label48}, 20}});
    p.arrangeBelow(QSize(520, 560), rows);
    // LayoutPasswordsTab does nothing while the rows from arrangeBelow are in use.
    Panel3->layout = [this] { LayoutPasswordsTab(); };
}

void PasswordsTab::attach(Tables& tables, MainWindowState& state, Globals& globals,
                          Prompter& prompter) {
    // The pointers are kept for the before-post rule, ShowPassword and showRecordFolder, which all
    // need them after attach.
    tables_ = &tables;
    state_ = &state;
    globals_ = &globals;
    Table& passwords = tables.ClientDataSet3;

    RecordTileShape shape;
    shape.parentField = QStringLiteral("ParentFolder");
    shape.captionField = QStringLiteral("URLPassName");
    shape.detailField = QStringLiteral("URLPassLoct");
    shape.iconField = QStringLiteral("PassIconLoct");
    shape.homeSortKey = QStringLiteral("URLPassLoct");
    shape.nameSortKey = QStringLiteral("URLPassName");
    shape.folderKinds = QStringLiteral("ACDP");
    shape.folderIcon = QStringLiteral("Password");
    shape.trimCaptions = true;
    browser = new RecordBrowser(*tileList(), shape, tileSettings(state, globals), this);
    browser->records = &passwords;
    browser->folders = &tables.ClientDataSet13;
    browser->groups = &tables.ClientDataSet8;
    browser->priorityBox = CMBPRIORTY2;
    browser->folderChooser = LISTPASFLDR;
    // A record's page is opened only when the run-browser setting is on and RunBrowser has been
    // set by the room.
    browser->openPage = [this](const QString& url) {
        if (state_->RUNBRWSR_FLG && RunBrowser)
            RunBrowser(url);
    };
    browser->attachSortButton(TPSortBtn);
    // A saved record's tile shows what was stored.
    browser->followStoredRecords();
    connect(TPFoldrBtn, &QToolButton::clicked, browser, &RecordBrowser::returnToFolders);

    // Edit14 is left unbound because the Password column holds scrambled text, which the
    // before-post rule writes and ShowPassword decodes.
    binding = new FieldBinding(passwords, this);
    binding->reportError = [&prompter](const QString& message) { prompter.error(message); };
    binding->bind(Edit9, QStringLiteral("CompanyName"));
    binding->bind(Edit10, QStringLiteral("URLPassName"));
    binding->bind(Edit11, QStringLiteral("URLPassLoct"));
    binding->bind(Edit12, QStringLiteral("PassDescrp"));
    binding->bind(CMBGROUP2, QStringLiteral("Group"));
    binding->bind(CMBPRIORTY2, QStringLiteral("Priority"));
    binding->bind(Edit13, QStringLiteral("UserID"));
    binding->bind(Memo2, QStringLiteral("PassMemo"));
    binding->bind(Edit15, QStringLiteral("Search1"));
    binding->bind(Edit16, QStringLiteral("Search2"));
    // LastUpdated and ID are display-only here; the before-post rule is what sets LastUpdated.
    binding->show(Label48, QStringLiteral("LastUpdated"));
    binding->show(Edit31, QStringLiteral("ID"));
    // A change of the shown ID reloads the password box for the newly shown record.
    connect(Edit31, &QLineEdit::textChanged, this, &PasswordsTab::Edit31Change);

    RecordEditor::Settings editing;
    editing.deleteNameField = QStringLiteral("CompanyName");
    editing.iconField = QStringLiteral("PassIconLoct");
    editing.iconFilter = pictureDialogFilter(
        QStringLiteral("Bitmaps|*.bmp|Icons|*.ico;*.icns|Other Picture "
                       "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf"));
    editing.iconFilterGroup = 1;
    editor = new RecordEditor(passwords, prompter, editing, this);
    // After a record is appended the browser picks its shown folder, then typing starts at the
    // company name.
    editor->afterAppend = [this] {
        browser->chooseShownFolder();
        Edit9->setFocus();
    };
    editor->afterDelete = [this] { browser->returnToFolders(); };
    editor->connectButtons(
        {TPAddBtn, TPPassBtn, TPSaveBtn, TPDelBtn, TPUndoBtn, TPIconBtn, TPPriorBtn, TPNextBtn});
    watchEdits({&passwords, QStringLiteral("Password"), editing.deleteNameField,
                [this] { editor->save(); }, [this] { editor->undo(); }});

    // Every post of the password table passes through ClientDataSet3BeforePost, which fills the
    // columns the binding leaves out.
    passwords.setBeforePostRule([this](Table& table) { ClientDataSet3BeforePost(table); });
    // While a record is only browsed the folder chooser, which Save reads but
    // the binding does not fill, shows the record's own folder.
    passwords.addListener([this] { showRecordFolder(); });
    // Boxes refilled from the shared choices show this record's values again.
    connect(&choices_.groups, &PickList::changed, binding, &FieldBinding::refresh);
    connect(&choices_.priorities, &PickList::changed, binding, &FieldBinding::refresh);
    // A refilled folder list is pointed back at the record's folder, since the binding does not
    // fill that chooser as it does the group and priority boxes.
    connect(&choices_.folders, &PickList::changed, this, &PasswordsTab::showRecordFolder);
}

void PasswordsTab::showRecordFolder() {
    followRecordFolder(*LISTPASFLDR, tables_->ClientDataSet3, QStringLiteral("ParentFolder"),
                       folderSeparator(*state_));
}

void PasswordsTab::LoadPasswordFolderTiles() {
    browser->LoadFolderTiles();
}

void PasswordsTab::LoadPasswordTiles(const QString& group) {
    browser->LoadRecordTiles(group);
}

void PasswordsTab::LoadPasswordGroupTiles() {
    browser->LoadGroupTiles();
}

void PasswordsTab::LoadPasswordPriorityTiles() {
    browser->LoadPriorityTiles();
}

void PasswordsTab::LoadPasswordSearchTiles() {
    browser->LoadSearchTiles();
}

void PasswordsTab::TileList3ItemClick(int index) {
    browser->ItemClick(index);
}

void PasswordsTab::ClientDataSet3BeforePost(Table& passwords) {
    // With SKIP_FLG set the record is posted as it stands; nothing below, not even LastUpdated, is
    // written.
    if (state_->records.SKIP_FLG)
        return;
    // A box with no selection (index -1) leaves the stored group or priority unchanged.
    if (CMBGROUP2->currentIndex() >= 0)
        passwords.setField(QStringLiteral("Group"), CMBGROUP2->currentText());
    if (CMBPRIORTY2->currentIndex() >= 0)
        passwords.setField(QStringLiteral("Priority"), CMBPRIORTY2->currentText());
    // During an import, passwordToStore holds the file's password; otherwise Edit14's text is
    // used. Either way ConvertPassword scrambles it, and ShowPassword reads it back through
    // UnConvertPassword.
    passwords.setField(
        QStringLiteral("Password"),
        passwordScrambler().ConvertPassword(passwordToStore ? *passwordToStore : Edit14->text()));
    // A record without an icon gets the default icon file from the globals.
    if (passwords.text(QStringLiteral("PassIconLoct")).isEmpty())
        passwords.setField(QStringLiteral("PassIconLoct"), globals_->ICONURL_FILE);
    // The folder comes from the LISTPASFLDR selection, which is why an import first points that
    // list at the import folder.
    SetRecordFolder(passwords, chosenFolder(*LISTPASFLDR), choices_.folders.entries(),
                    PasswordFolderKinds, {QStringLiteral("ParentFolder")},
                    folderSeparator(*state_));
    passwords.setField(QStringLiteral("LastUpdated"), state_->records.now());
}

void PasswordsTab::Edit31Change() {
    // state_ is null until attach; SKIP_FLG suppresses the reload just as it suppresses the
    // before-post rule.
    if (state_ == nullptr || state_->records.SKIP_FLG)
        return;
    ShowPassword();
}

void PasswordsTab::ShowPassword() {
    // Without an open folder table it returns before clearing, so the box keeps its previous text.
    if (tables_ == nullptr || !tables_->ClientDataSet13.isOpen())
        return;
    Edit14->clear();
    const Table& passwords = tables_->ClientDataSet3;
    // A closed table, or a browsed table with no records, leaves the box empty; a table being
    // inserted into still has its fields read even when empty.
    if (!passwords.isOpen() || (passwords.state() == Table::State::Browsing && passwords.isEmpty()))
        return;
    const QString stored = passwords.text(QStringLiteral("Password"));
    // An empty stored password is not unscrambled, and the box stays cleared.
    if (!stored.isEmpty())
        Edit14->setText(passwordScrambler().UnConvertPassword(stored));
    // The folder chooser is refreshed too, so it matches the record whose password is now shown.
    showRecordFolder();
}

void PasswordsTab::togglePasswordMask() {
    Edit14->setEchoMode(Edit14->echoMode() == QLineEdit::Password ? QLineEdit::Normal
                                                                  : QLineEdit::Password);
}

bool PasswordsTab::eventFilter(QObject* watched, QEvent* event) {
    // Returning true consumes the double-click, so the line edit does not also select a word;
    // other objects and events go to RecordTab's filter.
    if (watched == Edit14 && event->type() == QEvent::MouseButtonDblClick) {
        togglePasswordMask();
        return true;
    }
    return RecordTab::eventFilter(watched, event);
}

void PasswordsTab::LayoutPasswordsTab() {
    // When the row arrangement is active, the rows place the controls and nothing is moved here.
    if (Panel3->arrangedInRows())
        return;
    // Example with w = 800 and h = 700: wide controls become 560. If the half is 280, each paired
    // control is 279 wide and its partner starts 281 to the right, so the pair spans 560 too. The
    // memo gets 700 - 430 = 270, and the folder list 700 - 270 - 290 = 140.
    const int w = Panel3->width();
    const int h = Panel3->height();
    for (QWidget* control :
         std::initializer_list<QWidget*>{Edit9, Edit10, Edit11, Edit12, LISTPASFLDR, Memo2})
        control->resize(w - 240, control->height());
    const int half = roundedHalf(Edit9->width());
    for (QWidget* control :
         std::initializer_list<QWidget*>{CMBGROUP2, CMBPRIORTY2, Edit13, Edit14, Edit15, Edit16})
        control->resize(half - 1, control->height());
    CMBPRIORTY2->move(CMBGROUP2->x() + CMBGROUP2->width() + 2, CMBPRIORTY2->y());
    Edit14->move(Edit13->x() + Edit13->width() + 2, Edit14->y());
    Edit16->move(Edit13->x() + Edit13->width() + 2, Edit16->y());
    // The memo is resized first because each later move reads the position just set above it:
    // search row 2 below the memo, folder list 2 below the search row, captions 2 below their
    // controls' tops, and Label48 2 below the list at the list's width.
    Memo2->resize(Memo2->width(), h - 430);
    Edit15->move(Edit15->x(), Memo2->y() + Memo2->height() + 2);
    Edit16->move(Edit16->x(), Memo2->y() + Memo2->height() + 2);
    LISTPASFLDR->move(LISTPASFLDR->x(), Edit15->y() + Edit15->height() + 2);
    LISTPASFLDR->resize(LISTPASFLDR->width(), h - Memo2->height() - 290);
    Label28->move(Label28->x(), Memo2->y() + 2);
    Label20->move(Label20->x(), Edit15->y() + 2);
    Label21->move(Label21->x(), LISTPASFLDR->y() + 2);
    Label48->move(Label48->x(), LISTPASFLDR->y() + LISTPASFLDR->height() + 2);
    Label48->resize(LISTPASFLDR->width(), Label48->height());
}

} // namespace linkvale
