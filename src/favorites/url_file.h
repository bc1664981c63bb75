#pragma once

#include <QString>
#include <QStringList>

namespace linkvale {

// The address an internet shortcut (*.url) holds: the text after the first
// "=" of its first line starting with "URL" or "BASEURL". A file that is not
// a shortcut by its extension leaves `previous` as it is; a shortcut with no
// such line gives an empty address. Only the first MiB of a file is looked
// at. Throws FileError when the file cannot be opened or read, or is not a
// regular file.
QString ReadUrlFile(const QString& fileName, const QString& previous);

// The shortcut files of one folder, read one after another: the folder is
// opened once and each file relative to it, which spares the system walking
// the whole path for every file.
class ShortcutFolder {
public:
    explicit ShortcutFolder(const QString& path);
    ~ShortcutFolder();
    ShortcutFolder(const ShortcutFolder&) = delete;
    ShortcutFolder& operator=(const ShortcutFolder&) = delete;

    // The regular files directly in the folder (links to such files
    // included, hidden ones left out), sorted; none when it cannot be opened.
    QStringList files() const;
    // The address the file `name` holds, read as ReadUrlFile reads a
    // shortcut, whatever its extension. Throws FileError as ReadUrlFile does.
    QString address(const QString& name) const;
    // The same for a file that files() listed: its kind is not asked again
    // and it is read without asking its size first, as an import of a whole
    // tree reads thousands. A file swapped for a pipe since the listing
    // reads as empty rather than waiting.
    QString listedAddress(const QString& name) const;

private:
    QString path_;
    int fd_ = -1;
};

// Where WriteUrlFile puts the shortcut of a bookmark named `name`: a name
// holding the path separator keeps what comes before it, plus ".Url"; the
// path is trimmed, and ".Url" appended unless the name holds ".Url", ".URL"
// or ".URl" already (so Weather.url becomes Weather.url.Url). Empty when the
// result cannot be a shortcut's name here: no name before the extension, a
// name starting with "." (hidden, so it would not come back on import), or a
// NUL character.
QString UrlFilePath(const QString& directory, const QString& name);

enum class UrlFileWrite {
    Written,
    Exists,      // a file of that name is kept as it is
    NoDirectory, // the directory is missing
    Failed,      // the name cannot be a file name, or creating or writing failed
};

// Writes the shortcut of one bookmark: four lines ended by CR LF, in UTF-8.
// An existing file is never replaced; a failed write leaves no file behind.
UrlFileWrite WriteUrlFile(const QString& directory, const QString& name, const QString& url);

} // namespace linkvale
