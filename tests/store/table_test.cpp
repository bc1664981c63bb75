/*
 * Exercises Table, a record store kept in a file and read through a cursor, covering its three
 * states, field access and conversion, silent text cutting, sorting, locating, filtering, rules
 * and listeners. Each test starts from an empty table that the fixture creates in a fresh
 * temporary folder. Most tests add records through addRecord and read the visible order back with
 * walk. The calls follow a fixed order: append or edit opens a pending record, setField changes
 * it, and post or cancel returns to browsing. Errors are checked through expectTableError, which
 * expects a TableError whose message carries the given text.
 */
#include "store/table.h"
#include "store/table_error.h"
#include "store/text_cuts.h"

#include "store_test_support.h"

#include <QDateTime>

#include <gtest/gtest.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Each test gets its own temporary folder, so no table file is shared between tests.
class TableTest : public ::testing::Test {
protected:
    // The table is given a file name and created before any test body runs; a table that skips
    // this, like the closed one further down, reports that it is not open.
    void SetUp() override {
        // Stops the test before the table is pointed at a folder that failed to appear.
        ASSERT_TRUE(dir.isValid());
        table.setFileName(dir.filePath(QStringLiteral("Kinds.cds")));
        table.createEmpty();
    }

    QTemporaryDir dir;
    // Declared after dir, so the table is destroyed before the folder that holds its file.
    Table table{everyKindDefinition()};
};

TEST_F(TableTest, AppendPostEditCancelDeleteMoveThroughTheThreeStates) {
    EXPECT_EQ(table.state(), Table::State::Browsing);
    table.append();
    EXPECT_EQ(table.state(), Table::State::Inserting);
    // Field 0 is the ID, which append fills in before the caller sets anything.
    EXPECT_EQ(table.field(0).toInt(), 1) << "the table numbers a record when it is appended";
    table.setField(QStringLiteral("Name"), QStringLiteral("first"));
    table.post();
    EXPECT_EQ(table.state(), Table::State::Browsing);
    EXPECT_EQ(table.recordCount(), 1);

    table.append();
    table.setField(QStringLiteral("Name"), QStringLiteral("dropped"));
    // Cancelling an append drops the pending record, so the count stays at 1 and the cursor is
    // back on "first".
    table.cancel();
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("first"));

    table.edit();
    EXPECT_EQ(table.state(), Table::State::Editing);
    table.setField(QStringLiteral("Name"), QStringLiteral("changed"));
    // While editing, text reads the pending value and not the stored one.
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("changed"));
    table.cancel();
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("first"));

    table.edit();
    table.setField(QStringLiteral("Name"), QStringLiteral("kept"));
    table.post();
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("kept"));

    addRecord(table, {{"Name", QStringLiteral("second")}});
    // IDs are not reused: "first" got 1, the cancelled append used 2, so "second" gets 3.
    EXPECT_EQ(table.field(QStringLiteral("ID")).toInt(), 3) << "a cancelled append used number 2";
    // Deleting "second" leaves the cursor on the one remaining record.
    table.deleteRecord();
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("kept"));
}

TEST_F(TableTest, OperationsInTheWrongStateFailWithAClearError) {
    expectTableError([&] { table.post(); }, QStringLiteral("not in edit or insert mode"));
    expectTableError([&] { table.setField(QStringLiteral("Name"), QStringLiteral("x")); },
                     QStringLiteral("not in edit or insert mode"));
    // The table is still empty here, so there is no record to edit or delete.
    expectTableError([&] { table.edit(); }, QStringLiteral("no current record"));
    expectTableError([&] { table.deleteRecord(); }, QStringLiteral("no current record"));

    table.append();
    // Position 0 is the ID, which only the table may set.
    expectTableError([&] { table.setField(0, 7); }, QStringLiteral("numbered by the table"));
    expectTableError([&] { table.setField(QStringLiteral("Count"), QStringLiteral("many")); },
                     QStringLiteral("not a whole number"));
    // 2^40 does not fit the 32-bit Count field, although the Big field accepts it in a later test.
    expectTableError([&] { table.setField(QStringLiteral("Count"), qint64(1) << 40); },
                     QStringLiteral("32-bit"));
    expectTableError([&] { table.setField(QStringLiteral("Stamp"), QStringLiteral("soon")); },
                     QStringLiteral("not a date and time"));
    expectTableError([&] { table.setField(QStringLiteral("Flag"), QStringLiteral("maybe")); },
                     QStringLiteral("not true or false"));
    expectTableError([&] { table.setField(QStringLiteral("Nope"), 1); },
                     QStringLiteral("no field named \"Nope\""));
    expectTableError([&] { table.setField(99, 1); }, QStringLiteral("no field number 99"));
    table.cancel();

    // Never given a file, so even reading its record count throws.
    Table closed{everyKindDefinition()};
    expectTableError([&] { closed.first(); }, QStringLiteral("is not open"));
    expectTableError([&] { closed.append(); }, QStringLiteral("is not open"));
    expectTableError([&] { closed.recordCount(); }, QStringLiteral("is not open"));
    // Sort keys list field names separated by semicolons, and the whole key is refused if any name
    // is unknown.
    expectTableError([&] { table.setSortKey(QStringLiteral("Name;Nope")); },
                     QStringLiteral("no field named \"Nope\""));
}

TEST_F(TableTest, MovingTheCursorOrSavingPostsAPendingRecord) {
    addRecord(table, {{"Name", QStringLiteral("a")}});
    table.append();
    table.setField(QStringLiteral("Name"), QStringLiteral("b"));
    // Moving the cursor posts the pending "b" first, leaving two records and the browsing state.
    table.first();
    EXPECT_EQ(table.state(), Table::State::Browsing);
    EXPECT_EQ(table.recordCount(), 2);

    table.edit();
    table.setField(QStringLiteral("Name"), QStringLiteral("a2"));
    // Saving also posts the pending edit before it writes.
    table.save();
    EXPECT_EQ(walk(table, QStringLiteral("Name")), (QStringList{"a2", "b"}));
}

TEST_F(TableTest, CursorReportsItsEndsLikeADataSet) {
    // On an empty table, first leaves the cursor both at the start and at the end.
    table.first();
    EXPECT_TRUE(table.atEnd());
    EXPECT_TRUE(table.atStart());
    for (const char* name : {"a", "b", "c"})
        addRecord(table, {{"Name", QLatin1String(name)}});

    table.first();
    EXPECT_TRUE(table.atStart());
    EXPECT_FALSE(table.atEnd());
    table.next();
    table.next();
    EXPECT_FALSE(table.atEnd()) << "on the last record, not past it";
    // atEnd turns true only when next cannot move, and the cursor stays on "c".
    table.next();
    EXPECT_TRUE(table.atEnd());
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("c")) << "stays on the last";

    table.last();
    // last sets atEnd at once, without a further next.
    EXPECT_TRUE(table.atEnd());
    table.prior();
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("b"));
    table.prior();
    table.prior();
    // A prior that cannot move sets atStart and stays on "a".
    EXPECT_TRUE(table.atStart());
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("a"));
}

TEST_F(TableTest, TextsAreCutSilentlyToTheirFieldSizeInCodePoints) {
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80"); // outside the basic plane
    // Eight letters plus two code points that take two UTF-16 units each: ten code points but a
    // QString size of 12. The expected result shows the cut counts code points and keeps both
    // pairs whole.
    const QString tenPoints = QStringLiteral("abcdefgh") + smiley + smiley;
    addRecord(table, {{"Name", tenPoints + QStringLiteral("overflow")},
                      {"Memo", QString(5000, QLatin1Char('m'))}});
    EXPECT_EQ(table.text(QStringLiteral("Name")), tenPoints);
    // Memo holds 5000 characters untouched, so only sized text fields are cut.
    EXPECT_EQ(table.text(QStringLiteral("Memo")).size(), 5000) << "long texts are not cut";
}

TEST_F(TableTest, TextsCutWhileCountingAreCountedByFieldAndNamed) {
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    {
        // Counts the cuts made on this table while the object lives.
        const TextCuts cuts(table);
        struct Case {
            QVariant name;
            bool cut;
        };
        // Name holds ten code points; a null value is never counted as cut.
        const Case cases[] = {
            {QStringLiteral("abcdefghij"), false},                  // exactly the size
            {QStringLiteral("abcdefghijk"), true},                  // one past it
            {QString(9, QLatin1Char('a')) + smiley, false},         // ten code points
            {QString(9, QLatin1Char('a')) + smiley + smiley, true}, // eleven
            {QVariant(), false},
        };
        for (const Case& c : cases)
            addRecord(table, {{"Name", c.name}, {"Memo", QString(5000, QLatin1Char('m'))}});
        // Only the two values past ten code points are counted. The 5000-character Memo texts add
        // no entry, so a Cut holds the field name, its size and how many values were cut.
        EXPECT_EQ(cuts.cuts(), (QList<TextCuts::Cut>{{QStringLiteral("Name"), 10, 2}}));
        // With a wording entry the note uses its plural for a count of 2; the entry is keyed
        // "name" yet still matches the field Name.
        EXPECT_EQ(cutNotes(cuts.cuts(), {{"name", "name", "names"}}),
                  (QStringList{QStringLiteral("Cut to fit: 2 names to 10 characters.")}));
        // With no wording entry, the note falls back to the field's own name.
        EXPECT_EQ(cutNotes(cuts.cuts(), {}),
                  (QStringList{QStringLiteral("Cut to fit: 2 Name to 10 characters.")}));
    }
    // A new TextCuts does not carry over the earlier two cuts.
    const TextCuts later(table);
    addRecord(table, {{"Name", QStringLiteral("abcdefghijk")}});
    EXPECT_EQ(cutNotes(later.cuts(), {{"Name", "name", "names"}}),
              (QStringList{QStringLiteral("Cut to fit: 1 name to 10 characters.")}))
        << "each count begins at nothing";
}

TEST_F(TableTest, FieldsAreReachedByPositionOrByNameInAnyCaseAndMayBeNull) {
    // The 450 milliseconds are dropped when the value is stored.
    const QDateTime stamp(QDate(2025, 3, 5), QTime(9, 7, 3, 450));
    addRecord(table, {{"Name", QStringLiteral("x")},
                      {"Flag", true},
                      {"Stamp", stamp},
                      {"Day", QDate(2024, 2, 29)},
                      {"Count", QStringLiteral(" 42 ")},
                      {"Big", qint64(1) << 40}});
    // Position 1 is Name, and names match in any case.
    EXPECT_EQ(table.field(1), table.field(QStringLiteral("NAME")));
    EXPECT_EQ(table.field(QStringLiteral("flag")).toBool(), true);
    EXPECT_EQ(table.field(QStringLiteral("Stamp")).toDateTime(),
              QDateTime(QDate(2025, 3, 5), QTime(9, 7, 3)))
        << "kept to whole seconds";
    EXPECT_EQ(table.field(QStringLiteral("Day")).toDate(), QDate(2024, 2, 29));
    // The text " 42 " is accepted as the whole number 42, spaces and all.
    EXPECT_EQ(table.field(QStringLiteral("Count")).toInt(), 42);
    EXPECT_EQ(table.field(QStringLiteral("Big")).toLongLong(), qint64(1) << 40);
    // Memo was never set, so it stays null.
    EXPECT_TRUE(table.isNull(QStringLiteral("Memo")));

    table.edit();
    table.setField(QStringLiteral("Name"), QVariant());
    table.post();
    EXPECT_TRUE(table.isNull(QStringLiteral("Name")));
    // The text of a null field is an empty QString.
    EXPECT_EQ(table.text(QStringLiteral("Name")), QString());
}

TEST_F(TableTest, SortKeysOrderByFoldedTextThenExactTextWithNullsFirstAndTiesInStoredOrder) {
    struct Row {
        const char* name;
        QVariant count;
    };
    // IDs 1 to 7 follow this order; ID 6 has a null Count.
    const Row rows[] = {{"beta", 2}, {"Alpha", 1},          {"alpha", 5}, {"", 3},
                        {"beta", 1}, {"ALPHA", QVariant()}, {"gamma", 2}};
    for (const Row& row : rows)
        addRecord(table, {{"Name", QLatin1String(row.name)}, {"Count", row.count}});
    // Becomes ID 8, with a null Name and Count 0.
    table.append(); // a record with a null name
    table.setField(QStringLiteral("Count"), 0);
    table.post();

    table.setSortKey(QStringLiteral("Name"));
    // The empty name (4) and the null one (8) tie and keep stored order. Folded "alpha" comes
    // next, and exact text breaks the tie as ALPHA (6), Alpha (2), alpha (3). Then the two "beta"
    // records tie as 1 and 5, then gamma (7).
    EXPECT_EQ(walk(table, QStringLiteral("ID")),
              (QStringList{"4", "8", "6", "2", "3", "1", "5", "7"}))
        << "empty and null names first in stored order, then ALPHA < Alpha < alpha";

    table.setSortKey(QStringLiteral("Count;Name"));
    // Null Count (6), then 0 (8), then 1 by name: Alpha (2) before beta (5); then 2: beta (1)
    // before gamma (7); then 3 (4) and 5 (3).
    EXPECT_EQ(walk(table, QStringLiteral("ID")),
              (QStringList{"6", "8", "2", "5", "1", "7", "4", "3"}));

    table.setSortKey(QString());
    EXPECT_EQ(walk(table, QStringLiteral("ID")),
              (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}))
        << "an empty key is the stored order";
}

TEST_F(TableTest, ChangingTheSortKeyKeepsTheCurrentRecord) {
    for (const char* name : {"c", "a", "b"})
        addRecord(table, {{"Name", QLatin1String(name)}});
    table.first();
    table.next(); // "a" in stored order
    table.setSortKey(QStringLiteral("Name"));
    // The cursor stays on "a" though its place moves from second to first.
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("a"));
    table.next();
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("b"));
}

TEST_F(TableTest, PostedRecordsTakeTheirPlaceInTheSortOrderAndStayCurrent) {
    table.setSortKey(QStringLiteral("Name"));
    for (const char* name : {"m", "c", "x", "a"})
        addRecord(table, {{"Name", QLatin1String(name)}});
    // Each posted record stays current; "a" was posted last.
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("a"));
    EXPECT_EQ(walk(table, QStringLiteral("Name")), (QStringList{"a", "c", "m", "x"}));

    ASSERT_TRUE(table.locate(QStringLiteral("Name"), QStringLiteral("c")));
    table.edit();
    table.setField(QStringLiteral("Name"), QStringLiteral("z"));
    table.post();
    // The edited record moves to the end of the order and stays current.
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("z"));
    EXPECT_EQ(walk(table, QStringLiteral("Name")), (QStringList{"a", "m", "x", "z"}));

    ASSERT_TRUE(table.locate(QStringLiteral("Name"), QStringLiteral("m")));
    table.deleteRecord();
    // Deleting a middle record moves the cursor to the one after it.
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("x")) << "the next one";
    table.last();
    table.deleteRecord();
    // Deleting the last record moves the cursor to the new last one.
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("x")) << "the new last one";
}

TEST_F(TableTest, LocateFindsExactValuesOnOneOrSeveralFields) {
    for (const auto& [name, count] :
         {std::pair{"News", 1}, {"news", 2}, {"News", 3}, {"Sport", 2}, {"News", 2}})
        addRecord(table, {{"Name", QLatin1String(name)}, {"Count", count}});

    struct Case {
        QString sortKey;
        QString fields;
        QVariantList values;
        int expectedId; // 0: not found
    };
    // Records are 1 News/1, 2 news/2, 3 News/3, 4 Sport/2, 5 News/2. Sorted by Name they run 1, 3,
    // 5, 2, 4, because "News" sorts before "news".
    const Case cases[] = {
        {QString(), "Name", {"News"}, 1},
        {"Name", "Name", {"News"}, 1}, // binary search on the key
        {"Name", "Name", {"news"}, 2}, // case-sensitive
        {"Name", "Name", {"NEWS"}, 0},
        {"Name", "Name", {"New"}, 0}, // whole value
        {"Name;Count", "Name;Count", {"News", 2}, 5},
        {"Count", "Name;Count", {"News", 2}, 5}, // key leads with Count only
        {QString(), "name;count", {"News", "3"}, 3},
        {"Name", "Count", {2}, 5},     // first in sort order: News(5) < news(2)
        {"Name", "Count", {"two"}, 0}, // not a number: no record holds it
        {"Count", "ID", {4}, 4},
    };
    for (const Case& c : cases) {
        table.setSortKey(c.sortKey);
        // Each case starts on the second record in sort order, so a failed locate can be seen to
        // leave the cursor there.
        table.first();
        table.next();
        const QVariant before = table.field(0);
        // find sees the same record and leaves the cursor where it was.
        const std::optional<Table::RecordView> seen = table.find(c.fields, c.values);
        EXPECT_EQ(seen ? seen->field(0).toInt() : 0, c.expectedId) << c.fields.toStdString();
        EXPECT_EQ(table.field(0), before);
        const bool found = table.locate(c.fields, c.values);
        EXPECT_EQ(found, c.expectedId != 0)
            << c.fields.toStdString() << " sorted by " << c.sortKey.toStdString();
        EXPECT_EQ(table.field(0).toInt(), found ? c.expectedId : before.toInt())
            << c.fields.toStdString() << " sorted by " << c.sortKey.toStdString();
    }
    // The number of values must match the number of fields named.
    expectTableError([&] { table.locate(QStringLiteral("Name;Count"), QVariantList{"x"}); },
                     QStringLiteral("2 field(s)"));
}

// The stored value is cut to "0123456789". locate compares the given value as it is, so the full
// text finds nothing.
TEST_F(TableTest, LocateMatchesALongValueOnlyAgainstItselfNotItsStoredCut) {
    addRecord(table, {{"Name", QStringLiteral("0123456789-too-long")}});
    table.setSortKey(QStringLiteral("Name"));
    EXPECT_FALSE(table.locate(QStringLiteral("Name"), QStringLiteral("0123456789-too-long")));
    EXPECT_TRUE(table.locate(QStringLiteral("Name"), QStringLiteral("0123456789")));
}

TEST_F(TableTest, LocateSeesOnlyRecordsPassingTheFilter) {
    addRecord(table, {{"Name", QStringLiteral("a")}, {"Count", 1}});
    addRecord(table, {{"Name", QStringLiteral("b")}, {"Count", 2}});
    // Only record "b" passes the filter, so "a" cannot be located.
    table.setFilter(QStringLiteral("[Count] = '2'"));
    EXPECT_FALSE(table.locate(QStringLiteral("Name"), QStringLiteral("a")));
    EXPECT_TRUE(table.locate(QStringLiteral("Name"), QStringLiteral("b")));
}

TEST_F(TableTest, RulesRunOnAppendAndAroundPost) {
    QStringList calls;
    // Runs inside append, where setField is allowed because the record is pending.
    table.setNewRecordRule([&](Table& t) {
        calls << QStringLiteral("new");
        t.setField(QStringLiteral("Name"), QStringLiteral("default"));
    });
    table.setBeforePostRule([&](Table& t) {
        calls << QStringLiteral("before:") + t.text(QStringLiteral("Name"));
        // The before-post rule may still change the pending record, and its change is kept.
        t.setField(QStringLiteral("Count"), 7);
    });
    table.setAfterPostRule([&](Table& t) {
        // Writes 1 because the after-post rule sees the table already browsing.
        calls << QStringLiteral("after:") + QString::number(t.state() == Table::State::Browsing);
    });
    table.append();
    table.post();
    EXPECT_EQ(calls, (QStringList{"new", "before:default", "after:1"}));
    EXPECT_EQ(table.field(QStringLiteral("Count")).toInt(), 7);

    calls.clear();
    table.edit();
    table.cancel();
    EXPECT_TRUE(calls.isEmpty()) << "cancel runs no rule";

    // A rule that throws refuses the post.
    table.setBeforePostRule([](Table&) { throw TableError(QStringLiteral("refused")); });
    table.edit();
    table.setField(QStringLiteral("Name"), QStringLiteral("pending"));
    EXPECT_THROW(table.post(), TableError);
    // The record stays in edit mode, and cancel restores the stored "default".
    EXPECT_EQ(table.state(), Table::State::Editing) << "a refused post keeps the record pending";
    table.cancel();
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("default"));
}

} // namespace

namespace {

TEST_F(TableTest, ForEachRecordWalksTheFilteredOrderWithoutMovingTheCursor) {
    for (const char* name : {"cherry", "apple", "banana", "apricot"})
        addRecord(table, {{"Name", QString::fromLatin1(name)}});
    table.setSortKey(QStringLiteral("Name"));
    table.locate(QStringLiteral("Name"), QStringLiteral("banana"));
    // The filter hides "apple", so banana is located again once the filter is in place.
    table.setFilter(QStringLiteral("[Name] >= 'apr'"));
    table.locate(QStringLiteral("Name"), QStringLiteral("banana"));

    QStringList seen;
    // Field 1 is Name; the walk follows the filtered sort order.
    table.forEachRecord([&](const Table::RecordView& record) { seen.append(record.text(1)); });
    EXPECT_EQ(seen, (QStringList{"apricot", "banana", "cherry"}));
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("banana"));
}

TEST_F(TableTest, CountWhereIgnoresTheTableFilterAndLeavesTheCursor) {
    for (const char* name : {"a", "b", "b", "c"})
        addRecord(table, {{"Name", QString::fromLatin1(name)}});
    table.setFilter(QStringLiteral("[Name] = 'c'"));
    // countWhere applies only its own condition, so both "b" records count even though the filter
    // shows only "c".
    EXPECT_EQ(table.countWhere(QStringLiteral("[Name] = 'b'")), 2);
    EXPECT_EQ(table.countWhere(QStringLiteral("[Name] = 'z'")), 0);
    // recordCount counts only the records that pass the filter.
    EXPECT_EQ(table.recordCount(), 1);
    EXPECT_EQ(table.text(QStringLiteral("Name")), QStringLiteral("c"));
}

TEST_F(TableTest, ListenersHearEveryMoveAndChangeButNotTheirOwnEcho) {
    int heard = 0;
    table.addListener([&] {
        ++heard;
        // A listener that reads and even writes the pending record is not
        // called again for its own change.
        if (table.state() != Table::State::Browsing)
            table.setField(QStringLiteral("Memo"), QStringLiteral("seen"));
    });
    const auto heardDuring = [&](const std::function<void()>& action) {
        heard = 0;
        action();
        return heard;
    };
    EXPECT_GE(heardDuring([&] { table.append(); }), 1);
    EXPECT_GE(heardDuring([&] { table.setField(QStringLiteral("Name"), QStringLiteral("x")); }), 1);
    EXPECT_GE(heardDuring([&] { table.post(); }), 1);
    EXPECT_EQ(table.text(QStringLiteral("Memo")), QStringLiteral("seen"));
    addRecord(table, {{"Name", QStringLiteral("y")}});
    EXPECT_GE(heardDuring([&] { table.first(); }), 1);
    EXPECT_GE(heardDuring([&] { table.next(); }), 1);
    // The cursor is already on the last record, so nothing moves and nothing is heard.
    EXPECT_EQ(heardDuring([&] { table.next(); }), 0) << "a move past the end changes nothing";
    EXPECT_GE(heardDuring([&] { table.locate(QStringLiteral("Name"), QStringLiteral("x")); }), 1);
    // A failed locate leaves the cursor, so no listener is called.
    EXPECT_EQ(heardDuring([&] { table.locate(QStringLiteral("Name"), QStringLiteral("q")); }), 0);
    EXPECT_GE(heardDuring([&] { table.edit(); }), 1);
    EXPECT_GE(heardDuring([&] { table.cancel(); }), 1);
    EXPECT_GE(heardDuring([&] { table.deleteRecord(); }), 1);
    EXPECT_GE(heardDuring([&] { table.close(); }), 1);
}

TEST_F(TableTest, ListenersHearNothingDuringABulkChangeThenOnceWhenTheLastGuardEnds) {
    int heard = 0;
    table.addListener([&] { ++heard; });
    {
        // Guards nest; notices wait until the outermost guard ends.
        const BulkChange outer(table);
        {
            const BulkChange inner(table);
            for (const char* name : {"a", "b"})
                addRecord(table, {{"Name", QString::fromLatin1(name)}});
        }
        table.first();
        EXPECT_EQ(heard, 0) << "still held by the outer guard";
    }
    // Two appends, two posts and a move produce a single notice.
    EXPECT_EQ(heard, 1);
    table.next();
    EXPECT_EQ(heard, 2);
}

} // namespace
