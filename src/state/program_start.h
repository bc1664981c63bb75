#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/platform_profile.h"

namespace linkvale {

// The state the program starts in before anyone signs on: the platform
// profile's folders below the program folder `rootPath` (made where missing),
// the user signed on last as the one proposed, the default pictures, group,
// priority, style and tile colours. Returns the profile it used.
PlatformProfile startProgramState(Globals& globals, MainWindowState& state,
                                  const QString& rootPath);

// The five pictures the options may replace, as the program starts with them.
// An icon path the user leaves empty falls back to these.
struct DefaultIcons {
    QString url, password, list, receivedEmail, sentEmail;
};
DefaultIcons defaultIcons(const MainWindowState& state);

// The file that keeps the user signed on last between runs.
QString lastUserFile(const Globals& globals, const MainWindowState& state);

} // namespace linkvale
