/*
 * Checks that EmailTab's LayoutEMailTab sizes and places its fields from the size of Panel6. It
 * expects full-width fields, half-width pairs two pixels apart, a memo whose height follows the
 * panel, and rows stacked below the memo with two-pixel gaps. Each case builds a fresh tab,
 * resizes the panel, lays it out and compares every measure, tagging each failure with the panel
 * size.
 */
#include "email/email_tab.h"
#include "shared_choices.h"
#include "tiles/editing_panel.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// The first pixel row past the widget, used to check the two-pixel gap to whatever follows it.
int bottom(const QWidget* w) {
    return w->y() + w->height();
}

TEST(EMailLayout, FieldsFollowThePanelSize) {
    // The panels differ by one or two pixels, so every measure must follow the panel exactly:
    // 702x803 gives 467-wide fields and a 343 memo, whose half, 171.5, rounds to the even 172.
    struct Case {
        int panelWidth, panelHeight, fieldWidth, halfWidth, memoHeight, dateOffset;
    };
    // A memo 341 high puts the date at 170 (170.5 rounds to the even neighbour).
    const Case cases[] = {{700, 800, 465, 231, 340, 170},
                          {700, 801, 465, 231, 341, 170},
                          {702, 803, 467, 233, 343, 172}};
    for (const Case& c : cases) {
        linkvale::testing::SharedChoices choices;
        EmailTab tab(choices.lists);
        tab.Panel6->resize(c.panelWidth, c.panelHeight);
        tab.LayoutEMailTab();
        const auto at = ::testing::Message() << c.panelWidth << "x" << c.panelHeight;
        for (QWidget* field : std::initializer_list<QWidget*>{
                 tab.Edit19, tab.Edit20, tab.Edit21, tab.LISTEMFLDR, tab.Label36, tab.Memo4})
            EXPECT_EQ(field->width(), c.fieldWidth) << at << field->objectName().toStdString();
        for (QWidget* half : std::initializer_list<QWidget*>{tab.CMBGROUP4, tab.CMBPRIORTY4,
                                                             tab.Edit22, tab.Edit23})
            EXPECT_EQ(half->width(), c.halfWidth) << at << half->objectName().toStdString();
        EXPECT_EQ(tab.CMBPRIORTY4->x(), tab.CMBGROUP4->x() + c.halfWidth + 2) << at;
        EXPECT_EQ(tab.Edit23->x(), tab.Edit22->x() + c.halfWidth + 2) << at;
        EXPECT_EQ(tab.Memo4->height(), c.memoHeight) << at;
        EXPECT_EQ(tab.DateEdit1->y(), tab.Memo4->y() + c.dateOffset) << at;
        EXPECT_EQ(tab.Label37->y(), tab.DateEdit1->y() - 20) << at;
        EXPECT_EQ(tab.Edit22->y(), bottom(tab.Memo4) + 2) << at;
        EXPECT_EQ(tab.Edit23->y(), tab.Edit22->y()) << at;
        EXPECT_EQ(tab.LISTEMFLDR->y(), bottom(tab.Edit23) + 2) << at;
        // The folder list takes the height the memo and the fixed rows leave: 800 - 340 - 235
        // gives 225 in the first case.
        EXPECT_EQ(tab.LISTEMFLDR->height(), c.panelHeight - c.memoHeight - 235) << at;
        EXPECT_EQ(tab.Label34->y(), tab.Edit23->y() + 2) << at;
        EXPECT_EQ(tab.Label35->y(), tab.LISTEMFLDR->y() + 2) << at;
        EXPECT_EQ(tab.Label36->y(), bottom(tab.LISTEMFLDR) + 2) << at;
        EXPECT_LE(bottom(tab.Label36), c.panelHeight) << at;
    }
}

} // namespace
