/*
 * Spreads tags over two comma-joined fields, each with a fixed capacity counted in code points.
 * Each tag goes whole into the first field that has room, else the second, else into the left-out
 * list.
 */
#include "bookmark_files/search_words.h"

namespace linkvale {

namespace {

// Field sizes count code points, so a character outside the basic plane is one.
qsizetype codePoints(const QString& text) {
    qsizetype count = 0;
    // A high surrogate followed by another unit skips that unit, so a pair counts once. A lone
    // high surrogate at the end counts as one.
    for (qsizetype i = 0; i < text.size(); ++i, ++count)
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            ++i;
    return count;
}

struct Field {
    QString& text;
    qsizetype room;

    bool take(const QString& tag, qsizetype length) {
        // Every tag but a field's first costs one extra for its comma. With room 10, 'abc' takes 3
        // (room 7), then 'defgh' takes 6 (room 1).
        const qsizetype needed = text.isEmpty() ? length : length + 1;
        if (needed > room)
            return false;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += tag;
        room -= needed;
        return true;
    }
};

} // namespace

SearchWords searchWordsOfTags(const QStringList& tags, int firstSize, int secondSize) {
    SearchWords words;
    Field first{words.first, firstSize};
    Field second{words.second, secondSize};
    for (const QString& tag : tags) {
        const qsizetype length = codePoints(tag);
        // A tag too long for the first field may still fit the second, and later, shorter tags can
        // still go into the first field.
        if (!first.take(tag, length) && !second.take(tag, length))
            words.leftOut.append(tag);
    }
    return words;
}

} // namespace linkvale
