/*
 * Builds the Add Url To... dialog: three radio buttons in a group box choosing bookmarks,
 * passwords or lists, with OK and Cancel but no Help. The buttons are never reset, so the last
 * choice stays for the next showing. Each showing sets CANCEL_FLG, and only OK clears it, so the
 * caller can read the choice and the flag after exec.
 */
#include "bookmarks/add_url_dialog.h"

#include "platform/dialog_parts.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace linkvale {

TADDUrl1::TADDUrl1(Globals& globals, QWidget* parent) : QDialog(parent), globals_(globals) {
    setObjectName(QStringLiteral("TADDUrl1"));
    setWindowTitle(QStringLiteral("Add Url To..."));

    GroupBox1 = new QGroupBox(QStringLiteral(" Select Place to Add Url"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    RDBOOKMRK = new QRadioButton(QStringLiteral("BookMarks"), GroupBox1);
    RDBOOKMRK->setObjectName(QStringLiteral("RDBOOKMRK"));
    // Bookmarks is chosen the first time. Sharing one parent, the three radio buttons exclude each
    // other, so at most one is checked.
    RDBOOKMRK->setChecked(true);
    RDPASSWORD = new QRadioButton(QStringLiteral("Passwords"), GroupBox1);
    RDPASSWORD->setObjectName(QStringLiteral("RDPASSWORD"));
    RDLIST = new QRadioButton(QStringLiteral("Lists"), GroupBox1);
    RDLIST->setObjectName(QStringLiteral("RDLIST"));
    auto* choices = new QVBoxLayout(GroupBox1);
    for (QRadioButton* choice : {RDBOOKMRK, RDPASSWORD, RDLIST})
        choices->addWidget(choice);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    // Only withHelp is changed from the default row, so no Help button is kept.
    DialogButtonRow withoutHelp;
    withoutHelp.withHelp = false;
    const DialogButtons buttons = addDialogButtons(layout, this, withoutHelp);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    setMinimumWidth(300);

    connect(OKBtn, &QPushButton::clicked, this, &TADDUrl1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TADDUrl1::CancelBtnClick);
}

void TADDUrl1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TADDUrl1::FormShow() {
    if (applyStyle)
        applyStyle();
    // Stays set unless the dialog is left with OK (closing the window too).
    globals_.CANCEL_FLG = true;
}

void TADDUrl1::OKBtnClick() {
    // The flag is cleared before accept, so it is already false when exec returns.
    globals_.CANCEL_FLG = false;
    accept();
}

void TADDUrl1::CancelBtnClick() {
    globals_.CANCEL_FLG = true;
    reject();
}

} // namespace linkvale
