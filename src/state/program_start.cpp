/*
 * Puts the program into its state before anyone signs on. It resets the sign-on and window flags,
 * copies the Linux profile's paths into the window state, proposes the user read back from
 * Options.ini, fills in the default picture files and makes the program folders. The order
 * matters: FILE_DELIM must come from the profile before lastUserFile and CURRENT_PATH use it. The
 * Samples folder is restricted only after createProgramFolders has made it.
 */
#include "state/program_start.h"

#include "store/options_record.h"
#include "store/owner_only.h"
#include "store/standard_values.h"

namespace linkvale {

QString lastUserFile(const Globals& globals, const MainWindowState& state) {
    // Lands in the program folder itself, e.g. ROOTPATH/Options.ini on Linux.
    return globals.ROOTPATH + state.FILE_DELIM + QStringLiteral("Options.ini");
}

DefaultIcons defaultIcons(const MainWindowState& state) {
    const auto icon = [&](const char* name) {
        return pictureFile(state, QString::fromLatin1(name));
    };
    // startProgramState takes its matching icons from here, so the fallbacks and the start values
    // stay the same files.
    return {icon("web"), icon("Password"), icon("List"), icon("EMail"), icon("Send")};
}

PlatformProfile startProgramState(Globals& globals, MainWindowState& state,
                                  const QString& rootPath) {
    state.MAC_FLG = false;
    state.WKRECID = 1;
    state.RUNBRWSR_FLG = true;
    state.FIRST_TIME_FLG = true;

    globals.ROOTPATH = rootPath;
    globals.USER_ID = QStringLiteral("Samples");
    globals.PASSWORD.clear();
    globals.CNVPASSWORD.clear();
    globals.LAST_USER.clear();
    globals.CANCEL_FLG = globals.OPTIONS_FLG = globals.EMSETUP_FLG = false;
    globals.USETOEMAIL_FLG = globals.REPORTS_FLG = false;
    // STARTPATH is set again from the profile below; ROOTPATH keeps the program folder.
    state.ROOTPATH = state.STARTPATH = globals.ROOTPATH;

    const PlatformProfile profile = linuxProfile(globals.ROOTPATH);
    state.MAC_FLG = profile.MAC_FLG;
    state.FILE_DELIM = profile.FILE_DELIM;
    state.FILE_DELIM2 = profile.FILE_DELIM2;
    state.ICON_TYPE = profile.ICON_TYPE;
    state.BMP_PATH = profile.BMP_PATH;
    state.HELPPATH = profile.HELPPATH;
    state.STYLE_PATH = profile.STYLE_PATH;
    state.STARTPATH = profile.favoritesPath;

    // Built from the Samples user before the last user is read, so CURRENT_PATH keeps naming the
    // Samples folder even when USER_ID changes below.
    globals.CURRENT_PATH = globals.ROOTPATH + state.FILE_DELIM + globals.USER_ID;
    if (profile.keepsLastUser)
        LoadLastUser(lastUserFile(globals, state), globals.LAST_USER);
    // When LAST_USER stays empty, Samples remains the proposed user.
    if (!globals.LAST_USER.isEmpty())
        globals.USER_ID = globals.LAST_USER;

    state.FAVORITE_PATH = state.PARENTDIR = state.STARTPATH;

    globals.TOTCNV_COUNT = 92;
    const auto icon = [&](const char* name) {
        return pictureFile(state, QString::fromLatin1(name));
    };
    const DefaultIcons defaults = defaultIcons(state);
    globals.ICONURL_FILE = defaults.url;
    globals.ICONPASS_FILE = defaults.password;
    globals.ICONLIST_FILE = defaults.list;
    globals.ICONEMLR_FILE = defaults.receivedEmail;
    globals.ICONEMLR2_FILE = icon("Email-Attachment");
    globals.ICONEMLS_FILE = defaults.sentEmail;
    globals.ICONSEARCH_FILE = icon("Find2");
    globals.USERS_FLG = globals.CHGUSER_FLG = globals.EMAILADDR_FLG = false;
    globals.EMLRNG_FLG = globals.HELPWIN_FLG = globals.RUNLIST_FLG = false;
    globals.FRMPRNT_FLG = globals.FRMOPTNS_FLG = globals.FRMRANGE_FLG = false;
    globals.FRMEMLSET_FLG = globals.FRMLOGIN_FLG = globals.FRMEMLADDR_FLG = false;
    globals.FRMNEWUSER_FLG = globals.FRMCHGUSER_FLG = false;
    globals.SELECT_EMAILADDR.clear();

    state.HELP_FILE = QStringLiteral("Index.htm");
    state.EML_INDEX = QStringLiteral("F");
    state.LST_INDEX = QStringLiteral("A");

    createProgramFolders(globals.ROOTPATH, profile.programFolders);
    // Samples is the first user's folder: private like every user's.
    restrictToOwner(globals.ROOTPATH + state.FILE_DELIM + QStringLiteral("Samples"));

    state.STYLE_NAME = QStringLiteral("Air.Style");
    state.FOCUSEDCONTROL = QStringLiteral("Edit29");
    state.records.SETCURPRIORITY = defaultPriority();
    state.records.SETCURGROUP = defaultGroup();
    state.FOLDERTILE_CLR = 0xFFCD5C5C;
    state.DETAILTILE_CLR = 0xFFF0F8FF;
    // FIRST_TIME_FLG stays true for the whole start-up and is cleared only once everything above
    // is set.
    state.FIRST_TIME_FLG = false;
    return profile;
}

} // namespace linkvale
