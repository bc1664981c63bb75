/*
 * Decodes tile pictures once per file and keeps each result, with a short list of scaled copies,
 * in a hash keyed by file name. entry() decodes a file on its first request and stores even a null
 * result, and picture, firstUsable, firstPicture and scaled all go through it. forget() empties
 * the hash, so the next request reads the file again. The shared() instance is created on first
 * use.
 */
#include "tiles/picture_cache.h"

#include <QImage>
#include <QImageReader>

#include <cmath>

namespace linkvale {

namespace {

// A page shows pictures at one or two sizes; a few more cover a resize in progress.
constexpr std::size_t kScaledSizesKept = 4;
// Vector pictures are drawn at this size, so that scaling them down stays sharp.
constexpr int kVectorSide = 128;

QPixmap decode(const QString& file) {
    if (file.isEmpty())
        return {};
    QImageReader reader(file);
    reader.setAutoTransform(true);
    // Vector files are read at a size fitted inside 128 by 128 with their aspect kept: a 24 by 48
    // drawing decodes at 64 by 128.
    if (reader.format() == "svg" || reader.format() == "svgz") {
        const QSize natural = reader.size();
        if (natural.isValid() && !natural.isEmpty())
            reader.setScaledSize(natural.scaled(kVectorSide, kVectorSide, Qt::KeepAspectRatio));
    }
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image);
}

} // namespace

PictureCache& PictureCache::shared() {
    static PictureCache cache;
    return cache;
}

PictureCache::Entry& PictureCache::entry(const QString& file) {
    auto found = entries_.find(file);
    if (found == entries_.end())
        found = entries_.insert(file, Entry{decode(file), {}});
    return found.value();
}

QPixmap PictureCache::picture(const QString& file) {
    if (file.isEmpty())
        return {};
    return entry(file).picture;
}

// An empty candidate gives a null picture through picture()'s empty check, so an empty file falls
// through to the fallback.
QString PictureCache::firstUsable(const QString& file, const QString& fallback) {
    for (const QString& candidate : {file, fallback}) {
        if (!picture(candidate).isNull())
            return candidate;
    }
    return {};
}

QPixmap PictureCache::firstPicture(const QString& file, const QString& fallback) {
    return picture(firstUsable(file, fallback));
}

QPixmap PictureCache::scaled(const QString& file, const QSize& box, qreal devicePixelRatio) {
    if (file.isEmpty() || box.isEmpty())
        return {};
    Entry& found = entry(file);
    if (found.picture.isNull())
        return {};
    // A ratio of zero or less counts as 1. The box becomes device pixels: a 40 by 30 box at ratio
    // 1.5 asks for 60 by 45.
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize device(static_cast<int>(std::lround(box.width() * ratio)),
                       static_cast<int>(std::lround(box.height() * ratio)));
    const QSize target = found.picture.size().scaled(device, Qt::KeepAspectRatio);
    if (target.isEmpty())
        return {};
    for (const Scaled& kept : found.scaled) {
        if (kept.size == target && kept.ratio == ratio)
            return kept.pixmap;
    }
    QPixmap pixmap = found.picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    // Newest first, so a repeated size is found early; once more than four are kept, the oldest is
    // dropped.
    found.scaled.insert(found.scaled.begin(), Scaled{target, ratio, pixmap});
    if (found.scaled.size() > kScaledSizesKept)
        found.scaled.pop_back();
    return pixmap;
}

void PictureCache::forget() {
    entries_.clear();
}

} // namespace linkvale
