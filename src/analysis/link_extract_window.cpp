/*
 * Builds and runs the HTML Extract dialog. Each showing reads the page source and the bookmark's
 * address through the two callbacks, sorts the distinct links into the web, FTP and media lists,
 * and keeps every distinct link in HTTP. Clicking a web link opens it in the browser. Clicking a
 * media link fetches it, and a reply that decodes as an image is shown with its raw bytes kept, so
 * Select can store exactly those bytes as a file and point the current bookmark's URLIconLoct at
 * it. Save writes the web and media lists into the page analysis record of WKRECID.
 */
#include "analysis/link_extract_window.h"

#include "analysis/link_picture_box.h"
#include "store/picture_files.h"
#include "store/table_error.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace linkvale {

namespace {

QWidget* panel(const char* name, QWidget* parent) {
    auto* p = new QWidget(parent);
    p->setObjectName(QLatin1String(name));
    return p;
}

QListWidget* linkList(const char* name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    return list;
}

QLabel* caption(const char* name, const QString& text, QWidget* buddy) {
    // The label is parented to the box's own panel, not to the dialog, so LayoutPanels can place
    // caption and box in the same panel coordinates.
    auto* label = new QLabel(text, buddy->parentWidget());
    label->setObjectName(QLatin1String(name));
    label->setBuddy(buddy);
    return label;
}

QPushButton* button(const char* name, const QString& text, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QLatin1String(name));
    // Without this, a push button in a dialog may become the default, and Enter in a list could
    // press Select or Save.
    b->setAutoDefault(false);
    return b;
}

// Joins the items' texts with newlines, in list order; an empty list gives an empty string.
QString linesOf(const QListWidget& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines.append(list.item(i)->text());
    return lines.join(QLatin1Char('\n'));
}

// An answer with a body that is the picture asked for; anything else counts
// as a failed request.
constexpr int Margin = 8;
constexpr int CaptionHeight = 20;

} // namespace

THtmlExt1::THtmlExt1(RoomContext& context, QWidget* parent) : QDialog(parent), context_(context) {
    setObjectName(QStringLiteral("THtmlExt1"));
    setWindowTitle(QStringLiteral("HTML Extract"));
    // Non-modal, so the main window stays usable while the links are shown.
    setModal(false);

    Panel1 = panel("Panel1", this);
    Panel2 = panel("Panel2", this);
    ListBox1 = linkList("ListBox1", Panel1);
    ListBox3 = linkList("ListBox3", Panel1);
    ListBox2 = linkList("ListBox2", Panel2);
    Image1 = new LinkPictureBox(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Label1 = caption("Label1", QStringLiteral("HTTP/HTTPS Links"), ListBox1);
    Label3 = caption("Label3", QStringLiteral("MultiMedia Links"), ListBox3);
    Label2 = caption("Label2", QStringLiteral("FTP Links"), ListBox2);
    Label4 = caption("Label4", QStringLiteral("Link Image"), Image1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    // Hidden; it only stages the text that SaveBtnClick writes to the table.
    Memo1->setVisible(false);

    SelectBtn = button("SelectBtn", QStringLiteral("Select"), this);
    SelectBtn->setToolTip(QStringLiteral("Make the picture shown the bookmark's icon"));
    SaveBtn = button("SaveBtn", QStringLiteral("Save"), this);
    SaveBtn->setToolTip(QStringLiteral("Keep the web and media links in the page analysis"));
    HelpBtn = button("HelpBtn", QStringLiteral("Help"), this);

    auto* panels = new QHBoxLayout;
    panels->addWidget(Panel1, 1);
    panels->addWidget(Panel2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SelectBtn);
    buttons->addWidget(SaveBtn);
    buttons->addStretch(1);
    buttons->addWidget(HelpBtn);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels, 1);
    layout->addLayout(buttons);
    resize(820, 560);

    // The panels have no layout of their own, so their children are placed by LayoutPanels each
    // time a panel is resized.
    Panel1->installEventFilter(this);
    Panel2->installEventFilter(this);
    connect(ListBox1, &QListWidget::itemClicked, this, &THtmlExt1::ListBox1ItemClick);
    connect(ListBox3, &QListWidget::itemClicked, this, &THtmlExt1::ListBox3ItemClick);
    connect(Image1, &LinkPictureBox::doubleClicked, this, &THtmlExt1::Image1DblClick);
    connect(SelectBtn, &QPushButton::clicked, this, &THtmlExt1::SelectBtnClick);
    connect(SaveBtn, &QPushButton::clicked, this, &THtmlExt1::SaveBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &THtmlExt1::HelpBtnClick);
}

// Whether the window is already visible or not, exactly one scan runs per call: directly here, or
// through showEvent when show() actually shows it.
void THtmlExt1::showLinks() {
    if (isVisible())
        FormShow(); // showing it again does not run showEvent
    show();
    raise();
    activateWindow();
}

void THtmlExt1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// The window wears the program's style like every other window.
void THtmlExt1::FormShow() {
    // With no address callback, an empty site is used, and relative links are then joined to an
    // empty site in listedLink.
    WKDOMAIN = siteOfAddress(bookmarkAddress ? bookmarkAddress() : QString());
    ExtractLinks();
}

void THtmlExt1::ExtractLinks() {
    const QString source = sourceText ? sourceText() : QString();
    // Qualified because the member ExtractLinks hides the namespace function of the same name.
    ExtractedLinks found = linkvale::ExtractLinks(source, WKDOMAIN);
    // The lists are emptied first, so they hold only this scan's links.
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    ListBox1->addItems(found.web);
    ListBox2->addItems(found.ftp);
    ListBox3->addItems(found.media);
    HTTP = std::move(found.HTTP);
}

bool THtmlExt1::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Panel1 || watched == Panel2) && event->type() == QEvent::Resize)
        LayoutPanels();
    // The base result is returned, so the resize still reaches the panel.
    return QDialog::eventFilter(watched, event);
}

// Each panel holds two boxes, one above the other, each under its caption;
// the boxes take the panel's width less 25.
void THtmlExt1::LayoutPanels() {
    const auto stack = [](QWidget* panelWidget, QLabel* upperCaption, QWidget* upper,
                          QLabel* lowerCaption, QWidget* lower) {
        const int width = panelWidget->width() - 25;
        // Example: a 400×500 panel gives boxes 375 wide and (500 − 40) / 2 − 4 = 226 high, with
        // the lower caption at y 250 and the lower box at 270. A panel under 48 high would give a
        // negative height, so the height is clamped at 0.
        const int boxHeight = std::max(0, (panelWidget->height() - 2 * CaptionHeight) / 2 - 4);
        upperCaption->setGeometry(Margin, 0, width, CaptionHeight);
        upper->setGeometry(Margin, CaptionHeight, width, boxHeight);
        const int lowerTop = CaptionHeight + boxHeight + 4;
        lowerCaption->setGeometry(Margin, lowerTop, width, CaptionHeight);
        lower->setGeometry(Margin, lowerTop + CaptionHeight, width, boxHeight);
    };
    stack(Panel1, Label1, ListBox1, Label3, ListBox3);
    stack(Panel2, Label2, ListBox2, Label4, Image1);
}

void THtmlExt1::ListBox1ItemClick(QListWidgetItem* item) {
    if (item != nullptr)
        context_.program.RunBrowser(linkAddress(item->text()));
}

// The picture comes later; until then the window stays live and shows that
// it is busy. A click while a request runs starts no second one.
void THtmlExt1::ListBox3ItemClick(QListWidgetItem* item) {
    if (item == nullptr)
        return;
    const QString link = item->text();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The reply may arrive after the dialog is gone; the guarded pointer is then null and the
    // picture is skipped, while the cursor is still restored.
    const QPointer<THtmlExt1> window(this);
    const bool started =
        context_.fetcher.fetch(linkAddress(link), [window, link](const PageFetchReply& reply) {
            QApplication::restoreOverrideCursor();
            if (window != nullptr)
                window->showPicture(link, reply);
        });
    // When fetch reports no start, the wait cursor is restored here; otherwise the reply callback
    // restores it.
    if (!started)
        QApplication::restoreOverrideCursor();
}

// A failed request changes nothing and says nothing; an answer that is no
// picture empties the box, so a later Select cannot save another picture
// under this link's name.
void THtmlExt1::showPicture(const QString& link, const PageFetchReply& reply) {
    if (!reply.succeeded())
        return;
    // The title shows the clicked link, even when the reply turns out not to be a picture.
    setWindowTitle(link);
    QImage picture;
    if (!picture.loadFromData(reply.body)) {
        Image1->clearPicture();
        pictureBytes_.clear();
        pictureLink_.clear();
        context_.prompter.error(
            QStringLiteral("The file at %1 is not a picture this program can show.").arg(link));
        return;
    }
    // Picture, bytes and link are replaced together, so the shown image and the bytes Select saves
    // always come from one reply.
    Image1->setPicture(picture);
    pictureBytes_ = reply.body;
    pictureLink_ = link;
}

void THtmlExt1::Image1DblClick() {
    // Flips between fitted (proportions kept) and stretched display.
    Image1->setFitted(!Image1->fitted());
}

void THtmlExt1::SelectBtnClick() {
    Table& urls = context_.tables.ClientDataSet2;
    // Select does nothing without a media link, a selected item, a shown picture and a current
    // bookmark record.
    if (ListBox3->count() == 0 || ListBox3->selectedItems().isEmpty() || !Image1->hasPicture() ||
        !urls.hasCurrentRecord())
        return;
    const QString path = savePicture();
    // savePicture has already warned the user; the bookmark is left unchanged.
    if (path.isEmpty())
        return;
    try {
        urls.edit();
        urls.setField(QStringLiteral("URLIconLoct"), path);
        urls.post();
    } catch (const TableError& e) {
        context_.prompter.error(e.message());
        return;
    }
    close();
}

// The bytes as they were fetched, so the file is the picture exactly as the
// site serves it, whatever its format. Named after its content, not after its
// address: two sites' "logo.png" are two files.
QString THtmlExt1::savePicture() {
    const QString folder =
        context_.globals.ROOTPATH + context_.state.FILE_DELIM + QStringLiteral("Images");
    // The kind is first judged from the bytes by pictureKind. If that gives nothing, Qt's format
    // sniffing of the same bytes decides, and it may also find none.
    QString ending = pictureKind(pictureBytes_);
    if (ending.isEmpty()) {
        QBuffer bytes(&pictureBytes_);
        ending = QString::fromLatin1(QImageReader::imageFormat(&bytes));
    }
    QString error;
    const QString path = keepPictureFile(pictureBytes_, folder, ending, &error);
    if (path.isEmpty())
        context_.prompter.warning(
            QStringLiteral("The picture %1 could not be saved in %2: %3. Check that the Images "
                           "folder can be written to.")
                .arg(pictureLink_, QDir::toNativeSeparators(folder), error));
    return path;
}

// FTP links are not kept.
void THtmlExt1::SaveBtnClick() {
    Table& analyses = context_.tables.ClientDataSet11;
    // The analysis record is the one whose URLRecID equals the current WKRECID. Without an open
    // table or a match, nothing is written.
    if (!analyses.isOpen() || !analyses.locate(QStringLiteral("URLRecID"), context_.state.WKRECID))
        return;
    try {
        analyses.edit();
        // Each list is written only when it has items, so an empty list leaves the stored field as
        // it was.
        if (ListBox1->count() > 0) {
            Memo1->setPlainText(linesOf(*ListBox1));
            analyses.setField(QStringLiteral("UrlList1"), Memo1->toPlainText());
        }
        if (ListBox3->count() > 0) {
            Memo1->setPlainText(linesOf(*ListBox3));
            analyses.setField(QStringLiteral("UrlList2"), Memo1->toPlainText());
        }
        // The time is set even when neither list was written.
        analyses.setField(QStringLiteral("LastUpDated"), context_.state.records.now());
        analyses.post();
    } catch (const TableError& e) {
        context_.prompter.error(e.message());
    }
}

void THtmlExt1::HelpBtnClick() {
    // Opens the help topic for this window by its page name.
    context_.program.showHelp(QStringLiteral("viewing_web_page_source_code.htm"));
}

} // namespace linkvale
