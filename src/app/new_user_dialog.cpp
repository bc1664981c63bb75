/*
 * Creates a new user from a dialog. On OK, the name and passwords are validated against the names
 * in the open user table. The user's folder is then made under the program root, the signed-on
 * globals are set, the data files are opened and a user record is appended, after which
 * changeUsers takes over. Any problem is reported through the prompter and leaves the dialog open;
 * a validation problem also moves focus to the box at fault. The style file is applied again on
 * each showing.
 */
#include "app/new_user_dialog.h"

#include "app/style_sheet.h"
#include "app/user_folder.h"
#include "app/user_rules.h"
#include "platform/dialog_parts.h"
#include "store/password_scrambler.h"
#include "store/table_error.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace linkvale {

TNewUser1::TNewUser1(Globals& globals, const MainWindowState& state, UserSession& session,
                     Prompter& prompter, QWidget* parent)
    : QDialog(parent), globals_(globals), state_(state), session_(session), prompter_(prompter) {
    setObjectName(QStringLiteral("TNewUser1"));
    setWindowTitle(QStringLiteral("Create New User"));

    UserId = new QLineEdit(this);
    UserId->setObjectName(QStringLiteral("UserId"));
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setEchoMode(QLineEdit::Password);
    ConfPassword = new QLineEdit(this);
    ConfPassword->setObjectName(QStringLiteral("ConfPassword"));
    ConfPassword->setEchoMode(QLineEdit::Password);
    CHKUSEPASSWORD = new QCheckBox(QStringLiteral("Use Password"), this);
    CHKUSEPASSWORD->setObjectName(QStringLiteral("CHKUSEPASSWORD"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Enter User Name:"), UserId);
    form->addRow(QStringLiteral("Enter Password:"), Password);
    form->addRow(QStringLiteral("Confirm Password:"), ConfPassword);
    form->addRow(QString(), CHKUSEPASSWORD);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(dialogHeading(
        QStringLiteral("All Information in Linkvale is Organized by User. This window Creates a "
                       "New User for Organizing URLs, Passwords, and EMail"),
        this));
    layout->addSpacing(4);
    layout->addLayout(form);
    auto* note =
        new QLabel(QStringLiteral("Enter Numbers and Letters Only - Upper or Lower Case."), this);
    note->setObjectName(QStringLiteral("DialogNote"));
    layout->addWidget(note);
    DialogButtons buttons = addDialogButtons(layout, this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    setMinimumWidth(440);

    connect(OKBtn, &QPushButton::clicked, this, &TNewUser1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TNewUser1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TNewUser1::HelpBtnClick);
    // Pressing Return in the confirmation box acts as OK.
    connect(ConfPassword, &QLineEdit::returnPressed, this, &TNewUser1::OKBtnClick);
    connect(CHKUSEPASSWORD, &QCheckBox::toggled, this, &TNewUser1::CHKUSEPASSWORDChange);
}

// FormShow runs after the base class on every showing, so a style chosen between openings is
// applied and focus returns to the user name.
void TNewUser1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TNewUser1::FormShow() {
    applyStyleFile(state_.STYLE_PATH + state_.STYLE_NAME);
    UserId->setFocus();
}

// Warns only when the box is checked while either password box is empty. The box is left checked
// even then.
void TNewUser1::CHKUSEPASSWORDChange() {
    if (!Password->text().isEmpty() && !ConfPassword->text().isEmpty())
        return;
    if (CHKUSEPASSWORD->isChecked())
        prompter_.warning(
            QStringLiteral("You must Enter a Valid Password when Selecting Use Password."));
}

// Gives an empty list when the user table is closed, so validation then finds no names already
// taken.
QStringList TNewUser1::userNames() const {
    // The user table stays open from the first sign-on on.
    const Table& users = session_.tables().ClientDataSet1;
    QStringList names;
    if (!users.isOpen())
        return names;
    const int userName = users.fieldIndex(QStringLiteral("UserName"));
    users.forEachRecord([&](const Table::RecordView& user) { names.append(user.text(userName)); });
    return names;
}

// A problem with the folder stops the dialog before any global changes. A TableError is reported
// after the globals have already been set to the new user.
void TNewUser1::OKBtnClick() {
    const QString name = UserId->text();
    if (const auto problem = ValidateNewUser(name, Password->text(), ConfPassword->text(),
                                             globals_.ROOTPATH, globals_.USER_ID, userNames())) {
        prompter_.warning(problem->message);
        switch (problem->box) {
        case NewUserBox::UserName:
            UserId->setFocus();
            break;
        case NewUserBox::Password:
            Password->setFocus();
            break;
        case NewUserBox::Confirmation:
            ConfPassword->setFocus();
            break;
        }
        return;
    }
    const QString folder = globals_.ROOTPATH + state_.FILE_DELIM + name;
    if (const QString problem = makeUserFolder(folder); !problem.isEmpty()) {
        prompter_.error(problem);
        return;
    }
    globals_.CURRENT_PATH = folder;
    globals_.USER_ID = name;
    globals_.PASSWORD = Password->text();
    // The record stores the scrambled password; the typed one stays in PASSWORD.
    globals_.CNVPASSWORD = passwordScrambler().ConvertPassword(globals_.PASSWORD);
    try {
        session_.OpenDataFile(false);
        appendUserRecord(session_.tables().ClientDataSet1, name, globals_.CNVPASSWORD,
                         CHKUSEPASSWORD->isChecked(), state_.records.now());
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    // When changeUsers is not set, the dialog closes straight away.
    if (changeUsers && changeUsers() == UserSession::Outcome::Cancelled)
        return; // the program is ending
    close();
}

void TNewUser1::CancelBtnClick() {
    close();
}

void TNewUser1::HelpBtnClick() {
    // The flag is set even when no help routine is given.
    globals_.FRMNEWUSER_FLG = true;
    if (showHelp)
        showHelp(QStringLiteral("add_a_new_user_to_linkvale.htm"));
}

} // namespace linkvale
