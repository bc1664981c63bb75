#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "tiles/record_browser.h"

namespace linkvale {

// The tile lists find their pictures in the program's picture folder, named
// by the platform's picture extension.
inline TileSettings tileSettings(const MainWindowState& state, const Globals& globals) {
    TileSettings settings;
    settings.iconFile = [&state](const QString& name) {
        return state.BMP_PATH + name + state.ICON_TYPE;
    };
    settings.defaultRecordIcon = [&globals] { return globals.ICONURL_FILE; };
    settings.separator = [&state] { return folderSeparator(state); };
    return settings;
}

} // namespace linkvale
