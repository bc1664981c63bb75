#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class QLabel;
class QPainter;
class QToolButton;

namespace linkvale {

// Where a tile's picture sits: a small picture at the left of the caption
// (the Return tile), or filling the tile's picture area (every other tile).
enum class IconPlacement { Left, Fill };

struct Tile {
    QString caption;
    QString detail;
    QString badge; // non-empty only on tiles that stand for a record or a file
    // The picture is taken from the first of these two files that exists and
    // decodes; with neither, the tile has no picture. Checked when the tile
    // is first painted, so a list of many thousand tiles costs no disk access
    // for the tiles never shown.
    QString iconFile;
    QString fallbackIconFile;
    IconPlacement placement = IconPlacement::Fill;
    qint64 tag = 0;
};

// A paged grid of tiles: rows × columns per page, page arrows and a page
// indicator under the grid. Only the visible page is painted, and a picture
// file is decoded once however many tiles show it.
class TileList : public QWidget {
    Q_OBJECT
public:
    TileList(const QString& name, int rows, int columns, QWidget* parent = nullptr);

    // Between begin and end update nothing is repainted; they nest.
    void beginUpdate();
    void endUpdate();
    bool isUpdating() const { return updateDepth_ > 0; }

    void clear();
    // Appends an empty tile; the reference is valid until the next append.
    Tile& append();
    int count() const { return static_cast<int>(shown_); }
    // Throws std::out_of_range for an index not below count().
    const Tile& tile(int index) const;
    Tile& tile(int index) { return const_cast<Tile&>(std::as_const(*this).tile(index)); }

    // The selected tile, -1 when none; clear() and showPage() keep no selection
    // on a tile that is gone.
    int selectedIndex() const { return selected_; }
    void setSelectedIndex(int index);
    const Tile* selectedTile() const;

    void setGrid(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    int tilesPerPage() const { return rows_ * columns_; }
    int pageCount() const;
    int page() const { return page_; }
    // Shows the page, clamped to the pages there are.
    void showPage(int page);
    void showFirstPage() { showPage(0); }

    void setFillColor(const QColor& fill, const QColor& gradientEnd);
    void setTextColors(const QColor& caption, const QColor& detail);
    QColor fillColor() const { return fill_; }
    QColor gradientEndColor() const { return gradientEnd_; }
    QColor captionColor() const { return captionColor_; }
    QColor detailColor() const { return detailColor_; }

    // The hourglass over the list while it is filled from disk.
    void setBusy(bool busy);

    // The tile under a point of the widget, -1 when none.
    int tileAt(const QPoint& point) const;
    // Where a tile of the visible page is drawn; an empty rectangle otherwise.
    QRect tileRect(int index) const;
    // A tile's caption as the tile shows it, line by line; none off the page.
    QStringList captionLines(int index) const;
    // What shows when the pointer rests on a tile: its whole caption and detail.
    QString toolTipText(int index) const;

signals:
    // A tile was clicked (or chosen with the keyboard); it is now selected.
    void itemClick(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    void refresh();
    // The picture a tile shows: null when it has none.
    QPixmap pictureOf(const Tile& tile) const;
    QRect gridArea() const;
    int stripHeight() const;
    void placeStrip();
    int firstOnPage() const { return page_ * tilesPerPage(); }
    bool isOnPage(int index) const;
    void repaintTile(int index);
    void setHovered(int index);
    void moveSelection(int step);
    // Where a tile's picture and words go, and the words as they fit.
    struct TileLayout {
        QRect picture; // empty when the tile shows none
        QRect text;
        bool centred = false; // the words under the picture rather than beside it
        QStringList caption;
        QStringList detail;
        int wordsTop = 0; // where the first line of words is drawn
    };
    TileLayout layOut(const Tile& tile, const QRect& rect) const;
    void paintTile(QPainter& painter, int index, const QRect& rect) const;

    std::vector<Tile> tiles_; // the first shown_ are the list's; the rest wait to be reused
    std::size_t shown_ = 0;
    int rows_;
    int columns_;
    int page_ = 0;
    int selected_ = -1;
    int updateDepth_ = 0;
    QColor fill_{0xCD, 0x5C, 0x5C};
    QColor gradientEnd_{0xCD, 0x5C, 0x5C};
    QColor captionColor_{0xF0, 0xF8, 0xFF};
    QColor detailColor_{0xF0, 0xF8, 0xFF};
    QToolButton* previousPage_;
    QToolButton* nextPage_;
    QLabel* pageIndicator_;
    QWidget* strip_;
    int hovered_ = -1;
    int wheelDelta_ = 0; // what the wheel turned short of a whole page
};

// Runs a loader inside one update pair, so the list is painted once.
class TileListUpdate {
public:
    explicit TileListUpdate(TileList& list) : list_(list) { list_.beginUpdate(); }
    ~TileListUpdate() { list_.endUpdate(); }
    TileListUpdate(const TileListUpdate&) = delete;
    TileListUpdate& operator=(const TileListUpdate&) = delete;

private:
    TileList& list_;
};

} // namespace linkvale
