/*
 * Test fixture for the Saved EMail tab: a test lists its e-mails as Mail values, writeEmails turns
 * each into a full EMail.cds row, and startEmail then signs on. The e-mails must be written before
 * startEmail, since the rows are on file when the program starts and reads them. The remaining
 * helpers reach into the running program's tab, tile list, prompter, opened pages and e-mail
 * table, so checks read the same state the user sees.
 */
#pragma once

#include "email/email_intake.h"
#include "email/email_range_window.h"
#include "email/email_room.h"
#include "email/email_rules.h"
#include "email/email_tab.h"
#include "email/email_tiles.h"
#include "room_run.h"
#include "store/table_definitions.h"
#include "tile_clicks.h"
#include "user_input.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>

#include <initializer_list>

namespace linkvale::testing {

// One saved e-mail as a test writes it before sign-on.
struct Mail {
    const char* from;
    const char* subject;
    // Defaults give each e-mail a received message in the Internet group dated 5 February 2024, so
    // a test sets only the fields it checks.
    QDate date = QDate(2024, 2, 5);
    const char* kind = "R";
    const char* group = "Internet";
    const char* search1 = "";
    const char* parent = "";
    const char* folder = "";
    const char* attachments = "";
    const char* picture = "";
    const char* priority = "05-Keep";
};

// The Saved EMail tab of a signed-on user whose e-mails the test writes; the
// clock the records are stamped with is the test's.
class EmailTest : public RoomTest {
protected:
    // Each Mail becomes one row in list order; its from text fills UrlName and FrmAddr and ends
    // the Url, FrmName is always the creation prompt, Message is "Text of " plus the subject, and
    // MsgDateFlop is derived from the date by messageDateKey, so date filters see the same key the
    // intake would write.
    void writeEmails(std::initializer_list<Mail> mails) {
        QList<QVariantMap> rows;
        for (const Mail& m : mails) {
            const QString from = QString::fromUtf8(m.from);
            rows.append({{"UrlName", from},
                         {"Url", QStringLiteral("https://mail.example.com/m/") + from},
                         {"FrmAddr", from},
                         {"FrmName", kFromNamePrompt},
                         {"Subject", QString::fromUtf8(m.subject)},
                         {"SentReceived", QString::fromUtf8(m.kind)},
                         {"MsgDate", m.date},
                         {"Message", QStringLiteral("Text of ") + QString::fromUtf8(m.subject)},
                         {"Attchments", QString::fromUtf8(m.attachments)},
                         {"Group", QString::fromUtf8(m.group)},
                         {"Priority", QString::fromUtf8(m.priority)},
                         {"IconPath", QString::fromUtf8(m.picture)},
                         {"DateCreated", QStringLiteral("20240101000")},
                         {"MsgDateFlop", messageDateKey(m.date)},
                         {"ParentFolder", QString::fromUtf8(m.parent)},
                         {"Folder", QString::fromUtf8(m.folder)},
                         {"FolderID", 0},
                         {"Search1", QString::fromUtf8(m.search1)}});
        }
        // All rows go to file in one write, under the e-mail table's own field definitions.
        writeTable("EMail.cds", TableDefinitions::email(), rows);
    }

    void startEmail() {
        start();
        // Done after start() so the program's timers exist; records stamped from then on carry the
        // test's clock time.
        program->state.records.now = program->timers.clock();
    }

    EmailTab& tab() { return email(); }
    TileList& tiles() { return *email().tileList(); }
    EmailTiles& view() { return *email().tiles; }
    ScriptedPrompter& prompter() { return program->prompter; }
    QStringList& opened() { return program->pages.opened; }
    Table& emails() { return tables().ClientDataSet6; }
    QDate today() { return program->timers.now().date(); }

    void chooseSort(const QString& entry) { chooseEntry(*view().sortMenu(), entry); }
    // Chooses a kind in the kind box as the person does, even the one it shows.
    void chooseKind(const QString& kind) {
        // findText gives -1 for an unknown kind, which clears the box; activated is emitted by
        // hand because setCurrentIndex alone does not emit it, and does not signal at all when the
        // index is unchanged.
        const int index = tab().CMBDATATYP->findText(kind);
        tab().CMBDATATYP->setCurrentIndex(index);
        emit tab().CMBDATATYP->activated(index);
    }
    // Makes an e-mail current, as a click on its tile does.
    void show(const QString& from) {
        // Only moves the table's cursor to the first row whose FrmAddr matches; when none does,
        // the assertion fails and prints the address.
        ASSERT_TRUE(emails().locate(QStringLiteral("FrmAddr"), from)) << from.toStdString();
    }

    // The tiles' detail texts in tile order, one per tile.
    QStringList details() {
        QStringList texts;
        for (int i = 0; i < tiles().count(); ++i)
            texts.append(tiles().tile(i).detail);
        return texts;
    }
    // The file names of the tiles' pictures.
    QStringList pictures() {
        QStringList names;
        for (int i = 0; i < tiles().count(); ++i)
            names.append(QFileInfo(tiles().tile(i).iconFile).fileName());
        return names;
    }
};

} // namespace linkvale::testing
