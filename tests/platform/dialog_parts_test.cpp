#include "platform/dialog_parts.h"

#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

namespace linkvale {
namespace {

// A window placed beside the main window must not hang off the screen,
// whichever edge it passes; one that fits stays where it was put.
TEST(KeepOnScreen, BringsAWindowBackInsideTheScreenAndLeavesOneThatFits) {
    QWidget probe;
    const QRect room = probe.screen()->availableGeometry();
    const QSize size(room.width() / 2, room.height() / 2);
    struct Case {
        const char* name;
        QPoint placed;
    };
    const Case cases[] = {
        {"past the right edge", room.topRight() - QPoint(size.width() / 2, -10)},
        {"past the bottom edge", room.bottomLeft() - QPoint(-10, size.height() / 3)},
        {"past both", room.bottomRight() - QPoint(10, 10)},
        {"above and left of the screen", room.topLeft() - QPoint(40, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(size);
        window.move(c.placed);
        window.show();
        keepOnScreen(window);
        EXPECT_TRUE(room.contains(window.frameGeometry()));
    }
    QWidget fitting;
    fitting.resize(size);
    const QPoint inside = room.topLeft() + QPoint(20, 30);
    fitting.move(inside);
    fitting.show();
    keepOnScreen(fitting);
    EXPECT_EQ(fitting.pos(), inside);
}

} // namespace
} // namespace linkvale
