/*
 * A dialog that deletes itself on close and changes the signed-on user's stored password and the
 * flag saying whether sign-on asks for it. CHGUSER_FLG stays raised while the dialog exists. Each
 * showing applies the style file and names the user. OK checks that both boxes match and fit the
 * table width. It then puts the scrambled password in the globals and updates that user's row in
 * the user table through the session.
 */
#include "app/update_user_dialog.h"

#include "app/style_sheet.h"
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

TUserUpd1::TUserUpd1(Globals& globals, const MainWindowState& state, UserSession& session,
                     Prompter& prompter, QWidget* parent)
    : QDialog(parent), globals_(globals), state_(state), session_(session), prompter_(prompter) {
    setObjectName(QStringLiteral("TUserUpd1"));
    setWindowTitle(QStringLiteral("Update User Information"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Cleared again by the destructor; because the dialog deletes itself on close, the flag
    // follows the dialog's lifetime.
    globals_.CHGUSER_FLG = true;

    Label1 = new QLabel(QStringLiteral("Enter Password:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setEchoMode(QLineEdit::Password);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    CHKUSEPASSWORD = new QCheckBox(QStringLiteral("Require Password"), this);
    CHKUSEPASSWORD->setObjectName(QStringLiteral("CHKUSEPASSWORD"));

    auto* layout = new QVBoxLayout(this);
    auto* heading = dialogHeading(QStringLiteral("Change Password"), this);
    layout->addWidget(heading);
    layout->addWidget(Label1);
    layout->addWidget(Edit1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Confirm Password:"), Edit2);
    form->addRow(QString(), CHKUSEPASSWORD);
    layout->addLayout(form);
    DialogButtons buttons = addDialogButtons(layout, this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    setMinimumWidth(400);

    connect(OKBtn, &QPushButton::clicked, this, &TUserUpd1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TUserUpd1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TUserUpd1::HelpBtnClick);
    connect(Edit2, &QLineEdit::returnPressed, this, &TUserUpd1::OKBtnClick);
}

TUserUpd1::~TUserUpd1() {
    globals_.CHGUSER_FLG = false;
}

void TUserUpd1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TUserUpd1::FormShow() {
    applyStyleFile(state_.STYLE_PATH + state_.STYLE_NAME);
    Label1->setText(QStringLiteral("Change Password for - ") + globals_.USER_ID);
    Edit1->setFocus();
}

void TUserUpd1::OKBtnClick() {
    // Each failed check returns with the dialog still open, so the user can correct the boxes.
    if (Edit1->text() != Edit2->text()) {
        prompter_.warning(QStringLiteral("Passwords entered must be exactly the same"));
        return;
    }
    if (Edit1->text().size() > userPasswordWidth) {
        prompter_.warning(QStringLiteral("    Password cannot be longer than 25 characters."));
        return;
    }
    globals_.PASSWORD = Edit1->text();
    // Both the plain and the scrambled form stay in the globals; only the scrambled one is written
    // to the row.
    globals_.CNVPASSWORD = passwordScrambler().ConvertPassword(globals_.PASSWORD);
    try {
        // Passing false leaves the window caption as it is; a TableError from opening is shown by
        // the catch below.
        session_.OpenDataFile(false);
        Table& users = session_.tables().ClientDataSet1;
        // When no row has this user ID, nothing is written and the dialog stays open without a
        // message.
        if (!users.locate(QStringLiteral("UserName"), globals_.USER_ID))
            return;
        users.edit();
        users.setField(QStringLiteral("Password"), globals_.CNVPASSWORD);
        users.setField(QStringLiteral("UsePassword"), CHKUSEPASSWORD->isChecked());
        users.setField(QStringLiteral("LastUpdated"), state_.records.now());
        // The close and reopen after post make later reads start from a freshly opened table.
        users.post();
        users.close();
        users.open();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    prompter_.warning(QStringLiteral("Password Changed for User ID - ") + globals_.USER_ID);
    // Only a completed update reaches this point and closes the dialog; every failure path has
    // already returned.
    close();
}

void TUserUpd1::CancelBtnClick() {
    close();
}

void TUserUpd1::HelpBtnClick() {
    globals_.FRMCHGUSER_FLG = true;
    if (showHelp)
        showHelp(QStringLiteral("update_user_password_in_linkvale.htm"));
}

} // namespace linkvale
