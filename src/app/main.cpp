/*
 * Starts the program: sets its names, the Fusion style and the base style sheet, builds the
 * prompter and page opener the windows share, shows the main window and runs the event loop.
 */
#include "app/program_windows.h"
#include "app/style_sheet.h"
#include "platform/message_box_prompter.h"
#include "platform/page_opener.h"
#include "store/local_time_zone.h"

#include <QApplication>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    linkvale::settleLocalTimeZone();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Linkvale"));
    QApplication::setApplicationVersion(QStringLiteral("10.1"));
    QApplication::setDesktopFileName(QStringLiteral("linkvale"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    app.setStyleSheet(linkvale::baseStyleSheet());

    linkvale::Globals globals;
    linkvale::MessageBoxPrompter prompter;
    linkvale::DesktopPageOpener pages;
    linkvale::ProgramWindows windows(globals, prompter, pages);
    linkvale::TLinkvale1& mainWindow = windows.mainWindow();
    mainWindow.show();
    const int status = QApplication::exec();
    // Runs after the event loop ends, behind the close the window already did; the header says
    // this second call does nothing more.
    mainWindow.closeAllTables();
    return status;
}
