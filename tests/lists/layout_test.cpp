/*
 * Checks that LayoutListsTab sizes and stacks the lists tab's fields from the size of Panel4. For
 * each panel size, the full-width fields, the two rows of half-width boxes and the memo height
 * must match the table, and the controls below the memo must follow one another with fixed gaps.
 */
#include "lists/lists_tab.h"
#include "shared_choices.h"
#include "tiles/editing_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

int bottom(const QWidget* w) {
    return w->y() + w->height();
}

TEST(ListsLayout, FieldsFollowThePanelSize) {
    struct Case {
        int panelWidth, panelHeight, fieldWidth, halfWidth, memoHeight;
    };
    // Each field is 235 pixels narrower than the panel, so 700 gives 465. The memo is 350 pixels
    // shorter, so 800 gives 450 and 520 gives 170, and the memo takes up any change in height.
    const Case cases[] = {{700, 800, 465, 231, 450}, {702, 520, 467, 233, 170}};
    for (const Case& c : cases) {
        linkvale::testing::SharedChoices choices;
        ListsTab tab(choices.lists);
        tab.Panel4->resize(c.panelWidth, c.panelHeight);
        tab.LayoutListsTab();
        const auto at = ::testing::Message() << c.panelWidth << "x" << c.panelHeight;
        for (QWidget* field : std::initializer_list<QWidget*>{tab.Edit29, tab.Edit18, tab.Memo3,
                                                              tab.ListBox1, tab.Label24})
            EXPECT_EQ(field->width(), c.fieldWidth) << at << field->objectName().toStdString();
        for (QWidget* half : std::initializer_list<QWidget*>{tab.CMBGROUP3, tab.CMBPRIORTY3,
                                                             tab.CMBTIME, tab.CMBDURT})
            EXPECT_EQ(half->width(), c.halfWidth) << at << half->objectName().toStdString();
        EXPECT_EQ(tab.CMBPRIORTY3->x(), tab.CMBGROUP3->x() + c.halfWidth + 2) << at;
        EXPECT_EQ(tab.CMBDURT->x(), tab.CMBTIME->x() + c.halfWidth + 2) << at;
        EXPECT_EQ(tab.Memo3->height(), c.memoHeight) << at;
        EXPECT_EQ(tab.CMBTIME->y(), bottom(tab.Memo3) + 2) << at;
        EXPECT_EQ(tab.CMBDURT->y(), tab.CMBTIME->y()) << at;
        EXPECT_EQ(tab.ListBox1->y(), bottom(tab.CMBTIME) + 2) << at;
        EXPECT_EQ(tab.CHKAUTORUN->y(), bottom(tab.ListBox1) + 2) << at;
        EXPECT_EQ(tab.Label24->y(), bottom(tab.CHKAUTORUN) + 6) << at;
        // The last label must still fit inside the panel.
        EXPECT_LE(bottom(tab.Label24), c.panelHeight) << at;
    }
}

} // namespace
