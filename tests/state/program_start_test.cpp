/*
 * Checks startProgramState on a fresh temporary root. The proposed USER_ID is the last user saved,
 * or Samples when none was saved. Every folder of the returned profile must exist, the icon file
 * and start path must be set, and FIRST_TIME_FLG must end false.
 */
#include "state/program_start.h"

#include "store/options_record.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

TEST(ProgramStart, ProposesTheUserSignedOnLastAndMakesTheProgramFolders) {
    struct Case {
        const char* lastUser; // kept from the run before; empty: none
        const char* proposed;
    };
    const Case cases[] = {{"", "Samples"}, {"Alice", "Alice"}};
    for (const Case& c : cases) {
        QTemporaryDir root;
        Globals globals;
        MainWindowState state;
        // lastUserFile is given both structures and startProgramState reads both, so each gets the
        // root.
        state.ROOTPATH = root.path();
        globals.ROOTPATH = root.path();
        // An empty lastUser writes no file, which exercises the default proposal.
        if (*c.lastUser != '\0') {
            ASSERT_TRUE(
                SaveLastUser(lastUserFile(globals, state), QString::fromLatin1(c.lastUser)));
        }

        const PlatformProfile profile = startProgramState(globals, state, root.path());
        EXPECT_EQ(globals.USER_ID, QString::fromLatin1(c.proposed)) << c.lastUser;
        for (const QString& folder : profile.programFolders)
            EXPECT_TRUE(QFileInfo(root.path() + folder).isDir()) << folder.toStdString();
        EXPECT_EQ(globals.ICONURL_FILE, root.path() + QStringLiteral("/Bmps/web.png"));
        EXPECT_EQ(state.STARTPATH, profile.favoritesPath);
        EXPECT_FALSE(state.FIRST_TIME_FLG);
    }
}

} // namespace
