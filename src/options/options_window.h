#pragma once

#include "options/options_boxes.h"
#include "store/options_record.h"
#include "tiles/room_context.h"

#include <QDialog>
#include <QList>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace linkvale {

class BackupPage;

class ColourButton;

// "Linkvale Options": the look of the program, the start-up behaviour, the
// defaults of new records, the default icons, the sender address, the
// addresses not opened again, the page source search start and the
// Favorites folder. Group, priority, colour, spin box, style and Favorites
// folder changes act at once; the rest is taken over by OK, which also
// stores the options record. The boxes keep their contents between showings
// for as long as the program runs.
class TSetOptn1 : public QDialog {
    Q_OBJECT
public:
    explicit TSetOptn1(RoomContext& context, QWidget* parent = nullptr);

    // What the program does for the window; an empty one is skipped.
    // Loads a style file as the program's style; false when it is not there.
    std::function<bool(const QString& path)> applyStyleFile;
    // Lets the main window derive its colours from the style at this index
    // of the style list.
    std::function<void(int styleIndex)> SetGridColor;
    // Gives every tile list the tile colours.
    std::function<void()> SetTileListColors;
    // Stores the options record, the boxes' part taken from `values`.
    std::function<void(const OptionsValues& values)> UpDateOptionsFile;

    QTabWidget* TabControl1;
    // The Backup tab: its file utilities run from OK.
    BackupPage* backupPage;

    // Styles
    QListWidget* ListBox1;

    // General
    QLineEdit* Edit12; // Startup URL
    QLineEdit* Edit13; // Startup List
    QLineEdit* Edit14; // the five default icons
    QLineEdit* Edit15;
    QLineEdit* Edit16;
    QLineEdit* Edit17;
    QLineEdit* Edit18;
    QCheckBox* CHKRUNURL;
    QCheckBox* CHKHORZGRID;
    QCheckBox* CHKRUNLIST;
    QCheckBox* CHKDSPQCKTIPS;
    QComboBox* CMBGROUP;
    QComboBox* CMBPRIORITY;
    ColourButton* ColorPanel1;
    ColourButton* ColorPanel2;
    QLineEdit* Edit22; // the Favorites folder

    // Internet
    QLineEdit* Edit1; // From EMail Address
    // Edit2 … Edit11, Edit20, Edit21: the do-not-reload list, in its order.
    QList<QLineEdit*> noReloadBoxes;
    QCheckBox* CHKSTOPURL;
    QSpinBox* SpinBox1;

    // Intranet
    QLineEdit* Edit19; // Network User Name
    QListWidget* ListBox2;
    QListWidget* ListBox3;
    QPushButton* ConnectBtn;
    QPushButton* SendBtn;
    QComboBox* CMBUSERS;

    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    void FormShow();
    void OKBtnClick();
    void CancelBtnClick();
    void HelpBtnClick();
    // Selects the style the program wears; the selection stays when that
    // style is not in the list.
    void SetListBox1();
    // A user was signed on and that user's options applied: the Favorites
    // folder, the style and, while the window is open, the stored boxes.
    void showSignedOnOptions();

    // The do-not-reload list's texts, and putting changed texts back.
    QStringList noReloadEntries() const;
    void setNoReloadEntries(const QStringList& entries);
    QString fromEMailAddress() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;

private:
    QWidget* buildStylesTab();
    QWidget* buildGeneralTab();
    QWidget* buildInternetTab();
    QWidget* buildIntranetTab();
    void connectImmediateSettings();
    StoredOptionsBoxes readStoredBoxes();
    void fillStoredBoxes(const StoredOptionsBoxes& stored);
    // The default group, priority and tile colours in force, stored or not.
    void showValuesInForce();
    static void showChoice(QComboBox& box, const QString& value);
    void ListBox1ItemClick();
    void chooseIcon(QLineEdit* box, const QString& title);
    void Edit22DblClick();
    // Puts on the style of a row of the list; false when its file is missing.
    bool applyStyleAt(int row);

    RoomContext& context_;
    // Edit14 … Edit18 with the titles of their file dialogs.
    QList<std::pair<QLineEdit*, QString>> iconBoxes_;
    QWidget* stylesTab_ = nullptr;
    QWidget* generalTab_ = nullptr;
};

} // namespace linkvale
