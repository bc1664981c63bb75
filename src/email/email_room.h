#pragma once

#include "tiles/room_context.h"

#include <QObject>

#include <memory>

namespace linkvale {

class AddressIntake;
class EmailIntake;
class EmailTab;
class PageSourceCapture;
class TEMailRng1;
class UrlDropTarget;

// Wires the Saved EMail tab: its tiles and fields, the message pages dropped
// on it, its folder tiles and the window narrowing it to a range of dates.
// Its address box takes dropped addresses as bookmarks.
class EmailRoom : public QObject {
    Q_OBJECT
public:
    EmailRoom(RoomContext& context, EmailTab& tab, AddressIntake& addresses,
              QObject* parent = nullptr);
    ~EmailRoom() override;

    EmailIntake& intake() { return *intake_; }
    // "Select EMail Range for Display", built once and shown from the sort menu.
    TEMailRng1& rangeWindow() { return *rangeWindow_; }

    PageSourceCapture* sourceCapture;

private:
    void connectIntake();
    void registerFolderTiles();
    void buildRangeWindow();

    RoomContext& context_;
    EmailTab& tab_;
    std::unique_ptr<EmailIntake> intake_;
    UrlDropTarget* drops_ = nullptr;
    TEMailRng1* rangeWindow_ = nullptr;
};

} // namespace linkvale
