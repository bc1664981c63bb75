#pragma once

#include "state/main_window_state.h"
#include "state/pick_lists.h"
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
    // The tab's folder name box and parent list offer the shared folder list.
    FolderTree(InternetTab& tab, Tables& tables, MainWindowState& state, Prompter& prompter,
               FolderList& folders, QObject* parent = nullptr);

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
    const QList<FolderListEntry>& parentEntries() const { return folders_.entries(); }

private:
    // Refills the name box and the parent list from the shared folder list.
    void showFolderList();
    // Selects a folder's entry in the parent list.
    void pointAt(const QString& folder);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void chooseFolderMode();
    QString separator() const { return folderSeparator(state_); }
    bool isInserting() const;

    InternetTab& tab_;
    Tables& tables_;
    MainWindowState& state_;
    Prompter& prompter_;
    FolderList& folders_;
};

} // namespace linkvale
