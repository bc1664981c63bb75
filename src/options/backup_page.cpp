/*
 * Builds the Backup page and runs whichever of its six utilities is checked when run() is called.
 * The six radio buttons sit in two boxes but share one exclusive button group. A progress panel
 * stays hidden until tables are copied, and a nine-row, two-column grid shows the counts of a
 * previous-version import. Backup and restore pass the work to a TableBackup that is built afresh
 * for each run from the shared tables, the prompter and the page's PanelProgress. Restore also
 * passes reopen as a callback, so the tables it replaced are opened again. WKFOLDER carries the
 * folder chosen in one backup or restore into the dialogs of the next.
 */
#include "options/backup_page.h"

#include "options/previous_version_import.h"
#include "options/table_backup.h"
#include "store/table_error.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QVBoxLayout>

namespace linkvale {

namespace {

// Gives the button an object name, so it can be found by name like the other controls of the page.
QRadioButton* radio(QWidget* parent, const char* name, const char* text) {
    auto* button = new QRadioButton(QString::fromLatin1(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The buttons arrive with the page as their parent and are moved into the new box here, so the
// box's layout can stack them vertically.
QGroupBox* groupBox(QWidget* parent, const char* name, const char* title,
                    std::initializer_list<QRadioButton*> buttons) {
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    auto* layout = new QVBoxLayout(box);
    for (QRadioButton* button : buttons) {
        button->setParent(box);
        layout->addWidget(button);
    }
    return box;
}

// StringGrid1 is made with this many rows; importPreviousVersion writes one row per name that
// gridRowNames returns.
constexpr int kGridRows = 9;
// This is the label's resting text and also the prefix of every step text the panel shows.
const QString kCopying = QStringLiteral("Copying Files");

} // namespace

// The progress of a backup or restore on the page, where the user pressed
// OK, as well as in the main window's status line (which brings the
// hourglass). The panel shows only while tables are copied, not during the
// questions before or the message after.
class BackupPage::PanelProgress : public ProgressReporter {
public:
    // PanelProgress keeps references only. It is owned by the page through panelProgress_, and
    // members are destroyed before the QWidget base deletes the child widgets, so the panel, label
    // and bar outlive it.
    PanelProgress(QWidget& panel, QLabel& label, QProgressBar& bar, ProgressReporter& program)
        : panel_(panel), label_(label), bar_(bar), program_(program) {}
    // Resets the bar to 0 of `total`, shows the text and reveals the panel, then forwards the call
    // so the status line starts the same count.
    void begin(const QString& text, int total) override {
        bar_.setRange(0, total);
        bar_.setValue(0);
        showText(text);
        panel_.show();
        program_.begin(text, total);
    }
    // Only the range moves, and the value reached so far is kept, so a total learned after begin
    // does not restart the bar.
    void setTotal(int total) override {
        bar_.setRange(0, total);
        program_.setTotal(total);
    }
    // An empty text keeps the last one shown, so a step can advance the bar alone. After step(2,
    // "Search.cds"), a call to step(3, "") shows "Copying Files: Search.cds" with the bar at 3.
    void step(int done, const QString& text) override {
        bar_.setValue(done);
        if (!text.isEmpty())
            showText(text);
        program_.step(done, text);
    }
    // Hides the panel and puts back the resting text, so the next begin starts clean. The closing
    // text goes only to the program's reporter.
    void end(const QString& text) override {
        panel_.hide();
        label_.setText(kCopying);
        program_.end(text);
    }
    void keepWindowLive() override { program_.keepWindowLive(); }

private:
    // In the label rather than on the bar, whose text not every style can show.
    void showText(const QString& text) { label_.setText(kCopying + QStringLiteral(": ") + text); }

    QWidget& panel_;
    QLabel& label_;
    QProgressBar& bar_;
    // This is the program-wide reporter that every call is passed on to after the panel has been
    // updated.
    ProgressReporter& program_;
};

// The radio buttons are created before the boxes because groupBox reparents them. The panel is
// built before panelProgress_, which binds to its widgets by reference.
BackupPage::BackupPage(RoomContext& context, std::function<QString()> fromAddress, QWidget* parent)
    : QWidget(parent), context_(context), fromAddress_(std::move(fromAddress)) {
    RDBACKREST1 = radio(this, "RDBACKREST1", "Backup All Linkvale Files");
    RDBACKREST2 = radio(this, "RDBACKREST2", "Restore All Linkvale Files");
    RDCLRBKMKS = radio(this, "RDCLRBKMKS", "Clear all Bookmarks in User Database");
    RDCLREMLS = radio(this, "RDCLREMLS", "Clear all EMails in User Database");
    RDCPYEMLS = radio(this, "RDCPYEMLS", "Get EMails from previous Version");
    RDCPYALL = radio(this, "RDCPYALL", "Get All Data from a previous Version");
    RDCPYALL->setToolTip(QStringLiteral("Get All Data from a previous Version of Linkvale"));
    GroupBox1 =
        groupBox(this, "GroupBox1", " Backup or Restore All Files ", {RDBACKREST1, RDBACKREST2});
    GroupBox2 = groupBox(this, "GroupBox2", " File Utilities  ",
                         {RDCLRBKMKS, RDCLREMLS, RDCPYEMLS, RDCPYALL});
    // The two boxes share one choice.
    utilities = new QButtonGroup(this);
    // Auto-exclusive radio buttons only exclude siblings under the same parent. Without this
    // group, each box would keep its own checked button.
    for (QRadioButton* button :
         {RDBACKREST1, RDBACKREST2, RDCLRBKMKS, RDCLREMLS, RDCPYEMLS, RDCPYALL})
        utilities->addButton(button);
    // The starting choice is a clearing utility, but run() still asks the user before anything is
    // removed.
    RDCLRBKMKS->setChecked(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    Label10 = new QLabel(kCopying, Panel1);
    Label10->setObjectName(QStringLiteral("Label10"));
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    auto* panelLayout = new QVBoxLayout(Panel1);
    panelLayout->addWidget(Label10, 0, Qt::AlignCenter);
    panelLayout->addWidget(ProgressBar1);
    Panel1->hide();
    // TableBackup reports through this wrapper, so each call reaches both the page's panel and
    // context_.progress.
    panelProgress_ =
        std::make_unique<PanelProgress>(*Panel1, *Label10, *ProgressBar1, context_.progress);

    StringGrid1 = new QTableWidget(kGridRows, 2, this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("File Copied"), QStringLiteral("Records Copied")});
    // Stretch splits the grid's width equally between its two columns.
    StringGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    StringGrid1->verticalHeader()->hide();
    // The grid is a read-only report of counts.
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The boxes and the grid are as wide as the page less 80.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 12, 40, 12);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addWidget(Panel1);
    // Only the grid has a stretch factor, so extra height goes to it while the boxes and the panel
    // keep their natural height.
    layout->addWidget(StringGrid1, 1);
}

BackupPage::~BackupPage() = default;

// The buttons are tested in order. The final else covers both RDCPYEMLS and RDCPYALL, and
// importPreviousVersion tells those two apart itself. Each clearing call pairs a table with its
// own opener: ClientDataSet2 with OpenDataFile2, and ClientDataSet6 with OpenDataFile6.
void BackupPage::run() {
    if (RDBACKREST1->isChecked())
        backUp();
    else if (RDBACKREST2->isChecked())
        restore();
    else if (RDCLRBKMKS->isChecked())
        clearTable(context_.tables.ClientDataSet2,
                   QStringLiteral("Are you sure you want to remove all Bookmarks for User - ") +
                       context_.globals.USER_ID,
                   [this] { context_.openers.OpenDataFile2(); });
    else if (RDCLREMLS->isChecked())
        clearTable(context_.tables.ClientDataSet6,
                   QStringLiteral("Are you sure you want to remove all Saved EMails for User - ") +
                       context_.globals.USER_ID,
                   [this] { context_.openers.OpenDataFile6(); });
    else
        importPreviousVersion();
}

// The path is cut at the separator kept in the context state, not at a fixed character.
QString BackupPage::folderOf(const QString& chosen) const {
    return folderOfChosenFile(chosen, context_.state.FILE_DELIM);
}

// Proposes `name` inside WKFOLDER once one is known. With WKFOLDER "D:/Saves" and separator "/",
// the proposal is "D:/Saves/Backup". With an empty WKFOLDER, only "Backup" is proposed.
QString BackupPage::chooseInFolder(const QString& title, const QString& filter, const QString& name,
                                   bool toSave) {
    const QString proposed =
        WKFOLDER.isEmpty() ? name : WKFOLDER + context_.state.FILE_DELIM + name;
    return context_.prompter.chooseFile(title, filter, proposed, toSave);
}

bool BackupPage::chooseBackupFolder(const QString& title, const QString& filter,
                                    const QString& name, bool toSave) {
    const QString chosen = chooseInFolder(title, filter, name, toSave);
    if (chosen.isEmpty())
        return false;
    // WKFOLDER changes only after a file was chosen, so a cancelled dialog keeps the last folder.
    WKFOLDER = folderOf(chosen);
    return true;
}

// The paths are read at each call, so a backup uses the ROOTPATH and CURRENT_PATH in force now,
// not those from when the page was built.
TableBackup BackupPage::tableBackup() {
    return TableBackup(
        context_.tables, context_.prompter, *panelProgress_,
        {context_.globals.ROOTPATH, context_.globals.CURRENT_PATH, context_.state.FILE_DELIM});
}

// The save dialog proposes a file named "Backup" under a CDS filter, but only the folder of the
// chosen name is kept, and TableBackup writes into that folder.
void BackupPage::backUp() {
    if (!chooseBackupFolder(QStringLiteral("Save Linkvale's Database Tables"),
                            QStringLiteral("CDS Files |*.CDS"), QStringLiteral("Backup"), true))
        return;
    tableBackup().backUp(WKFOLDER);
}

void BackupPage::restore() {
    // A backup is a folder of table files: the folder is chosen, not a file in it.
    const QString folder = context_.prompter.chooseFolder(
        QStringLiteral("Restore Linkvale's Database Tables"), WKFOLDER);
    if (folder.isEmpty())
        return;
    // cleanPath normalises what the dialog returned, so "C:/Saves//Backup/" is stored as
    // "C:/Saves/Backup".
    WKFOLDER = QDir::cleanPath(folder);
    // TableBackup calls reopen back with the tables it actually replaced.
    tableBackup().restore(WKFOLDER, [this](const QList<Table*>& tables) { reopen(tables); });
}

void BackupPage::reopen(const QList<Table*>& tables) {
    Tables& all = context_.tables;
    try {
        // The users table is handled on its own: it is opened, sorted by UserName and positioned
        // again on the signed-on user.
        if (tables.contains(&all.ClientDataSet1)) {
            Table& users = all.ClientDataSet1;
            users.open();
            users.setSortKey(QStringLiteral("UserName"));
            users.locate(QStringLiteral("UserName"), context_.globals.USER_ID);
        }
        // The user's tables open again as at sign-on, and everything they
        // feed (choice lists, tiles) is loaded from them afresh. Options that
        // were not restored are in force already: applying them again would
        // open the start page and start list as a sign-on does.
        if (tables.size() > (tables.contains(&all.ClientDataSet1) ? 1 : 0)) {
            // This point is reached only when a table besides the users table was restored; with
            // ClientDataSet1 alone, a size of 1 is not above 1. The steps are copied, so blanking
            // some of them here leaves context_.steps whole for the next sign-on.
            OpeningSteps steps = context_.steps;
            if (!tables.contains(&all.ClientDataSet10))
                steps.ApplyOptions = nullptr;
            // Lists that are not replaced keep their run, the lists waiting
            // behind it and the quarter hours they have started in.
            if (!tables.contains(&all.ClientDataSet4) && !tables.contains(&all.ClientDataSet5))
                steps.LoadListSchedule = nullptr;
            // The sequence runs with the steps that remain. The schedule step is dropped only when
            // neither ClientDataSet4 nor ClientDataSet5 was restored; either one of them brings it
            // back.
            runOpeningSequence(context_.openers, all, context_.state, steps);
        }
    } catch (const TableError& e) {
        // A TableError from opening, locating or the sequence ends reopen, and the later steps do
        // not run.
        context_.prompter.error(e.message());
    }
}

void BackupPage::reloadTiles() {
    // Opening the folder table reloads the folder tiles and each tab's records.
    context_.openers.OpenDataFile13();
}

// The order matters: the user is asked first, and a table without a file ends the utility silently
// after the yes. Otherwise the filter is emptied so deleteAll is not confined by it, and the
// result is saved and closed. The table is then opened again through `open`, and the tiles are
// reloaded. A TableError at any of these steps skips the rest and is shown.
void BackupPage::clearTable(Table& table, const QString& question,
                            const std::function<void()>& open) {
    if (!context_.prompter.questionDefaultNo(question))
        return;
    if (!table.fileExists())
        return;
    try {
        table.setFilter(QString());
        table.deleteAll();
        table.save();
        table.close();
        open();
        reloadTiles();
    } catch (const TableError& e) {
        context_.prompter.error(e.message());
    }
}

// First the user is asked and a From address is required. The previous version's folder is then
// found, or the user is asked for it. The import itself runs under a wait cursor, its counts fill
// the grid, and the tiles are reloaded.
void BackupPage::importPreviousVersion() {
    const bool emailOnly = RDCPYEMLS->isChecked();
    const QString& user = context_.globals.USER_ID;
    if (!context_.prompter.question(
            QStringLiteral("Are you sure you want to Copy all Saved ") +
            (emailOnly ? QStringLiteral("EMails") : QStringLiteral("Files")) +
            QStringLiteral(" for User - ") + user + QStringLiteral(" from previous version.")))
        return;
    // A page built without the callback counts as having no address and gets the warning.
    const QString fromAddress = fromAddress_ ? fromAddress_() : QString();
    // The check is trimmed, so an address of spaces alone counts as empty, but the untrimmed text
    // is what gets passed to the import.
    if (fromAddress.trimmed().isEmpty()) {
        context_.prompter.warning(
            QStringLiteral("You must enter a valid EMail Address where you receive EMail or URL "
                           "used to go to your EMail."));
        return;
    }
    const QString& separator = context_.state.FILE_DELIM;
    QString folder = previousVersionFolder(context_.globals.ROOTPATH, user, separator);
    // When the usual folder is missing, the file dialog proposes Search.cds, or EMail.cds for
    // e-mails only, inside it. Only the folder of the chosen file is then used.
    if (!QFileInfo(folder).isDir()) {
        const QString file = emailOnly ? QStringLiteral("EMail.cds") : QStringLiteral("Search.cds");
        const QString chosen = context_.prompter.chooseFile(
            QStringLiteral("Select Linkvale Previous Version Folder for same User. Just Click OK "
                           "to Continue"),
            (emailOnly ? QStringLiteral("EMails|") : QStringLiteral("All Files|")) + file,
            folder + file, false);
        if (chosen.isEmpty())
            return;
        // The separator is appended to folderOf's result, so the folder given to the import ends
        // in one, like the folder + file proposal above.
        folder = folderOf(chosen) + separator;
    }
    // A folder that is still not a directory after the choice ends the import without a message.
    if (!QFileInfo(folder).isDir())
        return;

    PreviousVersionImport::Outcome outcome;
    {
        // The wait cursor covers only GroupBox2. The scope guard clears it when this block ends,
        // even when run throws, so the cursor is normal again before any message appears.
        GroupBox2->setCursor(Qt::WaitCursor);
        const auto normalCursor = qScopeGuard([this] { GroupBox2->unsetCursor(); });
        try {
            outcome = PreviousVersionImport(context_.tables, context_.state.records)
                          .run(folder, emailOnly, fromAddress);
        } catch (const TableError& e) {
            // A thrown TableError becomes the outcome's failure, so both kinds of failure reach
            // the single error message below.
            outcome.failure = e.message();
        }
    }
    if (!outcome.failure.isEmpty()) {
        context_.prompter.error(outcome.failure);
        return;
    }
    // Row n takes the n-th name and outcome.counts[n], so the two must list the tables in the same
    // order. A failed import leaves the grid as it was.
    const QStringList& names = PreviousVersionImport::gridRowNames();
    for (int row = 0; row < names.size(); ++row) {
        StringGrid1->setItem(row, 0, new QTableWidgetItem(names[row]));
        StringGrid1->setItem(row, 1, new QTableWidgetItem(QString::number(outcome.counts[row])));
    }
    try {
        // Closing ClientDataSet13 first lets reloadTiles open it afresh and rebuild the folder
        // tiles from the imported records. The list tiles are reloaded only for a full import, and
        // only when that step is set.
        context_.tables.ClientDataSet13.close();
        reloadTiles();
        if (!emailOnly && context_.steps.LoadListTiles)
            context_.steps.LoadListTiles();
    } catch (const TableError& e) {
        context_.prompter.error(e.message());
    }
}

} // namespace linkvale
