#include "analysis/link_scan.h"

#include <QSet>

#include <algorithm>
#include <array>

namespace linkvale {

namespace {

// Upper case one UTF-16 unit at a time, so that a position in the upper-case
// text is the same position in the link ("ß" would otherwise grow to "SS").
QString upperInPlace(QStringView text) {
    QString upper(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), upper.begin(), [](QChar c) { return c.toUpper(); });
    return upper;
}

qsizetype positionOf(QStringView text, QStringView pattern) {
    return text.indexOf(pattern) + 1;
}

// Position (from 1) where the address starts in the tag, 0 when none does.
// A scheme written in the tag is taken from its first letter; otherwise the
// value of the first picture source, else of the first link target.
qsizetype linkStart(QStringView tag) {
    static constexpr std::array<QStringView, 4> schemes{u"tp://", u"TP://", u"tps://", u"TPS://"};
    for (QStringView scheme : schemes) {
        const qsizetype p = positionOf(tag, scheme);
        if (p == 0)
            continue;
        const bool ftp = p >= 2 && tag.mid(p - 2, 3).compare(u"FTP", Qt::CaseInsensitive) == 0;
        return std::max<qsizetype>(1, ftp ? p - 1 : p - 2);
    }
    for (QStringView source : {QStringView(u"SRC="), QStringView(u"src=")})
        if (const qsizetype p = positionOf(tag, source); p > 0)
            return p + 5; // past the opening quote
    if (const qsizetype p = positionOf(tag, u"href="); p > 0)
        return p + 6;
    return 0;
}

// A relative link joined to the site with exactly one "/" between them.
QString behindSite(const QString& link, const QString& site) {
    const bool siteSlash = site.endsWith(QLatin1Char('/'));
    const bool linkSlash = link.startsWith(QLatin1Char('/'));
    if (siteSlash && linkSlash)
        return site + link.mid(1);
    if (siteSlash || linkSlash)
        return site + link;
    return site + QLatin1Char('/') + link;
}

} // namespace

qsizetype FindFrom(qsizetype start, QStringView text, QStringView pattern) {
    return text.indexOf(pattern, std::max<qsizetype>(start, 1) - 1) + 1;
}

LinkClass ClassifyLink(QStringView upperLink) {
    if (upperLink.contains(u"FTP:"))
        return {LinkKind::Ftp, 0};
    for (const QString& extension : MEDIAEXT)
        if (upperLink.contains(extension))
            return {LinkKind::Media, static_cast<int>(upperLink.lastIndexOf(extension) + 1)};
    for (const QString& extension : HTTPEXT)
        if (upperLink.contains(extension))
            return {LinkKind::Web, 0};
    return {};
}

QString siteOfAddress(const QString& bookmarkAddress) {
    QString a = bookmarkAddress.trimmed();
    static const QString localFile = QStringLiteral("file:///");
    if (const qsizetype file = a.indexOf(localFile); file >= 0) {
        a = QStringLiteral("File://") + a.mid(file + localFile.size());
        a.chop(1);
    }
    const qsizetype k = a.indexOf(QLatin1Char(':')) + 1 + 3;
    if (k < a.size()) {
        a = a.mid(k - 1);
        a.chop(1);
    }
    const qsizetype slash = a.indexOf(QLatin1Char('/')) + 1;
    return slash < 3 ? a : a.left(slash - 1);
}

QString linkInTag(QStringView tag) {
    const qsizetype start = linkStart(tag);
    if (start == 0)
        return {};
    for (QStringView end :
         {QStringView(u"\""), QStringView(u"'"), QStringView(u">"), QStringView(u"<")})
        if (const qsizetype at = FindFrom(start, tag, end); at > 0)
            return tag.mid(start - 1, at - start).toString();
    return {};
}

QString listedLink(QString link, LinkClass linkClass, const QString& site) {
    if (linkClass.kind == LinkKind::Media && linkClass.CUTLENGTHMEDIA > 0)
        link.truncate(linkClass.CUTLENGTHMEDIA + 3);
    if (!link.contains(QStringLiteral("//")))
        link = behindSite(link, site);
    if (linkClass.kind == LinkKind::Web && link.endsWith(QStringLiteral("m\"")))
        link.chop(1);
    return link;
}

ExtractedLinks ExtractLinks(QStringView source, const QString& site) {
    ExtractedLinks found;
    // Beside the ordered table, so that each tag's check costs one lookup.
    // The empty link is known from the start: a tag without one adds nothing.
    QSet<QString> known{QString()};
    const qsizetype scanned = std::min(source.size(), ScanLength);
    qsizetype start = 1;
    for (;;) {
        const qsizetype lt = FindFrom(start, source, u"<");
        if (lt == 0 || lt > scanned)
            break;
        const qsizetype gt = FindFrom(lt, source, u">");
        if (gt == 0)
            break; // the rest of the page is not a tag
        const QString link = linkInTag(source.mid(lt - 1, gt - lt + 1));
        start = gt + 1;
        if (known.contains(link))
            continue;
        known.insert(link);
        found.HTTP.append(link);
        const LinkClass linkClass = ClassifyLink(upperInPlace(link));
        switch (linkClass.kind) {
        case LinkKind::Web:
            found.web.append(listedLink(link, linkClass, site));
            break;
        case LinkKind::Ftp:
            found.ftp.append(listedLink(link, linkClass, site));
            break;
        case LinkKind::Media:
            found.media.append(listedLink(link, linkClass, site));
            break;
        case LinkKind::None:
            break;
        }
    }
    return found;
}

QString linkAddress(const QString& link) {
    if (link.startsWith(QStringLiteral("http"), Qt::CaseInsensitive))
        return link;
    if (link.startsWith(QStringLiteral("//")))
        return QStringLiteral("http:") + link;
    return QStringLiteral("http://") + link;
}

QString pictureFileName(const QString& link) {
    QString name = link.mid(link.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
    static const QString unsafe = QStringLiteral("\\:*?\"<>|");
    for (QChar& c : name)
        if (c.unicode() < 0x20 || unsafe.contains(c))
            c = QLatin1Char('_');
    const bool onlyDots =
        std::all_of(name.cbegin(), name.cend(), [](QChar c) { return c == QLatin1Char('.'); });
    return onlyDots ? QString() : name;
}

} // namespace linkvale
