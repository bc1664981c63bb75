#pragma once

#include "platform/page_fetcher.h"

#include <QNetworkAccessManager>
#include <QPointer>

class QNetworkReply;

namespace linkvale {

// The program's HTTP client.
class HttpPageFetcher : public PageFetcher {
public:
    HttpPageFetcher();
    ~HttpPageFetcher() override;

    bool fetch(const QString& address, Done done) override;
    bool busy() const override;

private:
    void finish(QNetworkReply* reply);

    QNetworkAccessManager manager_;
    QPointer<QNetworkReply> running_;
    Done done_;
};

} // namespace linkvale
