// Reads the #include lines of src/: a room includes only rooms below it, so
// the shared state and the tabs never reach up into the main window.
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Lowest first; the feature rooms share one floor and may use each other.
int floorOf(const QString& room) {
    static const QHash<QString, int> floors{
        {"store", 0},     {"platform", 1},  {"state", 2},     {"tiles", 3}, {"analysis", 4},
        {"favorites", 4}, {"bookmarks", 4}, {"passwords", 4}, {"lists", 4}, {"email", 4},
        {"options", 4},   {"reports", 4},   {"sharing", 4},   {"help", 4},  {"bookmark_files", 4},
        {"app", 5},       {"cli", 5},
    };
    return floors.value(room, -1);
}

TEST(RoomOrder, NoRoomIncludesARoomAboveIt) {
    const QString source = QStringLiteral(LINKVALE_SOURCE_DIR "/src");
    const QRegularExpression include(QStringLiteral(R"(^\s*#\s*include\s+"([a-z_]+)/)"));
    int filesRead = 0;
    QDirIterator files(source, {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString room = path.mid(source.size() + 1).section(QLatin1Char('/'), 0, 0);
        ASSERT_GE(floorOf(room), 0) << "src/" << room.toStdString() << " has no place in the order";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
        ++filesRead;
        int lineNumber = 0;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine());
            ++lineNumber;
            const QRegularExpressionMatch match = include.match(line);
            if (!match.hasMatch())
                continue;
            const QString included = match.captured(1);
            const int floor = floorOf(included);
            EXPECT_TRUE(floor >= 0 && floor <= floorOf(room))
                << path.mid(source.size() - 3).toStdString() << ":" << lineNumber << ": "
                << line.trimmed().toStdString();
        }
    }
    EXPECT_GT(filesRead, 50) << "the source tree was not found at " << source.toStdString();
}

} // namespace
