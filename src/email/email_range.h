#pragma once

#include <QDate>
#include <QString>

namespace linkvale {

// What the range window asks of the saved e-mails: message dates from one day
// to another (both included), an optional range of from/to addresses, and
// which kinds to show.
struct EmailRange {
    QDate from;
    QDate to;
    QString beginAddress;
    QString endAddress;
    bool received = true;
    bool sent = true;
};

// The filter of the e-mail table that shows the e-mails of a range. Keys of
// days compare in day order, so both ends are included; a To day before the
// From day gives a filter no e-mail passes. Only one kind ticked narrows to
// that kind; both or neither show both. The address bounds apply only when
// both are non-blank, and are compared as typed.
QString emailRangeFilter(const EmailRange& range);

} // namespace linkvale
