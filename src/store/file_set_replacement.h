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
//
// A set given a manifest also survives the program being killed while it is
// renamed: the manifest, naming every file of the set, is written and flushed
// before the first rename and removed after the last. recover() finds it at
// the next start and finishes the set, or puts the earlier files back.
class FileSetReplacement {
public:
    // The file of that name in a folder marks a set being replaced there.
    static QString manifestIn(const QString& folder);

    // `manifest`: where the set is recorded while it is renamed; none when
    // empty. Targets must lie in the manifest's folder or the one above it.
    explicit FileSetReplacement(QString manifest = QString());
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

    // What the next start found of a set cut short.
    struct Recovery {
        enum class Outcome { NothingFound, Finished, RolledBack, Failed };
        Outcome outcome = Outcome::NothingFound;
        QString folder;    // where the manifest was found
        QStringList files; // the set's files
        QString problem;   // why it could not be settled (Failed)
        // The text telling the user what was done; empty when nothing was found.
        QString message() const;
    };
    // Settles a set the manifest records: finished when every new file is
    // there, otherwise rolled back to the files it was replacing. The
    // manifest is removed once the set is whole again.
    static Recovery recover(const QString& manifest);

private:
    struct Staged {
        QString target;
        bool replacesFile = false; // the target existed when the renames began
    };
    QString writeManifest() const;

    QString manifest_;
    QList<Staged> files_;
};

} // namespace linkvale
