#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace linkvale {

// Where a window whose frame has `size` goes beside the frame `main` on the
// free area `screen` of main's screen: to the right of main when it fits
// there, else to its left; when neither side has the room, against the
// screen edge with more room, so it covers as little of main as it can.
// Its top is main's top; the whole frame stays on the screen.
QPoint besideWindow(const QRect& main, const QSize& size, const QRect& screen);

} // namespace linkvale
