#pragma once

#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/tables.h"

namespace linkvale::testing {

// The shared choices a tab subscribes to, over tables no user has opened.
struct SharedChoices {
    MainWindowState state;
    Tables tables{state.records};
    PickLists lists{tables, state};
};

} // namespace linkvale::testing
