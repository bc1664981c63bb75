#pragma once

#include "state/globals.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace linkvale {

// "Add Url To...": where the top bar's Add button puts the current address.
// Globals::CANCEL_FLG records whether it was last closed without OK; the
// place chosen stays for the next showing.
class TADDUrl1 : public QDialog {
    Q_OBJECT
public:
    explicit TADDUrl1(Globals& globals, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QRadioButton* RDBOOKMRK;
    QRadioButton* RDPASSWORD;
    QRadioButton* RDLIST;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Applies the chosen style to the window.
    std::function<void()> applyStyle;

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Globals& globals_;
};

} // namespace linkvale
