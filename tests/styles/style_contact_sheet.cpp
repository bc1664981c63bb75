// Draws the main window, signed on as Samples on the BookMarks tab, under
// every style the options offer, as one picture: a grid of six by six
// thumbnails, each with its style's name under it.
//
//   style_contact_sheet [output.png]      (docs/styles.png by default)
//
// Runs on the offscreen platform; no display is needed.

#include "app/style_sheet.h"
#include "bookmarks/bookmarks_tab.h"
#include "state/style_names.h"
#include "test_program.h"
#include "user_table_files.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

#include <cstdio>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

constexpr int Columns = 6;
constexpr QSize Window(1078, 645);
constexpr QSize Thumbnail(352, 211);
constexpr int Gap = 14;
constexpr int CaptionHeight = 26;

// A Samples user with a few folders and bookmarks, and the tile pictures, so
// the BookMarks tab shows tiles as in a real program folder.
class SampleUser : public UserTableFilesTest {
public:
    void TestBody() override {}
    QString root() const { return dir.path(); }
    void write() {
        writeFolders({{"", "Travel", "C"}, {"", "Recipes", "C"}, {"", "Work", "C"}});
        writeBookmarks({{"Weather", "http://weather.example/"},
                        {"News of the Day", "http://news.example/"},
                        {"Train Times", "http://trains.example/", "", "Travel"},
                        {"Library", "http://library.example/"},
                        {"Maps", "http://maps.example/"},
                        {"Photos", "http://photos.example/"}});
        QDir().mkpath(root() + QStringLiteral("/Bmps"));
        QDirIterator pictures(QStringLiteral(LINKVALE_DATA_DIR "/Bmps"), QDir::Files);
        while (pictures.hasNext()) {
            const QString file = pictures.next();
            QFile::copy(file, root() + QStringLiteral("/Bmps/") + pictures.fileName());
        }
    }
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                    : QStringLiteral(LINKVALE_SOURCE_DIR "/docs/styles.png");
    SampleUser user;
    user.write();
    Program program(user.root());
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    TLinkvale1& window = program.main();
    window.resize(Window);
    window.show();
    QApplication::processEvents(); // the sign-on follows the first show
    window.TabControl1->setCurrentWidget(window.TabItem2);

    const QStringList names = styleFileNames();
    const int rows = static_cast<int>((names.size() + Columns - 1) / Columns);
    QImage sheet(Gap + Columns * (Thumbnail.width() + Gap),
                 Gap + rows * (Thumbnail.height() + CaptionHeight + Gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x30, 0x33, 0x38));
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont caption = painter.font();
    caption.setPointSize(11);
    painter.setFont(caption);
    painter.setPen(QColor(0xF2, 0xF4, 0xF6));
    for (int index = 0; index < names.size(); ++index) {
        if (!applyStyleFile(QStringLiteral(LINKVALE_DATA_DIR "/Styles/") + names[index])) {
            std::fprintf(stderr, "missing style file %s\n", qPrintable(names[index]));
            return 1;
        }
        window.SetGridColor(index);
        QApplication::processEvents();
        const QImage shot = window.grab().toImage().scaled(Thumbnail, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation);
        const QPoint at(Gap + (index % Columns) * (Thumbnail.width() + Gap),
                        Gap + (index / Columns) * (Thumbnail.height() + CaptionHeight + Gap));
        painter.drawImage(at, shot);
        painter.drawText(
            QRect(at + QPoint(0, Thumbnail.height()), QSize(Thumbnail.width(), CaptionHeight)),
            Qt::AlignCenter, QStringLiteral("%1  %2").arg(index).arg(names[index]));
    }
    painter.end();
    window.hide();
    qApp->setStyleSheet(QString());
    if (!sheet.save(output)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s\n", qPrintable(output));
    return 0;
}
