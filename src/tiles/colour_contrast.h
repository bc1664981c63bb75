#pragma once

#include <QColor>

namespace linkvale {

// The contrast ratio of two colours by their relative luminance, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The ink itself when it reads on the ground at the ratio asked; otherwise the
// ink moved towards black or white, whichever stands further from the ground,
// just far enough to read there.
QColor legibleOn(const QColor& ink, const QColor& ground, double ratio);

} // namespace linkvale
