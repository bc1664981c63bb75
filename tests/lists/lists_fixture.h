#pragma once

#include "lists/list_tiles.h"
#include "lists/lists_room.h"
#include "lists/lists_tab.h"
#include "room_run.h"
#include "store/table_definitions.h"
#include "tile_clicks.h"

#include <QAction>
#include <QMenu>

#include <initializer_list>

namespace linkvale::testing {

struct ListRow {
    const char* name;
    const char* startTime = " 8:00 AM";
    bool autoRun = false;
    const char* runTime = " 1 Minute";
    const char* priority = "06-Good to Keep";
    const char* group = "Internet";
};

// A page as another program might have stored it: named by its whole address.
struct Page {
    const char* list;
    const char* url;
};

// The Lists tab of a signed-on user whose lists and pages the test writes;
// its timers and the clock the schedule reads run on the test's clock.
class ListsTest : public RoomTest {
protected:
    void writeLists(std::initializer_list<ListRow> rows) {
        QList<QVariantMap> records;
        for (const ListRow& r : rows)
            records.append(
                {{"ListName", QString::fromUtf8(r.name)},
                 {"ListDescription", QStringLiteral("About ") + QString::fromUtf8(r.name)},
                 {"Group", QString::fromUtf8(r.group)},
                 {"Priority", QString::fromUtf8(r.priority)},
                 {"StartTime", QString::fromUtf8(r.startTime)},
                 {"RunTime", QString::fromUtf8(r.runTime)},
                 {"AutoRun", r.autoRun},
                 {"DateCreated", QStringLiteral("20240101000")}});
        writeTable("Lists.cds", TableDefinitions::lists(), records);
    }
    void writePages(std::initializer_list<Page> pages) {
        QList<QVariantMap> records;
        for (const Page& p : pages)
            records.append({{"ListName", QString::fromUtf8(p.list)},
                            {"URLName", QString::fromUtf8(p.url)},
                            {"URLLocation", QString::fromUtf8(p.url)},
                            {"DateCreated", QStringLiteral("20240101000")}});
        writeTable("ListDetl.cds", TableDefinitions::listMembers(), records);
    }

    void startLists() {
        start();
        program->state.records.now = program->timers.clock();
    }

    ListsTab& tab() { return lists(); }
    TileList& tiles() { return *lists().tileList(); }
    ListsRoom& room() { return *program->listsRoom; }
    ManualTimers& timers() { return program->timers; }
    ScriptedPrompter& prompter() { return program->prompter; }
    QStringList& opened() { return program->pages.opened; }
    Table& listTable() { return tables().ClientDataSet4; }
    Table& pageTable() { return tables().ClientDataSet5; }

    // Makes a list current, as a click on its tile does.
    void show(const QString& listName) {
        ASSERT_TRUE(listTable().locate(QStringLiteral("ListName"), listName))
            << listName.toStdString();
    }
    void chooseSort(const QString& entry) { chooseEntry(*tab().tiles->sortMenu(), entry); }
    QString runPicture() { return tab().TLRunBtn->property("picture").toString(); }
};

} // namespace linkvale::testing
