/*
 * Exercises TileList, a grid of tiles shown one page at a time, and PictureCache, the shared store
 * of decoded and scaled pictures it paints from. TileListTest drives an unshown 3 × 4 list by
 * sending mouse, key and wheel events straight to it, and reads the page strip through its child
 * widgets' object names. PictureFiles writes real picture files into a temporary folder to test
 * which file a tile's picture comes from, when files are decoded again and how pictures are
 * scaled. The caption suites build on PictureFiles to check how captions wrap into at most two
 * lines. Both fixtures empty the shared cache first, because it outlives each test.
 */
#include "tiles/picture_cache.h"
#include "tiles/tile_list.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <stdexcept>

#include <vector>

using namespace linkvale;

namespace {

// A list of 3 × 4 tiles per page, laid out at a fixed size without being shown.
class TileListTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cache is one object for the whole process, so pictures decoded by an earlier test
        // would otherwise still be known here.
        PictureCache::shared().forget();
        list.resize(400, 300);
        // Every itemClick index is recorded in order, so a test can tell a repeated click from a
        // single one, and a report from a mere selection.
        QObject::connect(&list, &TileList::itemClick,
                         [this](int index) { clicked.push_back(index); });
    }

    void fill(int tiles) {
        // The page count, indicator and arrows catch up with the appended tiles when the outermost
        // endUpdate runs.
        list.beginUpdate();
        for (int i = 0; i < tiles; ++i)
            list.append().caption = QStringLiteral("Tile %1").arg(i);
        list.endUpdate();
    }

    void press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton) {
        // sendEvent delivers synchronously, so the list has reacted before press returns, with no
        // event loop and no shown window.
        QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), list.mapToGlobal(QPointF(at)),
                          button, button, Qt::NoModifier);
        QApplication::sendEvent(&list, &event);
    }

    void key(int code) {
        QKeyEvent event(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(&list, &event);
    }

    // The angle is the vertical wheel delta in eighths of a degree, where 120 is one standard
    // notch. The point (100, 100) lies over the grid.
    void wheel(int angle) {
        const QPointF at(100, 100);
        QWheelEvent event(at, list.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&list, &event);
    }

    // The page strip's widgets are found by object name, so these helpers depend on
    // "PageIndicator", "PreviousPage" and "NextPage" keeping those names.
    QString indicator() const {
        return list.findChild<QLabel*>(QStringLiteral("PageIndicator"))->text();
    }
    bool previousEnabled() const {
        return list.findChild<QToolButton*>(QStringLiteral("PreviousPage"))->isEnabled();
    }
    bool nextEnabled() const {
        return list.findChild<QToolButton*>(QStringLiteral("NextPage"))->isEnabled();
    }

    QImage rendered() {
        // Painting off screen onto a transparent image gives pixels to inspect. Rendering also
        // lays out child widgets such as the page strip.
        QImage image(list.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        list.render(&image);
        return image;
    }

    // Three rows by four columns makes twelve tiles a page, so 30 tiles fill pages 0 to 2.
    TileList list{QStringLiteral("TileList1"), 3, 4};
    std::vector<int> clicked;
};

// Picture files in a folder of their own: two good ones of different sizes,
// one that only pretends to be a picture, and one that is not there.
class PictureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Every path below lies in this folder, so no case can run without it.
        ASSERT_TRUE(folder.isValid());
        PictureCache::shared().forget();
        write(red, Qt::red, QSize(8, 8));
        write(wide, Qt::blue, QSize(16, 8));
        // This file has a picture's suffix but holds text, so only decoding can reject it.
        QFile bad(garbage);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("this is not a picture at all\x01\x02\x03");
    }
    // Forgetting again keeps pictures from this folder, which goes away with the fixture, out of
    // later tests' cache.
    void TearDown() override { PictureCache::shared().forget(); }

    // Static so a test can create a file part-way through. An ASSERT in a void helper only leaves
    // the helper, not the test.
    static void write(const QString& file, Qt::GlobalColor colour, const QSize& size) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(file, "PNG"));
    }

    // Declared before the paths, since members initialise in declaration order and every path is
    // built from folder.
    QTemporaryDir folder;
    const QString red = folder.filePath(QStringLiteral("red.png"));
    const QString wide = folder.filePath(QStringLiteral("wide.png"));
    const QString garbage = folder.filePath(QStringLiteral("garbage.png"));
    const QString missing = folder.filePath(QStringLiteral("missing.png"));
    // The same shared cache that lists paint from, so lists made in these tests read through it.
    PictureCache& cache = PictureCache::shared();
};

TEST_F(TileListTest, StartsAsOnePageOfNothingWithTheNameAndFocusItWasGiven) {
    EXPECT_EQ(list.objectName(), QStringLiteral("TileList1"));
    EXPECT_EQ(list.minimumWidth(), 240);
    EXPECT_EQ(list.focusPolicy(), Qt::StrongFocus);
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.pageCount(), 1);
    EXPECT_EQ(list.selectedIndex(), -1);
    EXPECT_EQ(list.selectedTile(), nullptr);
    EXPECT_EQ(indicator(), QStringLiteral("Page 1 of 1"));
    EXPECT_FALSE(previousEnabled());
    EXPECT_FALSE(nextEnabled());

    // Row and column counts below one become one.
    const TileList tiny(QStringLiteral("Tiny"), 0, -3);
    EXPECT_EQ(tiny.rows(), 1);
    EXPECT_EQ(tiny.columns(), 1);
}

TEST_F(TileListTest, CountsPagesByTheGrid) {
    struct Case {
        int tiles, rows, columns, pages;
    };
    // Pages are the tile count divided by tiles per page, rounded up, and never fewer than one. 13
    // tiles at 12 a page make 2, 25 make 3, and 0 still make 1.
    const Case cases[] = {
        {0, 3, 4, 1},  {1, 3, 4, 1}, {12, 3, 4, 1}, {13, 3, 4, 2}, {24, 3, 4, 2},
        {25, 3, 4, 3}, {9, 3, 3, 1}, {10, 3, 3, 2}, {5, 1, 1, 5},
    };
    for (const Case& c : cases) {
        // Each case starts empty, so tiles from the case before do not add up.
        list.clear();
        list.setGrid(c.rows, c.columns);
        fill(c.tiles);
        EXPECT_EQ(list.tilesPerPage(), c.rows * c.columns);
        EXPECT_EQ(list.pageCount(), c.pages)
            << c.tiles << " tiles of " << c.rows << "x" << c.columns;
        EXPECT_EQ(indicator(), QStringLiteral("Page 1 of %1").arg(c.pages));
    }
}

TEST_F(TileListTest, ShowPageClampsAndTheArrowsAndIndicatorFollow) {
    fill(30); // three pages
    struct Case {
        int asked, shown;
        bool previous, next;
    };
    // Requests below zero show page 0, and requests past the end show the last page, 2. Previous
    // is disabled only on the first page, and next only on the last.
    const Case cases[] = {
        {-5, 0, false, true}, {0, 0, false, true}, {1, 1, true, true},
        {2, 2, true, false},  {3, 2, true, false}, {99, 2, true, false},
    };
    for (const Case& c : cases) {
        list.showPage(c.asked);
        EXPECT_EQ(list.page(), c.shown) << "asked for " << c.asked;
        EXPECT_EQ(indicator(), QStringLiteral("Page %1 of 3").arg(c.shown + 1));
        EXPECT_EQ(previousEnabled(), c.previous) << "asked for " << c.asked;
        EXPECT_EQ(nextEnabled(), c.next) << "asked for " << c.asked;
    }
}

TEST_F(TileListTest, ThePageArrowsTurnThePage) {
    fill(30);
    list.findChild<QToolButton*>(QStringLiteral("NextPage"))->click();
    EXPECT_EQ(list.page(), 1);
    list.findChild<QToolButton*>(QStringLiteral("PreviousPage"))->click();
    EXPECT_EQ(list.page(), 0);
}

TEST_F(TileListTest, SetGridKeepsAValidPageWithTheSameTilesInView) {
    fill(100); // 3 × 4: nine pages, the last holding tiles 96..99
    struct Case {
        int rows, columns, selected; // -1: none
        int startPage;
        int rowsAfter, columnsAfter, pageAfter;
    };
    // The selection wins over the first tile in view. From page 8 of 3 × 4 the first tile in view
    // is 96: at 5 × 5 that is 96 / 25, page 3. From page 1 the first is 12, which on the clamped 1
    // × 1 grid is page 12. With tile 30 selected on page 2, the page is 30 / 4 = 7, not tile 24's
    // page 6.
    const Case cases[] = {
        {5, 5, -1, 8, 5, 5, 3},     // tile 96 was first in view
        {10, 10, -1, 8, 10, 10, 0}, // everything on one page
        {0, -4, -1, 1, 1, 1, 12},   // below one means one; tile 12 was first in view
        {2, 2, 30, 2, 2, 2, 7},     // the selected tile stays in view
        {1, 1, -1, 8, 1, 1, 96},
    };
    for (const Case& c : cases) {
        // Each case starts again from 3 × 4, so its start page means the same tiles every time.
        list.setGrid(3, 4);
        list.showPage(c.startPage);
        if (c.selected >= 0)
            list.setSelectedIndex(c.selected);
        list.setGrid(c.rows, c.columns);
        EXPECT_EQ(list.rows(), c.rowsAfter);
        EXPECT_EQ(list.columns(), c.columnsAfter);
        EXPECT_EQ(list.page(), c.pageAfter) << c.rows << "x" << c.columns;
        EXPECT_LT(list.page(), list.pageCount());
        if (c.selected >= 0) {
            EXPECT_EQ(list.selectedIndex(), c.selected);
            EXPECT_FALSE(list.tileRect(c.selected).isEmpty());
        }
        // Dropping the selection leaves the next case steered only by the first tile in view.
        list.setSelectedIndex(-1);
    }
}

TEST_F(TileListTest, SelectionStaysWithinTheTilesThereAre) {
    fill(30);
    struct Case {
        int asked, selected, page;
    };
    // Cases run in order and the page column relies on it. Selecting a tile turns to its page,
    // e.g. 29 on page 2. An index outside 0 to 29 leaves the selection at -1 and the page where
    // the case before left it, 1 after selecting 13.
    const Case cases[] = {
        {0, 0, 0}, {29, 29, 2}, {13, 13, 1}, {30, -1, 1}, {-1, -1, 1}, {-7, -1, 1},
    };
    for (const Case& c : cases) {
        list.setSelectedIndex(c.asked);
        EXPECT_EQ(list.selectedIndex(), c.selected) << "asked for " << c.asked;
        EXPECT_EQ(list.page(), c.page) << "asked for " << c.asked;
        if (c.selected >= 0) {
            ASSERT_NE(list.selectedTile(), nullptr);
            EXPECT_EQ(list.selectedTile()->caption, QStringLiteral("Tile %1").arg(c.selected));
        } else {
            EXPECT_EQ(list.selectedTile(), nullptr);
        }
    }
}

TEST_F(TileListTest, TurningAwayFromTheSelectedTileDropsTheSelection) {
    fill(30);
    list.setSelectedIndex(5);
    // Showing the page that holds the selected tile keeps the selection; turning to any other page
    // clears it.
    list.showPage(0);
    EXPECT_EQ(list.selectedIndex(), 5);
    list.showPage(1);
    EXPECT_EQ(list.selectedIndex(), -1);
}

TEST_F(TileListTest, ClearRemovesTheTilesTheSelectionAndThePage) {
    fill(30);
    list.setSelectedIndex(20);
    list.clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.selectedIndex(), -1);
    // clear also returns to page 0.
    EXPECT_EQ(list.page(), 0);
    EXPECT_EQ(indicator(), QStringLiteral("Page 1 of 1"));
}

TEST_F(TileListTest, AppendGivesAFreshTileAtTheEnd) {
    // append returns a reference to the new tile, which the caller fills in place. A new tile has
    // empty text and icon, Fill placement and tag 0.
    Tile& tile = list.append();
    EXPECT_TRUE(tile.caption.isEmpty());
    EXPECT_TRUE(tile.iconFile.isEmpty());
    EXPECT_EQ(tile.placement, IconPlacement::Fill);
    EXPECT_EQ(tile.tag, 0);
    tile.caption = QStringLiteral("First");
    tile.tag = 42;
    list.append().caption = QStringLiteral("Second");
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.tile(0).caption, QStringLiteral("First"));
    EXPECT_EQ(list.tile(0).tag, 42);
    EXPECT_EQ(list.tile(1).caption, QStringLiteral("Second"));
}

TEST_F(TileListTest, ATileAppendedAfterAClearKeepsNothingOfTheTileBefore) {
    Tile& old = list.append();
    old.caption = QStringLiteral("Old");
    old.detail = QStringLiteral("old detail");
    old.badge = QStringLiteral("URL");
    old.iconFile = QStringLiteral("/old.png");
    old.placement = IconPlacement::Left;
    old.tag = 7;
    list.append().caption = QStringLiteral("Gone");
    list.clear();
    const Tile& fresh = list.append();
    EXPECT_EQ(list.count(), 1);
    EXPECT_TRUE(fresh.caption.isEmpty() && fresh.detail.isEmpty() && fresh.badge.isEmpty() &&
                fresh.iconFile.isEmpty());
    EXPECT_EQ(fresh.placement, IconPlacement::Fill);
    EXPECT_EQ(fresh.tag, 0);
    // tile throws std::out_of_range for an index past the end, which shows the second tile is
    // really gone.
    EXPECT_THROW(list.tile(1), std::out_of_range) << "the second tile went with the clear";
    EXPECT_EQ(indicator(), QStringLiteral("Page 1 of 1"));
}

TEST_F(TileListTest, UpdatesNestAndOnlyTheOutermostEndShowsTheNewTiles) {
    list.beginUpdate();
    // Updates nest by count, so the list stays updating until each beginUpdate has its endUpdate.
    list.beginUpdate();
    EXPECT_TRUE(list.isUpdating());
    for (int i = 0; i < 30; ++i)
        list.append();
    list.endUpdate();
    // After only the inner end, the indicator still shows the page count from before the appends.
    EXPECT_TRUE(list.isUpdating());
    EXPECT_EQ(indicator(), QStringLiteral("Page 1 of 1"));
    list.endUpdate();
    EXPECT_FALSE(list.isUpdating());
    EXPECT_EQ(indicator(), QStringLiteral("Page 1 of 3"));
    list.endUpdate(); // one too many is harmless
    EXPECT_FALSE(list.isUpdating());
}

TEST_F(TileListTest, TilesOfThePageSitInTheGridAndNowhereElse) {
    fill(30);
    list.showPage(1);
    rendered(); // lays out the page strip as showing would
    const QWidget* strip = list.findChild<QLabel*>(QStringLiteral("PageIndicator"))->parentWidget();
    // The grid is the area above the page strip, across the list's full width.
    const QRect grid(0, 0, list.width(), strip->geometry().top());
    for (int i = 0; i < list.count(); ++i) {
        const QRect rect = list.tileRect(i);
        // Page 1 of 3 × 4 holds tiles 12 to 23. Every other tile, like indices outside the list,
        // gets an empty rectangle.
        if (i < 12 || i >= 24) {
            EXPECT_TRUE(rect.isEmpty()) << "tile " << i << " is not on the page";
            continue;
        }
        ASSERT_FALSE(rect.isEmpty()) << "tile " << i;
        EXPECT_TRUE(grid.contains(rect)) << "tile " << i;
        // tileAt finds the tile at its centre and at both corners, so the tile's own area includes
        // its top-left and bottom-right pixels.
        EXPECT_EQ(list.tileAt(rect.center()), i);
        EXPECT_EQ(list.tileAt(rect.topLeft()), i);
        EXPECT_EQ(list.tileAt(rect.bottomRight()), i);
        // Each tile is checked against the earlier tiles of the page, so every pair is checked
        // once.
        for (int j = 12; j < i; ++j)
            EXPECT_FALSE(rect.intersects(list.tileRect(j))) << i << " overlaps " << j;
    }
    EXPECT_TRUE(list.tileRect(-1).isEmpty());
    EXPECT_TRUE(list.tileRect(30).isEmpty());
    // Tiles of a row are as wide as each other give or take a pixel.
    EXPECT_LE(std::abs(list.tileRect(12).width() - list.tileRect(15).width()), 1);
}

TEST_F(TileListTest, ClickingATileSelectsItAndReportsIt) {
    fill(30);
    list.showPage(1);
    // A press alone both selects and reports; no release is sent.
    press(list.tileRect(17).center());
    EXPECT_EQ(clicked, std::vector<int>{17});
    EXPECT_EQ(list.selectedIndex(), 17);

    press(list.tileRect(17).center()); // again: reported again
    EXPECT_EQ(clicked, (std::vector<int>{17, 17}));
}

TEST_F(TileListTest, ClicksBesideTheTilesOrWithOtherButtonsDoNothing) {
    fill(14); // page 2 holds two tiles and ten empty cells
    list.showPage(1);
    list.setSelectedIndex(12);
    const QRect first = list.tileRect(12);
    const QRect second = list.tileRect(13);
    const QPoint points[] = {
        {(first.right() + second.left()) / 2, first.center().y()}, // the gap between them
        {second.right() + first.width(), second.center().y()},     // an empty cell
        {first.center().x(), list.height() - 2},                   // the page strip
        {1, 1},                                                    // the margin
    };
    for (const QPoint& point : points) {
        EXPECT_EQ(list.tileAt(point), -1) << point.x() << "," << point.y();
        press(point);
    }
    // A right-button press on a tile neither reports it nor moves the selection away from 12.
    press(second.center(), Qt::RightButton);
    EXPECT_TRUE(clicked.empty());
    EXPECT_EQ(list.selectedIndex(), 12);
}

TEST_F(TileListTest, KeysMoveTheSelectionAndTurnPages) {
    fill(30); // 3 × 4: pages 0..11, 12..23, 24..29
    struct Case {
        int selected; // -1: none
        int key;
        int selectedAfter, pageAfter;
    };
    // On 3 × 4, Up and Down move by four, so 12 Up is 8 and 9 Down is 13, turning to page 1. Left
    // and Right step by one, even across page edges. Moves past tile 0 or 29 leave the selection
    // where it is. Down with nothing selected picks tile 0. PageUp, PageDown, Home and End turn
    // pages and drop the selection.
    const Case cases[] = {
        {5, Qt::Key_Right, 6, 0},  {5, Qt::Key_Left, 4, 0},   {11, Qt::Key_Right, 12, 1},
        {12, Qt::Key_Left, 11, 0}, {12, Qt::Key_Up, 8, 0},    {9, Qt::Key_Down, 13, 1},
        {0, Qt::Key_Left, 0, 0},   {0, Qt::Key_Up, 0, 0},     {29, Qt::Key_Right, 29, 2},
        {27, Qt::Key_Down, 27, 2}, {-1, Qt::Key_Down, 0, 0},  {5, Qt::Key_PageDown, -1, 1},
        {-1, Qt::Key_End, -1, 2},  {29, Qt::Key_Home, -1, 0}, {-1, Qt::Key_PageUp, -1, 0},
    };
    for (const Case& c : cases) {
        list.setSelectedIndex(c.selected);
        // With nothing selected, the page is reset so it does not depend on where the case before
        // left it.
        if (c.selected < 0)
            list.showPage(0);
        key(c.key);
        EXPECT_EQ(list.selectedIndex(), c.selectedAfter) << "from " << c.selected;
        EXPECT_EQ(list.page(), c.pageAfter) << "from " << c.selected;
    }
    // Moving the selection by key never emits itemClick.
    EXPECT_TRUE(clicked.empty());
}

TEST_F(TileListTest, ReturnAndEnterChooseTheSelectedTile) {
    fill(30);
    key(Qt::Key_Return); // nothing selected
    EXPECT_TRUE(clicked.empty());
    list.setSelectedIndex(20);
    key(Qt::Key_Return);
    key(Qt::Key_Enter);
    EXPECT_EQ(clicked, (std::vector<int>{20, 20}));
}

TEST_F(TileListTest, TheWheelTurnsOnePagePerNotch) {
    fill(30);
    struct Case {
        int angle, page;
    };
    // Each -120 turns forward a page until the last, page 2, where it stops, and 120 turns back.
    // Half notches add up: the first 60 leaves page 1 and the second turns to 0. From there -60
    // stays on 0 and the next -60 turns to 1.
    const Case cases[] = {
        {-120, 1}, {-120, 2}, {-120, 2}, {120, 1}, {60, 1}, {60, 0}, {-60, 0}, {-60, 1},
    };
    for (const Case& c : cases) {
        wheel(c.angle);
        EXPECT_EQ(list.page(), c.page) << c.angle;
    }
}

TEST_F(TileListTest, BusyShowsTheHourglass) {
    QWidget window;
    // Given a parent, the list is owned and deleted by the window.
    auto* inside = new TileList(QStringLiteral("Inside"), 3, 3, &window);
    inside->setBusy(true);
    // WA_SetCursor shows the wait cursor was set on the list itself.
    EXPECT_TRUE(inside->testAttribute(Qt::WA_SetCursor));
    EXPECT_EQ(inside->cursor().shape(), Qt::WaitCursor);
    inside->setBusy(false);
    // Leaving busy unsets the cursor rather than setting another shape, so the attribute clears.
    EXPECT_FALSE(inside->testAttribute(Qt::WA_SetCursor));
    EXPECT_NE(inside->cursor().shape(), Qt::WaitCursor);
}

TEST_F(TileListTest, ColoursAreKept) {
    // Default fill and caption colours. setFillColor takes the fill and gradient end, and
    // setTextColors takes the caption and detail colours.
    EXPECT_EQ(list.fillColor(), QColor(0xCD, 0x5C, 0x5C));
    EXPECT_EQ(list.captionColor(), QColor(0xF0, 0xF8, 0xFF));
    list.setFillColor(Qt::darkBlue, Qt::blue);
    list.setTextColors(Qt::yellow, Qt::white);
    EXPECT_EQ(list.fillColor(), QColor(Qt::darkBlue));
    EXPECT_EQ(list.gradientEndColor(), QColor(Qt::blue));
    EXPECT_EQ(list.captionColor(), QColor(Qt::yellow));
    EXPECT_EQ(list.detailColor(), QColor(Qt::white));
}

TEST_F(TileListTest, RendersAnEmptyListAndAHugeOne) {
    EXPECT_FALSE(rendered().isNull());
    fill(100000);
    // 100000 / 12 is 8333 full pages with 4 tiles over, so there are 8334 pages. The last page
    // holds 99996 to 99999, so 99995 sits on the page before.
    EXPECT_EQ(list.pageCount(), 8334);
    list.showPage(list.pageCount() - 1);
    EXPECT_FALSE(rendered().isNull());
    EXPECT_FALSE(list.tileRect(99999).isEmpty());
    EXPECT_TRUE(list.tileRect(0).isEmpty());
    EXPECT_TRUE(list.tileRect(99995).isEmpty());
}

TEST_F(TileListTest, PaintsTheTilesOfThePageOnly) {
    fill(13); // page 2: tile 12 and eleven empty cells
    // A solid green fill with no caption leaves the tile's centre plain fill colour.
    list.setFillColor(Qt::green, Qt::green);
    list.tile(12).caption.clear();
    list.showPage(1);
    const QImage image = rendered();
    const QRect shown = list.tileRect(12);
    EXPECT_EQ(QColor(image.pixel(shown.center())), QColor(Qt::green));
    // Where tile 13 would go, and where tile 1 sits on the first page, is background.
    const QPoint emptyCell = shown.center() + QPoint(shown.width() + 6, 0);
    EXPECT_NE(QColor(image.pixel(emptyCell)), QColor(Qt::green));
    // The cell to the right, where tile 13 would be, and the cell below are both empty. Matching
    // each other and not green, they carry no paint from tiles of another page.
    EXPECT_EQ(image.pixel(emptyCell), image.pixel(shown.center() + QPoint(0, shown.height() + 6)));
}

// Captions as tiles show them: the BookMarks list of the window as it
// opens (420 × 380) and of a small window (310 × 380).
struct CaptionCase {
    const char* caption;
    int width;
    int rows, columns; // the grid of a view mode
    IconPlacement placement;
    bool whole; // every letter shows, over at most two lines
};
// gtest prints a failing parameter through PrintTo; without it the struct would show as raw bytes.
void PrintTo(const CaptionCase& c, std::ostream* os) {
    *os << '"' << c.caption << "\" in " << c.rows << "x" << c.columns << " at " << c.width;
}

// Built on PictureFiles, so each tile can use the red picture file as its icon.
class TileCaptionTest : public PictureFiles, public ::testing::WithParamInterface<CaptionCase> {};

TEST_P(TileCaptionTest, WrapsToTwoLinesBeforeItIsCutAndTheToolTipHoldsItAll) {
    const CaptionCase& c = GetParam();
    TileList list(QStringLiteral("TileList2"), c.rows, c.columns);
    list.resize(c.width, 380);
    Tile& tile = list.append();
    tile.caption = QString::fromUtf8(c.caption);
    tile.detail = QStringLiteral("http://www.example.com/a/page/of/its/own");
    tile.iconFile = red;
    tile.placement = c.placement;

    const QStringList lines = list.captionLines(0);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_LE(lines.size(), 2);
    // Spaces are dropped before comparing, because a break between words may take the space with
    // it.
    const QString letters = QString::fromUtf8(c.caption).remove(QLatin1Char(' '));
    if (c.whole) {
        EXPECT_EQ(lines.join(QString()).remove(QLatin1Char(' ')).toStdString(),
                  letters.toStdString())
            << lines.join(QStringLiteral(" | ")).toStdString();
    } else {
        EXPECT_EQ(lines.size(), 2);
        // A caption cut short fills both lines and ends the second with an ellipsis, U+2026.
        EXPECT_TRUE(lines.last().endsWith(QChar(0x2026))) << "cut at the end of the second line";
    }
    // The tool tip holds the whole caption, HTML-escaped, and the detail, even when the tile cut
    // the caption.
    EXPECT_TRUE(list.toolTipText(0).contains(QString::fromUtf8(c.caption).toHtmlEscaped()));
    EXPECT_TRUE(list.toolTipText(0).contains(tile.detail));
}

INSTANTIATE_TEST_SUITE_P(
    Captions, TileCaptionTest,
    ::testing::Values(CaptionCase{"01-Must Delete", 310, 4, 2, IconPlacement::Fill, true},
                      CaptionCase{"10-Extremely Valuable", 420, 4, 2, IconPlacement::Fill, true},
                      CaptionCase{"Return", 310, 3, 4, IconPlacement::Left, true},
                      CaptionCase{"Weather and Travel", 310, 3, 3, IconPlacement::Fill, true},
                      CaptionCase{"Weather.com", 310, 3, 4, IconPlacement::Fill, true},
                      // Four narrow columns leave room for two short lines only.
                      CaptionCase{"Returns and Refunds", 310, 3, 4, IconPlacement::Fill, false},
                      CaptionCase{"A folder name far too long for two lines of any tile here", 420,
                                  3, 3, IconPlacement::Fill, false}));

TEST_F(PictureFiles, ANameWithoutSpacesBreaksAfterItsPunctuationRatherThanInsideAWord) {
    // The list of the window as it opens, three columns: no name fits on one line.
    TileList list(QStringLiteral("TileList2"), 3, 3);
    list.resize(420, 380);
    // None of these captions has a space, so any break must fall inside the name.
    for (const char* caption : {"Weather.url", "Work_Page.url", "news.example.org"}) {
        Tile& tile = list.append();
        tile.caption = QString::fromUtf8(caption);
        tile.iconFile = red;
        tile.placement = IconPlacement::Fill;
    }
    // The last breaks anywhere: after its punctuation it would not show whole.
    const QStringList expected[] = {
        {"Weather.", "url"}, {"Work_", "Page.url"}, {"news.exa", "mple.org"}};
    // Each caption breaks into exactly the two lines expected.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list.captionLines(i), expected[i])
            << list.captionLines(i).join(" | ").toStdString();
}

TEST_F(PictureFiles, ABadgeAboveTheWordsLeavesTheCaptionItsWholeWidth) {
    // Words stand in the middle of the tile, below its badge: an address
    // breaks as it would on a tile without one, not a few letters at a time.
    TileList list(QStringLiteral("TileList5"), 3, 3);
    list.resize(420, 480);
    // Two tiles alike but for the badge, so their captions must break the same way.
    for (const char* badge : {"", "EMail"}) {
        Tile& tile = list.append();
        tile.caption = QStringLiteral("noah.ito@apexmail.com");
        tile.detail = QStringLiteral("For updated college our before simple.");
        tile.badge = QString::fromUtf8(badge);
        tile.iconFile = red;
    }
    EXPECT_EQ(list.captionLines(1), list.captionLines(0))
        << list.captionLines(1).join(" | ").toStdString();
    EXPECT_GE(list.captionLines(1).value(0).size(), 6);
}

TEST_F(PictureFiles, TakesTheFirstFileThatHoldsAPicture) {
    struct Case {
        QString first, second;
        QSize expected; // invalid: no picture
    };
    // The first path that decodes wins. A missing file, a text file, an empty path and a folder
    // are all passed over, and when neither path decodes the pixmap is null.
    const Case cases[] = {
        {red, wide, {8, 8}},          {missing, wide, {16, 8}}, {garbage, wide, {16, 8}},
        {QString(), wide, {16, 8}},   {red, QString(), {8, 8}}, {garbage, missing, {}},
        {missing, missing, {}},       {missing, garbage, {}},   {QString(), QString(), {}},
        {folder.path(), red, {8, 8}}, // a folder is no picture
    };
    for (const Case& c : cases) {
        const QPixmap picture = cache.firstPicture(c.first, c.second);
        EXPECT_EQ(picture.isNull(), !c.expected.isValid()) << c.first.toStdString();
        if (c.expected.isValid()) {
            EXPECT_EQ(picture.size(), c.expected) << c.first.toStdString();
        }
        // firstUsable comes back empty exactly when no picture results.
        EXPECT_EQ(cache.firstUsable(c.first, c.second).isEmpty(), !c.expected.isValid());
    }
}

TEST_F(PictureFiles, DecodesAFileOnceUntilForgotten) {
    ASSERT_FALSE(cache.picture(red).isNull());
    ASSERT_TRUE(QFile::remove(red));
    EXPECT_FALSE(cache.picture(red).isNull()) << "read again although it was known";
    // Until forget, the picture decoded before is served even though its file is gone. After
    // forget, the next read finds no file.
    cache.forget();
    EXPECT_TRUE(cache.picture(red).isNull());
}

TEST_F(PictureFiles, RemembersMissingFilesUntilForgotten) {
    EXPECT_TRUE(cache.picture(missing).isNull());
    write(missing, Qt::green, QSize(4, 4));
    // A failed read is remembered as well, so the file written since stays unseen until forget.
    EXPECT_TRUE(cache.picture(missing).isNull());
    cache.forget();
    EXPECT_FALSE(cache.picture(missing).isNull());
}

TEST_F(PictureFiles, ScalesKeepingTheAspectAndKeepsTheResult) {
    struct Case {
        QSize box;
        qreal ratio;
        QSize pixels;
    };
    // For the 16 × 8 picture: a 24 × 24 box scales it by 1.5 to 24 × 12, and 32 × 8 is limited by
    // height to 16 × 8. At ratio 2 the box counts as 48 × 48 device pixels, giving 48 × 24 with
    // devicePixelRatio 2. A 4 × 4 box gives 4 × 2.
    const Case cases[] = {
        {{24, 24}, 1.0, {24, 12}},
        {{32, 8}, 1.0, {16, 8}},
        {{24, 24}, 2.0, {48, 24}},
        {{4, 4}, 1.0, {4, 2}},
    };
    for (const Case& c : cases) {
        const QPixmap once = cache.scaled(wide, c.box, c.ratio);
        EXPECT_EQ(once.size(), c.pixels);
        EXPECT_EQ(once.devicePixelRatio(), c.ratio);
        // Equal cacheKeys show the second call returns the kept pixmap rather than scaling again.
        EXPECT_EQ(cache.scaled(wide, c.box, c.ratio).cacheKey(), once.cacheKey());
    }
    EXPECT_TRUE(cache.scaled(missing, QSize(24, 24)).isNull());
    // A box with no width gives no pixmap.
    EXPECT_TRUE(cache.scaled(wide, QSize(0, 24)).isNull());
}

TEST_F(PictureFiles, TheOutermostBeginUpdateReadsThePicturesAfresh) {
    // The list needs no tiles here; only its beginUpdate is exercised.
    TileList list(QStringLiteral("Pictures"), 1, 1);
    ASSERT_FALSE(cache.picture(red).isNull());
    ASSERT_TRUE(QFile::remove(red));
    // The outermost beginUpdate forgets the cache, so the removed file now reads as missing.
    list.beginUpdate();
    EXPECT_TRUE(cache.picture(red).isNull());
    write(red, Qt::red, QSize(8, 8));
    list.beginUpdate(); // nested: the missing file stays known as missing
    EXPECT_TRUE(cache.picture(red).isNull());
    list.endUpdate();
    list.endUpdate();
}

TEST_F(PictureFiles, OnlyThePicturesOfTheVisiblePageAreRead) {
    // One row of two puts the first two tiles on page 0 and the third on page 1.
    TileList list(QStringLiteral("Pictures"), 1, 2);
    list.resize(400, 300);
    const QString returnIcon = folder.filePath(QStringLiteral("up.png"));
    write(returnIcon, Qt::yellow, QSize(32, 32));
    list.beginUpdate();
    Tile& back = list.append();
    back.caption = QStringLiteral("Return");
    back.iconFile = returnIcon;
    back.placement = IconPlacement::Left;
    Tile& shown = list.append();
    shown.caption = QStringLiteral("Shown");
    shown.detail = QStringLiteral("a rather long detail line that has to wrap or be cut short");
    shown.badge = QStringLiteral("URL");
    shown.iconFile = missing;
    // This tile's own icon file is missing, so it paints its fallback instead.
    shown.fallbackIconFile = red;
    list.append().iconFile = wide; // on the next page
    list.endUpdate();

    // Rendering paints page 0 only. Every file is then removed, so cache.picture can succeed only
    // for what painting already read.
    QImage image(list.size(), QImage::Format_ARGB32_Premultiplied);
    list.render(&image);
    ASSERT_TRUE(QFile::remove(returnIcon));
    ASSERT_TRUE(QFile::remove(red));
    ASSERT_TRUE(QFile::remove(wide));
    EXPECT_FALSE(cache.picture(returnIcon).isNull()) << "painted, so read";
    EXPECT_FALSE(cache.picture(red).isNull()) << "the fallback was painted, so read";
    EXPECT_TRUE(cache.picture(wide).isNull()) << "read although on another page";
}

} // namespace

// Captions of folder tiles in the lists of a small window: the words break
// between themselves, never inside one that the tile has room for.
struct WordsCase {
    const char* caption;
    int width;
    int rows, columns;
    IconPlacement placement;
    std::vector<const char*> lines; // none: a word longer than the tile, cut short
};
// Prints the caption, grid and width of a failing case.
void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << '"' << c.caption << "\" in " << c.rows << "x" << c.columns << " at " << c.width;
}

class TileCaptionWordsTest : public PictureFiles,
                             public ::testing::WithParamInterface<WordsCase> {};

TEST_P(TileCaptionWordsTest, BreakBetweenWordsAndCutOnlyAWordLongerThanTheTile) {
    const WordsCase& c = GetParam();
    TileList list(QStringLiteral("TileList2"), c.rows, c.columns);
    list.resize(c.width, 380);
    Tile& tile = list.append();
    tile.caption = QString::fromUtf8(c.caption);
    tile.detail = QStringLiteral("http://www.example.com/");
    tile.iconFile = red;
    tile.placement = c.placement;

    const QStringList lines = list.captionLines(0);
    const QString shown = lines.join(QStringLiteral(" | "));
    // The caption's own words, split at spaces, are what each line is checked against.
    const QStringList words = tile.caption.split(QLatin1Char(' '));
    const QChar ellipsis(0x2026);
    for (const QString& line : lines) {
        // A line holds whole words; only one cut short by an ellipsis may
        // end in the start of a word.
        QStringList inLine = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Only a line ending in the ellipsis may end with part of a word. That last piece, less
        // the ellipsis, must be empty or begin some word of the caption.
        if (line.endsWith(ellipsis)) {
            QString start = inLine.takeLast();
            start.chop(1);
            EXPECT_TRUE(start.isEmpty() || std::any_of(words.begin(), words.end(),
                                                       [&](auto w) { return w.startsWith(start); }))
                << shown.toStdString();
        }
        // Every other piece of every line must be a whole word of the caption.
        for (const QString& word : inLine)
            EXPECT_TRUE(words.contains(word)) << "a piece of a word: " << shown.toStdString();
    }
    // With no lines given, the tile is narrower than some word, so at least one line must end in
    // the ellipsis.
    if (c.lines.empty()) {
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](auto line) {
            return line.endsWith(ellipsis);
        })) << shown.toStdString();
    } else {
        QStringList expected;
        for (const char* line : c.lines)
            expected << QString::fromUtf8(line);
        // Compared as joined text, so a failure prints both layouts in full.
        EXPECT_EQ(shown.toStdString(), expected.join(QStringLiteral(" | ")).toStdString());
    }
}

// Widths 310 and 420 are a small window and the window as it opens; 240 is the list's minimum
// width.
INSTANTIATE_TEST_SUITE_P(
    Words, TileCaptionWordsTest,
    ::testing::Values(
        WordsCase{"Computers", 310, 3, 3, IconPlacement::Fill, {"Computers"}},
        WordsCase{
            "Downloads and Stuff", 310, 3, 3, IconPlacement::Fill, {"Downloads", "and Stuff"}},
        WordsCase{"Computers", 420, 3, 3, IconPlacement::Fill, {"Computers"}},
        WordsCase{
            "Downloads and Stuff", 420, 3, 3, IconPlacement::Fill, {"Downloads and", "Stuff"}},
        WordsCase{"Computers", 240, 4, 2, IconPlacement::Left, {"Computers"}},
        WordsCase{"Program Downloads", 240, 4, 2, IconPlacement::Left, {"Program", "Downloads"}},
        WordsCase{"My Computers", 420, 3, 3, IconPlacement::Fill, {"My Computers"}},
        // Four columns of a small window: tiles narrower than the word.
        WordsCase{"Computers", 310, 3, 4, IconPlacement::Fill, {}},
        WordsCase{"Home Computers and Networks", 310, 3, 4, IconPlacement::Fill, {}}));
