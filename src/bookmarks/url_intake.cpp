/*
 * Turns addresses into new records of the bookmark or the password table, skipping any address a
 * record of that table already holds. Each public method passes a Kind to exists(), add() or
 * drop(), and the Kind picks both the table and its address field. add() appends one record with
 * appendRecord(), then finish() saves the table, runs the matching reload callback and puts the
 * new record into edit state. drop() uses add() for small drops; for larger ones it appends every
 * record inside one BulkChange and calls finish() once.
 */
#include "bookmarks/url_intake.h"

#include "bookmarks/url_intake_rules.h"
#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "store/date_key.h"
#include "store/record_rules.h"
#include "store/table.h"
#include "store/table_error.h"

#include <QLocale>

namespace linkvale {

namespace {

// The strings are function-local statics, so the reference stays valid after the call. Bookmarks
// are matched on "URL", password records on "URLPassLoct".
const QString& addressField(bool bookmark) {
    static const QString url = QStringLiteral("URL");
    static const QString passwordUrl = QStringLiteral("URLPassLoct");
    return bookmark ? url : passwordUrl;
}

} // namespace

UrlIntake::UrlIntake(Table& urls, Table& passwords, RecordRuleState& rules, Prompter& prompter,
                     ProgressReporter& progress)
    : urls_(urls), passwords_(passwords), rules_(rules), prompter_(prompter), progress_(progress) {}

Table& UrlIntake::table(Kind kind) {
    return kind == Kind::Bookmark ? urls_ : passwords_;
}

bool UrlIntake::BookmarkExists(const QString& url) {
    return exists(Kind::Bookmark, url);
}

bool UrlIntake::PasswordUrlExists(const QString& url) {
    return exists(Kind::Password, url);
}

// A closed table reports no match. Otherwise this is a locate() on the kind's address field, which
// leaves a found record current.
bool UrlIntake::exists(Kind kind, const QString& url) {
    Table& records = table(kind);
    if (!records.isOpen())
        return false;
    return records.locate(addressField(kind == Kind::Bookmark), url);
}

void UrlIntake::AddBookmarkUrl(const QString& url) {
    add(Kind::Bookmark, url);
}

void UrlIntake::AddPasswordUrl(const QString& url) {
    add(Kind::Password, url);
}

void UrlIntake::DropBookmarkUrls(const DroppedLinks& links) {
    drop(Kind::Bookmark, links);
}

void UrlIntake::DropPasswordUrls(const DroppedLinks& links) {
    drop(Kind::Password, links);
}

// An error from finish() can leave the table appending or editing, so it is cancelled unless it is
// already back to browsing. appendRecord() has cancelled its own failures before rethrowing. The
// message goes to the prompter, not to the caller.
void UrlIntake::add(Kind kind, const QString& url) {
    Table& records = table(kind);
    if (!records.isOpen())
        return;
    try {
        finish(kind, appendRecord(kind, url));
    } catch (const TableError& e) {
        if (records.state() != Table::State::Browsing)
            records.cancel();
        prompter_.error(e.message());
    }
}

qint64 UrlIntake::appendRecord(Kind kind, const QString& url) {
    Table& records = table(kind);
    // The intake's own values are stored: the before-post rule stands aside.
    SkippingRules skipping(rules_);
    const QString name = ShortUrlName(url);
    records.append();
    const auto set = [&](const char* field, const QVariant& value) {
        records.setField(QString::fromLatin1(field), value);
    };
    try {
        if (kind == Kind::Bookmark) {
            // When the chooser is unset or returns an empty group, the record falls back to
            // rules_.SETCURGROUP below.
            const QString group = chosenGroup ? chosenGroup() : QString();
            set("LocationName", name);
            set("URL", url);
            set("Description", url);
            set("URLIconLoct", QString());
            set("Group", group.isEmpty() ? rules_.SETCURGROUP : group);
            set("Priority", rules_.SETCURPRIORITY);
            set("Search1", name);
            for (const char* empty : {"Search2", "URLMemo", "ParentFldr", "Folder"})
                set(empty, QString());
            set("FolderID", 0);
            set("DateCreated", FlopDate(rules_.now()));
            set("LastUpdated", rules_.now());
        } else {
            set("CompanyName", name + QStringLiteral(" Company"));
            set("URLPassName", name);
            set("URLPassLoct", url);
            set("PassDescrp", name + QStringLiteral(" Description"));
            for (const char* empty : {"UserID", "Password", "PassIconLoct", "Search1", "Search2",
                                      "PassMemo", "ParentFolder", "Folder"})
                set(empty, QString());
            set("Group", rules_.SETCURGROUP);
            set("Priority", rules_.SETCURPRIORITY);
            set("FolderID", 0);
        }
        // The ID is read before post(), while the appended record is still current, and is
        // returned so that finish() can find the record again after the reload.
        const qint64 id = records.field(QStringLiteral("ID")).toLongLong();
        records.post();
        return id;
    } catch (const TableError&) {
        // The half-filled record is discarded before the error goes on, so the table is browsing
        // again for the next address or for add()'s handler.
        records.cancel();
        throw;
    }
}

// Order matters: the table is saved before the tiles are reloaded from it, and the record is
// looked up by ID only after the reload. If no record has that ID, nothing is put into edit state.
void UrlIntake::finish(Kind kind, qint64 id) {
    Table& records = table(kind);
    records.save();
    if (kind == Kind::Bookmark && reloadBookmarkTiles)
        reloadBookmarkTiles();
    if (kind == Kind::Password && reloadPasswordTiles)
        reloadPasswordTiles();
    // The reload leaves the cursor anywhere: the new record is the one the
    // user goes on with.
    if (records.locate(QStringLiteral("ID"), id))
        records.edit();
}

void UrlIntake::drop(Kind kind, const DroppedLinks& links) {
    Table& records = table(kind);
    if (!records.isOpen())
        return;
    const QStringList addresses = links.files + links.texts;
    const bool bookmark = kind == Kind::Bookmark;
    // Up to kOneByOneLimit (20) addresses go through add(), and each one is saved, reloaded and
    // reported on its own. With 21 or more the bulk path below is used. Files are tried before
    // texts, and an address already stored is skipped without a message.
    if (addresses.size() <= kOneByOneLimit) {
        for (const QString& address : addresses)
            if (!exists(kind, address))
                add(kind, address);
        return;
    }

    // Many at once (a whole window of tabs, a folder of files): one table
    // write and one reload at the end keep the cost to the records added.
    const QLocale locale;
    const int total = static_cast<int>(addresses.size());
    progress_.begin(QStringLiteral("Adding %1 dropped addresses").arg(locale.toString(total)),
                    total);
    if (records.sortKey() != addressField(bookmark))
        records.setSortKey(addressField(bookmark));
    int added = 0;
    int present = 0;
    int failed = 0;
    qint64 lastId = -1;
    {
        const BulkChange bulk(records); // written once, by finish()
        for (int i = 0; i < total; ++i) {
            const QString& address = addresses[i];
            try {
                if (exists(kind, address)) {
                    ++present;
                } else {
                    lastId = appendRecord(kind, address);
                    ++added;
                }
            } catch (const TableError&) {
                ++failed; // one address that cannot be stored does not stop the rest
            }
            progress_.step(i + 1);
        }
    }
    // Example: 25 dropped, 3 already stored and 1 failing gives "Added 21 of 25 dropped addresses,
    // 3 already stored, 1 could not be stored".
    QString outcome = QStringLiteral("Added %1 of %2 dropped addresses")
                          .arg(locale.toString(added), locale.toString(total));
    if (present > 0)
        outcome += QStringLiteral(", %1 already stored").arg(locale.toString(present));
    if (failed > 0)
        outcome += QStringLiteral(", %1 could not be stored").arg(locale.toString(failed));
    // With nothing added there is no save, reload or edit, and lastId is not used. The progress
    // ends with the counts even when saving fails, before the error is shown.
    try {
        if (added > 0)
            finish(kind, lastId);
    } catch (const TableError& e) {
        progress_.end(outcome);
        prompter_.error(e.message());
        return;
    }
    progress_.end(outcome);
}

} // namespace linkvale
