#include "browsing_fixture.h"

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
        main().state().RUNBRWSR_FLG = false;
    }

    // The bookmarks Urls.cds holds now, the program still running.
    QStringList namesInFile() const {
        const TableFileContents contents = TableFile::read(userFile("Urls.cds"));
        const int name = fieldIndex(contents.fields, QStringLiteral("LocationName"));
        QStringList names;
        for (const PackedRecord& record : contents.records)
            names.append(QString::fromUtf8(record.bytes(name)));
        return names;
    }
    void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        emit box->textEdited(text);
    }
};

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
             program->prompter.answers = {true};
             bookmarks().TUDelBtn->click();
         },
         {"Alpha renamed", "Gamma"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.click();
        EXPECT_EQ(namesInFile(), step.inFile);
        EXPECT_TRUE(program->prompter.errors.isEmpty())
            << program->prompter.errors.join(u'\n').toStdString();
    }
}

} // namespace
