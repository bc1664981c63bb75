#pragma once

#include "platform/page_outcome.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTime>

namespace linkvale {

// The 96 start times a list can be given, one per quarter hour of the day in
// day order: "12:00 AM", "12:15 AM", … " 1:00 AM", … "11:45 PM" (the hour
// right-aligned in two characters).
const QStringList& startTimeEntries();
// The position of the start time whose trimmed text equals the trimmed
// text; -1 when none does.
int startTimeIndex(QStringView text);

// The 15 times a page of a running list stays before the next one opens.
const QStringList& displayTimeEntries();
// How long a page of a run stays, in milliseconds: "30 Seconds" is half a
// minute, any other entry the minutes its first two characters give. A text
// that is none of the entries (a list made elsewhere) stays the default
// minute, so that a run never opens its pages all at once.
int displayInterval(const QString& runTime);

// The quarter hour nearest to a time of day, seconds ignored: minutes 0 to 7
// give the hour itself, 8 to 22 a quarter past, 23 to 37 half past, 38 to 52
// a quarter to, 53 to 59 the next hour (11:58 PM gives midnight).
QTime nearestQuarterHour(QTime time);
// A quarter hour as the start times write it, trimmed: "12:00 PM", "9:45 AM".
QString slotText(QTime time);

// The short name of a page added to a list, from its address.
QString listMemberName(const QString& address);

// The question before a list is deleted: its name and the pages that go
// with it ("Do You want to Delete the List: Travel? It has no Web Pages.").
QString listDeleteQuestion(const QString& listName, int pages);

// Names for the status line and questions, joined by commas; past the first
// few only their count is given ("A, B, C, D, E and 3 more"), so that two
// thousand lists do not make a line nobody can read.
QString someNames(const QStringList& names);

// How the status line names a page a run did not open, and why:
// "javascript:x (not an http, https, ftp, file or mailto address)".
QString skippedPageText(const QString& url, PageOutcome outcome);

} // namespace linkvale
