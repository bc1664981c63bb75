#pragma once

#include "analysis/link_scan.h"
#include "tiles/room_context.h"

#include <QByteArray>
#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;

namespace linkvale {

class LinkPictureBox;

// "HTML Extract": the links of the page source on the Page Analysis page,
// sorted into web, FTP and media links. A web link opens in the browser, a
// media link's picture is fetched into the window and may become the
// bookmark's icon, and the lists may be kept in the bookmark's page analysis.
// Built once; every showing scans the source again.
class THtmlExt1 : public QDialog {
    Q_OBJECT
public:
    explicit THtmlExt1(RoomContext& context, QWidget* parent = nullptr);

    // The page source the links are taken from.
    std::function<QString()> sourceText;
    // The current bookmark's address as its URL box shows it.
    std::function<QString()> bookmarkAddress;

    // Shows the window beside the main window, scanning the source anew.
    void showLinks();

    void FormShow();
    void ExtractLinks();
    void ListBox1ItemClick(QListWidgetItem* item);
    void ListBox3ItemClick(QListWidgetItem* item);
    void Image1DblClick();
    void SelectBtnClick();
    void SaveBtnClick();
    void HelpBtnClick();

    QWidget* Panel1;
    QWidget* Panel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QListWidget* ListBox1; // web links
    QListWidget* ListBox2; // FTP links
    QListWidget* ListBox3; // media links
    LinkPictureBox* Image1;
    QPushButton* SelectBtn;
    QPushButton* SaveBtn;
    QPushButton* HelpBtn;
    QPlainTextEdit* Memo1; // not shown: the text Save stores

    QString WKDOMAIN;
    // Every distinct link of the last scan, in the order found.
    QStringList HTTP;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void LayoutPanels();
    void showPicture(const QString& link, const PageFetchReply& reply);
    // The path of the picture kept; empty, after a warning, when it could not be.
    QString savePicture();

    RoomContext& context_;
    // The fetched bytes of the picture shown, and the link they came from:
    // Select saves exactly these.
    QByteArray pictureBytes_;
    QString pictureLink_;
};

} // namespace linkvale
