#pragma once

#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/internet_tab.h"
#include "passwords/passwords_tab.h"
#include "qt_printers.h"
#include "store/table_definitions.h"
#include "test_program.h"
#include "tiles/field_binding.h"
#include "tiles/record_browser.h"
#include "tiles/record_editor.h"
#include "tiles/tile_list.h"

#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace linkvale::testing {

// One bookmark or password record as a test writes it before sign-on.
struct Record {
    const char* name;
    const char* url;
    const char* parent = "";
    const char* folder = "";
    const char* group = "Internet";
    const char* priority = "06-Good to Keep";
    const char* search1 = "";
    const char* created = "20240101000";
};

struct Folder {
    const char* parent;
    const char* name;
    const char* kind;
};

// The Samples user's tables are written first, then the program signs on,
// so the tabs start as a user finds them.
class BrowsingTest : public ::testing::Test {
protected:
    QString userFile(const char* name) const {
        return dir.filePath(QStringLiteral("Samples/") + QLatin1String(name));
    }

    void writeFolders(std::initializer_list<Folder> folders) {
        QDir().mkpath(dir.filePath(QStringLiteral("Samples")));
        Table table(TableDefinitions::folders());
        table.setFileName(userFile("FavFolders.cds"));
        table.createEmpty();
        for (const Folder& f : folders) {
            table.append();
            table.setField(QStringLiteral("ParentFldr"), QString::fromUtf8(f.parent));
            table.setField(QStringLiteral("Folder"), QString::fromUtf8(f.name));
            table.setField(QStringLiteral("BookOrEMail"), QString::fromUtf8(f.kind));
            table.setField(QStringLiteral("DateCreated"), QDateTime(QDate(2024, 1, 2), QTime()));
            table.post();
        }
        table.save(); // an empty table too
        table.close();
    }

    void writeBookmarks(std::initializer_list<Record> records) {
        writeRecords("Urls.cds", TableDefinitions::urls(), records,
                     {"LocationName", "URL", "ParentFldr"});
    }
    void writePasswords(std::initializer_list<Record> records) {
        writeRecords("Passwords.cds", TableDefinitions::passwords(), records,
                     {"URLPassName", "URLPassLoct", "ParentFolder"});
    }

    // Signs the Samples user on.
    void start() {
        program = std::make_unique<Program>(dir.path());
        program->script = {Typed{QStringLiteral("Samples"), QString()}};
        program->main().resize(1078, 645);
        program->main().FormShow();
    }

    TLinkvale1& main() { return program->main(); }
    BookmarksTab& bookmarks() { return *main().TabItem2; }
    PasswordsTab& passwords() { return *main().TabItem3; }
    InternetTab& internet() { return *main().TabItem1; }
    Table& urls() { return main().tables().ClientDataSet2; }
    Table& folders() { return main().tables().ClientDataSet13; }

    static QStringList captions(const TileList& list) {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts.append(list.tile(i).caption);
        return texts;
    }
    // Clicks the first tile with the caption, as the user would.
    static void click(TileList& list, const QString& caption) {
        for (int i = 0; i < list.count(); ++i) {
            if (list.tile(i).caption == caption) {
                list.setSelectedIndex(i);
                emit list.itemClick(i);
                return;
            }
        }
        ADD_FAILURE() << "no tile " << caption.toStdString() << " among "
                      << captions(list).join(QStringLiteral(", ")).toStdString();
    }
    // Chooses a sort menu entry of a tab's browser.
    static void choose(RecordBrowser& browser, const QString& entry) {
        for (QAction* action : browser.sortMenu()->actions()) {
            if (action->text() == entry) {
                action->trigger();
                return;
            }
        }
        ADD_FAILURE() << "no menu entry " << entry.toStdString();
    }

    QTemporaryDir dir;
    std::unique_ptr<Program> program;

private:
    void writeRecords(const char* file, const TableDefinition& definition,
                      std::initializer_list<Record> records, std::array<const char*, 3> names) {
        QDir().mkpath(dir.filePath(QStringLiteral("Samples")));
        Table table(definition);
        table.setFileName(userFile(file));
        table.createEmpty();
        for (const Record& r : records) {
            table.append();
            table.setField(QLatin1String(names[0]), QString::fromUtf8(r.name));
            table.setField(QLatin1String(names[1]), QString::fromUtf8(r.url));
            table.setField(QLatin1String(names[2]), QString::fromUtf8(r.parent));
            table.setField(QStringLiteral("Folder"), QString::fromUtf8(r.folder));
            table.setField(QStringLiteral("Group"), QString::fromUtf8(r.group));
            table.setField(QStringLiteral("Priority"), QString::fromUtf8(r.priority));
            table.setField(QStringLiteral("Search1"), QString::fromUtf8(r.search1));
            table.setField(QStringLiteral("DateCreated"), QString::fromUtf8(r.created));
            table.post();
        }
        table.save(); // an empty table too
        table.close();
    }
};

} // namespace linkvale::testing
