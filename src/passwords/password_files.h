#pragma once

#include "state/main_window_state.h"
#include "store/tables.h"

#include <QString>

#include <functional>

namespace linkvale {

class ProgressReporter;
class Prompter;

// Log-ins exchanged with the password files browsers export and import:
// a file is read into the folder "Imported Passwords", and the records the
// Passwords tab selects are written out as such a file.
class PasswordFiles {
public:
    PasswordFiles(Tables& tables, MainWindowState& state, Prompter& prompter,
                  ProgressReporter& progress);

    // What the exchange asks of the windows; an empty hook is skipped.
    struct Hooks {
        // Opens the folder table again and refills the tile lists that show folders.
        std::function<void()> OpenDataFile13;
        std::function<void()> LoadFavFolders;
        std::function<void()> showFirstPasswordPage;
        // Chooses the import folder in the folder lists, so that the password
        // table's before-post rule files each record there.
        std::function<void()> selectImportFolder;
        // The password the before-post rule is to store scrambled for the
        // next records, as if typed into the password box; unset (nullptr)
        // when the import ends, so the box's own text counts again.
        std::function<void(const QString*)> passPassword;
        // The records the Passwords tab shows (a folder, a group…), as a
        // filter; empty for every record.
        std::function<QString()> shownRecordsFilter;
    };
    Hooks hooks;

    // The ID of the import folder's record; 0 until an import has found it.
    qint64 PASSWRD_FLDRID = 0;

    // Both report what goes wrong to the user; the import asks at the end
    // whether the file (which holds plain passwords) is to be deleted.
    void importFile(const QString& fileName);
    void exportFile(const QString& fileName);

    static inline const QString ImportFolder = QStringLiteral("Imported Passwords");

private:
    // The (empty, "Imported Passwords") folder, created when missing.
    void ensureImportFolder();
    bool refuseFolder(const QString& fileName);

    Tables& tables_;
    MainWindowState& state_;
    Prompter& prompter_;
    ProgressReporter& progress_;
};

} // namespace linkvale
