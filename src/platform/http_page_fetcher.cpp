#include "platform/http_page_fetcher.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QUrl>

namespace linkvale {

HttpPageFetcher::HttpPageFetcher() = default;

HttpPageFetcher::~HttpPageFetcher() {
    if (running_ != nullptr) {
        running_->disconnect();
        running_->abort();
    }
}

bool HttpPageFetcher::busy() const {
    return running_ != nullptr;
}

bool HttpPageFetcher::fetch(const QString& address, Done done) {
    if (busy())
        return false;
    done_ = std::move(done);
    QNetworkRequest request{QUrl(address)};
    running_ = manager_.get(request);
    QNetworkReply* reply = running_;
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] { finish(reply); });
    return true;
}

void HttpPageFetcher::finish(QNetworkReply* reply) {
    PageFetchReply result;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    result.status = status.isValid() ? status.toInt() : 0;
    result.body = reply->readAll();
    result.ok = result.status != 0;
    result.error = result.ok ? QString() : reply->errorString();
    result.text = QString::fromUtf8(result.body);
    result.finalAddress = reply->url().toString();
    reply->deleteLater();
    running_ = nullptr;
    Done done = std::move(done_);
    done_ = nullptr;
    if (done)
        done(result);
}

} // namespace linkvale
