/*
 * Builds the options dialog's five tabs and keeps their boxes in step with the program's state.
 * The group, priority, colour and spin-box controls write to the state as soon as the user changes
 * them. The other controls take effect only on OK, which writes state and globals and hands an
 * OptionsValues to UpDateOptionsFile. On the Backup tab, OK instead runs the selected utility.
 * Each show refills the boxes from the state and from the first record of the options table, and
 * showSignedOnOptions refreshes them for a sign-on. OPTIONS_FLG is true from construction until
 * done.
 */
#include "options/options_window.h"

#include "options/backup_page.h"

#include "options/colour_button.h"
#include "options/options_boxes.h"
#include "platform/dialog_parts.h"
#include "state/program_start.h"
#include "state/style_names.h"
#include "store/table_error.h"
#include "tiles/choice_boxes.h"
#include "tiles/record_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace linkvale {

namespace {

// Every picture first, the program's own .png ones among them.
const QString kIconFilter =
    pictureDialogFilter(QStringLiteral("Bitmaps|*.bmp|Icons |*.ico|Other Picture "
                                       "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf"));
// This is the filter for the double-click on Edit22; only the folder of the file chosen through it
// is kept.
const QString kFavoritesFilter =
    QStringLiteral("HTML|*.HTML;*.HTM|URLs |*.url|Other Picture "
                   "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf");
// This hint is the tooltip of each icon box; the double-click it mentions is handled in
// eventFilter.
const QString kIconHint = QStringLiteral("Double Click to Select an Icon File");

// Returns the widget with its own type, so it can be created, named and assigned in a single
// expression.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* lineEdit(QWidget* parent, const char* name) {
    return named(new QLineEdit(parent), name);
}

// An empty hint sets an empty tooltip, which shows nothing.
QCheckBox* checkBox(QWidget* parent, const char* name, const QString& caption,
                    const QString& hint = {}) {
    auto* box = named(new QCheckBox(caption, parent), name);
    box->setToolTip(hint);
    return box;
}

// A form whose fields take the width the window gives it.
QFormLayout* growingForm(QWidget* tab = nullptr) {
    auto* form = new QFormLayout(tab);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return form;
}

// A control that keeps its own width inside a form row that grows.
QLayout* atItsWidth(QWidget* control) {
    // The stretch after the control takes up the row's spare width.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(control);
    row->addStretch(1);
    return row;
}

// The text a drag brings: a browser offers the address as text and as a link.
QString droppedText(const QMimeData& data) {
    // Text is preferred over links. Of several dropped links, only the first is used.
    if (data.hasText())
        return data.text().trimmed();
    if (data.hasUrls() && !data.urls().isEmpty())
        return data.urls().first().toString();
    return {};
}

} // namespace

// The construction order matters. The tabs must exist before connectImmediateSettings and
// SetListBox1 use their controls. OPTIONS_FLG is set at the end and cleared again in done.
TSetOptn1::TSetOptn1(RoomContext& context, QWidget* parent) : QDialog(parent), context_(context) {
    setObjectName(QStringLiteral("TSetOptn1"));
    setWindowTitle(QStringLiteral("Linkvale Options"));

    TabControl1 = named(new QTabWidget(this), "TabControl1");
    TabControl1->setTabPosition(QTabWidget::South);
    stylesTab_ = buildStylesTab();
    generalTab_ = buildGeneralTab();
    QWidget* internet = buildInternetTab();
    QWidget* intranet = buildIntranetTab();
    // The callback reads Edit1 at the moment of the import, so an address typed but not yet stored
    // with OK is the one used.
    backupPage = new BackupPage(
        context_, [this] { return fromEMailAddress(); }, TabControl1);
    backupPage->setObjectName(QStringLiteral("TabItem5"));
    TabControl1->addTab(stylesTab_, QStringLiteral("Styles"));
    TabControl1->addTab(generalTab_, QStringLiteral("General"));
    TabControl1->addTab(internet, QStringLiteral("Internet"));
    TabControl1->addTab(intranet, QStringLiteral("Intranet"));
    TabControl1->addTab(backupPage, QStringLiteral("Backup"));
    // The General tab opens first, and FormShow selects it again on every show.
    TabControl1->setCurrentWidget(generalTab_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabControl1, 1);
    const DialogButtons buttons = addDialogButtons(layout, this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    // Wide enough for the five tabs side by side.
    resize(780, 600);

    connect(OKBtn, &QPushButton::clicked, this, &TSetOptn1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TSetOptn1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TSetOptn1::HelpBtnClick);
    connectImmediateSettings();
    SetListBox1();

    // FormCreate: beside the main window, below its top bar.
    if (parent != nullptr)
        move(parent->pos() + QPoint(500, 100));
    context_.globals.OPTIONS_FLG = true;
}

QWidget* TSetOptn1::buildStylesTab() {
    auto* tab = named(new QWidget(TabControl1), "TabItem1");
    auto* layout = new QVBoxLayout(tab);
    ListBox1 = named(new QListWidget(tab), "ListBox1");
    ListBox1->addItems(styleFileNames());
    ListBox1->setSpacing(1);
    for (int row = 0; row < ListBox1->count(); ++row)
        ListBox1->item(row)->setHidden(context_.state.MAC_FLG && styleHiddenOnMac(row));
    layout->addWidget(
        new QLabel(QStringLiteral("Click a style to see it; OK keeps it for this user."), tab));
    layout->addWidget(ListBox1, 1);
    connect(ListBox1, &QListWidget::itemClicked, this, &TSetOptn1::ListBox1ItemClick);
    return tab;
}

QWidget* TSetOptn1::buildGeneralTab() {
    auto* tab = named(new QWidget(TabControl1), "TabItem2");
    QFormLayout* form = growingForm(tab);
    Edit12 = lineEdit(tab, "Edit12");
    // Edit12 accepts a dragged address; eventFilter takes the drop.
    Edit12->setAcceptDrops(true);
    Edit12->installEventFilter(this);
    Edit13 = lineEdit(tab, "Edit13");
    form->addRow(QStringLiteral("Startup URL:"), Edit12);
    form->addRow(QStringLiteral("Startup List:"), Edit13);
    // Each entry holds where the box is kept, its object name, its label and its dialog title.
    // iconBoxes_ keeps box and title together, so a double-click opens the dialog with that box's
    // own title.
    const std::tuple<QLineEdit**, const char*, const char*, const char*> icons[] = {
        {&Edit14, "Edit14", "Icon Path for URLs:", "Select Icon for URLs"},
        {&Edit15, "Edit15", "Icon Path for Passwords:", "Select con for Passwords"},
        {&Edit16, "Edit16", "Icon Path for Lists:", "Select Icon for Lists"},
        {&Edit17, "Edit17", "Icon Path for Recvd EMail:", "Select Icon for Saved EMails"},
        {&Edit18, "Edit18", "Icon Path for Sent EMail:", "Select Icon for Sent EMails"}};
    for (const auto& [box, name, label, title] : icons) {
        *box = lineEdit(tab, name);
        (*box)->setToolTip(kIconHint);
        (*box)->installEventFilter(this);
        iconBoxes_.append({*box, QString::fromLatin1(title)});
        form->addRow(QString::fromLatin1(label), *box);
    }

    CHKRUNURL = checkBox(tab, "CHKRUNURL", QStringLiteral("Go to Web Page on Bookmark Selection"));
    CHKHORZGRID = checkBox(tab, "CHKHORZGRID", QStringLiteral("Use Horizontal Grid Lines"));
    // The hidden box is still filled by FormShow and read by OK, so its flag passes through
    // unchanged.
    CHKHORZGRID->setVisible(false);
    CHKRUNLIST = checkBox(tab, "CHKRUNLIST", QStringLiteral("Enable Scheduled Lists to Run"),
                          QStringLiteral("Enable Scheduled Lists to Run"));
    CHKDSPQCKTIPS = checkBox(tab, "CHKDSPQCKTIPS", QStringLiteral("Display Start Up Quick Tips"),
                             QStringLiteral("Display Start Up Quick Tips"));
    auto* checks = new QGridLayout;
    checks->addWidget(CHKRUNURL, 0, 0);
    checks->addWidget(CHKRUNLIST, 0, 1);
    checks->addWidget(CHKDSPQCKTIPS, 1, 0);
    checks->addWidget(CHKHORZGRID, 1, 1);
    form->addRow(checks);

    // The combo boxes are filled later, in connectImmediateSettings.
    CMBGROUP = named(new QComboBox(tab), "CMBGROUP");
    CMBPRIORITY = named(new QComboBox(tab), "CMBPRIORITY");
    CMBGROUP->setMinimumWidth(220);
    CMBPRIORITY->setMinimumWidth(220);
    form->addRow(QStringLiteral("Select Default Add Group"), atItsWidth(CMBGROUP));
    form->addRow(QStringLiteral("Select Default Add Priority"), atItsWidth(CMBPRIORITY));
    ColorPanel1 =
        named(new ColourButton(QStringLiteral("Select Tile Background Color"), tab), "ColorPanel1");
    ColorPanel2 =
        named(new ColourButton(QStringLiteral("Select Tile Text Color"), tab), "ColorPanel2");
    form->addRow(QStringLiteral("Select Tile Background Color"), atItsWidth(ColorPanel1));
    form->addRow(QStringLiteral("Select Tile Text Color"), atItsWidth(ColorPanel2));

    Edit22 = lineEdit(tab, "Edit22");
    Edit22->setToolTip(QStringLiteral("Double Click Locate Favorites Folder for User"));
    Edit22->installEventFilter(this);
    form->addRow(QStringLiteral("Favorite Web Sites and Web Pages"), Edit22);
    return tab;
}

QWidget* TSetOptn1::buildInternetTab() {
    auto* tab = named(new QWidget(TabControl1), "TabItem3");
    QFormLayout* form = growingForm(tab);
    Edit1 = lineEdit(tab, "Edit1");
    form->addRow(QStringLiteral("From EMail Address:"), Edit1);
    form->addRow(new QLabel(QStringLiteral("Do Not Reload Url's Listed:"), tab));
    const char* names[] = {"Edit2", "Edit3", "Edit4",  "Edit5",  "Edit6",  "Edit7",
                           "Edit8", "Edit9", "Edit10", "Edit11", "Edit20", "Edit21"};
    // noReloadBoxes follows the order of `names`, and that is the order noReloadEntries returns
    // and setNoReloadEntries expects.
    for (int i = 0; i < 12; ++i) {
        QLineEdit* box = lineEdit(tab, names[i]);
        noReloadBoxes.append(box);
        form->addRow(QString::number(i + 1) + QLatin1Char('.'), box);
    }
    CHKSTOPURL = checkBox(tab, "CHKSTOPURL", QStringLiteral("Stop Url's above from reloading"));
    form->addRow(CHKSTOPURL);
    SpinBox1 = named(new QSpinBox(tab), "SpinBox1");
    // The box allows 0 to 1000 and shows 1 until showSignedOnOptions sets the stored value.
    SpinBox1->setRange(0, 1000);
    SpinBox1->setValue(1);
    SpinBox1->setMinimumWidth(90);
    form->addRow(QStringLiteral("Set Starting Point in HTML Source to Search"),
                 atItsWidth(SpinBox1));
    return tab;
}

QWidget* TSetOptn1::buildIntranetTab() {
    auto* tab = named(new QWidget(TabControl1), "TabItem4");
    auto* layout = new QGridLayout(tab);
    Edit19 = lineEdit(tab, "Edit19");
    // This form has no parent widget; it is nested in the grid's top row across both columns.
    QFormLayout* nameRow = growingForm();
    nameRow->setHorizontalSpacing(12);
    nameRow->addRow(QStringLiteral("Network User Name"), Edit19);
    layout->addLayout(nameRow, 0, 0, 1, 2);
    ListBox2 = named(new QListWidget(tab), "ListBox2");
    ListBox3 = named(new QListWidget(tab), "ListBox3");
    layout->addWidget(new QLabel(QStringLiteral("Folders to Send"), tab), 1, 0);
    layout->addWidget(new QLabel(QStringLiteral("Lists to Send"), tab), 1, 1);
    layout->addWidget(ListBox2, 2, 0);
    layout->addWidget(ListBox3, 2, 1);
    layout->setHorizontalSpacing(10);
    CMBUSERS = named(new QComboBox(tab), "CMBUSERS");
    CMBUSERS->setPlaceholderText(QStringLiteral("No device found: press Connect"));
    CMBUSERS->setMinimumWidth(250);
    ConnectBtn = named(new QPushButton(QStringLiteral("Connect"), tab), "ConnectBtn");
    SendBtn = named(new QPushButton(QStringLiteral("Send"), tab), "SendBtn");
    SendBtn->setEnabled(false);
    auto* devices = new QHBoxLayout;
    devices->addWidget(CMBUSERS);
    devices->addWidget(ConnectBtn);
    devices->addWidget(SendBtn);
    devices->addStretch(1);
    layout->addLayout(devices, 3, 0, 1, 2);
    return tab;
}

void TSetOptn1::connectImmediateSettings() {
    // The boxes are filled before the connections are made, so filling them records no choice.
    offerGroups(*CMBGROUP, context_.pickLists.groups);
    offerPriorities(*CMBPRIORITY, context_.pickLists.priorities);
    // Only a choice of the user's counts: refills block the boxes' signals.
    RecordRuleState& rules = context_.state.records;
    connect(CMBGROUP, &QComboBox::textActivated, this,
            [&rules](const QString& group) { rules.SETCURGROUP = group; });
    connect(CMBPRIORITY, &QComboBox::textActivated, this,
            [&rules](const QString& priority) { rules.SETCURPRIORITY = priority; });
    // A refill empties the boxes' choice; they show the defaults again.
    connect(&context_.pickLists.groups, &PickList::changed, this,
            [this] { showChoice(*CMBGROUP, context_.state.records.SETCURGROUP); });
    connect(&context_.pickLists.priorities, &PickList::changed, this,
            [this] { showChoice(*CMBPRIORITY, context_.state.records.SETCURPRIORITY); });
    MainWindowState& state = context_.state;
    // A colour the user picks is stored as rgba in the state at once; showValuesInForce blocks
    // these signals while it only shows the colours.
    connect(ColorPanel1, &ColourButton::colourChanged, this,
            [&state](const QColor& colour) { state.FOLDERTILE_CLR = colour.rgba(); });
    connect(ColorPanel2, &ColourButton::colourChanged, this,
            [&state](const QColor& colour) { state.DETAILTILE_CLR = colour.rgba(); });
    // Every change of the spin box goes straight to HTM_SRCHSTRT; showSignedOnOptions blocks it
    // while showing the stored value.
    connect(SpinBox1, &QSpinBox::valueChanged, this,
            [&state](int value) { state.HTM_SRCHSTRT = value; });
}

void TSetOptn1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The window is kept on screen after the base class has shown it, and then the boxes are
    // refilled on every show.
    keepOnScreen(*this);
    FormShow();
}

// Boxes from globals and state come first, and the stored record then overrides them. Edit1 first
// shows FROM_EMAIL and is replaced only when the record holds a non-empty From address.
void TSetOptn1::FormShow() {
    const Globals& globals = context_.globals;
    const MainWindowState& state = context_.state;
    Edit1->setText(globals.FROM_EMAIL);
    CHKDSPQCKTIPS->setChecked(state.DSPQCKTPS_FLG);
    CHKRUNURL->setChecked(state.RUNBRWSR_FLG);
    CHKHORZGRID->setChecked(state.HGRIDLINES_FLG);
    fillStoredBoxes(readStoredBoxes());
    TabControl1->setCurrentWidget(generalTab_);
}

StoredOptionsBoxes TSetOptn1::readStoredBoxes() {
    try {
        return readStoredOptionsBoxes(context_.tables.ClientDataSet10);
    } catch (const TableError&) {
        // The boxes keep their contents, as they would for an empty table.
        return {}; // the table could not be read: nothing stored to show
    }
}

void TSetOptn1::fillStoredBoxes(const StoredOptionsBoxes& stored) {
    // Each box is paired with a pointer to its optional, so the optionals are read in place.
    const std::pair<QLineEdit*, const std::optional<QString>*> texts[] = {
        {Edit12, &stored.startUrl},       {Edit13, &stored.startList},
        {Edit14, &stored.urlIcon},        {Edit15, &stored.passwordIcon},
        {Edit16, &stored.listIcon},       {Edit17, &stored.receivedEmailIcon},
        {Edit18, &stored.sentEmailIcon},  {Edit1, &stored.fromEmailAddress},
        {Edit19, &stored.networkUserName}};
    for (const auto& [box, value] : texts)
        if (value->has_value())
            box->setText(**value);
    // Presence is tested, not truth, so a stored false still unchecks the box.
    if (stored.stopUrlsFromReloading)
        CHKSTOPURL->setChecked(*stored.stopUrlsFromReloading);
    if (stored.runLists)
        CHKRUNLIST->setChecked(*stored.runLists);
    showValuesInForce();
}

// A value the box no longer offers gives index -1, so nothing is selected and the placeholder
// shows the value. If "Work" has left the group list, the box still reads "Work". Signals are
// blocked, so no listener treats this as a choice.
void TSetOptn1::showChoice(QComboBox& box, const QString& value) {
    const QSignalBlocker quiet(&box);
    box.setCurrentIndex(box.findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // A value the box no longer offers is still the one new records get.
    box.setPlaceholderText(value);
}

// Both colour buttons are quiet while they are set, so setColour writes nothing back to the state.
void TSetOptn1::showValuesInForce() {
    const MainWindowState& state = context_.state;
    showChoice(*CMBGROUP, state.records.SETCURGROUP);
    showChoice(*CMBPRIORITY, state.records.SETCURPRIORITY);
    // Showing the colours the tiles wear is no change of them.
    const QSignalBlocker quiet1(ColorPanel1);
    const QSignalBlocker quiet2(ColorPanel2);
    ColorPanel1->setColour(QColor::fromRgba(state.FOLDERTILE_CLR));
    ColorPanel2->setColour(QColor::fromRgba(state.DETAILTILE_CLR));
}

// Edit22, the style row and the spin box are always refreshed. The other boxes are refilled only
// while the window is visible; otherwise FormShow fills them at the next show.
void TSetOptn1::showSignedOnOptions() {
    Edit22->setText(context_.state.FAVORITE_PATH);
    SetListBox1();
    const StoredOptionsBoxes stored = readStoredBoxes();
    // The box holds the user's starting point from sign-on to sign-on and is
    // not refilled from where the last search in a page's source ended: the
    // sign-on and every search move that one, and OK would store it in place
    // of the user's choice. Showing the choice does not move the search.
    if (stored.sourceSearchStart) {
        const QSignalBlocker quiet(SpinBox1);
        SpinBox1->setValue(*stored.sourceSearchStart);
    }
    if (isVisible())
        fillStoredBoxes(stored);
}

// When STYLE_NAME matches no row, the current row stays as it was.
void TSetOptn1::SetListBox1() {
    const QList<QListWidgetItem*> found =
        ListBox1->findItems(context_.state.STYLE_NAME, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        ListBox1->setCurrentItem(found.first());
}

// Returns false when no applyStyleFile is set or when applying fails. The path joins STYLE_PATH
// and the file name directly, so STYLE_PATH must end in a separator.
bool TSetOptn1::applyStyleAt(int row) {
    return applyStyleFile &&
           applyStyleFile(context_.state.STYLE_PATH + ListBox1->item(row)->text());
}

// STYLE_NAME changes only when the clicked style was applied.
void TSetOptn1::ListBox1ItemClick() {
    const int row = ListBox1->currentRow();
    // The style the program wears is the one the options store, whichever
    // tab's OK stores them.
    if (row >= 0 && applyStyleAt(row))
        context_.state.STYLE_NAME = ListBox1->item(row)->text();
}

bool TSetOptn1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Edit12) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types. A
            // drag without usable text returns false and is left to the line edit itself.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (droppedText(*drag->mimeData()).isEmpty())
                return false;
            drag->setDropAction(Qt::LinkAction);
            drag->accept();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            Edit12->setText(droppedText(*drop->mimeData()));
            drop->setDropAction(Qt::LinkAction);
            drop->accept();
            return true;
        }
    }
    // A double-click on Edit22 or on an icon box opens a chooser instead of reaching the line
    // edit. Every other event goes on to QDialog.
    if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == Edit22) {
            Edit22DblClick();
            return true;
        }
        for (const auto& [box, title] : std::as_const(iconBoxes_)) {
            if (watched == box) {
                chooseIcon(box, title);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSetOptn1::chooseIcon(QLineEdit* box, const QString& title) {
    // A cancelled dialog leaves the box's text as it was.
    const QString chosen = context_.prompter.openFileName(title, kIconFilter, 1);
    if (!chosen.isEmpty())
        box->setText(chosen);
}

// An empty box is first seeded with STARTPATH, and that seed stays even when the dialog is
// cancelled. The proposal is a file named "a" in the folder, so "C:/Fav" proposes "C:/Fav/a" and
// an empty folder proposes only "a".
void TSetOptn1::Edit22DblClick() {
    const MainWindowState& state = context_.state;
    if (Edit22->text().trimmed().isEmpty() && !state.STARTPATH.trimmed().isEmpty())
        Edit22->setText(state.STARTPATH);
    const QString folder = Edit22->text().trimmed();
    const QString proposed =
        folder.isEmpty() ? QStringLiteral("a") : QDir(folder).filePath(QStringLiteral("a"));
    const QString chosen = context_.prompter.chooseFile(
        QStringLiteral("Select Favorite URL Folder"), kFavoritesFilter, proposed, false);
    if (chosen.isEmpty())
        return;
    // folderOfFile keeps the trailing separator. FAVORITE_PATH changes at once, without waiting
    // for OK.
    Edit22->setText(folderOfFile(chosen));
    context_.state.FAVORITE_PATH = Edit22->text();
}

void TSetOptn1::OKBtnClick() {
    // On the Backup tab, OK runs the utility and keeps the window open, storing no options.
    if (TabControl1->currentWidget() == backupPage) {
        backupPage->run();
        return;
    }
    MainWindowState& state = context_.state;
    Globals& globals = context_.globals;
    if (TabControl1->currentWidget() == stylesTab_) {
        const int row = ListBox1->currentRow();
        if (row >= 0) {
            // Unlike a click, OK records the style name here whatever applyStyleAt returns.
            applyStyleAt(row);
            state.STYLE_NAME = ListBox1->item(row)->text();
            SetListBox1();
            if (SetGridColor)
                SetGridColor(row);
        }
    } else if (TabControl1->currentWidget() == generalTab_ && SetTileListColors) {
        SetTileListColors();
    }
    state.RUNBRWSR_FLG = CHKRUNURL->isChecked();
    state.HGRIDLINES_FLG = CHKHORZGRID->isChecked();
    state.DSPQCKTPS_FLG = CHKDSPQCKTIPS->isChecked();
    // The schedule follows its switch at once, not from the next sign-on on.
    globals.RUNLIST_FLG = CHKRUNLIST->isChecked();
    // An empty box keeps the program's own picture: tiles and new records
    // never lose their icon.
    const DefaultIcons defaults = defaultIcons(state);
    // Edit14 holding only spaces gives defaults.url. The values stored below keep the boxes' raw
    // text, so an empty box stays empty in the record.
    const auto iconOf = [](const QLineEdit* box, const QString& fallback) {
        const QString chosen = box->text().trimmed();
        return chosen.isEmpty() ? fallback : chosen;
    };
    globals.ICONURL_FILE = iconOf(Edit14, defaults.url);
    globals.ICONPASS_FILE = iconOf(Edit15, defaults.password);
    globals.ICONLIST_FILE = iconOf(Edit16, defaults.list);
    globals.ICONEMLR_FILE = iconOf(Edit17, defaults.receivedEmail);
    globals.ICONEMLS_FILE = iconOf(Edit18, defaults.sentEmail);
    // FROM_EMAIL is set only while it is empty, so OK never replaces an address already in force.
    if (globals.FROM_EMAIL.isEmpty() && !Edit1->text().isEmpty())
        globals.FROM_EMAIL = Edit1->text();
    state.IPUSER_NAME = Edit19->text();

    OptionsValues values;
    values.startUrl = Edit12->text();
    values.startList = Edit13->text();
    values.urlIcon = Edit14->text();
    values.passwordIcon = Edit15->text();
    values.listIcon = Edit16->text();
    values.receivedEmailIcon = Edit17->text();
    values.sentEmailIcon = Edit18->text();
    values.fromEmailAddress = Edit1->text();
    values.stopUrlsFromReloading = CHKSTOPURL->isChecked();
    values.runLists = CHKRUNLIST->isChecked();
    values.sourceSearchStart = SpinBox1->value();
    // Without an update callback, OK closes the window without storing anything.
    if (UpDateOptionsFile) {
        try {
            UpDateOptionsFile(values);
        } catch (const TableError& error) {
            // The window stays open with its boxes, so OK can be pressed again.
            context_.prompter.warning(error.message());
            return;
        }
    }
    close();
}

void TSetOptn1::CancelBtnClick() {
    close();
}

void TSetOptn1::HelpBtnClick() {
    context_.globals.FRMOPTNS_FLG = true;
    context_.program.showHelp(QStringLiteral("set_linkvale_options.htm"));
}

// OK, Cancel and closing the window all end here, so OPTIONS_FLG drops back whichever way the
// dialog ends.
void TSetOptn1::done(int result) {
    context_.globals.OPTIONS_FLG = false;
    QDialog::done(result);
}

QStringList TSetOptn1::noReloadEntries() const {
    QStringList entries;
    for (const QLineEdit* box : noReloadBoxes)
        entries.append(box->text());
    return entries;
}

void TSetOptn1::setNoReloadEntries(const QStringList& entries) {
    // Only as many boxes as both lists have are filled, and the rest are left as they are. A box
    // whose text is unchanged is not set again, which keeps its cursor and undo history.
    for (qsizetype i = 0; i < noReloadBoxes.size() && i < entries.size(); ++i)
        if (noReloadBoxes[i]->text() != entries[i])
            noReloadBoxes[i]->setText(entries[i]);
}

// The box is read live, not taken from the last stored options.
QString TSetOptn1::fromEMailAddress() const {
    return Edit1->text();
}

} // namespace linkvale
