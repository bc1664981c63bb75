/*
 * Measures the contrast of two colours by relative luminance and shifts an ink colour until it
 * reaches a wanted ratio. legibleOn keeps an ink that already reads; otherwise it picks white or
 * black, whichever contrasts more with the ground, and bisects how far to mix towards it.
 */
#include "tiles/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace linkvale {

namespace {

double luminance(const QColor& colour) {
    const auto linear = [](double c) {
        // Turns a 0..1 sRGB channel into linear light; very dark values take the straight segment
        // instead of the power curve.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double shareOfTo) {
    const auto channel = [shareOfTo](double a, double b) { return a + (b - a) * shareOfTo; };
    return QColor::fromRgbF(static_cast<float>(channel(from.redF(), to.redF())),
                            static_cast<float>(channel(from.greenF(), to.greenF())),
                            static_cast<float>(channel(from.blueF(), to.blueF())));
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    // The 0.05 keeps the ratio finite on black: black on white gives (1 + 0.05) / (0 + 0.05) = 21,
    // and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor legibleOn(const QColor& ink, const QColor& ground, double ratio) {
    if (contrastRatio(ink, ground) >= ratio)
        return ink;
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor end = contrastRatio(white, ground) >= contrastRatio(black, ground) ? white : black;
    // The least move towards the end that reads: found by halving, in steps
    // finer than one level of a channel.
    double low = 0.0;
    double high = 1.0;
    // Twelve halvings narrow the share to 1/4096, finer than one level of an 8-bit channel
    // (1/255). If even the end colour misses the ratio, high stays 1.0 and the end colour itself
    // is returned.
    for (int step = 0; step < 12; ++step) {
        const double middle = (low + high) / 2;
        if (contrastRatio(mixed(ink, end, middle), ground) >= ratio)
            high = middle;
        else
            low = middle;
    }
    return mixed(ink, end, high);
}

} // namespace linkvale
