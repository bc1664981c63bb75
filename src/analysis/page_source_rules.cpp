#include "analysis/page_source_rules.h"

#include <QRegularExpression>

#include <algorithm>

namespace linkvale {

namespace {

constexpr int TitleReach = 150;
constexpr int KeywordLength = 50;
constexpr int CharactersPerLine = 50;

} // namespace

QString pageSourceAddress(const QString& typed) {
    const QString address = typed.trimmed();
    // "file:", "mailto:", "HTTP:" ... but not a host and its port.
    static const QRegularExpression ownScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:(?![0-9])"));
    if (address.contains(QLatin1String("http")) || ownScheme.match(address).hasMatch())
        return address;
    return QStringLiteral("http://") + address;
}

std::optional<QString> pageTitle(const QString& source) {
    static const QLatin1String open("<title>");
    const qsizetype tag = source.indexOf(open);
    if (tag < 0)
        return std::nullopt;
    // The closing tag must begin within 150 characters of the opening one, else there is no title;
    // both tags match only in lower case.
    const QString reach = source.mid(tag + open.size(), TitleReach);
    const qsizetype close = reach.indexOf(QLatin1String("</title>"));
    // An empty title would wipe a name rather than give one.
    if (close <= 0)
        return std::nullopt;
    return reach.left(close);
}

std::optional<PageKeywords> pageKeywords(const QString& source) {
    // Matched case-sensitively and exactly as written, spaces and quote included.
    static const QLatin1String tag("<META NAME=\"keywords\" CONTENT=");
    const qsizetype at = source.indexOf(tag);
    if (at < 0)
        return std::nullopt;
    // The words start after the content's opening quote, whatever it is.
    const qsizetype words = at + tag.size() + 1;
    // Of 120 characters of words, Search1 gets the first 50 and Search2 the next 50; the rest is
    // dropped, and the closing quote may land in either half.
    return PageKeywords{source.mid(words, KeywordLength),
                        source.mid(words + KeywordLength, KeywordLength)};
}

bool titleMayReplaceName(const QString& name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1String("http"));
}

// Divides by 50 and rounds to the nearest line, a tie going to the even one: 80 gives 2, 75 gives
// 2 and 125 gives 2.
int sourceLineOf(int position) {
    const int whole = position / CharactersPerLine;
    const int rest = position % CharactersPerLine;
    if (2 * rest > CharactersPerLine || (2 * rest == CharactersPerLine && whole % 2 == 1))
        return whole + 1;
    return whole;
}

std::optional<SourceFind> findInSource(const QString& source, const QString& text, int start) {
    if (text.isEmpty())
        return std::nullopt;
    // A start of 0 or below searches from the first character.
    const qsizetype found = source.indexOf(text, std::max(start, 1) - 1, Qt::CaseSensitive);
    if (found < 0)
        return std::nullopt;
    SourceFind step;
    step.position = static_cast<int>(found) + 1;
    // Two characters on: a find at 10 lets the next search begin at 12, passing over an
    // overlapping match at 11; the list line shows that 12.
    step.nextStart = step.position + 2;
    step.listLine = text + QStringLiteral(" - ") + QString::number(step.nextStart);
    step.scrollLine = sourceLineOf(step.position);
    return step;
}

} // namespace linkvale
