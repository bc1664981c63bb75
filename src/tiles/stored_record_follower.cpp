/*
 * Turns each post on the table into at most one reload. The post listener only queues
 * reloadIfBrowsing on the event loop, so several posts before that call runs share a single
 * reload, and a destroyed follower is skipped through the QPointer.
 */
#include "tiles/stored_record_follower.h"

#include "store/table.h"

#include <QPointer>

namespace linkvale {

StoredRecordFollower::StoredRecordFollower(Table& table, std::function<void()> reload,
                                           QObject* parent)
    : QObject(parent), table_(table), reload_(std::move(reload)) {
    // The table outlives the tabs that follow it.
    table_.addPostListener([follower = QPointer<StoredRecordFollower>(this)] {
        if (follower)
            follower->queue();
    });
}

void StoredRecordFollower::queue() {
    if (queued_)
        return;
    queued_ = true;
    QMetaObject::invokeMethod(this, &StoredRecordFollower::reloadIfBrowsing, Qt::QueuedConnection);
}

void StoredRecordFollower::reloadIfBrowsing() {
    queued_ = false;
    if (table_.isOpen() && table_.state() == Table::State::Browsing && reload_)
        reload_();
}

} // namespace linkvale
