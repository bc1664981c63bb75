#include "analysis/link_scan.h"

#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace linkvale {

namespace {

// Upper case one UTF-16 unit at a time, so that a position in the upper-case
// text is the same position in the link ("ß" would otherwise grow to "SS").
QString upperInPlace(QStringView text) {
    QString upper(text.size(), Qt::Uninitialized);
    std::transform(text.begin(), text.end(), upper.begin(), [](QChar c) {
        if (c.unicode() >= 0x80)
            return c.toUpper();
        return c >= QLatin1Char('a') && c <= QLatin1Char('z') ? QChar(c.unicode() - 0x20) : c;
    });
    return upper;
}

// True when the pattern stands in the text at `at` (from 0); compared here
// rather than through a general search, since the scan does it for every tag.
bool standsAt(QStringView text, qsizetype at, QStringView pattern) {
    return at >= 0 && at + pattern.size() <= text.size() &&
           std::equal(pattern.begin(), pattern.end(), text.begin() + at);
}

// Where the ":"s and "="s of a tag stand: every pattern a link starts after
// holds one of them, so a pattern is looked for only there.
struct TagMarks {
    explicit TagMarks(QStringView tag) {
        for (qsizetype i = 0; i < tag.size(); ++i) {
            if (tag[i] == QLatin1Char(':'))
                colons.append(i);
            else if (tag[i] == QLatin1Char('='))
                equals.append(i);
        }
    }
    QVarLengthArray<qsizetype, 4> colons;
    QVarLengthArray<qsizetype, 8> equals;
};

// Position (from 1) of the first `pattern` in the tag, 0 when none; `marks`
// are where the pattern's character at `markAt` may stand.
template <typename Marks>
qsizetype positionOf(QStringView tag, const Marks& marks, QStringView pattern, qsizetype markAt) {
    for (const qsizetype mark : marks) {
        if (standsAt(tag, mark - markAt, pattern))
            return mark - markAt + 1;
    }
    return 0;
}

// Position (from 1) where the address starts in the tag, 0 when none does.
// A scheme written in the tag is taken from its first letter; otherwise the
// value of the first picture source, else of the first link target.
qsizetype linkStart(QStringView tag) {
    static constexpr std::array<QStringView, 4> schemes{u"tp://", u"TP://", u"tps://", u"TPS://"};
    const TagMarks marks(tag);
    for (QStringView scheme : schemes) {
        const qsizetype p = positionOf(tag, marks.colons, scheme, scheme.indexOf(u':'));
        if (p == 0)
            continue;
        const bool ftp = p >= 2 && tag.mid(p - 2, 3).compare(u"FTP", Qt::CaseInsensitive) == 0;
        return std::max<qsizetype>(1, ftp ? p - 1 : p - 2);
    }
    for (QStringView source : {QStringView(u"SRC="), QStringView(u"src=")})
        if (const qsizetype p = positionOf(tag, marks.equals, source, 3); p > 0)
            return p + 5; // past the opening quote
    if (const qsizetype p = positionOf(tag, marks.equals, u"href=", 4); p > 0)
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
    // Every extension begins with "."; looking only where a "." stands finds
    // the same occurrences as a search of the whole link for each extension.
    QVarLengthArray<qsizetype, 8> dots;
    for (qsizetype i = 0; i < upperLink.size(); ++i)
        if (upperLink[i] == QLatin1Char('.'))
            dots.append(i);
    const auto lastPosition = [&](const QString& extension) -> qsizetype {
        for (auto dot = dots.crbegin(); dot != dots.crend(); ++dot)
            if (standsAt(upperLink, *dot, extension))
                return *dot + 1;
        return 0;
    };
    for (const QString& extension : MEDIAEXT)
        if (const qsizetype at = lastPosition(extension); at > 0)
            return {LinkKind::Media, static_cast<int>(at)};
    for (const QString& extension : HTTPEXT)
        if (lastPosition(extension) > 0)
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
    for (const char end : {'"', '\'', '>', '<'})
        if (const qsizetype at = tag.indexOf(QLatin1Char(end), start - 1) + 1; at > 0)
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
    // The empty link counts as known: a tag without one adds nothing.
    QSet<QString> known;
    const qsizetype scanned = std::min(source.size(), ScanLength);
    qsizetype start = 1;
    for (;;) {
        const qsizetype lt = source.indexOf(QLatin1Char('<'), start - 1) + 1;
        if (lt == 0 || lt > scanned)
            break;
        const qsizetype gt = source.indexOf(QLatin1Char('>'), lt - 1) + 1;
        if (gt == 0)
            break; // the rest of the page is not a tag
        const QString link = linkInTag(source.mid(lt - 1, gt - lt + 1));
        start = gt + 1;
        if (link.isEmpty() || known.contains(link))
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
