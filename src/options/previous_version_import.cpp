/*
 * Copies into the live tables the records of a previous version's table files that the live tables
 * do not hold yet. run picks the rows to import: all eight, or only e-mail and folders. For each
 * row it reads the source file into a scratch table with the live table's fields, finds the key
 * fields and checks that the live table is open. Only when every source passes does importTable
 * run, table by table. It adds each source record whose joined key text is not already in the live
 * table, including records added earlier in the same pass. kRows and gridRowNames must keep the
 * same order, since counts are indexed by kRows position.
 */
#include "options/previous_version_import.h"

#include "store/table_error.h"

#include <QSet>

#include <memory>
#include <optional>

namespace linkvale {

namespace {

// One table to import: its source file name, a pointer-to-member that picks the live table out of
// Tables, its key field names separated by ";", and whether its posts are made while a
// SkippingRules object exists.
struct ImportRow {
    const char* sourceFile;
    Table Tables::*live;
    const char* keyFields;
    bool skipRules; // posted with SKIP_FLG set, so the live values are taken over as they are
};

// In the order every table is imported; the grid rows follow it.
const ImportRow kRows[] = {
    {"Search.cds", &Tables::ClientDataSet12, "SearchURL", false},
    {"Group.cds", &Tables::ClientDataSet8, "GroupName", false},
    {"FavFolders.cds", &Tables::ClientDataSet13, "ParentFldr;Folder", false},
    {"Urls.cds", &Tables::ClientDataSet2, "URL", true},
    {"Passwords.cds", &Tables::ClientDataSet3, "URLPassLoct", true},
    {"Lists.cds", &Tables::ClientDataSet4, "ListName", true},
    {"ListDetl.cds", &Tables::ClientDataSet5, "URLLocation", false},
    {"EMail.cds", &Tables::ClientDataSet6, "FrmAddr;DateCreated", true},
};
// Positions in kRows: 7 is EMail.cds and 2 is FavFolders.cds. Reordering kRows without updating
// these makes emailOnly import other tables.
constexpr int kEmailRow = 7;
constexpr int kFolderRow = 2;

// importTable compares this with the scratch table's standardFileName() to decide whether the
// e-mail fields are filled in.
const QString kEmailFile = QStringLiteral("EMail.cds");

// Key fields' values joined as texts, compared exactly.
QString keyText(const QList<int>& fields, const std::function<QString(int)>& textOf) {
    // The 0x1F after each field keeps keys apart that plain joining would merge: fields "ab","c"
    // give "ab\x1Fc\x1F" and "a","bc" give "a\x1Fbc\x1F".
    QString key;
    for (const int field : fields) {
        key += textOf(field);
        key += QChar(0x1F);
    }
    return key;
}

} // namespace

QString previousVersionFolder(const QString& rootPath, const QString& userName,
                              const QString& separator) {
    // Worked example: "/opt/Linkvale 10", "guest1" and "/" join to "/opt/Linkvale 10/guest1/".
    // "10" is found at 14, so left(14) is "/opt/Linkvale " and "9.3/guest1/" follows. The search
    // covers the user name too, so user "guest10" under a root without "10" also matches.
    const QString folder = rootPath + separator + userName + separator;
    const qsizetype at = folder.indexOf(QStringLiteral("10"));
    if (at < 0)
        return {};
    return folder.left(at) + QStringLiteral("9.3") + separator + userName + separator;
}

QString emailUrlName(const QString& fromAddress) {
    const qsizetype dot = fromAddress.indexOf(QLatin1Char('.'));
    return dot <= 0 ? fromAddress : fromAddress.left(dot);
}

// Same order as kRows: run writes counts[row] using the kRows index.
const QStringList& PreviousVersionImport::gridRowNames() {
    static const QStringList names{
        QStringLiteral("Search Urls"),      QStringLiteral("Group Categories"),
        QStringLiteral("Favorite Folders"), QStringLiteral("Bookmark Urls"),
        QStringLiteral("Password Urls"),    QStringLiteral("Lists"),
        QStringLiteral("List Detail Urls"), QStringLiteral("EMails"),
    };
    return names;
}

// A source file read into a scratch table of its own, with the fields its
// records are matched and copied by.
struct PreviousVersionImport::Source {
    int row = 0;
    std::unique_ptr<Table> scratch;
    Table* live = nullptr;
    QList<int> sourceKey;
    QList<int> liveKey;
};

PreviousVersionImport::PreviousVersionImport(Tables& tables, RecordRuleState& rules)
    : tables_(tables), rules_(rules) {}

PreviousVersionImport::Outcome PreviousVersionImport::run(const QString& folder, bool emailOnly,
                                                          const QString& fromAddress) {
    Outcome outcome;
    // One zero per grid row, so rows that are not imported stay at 0.
    outcome.counts = QList<int>(gridRowNames().size(), 0);
    // With emailOnly, EMail.cds is read and imported before FavFolders.cds.
    const QList<int> rows =
        emailOnly ? QList<int>{kEmailRow, kFolderRow} : QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    // Every source is read before any live table changes, so a folder of
    // another program's files takes nothing over.
    std::vector<Source> sources;
    try {
        for (const int row : rows) {
            const ImportRow& how = kRows[row];
            // The pointer-to-member picks the matching live Table out of tables_.
            Table& live = tables_.*how.live;
            const QString path = folder + QLatin1String(how.sourceFile);
            Source source;
            source.row = row;
            source.live = &live;
            // The scratch table takes the live table's field list. A TableError from setFileName
            // or open lands in the catch below, before any live table changes.
            source.scratch = std::make_unique<Table>(
                TableDefinition{QLatin1String(how.sourceFile), false, live.fields()});
            source.scratch->setFileName(path);
            source.scratch->open();
            // Every key name must exist in the source file. The live index is taken without a
            // check, because both sides share one field list.
            for (const QString& name : QString::fromLatin1(how.keyFields).split(u';')) {
                const int sourceField = source.scratch->fieldIndex(name);
                if (sourceField < 0)
                    throw TableError(QStringLiteral("The file \"%1\" is not a Linkvale %2 table: "
                                                    "it has no field \"%3\".")
                                         .arg(path, live.standardFileName(), name));
                source.sourceKey.append(sourceField);
                source.liveKey.append(live.fieldIndex(name));
            }
            // Checked for every row before any import, so one closed live table stops the whole
            // run.
            if (!live.isOpen())
                throw TableError(QStringLiteral("The table %1 is not open; nothing was taken over.")
                                     .arg(live.standardFileName()));
            sources.push_back(std::move(source));
        }
    } catch (const TableError& e) {
        // The counts returned are all still zero.
        outcome.failure = e.message() + QStringLiteral("\n\nNothing was taken over.");
        return outcome;
    }
    // Errors here are not caught: a TableError from importTable leaves run and reaches the caller,
    // with earlier tables already imported.
    for (const Source& source : sources)
        outcome.counts[source.row] = importTable(source, fromAddress);
    return outcome;
}

int PreviousVersionImport::importTable(const Source& source, const QString& fromAddress) {
    Table& live = *source.live;
    const Table& scratch = *source.scratch;
    const bool email = scratch.standardFileName() == kEmailFile;

    // The keys of the records the live table already stores; each imported record's key is added
    // too.
    QSet<QString> keys;
    live.forEachStoredRecord([&](const Table::RecordView& record) {
        keys.insert(keyText(source.liveKey, [&](int field) { return record.text(field); }));
    });
    // Each source field but the first (ID) goes into the first live field of
    // its name other than ID; a field without a namesake is dropped.
    QList<std::pair<int, int>> copied;
    // Field 0 is skipped on both sides. Each source field goes to the first live field with the
    // same name, ignoring case, so source "url" fills live "URL".
    for (int field = 1; field < scratch.fieldCount(); ++field)
        for (int target = 1; target < live.fieldCount(); ++target)
            if (live.fields()[target].name.compare(scratch.fields()[field].name,
                                                   Qt::CaseInsensitive) == 0) {
                copied.append({field, target});
                break;
            }

    // For the Urls, Passwords, Lists and EMail rows, SkippingRules stays alive until the function
    // returns. That covers the posts, the save and the sort key change.
    std::optional<SkippingRules> skipping;
    if (kRows[source.row].skipRules)
        skipping.emplace(rules_);
    int added = 0;
    {
        // BulkChange covers only the append/post loop and ends before save.
        const BulkChange bulk(live);
        scratch.forEachStoredRecord([&](const Table::RecordView& record) {
            QString key = keyText(source.sourceKey, [&](int field) { return record.text(field); });
            // Skips records already in the live table, and also repeats within the source, since
            // each posted key joins the set.
            if (keys.contains(key))
                return;
            live.append();
            for (const auto& [from, to] : std::as_const(copied))
                live.setField(to, record.field(from));
            // E-mail records take UrlName and Url from fromAddress, and the group and priority
            // currently set in rules_. These override any copied values.
            if (email) {
                live.setField(QStringLiteral("UrlName"), emailUrlName(fromAddress));
                live.setField(QStringLiteral("Url"), fromAddress);
                live.setField(QStringLiteral("Group"), rules_.SETCURGROUP);
                live.setField(QStringLiteral("Priority"), rules_.SETCURPRIORITY);
            }
            live.post();
            keys.insert(std::move(key));
            ++added;
        });
    }
    // Saved after the bulk change has ended; only the e-mail table's sort key is then changed.
    live.save();
    if (email)
        live.setSortKey(QStringLiteral("SentReceived"));
    return added;
}

} // namespace linkvale
