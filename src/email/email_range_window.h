#pragma once

#include "state/globals.h"

#include <QDate>
#include <QDialog>

#include <functional>

class QCalendarWidget;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace linkvale {

struct EmailRange;

// "Select EMail Range for Display": narrows the Saved EMail tiles to a range
// of message dates, kinds and from/to addresses. It opens beside the main
// window, away from the tiles it narrows, stays open, and each OK applies
// the current choice again.
class TEMailRng1 : public QDialog {
    Q_OBJECT
public:
    TEMailRng1(Globals& globals, QWidget* parent = nullptr);

    QCalendarWidget* Calendar1;
    QCalendarWidget* Calendar2;
    // The day of each calendar as a date field, where a day of any year is
    // typed: the calendars' own year button takes no keyboard focus.
    QDateEdit* FromDate;
    QDateEdit* ToDate;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QCheckBox* CHKRECVD;
    QCheckBox* CHKSENT;
    // Says that a To date before the From date shows no e-mail.
    QLabel* RangeNote;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // The date keys of the two days of the last range applied.
    QString WKFRDATE;
    QString WKTODATE;

    // Applies the chosen style to the window.
    std::function<void()> applyStyle;
    // Shows the help window at a page (the page it holds when empty).
    std::function<void(const QString&)> showHelp;
    // The day the calendars start from each time the window is shown; the
    // system's date when empty.
    std::function<QDate()> today;
    // Shows the e-mails that pass a filter of the e-mail table.
    std::function<void(const QString&)> applyRange;

    void FormCreate();
    void FormShow();
    void FormClose();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();

    // Every way of closing the window (Cancel, Escape, the title bar) ends here.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Beside the main window on its screen, where the window has the room.
    void placeBesideMainWindow();
    EmailRange chosenRange() const;
    void showRangeNote();

    Globals& globals_;
};

} // namespace linkvale
