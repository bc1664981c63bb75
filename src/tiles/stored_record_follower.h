#pragma once

#include <QObject>

#include <functional>

namespace linkvale {

class Table;

// Loads a tab's tiles again after a record of its table was stored (by Save,
// the Icon button, or a page's name or picture fetched for it), so that the
// record's tile shows what was stored without the folder being left and
// opened again.
//
// The load waits until the action that stored the record has returned: a
// table also stores a pending record in the middle of a load, and an action
// that stores several records gets one load. A record being edited or added
// by then is left alone, since loading the tiles would store it unasked.
class StoredRecordFollower : public QObject {
    Q_OBJECT
public:
    StoredRecordFollower(Table& table, std::function<void()> reload, QObject* parent = nullptr);

private:
    void queue();
    void reloadIfBrowsing();

    Table& table_;
    std::function<void()> reload_;
    bool queued_ = false;
};

} // namespace linkvale
