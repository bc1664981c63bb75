#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace linkvale {

// The link scan of the link extract window: a plain text scan of a page's
// tags (not an HTML parser) that sorts the addresses it meets into web, FTP
// and media links. No widgets: the window shows what these rules find.

// Only tags that begin within this many characters of the page are looked at.
inline constexpr qsizetype ScanLength = 64000;

// Looked for anywhere in the upper-case link, in this order.
inline const QStringList HTTPEXT{".HTM", ".SHTM", ".XML", ".COM", ".ORG", ".NET", ".ASP", ".BIZ"};
inline const QStringList MEDIAEXT{".GIF", ".JPG", ".JPE", ".ASX", ".MP3", ".PNG",
                                  ".WMA", ".WAV", ".AIF", ".WAX", ".BMP", ".SND",
                                  ".MP4", ".ASF", ".WMV", ".PSD", ".J2K"};

enum class LinkKind { None, Web, Ftp, Media };

struct LinkClass {
    LinkKind kind = LinkKind::None;
    // Position (from 1) of the last occurrence of the media extension that
    // made the link a media link; 0 for the other kinds.
    int CUTLENGTHMEDIA = 0;
};

// The links of one scan, each list in the order the links were found.
struct ExtractedLinks {
    QStringList web;   // "HTTP/HTTPS Links"
    QStringList ftp;   // "FTP Links"
    QStringList media; // "MultiMedia Links"
    // Every distinct link met, as it stood in its tag, links of no kind too.
    QStringList HTTP;
};

// Position (from 1) of the first `pattern` in `text` at or after `start`
// (from 1); 0 when there is none.
qsizetype FindFrom(qsizetype start, QStringView text, QStringView pattern);

// The kind of a link given in upper case: an FTP address anywhere wins, then
// the first media extension of the table that occurs, then any web extension.
LinkClass ClassifyLink(QStringView upperLink);

// The site part of a bookmark's address (`WKDOMAIN`), put in front of the
// relative links of its page: the host name for "scheme://host/path".
QString siteOfAddress(const QString& bookmarkAddress);

// The address a link of the tag at hand points to, as written in the tag;
// empty when the tag holds none.
QString linkInTag(QStringView tag);

// A link as its list shows it: a media link cut right after its extension,
// a relative link put behind the site, a web link without a stray quote.
QString listedLink(QString link, LinkClass linkClass, const QString& site);

// Scans the tags of a page that begin within its first ScanLength
// characters. Each distinct link is listed once, however many tags hold it;
// the scan ends at a "<" that no ">" follows, which is not a tag.
ExtractedLinks ExtractLinks(QStringView source, const QString& site);

// The address a click on a web or media link opens: a link without a scheme
// is an http address ("//host/..." keeps its host).
QString linkAddress(const QString& link);

// The name a media link's picture is saved under in the pictures folder: the
// text after the link's last "/", trimmed, with every character that cannot
// stand in a file name (separators, "?", ":" ...) made "_", so the name never
// leads out of that folder. Empty when nothing usable is left ("", ".", "..").
QString pictureFileName(const QString& link);

} // namespace linkvale
