/*
 * Turns what a drag carries into local file names or address texts, capped at a limit. The
 * QMimeData overload copies the bytes of each accepted format into a map, adding QMimeData's text
 * as plain text when no plain-text format is offered. The map overload then tries text/uri-list,
 * text/x-moz-url, _NETSCAPE_URL and plain text in that order, and returns at the first that yields
 * anything. carriesLinks only asks whether a drag offers any of these, without reading its bytes.
 */
#include "bookmarks/dropped_links.h"

#include <QMimeData>
#include <QStringDecoder>
#include <QUrl>

namespace linkvale {

namespace {

const QString kUriList = QStringLiteral("text/uri-list");
const QString kMozUrl = QStringLiteral("text/x-moz-url");
const QString kNetscapeUrl = QStringLiteral("_NETSCAPE_URL");
const QString kPlainText = QStringLiteral("text/plain");
const QString kPlainTextUtf8 = QStringLiteral("text/plain;charset=utf-8");

QStringList nonEmptyLines(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed);
    }
    return lines;
}

void readUriList(const QByteArray& bytes, DroppedLinks& links, int limit) {
    for (const QString& line : nonEmptyLines(QString::fromUtf8(bytes))) {
        // Files and texts count together against the limit, checked before each line, so at most
        // `limit` entries are kept.
        if (links.files.size() + links.texts.size() >= limit)
            return;
        if (line.startsWith(QLatin1Char('#'))) // comments are allowed in the list
            continue;
        const QUrl url(line);
        if (url.isLocalFile())
            links.files.append(url.toLocalFile());
        else
            links.texts.append(line);
    }
}

// Address and title on alternate lines, in UTF-16 of the sender's byte order.
void readMozUrl(QByteArray bytes, DroppedLinks& links, int limit) {
    // An odd trailing byte cannot form a whole UTF-16 unit, so it is dropped before decoding.
    if (bytes.size() % 2 != 0)
        bytes.chop(1);
    QStringDecoder decoder(QStringDecoder::Utf16);
    const QString text = decoder.decode(bytes);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size() && links.texts.size() < limit; i += 2) {
        // NUL characters are removed, such as a terminator the sender may append.
        const QString address = lines[i].trimmed().remove(QChar(0));
        if (!address.isEmpty())
            links.texts.append(address);
    }
}

} // namespace

QStringList droppedLinkFormats() {
    return {kUriList, kMozUrl, kNetscapeUrl, kPlainTextUtf8, kPlainText};
}

DroppedLinks readDroppedLinks(const QMap<QString, QByteArray>& formats, int limit) {
    DroppedLinks links;
    if (formats.contains(kUriList)) {
        readUriList(formats.value(kUriList), links, limit);
        // A uri-list holding only comments or blank lines yields nothing, so the next format is
        // tried.
        if (!links.isEmpty())
            return links;
    }
    if (formats.contains(kMozUrl)) {
        readMozUrl(formats.value(kMozUrl), links, limit);
        if (!links.isEmpty())
            return links;
    }
    if (formats.contains(kNetscapeUrl)) {
        const QStringList lines = nonEmptyLines(QString::fromUtf8(formats.value(kNetscapeUrl)));
        if (!lines.isEmpty()) {
            // Only the first non-empty line is taken as the address, so this format gives at most
            // one entry.
            links.texts.append(lines.first());
            return links;
        }
    }
    // The UTF-8 variant is tried first; whichever plain-text format is present first decides, even
    // when its text is empty.
    for (const QString& format : {kPlainTextUtf8, kPlainText}) {
        if (!formats.contains(format))
            continue;
        const QStringList lines = nonEmptyLines(QString::fromUtf8(formats.value(format)));
        // A drag of nothing but empty text is still a drop of one (empty) value.
        links.texts = lines.isEmpty() ? QStringList{QString()} : lines.mid(0, limit);
        return links;
    }
    // None of the accepted formats was present, so the result is empty.
    return links;
}

DroppedLinks readDroppedLinks(const QMimeData& data, int limit) {
    QMap<QString, QByteArray> formats;
    for (const QString& format : droppedLinkFormats())
        if (data.hasFormat(format))
            formats.insert(format, data.data(format));
    // Text set through QMimeData::setText is offered as plain text only.
    if (!formats.contains(kPlainText) && data.hasText())
        formats.insert(kPlainText, data.text().toUtf8());
    return readDroppedLinks(formats, limit);
}

bool carriesLinks(const QMimeData& data) {
    for (const QString& format : droppedLinkFormats())
        if (data.hasFormat(format))
            return true;
    return data.hasText() || data.hasUrls();
}

} // namespace linkvale
