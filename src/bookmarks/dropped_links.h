#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

class QMimeData;

namespace linkvale {

// What a drag from a browser or a file manager carries: either local file
// names or one or more addresses read as text.
struct DroppedLinks {
    QStringList files;
    QStringList texts;
    bool isEmpty() const { return files.isEmpty() && texts.isEmpty(); }
};

// The drag formats a drop target accepts, most telling first.
QStringList droppedLinkFormats();

// Reads a drag's formats (format name -> bytes). text/uri-list wins: its
// file:// entries become file names and its other entries addresses; then
// text/x-moz-url (UTF-16, address and title on alternate lines), then
// _NETSCAPE_URL, then plain text (one address per line). Malformed data gives
// what could be read, never more than `limit` entries.
DroppedLinks readDroppedLinks(const QMap<QString, QByteArray>& formats, int limit = 100000);
DroppedLinks readDroppedLinks(const QMimeData& data, int limit = 100000);

// True when a drag carries any format readDroppedLinks understands.
bool carriesLinks(const QMimeData& data);

} // namespace linkvale
