#pragma once

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <vector>

namespace linkvale {

// The pictures of the tiles, decoded once per file however many tiles show
// them. A file that is missing or does not decode is remembered as such, so
// it is not looked for again until forget(). Used from the GUI thread only.
class PictureCache {
public:
    // The one cache all tile lists share.
    static PictureCache& shared();

    // The decoded picture of a file; null when the file is missing, empty or
    // not a picture.
    QPixmap picture(const QString& file);
    // Of the two files, the first that holds a picture; empty when neither does.
    QString firstUsable(const QString& file, const QString& fallback);
    // The picture of the first of the two files that holds one; null otherwise.
    QPixmap firstPicture(const QString& file, const QString& fallback);
    // The picture of a file scaled smoothly to fit in box (logical pixels),
    // keeping its aspect, for a device with the given pixel ratio. The last
    // few sizes asked for are kept per file.
    QPixmap scaled(const QString& file, const QSize& box, qreal devicePixelRatio = 1.0);

    // Drops every picture and every missing file it knows, so that files that
    // appeared or changed since are read again.
    void forget();

private:
    struct Scaled {
        QSize size; // device pixels
        qreal ratio;
        QPixmap pixmap;
    };
    struct Entry {
        QPixmap picture;            // null: missing or broken
        std::vector<Scaled> scaled; // most recent first
    };
    Entry& entry(const QString& file);

    QHash<QString, Entry> entries_;
};

} // namespace linkvale
