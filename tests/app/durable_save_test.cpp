/*
 * Checks that the bookmarks toolbar writes its change to the user's Urls.cds by the time a click
 * returns. It also checks that a write a full disk refused is made by the next Save or post. SetUp
 * writes one folder and two bookmarks, signs on and clears RUNBRWSR_FLG. Each test then runs a
 * table of steps in order, each building on the file the step before left. After every step one
 * column is read straight from disk and compared with what that step expects.
 */
#include "browsing_fixture.h"
#include "full_disk.h"
#include "user_input.h"

#include "store/table_file.h"

using namespace linkvale;
using namespace linkvale::testing;

namespace {

class DurableSaveTest : public BrowsingTest {
protected:
    void SetUp() override {
        writeFolders({{"", "Travel", "C"}});
        writeBookmarks({{"Alpha", "http://a.example/"}, {"Beta", "http://b.example/"}});
        start();
        // Cleared here; the page opening tests set it to true and see a tile click open its page.
        main().state().RUNBRWSR_FLG = false;
    }

    // A field of the bookmarks Urls.cds holds now, the program still running.
    QStringList inFile(const char* field) const {
        // Reads the file anew on each call, so the result shows what has reached disk rather than
        // what the open table holds in memory.
        const TableFileContents contents = TableFile::read(userFile("Urls.cds"));
        // Finds the column by name in the file's field list; each record's bytes at that index are
        // taken as UTF-8, one value per record in file order.
        const int at = fieldIndex(contents.fields, QLatin1String(field));
        QStringList values;
        for (const PackedRecord& record : contents.records)
            values.append(QString::fromUtf8(record.bytes(at)));
        return values;
    }
    QStringList namesInFile() const { return inFile("LocationName"); }
};

// The steps share one file, so each expected list includes the changes of the steps before it,
// e.g. the Delete step expects the renamed Alpha and the added Gamma.
TEST_F(DurableSaveTest, WhatTheToolbarSavesOrDeletesIsInTheFileWhenTheClickReturns) {
    struct Step {
        const char* what;
        std::function<void()> click;
        QStringList inFile;
    };
    const Step steps[] = {
        {"Save of an edit",
         [&] {
             click(*bookmarks().tileList(), QStringLiteral("Alpha"));
             type(bookmarks().Edit4, QStringLiteral("Alpha renamed"));
             bookmarks().TUSaveBtn->click();
         },
         {"Alpha renamed", "Beta"}},
        {"Save of a new bookmark",
         [&] {
             bookmarks().TUAddBtn->click();
             type(bookmarks().Edit4, QStringLiteral("Gamma"));
             type(bookmarks().Edit5, QStringLiteral("http://g.example/"));
             bookmarks().TUSaveBtn->click();
         },
         {"Alpha renamed", "Beta", "Gamma"}},
        {"Delete",
         [&] {
             click(*bookmarks().tileList(), QStringLiteral("Beta"));
             // The delete asks a question; one true answer is queued as its Yes.
             program->prompter.answers = {true};
             bookmarks().TUDelBtn->click();
         },
         {"Alpha renamed", "Gamma"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.click();
        EXPECT_EQ(namesInFile(), step.inFile);
        // Any error the prompter reports is printed with the failure, one per line.
        EXPECT_TRUE(program->prompter.errors.isEmpty())
            << program->prompter.errors.join(u'\n').toStdString();
    }
}

// For each step, an action done while the disk is full must report one error and leave the
// Description column unchanged. The action after it, with room again, must write the pending
// change without a new error.
TEST_F(DurableSaveTest, WhatAFullDiskKeptOutOfTheFileIsWrittenByTheNextSaveOrPost) {
    // The edits change descriptions, which no tile shows or finds its record by.
    const auto edit = [&](const char* tile, const char* description) {
        click(*bookmarks().tileList(), QLatin1String(tile));
        type(bookmarks().Edit6, QLatin1String(description));
        bookmarks().TUSaveBtn->click();
    };
    struct Step {
        const char* what;
        std::function<void()> failing; // done while the disk is full
        std::function<void()> after;   // done once there is room again
        QStringList inFile;
    };
    // Traced: Alpha gets "first" while full, then a plain Save writes it, and Beta still has an
    // empty description. Beta's "second" fails, then saving Alpha's "third" writes both. Beta's
    // delete fails, then Save leaves only "third".
    const Step steps[] = {
        {"Save again after a failed Save",
         [&] { edit("Alpha", "first"); },
         [&] { bookmarks().TUSaveBtn->click(); },
         {"first", ""}},
        {"the next post after a failed Save",
         [&] { edit("Beta", "second"); },
         [&] { edit("Alpha", "third"); },
         {"third", "second"}},
        {"Save after a failed Delete",
         [&] {
             click(*bookmarks().tileList(), QStringLiteral("Beta"));
             program->prompter.answers = {true};
             bookmarks().TUDelBtn->click();
             // The tile goes at once even though the write failed; the Save in the after step must
             // then write the deletion.
             EXPECT_FALSE(captions(*bookmarks().tileList()).contains(QStringLiteral("Beta")))
                 << "the deleted bookmark keeps no tile";
         },
         [&] { bookmarks().TUSaveBtn->click(); },
         {"third"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const QStringList before = inFile("Description");
        const qsizetype errors = program->prompter.errors.size();
        {
            // FullDisk lives only in this block, so the disk is full during the failing action and
            // has room again before the after action runs.
            const FullDisk full;
            step.failing();
        }
        // The count is taken before each step, so exactly one new error per step is expected.
        EXPECT_EQ(program->prompter.errors.size(), errors + 1) << "the failure is told";
        EXPECT_EQ(inFile("Description"), before);
        step.after();
        EXPECT_EQ(inFile("Description"), step.inFile);
        // The after action must add no error beyond the one the failure already told.
        EXPECT_EQ(program->prompter.errors.size(), errors + 1)
            << program->prompter.errors.join(u'\n').toStdString();
    }
}

} // namespace
