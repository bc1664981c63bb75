#include "store_test_support.h"
#include "tiles/field_binding.h"
#include "user_input.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// A browsed record whose name and memo the user types into.
class FieldBindingTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.setFileName(dir.filePath(QStringLiteral("Kinds.cds")));
        table.createEmpty();
        addRecord(table, {{"Name", QStringLiteral("abc")}});
        binding.bind(&name, QStringLiteral("Name"));
        binding.bind(&memo, QStringLiteral("Memo"));
    }

    QTemporaryDir dir;
    Table table{everyKindDefinition()};
    FieldBinding binding{table};
    QLineEdit name;
    QPlainTextEdit memo;
};

TEST_F(FieldBindingTest, TypingIntoABrowsedRecordKeepsEveryKeyWhereItWasTyped) {
    // The first key puts the record into edit state; the refill that follows
    // must not move the cursor of the box being typed into.
    typeKeys(&memo, QStringLiteral("note"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("note"));
    EXPECT_EQ(table.text(QStringLiteral("Memo")), QStringLiteral("note"));

    table.post();
    name.setCursorPosition(0);
    typeKeys(&name, QStringLiteral("XY"));
    EXPECT_EQ(name.text(), QStringLiteral("XYabc"));
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("XYabc"));

    // The name holds ten characters: the box shows what is stored.
    name.end(false);
    typeKeys(&name, QStringLiteral("123456"));
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("XYabc12345"));
    EXPECT_EQ(name.text(), QStringLiteral("XYabc12345"));
}

TEST_F(FieldBindingTest, AnotherRecordRefillsTheBoxes) {
    addRecord(table, {{"Name", QStringLiteral("second")}, {"Memo", QStringLiteral("text")}});
    EXPECT_EQ(name.text(), QStringLiteral("second"));
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("text"));
    table.first();
    EXPECT_EQ(name.text(), QStringLiteral("abc"));
    EXPECT_EQ(memo.toPlainText(), QString());
}

} // namespace
