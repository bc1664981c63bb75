/*
 * Shows and edits one saved e-mail at a time beside its tiles, and stores what is typed into the
 * e-mail table. The constructor builds the toolbar and the editing panel, and fills the group,
 * priority and folder boxes from the shared choices. attach() must come next: it creates the
 * tiles, binds the fields to table columns, sets up the record editor and installs the before-post
 * rule. The kind box and the folder chooser are not bound. The table's listener makes them show
 * the current e-mail's own values, and the before-post rule writes them back on Save. chosenKind_
 * holds the kind the person picked and is used for new e-mails.
 */
#include "email/email_tab.h"

#include "email/email_rules.h"
#include "email/email_tiles.h"
#include "platform/prompter.h"
#include "store/date_key.h"
#include "store/filter_expression.h"
#include "store/record_folder.h"
#include "store/record_rules.h"
#include "store/table_error.h"
#include "tiles/choice_boxes.h"
#include "tiles/editing_panel.h"
#include "tiles/field_binding.h"
#include "tiles/folder_chooser.h"
#include "tiles/layout_rules.h"
#include "tiles/record_editor.h"
#include "tiles/stored_record_follower.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolBar>
#include <QToolButton>

namespace linkvale {

// Tile grid "TileList5" starts at 3 by 3. The panel is built before it is styled, so the combo and
// list boxes that the pick lists fill below already exist.
EmailTab::EmailTab(PickLists& choices, QWidget* parent)
    : RecordTab(QStringLiteral("TileList5"), 3, 3, parent), choices_(choices) {
    buildToolBar();
    Panel6 = new EditingPanel(QStringLiteral("Panel6"));
    setEditingSide(Panel6->inScrollArea(EditingPanel::LeastPanelWidth, 0));
    buildPanel();
    addStyledPanel(Panel6);
    offerGroups(*CMBGROUP4, choices.groups);
    offerPriorities(*CMBPRIORTY4, choices.priorities);
    offerFolders(*LISTEMFLDR, choices.folders, EmailFolderKinds);
    // Adding goes through this tab's own Add button and drops, so the shared top bar's add action
    // stays off.
    topBarRole().add.enabled = false;
}

QList<QWidget*> EmailTab::bookmarkDropTargets() const {
    return {Edit19};
}

QList<QWidget*> EmailTab::emailDropTargets() const {
    return {Edit20, Panel6, Memo4};
}

void EmailTab::buildToolBar() {
    TEAddBtn = addToolButton(QStringLiteral("TEAddBtn"), QStringLiteral("record-add"),
                             QStringLiteral("Add EMail URL Information to Linkvale. Drag URL from "
                                            "Browser and Drop on Tiles or URL Field"));
    TEEditBtn = addToolButton(QStringLiteral("TEEditBtn"), QStringLiteral("record-edit"),
                              QStringLiteral("Edit EMail URL Information to Linkvale Information"));
    TESaveBtn = addToolButton(QStringLiteral("TESaveBtn"), QStringLiteral("record-save"),
                              QStringLiteral("Save EMail URL Information to Linkvale"));
    TEDelBtn = addToolButton(QStringLiteral("TEDelBtn"), QStringLiteral("record-delete"),
                             QStringLiteral("Delete EMail URL Information to Linkvale"));
    TEUndoBtn = addToolButton(QStringLiteral("TEUndoBtn"), QStringLiteral("record-undo"),
                              QStringLiteral("Undo EMail URL Information to Linkvale"));
    TEIconBtn = addToolButton(QStringLiteral("TEIconBtn"), QStringLiteral("record-icon"),
                              QStringLiteral("Add Icon EMail URL to Linkvale Record."));
    toolBar()->addSeparator();
    TEPriorBtn = addToolButton(QStringLiteral("TEPriorBtn"), QStringLiteral("record-back"),
                               QStringLiteral("Move Back one Record."));
    TENextBtn = addToolButton(QStringLiteral("TENextBtn"), QStringLiteral("record-next"),
                              QStringLiteral("Move Forward one Record."));
    TESortBtn = addToolButton(QStringLiteral("TESortBtn"), QStringLiteral("record-sort"),
                              QStringLiteral("Display Records in Different Orders."));
    toolBar()->addSeparator();
    CMBDATATYP = new QComboBox(toolBar());
    CMBDATATYP->setObjectName(QStringLiteral("CMBDATATYP"));
    CMBDATATYP->addItems({QStringLiteral("Sent"), QStringLiteral("Received")});
    // Index 1 is "Received", which matches chosenKind_ starting as "R".
    CMBDATATYP->setCurrentIndex(1);
    CMBDATATYP->setToolTip(QStringLiteral("Sent or Received EMail"));
    toolBar()->addWidget(CMBDATATYP);
    // Only the person's own choice, even of the kind shown, gives the kind of
    // new e-mails; the box showing the kind of an e-mail looked at does not.
    connect(CMBDATATYP, &QComboBox::activated, this, [this] { chosenKind_ = kindLetter(); });
}

// Places every field at fixed coordinates for the wide layout, then gives arrangeBelow a row plan
// for narrow panels. LayoutEMailTab moves these same widgets when the panel is wide.
void EmailTab::buildPanel() {
    EditingPanel& p = *Panel6;
    const int x = EditingPanel::FieldLeft;
    const int h = EditingPanel::FieldHeight;
    QLabel* fromCaption =
        p.placeFieldLabel(QStringLiteral("Label29"), QStringLiteral("From / To EMail:"), 16);
    Edit19 = p.place<QLineEdit>(QStringLiteral("Edit19"), QRect(x, 16, 420, h),
                                QStringLiteral("Enter or Change Web Page Name in Database"));
    QLabel* urlCaption =
        p.placeFieldLabel(QStringLiteral("Label30"), QStringLiteral("EMail Web Page URL:"), 56);
    Edit20 = p.place<QLineEdit>(QStringLiteral("Edit20"), QRect(x, 56, 420, h),
                                QStringLiteral("Drag or Drop URL from Browser to this Field"));
    QLabel* subjectCaption =
        p.placeFieldLabel(QStringLiteral("Label31"), QStringLiteral("EMail Subject:"), 96);
    Edit21 = p.place<QLineEdit>(QStringLiteral("Edit21"), QRect(x, 96, 420, h),
                                QStringLiteral("Enter Description for Web Page"));
    QLabel* groupCaption =
        p.placeFieldLabel(QStringLiteral("Label32"), QStringLiteral("Group/Priority:"), 136);
    CMBGROUP4 = p.place<QComboBox>(QStringLiteral("CMBGROUP4"), QRect(x, 136, 209, h),
                                   QStringLiteral("Select Group for Web Page"));
    CMBPRIORTY4 = p.place<QComboBox>(QStringLiteral("CMBPRIORTY4"), QRect(x + 211, 136, 209, h),
                                     QStringLiteral("Select Priority for Web Page"));
    QLabel* textCaption =
        p.placeFieldLabel(QStringLiteral("Label33"), QStringLiteral("EMail Text:"), 176);
    Memo4 = p.place<QPlainTextEdit>(QStringLiteral("Memo4"), QRect(x, 176, 420, 100),
                                    QStringLiteral("Enter Comments for Web Page or Click Source "
                                                   "Button to View Web Page Source Code"));
    // The date sits at x 60, inside the caption column under the "EMail Text" caption, and is not
    // in the field column.
    Label37 = p.placeLabel(QStringLiteral("Label37"), QStringLiteral("EMail Date"),
                           QRect(60, 206, 150, 18));
    DateEdit1 = p.place<QDateEdit>(QStringLiteral("DateEdit1"), QRect(60, 226, 150, h));
    DateEdit1->setCalendarPopup(true);
    DateEdit1->setDate(QDate::currentDate());
    Edit22 = p.place<QLineEdit>(QStringLiteral("Edit22"), QRect(x, 278, 209, h),
                                QStringLiteral("Enter Search Word for Web Page"));
    Edit23 = p.place<QLineEdit>(QStringLiteral("Edit23"), QRect(x + 211, 278, 209, h),
                                QStringLiteral("Enter Search Word for Web Page"));
    Label34 = p.placeFieldLabel(QStringLiteral("Label34"), QStringLiteral("Search Words:"), 278);
    LISTEMFLDR = p.place<QListWidget>(
        QStringLiteral("LISTEMFLDR"), QRect(x, 306, 420, 120),
        QStringLiteral("Select Favorite or Bookmark Folder for Web Page in the Database"));
    Label35 =
        p.placeFieldLabel(QStringLiteral("Label35"), QStringLiteral("Select Parent Folder:"), 306);
    Label36 = p.placeLabel(QStringLiteral("Label36"), QString(), QRect(x, 428, 420, 20));
    // A hidden read-only copy of the URL. It is filled by binding->show and not by the person, so
    // it never writes back.
    EditEMUrl = p.place<QLineEdit>(QStringLiteral("EditEMUrl"), QRect(x, 0, 420, h));
    EditEMUrl->setVisible(false);
    EditEMUrl->setReadOnly(true);

    // Squeezed, the date leaves the caption column for a row of its own under the text.
    p.arrangeBelow(QSize(520, 580), {{fromCaption, {Edit19}},
                                     {urlCaption, {Edit20}},
                                     {subjectCaption, {Edit21}},
                                     {groupCaption, {CMBGROUP4, CMBPRIORTY4}},
                                     {textCaption, {Memo4}, 44, 1},
                                     {Label37, {DateEdit1}},
                                     {Label34, {Edit22, Edit23}},
                                     {Label35, {LISTEMFLDR}, 48, 1},
                                     {nullptr, {Label36}, 20}});
    // Set after the row plan, so every later resize of the panel runs the wide layout.
    Panel6->layout = [this] { LayoutEMailTab(); };
}

// All pointers saved here are used by the handlers below. Until attach runs, emailsOpen() returns
// false and those handlers do nothing.
void EmailTab::attach(Tables& tables, MainWindowState& state, const Globals& globals,
                      Prompter& prompter) {
    tables_ = &tables;
    state_ = &state;
    globals_ = &globals;
    prompter_ = &prompter;
    Table& emails = tables.ClientDataSet6;

    // The tiles need the tables and state, so they are made here and not in the constructor.
    tiles = new EmailTiles(*tileList(), tables, state, globals, choices_.priorities, this);
    tiles->attachSortButton(TESortBtn);

    binding = new FieldBinding(emails, this);
    binding->reportError = [&prompter](const QString& message) { prompter.error(message); };
    binding->bind(Edit19, QStringLiteral("FrmAddr"));
    binding->bind(Edit20, QStringLiteral("Url"));
    binding->bind(Edit21, QStringLiteral("Subject"));
    binding->bind(CMBGROUP4, QStringLiteral("Group"));
    binding->bind(CMBPRIORTY4, QStringLiteral("Priority"));
    binding->bind(Memo4, QStringLiteral("Message"));
    binding->bind(Edit22, QStringLiteral("Search1"));
    binding->bind(Edit23, QStringLiteral("Search2"));
    binding->bind(DateEdit1, QStringLiteral("MsgDate"));
    binding->show(EditEMUrl, QStringLiteral("Url"));
    binding->show(Label36, QStringLiteral("LastUpdated"));
    // Boxes refilled from the shared choices show this e-mail's values again.
    connect(&choices_.groups, &PickList::changed, binding, &FieldBinding::refresh);
    connect(&choices_.priorities, &PickList::changed, binding, &FieldBinding::refresh);
    // A changed folder list is refilled without this e-mail's selection, so the chooser is pointed
    // at the current e-mail's folder again.
    connect(&choices_.folders, &PickList::changed, this, &EmailTab::EditEMUrlChange);
    // Any change reported by the table, such as a move to another record, re-syncs the unbound
    // folder chooser and kind box.
    emails.addListener([this] { EditEMUrlChange(); });
    // Only a choice the person makes reaches LISTEMFLDRChange, because chooseFolder and
    // EditEMUrlChange block the list's signals while they select.
    connect(LISTEMFLDR, &QListWidget::currentRowChanged, this, &EmailTab::LISTEMFLDRChange);

    RecordEditor::Settings editing;
    editing.deleteNameField = QStringLiteral("UrlName");
    editing.deleteQuestion = QStringLiteral("Do You want to Delete EMail URL: ");
    editing.iconField = QStringLiteral("IconPath");
    editing.iconFilter = pictureDialogFilter(
        QStringLiteral("Bitmaps|*.bmp|Icons |*.ico;*.icns|Other Picture "
                       "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf"));
    editing.iconPosts = true;
    editor = new RecordEditor(emails, prompter, editing, this);
    // Runs after the editor appends a blank record. showKind keeps the kind box on chosenKind_, so
    // Save, which writes the box's kind, stores the same kind. The chooser is set to the folder
    // the tiles show, so the before-post rule files the new e-mail there.
    editor->afterAppend = [this, &emails] {
        // A new e-mail is dated today, takes the default group and priority
        // as a new bookmark does, and goes into the folder shown.
        const QDateTime now = state_->records.now();
        RecordRules::setDefaultGroupAndPriority(emails, state_->records);
        emails.setField(QStringLiteral("DateCreated"), FlopDate(now));
        emails.setField(QStringLiteral("MsgDate"), now.date());
        emails.setField(QStringLiteral("SentReceived"), chosenKind_);
        showKind(chosenKind_);
        chooseFolder(tiles->shownFolder());
        Edit19->setFocus();
    };
    editor->afterDelete = [this] { tiles->reloadView(); };
    // A stored e-mail's tile shows what was stored (Save, Icon, a fetched page).
    new StoredRecordFollower(
        emails, [this] { tiles->reloadView(); }, this);
    // Edit, Save, Delete and Icon are handled by this tab's own slots connected below, so those
    // places are left empty.
    editor->connectButtons(
        {TEAddBtn, nullptr, nullptr, nullptr, TEUndoBtn, nullptr, TEPriorBtn, TENextBtn});
    connect(TEIconBtn, &QToolButton::clicked, this, &EmailTab::TEIconBtnClick);
    connect(TEDelBtn, &QToolButton::clicked, this, &EmailTab::TEDelBtnClick);
    connect(TEEditBtn, &QToolButton::clicked, this, &EmailTab::TEEditBtnClick);
    connect(TESaveBtn, &QToolButton::clicked, this, &EmailTab::TESaveBtnClick);
    // Gives the edit watcher the table, a label, the name field and the save and undo actions it
    // runs for a pending edit.
    watchEdits({&emails, QStringLiteral("EMail"), editing.deleteNameField,
                [this] { TESaveBtnClick(); }, [this] { editor->undo(); }});

    // Every post of the e-mail table goes through ClientDataSet6BeforePost, whichever button or
    // code posts it.
    emails.setBeforePostRule([this](Table& table) { ClientDataSet6BeforePost(table); });
}

bool EmailTab::emailsOpen() const {
    return tables_ != nullptr && tables_->ClientDataSet6.isOpen();
}

QString EmailTab::kindLetter() const {
    // Takes the first letter of the box text: "Sent" gives "S" and "Received" gives "R".
    return CMBDATATYP->currentText().left(1);
}

void EmailTab::chooseFolder(const std::pair<QString, QString>& parentAndFolder) {
    // Without the blocker, selecting programmatically would fire LISTEMFLDRChange and put the
    // shown e-mail into edit mode.
    const QSignalBlocker quiet(LISTEMFLDR);
    selectRecordFolder(*LISTEMFLDR, parentAndFolder.first, parentAndFolder.second,
                       folderSeparator(*state_));
}

void EmailTab::showKind(const QString& letter) {
    // Only "S" (index 0) and "R" (index 1) move the box. An empty or other letter, such as one
    // stored by an older record, leaves the box as it is.
    const int shown = letter == QLatin1String("S") ? 0 : letter == QLatin1String("R") ? 1 : -1;
    if (shown < 0)
        return;
    CMBDATATYP->setCurrentIndex(shown);
}

void EmailTab::editNewEmail(qint64 id) {
    Table& emails = tables_->ClientDataSet6;
    try {
        // The tiles' loads may leave another e-mail current: what is pasted
        // next must go into the new one.
        if (!emails.locate(QStringLiteral("ID"), id))
            return;
        emails.edit();
    } catch (const TableError& e) {
        prompter_->error(e.message());
        return;
    }
    // The sender's address is pasted first, over its prompt.
    Edit19->setFocus();
    Edit19->selectAll();
}

void EmailTab::ClientDataSet6BeforePost(Table& emails) {
    // While SKIP_FLG is set, posts go through unchanged: no kind, timestamp, date key, name or
    // folder is filled in.
    if (state_->records.SKIP_FLG)
        return;
    // The kind box is not bound: Save stores the kind it shows, every other
    // post keeps the record's own.
    if (emails.text(QStringLiteral("SentReceived")).isEmpty())
        emails.setField(QStringLiteral("SentReceived"), chosenKind_);
    emails.setField(QStringLiteral("LastUpdated"), state_->records.now());
    // The key the date order and the date range go by follows the date shown.
    const QDate day = emails.field(QStringLiteral("MsgDate")).toDate();
    // A null or invalid date leaves the old MsgDateFlop in place, so the record keeps its place in
    // date order.
    if (day.isValid())
        emails.setField(QStringLiteral("MsgDateFlop"), messageDateKey(day));
    // An e-mail made with Add is named by its page as a dropped one is, so
    // that the question before its deletion names it.
    const QString address = emails.text(QStringLiteral("Url"));
    // A name already stored is kept, and a blank or all-space URL produces no name.
    if (emails.text(QStringLiteral("UrlName")).isEmpty() && !address.trimmed().isEmpty())
        emails.setField(QStringLiteral("UrlName"), emailShortName(address));
    // The folder the chooser shows, checked against the folder choices and kinds, is written into
    // the record together with its ParentFolder.
    SetRecordFolder(emails, chosenFolder(*LISTEMFLDR), choices_.folders.entries(), EmailFolderKinds,
                    {QStringLiteral("ParentFolder")}, folderSeparator(*state_));
}

void EmailTab::EditEMUrlChange() {
    if (!emailsOpen() || state_->records.SKIP_FLG)
        return;
    const Table& emails = tables_->ClientDataSet6;
    // An e-mail being edited or added keeps the choices made for it: they
    // are what its Save writes.
    if (emails.state() != Table::State::Browsing || emails.isEmpty())
        return;
    {
        const QSignalBlocker quiet(LISTEMFLDR);
        followRecordFolder(*LISTEMFLDR, emails, QStringLiteral("ParentFolder"),
                           folderSeparator(*state_));
    }
    // The box shows the stored kind but chosenKind_ is left alone, so browsing a "Sent" e-mail
    // does not change the kind of the next new one.
    showKind(emails.text(QStringLiteral("SentReceived")));
}

void EmailTab::LISTEMFLDRChange() {
    // The folder table ClientDataSet13 must be open too, since the folder list is filled from the
    // folders.
    if (!emailsOpen() || state_->records.SKIP_FLG || !tables_->ClientDataSet13.isOpen())
        return;
    Table& emails = tables_->ClientDataSet6;
    // An e-mail already in edit or insert needs no change here: the before-post rule reads the
    // chooser when it is saved.
    if (emails.state() != Table::State::Browsing || emails.isEmpty())
        return;
    // Another folder was chosen for the e-mail shown.
    try {
        // Edit mode is the only change made. The chosen folder is written only when the record is
        // posted, through the before-post rule.
        emails.edit();
    } catch (const TableError& e) {
        prompter_->error(e.message());
    }
}

void EmailTab::SelectEmailRootFolder() {
    if (!emailsOpen() || !tables_->ClientDataSet13.isOpen())
        return;
    const Table& emails = tables_->ClientDataSet6;
    // Resets the chooser to the top level, then lets EditEMUrlChange move it to the current
    // e-mail's folder. On an empty table it stays at the top level.
    chooseFolder({});
    EditEMUrlChange();
    Table& attachments = tables_->ClientDataSet9;
    if (state_->records.SKIP_FLG || !attachments.isOpen() || emails.isEmpty())
        return;
    try {
        // Limits the attachments table to rows whose EMailID matches the current e-mail's trimmed
        // ID.
        attachments.setFilter(
            equalsFilter(QStringLiteral("EMailID"), emails.text(QStringLiteral("ID")).trimmed()));
    } catch (const TableError&) {
        // The attachments show nowhere yet; a filter they refuse changes nothing.
    }
}

void EmailTab::TEEditBtnClick() {
    if (!emailsOpen())
        return;
    Table& emails = tables_->ClientDataSet6;
    if (emails.isEmpty())
        return;
    try {
        emails.edit();
        // An e-mail takes the default group and priority when it has none;
        // one chosen before stays.
        if (emails.text(QStringLiteral("Group")).isEmpty())
            emails.setField(QStringLiteral("Group"), state_->records.SETCURGROUP);
        if (emails.text(QStringLiteral("Priority")).isEmpty())
            emails.setField(QStringLiteral("Priority"), state_->records.SETCURPRIORITY);
    } catch (const TableError& e) {
        prompter_->error(e.message());
        return;
    }
    Edit19->setFocus();
}

void EmailTab::TESaveBtnClick() {
    if (!emailsOpen())
        return;
    Table& emails = tables_->ClientDataSet6;
    try {
        // The kind box is not bound: another kind chosen for the e-mail shown
        // is stored by Save.
        if (emails.state() == Table::State::Browsing && !emails.isEmpty() &&
            emails.text(QStringLiteral("SentReceived")) != kindLetter())
            emails.edit();
        // Still browsing means there is nothing changed to post, so Save does nothing.
        if (emails.state() == Table::State::Browsing)
            return;
        emails.setField(QStringLiteral("SentReceived"), kindLetter());
        emails.post();
    } catch (const TableError& e) {
        prompter_->error(e.message());
    }
}

void EmailTab::TEIconBtnClick() {
    editor->chooseIcon();
}

void EmailTab::TEDelBtnClick() {
    editor->deleteRecord();
}

void EmailTab::LayoutEMailTab() {
    // In the narrow row arrangement, arrangeBelow has placed everything, and moving widgets here
    // would undo it.
    if (Panel6->arrangedInRows())
        return;
    const int w = Panel6->width();
    const int h = Panel6->height();
    // Full-width fields leave 235 pixels for the caption column and margin. With a panel 700 wide
    // they become 465 wide, and the paired fields about half that, less 1 for the 2-pixel gap.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Edit19, Edit20, Edit21, LISTEMFLDR, Label36, Memo4})
        control->resize(w - 235, control->height());
    const int half = roundedHalf(Edit21->width());
    for (QWidget* control : std::initializer_list<QWidget*>{CMBGROUP4, CMBPRIORTY4, Edit22, Edit23})
        control->resize(half - 1, control->height());
    CMBPRIORTY4->move(CMBGROUP4->x() + CMBGROUP4->width() + 2, CMBPRIORTY4->y());
    Edit23->move(Edit22->x() + Edit23->width() + 2, Edit23->y());
    // The memo takes whatever height the fixed rows leave: 240 for a panel 700 high. The date is
    // centred on it, the search words go under it, and the folder list below them is 700 − 240 −
    // 235 = 225 high.
    Memo4->resize(Memo4->width(), h - 460);
    DateEdit1->move(DateEdit1->x(), Memo4->y() + roundedHalf(Memo4->height()));
    Label37->move(Label37->x(), DateEdit1->y() - 20);
    Edit22->move(Edit22->x(), Memo4->y() + Memo4->height() + 2);
    Edit23->move(Edit23->x(), Memo4->y() + Memo4->height() + 2);
    LISTEMFLDR->move(LISTEMFLDR->x(), Edit23->y() + Edit23->height() + 2);
    LISTEMFLDR->resize(LISTEMFLDR->width(), h - Memo4->height() - 235);
    Label34->move(Label34->x(), Edit23->y() + 2);
    Label35->move(Label35->x(), LISTEMFLDR->y() + 2);
    Label36->move(Label36->x(), LISTEMFLDR->y() + LISTEMFLDR->height() + 2);
}

} // namespace linkvale
