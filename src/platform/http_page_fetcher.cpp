/*
 * Runs one HTTP GET at a time through a QNetworkAccessManager and turns its end, good or bad, into
 * one PageFetchReply handed to the caller's callback. fetch refuses anything but an http or https
 * address with a host, then starts the request, the deadline timer and three reply connections.
 * checkDeclaredSize, readArrived and timedOut watch the declared length, the growing body and the
 * clock, and call abortWith, which records failure_ and aborts the reply from the event loop.
 * Every started request ends in finish, which detaches the reply, undoes the Content-Encoding,
 * decodes the text or chooses the error text. answer then queues the callback; a failure recorded
 * in failure_ wins over the reply's own error.
 */
#include "platform/http_page_fetcher.h"

#include "platform/content_encoding.h"
#include "platform/page_charset.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace linkvale {

namespace {

// Whole megabytes or kilobytes only: 16 * 1024 * 1024 gives "16 MB", 2048 gives "2 KB", and 1536
// is not a whole number of kilobytes, so it gives "1536 bytes".
QString sizeText(qint64 bytes) {
    constexpr qint64 kKilobyte = 1024;
    constexpr qint64 kMegabyte = 1024 * kKilobyte;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0)
        return QStringLiteral("%1 MB").arg(bytes / kMegabyte);
    if (bytes >= kKilobyte && bytes % kKilobyte == 0)
        return QStringLiteral("%1 KB").arg(bytes / kKilobyte);
    return QStringLiteral("%1 bytes").arg(bytes);
}

QString secondsText(std::chrono::milliseconds time) {
    // 30000 ms gives "30", 1500 ms gives "1.5".
    return QString::number(static_cast<double>(time.count()) / 1000.0);
}

// The errors a reply carries only because of its HTTP status (404, 500 ...):
// the error page itself came whole.
bool onlyTheStatus(QNetworkReply::NetworkError error) {
    // Compared as numbers because the reply's error values come in ranges: the content errors run
    // from ContentAccessDenied to UnknownContentError and the server errors from
    // InternalServerError to UnknownServerError.
    const int code = static_cast<int>(error);
    return (code >= QNetworkReply::ContentAccessDenied &&
            code <= QNetworkReply::UnknownContentError) ||
           (code >= QNetworkReply::InternalServerError &&
            code <= QNetworkReply::UnknownServerError) ||
           error == QNetworkReply::ProtocolInvalidOperationError ||
           error == QNetworkReply::ProxyAuthenticationRequiredError;
}

// "an ftp: address", "a file: address".
QString schemeWithArticle(const QString& scheme) {
    // These schemes are read letter by letter and their first letter's name starts with a vowel
    // sound, so they take "an" although they start with a consonant; any other scheme takes "an"
    // only when it starts with a, e, i, o or u.
    static const QStringList spelledWithAVowel{QStringLiteral("ftp"),  QStringLiteral("ftps"),
                                               QStringLiteral("http"), QStringLiteral("https"),
                                               QStringLiteral("sftp"), QStringLiteral("smb")};
    const bool an = spelledWithAVowel.contains(scheme) ||
                    (!scheme.isEmpty() && QStringLiteral("aeiou").contains(scheme.front()));
    return QStringLiteral("%1 %2:").arg(QLatin1StringView(an ? "an" : "a"), scheme);
}

bool isWebAddress(const QUrl& url) {
    const QString scheme = url.scheme();
    // A scheme alone is not enough: an address without a host, such as "http:page", is refused
    // too.
    return url.isValid() && !url.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace

HttpPageFetcher::HttpPageFetcher(Limits limits) : limits_(limits) {
    // Single shot: the time-out covers the whole request once, not each wait for data.
    deadline_.setSingleShot(true);
    // receiver_ is the context object, so the timer's signal is dropped once receiver_ is
    // destroyed.
    QObject::connect(&deadline_, &QTimer::timeout, &receiver_, [this] { timedOut(); });
}

HttpPageFetcher::~HttpPageFetcher() {
    if (running_ != nullptr) {
        // The reply is disconnected before it is aborted, so the signals the abort raises do not
        // run finish() on a fetcher being destroyed.
        QObject::disconnect(running_, nullptr, &receiver_, nullptr);
        running_->abort();
    }
}

bool HttpPageFetcher::busy() const {
    return busy_;
}

bool HttpPageFetcher::fetch(const QString& address, Done done) {
    // A second fetch while one runs is refused and leaves the running one untouched.
    if (busy())
        return false;
    // busy_ is set before the address is checked, so a refused address also counts as busy until
    // its queued answer has run.
    busy_ = true;
    done_ = std::move(done);
    address_ = address;
    body_.clear();
    failure_.clear();
    const QUrl url(address);
    // A refused address never reaches the network; it is answered through answer() like a failed
    // fetch, so done still runs later from the event loop and fetch returns true.
    if (!isWebAddress(url)) {
        PageFetchReply refused;
        refused.error =
            url.isLocalFile()
                ? QStringLiteral("%1 is a file on this computer, not a web page: only http and "
                                 "https pages are fetched.")
                      .arg(address)
                : QStringLiteral("\"%1\" is not a web address: only http and https pages are "
                                 "fetched.")
                      .arg(address);
        refused.finalAddress = address;
        answer(refused);
        return true;
    }
    QNetworkRequest request(url);
    // Redirects are followed except from a secure page to one that is not; that case fails with
    // InsecureRedirectError, which failureText explains.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(limits_.maximumRedirects);
    // Named by us, the client leaves a packed body packed: we unpack it
    // ourselves, so damaged data or a body that unpacks past the size limit
    // fails the fetch instead of passing as a page.
    request.setRawHeader("Accept-Encoding", acceptedContentEncodings());
    // running_ is a QPointer, so it turns null by itself if the reply is deleted.
    running_ = manager_.get(request);
    QNetworkReply* reply = running_;
    // metaDataChanged comes with the headers, so a declared length over the limit stops the
    // request before the body is downloaded.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &receiver_,
                     [this] { checkDeclaredSize(); });
    QObject::connect(reply, &QNetworkReply::readyRead, &receiver_, [this] { readArrived(); });
    QObject::connect(reply, &QNetworkReply::finished, &receiver_, [this] { finish(); });
    // The deadline starts only once the request is under way.
    deadline_.start(limits_.timeout);
    return true;
}

QString HttpPageFetcher::tooLarge() const {
    return QStringLiteral("The page at %1 is larger than %2, the most that is fetched.")
        .arg(address_, sizeText(limits_.sizeLimit));
}

QString HttpPageFetcher::unpackFailure(const UnpackedBody& unpacked) const {
    // Header bytes, taken as Latin-1.
    const QString encoding = QString::fromLatin1(unpacked.encoding);
    switch (unpacked.outcome) {
    case UnpackedBody::Outcome::TooLarge:
        return QStringLiteral("The page at %1 is larger than %2 once unpacked, the most that is "
                              "fetched.")
            .arg(address_, sizeText(limits_.sizeLimit));
    case UnpackedBody::Outcome::UnknownEncoding:
        return QStringLiteral("The page at %1 came packed as \"%2\", which this program cannot "
                              "unpack.")
            .arg(address_, encoding);
    case UnpackedBody::Outcome::Damaged:
    // finish calls this only when the outcome is not Unpacked; Damaged shares the damaged-data
    // text below.
    case UnpackedBody::Outcome::Unpacked:
        break;
    }
    return QStringLiteral("The page at %1 came packed as \"%2\", but the packed data is "
                          "damaged.")
        .arg(address_, encoding);
}

// The client's own error texts ("Unknown protocol specified", "Host file not
// found") name neither the page nor what to do; each failure is told here.
QString HttpPageFetcher::failureText(const QNetworkReply& reply) const {
    // The reply's address is the last one reached after redirects, so the host named is the server
    // that failed.
    const QUrl at = reply.url();
    const QString host = at.host();
    switch (reply.error()) {
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("%1 was redirected more than %2 times, so it was not fetched: "
                              "its redirects may go round in a loop.")
            .arg(address_)
            .arg(limits_.maximumRedirects);
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::InsecureRedirectError: {
        // A relative Location such as "/login" is resolved against the reply's address; without
        // the header, the client's redirect target is used.
        QByteArray location = reply.rawHeader("Location");
        const QUrl target =
            location.isEmpty()
                ? reply.attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl()
                : at.resolved(QUrl::fromEncoded(location));
        // With no usable target, the generic connection text at the end is returned.
        if (!target.isValid() || target.isEmpty())
            break;
        const QString scheme = target.scheme().toLower();
        if (reply.error() == QNetworkReply::InsecureRedirectError)
            return QStringLiteral("%1 redirected to %2, %3 address, which is not fetched: a "
                                  "secure page's redirect to one that is not secure is not "
                                  "followed.")
                .arg(address_, target.toString(), schemeWithArticle(scheme));
        return QStringLiteral("%1 redirected to %2, %3 address, which is not fetched: only http "
                              "and https pages are.")
            .arg(address_, target.toString(), schemeWithArticle(scheme));
    }
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("%1 refused the connection on port %2: no web server is listening "
                              "there.")
            .arg(host)
            .arg(at.port(at.scheme() == QLatin1String("https") ? 443 : 80));
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("%1 closed the connection before the whole page had arrived.")
            .arg(address_);
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("The server %1 was not found: check the address, and that this "
                              "computer is connected to the network.")
            .arg(host);
    case QNetworkReply::TimeoutError:
        return QStringLiteral("%1 did not answer in time.").arg(address_);
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("The fetch of %1 was stopped before it ended.").arg(address_);
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("No secure connection could be made to %1: the server's "
                              "certificate or encryption was not accepted.")
            .arg(host);
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
        return QStringLiteral("The network was not available while %1 was being fetched: check "
                              "that this computer is connected, then try again.")
            .arg(address_);
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return QStringLiteral("%1 could not be fetched: the proxy server set for this computer "
                              "could not be reached or did not pass the page on.")
            .arg(address_);
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("%1 could not be fetched: the proxy server set for this computer "
                              "asks for a log-in.")
            .arg(address_);
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("%1 did not answer as a web server does.").arg(address_);
    // Any other error gets the generic text with its numeric code.
    default:
        break;
    }
    return QStringLiteral("%1 could not be fetched: the connection failed (network error %2).")
        .arg(address_)
        .arg(static_cast<int>(reply.error()));
}

void HttpPageFetcher::checkDeclaredSize() {
    if (running_ == nullptr)
        return;
    // The declared length is of the body as sent, packed or not; a reply without it is checked by
    // readArrived as bytes come in.
    const QVariant length = running_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > limits_.sizeLimit)
        abortWith(tooLarge());
}

void HttpPageFetcher::readArrived() {
    // Once a failure is recorded, further data is dropped while the queued abort is pending.
    if (running_ == nullptr || !failure_.isEmpty())
        return;
    body_ += running_->readAll();
    // This bounds the packed bytes; the unpacked size is bounded later by unpackBody with the same
    // limit.
    if (body_.size() > limits_.sizeLimit)
        abortWith(tooLarge());
}

void HttpPageFetcher::timedOut() {
    if (running_ == nullptr)
        return;
    // A status code means the headers arrived, so the text tells a slow body apart from no answer
    // at all.
    const bool answered = running_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    abortWith(answered ? QStringLiteral("%1 did not send the whole page within %2 seconds.")
                             .arg(address_, secondsText(limits_.timeout))
                       : QStringLiteral("%1 did not answer within %2 seconds.")
                             .arg(address_, secondsText(limits_.timeout)));
}

void HttpPageFetcher::abortWith(const QString& failure) {
    // The first failure is kept; a later one, such as the time-out after a too-large abort, is
    // ignored.
    if (!failure_.isEmpty())
        return;
    failure_ = failure;
    // From the event loop, after what the reply has already queued for
    // itself (a hang-up the server sent meanwhile); it ends in finish().
    QMetaObject::invokeMethod(
        &receiver_,
        [this] {
            // running_ may be null by then if finish already ran or the reply was deleted.
            if (running_ != nullptr)
                running_->abort();
        },
        Qt::QueuedConnection);
}

void HttpPageFetcher::finish() {
    QNetworkReply* reply = running_;
    if (reply == nullptr)
        return;
    // running_ is cleared first, so any late call to checkDeclaredSize, readArrived, timedOut or a
    // queued abort finds no request and does nothing.
    running_ = nullptr;
    deadline_.stop();
    QObject::disconnect(reply, nullptr, &receiver_, nullptr);
    // deleteLater because this runs inside the reply's own finished signal; the reply stays
    // readable until the event loop deletes it.
    reply->deleteLater();

    if (failure_.isEmpty()) {
        // Collects whatever readyRead had not yet delivered.
        body_ += reply->readAll();
        if (body_.size() > limits_.sizeLimit)
            failure_ = tooLarge();
    }
    PageFetchReply result;
    result.finalAddress = reply->url().toString();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // An HTTP answer whose error comes only from its status still passes as a page: a 404 page
    // comes back with ok set and status 404.
    if (failure_.isEmpty() && status.isValid() &&
        (error == QNetworkReply::NoError || onlyTheStatus(error))) {
        UnpackedBody unpacked =
            unpackBody(body_, reply->rawHeader("Content-Encoding"), limits_.sizeLimit);
        if (unpacked.outcome == UnpackedBody::Outcome::Unpacked) {
            result.ok = true;
            result.status = status.toInt();
            result.statusText =
                reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            // The text is decoded from the unpacked bytes, with the Content-Type header passed
            // along.
            result.text = decodePage(unpacked.bytes, reply->rawHeader("Content-Type"));
            result.body = std::move(unpacked.bytes);
        } else {
            result.error = unpackFailure(unpacked);
        }
    } else if (!failure_.isEmpty()) {
        result.error = failure_;
    } else {
        result.error = failureText(*reply);
    }
    body_.clear();
    answer(result);
}

void HttpPageFetcher::answer(const PageFetchReply& result) {
    // result is captured by value, since the caller's copy is gone before the queued call runs.
    QMetaObject::invokeMethod(
        &receiver_,
        [this, result] {
            // busy_ and done_ are cleared before done runs, so done can call fetch again without
            // being refused and without its new callback being wiped afterwards.
            busy_ = false;
            Done done = std::move(done_);
            done_ = nullptr;
            if (done)
                done(result);
        },
        Qt::QueuedConnection);
}

} // namespace linkvale
