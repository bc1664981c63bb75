#pragma once

#include "state/main_window_state.h"
#include "store/record_folder.h"
#include "store/tables.h"

#include <QObject>

#include <functional>

class QListWidget;

namespace linkvale {

class InternetTab;
class Prompter;

// The folder tree as the Internet tab edits it: the five folder lists, the
// current folder's kind boxes, and adding, saving and deleting folders.
//
// Where a new folder goes: the entry selected in the parent list is its
// parent ("." or none: the top level), so a sub-folder is made by choosing its
// parent there before saving. A folder that is being edited keeps its parent
// and its number whatever the parent list shows, so picking a folder in the
// parent list and changing its kind never moves it.
class FolderTree : public QObject {
    Q_OBJECT
public:
    FolderTree(InternetTab& tab, Tables& tables, MainWindowState& state, Prompter& prompter,
               QObject* parent = nullptr);

    // The folder choosers of the record tabs.
    QListWidget* LISTUFLDR = nullptr;
    QListWidget* LISTPASFLDR = nullptr;
    QListWidget* LISTEMFLDR = nullptr;

    // Refills the folder tiles of the record tabs.
    std::function<void()> ReloadFolderTiles;
    // Brings the Passwords tab to the front.
    std::function<void()> showPasswordsTab;

    void LoadFavFolders();
    void SelectCurrentFolder();
    void ShowFolderKind();
    void LISTPTFLDRClick();
    void kindBoxClicked();

    // The toolbar while the mode box shows "Add Folders".
    void addFolder();
    void editFolder();
    void SaveFolder();
    void undoFolder();
    void deleteFolder();

    bool FolderInUse(const QString& parent, const QString& folder) const;
    // True when another folder names this one as its parent.
    bool holdsFolders(const QString& folder) const;
    int TopFolderID(const QString& name) const;

    // The parent list's entries with what each keeps of its folder.
    const QList<FolderListEntry>& parentEntries() const { return parentEntries_; }

signals:
    // The folder lists were refilled. A chooser keeps the entry chosen in it
    // while that is still offered; its tab puts it back on the current
    // record's folder where that is what the next Save has to write.
    void folderListsLoaded();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void chooseFolderMode();
    QString separator() const { return folderSeparator(state_); }
    bool isInserting() const;

    InternetTab& tab_;
    Tables& tables_;
    MainWindowState& state_;
    Prompter& prompter_;
    QList<FolderListEntry> parentEntries_;
};

} // namespace linkvale
