#include "favorites/url_file.h"

#include "favorites/file_error.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace linkvale {

namespace {

// Shortcuts are a few hundred bytes; a larger file is not read to its end.
constexpr qint64 kMaxShortcutBytes = 1 << 20;

const QLatin1Char kSeparator('/');

// Shortcuts are written in whatever code page the writer used; text that is
// not valid UTF-8 is taken as Latin-1.
QString decodeLine(const QByteArray& bytes) {
    // Stateless: a sequence cut off at the line's end is an error, not pending.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

FileError readError(const QString& fileName, const QString& reason) {
    return FileError(QStringLiteral("Cannot read the file \"%1\": %2.").arg(fileName, reason));
}

bool hasShortcutExtension(const QString& name) {
    return name.contains(QLatin1String(".Url")) || name.contains(QLatin1String(".URL")) ||
           name.contains(QLatin1String(".URl"));
}

} // namespace

QString ReadUrlFile(const QString& fileName, const QString& previous) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : fileName.mid(dot).trimmed().toUpper();
    if (extension != QLatin1String(".URL"))
        return previous;

    // A pipe or device named like a shortcut would block or never end.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        throw readError(fileName, QStringLiteral("it is not a regular file"));
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw readError(fileName, file.errorString());
    const QByteArray content = file.read(kMaxShortcutBytes);
    if (file.error() != QFileDevice::NoError)
        throw readError(fileName, file.errorString());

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

QString UrlFilePath(const QString& directory, const QString& name) {
    QString fileName = name;
    if (const qsizetype separator = fileName.indexOf(kSeparator); separator >= 0)
        fileName = fileName.left(separator) + QStringLiteral(".Url");
    const bool joined = directory.isEmpty() || directory.endsWith(kSeparator);
    QString path = (joined ? directory + fileName : directory + kSeparator + fileName).trimmed();
    if (!hasShortcutExtension(fileName))
        path += QStringLiteral(".Url");

    const QString ownName = path.mid(path.lastIndexOf(kSeparator) + 1);
    if (ownName.startsWith(QLatin1Char('.')) || path.contains(QChar(0)))
        return {};
    return path;
}

UrlFileWrite WriteUrlFile(const QString& directory, const QString& name, const QString& url) {
    if (!directory.isEmpty() && !QFileInfo(directory).isDir())
        return UrlFileWrite::NoDirectory;
    const QString path = UrlFilePath(directory, name);
    if (path.isEmpty())
        return UrlFileWrite::Failed;
    const QFileInfo existing(path);
    if (existing.exists() || existing.isSymLink())
        return UrlFileWrite::Exists;

    // A line break inside the address would start a line of its own.
    QString address = url;
    address.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    const QByteArray value = address.toUtf8();
    const QByteArray content =
        "[Default]\r\nBASEURL=" + value + "\r\n[InternetShortcut]\r\nURL=" + value + "\r\n";

    QFile file(path);
    // NewOnly: a file that appeared since the check above is still kept.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QFileInfo::exists(path) ? UrlFileWrite::Exists : UrlFileWrite::Failed;
    const bool written = file.write(content) == content.size() && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        file.remove();
        return UrlFileWrite::Failed;
    }
    return UrlFileWrite::Written;
}

} // namespace linkvale
