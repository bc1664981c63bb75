/*
 * A dialog that lists the users of the user table, with an icon and a line of text for each, and
 * lets the person switch the signed-on user, change the password, or delete a user. Every action
 * that acts on a user first signs on through the changeUsers callback, with USER_ID set to the
 * chosen name so that this name is proposed. Delete goes ahead only if that sign-on ends with the
 * chosen user signed on. USERS_FLG is true from construction until destruction, so it is true
 * exactly while the dialog exists.
 */
#include "app/users_dialog.h"

#include "app/style_sheet.h"
#include "app/user_rules.h"
#include "platform/dialog_parts.h"
#include "store/table_error.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace linkvale {

TUsers1::TUsers1(Globals& globals, const MainWindowState& state, Tables& tables, Prompter& prompter,
                 QWidget* parent)
    : QDialog(parent), globals_(globals), state_(state), tables_(tables), prompter_(prompter) {
    setObjectName(QStringLiteral("TUsers1"));
    setWindowTitle(QStringLiteral("Linkvale Users"));
    // Closing the dialog also destroys it, and the destructor then clears USERS_FLG.
    setAttribute(Qt::WA_DeleteOnClose);
    globals_.USERS_FLG = true;

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setRootIsDecorated(false);
    TreeView1->setAlternatingRowColors(true);
    TreeView1->setWordWrap(true);
    // Icons are shown 16 wide and 32 high, matching the 32-pixel row height that each entry asks
    // for.
    TreeView1->setIconSize(QSize(16, 32));
    TreeView1->setUniformRowHeights(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TreeView1);
    auto* actions = new QHBoxLayout;
    ChgBtn = new QPushButton(QStringLiteral("Change"), this);
    ChgBtn->setObjectName(QStringLiteral("ChgBtn"));
    // With autoDefault off, pressing Enter while Change or Delete has focus does not press that
    // button.
    ChgBtn->setAutoDefault(false);
    DelBtn = new QPushButton(QStringLiteral("Delete"), this);
    DelBtn->setObjectName(QStringLiteral("DelBtn"));
    DelBtn->setAutoDefault(false);
    actions->addWidget(ChgBtn);
    actions->addWidget(DelBtn);
    actions->addStretch(1);
    layout->addLayout(actions);
    DialogButtons buttons = addDialogButtons(layout, this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    resize(460, 360);

    connect(OKBtn, &QPushButton::clicked, this, &TUsers1::OKBtnClick);
    connect(ChgBtn, &QPushButton::clicked, this, &TUsers1::ChgBtnClick);
    connect(DelBtn, &QPushButton::clicked, this, &TUsers1::DelBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TUsers1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TUsers1::HelpBtnClick);
    connect(TreeView1, &QTreeWidget::itemDoubleClicked, this, &TUsers1::TreeView1DblClick);
}

TUsers1::~TUsers1() {
    globals_.USERS_FLG = false;
}

// The style and the list are loaded again on every show, so a dialog shown again reflects any
// sign-on changes.
void TUsers1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TUsers1::FormShow() {
    applyStyleFile(state_.STYLE_PATH + state_.STYLE_NAME);
    LoadUserTree();
}

void TUsers1::LoadUserTree() {
    TreeView1->clear();
    Table& users = tables_.ClientDataSet1;
    // While the user table is closed, the list stays empty.
    if (!users.isOpen())
        return;
    const QString picturePath = globals_.ROOTPATH + QStringLiteral("/Bmps/User.gif");
    // The picture holds the normal and the highlighted figure side by side.
    const QPixmap strip(picturePath);
    QIcon picture;
    if (!strip.isNull()) {
        // The strip is cut into squares as wide as it is high. For example, a 64×32 strip gives a
        // normal figure from x 0–31 and a selected figure from x 32–63. A strip narrower than two
        // squares gives only the normal figure.
        const int side = strip.height();
        picture.addPixmap(strip.copy(0, 0, side, side), QIcon::Normal);
        if (strip.width() >= 2 * side)
            picture.addPixmap(strip.copy(side, 0, side, side), QIcon::Selected);
    }
    // This changes the table's own sort key, so users are listed by name, and the table keeps that
    // key after the list is built.
    users.setSortKey(QStringLiteral("UserName"));
    for (users.first(); !users.atEnd(); users.next()) {
        auto* entry = new QTreeWidgetItem(TreeView1);
        entry->setText(0, userEntryText(users.text(QStringLiteral("UserName")),
                                        users.field(QStringLiteral("UsePassword")).toBool(),
                                        users.field(QStringLiteral("LastUpdated")).toDateTime()));
        entry->setIcon(0, picture);
        entry->setSizeHint(0, QSize(0, 32));
        entry->setData(0, Qt::UserRole, users.field(QStringLiteral("ID")));
    }
}

QString TUsers1::chosenName() const {
    const QTreeWidgetItem* entry = TreeView1->currentItem();
    // A current entry that is not selected counts as no choice.
    if (entry == nullptr || !entry->isSelected())
        return {};
    // The entry's text is built from the name, the password flag and the date, so the name is read
    // back out of that text.
    return chosenUserName(entry->text(0));
}

void TUsers1::OKBtnClick() {
    const QString name = chosenName();
    if (name.isEmpty())
        return;
    // Choosing the user who is already signed on just closes the dialog. After Cancelled the
    // program must end, so the dialog is left open. After SignedOn or Kept it closes.
    if (name != globals_.USER_ID) {
        globals_.USER_ID = name;
        if (changeUsers && changeUsers() == UserSession::Outcome::Cancelled)
            return;
    }
    close();
}

void TUsers1::TreeView1DblClick() {
    OKBtnClick();
}

bool TUsers1::signOnChosenUser() {
    const QString name = chosenName();
    if (name.isEmpty())
        return false;
    globals_.USER_ID = name;
    // Returns true only for SignedOn, and the person may have signed on as someone other than the
    // proposed user.
    return changeUsers && changeUsers() == UserSession::Outcome::SignedOn;
}

void TUsers1::ChgBtnClick() {
    if (!signOnChosenUser())
        return;
    if (showUpdateUser)
        showUpdateUser();
}

bool TUsers1::UserHasBookmarks() const {
    const Table& urls = tables_.ClientDataSet2;
    return urls.isOpen() && urls.recordCount() > 0;
}

void TUsers1::DelBtnClick() {
    // The chosen name is read before the sign-on so it can be compared with whoever signs on.
    const QString name = chosenName();
    if (!signOnChosenUser())
        return;
    // Whoever signed on may only delete themselves: otherwise anyone could
    // remove another user, and a new user of that name would own the folder.
    if (globals_.USER_ID != name) {
        prompter_.warning(QStringLiteral("User %1 was not deleted: only a sign-on as %1, with "
                                         "the password of %1, can delete that user.")
                              .arg(name));
        return;
    }
    // ClientDataSet2 now belongs to the user just signed on, so any record left in it blocks the
    // deletion.
    if (UserHasBookmarks()) {
        prompter_.warning(QStringLiteral("You Still have Records in the Bookmark Database for this "
                                         "User. Delete Bookmarks for this User first."));
        return;
    }
    if (!prompter_.questionDefaultNo(QStringLiteral("Do You want to Delete User: ") + name +
                                     QStringLiteral("?")))
        return;
    // Only an empty folder goes; a folder that still holds files stays.
    QDir().rmdir(globals_.CURRENT_PATH);
    try {
        Table& users = tables_.ClientDataSet1;
        // When no record carries the name, nothing is deleted and no message is shown.
        if (users.locate(QStringLiteral("UserName"), name)) {
            users.deleteRecord();
        }
    } catch (const TableError& e) {
        prompter_.error(e.message());
    }
}

void TUsers1::CancelBtnClick() {
    close();
}

void TUsers1::HelpBtnClick() {
    if (showHelp)
        showHelp(QStringLiteral("view_and_select_organizer_users.htm"));
}

} // namespace linkvale
