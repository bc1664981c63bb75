/*
 * Declares the update-user dialog, which holds references to the globals, the main window state,
 * the user session and the prompter, so all four must outlive it.
 */
#pragma once

#include "app/user_session.h"
#include "platform/prompter.h"
#include "state/globals.h"
#include "state/main_window_state.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace linkvale {

// "Update User Information": changes the signed-on user's password and
// whether the sign-on asks for it.
class TUserUpd1 : public QDialog {
    Q_OBJECT
public:
    TUserUpd1(Globals& globals, const MainWindowState& state, UserSession& session,
              Prompter& prompter, QWidget* parent = nullptr);
    // Clears CHGUSER_FLG, which the constructor raised.
    ~TUserUpd1() override;

    QLabel* Label1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QCheckBox* CHKUSEPASSWORD;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // When left empty, Help only raises FRMCHGUSER_FLG.
    std::function<void(const QString&)> showHelp;

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Globals& globals_;
    const MainWindowState& state_;
    UserSession& session_;
    Prompter& prompter_;
};

} // namespace linkvale
