#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "tiles/record_browser.h"

namespace linkvale {

// The tile lists find their pictures in the program's picture folder, named
// by the platform's picture extension.
inline TileSettings tileSettings(const MainWindowState& state, const Globals& globals) {
    TileSettings settings;
    settings.iconFile = [&state](const QString& name) { return pictureFile(state, name); };
    settings.defaultRecordIcon = [&globals] { return globals.ICONURL_FILE; };
    settings.separator = [&state] { return folderSeparator(state); };
    return settings;
}

} // namespace linkvale
