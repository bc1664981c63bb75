#pragma once

#include "platform/page_fetcher.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>

class QNetworkReply;

namespace linkvale {

struct UnpackedBody;

// The program's HTTP client: a plain GET with the client's default headers,
// redirects followed a bounded number of times, and a request that ends one
// way or another within its time-out and size limit.
class HttpPageFetcher : public PageFetcher {
public:
    struct Limits {
        // The longest a request may take from start to its last byte.
        std::chrono::milliseconds timeout{30'000};
        // The most bytes of body brought back, packed or unpacked; a larger
        // page fails.
        qint64 sizeLimit = 16 * 1024 * 1024;
        int maximumRedirects = 10;
    };

    HttpPageFetcher() : HttpPageFetcher(Limits{}) {}
    explicit HttpPageFetcher(Limits limits);
    ~HttpPageFetcher() override;

    bool fetch(const QString& address, Done done) override;
    bool busy() const override;

private:
    QString tooLarge() const;
    // What went wrong, in the program's words, for a reply that failed.
    QString failureText(const QNetworkReply& reply) const;
    QString unpackFailure(const UnpackedBody& unpacked) const;
    void readArrived();
    void checkDeclaredSize();
    void timedOut();
    // Ends the running request with a failure text of our own.
    void abortWith(const QString& failure);
    void finish();
    // Calls `done` from the event loop, never from inside a reply's signal,
    // so `done` may start the next fetch or destroy this fetcher.
    void answer(const PageFetchReply& result);

    Limits limits_;
    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> running_;
    QTimer deadline_;
    QString address_;
    QByteArray body_;
    QString failure_; // ours, when we ended the request
    Done done_;
    bool busy_ = false;
    // Receives the running reply's signals and the queued answer; destroyed
    // first, it takes them along, so nothing reaches a destroyed fetcher.
    QObject receiver_;
};

} // namespace linkvale
