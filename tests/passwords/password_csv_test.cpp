/*
 * Exercises the password CSV reader, writer and scanner on bytes held in memory. readAll feeds a
 * QBuffer to PasswordCsvReader, calls readHeader once, pulls rows with next until it fails, and
 * then keeps error(); the tests compare the rows and error collected this way. The writer is
 * checked field by field and by writing rows that readAll must return unchanged. scanPasswordCsv
 * must agree with the reader on the record count and the error for the same bytes.
 */
#include "passwords/password_csv.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <vector>

using namespace linkvale;

namespace {

// What one full pass of the reader yields: whether the header was accepted, every record read
// before reading stopped, and the error text, which is empty when the bytes were read to their
// end.
struct Read {
    bool header = false;
    std::vector<PasswordCsvRow> rows;
    QString error;
};

Read readAll(const QByteArray& bytes) {
    // QBuffer takes a pointer to a non-const QByteArray, so the const input is copied; the copy
    // must outlive the buffer and the reader, as it does here because all three are locals.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    PasswordCsvReader reader(buffer);
    Read read;
    read.header = reader.readHeader();
    PasswordCsvRow row;
    while (reader.next(row))
        read.rows.push_back(row);
    read.error = reader.error();
    return read;
}

// Joins the four compared fields with '|' so that a failing row can be read in the test output.
std::string shown(const PasswordCsvRow& r) {
    return (r.name + "|" + r.url + "|" + r.username + "|" + r.password).toStdString();
}

TEST(PasswordCsvReader, TheHeaderMustStandAloneExactly) {
    const struct {
        QByteArray first;
        bool accepted;
    } cases[] = {
        {"name,url,username,password,note\r\n", true},
        {"name,url,username,password,note\n", true},
        {"name,url,username,password,note", true},
        {"Name,url,username,password,note\r\n", false},
        {" name,url,username,password,note\r\n", false},
        {"\xEF\xBB\xBFname,url,username,password,note\r\n", false},
        {"name,url,username,password\r\n", false},
        {"name,url,username,password,note,extra\r\n", false},
        {"", false},
        {QByteArray("\x00\x01\x02PK\x03\x04", 8), false},
    };
    // Only the exact lower-case five-column header is accepted, ended by CRLF, LF or the end of
    // the data. A capital letter, a leading space, bytes before the header, one column too few or
    // too many, no data at all, or binary bytes are all refused.
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.first).header, c.accepted) << c.first.toStdString();
}

TEST(PasswordCsvReader, LinesWithoutQuotesAreCutAtEveryComma) {
    // A line without quotes is cut at each comma, with no quoting rules. An empty line is a record
    // of empty fields, a short line leaves the missing fields empty, and extra columns are
    // dropped. Quotes inside a field that does not begin with one stay as they are. A line holding
    // single-byte é characters and the UTF-8 line after it both read correctly.
    const Read read = readAll("name,url,username,password,note\r\n"
                              "Bank,https://bank.example/,ann,s3cret,\r\n"
                              "Shop,https://shop.example/,bob,pw\n"
                              "\r\n"
                              "Only,https://only.example/\r\n"
                              "Split,https://x.example/,user,pa,ss,more\r\n"
                              "Quote,https://q.example/,say\"hi\",a\"b\r\n"
                              "Caf\xE9,https://latin.example/,l\xE9o,\xE9t\xE9\r\n"
                              "Zoë,https://utf8.example/,zoë,naïve\r\n");
    ASSERT_TRUE(read.header);
    EXPECT_TRUE(read.error.isEmpty());
    const std::vector<PasswordCsvRow> expected = {
        {"Bank", "https://bank.example/", "ann", "s3cret"},
        {"Shop", "https://shop.example/", "bob", "pw"},
        {"", "", "", ""}, // an empty line is a record of empty columns
        {"Only", "https://only.example/", "", ""},
        {"Split", "https://x.example/", "user", "pa"}, // the rest of the line is ignored
        {"Quote", "https://q.example/", "say\"hi\"", "a\"b"},
        {QStringLiteral("Café"), "https://latin.example/", QStringLiteral("léo"),
         QStringLiteral("été")},
        {QStringLiteral("Zoë"), "https://utf8.example/", QStringLiteral("zoë"),
         QStringLiteral("naïve")},
    };
    ASSERT_EQ(read.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(read.rows[i], expected[i]) << i << ": " << shown(read.rows[i]);
}

TEST(PasswordCsvReader, AFieldThatBeginsWithAQuoteIsQuoted) {
    // As the browsers' password managers write values holding commas,
    // quotes and line breaks.
    const Read read = readAll("name,url,username,password,note\n"
                              "\"Bank, Ltd\",https://bank.example/,\"ann\",\"p,a\"\"ss\",\n"
                              "Multi,https://m.example/,\"first\r\nsecond\",pw,\"a note\n"
                              "over two lines\"\n"
                              "Odd,https://o.example/,\"quoted\"tail,\"\",\n"
                              "Last,https://l.example/,u,p\n");
    ASSERT_TRUE(read.header);
    EXPECT_TRUE(read.error.isEmpty());
    const std::vector<PasswordCsvRow> expected = {
        {"Bank, Ltd", "https://bank.example/", "ann", "p,a\"ss"},
        {"Multi", "https://m.example/", "first\nsecond", "pw"},
        {"Odd", "https://o.example/", "quotedtail", ""},
        {"Last", "https://l.example/", "u", "p"},
    };
    ASSERT_EQ(read.rows.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(read.rows[i], expected[i]) << i << ": " << shown(read.rows[i]);
}

TEST(PasswordCsvReader, AQuoteNeverClosedStopsTheReadingWithItsLine) {
    const Read read = readAll("name,url,username,password,note\n"
                              "Good,https://g.example/,u,p,\n"
                              "Bad,https://b.example/,\"never closed,p,\n"
                              "More,https://m.example/,u,p,\n");
    ASSERT_EQ(read.rows.size(), 1u);
    EXPECT_EQ(read.error,
              QStringLiteral("The quoted field that begins on line 3 is never closed."));
}

TEST(PasswordCsvWriter, QuotesOnlyWhatWouldOtherwiseBeSplit) {
    const struct {
        const char* value;
        const char* field;
    } cases[] = {
        {"plain", "plain"},           {"", ""},
        {"a,b", "\"a,b\""},           {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\""},           {"two\nlines", "\"two\nlines\""},
        {"cr\rhere", "\"cr\rhere\""}, {"it's fine", "it's fine"},
    };
    // A field is quoted only when it holds a comma, a quote, LF or CR, and each quote inside it is
    // doubled; an apostrophe or an empty value is written as it is.
    for (const auto& c : cases)
        EXPECT_EQ(passwordCsvField(QString::fromUtf8(c.value)), QString::fromUtf8(c.field))
            << c.value;
    // The four values are followed by an empty note column and CRLF, hence the comma just before
    // the line end.
    EXPECT_EQ(passwordCsvLine({"Bank", "https://bank.example/", "", "p,w"}),
              QByteArray("Bank,https://bank.example/,,\"p,w\",\r\n"));
}

TEST(PasswordCsvWriter, WhatIsWrittenReadsBackTheSame) {
    const std::vector<PasswordCsvRow> rows = {
        {"Bank, Ltd", "https://bank.example/?a=1,2", "ann \"the admin\"", "p,a\"ss"},
        {"", "", "", ""},
        {QStringLiteral("Zoë"), "https://z.example/", "line\nbreak", "\"quoted\""},
        {"plain", "https://p.example/", "u", "p"},
    };
    // The header and CRLF come first, then each row as the writer produces it; the all-empty row
    // and the embedded line break must both survive the round trip.
    QByteArray file = (PasswordCsvHeader + "\r\n").toUtf8();
    for (const PasswordCsvRow& row : rows)
        file += passwordCsvLine(row);
    const Read read = readAll(file);
    ASSERT_TRUE(read.header);
    ASSERT_EQ(read.rows.size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(read.rows[i], rows[i]) << shown(read.rows[i]);
}

TEST(PasswordCsvScan, CountsAndRefusesAsTheReaderReads) {
    const QByteArray header = "name,url,username,password,note\r\n";
    const QByteArray bodies[] = {
        "",
        "A,B,C,D,\r\n",
        "A,B,C,D,",
        "\r\n\r\n",
        "\r",
        "\"q,1\",u\"x,p,\n\"multi\nline\",b,c,d,\"note\n\"\n",
        "a,\"\"\"\"\n\"end\"",
        "a,b,\"open\n\nstill open",
        "\"open at the end\"\"",
        "x\"not,quoted\"\n",
    };
    // For each body the scanner runs on one buffer and readAll on its own copy of the same bytes.
    // The bodies cover an empty file, a missing final line end, a lone CR, quoted fields over
    // several lines, and quotes left open at different points.
    for (const QByteArray& body : bodies) {
        QByteArray data = header + body;
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        const PasswordCsvScan scan = scanPasswordCsv(buffer);
        const Read read = readAll(data);
        EXPECT_EQ(scan.records, static_cast<int>(read.rows.size())) << body.toStdString();
        EXPECT_EQ(scan.error, read.error) << body.toStdString();
    }
}

} // namespace
