#pragma once

#include "tiles/room_context.h"

namespace linkvale {

class AddressIntake;
class EmailTab;

// Wires the Saved EMail tab: its folder tiles, and its address box, which
// takes dropped addresses as bookmarks.
void wireEmailTab(RoomContext& context, EmailTab& tab, AddressIntake& addresses);

} // namespace linkvale
