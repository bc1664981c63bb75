/*
 * Checks the pure rules behind the lists tab: the start and display time entries and how text is
 * read back against them, and rounding a time of day to its quarter-hour slot. It also checks the
 * name a page takes from its address, the delete question's wording, and the captions that tell
 * apart pages sharing a name. Each test walks a table of inputs and expected results.
 */
#include "lists/list_rules.h"
#include "lists/page_captions.h"

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

TEST(ListTimes, StartTimesAreEveryQuarterHourOfTheDayInDayOrder) {
    const QStringList& entries = startTimeEntries();
    // 96 is 24 hours times four quarters. Each entry is eight characters, with hours below ten
    // padded by a leading blank, so position 4 is " 1:00 AM" and position 52 is " 1:00 PM".
    ASSERT_EQ(entries.size(), 96);
    struct Case {
        int position;
        const char* text;
    };
    const Case cases[] = {{0, "12:00 AM"},  {1, "12:15 AM"},  {4, " 1:00 AM"},  {24, " 6:00 AM"},
                          {32, " 8:00 AM"}, {47, "11:45 AM"}, {48, "12:00 PM"}, {52, " 1:00 PM"},
                          {94, "11:30 PM"}, {95, "11:45 PM"}};
    for (const Case& c : cases)
        EXPECT_EQ(entries[c.position], QLatin1String(c.text)) << c.position;
    // Read back as a clock reads it, each entry is its own quarter hour.
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].size(), 8) << entries[i].toStdString();
        // Parsed after trimming, entry i lies i quarter hours after midnight: for i = 52, 46800
        // seconds, which is 13:00. startTimeIndex maps the exact text back to i.
        EXPECT_EQ(QTime::fromString(entries[i].trimmed(), QStringLiteral("h:mm AP")),
                  QTime(0, 0).addSecs(i * 15 * 60))
            << entries[i].toStdString();
        EXPECT_EQ(startTimeIndex(entries[i]), i);
    }
    // Surrounding blanks are ignored, so " 10:00 AM" still finds 10 × 4 = 40. Every other
    // departure from the entry form gives -1, from a zero pad to lower-case am or a doubled blank.
    EXPECT_EQ(startTimeIndex(QStringLiteral(" 10:00 AM")), 40) << "blanks around do not count";
    for (const char* other : {"8:05 AM", "08:00 AM", "8:00 am", "13:00 PM", "0:00 AM", "8:00AM",
                              "8:00  AM", "8:60 AM", "8:0 AM", "12:00 PMX", "a:00 AM", ""})
        EXPECT_EQ(startTimeIndex(QString::fromUtf8(other)), -1) << other;
}

TEST(ListTimes, DisplayTimesGiveTheirIntervalsAndAnyOtherTextAMinute) {
    const QStringList& entries = displayTimeEntries();
    ASSERT_EQ(entries.size(), 15);
    EXPECT_EQ(entries.first(), QStringLiteral("30 Seconds"));
    EXPECT_EQ(entries.last(), QStringLiteral("30 Minutes"));
    struct Case {
        const char* text;
        int milliseconds;
    };
    // Texts that are entries give their own interval. Anything else falls back to 60000 ms,
    // including "2 Minutes" without the leading blank of " 2 Minutes".
    const Case cases[] = {
        {"30 Seconds", 30000},
        {" 1 Minute", 60000},
        {" 2 Minutes", 120000},
        {"10 Minutes", 600000},
        {"12 Minutes", 720000},
        {"30 Minutes", 1800000},
        {"", 60000},
        {"25 Minutes", 60000},
        {"2 Minutes", 60000},
        {"00 Minutes", 60000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(displayInterval(QString::fromUtf8(c.text)), c.milliseconds) << c.text;
    for (const QString& entry : entries)
        EXPECT_GE(displayInterval(entry), 30000) << entry.toStdString();
}

TEST(ListTimes, ATimeOfDayRoundsToTheNearestQuarterHourAndItsSlotText) {
    struct Case {
        QTime time;
        const char* slot;
    };
    // The halfway point is seven and a half minutes: 7:07:59 rounds down and 7:08 rounds up.
    // Rounding carries into the next hour and past midnight, so 23:58 gives 12:00 AM. Unlike the
    // start entries, slotText has no leading blank.
    const Case cases[] = {
        {QTime(7, 7, 59), "7:00 AM"}, {QTime(7, 8), "7:15 AM"},    {QTime(9, 22), "9:15 AM"},
        {QTime(9, 23), "9:30 AM"},    {QTime(9, 37), "9:30 AM"},   {QTime(9, 38), "9:45 AM"},
        {QTime(9, 52), "9:45 AM"},    {QTime(9, 53), "10:00 AM"},  {QTime(11, 53), "12:00 PM"},
        {QTime(12, 55), "1:00 PM"},   {QTime(23, 58), "12:00 AM"}, {QTime(0, 0), "12:00 AM"},
        {QTime(0, 7), "12:00 AM"},    {QTime(12, 7), "12:00 PM"},  {QTime(18, 45), "6:45 PM"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(slotText(nearestQuarterHour(c.time)), QLatin1String(c.slot))
            << c.time.toString().toStdString();
}

TEST(ListMemberName, IsTheAddressAfterItsWwwOrSchemeWithoutItsLastLetter) {
    struct Case {
        const char* address;
        const char* name;
    };
    const Case cases[] = {
        {"http://www.example.com/", "example.com"},
        {"https://news.example.org/today.html", "news.example.org/today.htm"},
        {"ftp://www.files.example/pub", "files.example/pu"},
        {"www.example.com", "example.co"},
        {"example.com/page", "example.com/page"},
        {"/home/ann/notes.html", "/home/ann/notes.html"},
        {"http://", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listMemberName(QString::fromUtf8(c.address)), QString::fromUtf8(c.name))
            << c.address;
}

TEST(ListDeleteQuestion, NamesTheListAndThePagesThatGoWithIt) {
    struct Case {
        const char* name;
        int pages;
        const char* question;
    };
    // Zero pages changes the sentence's ending, and one page takes the singular.
    const Case cases[] = {
        {"Travel", 0, "Do You want to Delete the List: Travel? It has no Web Pages."},
        {"Travel", 1, "Do You want to Delete the List: Travel and its 1 Web Page?"},
        {"Bob's sites", 12, "Do You want to Delete the List: Bob's sites and its 12 Web Pages?"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(listDeleteQuestion(QString::fromUtf8(c.name), c.pages),
                  QString::fromUtf8(c.question))
            << c.pages;
}

TEST(PageCaptions, PagesSharingANameShowWhatTellsTheirAddressesApart) {
    struct Case {
        const char* what;
        QList<PageCaptionSource> pages;
        QStringList captions;
    };
    // Unique names stay. Pages sharing a name show "…/" and as many trailing path steps as it
    // takes to differ; a page whose whole path is that tail shows host and path, as
    // mail.example.com/inbox does. Where only scheme or www differs, the whole trimmed address
    // shows, and one address appearing twice keeps its name.
    const Case cases[] = {
        {"names of their own stay",
         {{"example.com", "http://www.example.com/"},
          {"news.example.org/today.htm", "https://news.example.org/today.html"}},
         {"example.com", "news.example.org/today.htm"}},
        {"the end that differs",
         {{"mail.example.com/msg/100", "https://mail.example.com/msg/1001"},
          {"example.com", "http://www.example.com/"},
          {"mail.example.com/msg/100", "https://mail.example.com/msg/1002"},
          {"mail.example.com/msg/100", "http://www.mail.example.com/msg/1003/"}},
         {"\u2026/1001", "example.com", "\u2026/1002", "\u2026/1003"}},
        {"as many steps of the end as differ",
         {{"Inbox", "https://mail.example.com/u/0/inbox"},
          {"Inbox", "https://mail.example.com/u/1/inbox"},
          {"Inbox", "https://mail.example.com/inbox"}},
         {"\u2026/0/inbox", "\u2026/1/inbox", "mail.example.com/inbox"}},
        {"the whole path, or the host with it",
         {{"a.example/x", "https://a.example/x1"},
          {"a.example/x", "https://a.example/x2"},
          {"Guide", "https://d.example/guide"},
          {"Guide", "https://d.example/v2/guide"}},
         {"\u2026/x1", "\u2026/x2", "d.example/guide", "\u2026/v2/guide"}},
        {"only the scheme or www differs: the whole address",
         {{"example.com", "http://example.com/"}, {"example.com", " https://www.example.com/ "}},
         {"http://example.com/", "https://www.example.com/"}},
        {"one page in two lists keeps its name",
         {{"mail.example.com/msg/100", "https://mail.example.com/msg/1001"},
          {"mail.example.com/msg/100", "https://mail.example.com/msg/1001"}},
         {"mail.example.com/msg/100", "mail.example.com/msg/100"}},
        {"local files",
         {{"notes", "/home/ann/a/notes.html"}, {"notes", "/home/ann/b/notes.html"}},
         {"\u2026/a/notes.html", "\u2026/b/notes.html"}},
        {"no pages", {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pageCaptions(c.pages), c.captions) << c.what;
}

} // namespace
