#pragma once

#include "platform/prompter.h"
#include "state/globals.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace linkvale {

// "Add Folder": asks for the name of a new folder in the Favorites directory
// the main window shows. Globals::CANCEL_FLG records whether it was last
// closed without OK.
class TAddFolder1 : public QDialog {
    Q_OBJECT
public:
    TAddFolder1(Globals& globals, Prompter& prompter, QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QPushButton* OKBtn;
    QPushButton* HelpBtn;
    QPushButton* CloseBtn;

    // The directory the new folder goes into: the main window's status line.
    std::function<QString()> targetFolder;
    // Applies the chosen style to the window.
    std::function<void()> applyStyle;
    // Shows the help window at a page (the page it holds when empty).
    std::function<void(const QString&)> showHelp;

    void FormShow();
    void OKBtnClick();
    void CloseBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Globals& globals_;
    Prompter& prompter_;
};

} // namespace linkvale
