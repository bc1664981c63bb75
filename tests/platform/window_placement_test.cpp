/*
 * Tests where besideWindow puts a new window of a given size relative to the main window, always
 * inside the given screen. When one side has room, the window goes there, level with main's top.
 * When neither side has room, it takes the roomier side and drops to the screen's bottom edge. A
 * window larger than the screen goes to the screen's top-left corner.
 */
#include "platform/window_placement.h"

#include <gtest/gtest.h>

namespace linkvale {
namespace {

// A window opened beside the main window leaves main's view free where the
// screen has room, and never leaves main's screen.
TEST(BesideWindow, GoesBesideTheMainWindowAndStaysOnItsScreen) {
    // The first screen; the main rectangles are given in these coordinates.
    const QRect screen(0, 0, 1400, 900);
    const QRect second(1400, 0, 1920, 1080); // a screen right of the first
    const QSize size(500, 400);
    const struct {
        const char* name;
        QRect main;
        QRect screen;
        QSize size;
        QPoint expected;
    } cases[] = {
        {"room on the right", QRect(100, 50, 600, 500), screen, size, QPoint(700, 50)},
        {"at the right edge", QRect(800, 50, 600, 500), screen, size, QPoint(300, 50)},
        {"partly past the right edge", QRect(1100, 50, 600, 500), screen, size, QPoint(600, 50)},
        {"filling the screen", screen, screen, size, QPoint(900, 500)},
        {"more room on the left", QRect(300, 0, 900, 600), screen, size, QPoint(0, 500)},
        {"more room on the right", QRect(100, 0, 900, 600), screen, size, QPoint(900, 500)},
        {"low on the screen", QRect(100, 600, 600, 500), screen, size, QPoint(700, 500)},
        {"above the screen's top", QRect(100, -80, 600, 500), screen, size, QPoint(700, 0)},
        {"filling the second screen", second, second, size, QPoint(2820, 680)},
        {"at the second screen's left edge", QRect(1400, 100, 1500, 700), second, size,
         QPoint(2820, 680)},
        {"larger than the screen", QRect(100, 50, 600, 500), screen, QSize(1600, 1000),
         QPoint(0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // For example, for "more room on the left" the main window spans x 300 to 1200. That
        // leaves 300 on the left and 200 on the right, so the window goes to x 0 and y 900 - 400 =
        // 500.
        const QPoint at = besideWindow(c.main, c.size, c.screen);
        EXPECT_EQ(at, c.expected);
    }
}

} // namespace
} // namespace linkvale
