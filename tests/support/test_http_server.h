#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

namespace linkvale::testing {

// A small HTTP/1.1 server on 127.0.0.1 for the tests that fetch pages. Each
// path answers with a canned response; a path without one answers 404. It
// stops when it goes out of scope.
class TestHttpServer {
public:
    enum class Behaviour {
        Answer,       // the whole response, then the connection is closed
        NeverAnswer,  // reads the request and keeps silent
        CloseMidBody, // promises the whole body, sends half of it and hangs up
        Stall,        // sends the head and the body, then keeps the line open in silence
    };
    struct Response {
        int status = 200;
        QByteArray contentType = "text/html";
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers; // more header lines
        Behaviour behaviour = Behaviour::Answer;
        // Without a Content-Length the body ends when the connection closes.
        bool declaresLength = true;
    };

    TestHttpServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }
    ~TestHttpServer() {
        for (QTcpSocket* socket : open_)
            if (socket != nullptr)
                socket->abort();
        server_.close();
    }

    // The address of a path on this server, e.g. url("/page.html").
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }
    quint16 port() const { return server_.serverPort(); }

    void on(const QByteArray& path, Response response) { routes_[path] = std::move(response); }
    void page(const QByteArray& path, const QByteArray& html) {
        on(path, Response{200, "text/html", html, {}, Behaviour::Answer});
    }
    void redirect(const QByteArray& path, const QByteArray& to) {
        on(path, Response{302, "text/html", QByteArray(), {{"Location", to}}, Behaviour::Answer});
    }

    // The paths requested so far, in order.
    QList<QByteArray> requested;
    // The request lines and headers last received, as they came.
    QByteArray lastRequest;

private:
    void accept() {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            open_.append(socket);
            QObject::connect(socket, &QTcpSocket::readyRead, socket,
                             [this, socket] { readRequest(socket); });
        }
    }

    void readRequest(QTcpSocket* socket) {
        QByteArray& received = pending_[socket];
        received += socket->readAll();
        const qsizetype end = received.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        lastRequest = received.left(end);
        const QList<QByteArray> words = received.left(received.indexOf("\r\n")).split(' ');
        const QByteArray path = words.size() > 1 ? words[1] : QByteArray("/");
        pending_.remove(socket);
        requested.append(path);
        const auto route = routes_.constFind(path);
        const Response response = route != routes_.cend()
                                      ? *route
                                      : Response{404,
                                                 "text/html",
                                                 "<html><title>Not Found</title></html>",
                                                 {},
                                                 Behaviour::Answer};
        if (response.behaviour == Behaviour::NeverAnswer)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                          reasonOf(response.status) + "\r\n";
        head += "Content-Type: " + response.contentType + "\r\n";
        if (response.declaresLength)
            head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
        head += "Connection: close\r\n";
        for (const auto& [name, value] : response.headers)
            head += name + ": " + value + "\r\n";
        head += "\r\n";
        socket->write(head);
        if (response.behaviour == Behaviour::CloseMidBody) {
            socket->write(response.body.left(response.body.size() / 2));
            socket->flush();
            socket->waitForBytesWritten(1000);
            socket->abort();
            return;
        }
        socket->write(response.body);
        if (response.behaviour != Behaviour::Stall)
            socket->disconnectFromHost();
    }

    static QByteArray reasonOf(int status) {
        switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
        }
    }

    QTcpServer server_;
    QHash<QByteArray, Response> routes_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QList<QPointer<QTcpSocket>> open_;
};

// A port on 127.0.0.1 that nothing listens on.
inline quint16 closedPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// Runs the event loop until `done` holds or the time is up; false then.
template <typename Condition> bool waitUntil(Condition done, int milliseconds = 10000) {
    QDeadlineTimer deadline(milliseconds);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace linkvale::testing
