/*
 * Checks three encodings. FlopDate makes a key of year with zero-padded month and day, followed by
 * hour, minute and second without padding. UnFlopDate displays such a key and ReadDateKey parses
 * one, and both depend on how many splits the time digits allow. PasswordScrambler substitutes
 * characters through paired tables and keeps other characters in place. InStrRev and InStrRev2
 * give the 1-based position of a last occurrence, or -1.
 */
#include "store/date_key.h"
#include "store/password_scrambler.h"
#include "store/text_search.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace linkvale;

TEST(DateKey, FlopDatePadsMonthAndDayButNotTheTime) {
    struct Case {
        QDateTime moment;
        const char* key;
    };
    // Worked: 9:07:03 appends 9, 7, 3 to 20240305, giving 20240305973. Midnight adds 000, and the
    // milliseconds of 14:30:45.999 are dropped.
    const Case cases[] = {
        {{QDate(2025, 1, 1), QTime(0, 0, 0)}, "20250101000"},
        {{QDate(2025, 1, 1), QTime(23, 59, 59)}, "20250101235959"},
        {{QDate(2024, 3, 5), QTime(9, 7, 3)}, "20240305973"},
        {{QDate(2024, 12, 25), QTime(14, 30, 45, 999)}, "20241225143045"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlopDate(c.moment), QLatin1String(c.key)) << c.key;
}

TEST(DateKey, UnFlopDateShowsTheTimeWheneverTheKeyAllowsOnlyOneReading) {
    struct Case {
        const char* key;
        const char* shown;
    };
    // The display is month/day/year, then the hour and minute padded to two digits, never the
    // seconds. When more than one split fits the time digits, or there are none, the display is
    // the blank ' :' form. A time part that no valid time fits is split by position.
    const Case cases[] = {
        {"20250101235959", "01/01/2025 23:59"}, {"20241225143045", "12/25/2024 14:30"},
        {"20250101000", "01/01/2025 :"},        // a pure date
        {"20240305973", "03/05/2024 09:07"},    // 09:07:03, which the positions cannot split
        {"202403051073", "03/05/2024 10:07"},   // 10:07:03, by position it would read 10:73
        {"2024030511111", "03/05/2024 :"},      // 1:11:11, 11:1:11 or 11:11:1
        {"202403051010", "03/05/2024 :"},       // 1:0:10 or 10:1:0
        {"2024030523590", "03/05/2024 23:59"},  // 23:59:0 is the only reading
        {"20240305", "03/05/2024 :"},           // no time part at all
        {"20240305999999", "03/05/2024 99:99"}, // no moment makes it: shown by position
        {"20240305ab12", "03/05/2024 ab:12"},   {"", "// :"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UnFlopDate(QLatin1String(c.key)), QLatin1String(c.shown)) << c.key;
}

TEST(DateKey, EveryMomentOfADayReadsBackToItsOwnTimeOrToNone) {
    // Every second of a day: the display never shows a wrong hour and minute.
    const QDate day(2026, 12, 11);
    // Over all 86400 seconds of a day, a display either has the right HH:mm or the blank form.
    // More than half must keep their time.
    int shownWithTime = 0;
    for (int second = 0; second < 24 * 3600; ++second) {
        const QTime time = QTime(0, 0).addSecs(second);
        const QString shown = UnFlopDate(FlopDate(QDateTime(day, time)));
        const QString expected = time.toString(QStringLiteral("HH:mm"));
        if (shown != QStringLiteral("12/11/2026 :")) {
            ASSERT_EQ(shown, QStringLiteral("12/11/2026 ") + expected)
                << time.toString().toStdString();
            ++shownWithTime;
        }
    }
    EXPECT_GT(shownWithTime, 24 * 3600 / 2) << "most moments keep their time";
}

TEST(DateKey, EveryMomentOfADayHasAMomentThatGivesItsKeyBack) {
    const QDate day(2026, 12, 11);
    // The moment read back may differ from the one written, but FlopDate must give the same key
    // for it.
    for (int second = 0; second < 24 * 3600; ++second) {
        const QString key = FlopDate(QDateTime(day, QTime(0, 0).addSecs(second)));
        const auto read = ReadDateKey(key);
        ASSERT_TRUE(read) << key.toStdString();
        ASSERT_EQ(FlopDate(QDateTime(read->first, read->second)), key);
    }
    // Where readings differ the longest hour and minute are taken.
    EXPECT_EQ(ReadDateKey(QStringLiteral("2024030511111")),
              std::pair(QDate(2024, 3, 5), QTime(11, 11, 1)));
    // These give no reading: an empty key, one too short, one with no time part, one whose time
    // fits no moment, one with month 13 and one with letters.
    for (const char* none :
         {"", "2024030", "20240305", "20240305999999", "20241305973", "20240305ab12"})
        EXPECT_FALSE(ReadDateKey(QLatin1String(none))) << none;
}

TEST(PasswordScrambler, TablesPairTheSame92PrintableCharactersOneToOne) {
    const PasswordScrambler& scrambler = passwordScrambler();
    QSet<QChar> plain;
    QSet<QChar> scrambled;
    // Index 0 stays null and indexes 1 to TOTCNV_COUNT hold the pairs. 92 distinct plain
    // characters, with the scrambled side being the same set, make the substitution one to one
    // within that set.
    for (int i = 1; i <= PasswordScrambler::TOTCNV_COUNT; ++i) {
        plain.insert(scrambler.alphaArr()[i]);
        scrambled.insert(scrambler.alphCnvArr()[i]);
        EXPECT_TRUE(scrambler.alphaArr()[i].isPrint()) << i;
    }
    EXPECT_EQ(plain.size(), 92);
    EXPECT_EQ(plain, scrambled);
    EXPECT_TRUE(scrambler.alphaArr()[0].isNull());
}

TEST(PasswordScrambler, EveryCharacterRoundTripsAndOnlyTableCharactersAreSubstituted) {
    const PasswordScrambler& scrambler = passwordScrambler();
    QString everyCharacter;
    // everyCharacter holds the plain table in index order, so its stored form fixes the whole
    // substitution at once.
    for (int i = 1; i <= PasswordScrambler::TOTCNV_COUNT; ++i)
        everyCharacter.append(scrambler.alphaArr()[i]);

    // The stored forms are those of files already written: they must not move.
    struct Case {
        QString plain;
        QString stored;
    };
    const Case cases[] = {
        {everyCharacter,
         QStringLiteral("l2QD&]6KVaFz^{9*vx7RndXwh;bM3tP?0,I!15Br|(-#/.'@8og_HkmcuW4L"
                        "[~ZT%+EGiyNAYO)qCf= J<:jpSU}>$es")},
        {QStringLiteral("correct horse 42!"), QStringLiteral("%C  E%<lyC JElRx2")},
        {QString(), QString()},
        // Characters outside the table are kept as they are, in place.
        {QStringLiteral("pa,ss\"word"), QStringLiteral("fZzJJ\"pC +")},
        {QStringLiteral("pw\"1"), QStringLiteral("fp\"v")},
        {QStringLiteral("\u00c4\u00d6\u00dc-123"), QStringLiteral("\u00c4\u00d6\u00dc^vx7")},
        {QStringLiteral("C:\\Users\\me"), QStringLiteral("I;\\HJE J\\)E")},
        {QStringLiteral("`echo`"), QStringLiteral("`E%yC`")},
        {QStringLiteral("caf\u00e9 \U0001F511 key"), QStringLiteral("%ZG\u00e9l\U0001F511lYEU")},
        {QStringLiteral("tab\there"), QStringLiteral("<ZT\tyE E")},
    };
    // Each case is checked both ways: ConvertPassword gives the stored form and UnConvertPassword
    // gives the plain text back.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain.toStdString());
        EXPECT_EQ(scrambler.ConvertPassword(c.plain), c.stored);
        EXPECT_EQ(scrambler.UnConvertPassword(c.stored), c.plain);
    }
}

TEST(TextSearch, InStrRevFindsTheLastCharacter) {
    struct Case {
        const char* text;
        char c;
        int expected;
    };
    // The empty text and the missing character both give -1; a match at the first character gives
    // 1.
    const Case cases[] = {
        {"C:\\a\\b.url", '\\', 5}, {"C:\\a\\b.url", '/', -1}, {"", 'a', -1}, {"a", 'a', 1},
        {"abca", 'a', 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStrRev(QLatin1String(c.text), QLatin1Char(c.c)), c.expected) << c.text;
}

TEST(TextSearch, InStrRev2FindsTheLastWholeOccurrence) {
    struct Case {
        const char* text;
        const char* sought;
        int expected;
    };
    // An empty sought string gives the text's length, 3 for 'abc', but -1 in empty text. Overlaps
    // count, so the last 'aa' in 'aaaa' starts at 3.
    const Case cases[] = {
        {"a.b.c", ".", 4}, {"abc", "bcd", -1}, {"abc", "", 3},        {"", "", -1},
        {"", "a", -1},     {"aaaa", "aa", 3},  {"x/y/z.url", "/", 4}, {"abc", "abc", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InStrRev2(QLatin1String(c.text), QLatin1String(c.sought)), c.expected)
            << c.text << " / " << c.sought;
}
