/*
 * Tests the filter grammar reader and its quoting helper, then a table's filter over six records
 * of every field kind. parseFilterExpression turns bracketed field names, one of three operators
 * and single-quoted values joined by an upper-case " AND " into a FilterTerm list, and refuses any
 * other text with a TableError quoting it. quoteFilterValue doubles inner quotes so that any value
 * reads back whole. The fixture fills a table in SetUp, and idsPassing applies a filter and walks
 * the ID field. Later cases add records, set sort keys and edit records to check that the filtered
 * view keeps up.
 */
#include "store/filter_expression.h"
#include "store/table.h"
#include "store/table_error.h"

#include "store_test_support.h"

#include <gtest/gtest.h>

#include <random>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

using Op = FilterTerm::Op;

// The "a AND b" case shows that " AND " inside a quoted value belongs to the value and does not
// join terms. An empty or all-blank text gives no terms at all.
TEST(FilterExpression, ReadsComparisonsJoinedByAnd) {
    struct Case {
        const char* text;
        QList<FilterTerm> terms;
    };
    const Case cases[] = {
        {"[Group] = 'Travel'", {{"Group", Op::Equal, "Travel"}}},
        {"[Group] = 'O''Brien'", {{"Group", Op::Equal, "O'Brien"}}},
        {"[Group]='x'", {{"Group", Op::Equal, "x"}}},
        {"[A] >= '1' AND [A] <= '2'",
         {{"A", Op::GreaterOrEqual, "1"}, {"A", Op::LessOrEqual, "2"}}},
        {"[ParentFldr] = '' AND [Folder] = 'a AND b'",
         {{"ParentFldr", Op::Equal, ""}, {"Folder", Op::Equal, "a AND b"}}},
        {"[X] = ''''", {{"X", Op::Equal, "'"}}},
        {"", {}},
        {"   ", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseFilterExpression(QString::fromUtf8(c.text)), c.terms) << c.text;
}

// Among the refusals are a lower-case "and", an AND not set off by spaces, a trailing AND and an
// empty field name.
TEST(FilterExpression, RefusesAnyOtherTextQuotingIt) {
    const char* refused[] = {
        "Group = 'Travel'",    // no brackets
        "[Group] == 'Travel'", // unknown operator
        "[Group] <> 'Travel'",
        "[Group] > 'Travel'",
        "[Group] = Travel", // value not quoted
        "[Group] = \"Travel\"",
        "[Group] = 'Travel",   // quote not closed
        "[Group] = 'O'Brien'", // inner quote not doubled
        "[Group] = 'a' OR [Group] = 'b'",
        "[Group] = 'a' and [Group] = 'b'",
        "[Group] = 'a'AND [Group] = 'b'",
        "[Group] = 'a' AND",
        "[] = 'a'",
        "[Group = 'a'",
    };
    // The expected message fragment is the text wrapped in double quotes. For "Group = 'Travel'"
    // the message must contain "\"Group = 'Travel'\"".
    for (const char* text : refused)
        expectTableError([&] { parseFilterExpression(QLatin1String(text)); },
                         QStringLiteral("\"%1\"").arg(QLatin1String(text)));
}

TEST(FilterExpression, QuotesValuesAsTheReaderExpects) {
    EXPECT_EQ(QStringLiteral("[Group] = ") + quoteFilterValue(QStringLiteral("O'Brien")),
              QStringLiteral("[Group] = 'O''Brien'"));
    // Left unquoted, this text would read as a second term " AND [x] = ". Quoted, it must come
    // back as one value.
    const QString tricky = QStringLiteral("it's ' AND [x] = '");
    EXPECT_EQ(parseFilterExpression(QStringLiteral("[G] = ") + quoteFilterValue(tricky)),
              (QList<FilterTerm>{{"G", Op::Equal, tricky}}));
}

TEST(FilterExpression, AnyTextEitherReadsOrIsRefusedAndQuotedValuesComeBackWhole) {
    // Texts made of the grammar's own pieces, shuffled: the reader must never
    // do anything but return terms or refuse with a TableError.
    const QString pieces[] = {"[",  "]",   "Group", " ", "=",      ">=", "<=",           "'",
                              "''", "AND", " AND ", "x", "\u00e9", "\t", "[Group] = 'a'"};
    // The fixed seed 7 makes all 20000 rounds the same on every run, so any failure repeats.
    std::mt19937 random(7);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        // Each text has 0 to 11 pieces, since n is random() % 12. With zero pieces the text is
        // empty, which reads as no terms.
        for (auto n = random() % 12; n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        try {
            // Any term that does read must have a field name, matching the refusal of "[]".
            for (const FilterTerm& term : parseFilterExpression(text))
                EXPECT_FALSE(term.field.isEmpty()) << text.toStdString();
        } catch (const TableError& error) {
            // On refusal, the message must contain the whole text, as RefusesAnyOtherTextQuotingIt
            // requires.
            EXPECT_TRUE(error.message().contains(text)) << text.toStdString();
        }
        // Whatever the random text holds (brackets, tabs, é, stray quotes), quoted as the value of
        // two terms it must come back unchanged in both.
        const QString value = text;
        EXPECT_EQ(parseFilterExpression(QStringLiteral("[F] <= ") + quoteFilterValue(value) +
                                        QStringLiteral(" AND [G] = ") + quoteFilterValue(value)),
                  (QList<FilterTerm>{{"F", Op::LessOrEqual, value}, {"G", Op::Equal, value}}));
    }
}

class TableFilterTest : public ::testing::Test {
protected:
    // The cases below refer to these six records as IDs "1" to "6", in the order they are added.
    // Record 4 has an empty name and no count, day or flag. Record 5 has a null name.
    void SetUp() override {
        table.createEmpty();
        struct Row {
            QVariant name, count, day, stamp, flag;
        };
        const Row rows[] = {
            {"O'Brien", 5, QDate(2024, 1, 31), QDateTime(QDate(2024, 1, 31), QTime(23, 0)), true},
            {"apple", 10, QDate(2024, 2, 1), QDateTime(QDate(2024, 2, 1), QTime(8, 0)), false},
            {"Banana", -3, QDate(2024, 2, 29), QVariant(), true},
            {"", QVariant(), QVariant(), QDateTime(QDate(2023, 12, 31), QTime(0, 0)), QVariant()},
            {QVariant(), 10, QDate(2025, 1, 1), QVariant(), false},
            {"banana", 7, QDate(2024, 3, 1), QDateTime(QDate(2024, 3, 1), QTime(12, 0)), true},
        };
        for (const Row& row : rows)
            addRecord(table, {{"Name", row.name},
                              {"Count", row.count},
                              {"Day", row.day},
                              {"Stamp", row.stamp},
                              {"Flag", row.flag}});
    }

    // Checking recordCount against the walk proves that the count also reflects the filter, not
    // just the records visited.
    QStringList idsPassing(const QString& expression) {
        table.setFilter(expression);
        QStringList ids = walk(table, QStringLiteral("ID"));
        EXPECT_EQ(table.recordCount(), ids.size());
        return ids;
    }

    Table table{everyKindDefinition()};
};

TEST_F(TableFilterTest, ComparesEachFieldByItsKind) {
    struct Case {
        const char* expression;
        QStringList ids;
    };
    // Counts compare as numbers: ">= '7'" passes 10, 10 and 7 (IDs 2, 5, 6), whereas as texts "10"
    // would fall below "7". A missing value sorts before -1, so "<= '-1'" gives 3 and 4. Likewise
    // records 3 and 5, which have no stamp, pass "[Stamp] <= ...". An empty name and a null name
    // both equal ''.
    const Case cases[] = {
        {"[Name] = 'O''Brien'", {"1"}},
        {"[Name] = 'banana'", {"6"}},                     // exact case
        {"[Name] = ''", {"4", "5"}},                      // empty or null
        {"[name] >= 'b' AND [NAME] <= 'bz'", {"3", "6"}}, // text order folds case
        {"[Name] <= 'apple'", {"2", "4", "5"}},
        {"[Count] >= '7'", {"2", "5", "6"}}, // as numbers, not texts
        {"[Count] <= '-1'", {"3", "4"}},     // no value sorts first
        {"[Count] = ''", {"4"}},             // no value
        {"[Count] >= ''", {"1", "2", "3", "4", "5", "6"}},
        {"[Day] >= '2024-02-01' AND [Day] <= '2024-02-29'", {"2", "3"}},
        {"[Stamp] <= '2024-01-31T23:00:00'", {"1", "3", "4", "5"}},
        {"[Stamp] >= '2024-02-01'", {"2", "6"}},
        {"[Flag] = 'True'", {"1", "3", "6"}},
        {"[Flag] = 'false'", {"2", "5"}},
        {"[ID] = '3'", {"3"}},
        {"[Count] = '10' AND [Name] = ''", {"5"}},
        {"", {"1", "2", "3", "4", "5", "6"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsPassing(QLatin1String(c.expression)), c.ids) << c.expression;
}

TEST_F(TableFilterTest, AnExactTextOrASpanOfTheSortFieldFindsTheSameRecordsInTheSortOrder) {
    // Ordered by the filtered field the records are found by binary search;
    // the neighbours that differ only in case or by a null must not slip in,
    // nor those just outside a span.
    addRecord(table, {{"Name", QStringLiteral("BANANA")}, {"Count", 7}});
    addRecord(table, {{"Name", QStringLiteral("banana")}, {"Count", 8}});
    addRecord(table, {{"Name", QStringLiteral("banana ")}, {"Count", 7}});
    // The three new records get IDs 7, 8 and 9. Ordering by Name then Count puts BANANA before
    // Banana before banana, and the two "banana" records break their tie by count (6 has 7, 8 has
    // 8). The trailing blank sorts "banana " after both.
    table.setSortKey(QStringLiteral("Name;Count"));
    struct Case {
        const char* expression;
        QStringList ids;
    };
    // A span whose lower bound lies above its upper bound, as in 'p' to 'a', gives no records
    // rather than an error.
    const Case cases[] = {
        {"[Name] = 'banana'", {"6", "8"}},
        {"[Name] = 'BANANA'", {"7"}},
        {"[Name] = 'Banana'", {"3"}},
        {"[Name] = 'banana' AND [Count] = '8'", {"8"}},
        {"[Count] = '7' AND [Name] = 'banana'", {"6"}},
        {"[Name] = ''", {"4", "5"}},
        {"[Name] = 'aardvark'", {}},
        {"[Name] = 'zebra'", {}},
        {"[Name] >= 'banana' AND [Name] = 'O''Brien'", {"1"}},
        {"[Name] >= 'b' AND [Name] <= 'bz'", {"7", "3", "6", "8", "9"}},
        {"[Name] >= 'banana' AND [Name] <= 'banana'", {"6", "8"}},
        {"[Name] <= 'apple'", {"4", "5", "2"}},
        {"[Name] >= 'c'", {"1"}},
        {"[Name] >= 'p' AND [Name] <= 'a'", {}},
        {"[Name] >= 'a' AND [Name] >= 'banana ' AND [Name] <= 'z'", {"9", "1"}},
        {"[Name] <= 'z' AND [Name] <= 'BANANA' AND [Count] >= '7'", {"5", "2", "7"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(idsPassing(QLatin1String(c.expression)), c.ids) << c.expression;

    // A record whose second sort field changes moves within the view.
    table.setFilter(QStringLiteral("[Name] = 'banana'"));
    // Record 6 starts with count 7, before record 8's count 8. Raising it to 9 must move it behind
    // record 8 while the filter stays the same.
    ASSERT_TRUE(table.locate(QStringLiteral("ID"), 6));
    table.edit();
    table.setField(QStringLiteral("Count"), 9);
    table.post();
    EXPECT_EQ(walk(table, QStringLiteral("ID")), (QStringList{"8", "6"}));
}

// Each refused setFilter must leave the earlier filter in force, still showing the two records
// with count 10 (IDs 2 and 5). A value that is not a number is reported by quoting the expression,
// and a date in the wrong form as not a date.
TEST_F(TableFilterTest, RefusesUnknownFieldsAndValuesTheFieldCannotHoldKeepingTheOldFilter) {
    table.setFilter(QStringLiteral("[Count] = '10'"));
    expectTableError([&] { table.setFilter(QStringLiteral("[Colour] = 'red'")); },
                     QStringLiteral("no field named \"Colour\""));
    expectTableError([&] { table.setFilter(QStringLiteral("[Count] >= 'ten'")); },
                     QStringLiteral("\"[Count] >= 'ten'\""));
    expectTableError([&] { table.setFilter(QStringLiteral("[Day] = '31/01/2024'")); },
                     QStringLiteral("not a date"));
    EXPECT_EQ(table.filter(), QStringLiteral("[Count] = '10'"));
    EXPECT_EQ(table.recordCount(), 2);
}

TEST_F(TableFilterTest, RecordsEnterAndLeaveTheFilterAsTheyChange) {
    table.setSortKey(QStringLiteral("Name"));
    // Sorted by Name, record 5's null name comes before record 2's "apple".
    EXPECT_EQ(idsPassing(QStringLiteral("[Count] = '10'")), (QStringList{"5", "2"}));

    // The new record gets ID 7 and passes the filter. By name it falls between 5 (null) and 2
    // (apple).
    addRecord(table, {{"Name", QStringLiteral("aardvark")}, {"Count", 10}});
    // The test expects field 0 to read 7, the new record's number.
    EXPECT_EQ(table.field(0).toInt(), 7) << "a posted record that passes is current";
    // Zebra's count of 11 fails the filter, so the walk below leaves it out.
    addRecord(table, {{"Name", QStringLiteral("zebra")}, {"Count", 11}});
    EXPECT_EQ(walk(table, QStringLiteral("ID")), (QStringList{"5", "7", "2"}));

    // Setting record 2's count to 1 must drop it from the view as soon as it is posted.
    ASSERT_TRUE(table.locate(QStringLiteral("ID"), 2));
    table.edit();
    table.setField(QStringLiteral("Count"), 1);
    table.post();
    EXPECT_EQ(walk(table, QStringLiteral("ID")), (QStringList{"5", "7"}));
    // With an empty filter, all eight records, including zebra and the edited record 2, count
    // again.
    table.setFilter(QString());
    EXPECT_EQ(table.recordCount(), 8);
}

// With filtered false, setFilter still stores the text for filter() to return, yet both records
// remain counted.
TEST(TableFilter, AnUnfilteredTableKeepsTheExpressionButShowsEveryRecord) {
    TableDefinition definition = everyKindDefinition();
    definition.filtered = false;
    Table table(definition);
    table.createEmpty();
    addRecord(table, {{"Name", QStringLiteral("a")}});
    addRecord(table, {{"Name", QStringLiteral("b")}});
    table.setFilter(QStringLiteral("[Name] = 'a'"));
    EXPECT_EQ(table.filter(), QStringLiteral("[Name] = 'a'"));
    EXPECT_EQ(table.recordCount(), 2);
}

} // namespace
