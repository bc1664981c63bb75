#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace linkvale::testing {

// Writes a file into the test's folder; returns its path.
inline QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content) {
    const QString path = dir.filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly)) << path.toStdString();
    out.write(content);
    return path;
}

// A one-pixel PNG, as browsers keep site icons.
inline const QByteArray kPixelPng =
    QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQG"
                           "AhKmMIQAAAABJRU5ErkJggg==");

// A file as Firefox writes it: a toolbar folder, a nested folder, tags,
// descriptions of links and of a folder, icons, a separator, a feed and
// addresses that open no page.
inline QByteArray firefoxFile() {
    return QByteArray(
               "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
               "<!-- This is an automatically generated file.\n"
               "     It will be read and overwritten.\n"
               "     DO NOT EDIT! -->\n"
               "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
               "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'self'\">\n"
               "<TITLE>Bookmarks</TITLE>\n"
               "<H1>Bookmarks Menu</H1>\n\n"
               "<DL><p>\n"
               "    <DT><A HREF=\"https://start.example/\" ADD_DATE=\"1700000000\" "
               "LAST_MODIFIED=\"1700000100\" ICON_URI=\"https://start.example/favicon.ico\" "
               "ICON=\"data:image/png;base64,") +
           kPixelPng.toBase64() +
           "\" TAGS=\"news,daily\">Start &amp; more</A>\n"
           "    <DD>The first page &lt;each&gt; day\n"
           "    <HR>\n"
           "    <DT><H3 ADD_DATE=\"1690000000\" LAST_MODIFIED=\"1690000500\" "
           "PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks Toolbar</H3>\n"
           "    <DD>Add bookmarks to this folder to see them displayed on the Bookmarks Toolbar\n"
           "    <DL><p>\n"
           "        <DT><A HREF=\"https://mail.example/\" ADD_DATE=\"1700000200\" "
           "ICON=\"data:image/png;base64,PHNjcmlwdD5hbGVydCgxKTwvc2NyaXB0Pg==\">Mail</A>\n"
           "        <DT><A HREF=\"javascript:alert(1)\" ADD_DATE=\"1700000300\">A bookmarklet</A>\n"
           "        <DT><A HREF=\"place:sort=8&amp;maxResults=10\">Recently Visited</A>\n"
           "        <DT><H3 ADD_DATE=\"1690000100\">Linux</H3>\n"
           "        <DL><p>\n"
           "            <DT><H3 ADD_DATE=\"1690000200\">Distributions</H3>\n"
           "            <DL><p>\n"
           "                <DT><A HREF=\"https://debian.example/\" ADD_DATE=\"1700000400\" "
           "TAGS=\"os\">Debian &#8211; the universal OS</A>\n"
           "                <DD>Caf&eacute; &#x263A; \xC3\xA9t\xC3\xA9\n"
           "            </DL><p>\n"
           "            <DT><A FEEDURL=\"https://news.example/rss\" "
           "HREF=\"https://news.example/\">News feed</A>\n"
           "        </DL><p>\n"
           "    </DL><p>\n"
           "</DL>\n";
}

// A file as Chromium writes it: no tags, no descriptions, ADD_DATE only on links.
inline QByteArray chromiumFile() {
    return "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
           "<!-- This is an automatically generated file.\n"
           "     It will be read and overwritten.\n"
           "     DO NOT EDIT! -->\n"
           "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
           "<TITLE>Bookmarks</TITLE>\n"
           "<H1>Bookmarks</H1>\n"
           "<DL><p>\n"
           "    <DT><H3 ADD_DATE=\"1700000000\" LAST_MODIFIED=\"1700000500\" "
           "PERSONAL_TOOLBAR_FOLDER=\"true\">Bookmarks bar</H3>\n"
           "    <DL><p>\n"
           "        <DT><A HREF=\"https://www.example.org/\" ADD_DATE=\"1700000001\">Example</A>\n"
           "        <DT><H3 ADD_DATE=\"1700000002\" LAST_MODIFIED=\"0\">Work</H3>\n"
           "        <DL><p>\n"
           "            <DT><A HREF=\"https://wiki.example.org/\" "
           "ADD_DATE=\"1700000003\">Wiki</A>\n"
           "            <DT><A HREF=\"ftp://files.example.org/pub/\" "
           "ADD_DATE=\"1700000004\">Files</A>\n"
           "        </DL><p>\n"
           "    </DL><p>\n"
           "    <DT><H3 ADD_DATE=\"1700000005\" LAST_MODIFIED=\"0\">Other bookmarks</H3>\n"
           "    <DL><p>\n"
           "        <DT><A HREF=\"mailto:someone@example.org\" ADD_DATE=\"1700000006\">Write</A>\n"
           "    </DL><p>\n"
           "</DL><p>\n";
}

} // namespace linkvale::testing
