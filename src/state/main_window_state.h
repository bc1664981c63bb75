#pragma once

#include "store/record_rules.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace linkvale {

// The run-time members of the main window that more than one window or tab
// reads: paths of the platform profile, display settings from the options
// record, view modes and the suppression flag (inside `records`, which the
// record rules read).
struct MainWindowState {
    RecordRuleState records; // SKIP_FLG, SETCURGROUP, SETCURPRIORITY, clock

    bool MAC_FLG = false;
    QString ROOTPATH;
    QString STARTPATH;      // the Favorites folder
    QString FAVORITE_PATH;  // the Favorites folder the options dialog shows
    QString PARENTDIR;      // the Favorites directory last opened through a folder tile
    QString SETFOLDER;      // the Favorites directory last opened
    QString CURWIN_URL;     // the address the top bar's Add button adds
    QString CURWIN_URLNAME; // the file name of the shortcut last opened
    QString FILE_DELIM = QStringLiteral("/");
    QChar FILE_DELIM2 = QLatin1Char('/');
    QString ICON_TYPE;
    QString STYLE_PATH;
    QString BMP_PATH;
    QString HELPPATH;
    QString HELP_FILE = QStringLiteral("Index.htm");
    QString STYLE_NAME = QStringLiteral("Air.Style");

    quint32 FOLDERTILE_CLR = 0xFFCD5C5C; // tile background, ARGB
    quint32 DETAILTILE_CLR = 0xFFF0F8FF; // tile text, ARGB
    bool RUNBRWSR_FLG = true;
    bool HGRIDLINES_FLG = false;
    bool DSPQCKTPS_FLG = true;
    int HTM_SRCHSTRT = 1;
    qint64 WKRECID = 1;
    int TOTFINDARR = 10000;
    QString IPUSER_NAME;

    QString EML_INDEX = QStringLiteral("F");
    QString LST_INDEX = QStringLiteral("A");
    QString FOCUSEDCONTROL = QStringLiteral("Edit29");
    QStringList CMBLIST; // the names of every list, for the device exchange

    bool FIRST_TIME_FLG = true;
    int WINLEFT = 0, WINTOP = 0, WINHEIGHT = 0, WINWIDTH = 0;
};

// The program's picture of that name, in the platform's picture format.
inline QString pictureFile(const MainWindowState& state, const QString& name) {
    return state.BMP_PATH + name + state.ICON_TYPE;
}

// What stands between a parent's and a folder's name in the folder lists.
inline QString folderSeparator(const MainWindowState& state) {
    return QLatin1Char(' ') + state.FILE_DELIM + QLatin1Char(' ');
}

} // namespace linkvale
