/*
 * Checks that the group boxes and priority boxes across the program's windows, found by
 * object-name patterns, offer the shared choices. Every group box must list the GroupName values
 * of ClientDataSet8 in table order and pick up a group added after start. Every priority box must
 * list ten entries of PRIORITY_ARR, skipping its first. The fixed box counts make a renamed box
 * fail the test instead of dropping out of the check unseen.
 */
#include "browsing_fixture.h"

#include "store/standard_values.h"

#include <QRegularExpression>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The boxes of every window that offer a shared choice, found by their names.
class SharedChoicesTest : public BrowsingTest {
protected:
    QList<QComboBox*> boxesNamed(const char* pattern) {
        // Matched against the whole object name, so CMBGROUP and CMBGROUP4 match but CMBGROUPX
        // does not.
        const QRegularExpression name(QString::fromLatin1(pattern));
        QList<QComboBox*> boxes;
        for (QComboBox* box : main().findChildren<QComboBox*>())
            if (name.match(box->objectName()).hasMatch())
                boxes.append(box);
        return boxes;
    }
    QStringList storedGroups() {
        QStringList names;
        Table& groups = main().tables().ClientDataSet8;
        // Collected in the table's record order, so the comparison also checks the order of the
        // items.
        groups.forEachRecord([&](const Table::RecordView& group) {
            names.append(group.text(groups.fieldIndex(QStringLiteral("GroupName"))));
        });
        return names;
    }
    static QStringList itemsOf(const QComboBox& box) {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items.append(box.itemText(i));
        return items;
    }
};

TEST_F(SharedChoicesTest, EveryGroupBoxOffersTheStoredGroupsAndANewOne) {
    start();
    // The four record tabs, the Internet tab's group editor and the options window.
    const QList<QComboBox*> boxes = boxesNamed("^CMBGROUP\\d*$");
    ASSERT_EQ(boxes.size(), 6);
    ASSERT_FALSE(storedGroups().isEmpty());
    for (const QComboBox* box : boxes)
        EXPECT_EQ(itemsOf(*box), storedGroups()) << box->objectName().toStdString();

    Table& groups = main().tables().ClientDataSet8;
    // The group is added straight through the table, and each box must show it without a restart.
    groups.append();
    groups.setField(QStringLiteral("GroupName"), QStringLiteral("Hobbies"));
    groups.post();
    for (const QComboBox* box : boxes)
        EXPECT_TRUE(itemsOf(*box).contains(QStringLiteral("Hobbies")))
            << box->objectName().toStdString();
}

TEST_F(SharedChoicesTest, EveryPriorityBoxOffersTheTenPriorities) {
    start();
    // The four record tabs and the options window.
    const QList<QComboBox*> boxes = boxesNamed("^CMBPRIORI?TY\\d*$");
    ASSERT_EQ(boxes.size(), 5);
    for (const QComboBox* box : boxes)
        EXPECT_EQ(itemsOf(*box), PRIORITY_ARR().mid(1, 10)) << box->objectName().toStdString();
}

} // namespace
