#pragma once

#include "store/table.h"
#include "store/table_definitions.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QList>
#include <QTemporaryDir>
#include <QTime>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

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

// A temporary program folder whose Samples user's table files a test writes
// before anyone signs on. The files are written by plain tables, which run no
// record rules, so the records are stored exactly as given.
class UserTableFilesTest : public ::testing::Test {
protected:
    QString userFile(const char* name) const {
        return dir.filePath(QStringLiteral("Samples/") + QLatin1String(name));
    }

    // One table file of rows, field name to value; written even when empty.
    void writeTable(const char* file, const TableDefinition& definition,
                    const QList<QVariantMap>& rows) {
        QDir().mkpath(dir.filePath(QStringLiteral("Samples")));
        Table table(definition);
        table.setFileName(userFile(file));
        table.createEmpty();
        const BulkChange bulk(table); // written once, by save()
        for (const QVariantMap& row : rows) {
            table.append();
            for (auto field = row.begin(); field != row.end(); ++field)
                table.setField(field.key(), field.value());
            table.post();
        }
        table.save(); // an empty table too
        table.close();
    }

    void writeFolders(std::initializer_list<Folder> folders) {
        QList<QVariantMap> rows;
        for (const Folder& f : folders)
            rows.append({{"ParentFldr", QString::fromUtf8(f.parent)},
                         {"Folder", QString::fromUtf8(f.name)},
                         {"BookOrEMail", QString::fromUtf8(f.kind)},
                         {"DateCreated", QDateTime(QDate(2024, 1, 2), QTime())}});
        writeTable("FavFolders.cds", TableDefinitions::folders(), rows);
    }

    void writeBookmarks(std::initializer_list<Record> records) {
        writeRecords("Urls.cds", TableDefinitions::urls(), records,
                     {"LocationName", "URL", "ParentFldr"});
    }
    void writePasswords(std::initializer_list<Record> records) {
        writeRecords("Passwords.cds", TableDefinitions::passwords(), records,
                     {"URLPassName", "URLPassLoct", "ParentFolder"});
    }

    QTemporaryDir dir;

private:
    void writeRecords(const char* file, const TableDefinition& definition,
                      std::initializer_list<Record> records, std::array<const char*, 3> names) {
        QList<QVariantMap> rows;
        for (const Record& r : records)
            rows.append({{QLatin1String(names[0]), QString::fromUtf8(r.name)},
                         {QLatin1String(names[1]), QString::fromUtf8(r.url)},
                         {QLatin1String(names[2]), QString::fromUtf8(r.parent)},
                         {"Folder", QString::fromUtf8(r.folder)},
                         {"Group", QString::fromUtf8(r.group)},
                         {"Priority", QString::fromUtf8(r.priority)},
                         {"Search1", QString::fromUtf8(r.search1)},
                         {"DateCreated", QString::fromUtf8(r.created)}});
        writeTable(file, definition, rows);
    }
};

} // namespace linkvale::testing
