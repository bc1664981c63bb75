#pragma once

#include "state/main_window_state.h"
#include "store/table_openers.h"
#include "store/tables.h"

#include <functional>

namespace linkvale {

// The routines the opening of a user's tables calls in their place. The rooms
// that own them fill them in; an empty one is skipped.
struct OpeningSteps {
    std::function<void()> LoadListTiles;
    std::function<void()>
        RefillMemberBox; // the current list's pages, and the page table restricted to them
    std::function<void()> LoadListSchedule;
    std::function<void()> LoadGroupLists;
    std::function<void()> LoadPriorityLists;
    std::function<void()> ApplyOptions;
    std::function<void()> LoadSearchEngineList;
    std::function<void()> ReloadFolderTiles; // after the folder table opens
    std::function<void()> LoadFavFolders;
    std::function<void()> SelectCurrentFolder;
    std::function<void()> ShowFolderKind;
    std::function<void()> SetOptions2;
    std::function<void()> ShowPassword;
    std::function<void()> SelectEmailRootFolder; // first entry of LISTEMFLDR
};

// The second half of a user change: opens the user's tables in their order,
// each followed by the steps that load what it feeds. A table file that
// cannot be read ends it with a TableError.
void runOpeningSequence(TableOpeners& openers, Tables& tables, MainWindowState& state,
                        const OpeningSteps& steps);

} // namespace linkvale
