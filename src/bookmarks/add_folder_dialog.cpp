/*
 * Builds the Add Folder dialog in code: a prompt, the name box, a line naming the target
 * directory, and Close, OK and Help buttons. Each showing clears the box, fills the target line
 * from targetFolder and sets CANCEL_FLG. OK clears the flag only when a non-blank name was
 * entered. Callers therefore read the flag, or exec's result, after the dialog closes, and read
 * the name from Edit1.
 */
#include "bookmarks/add_folder_dialog.h"

#include "platform/dialog_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace linkvale {

TAddFolder1::TAddFolder1(Globals& globals, Prompter& prompter, QWidget* parent)
    : QDialog(parent), globals_(globals), prompter_(prompter) {
    setObjectName(QStringLiteral("TAddFolder1"));
    setWindowTitle(QStringLiteral("Add Folder"));

    Label1 = new QLabel(QStringLiteral("Enter Name of Folder and Click OK"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(4);
    layout->addWidget(Edit1);
    layout->addWidget(Label2);
    const DialogButtons buttons =
        addDialogButtons(layout, this, {QStringLiteral("Close"), QStringLiteral("CloseBtn"), true});
    OKBtn = buttons.ok;
    CloseBtn = buttons.cancel;
    HelpBtn = buttons.help;
    setMinimumWidth(400);

    connect(OKBtn, &QPushButton::clicked, this, &TAddFolder1::OKBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TAddFolder1::HelpBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TAddFolder1::CloseBtnClick);
}

void TAddFolder1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow runs on every showing, not only the first, so each exec starts with an empty name
    // box.
    FormShow();
}

void TAddFolder1::FormShow() {
    Edit1->clear();
    Edit1->setFocus();
    Label2->setText(QStringLiteral("Add Folder Name Entered Above to ") +
                    (targetFolder ? targetFolder() : QString()));
    // Stays set unless the dialog is left with OK.
    globals_.CANCEL_FLG = true;
    if (applyStyle)
        applyStyle();
}

void TAddFolder1::OKBtnClick() {
    // A name of only spaces is refused. The dialog stays open, and the flag keeps the true value
    // FormShow gave it.
    if (Edit1->text().trimmed().isEmpty()) {
        prompter_.warning(QStringLiteral(" You Must Enter a BookMark Folder Name."));
        Edit1->setFocus();
        return;
    }
    globals_.CANCEL_FLG = false;
    accept();
}

void TAddFolder1::CloseBtnClick() {
    globals_.CANCEL_FLG = true;
    reject();
}

void TAddFolder1::HelpBtnClick() {
    // With no showHelp hook, the Help button does nothing.
    if (showHelp)
        showHelp(QString());
}

} // namespace linkvale
