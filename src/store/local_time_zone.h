#pragma once

namespace linkvale {

// Names the local time zone to the C library once, at program start. With
// TZ unset the C library reads /etc/localtime again for every local date and
// time it converts, and the tables convert one for every date-time field they
// hand out. The zone stays the system's; a TZ the user set is kept.
void settleLocalTimeZone();

} // namespace linkvale
