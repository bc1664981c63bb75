#pragma once

#include "bookmarks/url_intake.h"
#include "tiles/room_context.h"

#include <QList>
#include <QObject>

#include <functional>

class QWidget;

namespace linkvale {

class TADDUrl1;
class UrlDropTarget;

// Where addresses come in as new records: dropped on the widgets of the tabs
// that take them, or added with the top bar's Add button and the
// "Add Url To..." window.
class AddressIntake : public QObject {
    Q_OBJECT
public:
    explicit AddressIntake(RoomContext& context, QObject* parent = nullptr);
    ~AddressIntake() override;

    UrlIntake intake;
    // Adds an address to the list the Lists tab shows; the Lists room fills it in.
    std::function<void(const QString& url)> addListMember;

    // The widgets take dropped addresses as bookmarks / log-in records.
    void watchBookmarkDrops(const QList<QWidget*>& targets);
    void watchPasswordDrops(const QList<QWidget*>& targets);

    void attachAddUrlWindow(TADDUrl1* window);
    // TAddBtnClick: adds the current address where the "Add Url To..." window says.
    void addCurrentAddress();

private:
    RoomContext& context_;
    TADDUrl1* addUrlWindow_ = nullptr;
    UrlDropTarget* bookmarkDrops_;
    UrlDropTarget* passwordDrops_;
};

} // namespace linkvale
