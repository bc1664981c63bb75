/*
 * Builds the Lists tab's toolbar and editing panel in the constructor. Tables and state arrive
 * later through attach, which creates the tiles, field binding, record editor and page store and
 * connects the buttons. Until then tables_, state_ and members_ are null, and the handlers that
 * use them return early. The page box ListBox1 shows the pages stored under the list named in
 * Edit29, and memberBoxList_ records which list that is. A listener on the lists table refills the
 * box when the name changes. Adding, deleting and saving catch TableError and report its message
 * through the prompter.
 */
#include "lists/lists_tab.h"

#include "bookmarks/dropped_links.h"
#include "lists/list_members.h"
#include "lists/list_rules.h"
#include "lists/list_tiles.h"
#include "platform/prompter.h"
#include "store/table_error.h"
#include "tiles/choice_boxes.h"
#include "tiles/editing_panel.h"
#include "tiles/field_binding.h"
#include "tiles/layout_rules.h"
#include "tiles/record_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

namespace linkvale {

ListsTab::ListsTab(PickLists& choices, QWidget* parent)
    : RecordTab(QStringLiteral("TileList4"), 3, 3, parent), choices_(choices) {
    buildToolBar();
    Panel4 = new EditingPanel(QStringLiteral("Panel4"));
    setEditingSide(Panel4->inScrollArea(EditingPanel::LeastPanelWidth, 0));
    buildPanel();
    addStyledPanel(Panel4);
    // Group and priority boxes are filled from the shared pick lists; attach keeps them in step
    // when those lists change.
    offerGroups(*CMBGROUP3, choices.groups);
    offerPriorities(*CMBPRIORTY3, choices.priorities);
    // This tab offers neither the top bar's add nor its source action.
    topBarRole().add.enabled = false;
    topBarRole().source.enabled = false;
}

ListsTab::~ListsTab() = default;

void ListsTab::buildToolBar() {
    TLAddBtn = addToolButton(QStringLiteral("TLAddBtn"), QStringLiteral("record-add"),
                             QStringLiteral("Add List BookMark URL Information to Linkvale. Drag "
                                            "URL from Browser and Drop on Tiles or URL Field"));
    TLEditBtn =
        addToolButton(QStringLiteral("TLEditBtn"), QStringLiteral("record-edit"),
                      QStringLiteral("Edit List BookMark URL Information to Linkvale Information"));
    TLSaveBtn = addToolButton(QStringLiteral("TLSaveBtn"), QStringLiteral("record-save"),
                              QStringLiteral("Save List BookMark URL Information to Linkvale"));
    TLDelBtn = addToolButton(QStringLiteral("TLDelBtn"), QStringLiteral("record-delete"),
                             QStringLiteral("Delete List BookMark URL Information to Linkvale"));
    TLUndoBtn = addToolButton(QStringLiteral("TLUndoBtn"), QStringLiteral("record-undo"),
                              QStringLiteral("Undo List BookMark URL Information to Linkvale"));
    TLIconBtn = addToolButton(QStringLiteral("TLIconBtn"), QStringLiteral("record-icon"),
                              QStringLiteral("Add Icon List BookMark URL to Linkvale Record."));
    toolBar()->addSeparator();
    TLPriorBtn = addToolButton(QStringLiteral("TLPriorBtn"), QStringLiteral("record-back"),
                               QStringLiteral("Move Back one Record."));
    TLNextBtn = addToolButton(QStringLiteral("TLNextBtn"), QStringLiteral("record-next"),
                              QStringLiteral("Move Forward one Record."));
    TLSortBtn = addToolButton(QStringLiteral("TLSortBtn"), QStringLiteral("record-sort"),
                              QStringLiteral("Display Records in Different Orders."));
    TLRunBtn = addToolButton(QStringLiteral("TLRunBtn"), QStringLiteral("list-run"),
                             QStringLiteral("Display Web Pages on Current List."));
}

void ListsTab::buildPanel() {
    EditingPanel& p = *Panel4;
    const int x = EditingPanel::FieldLeft;
    const int h = EditingPanel::FieldHeight;
    QLabel* nameCaption =
        p.placeFieldLabel(QStringLiteral("Label22"), QStringLiteral("List Name:"), 16);
    // The fixed rectangles here are the starting layout; LayoutListsTab and arrangeBelow move and
    // resize them with the panel.
    Edit29 = p.place<QLineEdit>(QStringLiteral("Edit29"), QRect(x, 16, 420, h),
                                QStringLiteral("Enter Name of URL or Web Page List"));
    QLabel* descriptionCaption =
        p.placeFieldLabel(QStringLiteral("Label23"), QStringLiteral("List Description:"), 56);
    Edit18 = p.place<QLineEdit>(QStringLiteral("Edit18"), QRect(x, 56, 420, h),
                                QStringLiteral("Enter Description for Web Site List"));
    QLabel* groupCaption =
        p.placeFieldLabel(QStringLiteral("Label25"), QStringLiteral("Group/Priority:"), 96);
    CMBGROUP3 = p.place<QComboBox>(QStringLiteral("CMBGROUP3"), QRect(x, 96, 209, h),
                                   QStringLiteral("Select Group for Web Page List"));
    CMBPRIORTY3 = p.place<QComboBox>(QStringLiteral("CMBPRIORTY3"), QRect(x + 211, 96, 209, h),
                                     QStringLiteral("Enter Search Word for Web Page List"));
    QLabel* commentCaption =
        p.placeFieldLabel(QStringLiteral("Label26"), QStringLiteral("Comments:"), 136);
    Memo3 = p.place<QPlainTextEdit>(QStringLiteral("Memo3"), QRect(x, 136, 420, 100),
                                    QStringLiteral("Web Site List Comments"));
    CMBTIME = p.place<QComboBox>(QStringLiteral("CMBTIME"), QRect(x, 238, 209, h),
                                 QStringLiteral("Set Time to Run List"));
    CMBDURT = p.place<QComboBox>(QStringLiteral("CMBDURT"), QRect(x + 211, 238, 209, h),
                                 QStringLiteral("Set time of web page to display"));
    CMBTIME->addItems(startTimeEntries());
    // The text must match an entry exactly, leading space included; findText returns -1 otherwise,
    // and index -1 leaves the box with no choice.
    CMBTIME->setCurrentIndex(CMBTIME->findText(QStringLiteral(" 8:00 AM")));
    CMBDURT->addItems(displayTimeEntries());
    CMBDURT->setCurrentIndex(CMBDURT->findText(QStringLiteral(" 1 Minute")));
    Label27 = p.placeFieldLabel(QStringLiteral("Label27"),
                                QStringLiteral("Run Start Time / Refresh Time:"), 238);
    ListBox1 = p.place<QListWidget>(QStringLiteral("ListBox1"), QRect(x, 266, 420, 120),
                                    QStringLiteral("List of Web Pages in List"));
    CHKAUTORUN = p.place<QCheckBox>(QStringLiteral("CHKAUTORUN"), QRect(x, 388, 420, 22));
    CHKAUTORUN->setText(QStringLiteral("Automatically Run List at Preset Time"));
    Label24 = p.placeLabel(QStringLiteral("Label24"), QString(), QRect(x, 416, 420, 20));

    // Below this size the memo and the page box shrink before anything leaves the panel.
    p.arrangeBelow(QSize(520, 480), {{nameCaption, {Edit29}},
                                     {descriptionCaption, {Edit18}},
                                     {groupCaption, {CMBGROUP3, CMBPRIORTY3}},
                                     {commentCaption, {Memo3}, 44, 1},
                                     {Label27, {CMBTIME, CMBDURT}},
                                     {nullptr, {ListBox1}, 48, 1},
                                     {nullptr, {CHKAUTORUN}, 22, 0, true},
                                     {nullptr, {Label24}, 20}});
    // Resizing the panel reruns LayoutListsTab.
    Panel4->layout = [this] { LayoutListsTab(); };
}

void ListsTab::attach(Tables& tables, MainWindowState& state, const Globals& globals,
                      Prompter& prompter) {
    tables_ = &tables;
    state_ = &state;
    globals_ = &globals;
    prompter_ = &prompter;
    Table& lists = tables.ClientDataSet4;
    // Pages live in ClientDataSet5, apart from the lists in ClientDataSet4, and are looked up by
    // list name.
    members_ = std::make_unique<ListMembers>(tables.ClientDataSet5, state.records);

    tiles = new ListTiles(*tileList(), tables, state, globals, choices_.priorities, this);
    tiles->openPage = [this](const QString& url) {
        if (RunBrowser)
            RunBrowser(url);
    };
    tiles->attachSortButton(TLSortBtn);

    // The binding is created before the listener below is added.
    binding = new FieldBinding(lists, this);
    binding->reportError = [&prompter](const QString& message) { prompter.error(message); };
    binding->bind(Edit29, QStringLiteral("ListName"));
    binding->bind(Edit18, QStringLiteral("ListDescription"));
    binding->bind(CMBGROUP3, QStringLiteral("Group"));
    binding->bind(CMBPRIORTY3, QStringLiteral("Priority"));
    binding->bind(Memo3, QStringLiteral("ListComment"));
    binding->bind(CMBTIME, QStringLiteral("StartTime"));
    binding->bind(CMBDURT, QStringLiteral("RunTime"));
    binding->bind(CHKAUTORUN, QStringLiteral("AutoRun"));
    binding->show(Label24, QStringLiteral("LastUpdated"));
    // Boxes refilled from the shared choices show this list's values again.
    connect(&choices_.groups, &PickList::changed, binding, &FieldBinding::refresh);
    connect(&choices_.priorities, &PickList::changed, binding, &FieldBinding::refresh);
    // Called after the binding has refilled the name box.
    lists.addListener([this] { Edit29Change(); });

    RecordEditor::Settings editing;
    editing.deleteNameField = QStringLiteral("ListName");
    editing.iconField = QStringLiteral("ListIcon");
    editing.iconFilter = pictureDialogFilter(
        QStringLiteral("Bitmaps|*.bmp|Icons|*.ico;*.icns|Other Picture "
                       "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf"));
    editor = new RecordEditor(lists, prompter, editing, this);
    editor->afterAppend = [this] { Edit29->setFocus(); };
    // The save and delete slots are left empty because TLSaveBtn and TLDelBtn are connected to
    // this tab's own handlers below.
    editor->connectButtons(
        {TLAddBtn, TLEditBtn, nullptr, nullptr, TLUndoBtn, TLIconBtn, TLPriorBtn, TLNextBtn});
    connect(TLSaveBtn, &QToolButton::clicked, this, &ListsTab::TLSaveBtnClick);
    // Changes left pending in the lists table are saved or undone through the same paths as the
    // Save and Undo buttons.
    watchEdits({&lists, QStringLiteral("List"), editing.deleteNameField,
                [this] { TLSaveBtnClick(); }, [this] { editor->undo(); }});
    connect(TLDelBtn, &QToolButton::clicked, this, &ListsTab::TLDelBtnClick);

    connect(ListBox1, &QListWidget::itemClicked, this, &ListsTab::ListBox1ItemClick);
    // A page chosen with the arrow keys is as chosen as a clicked one; the box
    // is only ever refilled without a current page.
    connect(ListBox1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (current != nullptr)
            ListBox1ItemClick();
    });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &ListsTab::ListBox1DblClick);
    // Focus leaving these fields is recorded in FOCUSEDCONTROL (see eventFilter), which
    // TLDelBtnClick uses to choose between deleting a page and deleting the list.
    for (QWidget* field : std::initializer_list<QWidget*>{Edit29, Edit18, Memo3})
        field->installEventFilter(this);
}

QList<QWidget*> ListsTab::dropTargets() const {
    return {ListBox1, Panel4, Memo3};
}

QString ListsTab::currentListName() const {
    return Edit29->text();
}

QStringList ListsTab::memberAddresses() const {
    QStringList addresses;
    for (int i = 0; i < ListBox1->count(); ++i)
        addresses.append(ListBox1->item(i)->text());
    return addresses;
}

QString ListsTab::displayTime() const {
    // Index -1, nothing chosen, gives an empty time instead of whatever text the box holds.
    return CMBDURT->currentIndex() >= 0 ? CMBDURT->currentText() : QString();
}

void ListsTab::RefillMemberBox() {
    // The box is cleared first, so a missing page store or a failing lookup leaves it empty rather
    // than showing another list's pages.
    ListBox1->clear();
    // The name is recorded before the lookup, so Edit29Change does not retry a failed lookup on
    // every later change of the same list.
    memberBoxList_ = Edit29->text();
    if (members_ == nullptr)
        return;
    try {
        ListBox1->addItems(members_->addressesOf(memberBoxList_));
    } catch (const TableError& e) {
        prompter_->error(e.message());
    }
}

void ListsTab::Edit29Change() {
    // With the page table closed there is nothing to show, so the box keeps what it had.
    if (tables_ == nullptr || !tables_->ClientDataSet5.isOpen())
        return;
    // The listener hears every change of the list; the pages change with its name.
    if (Edit29->text() != memberBoxList_)
        RefillMemberBox();
}

void ListsTab::AddListMember(const QString& address) {
    AddListMembers({address});
}

void ListsTab::AddListMembers(const QStringList& dropped) {
    // A page without an address would open nothing.
    QStringList addresses;
    for (const QString& address : dropped)
        if (!address.trimmed().isEmpty())
            addresses.append(address);
    if (tables_ == nullptr || addresses.isEmpty())
        return;
    Table& lists = tables_->ClientDataSet4;
    if (!lists.isOpen() || !tables_->ClientDataSet5.isOpen())
        return;
    // Dropped pages need a list to belong to; with none current the user is told how to make one.
    if (!lists.hasCurrentRecord()) {
        prompter_->warning(QStringLiteral("There is no List to add Web Pages to. Click Add to make "
                                          "a List, then drop the Web Pages on it."));
        return;
    }
    // The name comes from the name box, the same one the page box was filled for.
    const QString listName = Edit29->text();
    try {
        members_->add(listName, addresses);
    } catch (const TableError& e) {
        prompter_->error(e.message());
    }
    // Tiles and the page box are reloaded even after a failed add, so the screen shows what the
    // table actually holds.
    try {
        tiles->LoadListTiles(); // the list stays current
    } catch (const TableError& e) {
        prompter_->error(e.message());
    }
    RefillMemberBox();
}

void ListsTab::DropListUrls(const DroppedLinks& links) {
    // When a drop carries both files and text, the files win; the text is used only when no files
    // came.
    AddListMembers(links.files.isEmpty() ? links.texts : links.files);
}

void ListsTab::ListBox1ItemClick() {
    // Recorded so a following Delete removes a page rather than the list.
    if (state_ != nullptr)
        state_->FOCUSEDCONTROL = QStringLiteral("ListBox1");
}

void ListsTab::ListBox1DblClick() {
    if (ListBox1->currentItem() != nullptr && RunBrowser)
        RunBrowser(ListBox1->currentItem()->text());
}

void ListsTab::TLSaveBtnClick() {
    if (tables_ == nullptr || !tables_->ClientDataSet4.isOpen())
        return;
    Table& lists = tables_->ClientDataSet4;
    // The ID is read before saving so the same record can be found again after the tiles are shown
    // anew.
    const QVariant saved =
        lists.hasCurrentRecord() ? lists.field(QStringLiteral("ID")) : QVariant();
    editor->save();
    if (lists.state() != Table::State::Browsing)
        return; // the table refused the record and said why
    try {
        lists.save();
        tiles->showMode(QStringLiteral("A"));
        // The list saved stays current, also when the view it was added in
        // (one group's lists) did not show it.
        if (saved.isValid())
            lists.locate(QStringLiteral("ID"), saved);
    } catch (const TableError& e) {
        prompter_->error(e.message());
    }
}

// A list with pages cannot go until its pages do. With pages present, Delete removes the chosen
// page only if the page box was used last, for example after clicking a page or moving to it with
// the arrow keys. Otherwise it warns.
void ListsTab::TLDelBtnClick() {
    if (tables_ == nullptr || !tables_->ClientDataSet4.isOpen())
        return;
    const Table& lists = tables_->ClientDataSet4;
    // An empty name is used when no list is current; the warning and question then show no name.
    const QString listName =
        lists.hasCurrentRecord() ? lists.text(QStringLiteral("ListName")) : QString();
    if (ListBox1->count() > 0) {
        if (state_->FOCUSEDCONTROL != QLatin1String("ListBox1"))
            prompter_->warning(QStringLiteral("You Cannot Delete ") + listName +
                               QStringLiteral(" since URLs are attached to List. Please Delete "
                                              "the URLs on the List below first."));
        else if (QListWidgetItem* entry = ListBox1->currentItem())
            deletePage(*entry);
        else
            prompter_->warning(QStringLiteral("Click the Web Page to Delete in the List below, "
                                              "then click Delete."));
        return;
    }
    // A list without pages goes, whichever field was used last.
    if (lists.hasCurrentRecord() &&
        prompter_->questionDefaultNo(listDeleteQuestion(listName, members_->countOf(listName))))
        deleteCurrentList(listName);
}

// The page is removed from memberBoxList_, the list the box was filled for, not from whatever the
// name box now holds.
void ListsTab::deletePage(QListWidgetItem& entry) {
    const QString address = entry.text();
    if (!prompter_->questionDefaultNo(QStringLiteral("Do You want to Delete URL: ") + address +
                                      QStringLiteral("?")))
        return;
    try {
        // A removal that reports false leaves the entry on screen, matching the table.
        if (!members_->remove(memberBoxList_, address))
            return;
    } catch (const TableError& e) {
        prompter_->error(e.message()); // the page stays, on screen as stored
        return;
    }
    // takeItem hands the item back without freeing it, so it is deleted here; this happens only
    // after the store succeeded.
    delete ListBox1->takeItem(ListBox1->row(&entry));
    try {
        tiles->reloadShownPages();
    } catch (const TableError& e) {
        prompter_->error(e.message());
    }
}

// The pages go first: if that fails the list and its record are untouched, so no list is left half
// deleted.
void ListsTab::deleteCurrentList(const QString& listName) {
    Table& lists = tables_->ClientDataSet4;
    try {
        // Pages stored under the name that the page box does not show.
        members_->removeAllOf(listName);
    } catch (const TableError& e) {
        prompter_->error(e.message()); // the list stays with its pages
        return;
    }
    QString failure;
    try {
        // A list never stored goes by being dropped.
        const bool stored = lists.state() != Table::State::Inserting;
        lists.cancel();
        if (stored)
            lists.deleteRecord();
    } catch (const TableError& e) {
        failure = e.message(); // a removal not yet written is made all the same
    }
    // The tile of the list is gone with it: the view starts again at the top.
    tiles->returnToTop();
    if (!failure.isEmpty())
        prompter_->error(failure);
}

// Each picture name is cached, including a missing file as a null icon, so the file system is
// checked once per name.
void ListsTab::showRunPicture(const QString& picture) {
    // Each picture is read once: a run shows them at every start and end.
    auto known = runPictures_.constFind(picture);
    if (known == runPictures_.constEnd()) {
        // The file name is BMP_PATH followed by the picture name; without state the name is empty
        // and no file is found.
        const QString file = state_ != nullptr ? state_->BMP_PATH + picture : QString();
        known =
            runPictures_.insert(picture, QFileInfo::exists(file) ? QIcon(QPixmap(file)) : QIcon());
    }
    // The picture from the file is the button's own, kept whatever style is
    // worn; without one the bar's drawing stands in, in the style's colours.
    if (!known->isNull())
        toolBar()->showOwnPicture(TLRunBtn, *known);
    else
        toolBar()->showDrawnPicture(TLRunBtn, QStringLiteral("list-run"));
    // The button carries the name of the picture last asked for, whichever way it was drawn.
    TLRunBtn->setProperty("picture", picture);
    // repaint draws at once rather than waiting for the event loop, as a run may change the
    // picture and keep working.
    TLRunBtn->repaint();
}

// Events are only observed: every event, focus-out included, still goes on to RecordTab's filter.
bool ListsTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && state_ != nullptr &&
        (watched == Edit29 || watched == Edit18 || watched == Memo3))
        state_->FOCUSEDCONTROL = watched->objectName();
    return RecordTab::eventFilter(watched, event);
}

void ListsTab::LayoutListsTab() {
    // When the panel is too small, arrangeBelow has stacked the fields in rows, and the fixed
    // positions here would undo that.
    if (Panel4->arrangedInRows())
        return;
    const int w = Panel4->width();
    const int h = Panel4->height();
    // Text fields take the width minus 235. For example, a panel 655 wide gives 420, the width
    // buildPanel starts with.
    for (QWidget* control :
         std::initializer_list<QWidget*>{Edit29, Edit18, Memo3, ListBox1, Label24})
        control->resize(w - 235, control->height());
    // Paired boxes take half the field width less one, with a 2-pixel gap. With a half of 210,
    // boxes are 209 wide and the second starts 211 to the right, as in buildPanel.
    const int half = roundedHalf(Edit29->width());
    for (QWidget* control :
         std::initializer_list<QWidget*>{CMBGROUP3, CMBPRIORTY3, CMBTIME, CMBDURT})
        control->resize(half - 1, control->height());
    CMBPRIORTY3->move(CMBGROUP3->x() + CMBGROUP3->width() + 2, CMBPRIORTY3->y());
    CMBDURT->move(CMBTIME->x() + CMBTIME->width() + 2, CMBDURT->y());
    // Only the memo's height follows the panel's height, panel height minus 350. The schedule
    // boxes, page box, check box and last-updated label are then stacked below it, 2 pixels apart,
    // and 6 before the label.
    Memo3->resize(Memo3->width(), h - 350);
    CMBDURT->move(CMBDURT->x(), Memo3->y() + Memo3->height() + 2);
    CMBTIME->move(CMBTIME->x(), Memo3->y() + Memo3->height() + 2);
    ListBox1->move(ListBox1->x(), CMBTIME->y() + CMBTIME->height() + 2);
    CHKAUTORUN->move(CHKAUTORUN->x(), ListBox1->y() + ListBox1->height() + 2);
    Label24->move(Label24->x(), CHKAUTORUN->y() + CHKAUTORUN->height() + 6);
    // The schedule's caption stays beside its boxes.
    Label27->move(Label27->x(), CMBTIME->y() + 2);
}

} // namespace linkvale
