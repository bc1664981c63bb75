#pragma once

#include <functional>

namespace linkvale {

// The routines the opening of a user's tables calls in their place. The rooms
// that own them fill them in; an empty one is skipped.
struct OpeningSteps {
    std::function<void()> LoadListTiles;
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

} // namespace linkvale
