// Backup benchmarks: every table of the generated user written into a backup
// folder, against copying the same table files with QFile::copy.
//
//   linkvale_backup_bench [--data <user folder>] [figure name prefix]
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "figure_harness.h"

#include "options/table_backup.h"
#include "scripted_prompter.h"
#include "store/table_openers.h"
#include "store/tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace linkvale;
using bench::check;
using bench::folders;
using bench::secondsOf;

// The generated user signed on in a program folder of the run's own, with
// every table open.
class SignedOnTables {
public:
    SignedOnTables()
        : root_(QDir(folders().work).filePath(QStringLiteral("program"))), user_(folders().data) {
        QDir().mkpath(root_);
        QString name = QStringLiteral("Samples");
        openers_.OpenDataFile(name, QString());
        openers_.OpenDataFile2();
        openers_.OpenDataFile3();
        openers_.OpenDataFile4();
        openers_.OpenDataFile5();
        openers_.OpenDataFile6();
        openers_.OpenDataFile7();
        openers_.OpenDataFile8();
        openers_.OpenDataFile10();
        openers_.OpenDataFile11();
        openers_.OpenDataFile12();
        openers_.OpenDataFile13();
    }

    Tables& tables() { return tables_; }
    BackupPaths paths() const { return {root_, user_, delim_}; }

private:
    QString root_;
    QString user_;
    QString delim_ = QStringLiteral("/");
    RecordRuleState rules_;
    Tables tables_{rules_};
    qint64 WKRECID_ = 0;
    TableOpeners openers_{tables_, rules_, {root_, user_, delim_}, WKRECID_};
};

std::unique_ptr<SignedOnTables> tables_;

// No window shows the progress here.
class SilentProgress : public ProgressReporter {
public:
    void begin(const QString&, int) override {}
    void step(int, const QString&) override {}
    void end(const QString&) override {}
};

SignedOnTables& signedOn() {
    if (!tables_) {
        tables_ = std::make_unique<SignedOnTables>();
        check(tables_->tables().ClientDataSet2.recordCount() >= 100'000,
              "the generated bookmarks were not opened");
    }
    return *tables_;
}

// An empty folder of the scratch folder.
QString emptyFolder(const QString& name) {
    QDir folder(QDir(folders().work).filePath(name));
    folder.removeRecursively();
    QDir().mkpath(folder.path());
    return folder.path();
}

// Puts a file's or folder's bytes on the disk, as a backup does before it
// reports that it is done.
void flushToDisk(const QString& path) {
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (handle >= 0) {
        ::fsync(handle);
        ::close(handle);
    }
}

// Backing up every table of the 100,000 bookmarks' user into an empty
// folder; against QFile::copy of each table file the backup writes, left in
// the system's cache (`durable` false) or flushed to the disk as the backup
// flushes its files (`durable` true).
void backupFigure(benchmark::State& state, bool durable) {
    SignedOnTables& user = signedOn();
    testing::ScriptedPrompter prompter;
    SilentProgress progress;
    TableBackup backup(user.tables(), prompter, progress, user.paths());
    const QList<BackupEntry> entries = backupEntries(user.tables(), user.paths());
    QString ours;
    QString floor;
    qint64 bytes = 0;
    const auto oursRound = [&] {
        ours = emptyFolder(QStringLiteral("ours"));
        return secondsOf([&] { backup.backUp(ours); });
    };
    const auto floorRound = [&] {
        floor = emptyFolder(QStringLiteral("floor"));
        return secondsOf([&] {
            for (const BackupEntry& entry : entries) {
                if (!QFileInfo::exists(entry.liveFile))
                    continue;
                const QString copy = floor + QLatin1Char('/') + entry.backupName;
                QFile::copy(entry.liveFile, copy);
                if (durable)
                    flushToDisk(copy);
            }
            if (durable)
                flushToDisk(floor);
        });
    };
    bench::timeFigure(state, oursRound, floorRound, [&] {
        check(prompter.errors.isEmpty() && prompter.questions.isEmpty(),
              "backup: a message was shown");
        bytes = 0;
        for (const BackupEntry& entry : entries) {
            const QFileInfo copied(ours + QLatin1Char('/') + entry.backupName);
            const QFileInfo floorCopy(floor + QLatin1Char('/') + entry.backupName);
            check(copied.exists() == entry.table->isOpen(), "backup: a table was not written");
            check(!floorCopy.exists() || floorCopy.size() == copied.size(),
                  "backup: a file differs from its copy");
            bytes += copied.size();
        }
        check(bytes > 50'000'000, "backup: the tables were not all written");
    });
}

const std::vector<bench::Figure> kFigures = {
    {"backup.backup_100k", "1.3", 9, [](benchmark::State& state) { backupFigure(state, false); }},
    {"backup.backup_100k_flushed", "1.3", 9,
     [](benchmark::State& state) { backupFigure(state, true); }},
};

} // namespace

int main(int argc, char* argv[]) {
    const int status = bench::figureMain(argc, argv, kFigures, QStringLiteral("Urls.cds"));
    tables_.reset();
    return status;
}
