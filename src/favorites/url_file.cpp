#include "favorites/url_file.h"

#include "favorites/directory_entries.h"
#include "favorites/file_error.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linkvale {

namespace {

// Shortcuts are a few hundred bytes; a larger file is not read to its end.
constexpr qint64 kMaxShortcutBytes = 1 << 20;

const QLatin1Char kSeparator('/');

// Shortcuts are written in whatever code page the writer used; text that is
// not valid UTF-8 is taken as Latin-1.
QString decodeLine(QByteArrayView bytes) {
    // Stateless: a sequence cut off at the line's end is an error, not pending.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

FileError readError(const QString& fileName, const QString& reason) {
    return FileError(QStringLiteral("Cannot read the file \"%1\": %2.").arg(fileName, reason));
}

// Reads a regular file without asking its size: a read that returns less
// than it was asked for has met the end of such a file. Opened without
// waiting, a pipe gives nothing or an error, never a wait.
template <typename Failure> QByteArray readToEnd(int fd, const Failure& failure) {
    char piece[4096]; // most shortcuts fit one piece
    QByteArray content;
    for (;;) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw failure(qt_error_string(errno));
        content.append(piece, n);
        if (n < qsizetype(sizeof piece) || content.size() >= kMaxShortcutBytes)
            break;
    }
    content.truncate(kMaxShortcutBytes);
    return content;
}

// Non-blocking, so opening a pipe does not wait for a writer.
constexpr int kOpenFlags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;

enum class FileKind { Unknown, ListedAsRegular };

// The first bytes of the regular file `name` in `folder` (empty when
// `name` is the whole path), open as `fd`, which it closes. A pipe or device
// named like a shortcut is refused unread: it could block or never end.
QByteArray readShortcut(int fd, const QString& folder, const QString& name,
                        FileKind kind = FileKind::Unknown) {
    // Named only when something fails: most files are read without a word.
    const auto failure = [&](const QString& reason) {
        return readError(folder.isEmpty() ? name : folder + kSeparator + name, reason);
    };
    if (fd < 0)
        throw failure(qt_error_string(errno));
    const auto closing = qScopeGuard([fd] { ::close(fd); });
    if (kind == FileKind::ListedAsRegular)
        return readToEnd(fd, failure);
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw failure(qt_error_string(errno));
    if (!S_ISREG(info.st_mode))
        throw failure(QStringLiteral("it is not a regular file"));

    QByteArray content(static_cast<qsizetype>(std::min<qint64>(info.st_size, kMaxShortcutBytes)),
                       Qt::Uninitialized);
    qsizetype filled = 0;
    // The size may change while reading: stop at the end, whenever it comes.
    while (filled < content.size()) {
        const ssize_t n =
            ::read(fd, content.data() + filled, static_cast<std::size_t>(content.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw failure(qt_error_string(errno));
        if (n == 0)
            break;
        filled += n;
    }
    content.truncate(filled);
    return content;
}

// The address in a shortcut's bytes.
QString addressIn(const QByteArray& content) {
    // A line ends at CR, LF or CR LF.
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype end = start;
        while (end < content.size() && content[end] != '\n' && content[end] != '\r')
            ++end;
        // Looked at in place: most lines before the address are not wanted.
        const QByteArrayView bytes = QByteArrayView(content).sliced(start, end - start);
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

    return addressIn(readShortcut(::open(QFile::encodeName(fileName).constData(), kOpenFlags),
                                  QString(), fileName));
}

ShortcutFolder::ShortcutFolder(const QString& path)
    : path_(path),
      fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

ShortcutFolder::~ShortcutFolder() {
    if (fd_ >= 0)
        ::close(fd_);
}

QStringList ShortcutFolder::files() const {
    // The listing gets a descriptor of its own: closing it closes that one.
    const int listing = fd_ < 0 ? -1 : ::dup(fd_);
    DIR* directory = listing < 0 ? nullptr : ::fdopendir(listing);
    if (directory == nullptr) {
        if (listing >= 0)
            ::close(listing);
        return {};
    }
    const auto closing = qScopeGuard([directory] { ::closedir(directory); });
    ::rewinddir(directory);
    return ListDirectory(directory).files;
}

QString ShortcutFolder::address(const QString& name) const {
    if (fd_ < 0)
        throw readError(path_ + kSeparator + name, QStringLiteral("its folder cannot be opened"));
    return addressIn(
        readShortcut(::openat(fd_, QFile::encodeName(name).constData(), kOpenFlags), path_, name));
}

QString ShortcutFolder::listedAddress(const QString& name) const {
    if (fd_ < 0)
        throw readError(path_ + kSeparator + name, QStringLiteral("its folder cannot be opened"));
    return addressIn(readShortcut(::openat(fd_, QFile::encodeName(name).constData(), kOpenFlags),
                                  path_, name, FileKind::ListedAsRegular));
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
