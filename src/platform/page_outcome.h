#pragma once

namespace linkvale {

// Whether someone is at the screen when a page is opened: the pages of a
// scheduled run open with nobody there, so nothing may wait for an answer.
enum class Attendance { Attended, Unattended };

// What became of a page handed over to be opened.
enum class PageOutcome {
    Opened,
    NoAddress,    // an empty address: nothing to open
    Refused,      // not a kind of address opened as a page
    OpenedBefore, // one of the do-not-reload addresses
    NotAgreed,    // a local file nobody agreed to open
};

} // namespace linkvale
