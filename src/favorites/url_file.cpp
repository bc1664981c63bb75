#include "favorites/url_file.h"

#include "favorites/file_error.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>

namespace linkvale {

namespace {

// Shortcuts are written in whatever code page the writer used; text that is
// not valid UTF-8 is taken as Latin-1.
QString decodeLine(const QByteArray& bytes) {
    // Stateless: a sequence cut off at the line's end is an error, not pending.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

FileError readError(const QString& fileName, const QFile& file) {
    return FileError(
        QStringLiteral("Cannot read the file \"%1\": %2.").arg(fileName, file.errorString()));
}

} // namespace

QString ReadUrlFile(const QString& fileName, const QString& previous) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot).trimmed().toUpper();
    if (extension != QLatin1String(".URL"))
        return previous;

    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw readError(fileName, file);
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw readError(fileName, file);

    // A line ends at CR, LF or CR LF.
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        const QByteArray bytes = content.mid(start, end - start);
        if (bytes.startsWith("URL") || bytes.startsWith("BASEURL")) {
            const QString line = decodeLine(bytes).trimmed();
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            return equals < 0 ? line : line.mid(equals + 1);
        }
        if (end < content.size() && content[end] == '\r' && end + 1 < content.size() &&
            content[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return {};
}

} // namespace linkvale
