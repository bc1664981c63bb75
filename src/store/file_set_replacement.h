#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace linkvale {

// Replaces several files as one set. Each file's new contents are first
// written beside it (its name + ".new"); only once every one is complete are
// they renamed into place, the file each replaces kept aside (its name +
// ".old") until the whole set stands, so a failure part way puts every
// replaced file back.
class FileSetReplacement {
public:
    FileSetReplacement() = default;
    FileSetReplacement(const FileSetReplacement&) = delete;
    FileSetReplacement& operator=(const FileSetReplacement&) = delete;
    // Files staged but not put in place are removed.
    ~FileSetReplacement();

    // Writes the target's new contents beside it through `write`, which is
    // given the path to write. Whatever the target holds now is replaced, so
    // the caller asks first; a folder of that name is refused. Throws
    // TableError naming the target.
    void stage(const QString& target, const std::function<void(const QString&)>& write);

    // Puts every staged file in place. On failure every target is left as it
    // was and the returned text names the file that could not be moved and
    // why; empty on success.
    QString commit();

    static QString stagedName(const QString& target) { return target + QStringLiteral(".new"); }
    static QString keptName(const QString& target) { return target + QStringLiteral(".old"); }

private:
    struct Staged {
        QString target;
        bool replacesFile = false; // the target existed when staged
    };
    QList<Staged> files_;
};

} // namespace linkvale
