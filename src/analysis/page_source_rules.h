#pragma once

#include <QString>

#include <optional>

namespace linkvale {

// The address a page source is fetched from: the typed address trimmed, and
// "http://" put in front unless it holds "http" anywhere.
QString pageSourceAddress(const QString& typed);

// The text between the first "<title>" and the "</title>" that closes it
// within the 150 characters after it; none for a tag in capitals, for a
// longer title and for an empty one.
std::optional<QString> pageTitle(const QString& source);

// The two search words a page's keyword tag gives: the 50 characters after
// the content's opening quote and the 50 after those, cut at these lengths.
struct PageKeywords {
    QString first;
    QString second;
};
std::optional<PageKeywords> pageKeywords(const QString& source);

// A page's title replaces only a name that is empty or still an address.
bool titleMayReplaceName(const QString& name);

// One step of the search through a page source: where the text was found
// (from 1), where the next search starts, the line listed for it and the
// line the view is scrolled to, taking a source line to hold 50 characters.
struct SourceFind {
    int position = 0;
    int nextStart = 0;
    QString listLine;
    int scrollLine = 0;
};
std::optional<SourceFind> findInSource(const QString& source, const QString& text, int start);

// n / 50 rounded to the nearest whole number, a half to the even one.
int sourceLineOf(int position);

} // namespace linkvale
