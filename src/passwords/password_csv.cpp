#include "passwords/password_csv.h"

#include <QIODevice>
#include <QStringDecoder>

namespace linkvale {

namespace {

// No field of the password table holds more; a quoted field that runs on
// (a quote never closed in a large file) is not gathered beyond this.
constexpr qsizetype kLongestField = 64 * 1024;

QString decodeLine(const QByteArray& bytes) {
    // A byte-order mark is kept, so a header that follows one is not the header.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

void keep(QString& field, QChar c) {
    if (field.size() < kLongestField)
        field.append(c);
}

} // namespace

PasswordCsvReader::PasswordCsvReader(QIODevice& device) : device_(device) {}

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

bool PasswordCsvReader::readHeader() {
    QString line;
    return readLine(line) && line == PasswordCsvHeader;
}

bool PasswordCsvReader::next(PasswordCsvRow& row) {
    if (!error_.isEmpty())
        return false;
    QString line;
    if (!readLine(line))
        return false;
    const int firstLine = lineNumber_;
    QString* columns[] = {&row.name, &row.url, &row.username, &row.password};
    for (QString* column : columns)
        column->clear();
    int column = 0;
    QString field;
    qsizetype i = 0;
    for (;;) {
        if (i < line.size() && line[i] == QLatin1Char('"')) {
            ++i;
            for (bool closed = false; !closed;) {
                for (; i < line.size(); ++i) {
                    if (line[i] != QLatin1Char('"')) {
                        keep(field, line[i]);
                    } else if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                        keep(field, line[i]);
                        ++i;
                    } else {
                        ++i;
                        closed = true;
                        break;
                    }
                }
                if (closed)
                    break;
                // The line break belongs to the quoted field.
                if (!readLine(line)) {
                    if (error_.isEmpty())
                        error_ = QStringLiteral("The quoted field that begins on line %1 is "
                                                "never closed.")
                                     .arg(firstLine);
                    return false;
                }
                keep(field, QLatin1Char('\n'));
                i = 0;
            }
        }
        // Up to the next comma, as it stands (after a closing quote too).
        for (; i < line.size() && line[i] != QLatin1Char(','); ++i)
            keep(field, line[i]);
        if (column < 4)
            *columns[column] = field;
        ++column;
        field.clear();
        if (i >= line.size())
            return true;
        ++i; // the comma
    }
}

QString passwordCsvField(const QString& value) {
    const bool quoted = value.contains(QLatin1Char(',')) || value.contains(QLatin1Char('"')) ||
                        value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r'));
    if (!quoted)
        return value;
    QString inner = value;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QByteArray passwordCsvLine(const PasswordCsvRow& row) {
    const QString line = passwordCsvField(row.name) + QLatin1Char(',') + passwordCsvField(row.url) +
                         QLatin1Char(',') + passwordCsvField(row.username) + QLatin1Char(',') +
                         passwordCsvField(row.password) + QStringLiteral(",\r\n");
    return line.toUtf8();
}

} // namespace linkvale
