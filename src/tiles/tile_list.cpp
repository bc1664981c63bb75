#include "tiles/tile_list.h"

#include "tiles/picture_cache.h"

#include <QCursor>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <QToolButton>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace linkvale {

namespace {

constexpr int kMargin = 6;  // around the grid
constexpr int kGap = 6;     // between two tiles
constexpr int kPadding = 8; // inside a tile
constexpr qreal kRadius = 7.0;
constexpr int kLeftPicture = 24; // the small picture of a Left tile
constexpr int kWheelStep = 120;  // one notch of an ordinary mouse wheel
constexpr int kMaxDetailLines = 3;
constexpr int kMaxCaptionLines = 2;

QFont scaledFont(const QFont& base, qreal factor, bool bold) {
    QFont font(base);
    if (base.pointSizeF() > 0)
        font.setPointSizeF(base.pointSizeF() * factor);
    else
        font.setPixelSize(std::max(1, static_cast<int>(std::lround(base.pixelSize() * factor))));
    font.setBold(bold);
    return font;
}

QFont captionFont(const QFont& base) {
    return scaledFont(base, 1.1, true);
}

QFont detailFont(const QFont& base) {
    return scaledFont(base, 0.9, false);
}

QFont badgeFont(const QFont& base) {
    return scaledFont(base, 0.8, true);
}

const QChar zeroWidthSpace(0x200B);

// The text laid out in at most maxLines lines of the width, the last one
// elided when the text goes on; `whole` tells whether every letter shows.
// Broken between words only, a line holding a word too long for it is cut
// short with an ellipsis; broken anywhere, no line is.
QStringList laidOutLines(const QString& flowing, const QFont& font, int width, int maxLines,
                         QTextOption::WrapMode wrap, bool* whole) {
    QStringList lines;
    *whole = true;
    const QFontMetrics metrics(font);
    QTextLayout layout(flowing, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            QString rest = flowing.mid(line.textStart()).remove(zeroWidthSpace);
            rest.replace(QChar::LineSeparator, QLatin1Char(' '));
            lines << metrics.elidedText(rest.trimmed(), Qt::ElideRight, width);
            *whole = *whole && lines.last() == rest.trimmed();
            break;
        }
        const QString text =
            flowing.mid(line.textStart(), line.textLength()).remove(zeroWidthSpace).trimmed();
        const bool tooLong = line.naturalTextWidth() > width;
        lines << (tooLong ? metrics.elidedText(text, Qt::ElideRight, width) : text);
        *whole = *whole && !tooLong;
    }
    layout.endLayout();
    return lines;
}

// The text broken into at most maxLines lines of the width, the last one
// elided when the text goes on. Words break between themselves; a word too
// long for a line is cut short with an ellipsis, the tip holding it whole,
// as a word broken in two reads as two words.
QStringList wrapped(const QString& text, const QFont& font, int width, int maxLines) {
    if (text.isEmpty() || width <= 0 || maxLines <= 0)
        return {};
    QString flowing = text;
    flowing.replace(QLatin1Char('\n'), QChar::LineSeparator);
    // File names and addresses have no spaces: they read best broken after
    // their punctuation ("Weather." / "url"), as long as that still shows
    // them whole; otherwise anywhere, which shows the most of them.
    QString atPunctuation;
    atPunctuation.reserve(flowing.size() + 8);
    for (qsizetype i = 0; i < flowing.size(); ++i) {
        atPunctuation += flowing[i];
        if (QStringView(u"._-/@?&=").contains(flowing[i]) && i + 1 < flowing.size() &&
            !flowing[i + 1].isSpace())
            atPunctuation += zeroWidthSpace;
    }
    bool whole = true;
    if (atPunctuation.size() != flowing.size()) {
        const QStringList lines =
            laidOutLines(atPunctuation, font, width, maxLines, QTextOption::WordWrap, &whole);
        if (whole)
            return lines;
        static const QRegularExpression space(QStringLiteral("\\s"));
        if (!flowing.contains(space))
            return laidOutLines(flowing, font, width, maxLines,
                                QTextOption::WrapAtWordBoundaryOrAnywhere, &whole);
    }
    return laidOutLines(flowing, font, width, maxLines, QTextOption::WordWrap, &whole);
}

// The width of the caption's widest word, a name without spaces counting
// as its pieces between the punctuation it may break after.
int widestWord(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    int widest = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        const bool end = i == text.size() || text[i].isSpace();
        const bool afterPunctuation = !end && QStringView(u"._-/@?&=").contains(text[i]);
        if (end || afterPunctuation) {
            const qsizetype stop = afterPunctuation ? i + 1 : i;
            widest = std::max(widest, metrics.horizontalAdvance(text.mid(start, stop - start)));
            start = stop + (end ? 1 : 0);
        }
    }
    return widest;
}

// Where the badge pill of a tile goes: the top right corner.
QRect badgeRect(const QString& badge, const QFont& font, const QRect& tile) {
    if (badge.isEmpty())
        return {};
    const QFontMetrics metrics(font);
    const int height = metrics.height() + 2;
    const int width = std::min(metrics.horizontalAdvance(badge) + height, tile.width() * 2 / 3);
    return QRect(tile.right() - 4 - width + 1, tile.top() + 4, width, height);
}

void drawBadge(QPainter& painter, const QString& badge, const QFont& font, const QRect& pill,
               const QColor& background, const QColor& text) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    const qreal radius = pill.height() / 2.0;
    painter.drawRoundedRect(QRectF(pill), radius, radius);
    painter.setFont(font);
    painter.setPen(text);
    const QRect inside = pill.adjusted(pill.height() / 2, 0, -pill.height() / 2, 0);
    painter.drawText(inside, Qt::AlignCenter,
                     QFontMetrics(font).elidedText(badge, Qt::ElideRight, inside.width()));
}

// The width a line of text may take from its left edge without running
// under the badge.
int widthBesideBadge(const QRect& line, const QRect& pill) {
    if (pill.isEmpty() || !line.intersects(pill))
        return line.width();
    return std::max(0, pill.left() - 4 - line.left());
}

} // namespace

TileList::TileList(const QString& name, int rows, int columns, QWidget* parent)
    : QWidget(parent), rows_(std::max(1, rows)), columns_(std::max(1, columns)) {
    setObjectName(name);
    setMinimumWidth(240);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);

    strip_ = new QWidget(this);
    auto* row = new QHBoxLayout(strip_);
    row->setContentsMargins(kMargin, 2, kMargin, 4);
    row->setSpacing(8);
    const auto pageButton = [this](const QString& objectName, Qt::ArrowType arrow,
                                   const QString& hint) {
        auto* button = new QToolButton(strip_);
        button->setObjectName(objectName);
        button->setArrowType(arrow);
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setToolTip(hint);
        return button;
    };
    previousPage_ = pageButton(QStringLiteral("PreviousPage"), Qt::LeftArrow, tr("Previous page"));
    nextPage_ = pageButton(QStringLiteral("NextPage"), Qt::RightArrow, tr("Next page"));
    pageIndicator_ = new QLabel(strip_);
    pageIndicator_->setObjectName(QStringLiteral("PageIndicator"));
    pageIndicator_->setAlignment(Qt::AlignCenter);
    row->addStretch(1);
    row->addWidget(previousPage_);
    row->addWidget(pageIndicator_);
    row->addWidget(nextPage_);
    row->addStretch(1);
    connect(previousPage_, &QToolButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(nextPage_, &QToolButton::clicked, this, [this] { showPage(page_ + 1); });

    placeStrip();
    refresh();
}

void TileList::beginUpdate() {
    // A reload reads the picture files afresh: they may have appeared or changed.
    if (updateDepth_++ == 0)
        PictureCache::shared().forget();
}

void TileList::endUpdate() {
    if (updateDepth_ == 0)
        return;
    if (--updateDepth_ == 0)
        refresh();
}

void TileList::clear() {
    // The tiles stay built for the next view to overwrite: freeing the texts
    // of thousands of tiles costs more than the view that replaces them, so
    // a view costs what it shows and a stale text goes when it is overwritten.
    shown_ = 0;
    selected_ = -1;
    hovered_ = -1;
    page_ = 0;
    refresh();
}

Tile& TileList::append() {
    if (shown_ < tiles_.size())
        tiles_[shown_] = Tile();
    else
        tiles_.emplace_back();
    ++shown_;
    refresh();
    return tiles_[shown_ - 1];
}

const Tile& TileList::tile(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= shown_)
        throw std::out_of_range("TileList::tile: no tile " + std::to_string(index));
    return tiles_[static_cast<std::size_t>(index)];
}

void TileList::setSelectedIndex(int index) {
    if (index < 0 || index >= count())
        index = -1;
    if (index == selected_)
        return;
    const int previous = selected_;
    selected_ = index;
    if (selected_ >= 0 && !isOnPage(selected_)) {
        page_ = selected_ / tilesPerPage();
        refresh();
        return;
    }
    repaintTile(previous);
    repaintTile(selected_);
}

const Tile* TileList::selectedTile() const {
    return selected_ >= 0 ? &tile(selected_) : nullptr;
}

void TileList::setGrid(int rows, int columns) {
    // Keep the selected tile, or else the first tile shown, in view.
    const int anchor = selected_ >= 0 ? selected_ : firstOnPage();
    rows_ = std::max(1, rows);
    columns_ = std::max(1, columns);
    page_ = std::clamp(anchor / tilesPerPage(), 0, pageCount() - 1);
    refresh();
}

int TileList::pageCount() const {
    const qint64 perPage = tilesPerPage();
    return static_cast<int>(std::max<qint64>(1, (count() + perPage - 1) / perPage));
}

void TileList::showPage(int page) {
    page_ = std::clamp(page, 0, pageCount() - 1);
    if (selected_ >= 0 && !isOnPage(selected_))
        selected_ = -1;
    refresh();
}

void TileList::setFillColor(const QColor& fill, const QColor& gradientEnd) {
    fill_ = fill;
    gradientEnd_ = gradientEnd;
    refresh();
}

void TileList::setTextColors(const QColor& caption, const QColor& detail) {
    captionColor_ = caption;
    detailColor_ = detail;
    refresh();
}

void TileList::setBusy(bool busy) {
    if (busy)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

int TileList::tileAt(const QPoint& point) const {
    if (!gridArea().contains(point))
        return -1;
    const int last = std::min(count(), firstOnPage() + tilesPerPage());
    for (int index = firstOnPage(); index < last; ++index) {
        if (tileRect(index).contains(point))
            return index;
    }
    return -1;
}

QRect TileList::tileRect(int index) const {
    if (!isOnPage(index))
        return {};
    const int place = index - firstOnPage();
    const int row = place / columns_;
    const int column = place % columns_;
    const QRect area = gridArea();
    // Cells share out the area's pixels exactly, each giving up a gap.
    const auto edge = [](int start, int length, int parts, int part) {
        return start + static_cast<int>(static_cast<qint64>(length + kGap) * part / parts);
    };
    const int left = edge(area.left(), area.width(), columns_, column);
    const int right = edge(area.left(), area.width(), columns_, column + 1) - kGap;
    const int top = edge(area.top(), area.height(), rows_, row);
    const int bottom = edge(area.top(), area.height(), rows_, row + 1) - kGap;
    if (right <= left || bottom <= top)
        return {};
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

bool TileList::isOnPage(int index) const {
    const qint64 first = firstOnPage();
    return index >= 0 && index < count() && index >= first && index < first + tilesPerPage();
}

QRect TileList::gridArea() const {
    const int height = std::max(0, this->height() - stripHeight() - kMargin);
    const int width = std::max(0, this->width() - 2 * kMargin);
    return QRect(kMargin, kMargin, width, height);
}

int TileList::stripHeight() const {
    return strip_->sizeHint().height();
}

void TileList::placeStrip() {
    const int height = stripHeight();
    strip_->setGeometry(0, this->height() - height, width(), height);
}

QPixmap TileList::pictureOf(const Tile& tile) const {
    return PictureCache::shared().firstPicture(tile.iconFile, tile.fallbackIconFile);
}

void TileList::refresh() {
    if (isUpdating())
        return;
    page_ = std::clamp(page_, 0, pageCount() - 1);
    const QString text = tr("Page %1 of %2").arg(page_ + 1).arg(pageCount());
    if (pageIndicator_->text() != text)
        pageIndicator_->setText(text);
    previousPage_->setEnabled(page_ > 0);
    nextPage_->setEnabled(page_ < pageCount() - 1);
    hovered_ = underMouse() ? tileAt(mapFromGlobal(QCursor::pos())) : -1;
    update();
}

void TileList::repaintTile(int index) {
    if (isUpdating())
        return;
    const QRect rect = tileRect(index);
    if (!rect.isEmpty())
        update(rect);
}

void TileList::setHovered(int index) {
    if (index == hovered_)
        return;
    const int previous = hovered_;
    hovered_ = index;
    repaintTile(previous);
    repaintTile(hovered_);
}

void TileList::moveSelection(int step) {
    if (count() == 0)
        return;
    if (selected_ < 0) {
        setSelectedIndex(firstOnPage());
        return;
    }
    const int target = selected_ + step;
    if (target >= 0 && target < count())
        setSelectedIndex(target);
}

bool TileList::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = tileAt(help->pos());
        if (index < 0 || (tile(index).caption.isEmpty() && tile(index).detail.isEmpty())) {
            QToolTip::hideText();
            event->ignore();
            return true;
        }
        QToolTip::showText(help->globalPos(), toolTipText(index), this, tileRect(index));
        return true;
    }
    case QEvent::FontChange:
    case QEvent::StyleChange:
        placeStrip();
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TileList::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    const QRect strip(0, height() - stripHeight(), width(), stripHeight());
    painter.fillRect(rect().adjusted(0, 0, 0, -strip.height()), palette().color(QPalette::Base));
    painter.fillRect(strip, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Midlight));
    painter.drawLine(strip.topLeft(), strip.topRight());

    const QRect area = gridArea();
    if (count() == 0) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(area, Qt::AlignCenter, tr("No tiles"));
        return;
    }
    const int last = std::min(count(), firstOnPage() + tilesPerPage());
    for (int index = firstOnPage(); index < last; ++index) {
        const QRect rect = tileRect(index);
        if (!rect.isEmpty() && event->rect().intersects(rect))
            paintTile(painter, index, rect);
    }
}

TileList::TileLayout TileList::layOut(const Tile& tile, const QRect& rect) const {
    TileLayout layout;
    const QFont caption = captionFont(font());
    const QFont detail = detailFont(font());
    const QFontMetrics captionMetrics(caption);
    const QFontMetrics detailMetrics(detail);
    const QRect pill = badgeRect(tile.badge, badgeFont(font()), rect);
    const QRect inner = rect.adjusted(kPadding, kPadding, -kPadding, -kPadding);

    // A caption wraps to two lines before it is cut, and the picture goes above
    // the words when they would get too little room beside it.
    const auto captionIn = [&](int width, int maxLines) {
        return wrapped(tile.caption, caption, width, maxLines);
    };
    const int captionLine = captionMetrics.height();
    layout.text = inner;
    if (!pictureOf(tile).isNull() && !inner.isEmpty()) {
        const bool left = tile.placement == IconPlacement::Left;
        // The picture leaves most of the width to the words; all tiles of a
        // list have pictures of one size.
        const int side =
            left ? kLeftPicture : std::min(inner.height(), static_cast<int>(inner.width() * 0.3));
        const int minText = captionMetrics.averageCharWidth() * 9;
        // Under the picture, the words reach nearer the tile's edges.
        const QRect under = inner.adjusted(-kPadding / 2, 0, kPadding / 2, 0);
        // A word that fits the tile but not the room beside the picture
        // sends the picture above the words rather than break or cut it.
        const int besideWidth = inner.width() - side - kPadding;
        const int widest = widestWord(tile.caption, caption);
        if (besideWidth >= minText && (widest <= besideWidth || widest > under.width())) {
            layout.picture = QRect(inner.left(), inner.center().y() - side / 2 + 1, side, side);
            layout.text.setLeft(layout.picture.right() + 1 + kPadding);
        } else {
            const int captionLines =
                static_cast<int>(captionIn(under.width(), kMaxCaptionLines).size());
            // Room for the caption and a line of detail; more detail where it fits.
            const int words = captionLines * captionLine + detailMetrics.lineSpacing();
            const int high = std::min(inner.width() * 3 / 5, inner.height() - words - kPadding);
            const int stackSide = std::max(0, left ? std::min(kLeftPicture, high) : high);
            const int stackTop = inner.top() + (inner.height() - stackSide - kPadding - words) / 2;
            layout.picture = QRect(inner.center().x() - stackSide / 2 + 1,
                                   std::max(inner.top(), stackTop), stackSide, stackSide);
            layout.text = under;
            layout.text.setTop(layout.picture.bottom() + 1 + kPadding);
            layout.centred = true;
        }
    }
    if (layout.text.isEmpty())
        return layout;

    const int fit = std::clamp(layout.text.height() / captionLine, 1, kMaxCaptionLines);
    // The words stand in the middle of their room, beside the picture or
    // under it; a caption that would run into the badge is kept beside it.
    const auto placeWords = [&](int captionWidth) {
        layout.caption = tile.caption.isEmpty() ? QStringList() : captionIn(captionWidth, fit);
        const int captionHeight = static_cast<int>(layout.caption.size()) * captionLine;
        const int gap = captionHeight > 0 ? 2 : 0;
        const int room = layout.text.height() - captionHeight - gap;
        const int detailLines =
            std::min(kMaxDetailLines, std::max(0, room / detailMetrics.lineSpacing()));
        layout.detail = wrapped(tile.detail, detail, layout.text.width(), detailLines);
        const int block = captionHeight + (layout.detail.isEmpty() ? 0 : gap) +
                          static_cast<int>(layout.detail.size()) * detailMetrics.lineSpacing();
        layout.wordsTop = layout.centred ? layout.text.top()
                                         : layout.text.top() + (layout.text.height() - block) / 2;
    };
    placeWords(layout.text.width());
    const QRect firstLine(layout.text.left(), layout.wordsTop, layout.text.width(), captionLine);
    if (!layout.centred && !layout.caption.isEmpty() && firstLine.intersects(pill))
        placeWords(widthBesideBadge(firstLine, pill));
    return layout;
}

QString TileList::toolTipText(int index) const {
    const Tile& shown = tile(index);
    QString text = QStringLiteral("<b>%1</b>").arg(shown.caption.toHtmlEscaped());
    if (!shown.detail.isEmpty())
        text += QStringLiteral("<br>") + shown.detail.toHtmlEscaped();
    return text;
}

QStringList TileList::captionLines(int index) const {
    const QRect rect = tileRect(index);
    return rect.isEmpty() ? QStringList() : layOut(tile(index), rect).caption;
}

void TileList::paintTile(QPainter& painter, int index, const QRect& rect) const {
    const Tile& tile = this->tile(index);
    painter.save();

    // The body: a rounded gradient with a hairline edge a shade darker.
    const QRectF body = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, kRadius, kRadius);
    QLinearGradient gradient(body.topLeft(), body.bottomLeft());
    gradient.setColorAt(0.0, fill_);
    gradient.setColorAt(1.0, gradientEnd_);
    painter.fillPath(outline, gradient);
    if (index == hovered_)
        painter.fillPath(outline, QColor(255, 255, 255, 34));
    // A faint sheen along the top edge gives the flat colour some depth.
    QLinearGradient sheen(body.topLeft(), body.topLeft() + QPointF(0, body.height() / 3));
    sheen.setColorAt(0.0, QColor(255, 255, 255, 46));
    sheen.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillPath(outline, sheen);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(gradientEnd_.darker(135), 1.0));
    painter.drawPath(outline);

    if (index == selected_) {
        const QColor highlight = palette().color(QPalette::Highlight);
        const QRectF ring = QRectF(rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter.setPen(QPen(highlight, 3.0));
        painter.drawRoundedRect(ring, kRadius - 1, kRadius - 1);
        painter.setPen(QPen(QColor(255, 255, 255, 170), 1.0));
        painter.drawRoundedRect(ring.adjusted(2, 2, -2, -2), kRadius - 3, kRadius - 3);
    }

    const TileLayout layout = layOut(tile, rect);
    // Only now is the picture file looked at: tiles never shown cost no disk access.
    if (!layout.picture.isEmpty()) {
        PictureCache& cache = PictureCache::shared();
        const QString file = cache.firstUsable(tile.iconFile, tile.fallbackIconFile);
        const qreal ratio = painter.device()->devicePixelRatioF();
        const QPixmap shown = cache.scaled(file, layout.picture.size(), ratio);
        if (!shown.isNull()) {
            const QSizeF size = shown.deviceIndependentSize();
            const QPointF at(layout.picture.left() + (layout.picture.width() - size.width()) / 2.0,
                             layout.picture.top() +
                                 (layout.picture.height() - size.height()) / 2.0);
            painter.drawPixmap(at, shown);
        }
    }

    // The words: the caption in bold, the detail below it in as many lines as fit.
    const QFont caption = captionFont(font());
    const QFont detail = detailFont(font());
    const QFontMetrics captionMetrics(caption);
    const QFontMetrics detailMetrics(detail);
    const QRect& text = layout.text;
    const int captionLine = captionMetrics.height();
    const int captionBlock = static_cast<int>(layout.caption.size()) * captionLine;
    int y = layout.wordsTop;
    const Qt::Alignment align =
        (layout.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
    painter.setFont(caption);
    painter.setPen(captionColor_);
    for (const QString& words : layout.caption) {
        painter.drawText(QRect(text.left(), y, text.width(), captionLine),
                         align | Qt::TextSingleLine, words);
        y += captionLine;
    }
    if (captionBlock > 0)
        y += 2;
    painter.setFont(detail);
    painter.setPen(detailColor_);
    for (const QString& words : layout.detail) {
        const QRect line(text.left(), y, text.width(), detailMetrics.lineSpacing());
        painter.drawText(line, align | Qt::TextSingleLine, words);
        y += detailMetrics.lineSpacing();
    }

    const QRect pill = badgeRect(tile.badge, badgeFont(font()), rect);
    if (!pill.isEmpty()) {
        // The pill takes the caption's colour, its text the tile's: it stands out on any fill.
        QColor background = captionColor_;
        background.setAlpha(225);
        drawBadge(painter, tile.badge, badgeFont(font()), pill, background, fill_);
    }
    painter.restore();
}

void TileList::mousePressEvent(QMouseEvent* event) {
    const int index = event->button() == Qt::LeftButton ? tileAt(event->position().toPoint()) : -1;
    if (index < 0) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int previous = selected_;
    selected_ = index;
    repaintTile(previous);
    repaintTile(index);
    emit itemClick(index);
}

void TileList::mouseDoubleClickEvent(QMouseEvent* event) {
    // The first press already chose the tile; a second choice would act on
    // whatever the first one put in its place.
    event->accept();
}

void TileList::mouseMoveEvent(QMouseEvent* event) {
    setHovered(tileAt(event->position().toPoint()));
    QWidget::mouseMoveEvent(event);
}

void TileList::leaveEvent(QEvent* event) {
    setHovered(-1);
    QWidget::leaveEvent(event);
}

void TileList::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        moveSelection(-1);
        break;
    case Qt::Key_Right:
        moveSelection(1);
        break;
    case Qt::Key_Up:
        moveSelection(-columns_);
        break;
    case Qt::Key_Down:
        moveSelection(columns_);
        break;
    case Qt::Key_PageUp:
        showPage(page_ - 1);
        break;
    case Qt::Key_PageDown:
        showPage(page_ + 1);
        break;
    case Qt::Key_Home:
        showPage(0);
        break;
    case Qt::Key_End:
        showPage(pageCount() - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (selected_ < 0) {
            QWidget::keyPressEvent(event);
            return;
        }
        emit itemClick(selected_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void TileList::wheelEvent(QWheelEvent* event) {
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    // A turn the other way starts afresh rather than paying off the last one.
    if ((delta > 0 && wheelDelta_ < 0) || (delta < 0 && wheelDelta_ > 0))
        wheelDelta_ = 0;
    wheelDelta_ += delta;
    const int pages = wheelDelta_ / kWheelStep;
    if (pages != 0) {
        wheelDelta_ -= pages * kWheelStep;
        showPage(page_ - pages);
    }
    event->accept();
}

void TileList::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeStrip();
}

} // namespace linkvale
