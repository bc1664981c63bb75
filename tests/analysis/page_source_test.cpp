// The Source button of the BookMarks, Passwords and Saved EMail tabs against
// a real HTTP server on 127.0.0.1, and the Page Analysis page showing and
// searching what it stored.
#include "analysis/page_analysis_panel.h"
#include "analysis/page_source_capture.h"
#include "room_run.h"
#include "store/date_key.h"
#include "store/table_definitions.h"
#include "test_http_server.h"

#include <Qsci/qsciscintilla.h>

#include <QFile>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// A fixed clock. startAt installs it, so dates stamped on records during a test can be compared
// exactly.
const QDateTime kNow(QDate(2024, 5, 6), QTime(7, 8, 9));

// A page with a lower-case title and a keywords tag in the exact capitals pageKeywords matches.
// Enough text follows the keywords to fill both 50-character search fields.
const QByteArray kPage =
    "<html><head><title>Garden Tools</title>\n"
    "<META NAME=\"keywords\" CONTENT=\"rakes, hoes\"><meta charset=\"utf-8\">\n"
    "<link rel=\"stylesheet\" href=\"/style.css\"></head><body>tools</body></html>";

// Runs the program against table files written into the user folder before start() and against a
// local HTTP server. Helpers click Source on a tab, wait for the capture to finish, and read back
// what was saved to disk.
class PageSourceTest : public RoomTest {
protected:
    // Every call rewrites Urls.cds with all bookmarks written so far, so the records keep the
    // order of the calls.
    void writeBookmark(const QString& name, const QString& url) {
        bookmarkRows.append({{"LocationName", name},
                             {"URL", url},
                             {"ParentFldr", QString()},
                             {"Group", QStringLiteral("Internet")},
                             {"Priority", QStringLiteral("06-Good to Keep")},
                             {"DateCreated", QStringLiteral("20240101000")}});
        writeTable("Urls.cds", TableDefinitions::urls(), bookmarkRows);
    }
    // Writes a file holding only this one password record, replacing any earlier one.
    void writePassword(const QString& name, const QString& url, const QString& memo = {}) {
        writeTable("Passwords.cds", TableDefinitions::passwords(),
                   {{{"URLPassName", name},
                     {"URLPassLoct", url},
                     {"PassMemo", memo},
                     {"Group", QStringLiteral("Internet")},
                     {"DateCreated", QStringLiteral("20240101000")}}});
    }
    // The clock is replaced only after start(). Records written beforehand keep their own
    // "20240101000" dates.
    void startAt(const QDateTime& now = kNow) {
        start();
        state().records.now = [now] { return now; };
    }

    // Clicks Source on a tab and waits for the answer.
    void fetchOn(RecordTab& tab, PageSourceCapture& capture) {
        // The signal is emitted directly, without a mouse click on the button.
        tab.topBarRole().source.clicked();
        // The request must already be running when the click returns. Otherwise there is nothing
        // to wait for.
        ASSERT_TRUE(capture.running()) << "no request was started";
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
        // The busy cursor must be shown while the page comes and removed once the capture ends.
        ASSERT_TRUE(waitUntil([&] { return !capture.running(); }));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor stays";
    }
    void fetchBookmark() { fetchOn(bookmarks(), *bookmarksRoom().sourceCapture); }
    // Makes the bookmark with this URL the current record. That is the one Source fetches for.
    void chooseBookmark(const QString& url) {
        ASSERT_TRUE(urls().locate(QStringLiteral("URL"), url)) << url.toStdString();
    }

    // The records of a table file as they are on disk.
    QList<QVariantMap> stored(const char* file, const TableDefinition& definition) {
        if (!QFile::exists(userFile(file)))
            return {}; // a table file is first written with its first record
        // Opens a separate Table on the same file, so the rows come from disk and not from the
        // program's open table.
        Table table(definition);
        table.setFileName(userFile(file));
        table.open();
        QList<QVariantMap> rows;
        table.forEachStoredRecord([&](const Table::RecordView& record) {
            QVariantMap row;
            // Field values are looked up by index and stored under each field's name.
            for (int i = 0; i < table.fieldCount(); ++i)
                row.insert(table.fields()[i].name, record.field(i));
            rows.append(row);
        });
        return rows;
    }
    QList<QVariantMap> storedAnalyses() {
        return stored("PagAnyls.cds", TableDefinitions::pageAnalyses());
    }
    // Gives empty bytes for a missing file. A before-and-after comparison then also covers a file
    // that was never written.
    QByteArray fileBytes(const char* file) {
        QFile f(userFile(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    ScriptedPrompter& prompter() { return program->prompter; }
    PageAnalysisPanel& panel() { return *bookmarks().Panel5; }

    TestHttpServer server;
    QList<QVariantMap> bookmarkRows;
};

// A first fetch creates one analysis record. It points at the bookmark's ID, holds the page as it
// came, and is stamped with kNow. The bookmark's address-like name is then replaced by the page
// title, and its two search fields are filled from the keywords.
TEST_F(PageSourceTest, ABookmarksPageBecomesItsAnalysisRecordAndGivesItsNameAndSearchWords) {
    server.page("/tools.html", kPage);
    const QString address = server.url("/tools.html");
    writeBookmark(address, address);
    startAt();
    chooseBookmark(address);

    fetchBookmark();

    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join('\n').toStdString();
    const QList<QVariantMap> analyses = storedAnalyses();
    ASSERT_EQ(analyses.size(), 1);
    const QVariantMap& analysis = analyses.first();
    EXPECT_EQ(analysis["URLRecID"].toLongLong(), urls().field(QStringLiteral("ID")).toLongLong());
    // The analysis record keeps the name the bookmark had when the fetch began, which is its
    // address and not the title.
    EXPECT_EQ(analysis["LocationName"].toString(), address) << "the name before the title";
    EXPECT_EQ(analysis["Url"].toString(), address);
    EXPECT_EQ(analysis["HTMLSource"].toString(), QString::fromUtf8(kPage));
    EXPECT_EQ(analysis["DateCreated"].toString(), FlopDate(kNow));
    EXPECT_EQ(analysis["LastUpDated"].toDateTime(), kNow);
    // The program's working record ID follows the bookmark that was fetched.
    EXPECT_EQ(state().WKRECID, analysis["URLRecID"].toLongLong());

    const QVariantMap bookmark = stored("Urls.cds", TableDefinitions::urls()).first();
    EXPECT_EQ(bookmark["LocationName"].toString(), QStringLiteral("Garden Tools"));
    // The text after CONTENT=" is cut into two 50-character halves, just as pageKeywords cuts it.
    const QString words = QString::fromUtf8(kPage).section(QStringLiteral("CONTENT=\""), 1);
    EXPECT_EQ(bookmark["Search1"].toString(), words.left(50));
    EXPECT_EQ(bookmark["Search2"].toString(), words.mid(50, 50));
    // The tab's boxes and the Page Analysis page show what was stored.
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Garden Tools"));
    EXPECT_EQ(bookmarks().Edit7->text(), words.left(50));
    EXPECT_EQ(bookmarks().Edit8->text(), words.mid(50, 50));
    EXPECT_EQ(panel().sourceText(), QString::fromUtf8(kPage));
    // Browsing means the bookmark edits were posted, not left open.
    EXPECT_EQ(urls().state(), Table::State::Browsing);

    // A second fetch replaces the source in the same record.
    server.page("/tools.html", "<title>Other</title>changed");
    fetchBookmark();
    ASSERT_EQ(storedAnalyses().size(), 1);
    EXPECT_EQ(storedAnalyses().first()["HTMLSource"].toString(),
              QStringLiteral("<title>Other</title>changed"));
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Garden Tools"))
        << "a name that is no address stays";
}

TEST_F(PageSourceTest, TheTitleReplacesOnlyAnEmptyNameOrOneThatIsAnAddress) {
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("Page Title")},
        {QStringLiteral("   "), QStringLiteral("Page Title")},
        {QStringLiteral("http://old.example/"), QStringLiteral("Page Title")},
        {QStringLiteral("My Own Name"), QStringLiteral("My Own Name")},
    };
    for (const auto& [name, kept] : cases) {
        const QString path = QStringLiteral("/p%1.html").arg(bookmarkRows.size());
        server.page(path.toUtf8(), "<title>Page Title</title>");
        writeBookmark(name, server.url(path));
    }
    startAt();
    // This relies on bookmarkRows keeping the order of the cases, so row i belongs to cases[i].
    for (qsizetype i = 0; i < bookmarkRows.size(); ++i) {
        chooseBookmark(bookmarkRows[i]["URL"].toString());
        fetchBookmark();
        EXPECT_EQ(urls().text(QStringLiteral("LocationName")), cases[i].second)
            << "name \"" << cases[i].first.toStdString() << '"';
    }
}

TEST_F(PageSourceTest, AnAddressHoldingHttpIsRequestedUnchangedAnyOtherWithHttpInFront) {
    server.page("/http/page.html", "<title>upper</title>");
    server.page("/plain.html", "<title>plain</title>");
    // Lower-case "http" only in the path: with "http://" added it would not be fetched.
    const QString upper =
        QStringLiteral("  HTTP://127.0.0.1:%1/http/page.html ").arg(server.port());
    const QString bare = QStringLiteral("127.0.0.1:%1/plain.html").arg(server.port());
    writeBookmark(QString(), upper);
    writeBookmark(QString(), bare);
    startAt();

    chooseBookmark(upper);
    fetchBookmark();
    chooseBookmark(bare);
    fetchBookmark();

    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join('\n').toStdString();
    // The server saw both paths in the order of the fetches. The upper-case address reached
    // /http/page.html only because it was requested as written.
    EXPECT_EQ(server.requested, (QList<QByteArray>{"/http/page.html", "/plain.html"}));
    // The last fetch was for the bare address. Its empty name was replaced by that page's title.
    EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QStringLiteral("plain"));
}

TEST_F(PageSourceTest, PagesAreStoredAsTheyCameRedirectsFollowedErrorPagesKept) {
    // The old path answers with a redirect to the new one. The stored source must be the new
    // page's.
    server.redirect("/old.html", server.url("/new.html").toUtf8());
    server.page("/new.html", "<title>Moved Here</title>");
    struct Case {
        const char* path;
        QString source;
        QString title;
    } cases[] = {
        {"/old.html", QStringLiteral("<title>Moved Here</title>"), QStringLiteral("Moved Here")},
        // An error page is kept to be read, but its title names nothing.
        {"/missing.html", QStringLiteral("<html><title>Not Found</title></html>"), QString()},
    };
    for (const Case& c : cases)
        writeBookmark(QString(), server.url(QString::fromUtf8(c.path)));
    startAt();
    for (const Case& c : cases) {
        chooseBookmark(server.url(QString::fromUtf8(c.path)));
        fetchBookmark();
        EXPECT_EQ(urls().text(QStringLiteral("LocationName")), c.title) << c.path;
        EXPECT_EQ(panel().sourceText(), c.source) << c.path;
    }
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join('\n').toStdString();
    QStringList sources;
    for (const QVariantMap& analysis : storedAnalyses())
        sources.append(analysis["HTMLSource"].toString());
    // Both fetches left an analysis record, in the order they were made.
    EXPECT_EQ(sources, (QStringList{cases[0].source, cases[1].source}));
}

TEST_F(PageSourceTest, AnErrorPageIsKeptAsTheSourceButGivesNoNameOrSearchWords) {
    // %1 is filled with each status, so every error page and its title differ.
    const QByteArray errorPage = "<html><head><title>%1 Trouble</title>"
                                 "<meta name=\"keywords\" content=\"error, sorry\"></head></html>";
    const struct {
        int status;
        const char* answered;
    } cases[] = {{404, "404 Not Found"},
                 {500, "500 Internal Server Error"},
                 {503, "503 Service Unavailable"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        const QByteArray path = "/" + QByteArray::number(c.status) + ".html";
        const QByteArray body = QByteArray(errorPage).replace("%1", QByteArray::number(c.status));
        // An answer with the given status, content type, body, no extra headers, and a normal
        // reply.
        server.on(path, {c.status, "text/html", body, {}, TestHttpServer::Behaviour::Answer});
        writeBookmark(QString(), server.url(QString::fromLatin1(path)));
    }
    // A password whose address is the 404 page and whose memo already holds text. It checks the
    // Passwords tab in the same case.
    writePassword(QString(), server.url("/404.html"), QStringLiteral("my note"));
    startAt();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.answered);
        const QString address = server.url(QStringLiteral("/%1.html").arg(c.status));
        chooseBookmark(address);
        fetchBookmark();
        const QString source =
            QString::fromLatin1(QByteArray(errorPage).replace("%1", QByteArray::number(c.status)));
        EXPECT_EQ(panel().sourceText(), source) << "kept for the person to read";
        EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QString());
        EXPECT_EQ(urls().text(QStringLiteral("Search1")), QString());
        // The status line names the address and the status line the server answered with.
        EXPECT_EQ(program->window.lastStatus,
                  QStringLiteral("%1 answered %2: its page is kept as the source, but gives no "
                                 "name and no search words.")
                      .arg(address, QLatin1String(c.answered)));
    }
    QStringList names;
    for (const QVariantMap& bookmark : stored("Urls.cds", TableDefinitions::urls()))
        names.append(bookmark["LocationName"].toString() + bookmark["Search1"].toString());
    EXPECT_EQ(names, QStringList(3, QString()));
    // Every error page still got an analysis record.
    EXPECT_EQ(storedAnalyses().size(), 3);

    Table& records = tables().ClientDataSet3;
    // Makes the only password record current before Source is clicked.
    records.first();
    fetchOn(passwords(), *program->passwordsRoom->sourceCapture);
    // Even an error page is appended to the memo after "===".
    EXPECT_TRUE(passwords().Memo2->toPlainText().startsWith(QStringLiteral("my note===<html>")));
    EXPECT_EQ(records.text(QStringLiteral("URLPassName")), QString());
    EXPECT_EQ(records.text(QStringLiteral("Search1")), QString());
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join('\n').toStdString();
}

TEST_F(PageSourceTest, APageInIsoLatin1IsStoredInTheCharactersItShows) {
    // The body is Latin-1 bytes and the header says so. The stored text must be those characters,
    // not the raw bytes read as UTF-8.
    server.on("/latin1.html", {200,
                               "text/html; charset=ISO-8859-1",
                               "<title>Caf\xe9 cr\xe8me</title>",
                               {},
                               TestHttpServer::Behaviour::Answer});
    writeBookmark(QString(), server.url("/latin1.html"));
    startAt();
    chooseBookmark(server.url("/latin1.html"));

    fetchBookmark();

    const QString title = QStringLiteral("Caf\u00e9 cr\u00e8me");
    EXPECT_EQ(storedAnalyses().first()["HTMLSource"].toString(),
              QStringLiteral("<title>") + title + QStringLiteral("</title>"));
    EXPECT_EQ(stored("Urls.cds", TableDefinitions::urls()).first()["LocationName"].toString(),
              title);
}

TEST_F(PageSourceTest, AFailedFetchLeavesTheStoredRecordsAsTheyWereAndSaysWhy) {
    // Nothing listens on this port, so the connection is refused.
    const QString address = QStringLiteral("http://127.0.0.1:%1/gone.html").arg(closedPort());
    writeBookmark(QStringLiteral("http://kept.example/"), address);
    writeTable("PagAnyls.cds", TableDefinitions::pageAnalyses(),
               {{{"URLRecID", 1},
                 {"LocationName", "Kept"},
                 {"Url", address},
                 {"HTMLSource", "<title>earlier page</title>"},
                 {"DateCreated", "20240101000"},
                 {"LastUpDated", QDateTime(QDate(2024, 1, 1), QTime(1, 2, 3))}}});
    writePassword(QStringLiteral("http://kept.example/"), address);
    // The file bytes are taken before start, so any rewrite at all would show, even one with equal
    // content.
    const QByteArray bookmarksBefore = fileBytes("Urls.cds");
    const QByteArray analysesBefore = fileBytes("PagAnyls.cds");
    const QByteArray passwordsBefore = fileBytes("Passwords.cds");
    startAt();
    chooseBookmark(address);

    fetchBookmark();
    tables().ClientDataSet3.first();
    fetchOn(passwords(), *program->passwordsRoom->sourceCapture);

    // One error for each fetch. Each names the address and carries the network client's own
    // refusal text.
    ASSERT_EQ(prompter().errors.size(), 2);
    for (const QString& error : prompter().errors) {
        EXPECT_TRUE(error.contains(address)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("refused"), Qt::CaseInsensitive))
            << "the client's own text: " << error.toStdString();
    }
    EXPECT_EQ(fileBytes("Urls.cds"), bookmarksBefore);
    EXPECT_EQ(fileBytes("PagAnyls.cds"), analysesBefore);
    EXPECT_EQ(fileBytes("Passwords.cds"), passwordsBefore);
    // No table was left in the middle of an edit by the failed fetches.
    EXPECT_EQ(urls().state(), Table::State::Browsing);
    EXPECT_EQ(tables().ClientDataSet11.state(), Table::State::Browsing);
    EXPECT_EQ(tables().ClientDataSet3.state(), Table::State::Browsing);
    // The earlier stored page is still shown.
    EXPECT_EQ(panel().sourceText(), QStringLiteral("<title>earlier page</title>"));
}

// Source fetches web pages only; what else a bookmark holds is named, not
// looked for as the name of a server.
TEST_F(PageSourceTest, AnAddressThatIsNoWebPageIsNamedInTheProgramsWords) {
    // The server answers with a redirect to a file: address.
    server.redirect("/moved.html", "file:///etc/hostname");
    const QString redirecting = server.url("/moved.html");
    const struct {
        QString address;
        QString why;
    } cases[] = {
        {QStringLiteral("file:///home/me/page.html"),
         QStringLiteral("file:///home/me/page.html is a file on this computer, not a web page: "
                        "only http and https pages are fetched.")},
        {redirecting, QStringLiteral("%1 redirected to file:///etc/hostname, a file: address, "
                                     "which is not fetched: only http and https pages are.")
                          .arg(redirecting)},
    };
    for (const auto& c : cases)
        writeBookmark(QString(), c.address);
    startAt();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        // Cleared for each case, so each comparison sees only its own message.
        prompter().errors.clear();
        chooseBookmark(c.address);
        fetchBookmark();
        // The whole message: the address, the reason, and a note that the record is unchanged.
        EXPECT_EQ(prompter().errors,
                  QStringList{QStringLiteral("The page %1 could not be fetched: %2\n\nThe record "
                                             "was left as it was.")
                                  .arg(c.address, c.why)});
    }
    // Neither refused address created an analysis record.
    EXPECT_TRUE(storedAnalyses().isEmpty());
}

TEST_F(PageSourceTest, APackedAnswerThatCannotBeUnpackedKeepsTheSourceStoredBefore) {
    server.page("/tools.html", kPage);
    const QString address = server.url("/tools.html");
    writeBookmark(address, address);
    startAt();
    chooseBookmark(address);
    fetchBookmark();
    ASSERT_EQ(panel().sourceText(), QString::fromUtf8(kPage));
    const QByteArray analysesBefore = fileBytes("PagAnyls.cds");
    const QByteArray bookmarksBefore = fileBytes("Urls.cds");

    // The answer claims gzip but its body is plain text, so unpacking it fails.
    server.on("/tools.html", {200,
                              "text/html",
                              "<title>not packed at all</title>",
                              {{"Content-Encoding", "gzip"}},
                              TestHttpServer::Behaviour::Answer});
    fetchBookmark();

    // One error, saying the answer was damaged. Both files and the shown source stay as the first
    // fetch left them.
    ASSERT_EQ(prompter().errors.size(), 1);
    EXPECT_TRUE(prompter().errors.first().contains(QStringLiteral("damaged")))
        << prompter().errors.first().toStdString();
    EXPECT_EQ(fileBytes("PagAnyls.cds"), analysesBefore);
    EXPECT_EQ(fileBytes("Urls.cds"), bookmarksBefore);
    EXPECT_EQ(panel().sourceText(), QString::fromUtf8(kPage));
}

// Each fetch appends "===" and the page to the memo, so two fetches append it twice. The empty
// name is replaced by the title, and the keywords fill the search fields.
TEST_F(PageSourceTest, EachPasswordFetchAppendsItsPageToTheMemo) {
    server.page("/login.html", kPage);
    writePassword(QString(), server.url("/login.html"), QStringLiteral("my note"));
    startAt();
    Table& records = tables().ClientDataSet3;
    records.first();
    PageSourceCapture& capture = *program->passwordsRoom->sourceCapture;

    fetchOn(passwords(), capture);
    fetchOn(passwords(), capture);

    const QString page = QString::fromUtf8(kPage);
    const QString memo = QStringLiteral("my note===") + page + QStringLiteral("===") + page;
    const QVariantMap record = stored("Passwords.cds", TableDefinitions::passwords()).first();
    EXPECT_EQ(record["PassMemo"].toString(), memo);
    EXPECT_EQ(record["URLPassName"].toString(), QStringLiteral("Garden Tools"));
    const QString words = page.section(QStringLiteral("CONTENT=\""), 1);
    EXPECT_EQ(record["Search1"].toString(), words.left(50));
    // In the password table the second search field holds only 25 characters.
    EXPECT_EQ(record["Search2"].toString(), words.mid(50, 25)) << "the field holds 25";
    EXPECT_EQ(passwords().Memo2->toPlainText(), memo);
    EXPECT_EQ(passwords().Edit10->text(), QStringLiteral("Garden Tools"));
    EXPECT_EQ(records.state(), Table::State::Browsing);
}

// The page has no title or keywords. Only the memo changes, and the record is left in Editing,
// unsaved, until Save or Undo.
TEST_F(PageSourceTest, APasswordPageWithoutTitleOrKeywordsWaitsInTheMemoForSaveOrUndo) {
    server.page("/bare.html", "just text");
    writePassword(QStringLiteral("Bank"), server.url("/bare.html"));
    const QByteArray before = fileBytes("Passwords.cds");
    startAt();
    Table& records = tables().ClientDataSet3;
    records.first();

    fetchOn(passwords(), *program->passwordsRoom->sourceCapture);

    EXPECT_EQ(records.state(), Table::State::Editing);
    EXPECT_EQ(passwords().Memo2->toPlainText(), QStringLiteral("===just text"));
    EXPECT_EQ(fileBytes("Passwords.cds"), before);
    // Undo brings back the stored memo, which was empty.
    passwords().TPUndoBtn->click();
    EXPECT_TRUE(passwords().Memo2->toPlainText().isEmpty());
}

// The e-mail record is added through the program's table after start. The page goes after "======"
// in the message. Its address-like UrlName is replaced by the title, and the keywords fill the
// search fields.
TEST_F(PageSourceTest, AnEmailsPageIsAppendedToItsMessage) {
    server.page("/mail.html", kPage);
    startAt();
    Table& emails = tables().ClientDataSet6;
    emails.append();
    emails.setField(QStringLiteral("UrlName"), QStringLiteral("http://mail/"));
    emails.setField(QStringLiteral("Url"), server.url("/mail.html"));
    emails.setField(QStringLiteral("Message"), QStringLiteral("Hello"));
    emails.post();

    fetchOn(email(), *program->emailRoom->sourceCapture);

    const QString page = QString::fromUtf8(kPage);
    const QVariantMap record = stored("EMail.cds", TableDefinitions::email()).first();
    EXPECT_EQ(record["Message"].toString(), QStringLiteral("Hello======") + page);
    EXPECT_EQ(record["UrlName"].toString(), QStringLiteral("Garden Tools"));
    const QString words = page.section(QStringLiteral("CONTENT=\""), 1);
    EXPECT_EQ(record["Search1"].toString(), words.left(50));
    EXPECT_EQ(record["Search2"].toString(), words.mid(50, 50));
    EXPECT_EQ(email().Memo4->toPlainText(), QStringLiteral("Hello======") + page);
    EXPECT_EQ(email().Edit22->text(), words.left(50));
}

TEST_F(PageSourceTest, ASecondClickWhileAPageIsComingStartsNoSecondRequest) {
    // The server takes the request and never answers, so the capture stays running.
    server.on("/slow.html", {200, "text/html", "x", {}, TestHttpServer::Behaviour::NeverAnswer});
    writeBookmark(QString(), server.url("/slow.html"));
    startAt();
    chooseBookmark(server.url("/slow.html"));
    PageSourceCapture& capture = *bookmarksRoom().sourceCapture;

    bookmarks().topBarRole().source.clicked();
    // Waits until the request has reached the server before clicking again.
    ASSERT_TRUE(waitUntil([&] { return !server.requested.isEmpty(); }));
    bookmarks().topBarRole().source.clicked();
    passwords().topBarRole().source.clicked();
    // The condition is never true, so this just runs events until the wait runs out. A second
    // request would have time to arrive.
    waitUntil([] { return false; }, 300);

    // Only one request reached the server. The Passwords click did not start one either, and the
    // status says a page is still coming.
    EXPECT_EQ(server.requested.size(), 1);
    EXPECT_TRUE(capture.running());
    EXPECT_FALSE(program->passwordsRoom->sourceCapture->running());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);
    EXPECT_TRUE(program->window.lastStatus.contains(QStringLiteral("still being fetched")));
    // Destroying the program while the request is open must still remove the busy cursor.
    program.reset();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the busy cursor outlives the window";
}

TEST_F(PageSourceTest, APageForABookmarkDeletedMeanwhileIsNotStored) {
    server.page("/p.html", "<title>late</title>");
    writeBookmark(QStringLiteral("Doomed"), server.url("/p.html"));
    writeBookmark(QStringLiteral("Other"), QStringLiteral("http://other.example/"));
    startAt();
    chooseBookmark(server.url("/p.html"));
    PageSourceCapture& capture = *bookmarksRoom().sourceCapture;

    bookmarks().topBarRole().source.clicked();
    // The bookmark is deleted while its page is on the way. The answer that arrives later must be
    // dropped.
    urls().deleteRecord();
    ASSERT_TRUE(waitUntil([&] { return !capture.running(); }));

    EXPECT_TRUE(storedAnalyses().isEmpty());
    // Deleting moved the current record to the other bookmark. Its name is untouched.
    EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QStringLiteral("Other"));
    EXPECT_TRUE(program->window.lastStatus.contains(QStringLiteral("deleted")))
        << program->window.lastStatus.toStdString();
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(PageSourceTest, APageOfSeveralMegabytesIsStoredAndShownWhole) {
    QByteArray big = "<html><title>Big</title><body>\n";
    // Rows are added until the page passes five million bytes. Each row carries a two-byte UTF-8
    // character.
    for (int i = 0; big.size() < 5'000'000; ++i)
        big += "<p class=\"row\">line " + QByteArray::number(i) + " caf\xc3\xa9</p>\n";
    big += "</body></html>";
    server.page("/big.html", big);
    writeBookmark(QString(), server.url("/big.html"));
    startAt();
    chooseBookmark(server.url("/big.html"));

    fetchBookmark();

    const QString page = QString::fromUtf8(big);
    EXPECT_EQ(storedAnalyses().first()["HTMLSource"].toString(), page);
    // The sizes are compared first, so a cut-off page shows as a short size mismatch and not only
    // as a huge text difference.
    EXPECT_EQ(panel().sourceText().size(), page.size());
    EXPECT_EQ(panel().sourceText(), page);
}

// Starts with two bookmarks and one stored analysis record holding source, then chooses "Tables".
// The tests expect that record's source to show in the panel.
class PageAnalysisPageTest : public PageSourceTest {
protected:
    void SetUp() override {
        writeBookmark(QStringLiteral("Tables"), QStringLiteral("http://tables.example/"));
        writeBookmark(QStringLiteral("Never fetched"), QStringLiteral("http://none.example/"));
        writeTable("PagAnyls.cds", TableDefinitions::pageAnalyses(),
                   {{{"URLRecID", 1}, {"HTMLSource", source}, {"DateCreated", "20240101000"}}});
        startAt();
        click(*bookmarks().tileList(), QStringLiteral("Tables"));
    }
    // The lines of the panel's list of found places, in order.
    QStringList listed() {
        QStringList lines;
        for (int i = 0; i < panel().ListBox2->count(); ++i)
            lines.append(panel().ListBox2->item(i)->text());
        return lines;
    }
    void find() { panel().AnGoBtn->click(); }
    // A left press and release at (5, 5) inside the source view. The tests expect it to clear the
    // found list and reset the search start.
    void clickIntoSource() {
        QWidget* view = panel().TMSFNCMemo1->viewport();
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), view->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                            view->mapToGlobal(QPointF(5, 5)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(view, &release);
    }

    // "table" at 2, 19 and 161 (on the fourth line); "TABLE" is another text.
    const QString source = QStringLiteral("<table><tr></tr></table>\n") + QString(120, 'x') +
                           QStringLiteral("\n<TABLE>\n<caf\u00e9>table</caf\u00e9>\n");
};

// The three finds must select "table" each time and list positions + 2. The third one comes after
// the two-character "<café" run, so it must still select the right text on the fourth line. The
// search start ends at 161 + 2.
TEST_F(PageAnalysisPageTest, FindStepsThroughTheOccurrencesAndAClickStartsOver) {
    ASSERT_EQ(panel().sourceText(), source);
    EXPECT_EQ(state().HTM_SRCHSTRT, 1);
    panel().Edit17->setText(QStringLiteral("table"));
    QsciScintilla& view = *panel().TMSFNCMemo1;

    find();
    EXPECT_EQ(view.selectedText(), QStringLiteral("table"));
    find();
    find();
    EXPECT_EQ(view.selectedText(), QStringLiteral("table"));
    int line = 0, index = 0;
    view.getCursorPosition(&line, &index);
    EXPECT_EQ(line, 3) << "the third occurrence, after a non-ASCII character";
    EXPECT_EQ(listed(), (QStringList{"table - 4", "table - 21", "table - 163"}));
    EXPECT_EQ(state().HTM_SRCHSTRT, 163);

    // There is no fourth lower-case "table", so the list stays at three lines.
    find();
    EXPECT_EQ(listed().size(), 3) << "a fourth press finds nothing and adds nothing";

    // A click into the source starts the search over from 1, with an empty list.
    clickIntoSource();
    EXPECT_TRUE(listed().isEmpty());
    EXPECT_EQ(state().HTM_SRCHSTRT, 1);
    find();
    EXPECT_EQ(listed(), QStringList{"table - 4"});
    int from = 0, to = 0, lineTo = 0;
    view.getSelection(&line, &from, &lineTo, &to);
    // The first occurrence is selected again, from index 1 to 6 on the first line.
    EXPECT_EQ(std::tuple(line, from, lineTo, to), std::tuple(0, 1, 0, 6));
}

// The source view is read-only, does not wrap, and does not fold. A bookmark with no analysis
// record must show an empty source, not the one chosen before.
TEST_F(PageAnalysisPageTest, TheSourceFollowsTheBookmarkChosenAndIsReadOnly) {
    EXPECT_TRUE(panel().TMSFNCMemo1->isReadOnly());
    EXPECT_EQ(panel().TMSFNCMemo1->wrapMode(), QsciScintilla::WrapNone);
    EXPECT_EQ(panel().TMSFNCMemo1->folding(), QsciScintilla::NoFoldStyle);
    click(*bookmarks().tileList(), QStringLiteral("Never fetched"));
    EXPECT_TRUE(panel().sourceText().isEmpty()) << "not the page of the bookmark before";
    click(*bookmarks().tileList(), QStringLiteral("Tables"));
    EXPECT_EQ(panel().sourceText(), source);
}

TEST_F(PageAnalysisPageTest, TheLinksButtonOpensWhatTheLinkWindowHooksIn) {
    int shown = 0;
    // The panel calls whatever is put into showLinks, here a counter.
    panel().showLinks = [&shown] { ++shown; };
    panel().TUPictBtn->click();
    EXPECT_EQ(shown, 1);
    // The other button stays disabled on this page.
    EXPECT_FALSE(panel().BkClrHTMBtn->isEnabled());
}

} // namespace
