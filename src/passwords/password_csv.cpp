/*
 * Reads and writes the password CSV format that browsers export. PasswordCsvReader decodes each
 * device line as UTF-8, or as Latin-1 when that fails, and next() pulls in further lines while a
 * quoted field is still open. scanPasswordCsv applies the same quoting rules to the raw bytes, so
 * a caller can count records and find errors before reading any rows. passwordCsvField and
 * passwordCsvLine build the lines for output. readHeader must come before next(). The scan seeks
 * to the start itself, but the reader reads from wherever the device stands.
 */
#include "passwords/password_csv.h"

#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>

namespace linkvale {

namespace {

// No field of the password table holds more; a quoted field that runs on
// (a quote never closed in a large file) is not gathered beyond this.
constexpr qsizetype kLongestField = 64 * 1024;

// A fresh decoder is made for each line, so an invalid sequence sends only that line to Latin-1,
// which maps every byte to a character and cannot fail.
QString decodeLine(const QByteArray& bytes) {
    // A byte-order mark is kept, so a header that follows one is not the header.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

} // namespace

PasswordCsvReader::PasswordCsvReader(QIODevice& device) : device_(device) {}

// An empty read before the end counts as a device error and is kept in error_. LF is stripped
// first and then CR, so "abc\r\n" and "abc\n" both give "abc". Each physical line is counted,
// including those inside a quoted field.
bool PasswordCsvReader::readLine(QString& line) {
    if (device_.atEnd())
        return false;
    QByteArray bytes = device_.readLine();
    if (bytes.isEmpty() && !device_.atEnd()) {
        error_ = device_.errorString();
        return false;
    }
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    ++lineNumber_;
    line = decodeLine(bytes);
    return true;
}

// The first line is consumed whatever it holds, so next() starts on the second line. A header with
// a byte-order mark in front, or with other column names, fails.
bool PasswordCsvReader::readHeader() {
    QString line;
    return readLine(line) && line == PasswordCsvHeader;
}

QString PasswordCsvReader::unclosedQuote(int line) {
    return QStringLiteral("The quoted field that begins on line %1 is never closed.").arg(line);
}

// Only the first four fields are kept, and all four are cleared first, so missing columns come
// back empty. Text after a closing quote is appended up to the comma. Example: a,"b,""c"""x,d
// gives name a, url b,"c"x, username d and an empty password.
bool PasswordCsvReader::next(PasswordCsvRow& row) {
    // Once an error is set, every later call returns false.
    if (!error_.isEmpty())
        return false;
    QString line;
    if (!readLine(line))
        return false;
    QString* columns[] = {&row.name, &row.url, &row.username, &row.password};
    for (QString* column : columns)
        column->clear();
    int column = 0;
    QString field;
    // Text beyond kLongestField characters is dropped, but the rest of the line is still walked,
    // so parsing carries on at the next comma.
    const auto keep = [&field](QStringView text) {
        field.append(text.left(std::max<qsizetype>(0, kLongestField - field.size())));
    };
    qsizetype i = 0;
    for (;;) {
        if (i < line.size() && line[i] == QLatin1Char('"')) {
            const int opened = lineNumber_;
            ++i;
            for (;;) {
                const qsizetype quote = line.indexOf(QLatin1Char('"'), i);
                if (quote < 0) {
                    // The line break belongs to the quoted field.
                    keep(QStringView(line).mid(i));
                    // The file ended inside the quotes. A read error already recorded is kept;
                    // otherwise the message names the line the field opened on.
                    if (!readLine(line)) {
                        if (error_.isEmpty())
                            error_ = unclosedQuote(opened);
                        return false;
                    }
                    // readLine removed the break, so it is put back as a single LF whatever the
                    // file held.
                    keep(u"\n");
                    i = 0;
                    continue;
                }
                keep(QStringView(line).mid(i, quote - i));
                // A doubled quote stands for one quote and keeps the field open.
                if (quote + 1 < line.size() && line[quote + 1] == QLatin1Char('"')) {
                    keep(u"\"");
                    i = quote + 2;
                    continue;
                }
                i = quote + 1;
                break;
            }
        }
        // Up to the next comma, as it stands (after a closing quote too).
        qsizetype comma = line.indexOf(QLatin1Char(','), i);
        if (comma < 0)
            comma = line.size();
        keep(QStringView(line).mid(i, comma - i));
        // Columns after the fourth, including the note, are parsed and discarded.
        if (column < 4)
            *columns[column] = field;
        ++column;
        field.clear();
        // A line that ends with a comma loops once more and yields a final empty field.
        if (comma >= line.size())
            return true;
        i = comma + 1;
    }
}

// LFs outside quotes are counted as record ends, except the first one, which ends the header. A
// quote opens a field only at the start of a line or after a comma, and never in the header.
// Working on bytes is enough, because in UTF-8 and Latin-1 the quote, comma and LF bytes only ever
// stand for those characters. Example: a header line, then a,"x LF y",b with LF, then c with no
// final LF counts 2.
PasswordCsvScan scanPasswordCsv(QIODevice& device) {
    PasswordCsvScan scan;
    device.seek(0);
    int line = 1;
    int quoteOpenedOn = 0;
    bool atFieldStart = true;
    bool inQuotes = false;
    bool quotePending = false; // a quote inside quotes: closing, or the first of two
    bool headerDone = false;
    bool recordHasBytes = false;
    char buffer[64 * 1024];
    for (;;) {
        const qint64 got = device.read(buffer, sizeof buffer);
        if (got < 0) {
            scan.error = device.errorString();
            return scan;
        }
        if (got == 0)
            break;
        for (qint64 k = 0; k < got; ++k) {
            const char c = buffer[k];
            // The byte after a quote decides what that quote was: a second quote is kept as one,
            // and anything else closes the field and is then handled as outside quotes.
            if (quotePending) {
                quotePending = false;
                if (c == '"')
                    continue; // a doubled quote stands for one
                inQuotes = false;
            }
            if (inQuotes) {
                if (c == '"')
                    quotePending = true;
                else if (c == '\n')
                    ++line;
                continue;
            }
            if (c == '\n') {
                if (headerDone)
                    ++scan.records;
                headerDone = true;
                ++line;
                atFieldStart = true;
                recordHasBytes = false;
                continue;
            }
            recordHasBytes = true;
            if (c == '"' && atFieldStart && headerDone) {
                inQuotes = true;
                quoteOpenedOn = line;
            }
            atFieldStart = c == ',';
        }
    }
    // When a quote is still pending, it closed the field on the last byte of the file, so only a
    // quote that was opened and never closed is an error.
    if (inQuotes && !quotePending) {
        scan.error = PasswordCsvReader::unclosedQuote(quoteOpenedOn);
        return scan;
    }
    // The last line counts even without a final LF, provided it holds any byte.
    if (headerDone && (recordHasBytes || quotePending))
        ++scan.records;
    return scan;
}

// Example: a,"b is written as "a,""b". A value without these characters is written unchanged.
QString passwordCsvField(const QString& value) {
    const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!quoted)
        return value;
    QString inner = value;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// The trailing comma stands for the empty note, which matches the header's five columns. For
// values without line breaks, the reader gives back the same row.
QByteArray passwordCsvLine(const PasswordCsvRow& row) {
    const QString line = passwordCsvField(row.name) + QLatin1Char(',') + passwordCsvField(row.url) +
                         QLatin1Char(',') + passwordCsvField(row.username) + QLatin1Char(',') +
                         passwordCsvField(row.password) + QStringLiteral(",\r\n");
    return line.toUtf8();
}

} // namespace linkvale
