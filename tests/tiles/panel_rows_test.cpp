/*
 * Checks how planRows places the captions and fields of a record panel's rows for a given width
 * and height, and how much height leastRowsHeight reports they need. Going by the cases, a RowNeed
 * gives in order: whether the row has a caption, how many fields share it, its least height and
 * its stretch weight. The tests read the caption and field rectangles in the returned RowsPlan and
 * its total height.
 */
#include "tiles/panel_rows.h"

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// A name field, a memo and a folder list that stretch one to two, and a
// status line: the rows of a record panel.
const QList<RowNeed> recordRows = {
    {true, 1, 26, 0}, {true, 2, 26, 0}, {true, 1, 44, 1}, {true, 1, 48, 2}, {false, 1, 20, 0}};

TEST(PanelRows, CaptionsStayBesideTheFieldsUntilTheFieldsGrowTooNarrow) {
    struct Case {
        int width;
        bool stacked;
        int fieldLeft, fieldWidth, halfWidth;
    };
    // At 435 the single field is exactly 200 wide beside the captions. One pixel narrower, the
    // plan stacks each caption above its field, so the fields start at the 10-pixel margin instead
    // of 220.
    const Case cases[] = {
        {700, false, 220, 465, 231}, // as the panels' own layouts
        {435, false, 220, 200, 99},  // the narrowest with captions beside
        {434, true, 10, 414, 206},
        {300, true, 10, 280, 139},
    };
    for (const Case& c : cases) {
        // Height 0 is below any least height, so the plan keeps every row at its least height.
        const RowsPlan plan = planRows(recordRows, c.width, 0);
        const auto at = ::testing::Message() << "width " << c.width;
        EXPECT_EQ(plan.stacked, c.stacked) << at;
        for (const RowPlace& row : plan.rows) {
            EXPECT_EQ(row.fields.first().x(), c.fieldLeft) << at;
            EXPECT_LE(row.fields.last().right(), c.width - 1) << at;
        }
        EXPECT_EQ(plan.rows[0].fields[0].width(), c.fieldWidth) << at;
        EXPECT_EQ(plan.rows[1].fields[0].width(), c.halfWidth) << at;
        // The second field of the two-field row follows the first after a 2-pixel gap, e.g. 220 +
        // 231 + 2 = 453 at width 700.
        EXPECT_EQ(plan.rows[1].fields[1].x(), c.fieldLeft + c.halfWidth + 2) << at;
        for (int i = 0; i < 4; ++i) {
            const QRect caption = plan.rows[i].caption;
            const QRect field = plan.rows[i].fields[0];
            if (c.stacked)
                EXPECT_LE(caption.bottom(), field.top()) << at << " row " << i;
            else
                EXPECT_LE(caption.right(), field.left()) << at << " row " << i;
        }
        // The status row has no caption, so its caption rectangle stays null.
        EXPECT_TRUE(plan.rows[4].caption.isNull()) << at;
    }
}

TEST(PanelRows, SpareHeightGoesToWhatStretchesAndNothingShrinksBelowItsLeast) {
    const int least = leastRowsHeight(recordRows, 700);
    struct Case {
        int height, memo, folders;
    };
    // Spare height goes one to two. With 90 to spare the memo gains 30 (74) and the folders 60
    // (108). At 91 the odd pixel goes to the folders (109). Below least, the plan keeps the least
    // heights and reports least as its height.
    const Case cases[] = {
        {least - 100, 44, 48}, // too short: the plan scrolls rather than squeezes
        {least, 44, 48},
        {least + 90, 74, 108},
        {least + 91, 74, 109}, // rounding goes to the last that stretches
    };
    for (const Case& c : cases) {
        const RowsPlan plan = planRows(recordRows, 700, c.height);
        const auto at = ::testing::Message() << "height " << c.height << " least " << least;
        EXPECT_EQ(plan.rows[2].fields[0].height(), c.memo) << at;
        EXPECT_EQ(plan.rows[3].fields[0].height(), c.folders) << at;
        EXPECT_EQ(plan.height, std::max(least, c.height)) << at;
        // Each row's field starts below the bottom of the row before, so stretching never makes
        // rows overlap.
        for (qsizetype i = 1; i < plan.rows.size(); ++i)
            EXPECT_GT(plan.rows[i].fields[0].top(), plan.rows[i - 1].fields[0].bottom()) << at;
    }
    // Captions above the fields take their own lines.
    EXPECT_GT(leastRowsHeight(recordRows, 300), least);
}

TEST(PanelRows, ARowWithoutCaptionTakesTheCaptionsRoomOnlyWhenItsTextNeedsIt) {
    struct Case {
        int textWidth, left;
    };
    // At 435 there are 200 pixels beside the captions. Text of up to 200 keeps the field there at
    // 220, while 201 moves it to the margin at 10.
    const Case cases[] = {{0, 220}, {200, 220}, {201, 10}};
    for (const Case& c : cases) {
        const RowsPlan plan = planRows({{false, 1, 22, 0, c.textWidth}}, 435, 0);
        EXPECT_EQ(plan.rows[0].fields[0].x(), c.left) << "text " << c.textWidth;
        EXPECT_LE(plan.rows[0].fields[0].right(), 434) << "text " << c.textWidth;
    }
}

} // namespace
