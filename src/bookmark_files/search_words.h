#pragma once

#include <QString>
#include <QStringList>

namespace linkvale {

// A link's tags as the two search word fields of a bookmark hold them: whole
// tags joined by commas, never a tag cut in two (a search finds a tag only
// whole). Each tag goes into the first field with room for it; a tag that
// fits in neither is left out and named.
struct SearchWords {
    QString first;
    QString second;
    QStringList leftOut;
};
SearchWords searchWordsOfTags(const QStringList& tags, int firstSize, int secondSize);

} // namespace linkvale
