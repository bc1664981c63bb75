#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QIODevice>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace linkvale {

// The bookmark HTML file every browser and bookmark tool exchanges: a
// "<!DOCTYPE NETSCAPE-Bookmark-file-1>" document of nested <DL> lists whose
// <DT><H3> entries are folders and <DT><A> entries links, each link
// optionally followed by a <DD> description.

// A folder of the file; `parent` is the index of the folder holding it in
// BookmarkTree::folders, -1 for the top of the file.
struct HtmlFolder {
    QString name;
    int parent = -1;
    QDateTime added;
    QDateTime modified;
    bool toolbar = false; // the folder a browser shows as its bookmarks toolbar
};

struct HtmlBookmark {
    QString title;
    QString url;
    QString description;
    QStringList tags;
    QDateTime added;
    QDateTime modified;
    QByteArray icon; // the ICON attribute as written (a data URI), or empty
    int folder = -1; // index into BookmarkTree::folders, -1 for the top
};

// Folders come before the folders inside them.
struct BookmarkTree {
    QList<HtmlFolder> folders;
    QList<HtmlBookmark> bookmarks;
};

struct BookmarkFileReading {
    BookmarkTree tree;
    // Links not taken in, counted by the reason: the words that follow
    // "link" or "links", e.g. "with a javascript: address".
    QMap<QString, int> leftOut;
    // The lists the file left open, closed by its end.
    int listsClosedByEnd = 0;
    // Why the file cannot be taken in at all; the tree is then empty.
    QString error;
};

// Reads a bookmark file as browsers do: tags in either case, missing </DT>
// and <p>, character references, UTF-8 or the charset the file declares, any
// line ends and any depth of folders. Separators are skipped; feeds and links
// whose address could open a program rather than a page (anything but http,
// https, ftp, file and mailto) are left out and counted. Lists left open are
// closed by the end of the file. A file that does not begin as a bookmark
// file, holds no list, or ends inside a tag or a comment gives an error.
BookmarkFileReading readBookmarkHtml(QByteArrayView bytes);

// True for the address schemes a bookmark may be opened with.
bool isOpenableAddress(const QString& url);

// Writes the tree as a bookmark file in UTF-8, the way browsers write theirs,
// so that browsers and bookmark tools import it; false when the device fails.
bool writeBookmarkHtml(const BookmarkTree& tree, QIODevice& out);

} // namespace linkvale
