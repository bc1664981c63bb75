#pragma once

#include "platform/page_fetcher.h"
#include "tiles/room_context.h"

#include <QObject>
#include <QString>

namespace linkvale {

class Table;

// Which record the top bar's Source button fetches the page of, and where
// the page source goes.
enum class SourceRecord {
    Bookmark, // into the bookmark's page analysis record
    Password, // appended to the password record's memo after "==="
    Email,    // appended to the e-mail's message after "======"
};

// Fetches the page of the current record and keeps its source; the page's
// title may become the record's name and its keywords its search words.
//
// The fetch runs while the window stays live. Its answer is written into the
// record the capture started for, found again by its ID, whatever record is
// current by then; a record deleted meanwhile gets nothing. A failed fetch
// writes nothing at all, so the stored record stays exactly as it was.
class PageSourceCapture : public QObject {
    Q_OBJECT
public:
    PageSourceCapture(RoomContext& context, SourceRecord kind, QObject* parent = nullptr);
    ~PageSourceCapture() override;

    // THTMLBtnClick on the tab of this capture's records.
    void capture();
    bool running() const { return running_; }

signals:
    // The page source has been stored into the record.
    void captured();

private:
    struct Started {
        qint64 id = 0;
        QString tableFile; // a change of user meanwhile makes it another table
        QString address;
    };
    Table& records() const;
    void arrived(const Started& started, const PageFetchReply& reply);
    // Makes the record current again; an empty text when it could, else why not.
    QString returnTo(Table& table, const Started& started) const;
    void store(Table& table, const PageFetchReply& reply);
    void storeAnalysis(Table& urls, const QString& source);
    void applyTitleAndKeywords(Table& table, const QString& text);

    RoomContext& context_;
    SourceRecord kind_;
    bool running_ = false;
};

} // namespace linkvale
