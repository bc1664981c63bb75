// The link extract window, opened from the Page Analysis page of the
// BookMarks tab as the program wires it, fetching its pictures from a server
// on 127.0.0.1.
#include "room_run.h"
#include "test_http_server.h"

#include "analysis/link_extract_window.h"
#include "analysis/link_picture_box.h"
#include "analysis/page_analysis_panel.h"
#include "store/table_definitions.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTcpServer>

#include <filesystem>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Encodes a picture of one colour into PNG bytes in memory through a QBuffer. The same bytes can
// be served by the test server and then compared byte for byte with a file the program saved.
QByteArray png(QSize size, QColor colour) {
    QImage picture(size, QImage::Format_ARGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The file's rights as `ls -l` shows them: 0700, 0644 ...
int modeOf(const QString& path) {
    namespace fs = std::filesystem;
    // Masking with fs::perms::mask keeps only the twelve permission bits, so the result compares
    // directly with octal literals such as 0700 or 0600.
    return static_cast<int>(fs::status(path.toStdString()).permissions() & fs::perms::mask);
}

// Collects the item texts in list order, so a whole list can be compared with a QStringList and
// printed when a click finds no match.
QStringList entries(const QListWidget& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.item(i)->text());
    return texts;
}

// Clicks the entry with the text, as the user would.
void clickEntry(QListWidget& list, const QString& text) {
    // Exactly one exact match is required, so a missing or duplicated entry fails and shows the
    // whole list. An ASSERT in a helper only leaves the helper; the calling test goes on with the
    // failure recorded.
    const QList<QListWidgetItem*> found = list.findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString() << " among "
                               << entries(list).join(QStringLiteral(", ")).toStdString();
    // The item is made current before the signal is sent, so a handler that reads the current item
    // sees the clicked one, as it would after a real click.
    list.setCurrentItem(found.front());
    emit list.itemClicked(found.front());
}

// Before each test, two bookmarks are on disk, the program is running with "Example" chosen, and
// the local server answers three picture paths: two real PNGs and one answer that is no picture.
class LinkExtractTest : public RoomTest {
protected:
    void SetUp() override {
        // The bookmarks are written before start(), so they are there when the program starts.
        writeBookmarks(
            {{"Example", "http://www.example.com/"}, {"Other", "http://other.example/"}});
        start();
        // The first bookmark chosen on its tile, as the user would.
        click(*bookmarks().tileList(), QStringLiteral("Example"));
        ASSERT_EQ(bookmarks().Edit5->text(), QStringLiteral("http://www.example.com/"));
        // Kept as a member so a saved picture file can be compared with exactly the bytes the
        // server sent.
        redPicture = png(QSize(6, 4), Qt::red);
        server.on("/pics/red.png", {200, "image/png", redPicture, {}, {}});
        server.on("/pics/blue.png", {200, "image/png", png(QSize(3, 3), Qt::blue), {}, {}});
        // The answer succeeds with a GIF content type, but its body cannot be decoded, so the
        // request itself does not fail while no picture results.
        server.on("/pics/broken.gif", {200, "image/gif", "GIF89a but nothing after", {}, {}});
    }

    // Returns a reference, so it assumes the window exists. The first openOn call is what shows
    // it.
    THtmlExt1& window() { return *bookmarksRoom().linkExtract; }
    // The in-memory page-analysis table, whose records the Save button updates.
    Table& analyses() { return tables().ClientDataSet11; }
    // Select writes the chosen pictures into this folder, under the test's own folder.
    QString picturesFolder() const { return dir.filePath(QStringLiteral("Images")); }

    // The page source on the Page Analysis page, then the button that opens
    // the window.
    void openOn(const QString& source) {
        // The source is put on the panel first, because the button opens the window over whatever
        // source the panel shows.
        bookmarks().Panel5->showSource(source);
        bookmarks().Panel5->TUPictBtn->click();
    }
    QString pictureLink(const char* path) const { return server.url(QLatin1String(path)); }
    // Three media links: two decode to pictures and the third is the undecodable answer.
    QString pageOfPictures() const {
        return QStringLiteral("<img src=\"%1\"><img src=\"%2\"><img src=\"%3\">")
            .arg(pictureLink("/pics/red.png"), pictureLink("/pics/blue.png"),
                 pictureLink("/pics/broken.gif"));
    }
    // Clicks a media link and waits for its request to end.
    void clickPicture(const QString& link) {
        // After the fetcher stops being busy, processEvents lets queued work from the finished
        // request run before the test looks at the picture or the caption.
        clickEntry(*window().ListBox3, link);
        ASSERT_TRUE(waitUntil([this] { return !program->fetcher.busy(); }));
        QCoreApplication::processEvents();
    }
    // Adds a page-analysis record keyed by the chosen bookmark's WKRECID, so Save has a record for
    // that bookmark to update.
    void addAnalysisOfChosenBookmark() {
        analyses().append();
        analyses().setField(QStringLiteral("URLRecID"), state().WKRECID);
        analyses().setField(QStringLiteral("LocationName"), QStringLiteral("Example"));
        analyses().post();
    }
    // A field of the first record of a table file, read back from the file.
    QVariant storedField(const char* file, const TableDefinition& definition, const char* keyField,
                         const QVariant& key, const char* field) {
        // A separate Table opens the file on disk, so the value read is what was written, not the
        // program's copy in memory. The result is a null QVariant when no record has the key.
        Table table(definition);
        table.setFileName(userFile(file));
        table.open();
        const auto record = table.find(QLatin1String(keyField), {key});
        return record ? record->field(table.fieldIndex(QLatin1String(field))) : QVariant();
    }
    // The icon field of a bookmark, read back from Urls.cds. It is empty when the bookmark is not
    // found, because an invalid QVariant converts to an empty string.
    QString storedIcon(const QString& bookmark = QStringLiteral("Example")) {
        return storedField("Urls.cds", TableDefinitions::urls(), "LocationName", bookmark,
                           "URLIconLoct")
            .toString();
    }
    // Gives an empty array when the file cannot be opened, so a missing file fails the byte
    // comparison instead of stopping the test.
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Shows a picture link of the page on the window and selects it.
    void selectPicture(const QString& link) {
        // A page with this one image makes the link the only media entry. The picture must be
        // shown before Select is clicked, or the helper stops.
        openOn(QStringLiteral("<img src=\"%1\">").arg(link));
        clickPicture(link);
        ASSERT_TRUE(window().Image1->hasPicture()) << link.toStdString();
        window().SelectBtn->click();
    }

    // Each route answers with a status, a content type and a body. Paths with no route are left to
    // the server.
    TestHttpServer server;
    QByteArray redPicture;
};

TEST_F(LinkExtractTest, TheButtonShowsThePageLinksInTheirThreeLists) {
    // news.html appears twice, but it is listed once and prefixed with the site. The root-relative
    // image goes to the media list, the ftp link to the second list, and the https link stays as
    // written.
    openOn(QStringLiteral("<html><a href=\"news.html\">News</a><img src=\"/img/logo.png\">"
                          "<a href=\"ftp://files.example.com/a.zip\">"
                          "<a href=\"https://shop.example.com/\"><a href=\"news.html\">"));
    ASSERT_TRUE(window().isVisible());
    // The window is not modal, so the rest of the program stays usable while it is open.
    EXPECT_FALSE(window().isModal());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("HTML Extract"));
    EXPECT_EQ(window().WKDOMAIN, QStringLiteral("www.example.com"));
    EXPECT_EQ(entries(*window().ListBox1),
              (QStringList{"www.example.com/news.html", "https://shop.example.com/"}));
    EXPECT_EQ(entries(*window().ListBox2), QStringList{"ftp://files.example.com/a.zip"});
    EXPECT_EQ(entries(*window().ListBox3), QStringList{"www.example.com/img/logo.png"});

    // Shown again over another bookmark's page: scanned anew.
    click(*bookmarks().tileList(), QStringLiteral("Other"));
    openOn(QStringLiteral("<a href=\"about.htm\">"));
    EXPECT_EQ(entries(*window().ListBox1), QStringList{"other.example/about.htm"});
    EXPECT_TRUE(entries(*window().ListBox2).isEmpty());
    EXPECT_TRUE(entries(*window().ListBox3).isEmpty());
}

// The sizes grow and then shrink below the first one, so the rule must hold in both directions.
TEST_F(LinkExtractTest, TheListsTakeTheWidthOfTheirPanelLess25) {
    openOn(QString());
    for (const QSize size : {QSize(820, 560), QSize(1100, 700), QSize(500, 400)}) {
        window().resize(size);
        // Lets the resize and layout events run before the widths are read.
        QCoreApplication::processEvents();
        SCOPED_TRACE(size.width());
        EXPECT_EQ(window().ListBox1->width(), window().Panel1->width() - 25);
        EXPECT_EQ(window().ListBox3->width(), window().Panel1->width() - 25);
        EXPECT_EQ(window().ListBox2->width(), window().Panel2->width() - 25);
        EXPECT_EQ(window().Image1->width(), window().Panel2->width() - 25);
    }
}

TEST_F(LinkExtractTest, AWebLinkOpensInTheBrowserWithAScheme) {
    openOn(QStringLiteral("<a href=\"news.html\"><a href=\"//cdn.example.net/page.htm\">"
                          "<a href=\"https://shop.example.com/\">"));
    program->pages.opened.clear(); // the bookmark's own page, opened by its tile
    clickEntry(*window().ListBox1, QStringLiteral("www.example.com/news.html"));
    clickEntry(*window().ListBox1, QStringLiteral("//cdn.example.net/page.htm"));
    clickEntry(*window().ListBox1, QStringLiteral("https://shop.example.com/"));
    EXPECT_EQ(program->pages.opened,
              (QStringList{"http://www.example.com/news.html", "http://cdn.example.net/page.htm",
                           "https://shop.example.com/"}));
}

TEST_F(LinkExtractTest, AMediaLinkShowsItsPictureWithTheLinkAsCaption) {
    openOn(pageOfPictures());
    const QString link = pictureLink("/pics/red.png");
    clickEntry(*window().ListBox3, link);
    // The window stays live and shows it is busy until the picture is in.
    EXPECT_TRUE(program->fetcher.busy());
    // The wait cursor is an application-wide override, set for as long as the fetch is running and
    // removed once the picture is in.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ASSERT_TRUE(waitUntil([this] { return window().Image1->hasPicture(); }));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // 6 by 4 is the red PNG the fixture serves, so this shows the picture was decoded from the
    // server's answer.
    EXPECT_EQ(window().Image1->picture().size(), QSize(6, 4));
    EXPECT_EQ(window().Image1->picture().pixelColor(0, 0), QColor(Qt::red));
    // The window title serves as the caption and becomes the clicked link.
    EXPECT_EQ(window().windowTitle(), link);
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

// A request that fails leaves the picture and the caption, and says nothing.
TEST_F(LinkExtractTest, AFailedPictureRequestKeepsThePreviousPicture) {
    // Listening on any free port and then closing gives a port number known to refuse connections.
    QTcpServer closed; // a port nobody listens on any more
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("http://127.0.0.1:%1/gone.png").arg(closed.serverPort());
    closed.close();
    openOn(pageOfPictures() + QStringLiteral("<img src=\"%1\"><img src=\"%2\">")
                                  .arg(pictureLink("/pics/missing.png"), refused));
    const QString red = pictureLink("/pics/red.png");
    clickPicture(red);
    ASSERT_TRUE(window().Image1->hasPicture());
    // Two kinds of failure are tried: a path the server has no route for, and a refused
    // connection.
    for (const QString& failing : {pictureLink("/pics/missing.png"), refused}) {
        SCOPED_TRACE(failing.toStdString());
        clickPicture(failing);
        // The red picture and its caption stay after each failure, and the wait cursor is gone.
        EXPECT_EQ(window().Image1->picture().pixelColor(0, 0), QColor(Qt::red));
        EXPECT_EQ(window().windowTitle(), red);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(program->prompter.errors.isEmpty());
    EXPECT_TRUE(program->prompter.warnings.isEmpty());
}

TEST_F(LinkExtractTest, AnAnswerThatIsNoPictureIsReportedAndShowsNone) {
    openOn(pageOfPictures());
    clickPicture(pictureLink("/pics/red.png"));
    const QString broken = pictureLink("/pics/broken.gif");
    // Unlike a failed request, an answer that arrives but is no picture changes the caption,
    // clears the picture and reports one error naming the link.
    clickPicture(broken);
    EXPECT_EQ(window().windowTitle(), broken);
    ASSERT_EQ(program->prompter.errors.size(), 1);
    EXPECT_TRUE(program->prompter.errors.front().contains(broken));
    EXPECT_FALSE(window().Image1->hasPicture());
}

TEST_F(LinkExtractTest, ADoubleClickSwitchesBetweenFittedAndStretched) {
    openOn(QString());
    LinkPictureBox& box = *window().Image1;
    // A 20 by 10 picture in a 100 by 100 box: fitted, it scales to 100 by 50, so part of the
    // height holds no picture, and the test relies on pixel (2, 2) lying there. Stretched, it
    // covers the whole box.
    box.setPicture([] {
        QImage wide(QSize(20, 10), QImage::Format_ARGB32);
        wide.fill(Qt::red);
        return wide;
    }());
    box.resize(100, 100);
    const auto cornerIsRed = [&box] {
        return box.grab().toImage().pixelColor(2, 2) == QColor(Qt::red);
    };
    const auto doubleClick = [&box] {
        // The double click is sent straight to the box, with the position in box coordinates and
        // its global equivalent.
        QMouseEvent event(QEvent::MouseButtonDblClick, QPointF(50, 50),
                          box.mapToGlobal(QPointF(50, 50)), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&box, &event);
    };
    EXPECT_TRUE(box.fitted());
    EXPECT_FALSE(cornerIsRed()) << "fitted: a wide picture leaves the top of the box empty";
    doubleClick();
    EXPECT_FALSE(box.fitted());
    EXPECT_TRUE(cornerIsRed()) << "stretched: the picture fills the box";
    doubleClick();
    EXPECT_TRUE(box.fitted());
    EXPECT_FALSE(cornerIsRed());
}

// Select stores a .png file in the pictures folder with exactly the served bytes, makes its path
// the bookmark's icon, leaves one file in the folder and hides the window.
TEST_F(LinkExtractTest, SelectSavesThePictureAndMakesItTheBookmarkIcon) {
    openOn(pageOfPictures());
    clickPicture(pictureLink("/pics/red.png"));
    window().SelectBtn->click();
    const QString saved = storedIcon();
    EXPECT_TRUE(saved.startsWith(picturesFolder() + QLatin1Char('/'))) << saved.toStdString();
    EXPECT_TRUE(saved.endsWith(QStringLiteral(".png"))) << saved.toStdString();
    EXPECT_EQ(fileBytes(saved), redPicture);
    EXPECT_EQ(QDir(picturesFolder()).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(program->prompter.warnings.isEmpty());
}

// The name comes from the picture, never from its address: two sites'
// "img/logo.png" are two files, and one picture is kept once whatever its
// address. Like the user folders, the pictures are their owner's alone.
TEST_F(LinkExtractTest, EachPictureKeepsANameNoOtherPictureCanTake) {
    const QByteArray bluePicture = png(QSize(3, 3), Qt::blue);
    server.on("/one/img/logo.png", {200, "image/png", redPicture, {}, {}});
    server.on("/two/img/logo.png", {200, "image/png", bluePicture, {}, {}});
    // The query holds "../../red.png". The last check shows that no file named red.png appears in
    // the test folder above Images.
    server.on("/show?file=../../red.png", {200, "image/png", redPicture, {}, {}});
    ASSERT_TRUE(QDir(picturesFolder()).exists());
    // The folder is opened up to 0755 first, so the 0700 check afterwards shows that selecting a
    // picture narrows it again.
    std::filesystem::permissions(picturesFolder().toStdString(),
                                 static_cast<std::filesystem::perms>(0755));

    selectPicture(pictureLink("/one/img/logo.png"));
    click(*bookmarks().tileList(), QStringLiteral("Other"));
    selectPicture(pictureLink("/two/img/logo.png"));

    const QString first = storedIcon(QStringLiteral("Example"));
    const QString second = storedIcon(QStringLiteral("Other"));
    // Both addresses end in "img/logo.png", yet the two bookmarks get different files.
    EXPECT_NE(first, second);
    EXPECT_EQ(fileBytes(first), redPicture) << "the first bookmark keeps its own picture";
    EXPECT_EQ(fileBytes(second), bluePicture);
    EXPECT_EQ(modeOf(picturesFolder()), 0700) << "the folder is private";
    for (const QString& icon : {first, second})
        EXPECT_EQ(modeOf(icon), 0600) << icon.toStdString();

    click(*bookmarks().tileList(), QStringLiteral("Other"));
    // The server sends the same red bytes under a third address. Select reuses the first file, so
    // the folder still holds two files.
    selectPicture(pictureLink("/show?file=../../red.png"));
    EXPECT_EQ(storedIcon(QStringLiteral("Other")), first) << "the same picture, the same file";
    EXPECT_EQ(QDir(picturesFolder()).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("red.png"))));
    EXPECT_TRUE(program->prompter.warnings.isEmpty())
        << program->prompter.warnings.join('\n').toStdString();
}

TEST_F(LinkExtractTest, APictureThatCannotBeWrittenIsReportedAndChangesNothing) {
    // A plain file is put where the folder should be, so the picture cannot be written there.
    ASSERT_TRUE(QDir(picturesFolder()).removeRecursively());
    QFile blocker(picturesFolder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The icon is read before the attempt, so the test can show that a failed write leaves it
    // unchanged.
    const QString iconBefore = storedIcon();
    openOn(pageOfPictures());
    clickPicture(pictureLink("/pics/red.png"));
    window().SelectBtn->click();
    ASSERT_EQ(program->prompter.warnings.size(), 1);
    // One warning naming the picture. The window stays open, so the user can try again.
    EXPECT_TRUE(program->prompter.warnings.front().contains(QStringLiteral("red.png")));
    EXPECT_EQ(storedIcon(), iconBefore);
    EXPECT_TRUE(window().isVisible());
}

// Select needs media links, one of them chosen, and a picture shown.
TEST_F(LinkExtractTest, SelectWithoutItsConditionsDoesNothing) {
    const QString iconBefore = storedIcon();
    // Each case clicks Select and then checks that the window is still open, that the folder is
    // missing or holds no file, and that the icon is unchanged.
    const auto expectNothingSelected = [&] {
        window().SelectBtn->click();
        EXPECT_TRUE(window().isVisible());
        EXPECT_FALSE(QDir(picturesFolder()).exists() &&
                     !QDir(picturesFolder()).entryList(QDir::Files).isEmpty());
        EXPECT_EQ(storedIcon(), iconBefore);
    };
    {
        SCOPED_TRACE("no media links");
        openOn(QStringLiteral("<a href=\"http://a.org/\">"));
        expectNothingSelected();
    }
    {
        SCOPED_TRACE("a picture, but no media link chosen");
        openOn(pageOfPictures());
        clickPicture(pictureLink("/pics/red.png"));
        // Both the selection and the current item are cleared, so no media link counts as chosen
        // while the picture is still shown.
        window().ListBox3->clearSelection();
        window().ListBox3->setCurrentItem(nullptr);
        expectNothingSelected();
    }
    {
        SCOPED_TRACE("a media link chosen, but no picture");
        // Goes on from the window left by the case above. The undecodable answer leaves a link
        // chosen but no picture.
        clickPicture(pictureLink("/pics/broken.gif"));
        expectNothingSelected();
    }
}

TEST_F(LinkExtractTest, SaveKeepsTheWebAndMediaLinksInThePageAnalysis) {
    addAnalysisOfChosenBookmark();
    const QDateTime saved(QDate(2024, 5, 6), QTime(7, 8, 9));
    // A fixed clock, so the LastUpDated value written by Save can be compared exactly.
    state().records.now = [saved] { return saved; };
    openOn(QStringLiteral("<a href=\"news.html\"><img src=\"/a.gif\"><a href=\"ftp://f.org/x\">"
                          "<a href=\"http://b.org/\"><img src=\"http://c.org/b.jpg?x\">"));
    window().SaveBtn->click();
    EXPECT_TRUE(window().isVisible());
    const auto stored = [&](const char* field) {
        return storedField("PagAnyls.cds", TableDefinitions::pageAnalyses(), "URLRecID",
                           state().WKRECID, field);
    };
    // The web links are stored joined by newlines. The ftp link is stored in neither list, and the
    // media link loses its query after ".jpg".
    EXPECT_EQ(stored("UrlList1").toString(),
              QStringLiteral("www.example.com/news.html\nhttp://b.org/"));
    EXPECT_EQ(stored("UrlList2").toString(),
              QStringLiteral("www.example.com/a.gif\nhttp://c.org/b.jpg"));
    EXPECT_EQ(stored("LastUpDated").toDateTime(), saved);
}

TEST_F(LinkExtractTest, SaveWithoutAnAnalysisOfTheBookmarkDoesNothing) {
    addAnalysisOfChosenBookmark();
    // Only "Example" has an analysis, so Save over "Other" must neither add a record nor write
    // into the Example record.
    click(*bookmarks().tileList(), QStringLiteral("Other"));
    openOn(QStringLiteral("<a href=\"http://b.org/\">"));
    window().SaveBtn->click();
    EXPECT_EQ(analyses().recordCount(), 1);
    Table stored(TableDefinitions::pageAnalyses());
    stored.setFileName(userFile("PagAnyls.cds"));
    stored.open();
    ASSERT_EQ(stored.recordCount(), 1);
    EXPECT_TRUE(stored.text(QStringLiteral("UrlList1")).isEmpty());
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

} // namespace
