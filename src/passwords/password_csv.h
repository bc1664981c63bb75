#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace linkvale {

// The first line of a password file, exactly.
inline const QString PasswordCsvHeader = QStringLiteral("name,url,username,password,note");

// One log-in of a password file; the note column is not kept.
struct PasswordCsvRow {
    QString name;
    QString url;
    QString username;
    QString password;
    bool operator==(const PasswordCsvRow&) const = default;
};

// Reads a password file as browsers write it. Every comma ends a field and a
// double quote is an ordinary character, except in a field that begins with
// one: that field is quoted, may hold commas, line breaks and doubled quotes,
// and ends at its closing quote. Lines end with CR LF or LF; a line that is
// not UTF-8 is read as Latin-1.
class PasswordCsvReader {
public:
    explicit PasswordCsvReader(QIODevice& device);

    // True when the first line is exactly the header.
    bool readHeader();
    // The next line's log-in (an empty line gives an empty one); false at the
    // end of the file or when the file cannot be read on (see error()).
    bool next(PasswordCsvRow& row);
    // Why reading stopped before the end, empty when it did not.
    QString error() const { return error_; }
    // The number of the last line read, counted from 1.
    int lineNumber() const { return lineNumber_; }

    // The message for a quoted field that begins on a line and never closes.
    static QString unclosedQuote(int line);

private:
    bool readLine(QString& line);

    QIODevice& device_;
    int lineNumber_ = 0;
    QString error_;
};

// What a look through a whole password file found: the number of records
// after the header, or why the file cannot be read to its end (a quoted field
// never closed, a read error). Reads the bytes only, so it is quick on large
// files; the device is left at its end.
struct PasswordCsvScan {
    int records = 0;
    QString error;
};
PasswordCsvScan scanPasswordCsv(QIODevice& device);

// A value as a field of a written line: quoted (inner quotes doubled) when it
// holds a comma, a double quote or a line break, as it is otherwise.
QString passwordCsvField(const QString& value);
// A written line, the empty note column and CR LF included, in UTF-8.
QByteArray passwordCsvLine(const PasswordCsvRow& row);

} // namespace linkvale
