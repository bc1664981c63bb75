#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace linkvale {

// What a GET brought back. A response of any status is a page (an error page
// is kept like any other); a request that got no whole response, or one whose
// packed body cannot be unpacked, fails, and then only `error` and
// `finalAddress` are set: never half a page.
struct PageFetchReply {
    bool ok = false;
    int status = 0;       // the HTTP status, 0 without a response
    QString statusText;   // the server's words for it ("Not Found")
    QByteArray body;      // the bytes as they came, unpacked if the server packed them
    QString text;         // the body decoded in the page's character set
    QString error;        // the client's own text when the request failed
    QString finalAddress; // where the redirects, if any, ended

    // The page the server meant to send, not an error page (a 2xx status).
    bool succeeded() const { return ok && status >= 200 && status < 300; }
};

// Fetches web pages and pictures over HTTP, one request at a time, without
// blocking the window: the answer comes later on the caller's thread.
class PageFetcher {
public:
    using Done = std::function<void(const PageFetchReply&)>;
    virtual ~PageFetcher() = default;
    // Starts a GET of the address as given. False, and `done` never runs,
    // while another request is still running.
    virtual bool fetch(const QString& address, Done done) = 0;
    // True from a fetch until its `done` has been called.
    virtual bool busy() const = 0;
};

} // namespace linkvale
