#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace linkvale {

// Where a window whose frame has `size` goes beside the frame `main` on the
// free area `screen` of main's screen: to the right of main when it fits
// there, else to its left, with its top at main's top. When neither side
// has the room it goes into the screen's corner below the side with more
// room, covering as little of main as it can and leaving main's tool bars
// in reach. The whole frame stays on the screen.
QPoint besideWindow(const QRect& main, const QSize& size, const QRect& screen);

} // namespace linkvale
