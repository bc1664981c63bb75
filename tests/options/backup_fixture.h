#pragma once

#include "options/backup_page.h"
#include "options/table_backup.h"
#include "room_run.h"
#include "store/table_definitions.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QRadioButton>
#include <QTableWidget>

#include <memory>

namespace linkvale::testing {

// The Backup page standing alone, wired to the tabs of a signed-on Samples
// user whose user table is open too.
class BackupTest : public RoomTest {
protected:
    void startPage() {
        start();
        QString user = QStringLiteral("Samples");
        program->openers.OpenDataFile(user, QString());
        program->globals.USER_ID = user;
        page = std::make_unique<BackupPage>(program->context, [this] { return fromAddress; });
    }

    ScriptedPrompter& prompter() { return program->prompter; }
    QString userPath() const { return program->globals.CURRENT_PATH; }
    QList<BackupEntry> entries() {
        return backupEntries(tables(),
                             {program->globals.ROOTPATH, userPath(), QStringLiteral("/")});
    }

    QList<BackupEntry> openEntries() {
        QList<BackupEntry> open;
        for (const BackupEntry& entry : entries())
            if (entry.table->isOpen())
                open.append(entry);
        return open;
    }

    // Runs a utility as the options window's OK does, choosing `file` in the
    // file dialog when one is shown.
    void run(QRadioButton* utility, const QString& file = QString()) {
        utility->setChecked(true);
        if (!file.isEmpty())
            prompter().files.push_back(file);
        page->run();
    }
    void backUpTo(const QString& folder) {
        run(page->RDBACKREST1, folder + QStringLiteral("/Backup"));
    }
    // Restores from `folder`, chosen in the folder dialog.
    void restoreFrom(const QString& folder) {
        prompter().folders.push_back(folder);
        run(page->RDBACKREST2);
    }

    // Every file of a folder (and the user table), byte for byte.
    QMap<QString, QByteArray> filesIn(const QString& folder) const {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files)) {
            QFile file(QDir(folder).filePath(name));
            if (file.open(QIODevice::ReadOnly))
                files.insert(name, file.readAll());
        }
        return files;
    }
    QMap<QString, QByteArray> liveFiles() const {
        QMap<QString, QByteArray> files = filesIn(userPath());
        QFile users(dir.filePath(QStringLiteral("Users.cds")));
        if (users.open(QIODevice::ReadOnly))
            files.insert(QStringLiteral("Users.cds"), users.readAll());
        return files;
    }

    // Every stored record of a table file, each as its field texts.
    static QStringList recordsIn(const QString& path, const TableDefinition& definition) {
        Table table(definition);
        table.setFileName(path);
        table.open();
        return recordsOf(table);
    }
    static QStringList recordsOf(const Table& table) {
        QStringList records;
        table.forEachStoredRecord([&](const Table::RecordView& record) {
            QStringList fields;
            for (int i = 0; i < table.fieldCount(); ++i)
                fields.append(record.text(i));
            records.append(fields.join(u'|'));
        });
        return records;
    }

    // Adds a record with every field but ID given a value made from `tag`,
    // with the record rules that read the tabs left out.
    void addRecord(Table& table, const QString& tag) {
        const SkippingRules skipping(state().records);
        table.append();
        for (int i = 1; i < table.fieldCount(); ++i) {
            const FieldDef& field = table.fields()[i];
            switch (field.type) {
            case FieldType::Text:
            case FieldType::LongText:
                table.setField(i, tag + QString::number(i));
                break;
            case FieldType::Boolean:
                table.setField(i, true);
                break;
            case FieldType::DateTime:
                table.setField(i, QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7)));
                break;
            case FieldType::Date:
                table.setField(i, QDate(2024, 3, 4));
                break;
            case FieldType::Integer:
            case FieldType::LargeInteger:
                table.setField(i, i);
                break;
            case FieldType::AutoIncrement:
                break;
            }
        }
        table.post();
    }

    QString gridText(int row, int column) const {
        const QTableWidgetItem* item = page->StringGrid1->item(row, column);
        return item ? item->text() : QString();
    }

    QString fromAddress = QStringLiteral("me@mail.example.com");
    std::unique_ptr<BackupPage> page;
};

} // namespace linkvale::testing
