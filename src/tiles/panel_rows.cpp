/*
 * Lays out an editing panel's rows as rectangles. planRows first decides whether captions sit
 * beside the fields or above them. It then sums every row's least height to find the spare height
 * and walks the rows from top to bottom, giving each stretching row its share and placing its
 * caption and fields. sideBySide splits one row's width among its fields.
 */
#include "tiles/panel_rows.h"

#include "tiles/layout_rules.h"

#include <algorithm>

namespace linkvale {

namespace {

// The caption column and field widths of the panels' own layouts.
constexpr int FieldLeft = 220;
constexpr int RightMargin = 15;
constexpr int StackedMargin = 10;
constexpr int LeastFieldWidth = 200;
constexpr int Top = 8;
constexpr int Gap = 4;
constexpr int CaptionHeight = 18;
constexpr int FieldGap = 2;

QList<QRect> sideBySide(int left, int top, int width, int height, int count) {
    QList<QRect> places;
    if (count <= 0)
        return places;
    // Two fields split the width as the panels' own layouts do.
    const int each = count == 2 ? roundedHalf(width) - 1 : (width - FieldGap * (count - 1)) / count;
    // For three fields in 600 pixels, each is (600 - 4) / 3 = 198 wide, so they start at left + 0,
    // left + 200 and left + 400.
    int x = left;
    for (int i = 0; i < count; ++i) {
        places.append(QRect(x, top, each, height));
        x += each + FieldGap;
    }
    return places;
}

} // namespace

RowsPlan planRows(const QList<RowNeed>& rows, int width, int height) {
    RowsPlan plan;
    // Stacks when the side column would leave the fields under 200 pixels: a 400-wide panel gives
    // 400 - 220 - 15 = 165, so its captions go above.
    plan.stacked = width - FieldLeft - RightMargin < LeastFieldWidth;
    const int fieldLeft = plan.stacked ? StackedMargin : FieldLeft;
    const int fieldWidth =
        plan.stacked ? width - 2 * StackedMargin : width - FieldLeft - RightMargin;
    const auto captionRoom = [&plan](const RowNeed& row) {
        return plan.stacked && row.captioned ? CaptionHeight : 0;
    };

    int least = Top;
    int stretches = 0;
    for (const RowNeed& row : rows) {
        least += captionRoom(row) + row.least + Gap;
        stretches += row.stretch;
    }
    // With no stretching row, or a panel shorter than the least, nothing is spare and every row
    // keeps its least height, so the plan may end below the panel.
    const int spare = stretches > 0 ? std::max(0, height - least) : 0;

    int top = Top;
    int given = 0;
    int stretchSeen = 0;
    for (const RowNeed& row : rows) {
        RowPlace place;
        int fieldHeight = row.least;
        if (row.stretch > 0) {
            stretchSeen += row.stretch;
            // Shares are handed out cumulatively so the last one takes what rounding left.
            const int upTo = spare * stretchSeen / stretches;
            fieldHeight += upTo - given;
            given = upTo;
        }
        if (row.captioned) {
            place.caption = plan.stacked ? QRect(StackedMargin, top, fieldWidth, CaptionHeight)
                                         : QRect(StackedMargin, top + 2, FieldLeft - 20, 22);
        }
        top += captionRoom(row);
        if (!row.captioned && row.textWidth > fieldWidth)
            place.fields = sideBySide(StackedMargin, top, width - StackedMargin - RightMargin,
                                      fieldHeight, row.fields);
        else
            place.fields = sideBySide(fieldLeft, top, fieldWidth, fieldHeight, row.fields);
        top += fieldHeight + Gap;
        plan.rows.append(place);
    }
    plan.height = top;
    return plan;
}

} // namespace linkvale
