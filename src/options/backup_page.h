#pragma once

#include "options/table_backup.h"
#include "tiles/room_context.h"

#include <QWidget>

#include <functional>
#include <memory>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QTableWidget;

namespace linkvale {

// The "Backup" page of the options window: six file utilities, one chosen
// by its radio button and run by the window's OK while the page is shown.
// Backup and restore copy every table of the signed-on user to a folder and
// back; the clearing utilities empty the bookmarks or the saved e-mail; the
// previous-version utilities take over the records of the previous major
// version and count them in the grid.
class BackupPage : public QWidget {
    Q_OBJECT
public:
    // `fromAddress` gives the options window's From EMail Address, which the
    // e-mails taken over are filed under.
    BackupPage(RoomContext& context, std::function<QString()> fromAddress,
               QWidget* parent = nullptr);
    ~BackupPage() override;

    // Runs the utility of the selected radio button.
    void run();

    QGroupBox* GroupBox1;
    QRadioButton* RDBACKREST1;
    QRadioButton* RDBACKREST2;
    QGroupBox* GroupBox2;
    QRadioButton* RDCLRBKMKS;
    QRadioButton* RDCLREMLS;
    QRadioButton* RDCPYEMLS;
    QRadioButton* RDCPYALL;
    QButtonGroup* utilities;
    QFrame* Panel1;
    QLabel* Label10;
    QProgressBar* ProgressBar1; // in Panel1: the tables copied so far
    QTableWidget* StringGrid1;

    // The folder of the last backup or restore.
    QString WKFOLDER;

private:
    void backUp();
    void restore();
    // Empties a table of the user after the user says yes, then opens it again.
    void clearTable(Table& table, const QString& question, const std::function<void()>& open);
    void importPreviousVersion();
    void reopen(const QList<Table*>& tables);
    void reloadTiles();
    // The file chosen to name a backup folder: `name` proposed in the last one.
    QString chooseInFolder(const QString& title, const QString& filter, const QString& name,
                           bool toSave);
    QString folderOf(const QString& chosen) const;
    // Sets WKFOLDER to the folder of the file chosen; false when cancelled.
    bool chooseBackupFolder(const QString& title, const QString& filter, const QString& name,
                            bool toSave);
    TableBackup tableBackup();

    class PanelProgress;

    RoomContext& context_;
    std::function<QString()> fromAddress_;
    std::unique_ptr<PanelProgress> panelProgress_;
};

} // namespace linkvale
