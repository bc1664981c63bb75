#include "platform/window_placement.h"

#include <algorithm>

namespace linkvale {

QPoint besideWindow(const QRect& main, const QSize& size, const QRect& screen) {
    const int roomRight = screen.right() - main.right();
    const int roomLeft = main.left() - screen.left();
    int x;
    int y = main.top();
    if (roomRight >= size.width()) {
        x = main.right() + 1;
    } else if (roomLeft >= size.width()) {
        x = main.left() - size.width();
    } else {
        x = roomRight >= roomLeft ? screen.right() + 1 - size.width() : screen.left();
        y = screen.bottom() + 1 - size.height();
    }
    // A frame larger than the screen keeps its top-left corner, and so its
    // title bar, in reach.
    const auto within = [](int at, int length, int first, int last) {
        return std::max(first, std::min(at, last + 1 - length));
    };
    return {within(x, size.width(), screen.left(), screen.right()),
            within(y, size.height(), screen.top(), screen.bottom())};
}

} // namespace linkvale
