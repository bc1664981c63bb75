/*
 * Runs HttpPageFetcher against a local TestHttpServer whose paths are set up to answer, redirect,
 * stall, close early or never answer, and checks each PageFetchReply. A fetch is asynchronous:
 * fetch returns at once, true if the fetch started, and the callback later gets one reply; the
 * tests pump events with waitUntil until it arrives. Limits set per fetcher cap redirects, time
 * and body size, and the tests shrink them so that failures come quickly. The reply keeps the raw
 * body bytes apart from the decoded text, and a failure leaves both empty and gives an error text
 * that names the address.
 */
#include "platform/http_page_fetcher.h"
#include "qt_printers.h"
#include "test_http_server.h"

#include <QTcpServer>

#include <gtest/gtest.h>
#include <zlib.h>

#include <memory>
#include <optional>

namespace linkvale {
namespace {

using namespace std::chrono_literals;
using testing::closedPort;
using testing::TestHttpServer;
using testing::waitUntil;
using Behaviour = TestHttpServer::Behaviour;

// The bytes compressed as a server sends them: gzip, or zlib data for
// "deflate" (raw deflate data when `bare`).
QByteArray compressed(const QByteArray& bytes, const char* encoding, bool bare = false) {
    // windowBits picks the wrapper zlib writes: 15 + 16 = 31 gives gzip, 15 gives zlib data, and
    // -15 gives raw deflate data with no wrapper.
    const int windowBits = qstrcmp(encoding, "gzip") == 0 ? 15 + 16 : bare ? -15 : 15;
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, windowBits, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    // deflateBound is the most the data can grow to, so a single deflate call with Z_FINISH fits
    // everything; the buffer is then cut to the bytes actually written.
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(bytes.size()))),
                   '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.truncate(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return out;
}

// Fetches an address and waits for the answer.
std::optional<PageFetchReply> fetchAndWait(PageFetcher& fetcher, const QString& address) {
    std::optional<PageFetchReply> reply;
    // A refused fetch gives no reply. If waitUntil gives up first, reply is still empty and
    // nullopt is returned as well.
    if (!fetcher.fetch(address, [&reply](const PageFetchReply& answer) { reply = answer; }))
        return std::nullopt;
    waitUntil([&reply] { return reply.has_value(); });
    return reply;
}

TEST(HttpPageFetcher, BringsBackThePageAndRefusesASecondRequestWhileBusy) {
    TestHttpServer server;
    server.page("/index.html", "<html><title>Home</title></html>");
    HttpPageFetcher fetcher;
    std::optional<PageFetchReply> reply;
    ASSERT_TRUE(fetcher.fetch(server.url("/index.html"),
                              [&reply](const PageFetchReply& answer) { reply = answer; }));
    EXPECT_TRUE(fetcher.busy());
    // While the fetcher is busy, a second fetch is refused at once and its callback must never
    // run.
    EXPECT_FALSE(fetcher.fetch(server.url("/index.html"), [](const PageFetchReply&) {
        ADD_FAILURE() << "a second request ran";
    }));
    ASSERT_TRUE(waitUntil([&reply] { return reply.has_value(); }));
    EXPECT_TRUE(reply->ok);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->text, QStringLiteral("<html><title>Home</title></html>"));
    // Busy ends once the callback has the reply.
    EXPECT_FALSE(fetcher.busy());
}

TEST(HttpPageFetcher, AsksForThePathAndQueryAsGiven) {
    TestHttpServer server;
    server.page("/find?q=a%20b&page=2", "<html>found</html>");
    HttpPageFetcher fetcher;
    const std::optional<PageFetchReply> reply =
        fetchAndWait(fetcher, server.url("/find?q=a%20b&page=2"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->text, QStringLiteral("<html>found</html>"));
    // The path and query reach the server exactly as written, %20 included, with no decoding or
    // re-encoding.
    EXPECT_TRUE(server.lastRequest.startsWith("GET /find?q=a%20b&page=2 HTTP/1.1\r\n"))
        << server.lastRequest.toStdString();
}

TEST(HttpPageFetcher, KeepsAnErrorPageAsAPage) {
    TestHttpServer server;
    server.on("/broken", {500, "text/html", "<html>Server trouble</html>", {}, Behaviour::Answer});
    HttpPageFetcher fetcher;
    const struct {
        QByteArray path;
        int status;
        QString text;
    } cases[] = {
        {"/missing", 404, QStringLiteral("<html><title>Not Found</title></html>")},
        {"/broken", 500, QStringLiteral("<html>Server trouble</html>")},
    };
    // /missing is not set up, so it gets the server's own 404 page. A reply with any status counts
    // as ok because a page arrived, and both the status and the body are passed on.
    for (const auto& page : cases) {
        SCOPED_TRACE(page.path.toStdString());
        const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url(page.path));
        ASSERT_TRUE(reply.has_value());
        EXPECT_TRUE(reply->ok) << reply->error.toStdString();
        EXPECT_EQ(reply->status, page.status);
        EXPECT_EQ(reply->text, page.text);
    }
}

TEST(HttpPageFetcher, DecodesThePageInTheCharacterSetItDeclares) {
    const struct {
        const char* what;
        QByteArray contentType;
        QByteArray body;
        QString text;
    } cases[] = {
        {"Latin-1 in the header, read as its Windows superset", "text/html; charset=ISO-8859-1",
         "<p>caf\xe9 \x93quoted\x94</p>", QStringLiteral(u"<p>café \u201cquoted\u201d</p>")},
        {"Latin-1 only in a meta tag", "text/html",
         "<html><head><meta charset=\"iso-8859-1\"></head><body>caf\xe9</body></html>",
         QStringLiteral(
             u"<html><head><meta charset=\"iso-8859-1\"></head><body>café</body></html>")},
        {"Cyrillic in an http-equiv meta tag", "text/html",
         "<meta http-equiv=\"Content-Type\" content=\"text/html; "
         "charset=windows-1251\">\xcf\xf0\xe8",
         QStringLiteral(u"<meta http-equiv=\"Content-Type\" content=\"text/html; "
                        u"charset=windows-1251\">\u041f\u0440\u0438")},
        {"the header wins over the meta tag", "text/html; charset=utf-8",
         "<meta charset=\"iso-8859-1\">caf\xc3\xa9",
         QStringLiteral(u"<meta charset=\"iso-8859-1\">café")},
        {"an unknown character set is read as UTF-8", "text/html; charset=x-no-such-set",
         "caf\xc3\xa9", QStringLiteral(u"café")},
        {"nothing declared is read as UTF-8", "text/html", "caf\xc3\xa9", QStringLiteral(u"café")},
    };
    TestHttpServer server;
    HttpPageFetcher fetcher;
    // A charset in the header wins over a meta tag. A meta tag, written either as charset= or as
    // http-equiv, is used when the header names none. An unknown or absent charset means UTF-8.
    // ISO-8859-1 is read as its Windows superset, so bytes 0x93 and 0x94 become curly quotes. In
    // each case body keeps the bytes exactly as sent.
    for (const auto& page : cases) {
        SCOPED_TRACE(page.what);
        server.on("/page", {200, page.contentType, page.body, {}, Behaviour::Answer});
        const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url("/page"));
        ASSERT_TRUE(reply.has_value());
        EXPECT_EQ(reply->text, page.text);
        EXPECT_EQ(reply->body, page.body);
    }
}

TEST(HttpPageFetcher, BringsBinaryBodiesBackByteForByte) {
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.append(static_cast<char>(i));
    // The second case labels 512 bytes, every byte value twice, as UTF-8 text, which they are not.
    const QByteArray png = QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + everyByte;
    const struct {
        QByteArray contentType;
        QByteArray body;
    } cases[] = {
        {"image/png", png}, {"text/html; charset=utf-8", everyByte + everyByte}, // not valid UTF-8
    };
    TestHttpServer server;
    HttpPageFetcher fetcher;
    for (const auto& file : cases) {
        SCOPED_TRACE(file.contentType.toStdString());
        server.on("/file", {200, file.contentType, file.body, {}, Behaviour::Answer});
        const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url("/file"));
        ASSERT_TRUE(reply.has_value());
        EXPECT_TRUE(reply->ok) << reply->error.toStdString();
        EXPECT_EQ(reply->body, file.body);
        // The text is still built from such a body, with replacement characters where bytes do not
        // decode, while body keeps every byte exact.
        EXPECT_TRUE(reply->text.contains(QChar::ReplacementCharacter));
    }
}

TEST(HttpPageFetcher, FollowsRedirectsToWhereTheyEnd) {
    TestHttpServer server;
    server.redirect("/old", "/moved");
    // The first redirect is relative and the second is absolute. finalAddress is where the chain
    // ended, and the server sees each of the three paths once.
    server.redirect("/moved", server.url("/page").toUtf8());
    server.page("/page", "<html>here</html>");
    HttpPageFetcher fetcher;
    const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url("/old"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_TRUE(reply->ok) << reply->error.toStdString();
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->text, QStringLiteral("<html>here</html>"));
    EXPECT_EQ(reply->finalAddress, server.url("/page"));
    EXPECT_EQ(server.requested, (QList<QByteArray>{"/old", "/moved", "/page"}));
}

TEST(HttpPageFetcher, EndsARedirectLoopWithAFailure) {
    TestHttpServer server;
    server.redirect("/a", "/b");
    server.redirect("/b", "/a");
    HttpPageFetcher::Limits limits;
    // With a limit of 5, the fetcher follows 5 redirects and fails on the 6th redirect answer, so
    // 6 requests reach the server and the error names the address first asked for.
    limits.maximumRedirects = 5;
    HttpPageFetcher fetcher(limits);
    const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url("/a"));
    ASSERT_TRUE(reply.has_value());
    EXPECT_FALSE(reply->ok);
    EXPECT_EQ(reply->error,
              server.url("/a") + QStringLiteral(" was redirected more than 5 times, so "
                                                "it was not fetched: its redirects "
                                                "may go round in a loop."));
    EXPECT_EQ(server.requested.size(), 6) << "the first request and five redirects";
}

TEST(HttpPageFetcher, FailsWithATextRatherThanBringHalfAPage) {
    // The 64 KB bodies exceed the 1 KB limit set below; the 600-byte ones fit, so those cases fail
    // only by time or by a dropped connection.
    const QByteArray big(64 * 1024, 'x');
    const QByteArray half(600, 'y');
    TestHttpServer server;
    server.on("/silent", {200, "text/html", half, {}, Behaviour::NeverAnswer});
    // The trailing false is the only difference between /big and /big-unsaid, which the cases
    // below describe as a declared body and an undeclared one.
    server.on("/slow", {200, "text/html", half, {}, Behaviour::Stall, false});
    server.on("/big", {200, "text/html", big, {}, Behaviour::Stall});
    server.on("/big-unsaid", {200, "text/html", big, {}, Behaviour::Stall, false});
    server.on("/big-cut", {200, "text/html", big, {}, Behaviour::CloseMidBody});
    server.on("/cut", {200, "text/html", half, {}, Behaviour::CloseMidBody});
    const struct {
        const char* what;
        QString address;
        QString error; // a part of the failure text
    } cases[] = {
        {"a server that never answers", server.url("/silent"),
         server.url("/silent") + QStringLiteral(" did not answer within 0.5 seconds.")},
        {"a server that stops half way", server.url("/slow"),
         QStringLiteral(" did not send the whole page within 0.5 seconds.")},
        {"a declared body over the limit", server.url("/big"),
         QStringLiteral("The page at %1 is larger than 1 KB").arg(server.url("/big"))},
        {"an undeclared body over the limit", server.url("/big-unsaid"),
         QStringLiteral("is larger than 1 KB")},
        {"a server that closes mid-body", server.url("/cut"),
         QStringLiteral("closed the connection before the whole page had arrived")},
        {"a body over the limit from a server that then hangs up", server.url("/big-cut"),
         QStringLiteral("is larger than 1 KB")},
        {"a closed port", QStringLiteral("http://127.0.0.1:%1/").arg(closedPort()),
         QStringLiteral("refused the connection")},
        {"a local file", QStringLiteral("file:///etc/hostname"),
         QStringLiteral("only http and https pages are fetched")},
        {"no address at all", QString(), QStringLiteral("is not a web address")},
    };
    HttpPageFetcher::Limits limits;
    // 500 ms appears in the messages as 0.5 seconds, and 1024 bytes as 1 KB.
    limits.timeout = 500ms;
    limits.sizeLimit = 1024;
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.what);
        // A new fetcher for each case, so no case can find it still busy from the case before.
        HttpPageFetcher fetcher(limits);
        const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, failing.address);
        // A missing answer is recorded as a failure, and the loop moves on instead of dropping the
        // remaining cases.
        if (!reply) {
            ADD_FAILURE() << "no answer";
            continue;
        }
        EXPECT_FALSE(reply->ok);
        EXPECT_TRUE(reply->error.contains(failing.error)) << reply->error.toStdString();
        // In every case a failure hands back no part of the page: body and text are both empty,
        // and the fetcher is free again.
        EXPECT_TRUE(reply->body.isEmpty());
        EXPECT_TRUE(reply->text.isEmpty());
        EXPECT_FALSE(fetcher.busy());
    }
}

// Every failure is told in the program's own words, naming what was asked
// for and, for a redirect, where it led.
TEST(HttpPageFetcher, SaysWhatWentWrongInItsOwnWords) {
    TestHttpServer server;
    // Redirects to file:, ftp: and mailto: addresses are refused, and the message names both the
    // address asked for and where it led, with its scheme.
    server.redirect("/to-file", "file:///etc/hostname");
    server.redirect("/to-ftp", "ftp://127.0.0.1/pub/");
    server.redirect("/to-mail", "mailto:someone@example.org");
    server.on("/cut", {200, "text/html", QByteArray(600, 'y'), {}, Behaviour::CloseMidBody});
    const quint16 closed = closedPort();
    const struct {
        const char* what;
        QString address;
        QString error;
    } cases[] = {
        {"a redirect to a local file", server.url("/to-file"),
         QStringLiteral("%1 redirected to file:///etc/hostname, a file: address, which is not "
                        "fetched: only http and https pages are.")
             .arg(server.url("/to-file"))},
        {"a redirect to an ftp address", server.url("/to-ftp"),
         QStringLiteral("%1 redirected to ftp://127.0.0.1/pub/, an ftp: address, which is not "
                        "fetched: only http and https pages are.")
             .arg(server.url("/to-ftp"))},
        {"a redirect to a mail address", server.url("/to-mail"),
         QStringLiteral("%1 redirected to mailto:someone@example.org, a mailto: address, which "
                        "is not fetched: only http and https pages are.")
             .arg(server.url("/to-mail"))},
        {"a local file asked for", QStringLiteral("file:///etc/hostname"),
         QStringLiteral("file:///etc/hostname is a file on this computer, not a web page: only "
                        "http and https pages are fetched.")},
        {"a closed port", QStringLiteral("http://127.0.0.1:%1/").arg(closed),
         QStringLiteral("127.0.0.1 refused the connection on port %1: no web server is "
                        "listening there.")
             .arg(closed)},
        {"a server that hangs up mid-body", server.url("/cut"),
         QStringLiteral("%1 closed the connection before the whole page had arrived.")
             .arg(server.url("/cut"))},
    };
    HttpPageFetcher::Limits limits;
    // A 5-second timeout, so that none of these cases ends by timing out and each error text can
    // be compared whole.
    limits.timeout = 5s;
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.what);
        HttpPageFetcher fetcher(limits);
        const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, failing.address);
        if (!reply) {
            ADD_FAILURE() << "no answer";
            continue;
        }
        EXPECT_FALSE(reply->ok);
        EXPECT_EQ(reply->error, failing.error);
    }
}

TEST(HttpPageFetcher, UnpacksACompressedAnswer) {
    // The page is 27 + 600 + 7 = 634 bytes, under the 1 KB limit once unpacked.
    const QByteArray page = "<html><title>Packed</title>" + QByteArray(600, 'p') + "</html>";
    const struct {
        const char* what;
        QByteArray encoding;
        QByteArray body;
    } cases[] = {
        {"gzip", "gzip", compressed(page, "gzip")},
        {"gzip named in capitals", "GZIP", compressed(page, "gzip")},
        {"two gzip members", "gzip",
         compressed(page.left(100), "gzip") + compressed(page.mid(100), "gzip")},
        {"deflate as zlib data", "deflate", compressed(page, "deflate")},
        {"deflate as bare deflate data", "deflate", compressed(page, "deflate", true)},
        {"gzip applied twice", "gzip, gzip", compressed(compressed(page, "gzip"), "gzip")},
        {"identity", "identity", page},
    };
    TestHttpServer server;
    HttpPageFetcher::Limits limits;
    limits.sizeLimit = 1024;
    HttpPageFetcher fetcher(limits);
    // The encoding name is matched without regard to case, and concatenated gzip members are all
    // unpacked. Deflate is read both with and without its zlib wrapper, "gzip, gzip" undoes two
    // layers, and identity passes the body through unchanged.
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.what);
        server.on("/packed", {200,
                              "text/html",
                              answer.body,
                              {{"Content-Encoding", answer.encoding}},
                              Behaviour::Answer});
        const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url("/packed"));
        ASSERT_TRUE(reply.has_value());
        EXPECT_TRUE(reply->ok) << reply->error.toStdString();
        EXPECT_EQ(reply->body, page);
        // The page is plain ASCII, so the Latin-1 reading matches the text whichever charset the
        // fetcher decodes with.
        EXPECT_EQ(reply->text, QString::fromLatin1(page));
    }
    EXPECT_TRUE(server.lastRequest.contains("\r\nAccept-Encoding: gzip, deflate"))
        << server.lastRequest.toStdString();
}

TEST(HttpPageFetcher, FailsOnACompressedAnswerItCannotUnpack) {
    const QByteArray page = "<html>" + QByteArray(600, 'p') + "</html>";
    // 512 KB of spaces packs to under 1 KB, so only the limit on the unpacked size can stop it;
    // the assertion makes sure the case still tests that limit.
    const QByteArray bomb = compressed(QByteArray(512 * 1024, ' '), "gzip");
    ASSERT_LT(bomb.size(), 1024) << "it passes the limit only once unpacked";
    const QByteArray packed = compressed(page, "gzip");
    const struct {
        const char* what;
        int status;
        QByteArray encoding;
        QByteArray body;
        QString error; // a part of the failure text
    } cases[] = {
        {"a body that is no gzip at all", 200, "gzip", page, QStringLiteral("damaged")},
        {"a gzip body cut short", 200, "gzip", packed.left(packed.size() / 2),
         QStringLiteral("damaged")},
        {"a gzip body with a wrong check sum", 200, "gzip",
         packed.left(packed.size() - 8) + QByteArray(8, '\0'), QStringLiteral("damaged")},
        {"a deflate body that is no deflate data", 200, "deflate", "\xff\xff\xff\xff",
         QStringLiteral("damaged")},
        {"an empty gzip body", 200, "gzip", QByteArray(), QStringLiteral("damaged")},
        {"a damaged error page", 404, "gzip", page, QStringLiteral("damaged")},
        {"a body that unpacks past the size limit", 200, "gzip", bomb,
         QStringLiteral("larger than 1 KB once unpacked")},
        {"an encoding the program cannot read", 200, "br", page,
         QStringLiteral("\"br\", which this program cannot unpack")},
    };
    TestHttpServer server;
    HttpPageFetcher::Limits limits;
    limits.sizeLimit = 1024;
    HttpPageFetcher fetcher(limits);
    // A gzip body ends in an 8-byte trailer of check sum and length, so zeroing the last 8 bytes
    // damages it. Unlike a plain error page, a 404 whose body cannot be unpacked fails. An
    // encoding the fetcher does not know, br here, is refused by name.
    for (const auto& answer : cases) {
        SCOPED_TRACE(answer.what);
        server.on("/packed", {answer.status,
                              "text/html",
                              answer.body,
                              {{"Content-Encoding", answer.encoding}},
                              Behaviour::Answer});
        const std::optional<PageFetchReply> reply = fetchAndWait(fetcher, server.url("/packed"));
        ASSERT_TRUE(reply.has_value());
        EXPECT_FALSE(reply->ok);
        EXPECT_TRUE(reply->error.contains(server.url("/packed"))) << reply->error.toStdString();
        EXPECT_TRUE(reply->error.contains(answer.error)) << reply->error.toStdString();
        EXPECT_TRUE(reply->body.isEmpty());
        EXPECT_TRUE(reply->text.isEmpty());
    }
}

TEST(HttpPageFetcher, MayBeDestroyedWhileARequestRuns) {
    TestHttpServer server;
    server.on("/slow", {200, "text/html", "<html>", {}, Behaviour::Stall, false});
    auto fetcher = std::make_unique<HttpPageFetcher>();
    bool called = false;
    ASSERT_TRUE(
        fetcher->fetch(server.url("/slow"), [&called](const PageFetchReply&) { called = true; }));
    // Waiting until the server has the request makes sure the fetcher is destroyed in the middle
    // of the request, not before it has started.
    ASSERT_TRUE(waitUntil([&server] { return !server.requested.isEmpty(); }));
    fetcher.reset();
    // The predicate is never true, so this only runs events for the whole wait, giving a late
    // callback the chance to show up.
    waitUntil([] { return false; }, 200);
    EXPECT_FALSE(called);
}

TEST(HttpPageFetcher, MayBeDestroyedOrReusedByTheAnswer) {
    TestHttpServer server;
    server.page("/one", "<html>one</html>");
    server.page("/two", "<html>two</html>");
    auto fetcher = std::make_unique<HttpPageFetcher>();
    QStringList texts;
    // Destroys the fetcher from inside its own callback; the test ends only once that has
    // happened.
    const auto second = [&](const PageFetchReply& reply) {
        texts.append(reply.text);
        fetcher.reset();
    };
    // The first callback starts the second fetch on the same fetcher, so busy must already be
    // false by the time a callback runs.
    ASSERT_TRUE(fetcher->fetch(server.url("/one"), [&](const PageFetchReply& reply) {
        texts.append(reply.text);
        EXPECT_TRUE(fetcher->fetch(server.url("/two"), second));
    }));
    ASSERT_TRUE(waitUntil([&fetcher] { return fetcher == nullptr; }));
    EXPECT_EQ(texts, (QStringList{QStringLiteral("<html>one</html>"),
                                  QStringLiteral("<html>two</html>")}));
}

} // namespace
} // namespace linkvale
