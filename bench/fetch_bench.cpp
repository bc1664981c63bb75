// Page fetch benchmark: a 1 MB page from a server on 127.0.0.1, through the
// program's HTTP client, text decoded; against the same bytes read over a
// bare socket from the same server.
//
//   linkvale_fetch_bench [figure name prefix]
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "figure_harness.h"
#include "platform/http_page_fetcher.h"
#include "test_http_server.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QSemaphore>
#include <QTcpSocket>
#include <QThread>

#include <memory>
#include <optional>

namespace {

using namespace linkvale;
using bench::check;
using bench::secondsOf;

// About 1 MB of page: plain lines with a few letters beyond ASCII, as a
// page in a European language has.
QByteArray onePage() {
    QByteArray page = "<html><head><title>One megabyte</title></head><body>\n";
    const QByteArray line = "<p><a href=\"https://www.example.org/caf\xc3\xa9\">Caf\xc3\xa9 "
                            "na\xc3\xafve \xe2\x80\x94 a line of the page</a></p>\n";
    while (page.size() + line.size() < 1024 * 1024 - 16)
        page += line;
    return page + "</body></html>\n";
}

// The test server, answering on a thread of its own so that both sides of
// the figure wait for it alike.
class ServerThread {
public:
    explicit ServerThread(const QByteArray& page) {
        QSemaphore listening;
        thread_.reset(QThread::create([this, page, &listening] {
            testing::TestHttpServer server;
            server.page("/page.html", page);
            QEventLoop loop;
            server_ = &server;
            loop_ = &loop;
            url_ = server.url(QStringLiteral("/page.html"));
            port_ = server.port();
            listening.release();
            loop.exec();
        }));
        thread_->start();
        listening.acquire();
    }
    ~ServerThread() {
        QMetaObject::invokeMethod(loop_, &QEventLoop::quit);
        thread_->wait();
    }
    QString url() const { return url_; }
    quint16 port() const { return port_; }
    // The request the server received last, as it came.
    QByteArray lastRequest() const {
        QByteArray request;
        QMetaObject::invokeMethod(
            loop_, [this] { return server_->lastRequest + "\r\n\r\n"; },
            Qt::BlockingQueuedConnection, &request);
        return request;
    }

private:
    std::unique_ptr<QThread> thread_;
    testing::TestHttpServer* server_ = nullptr;
    QEventLoop* loop_ = nullptr;
    QString url_;
    quint16 port_ = 0;
};

// The length of a whole response once its head has come: the head and as
// many bytes of body as its Content-Length says; -1 while the head is not
// complete.
qint64 wholeResponseSize(const QByteArray& response) {
    const qsizetype headEnd = response.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return -1;
    static const QByteArray field = "\r\nContent-Length: ";
    const qsizetype at = response.indexOf(field);
    if (at < 0 || at > headEnd)
        return -1;
    const qsizetype from = at + field.size();
    return headEnd + 4 + response.mid(from, response.indexOf("\r\n", from) - from).toLongLong();
}

void fetchFigure(benchmark::State& state) {
    const QByteArray page = onePage();
    const QString expectedText = QString::fromUtf8(page);
    ServerThread server(page);
    HttpPageFetcher fetcher;
    std::optional<PageFetchReply> reply;
    const auto fetchOnce = [&] {
        reply.reset();
        check(
            fetcher.fetch(server.url(), [&reply](const PageFetchReply& answer) { reply = answer; }),
            "fetch: the client was busy");
        while (!reply)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    // The floor sends the very request our client sent.
    fetchOnce();
    const QByteArray request = server.lastRequest();
    check(request.startsWith("GET /page.html HTTP/1.1\r\n"), "fetch: no GET reached the server");

    QByteArray received;
    const auto ours = [&] { return secondsOf(fetchOnce); };
    const auto floor = [&] {
        return secondsOf([&] {
            QTcpSocket socket;
            socket.connectToHost(QHostAddress::LocalHost, server.port());
            check(socket.waitForConnected(5000), "fetch: the floor could not connect");
            socket.write(request);
            received.clear();
            // As the client does, the body ends after its Content-Length; the
            // head is read once.
            qint64 whole = -1;
            while ((whole < 0 || received.size() < whole) && socket.waitForReadyRead(5000)) {
                received += socket.readAll();
                if (whole < 0)
                    whole = wholeResponseSize(received);
            }
        });
    };
    bench::timeFigure(state, ours, floor, [&] {
        check(reply->ok && reply->body == page && reply->text == expectedText,
              "fetch: the client did not bring the page back whole");
        check(received.endsWith(page), "fetch: the floor did not read the whole page");
    });
}

const std::vector<bench::Figure> kFigures = {
    {"analysis.fetch_1m", "1.5", 41, fetchFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::figureMain(argc, argv, kFigures, {}, [&](const std::function<int()>& run) {
        int appArgc = 1;
        QCoreApplication app(appArgc, argv);
        return run();
    });
}
