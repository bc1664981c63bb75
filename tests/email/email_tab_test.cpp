/*
 * Drives the e-mail tab through its widgets as a person would, then checks the e-mail table, its
 * stored file and the tiles. Each test writes its folders and e-mails before starting the tab, so
 * every start reads known files. Tests that loop over cases reset the program at the end of each
 * pass so the next pass can write the files again. Drops, tile clicks, sort entries and the range
 * window change the view, and the tests compare the resulting captions, details and pictures.
 * Dialog answers and chosen files are set on the prompter before the click that asks for them.
 */
#include "email_fixture.h"
#include "store/standard_values.h"
#include "tiles/editing_panel.h"
#include "tiles/field_binding.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

const QString kMessagePage = QStringLiteral("https://www.webmail.example/read/4711");

// --- dropping message pages -------------------------------------------------

TEST_F(EmailTest, ADroppedMessagePageBecomesAnEmailWithPromptsWaitingToBeReplaced) {
    // An empty e-mail file, so the drop makes the only record and the duplicate check starts
    // clean.
    writeEmails({});
    startEmail();
    // The kind chosen before the drop decides the new record's SentReceived, here "S".
    chooseKind(QStringLiteral("Sent"));
    dropText(tab().Edit20, kMessagePage);

    ASSERT_EQ(emails().recordCount(), 1);
    EXPECT_EQ(emails().state(), Table::State::Editing);
    EXPECT_EQ(emails().text(QStringLiteral("UrlName")), QStringLiteral("webmail.example/read/471"));
    EXPECT_EQ(emails().text(QStringLiteral("Url")), kMessagePage);
    // Sender, name, subject and message can't be known from an address, so each gets a prompt text
    // for the person to type over.
    EXPECT_EQ(emails().text(QStringLiteral("FrmAddr")), kFromAddressPrompt);
    EXPECT_EQ(emails().text(QStringLiteral("FrmName")), kFromNamePrompt);
    EXPECT_EQ(emails().text(QStringLiteral("Subject")), kSubjectPrompt);
    EXPECT_EQ(emails().text(QStringLiteral("Message")), kMessagePrompt);
    EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QStringLiteral("S"));
    EXPECT_EQ(emails().field(QStringLiteral("MsgDate")).toDate(), today());
    // The date key is written together with the date, so date order works without a later save.
    EXPECT_EQ(emails().text(QStringLiteral("MsgDateFlop")), messageDateKey(today()));
    EXPECT_EQ(emails().text(QStringLiteral("Search1")), QStringLiteral("webmail.example/read/471"));
    // Group and priority come from the current defaults in state().records.
    EXPECT_EQ(emails().text(QStringLiteral("Group")), state().records.SETCURGROUP);
    EXPECT_EQ(emails().text(QStringLiteral("Priority")), state().records.SETCURPRIORITY);
    EXPECT_EQ(emails().field(QStringLiteral("LastUpdated")).toDateTime(), program->timers.now());
    // The prompt of the sender's address is chosen, ready to be pasted over.
    EXPECT_EQ(tab().Edit19->selectedText(), kFromAddressPrompt);

    // Its tile shows the sent picture; the e-mail is in its file.
    ASSERT_EQ(tiles().count(), 1);
    // Until a sender is typed, the caption is the sender prompt itself.
    EXPECT_EQ(tiles().tile(0).caption, kFromAddressPrompt);
    EXPECT_EQ(tiles().tile(0).badge, QStringLiteral("EMail"));
    // pictures() lists file names only, so the expected sent picture is cut to its file name too.
    EXPECT_EQ(pictures(), QStringList{QFileInfo(program->globals.ICONEMLS_FILE).fileName()});
    // A separate Table opened on the stored file shows that the drop wrote the record before any
    // post.
    Table stored(TableDefinitions::email());
    stored.setFileName(userFile("EMail.cds"));
    stored.open();
    EXPECT_EQ(stored.recordCount(), 1);

    // The same page dropped again adds nothing.
    emails().post();
    // After post the table is browsing. The same address dropped on another target counts as a
    // duplicate, so the count stays 1.
    dropText(tab().Memo4, kMessagePage);
    EXPECT_EQ(emails().recordCount(), 1);
}

// The person looks at an e-mail (or starts editing it), drops a message
// page, pastes its sender over the prompt and saves: the new e-mail takes
// what was typed, and the e-mail shown before keeps its address and kind.
TEST_F(EmailTest, WhatIsTypedAfterADropGoesIntoTheDroppedEmailOnly) {
    // Each pass starts from the same two written e-mails and differs only in the view, and in
    // whether an edit was open when the drop came.
    struct Case {
        const char* what;
        const char* sortEntry; // the order the tiles show, empty for the folder view
        bool editingBefore;    // the e-mail shown was being edited when the drop came
    };
    const Case cases[] = {
        {"shown in the folder view", "", false},
        {"shown in date order", "Sort by EMail Date", false},
        {"shown by subject", "Sort by Subject", false},
        {"being edited", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeEmails({{"first@example.com", "First", QDate(2024, 2, 5), "S"},
                     {"other@example.com", "Other", QDate(2024, 2, 9), "R"}});
        startEmail();
        // An empty sort entry leaves the tab in its starting folder view.
        if (*c.sortEntry != '\0')
            chooseSort(QString::fromUtf8(c.sortEntry));
        // Written e-mails are captioned by sender address, so a click by address makes that e-mail
        // current, as the check of Edit19 confirms.
        click(tiles(), QStringLiteral("first@example.com"));
        ASSERT_EQ(tab().Edit19->text(), QStringLiteral("first@example.com"));
        if (c.editingBefore)
            tab().TEEditBtn->click();
        // The kind box is set to Received while "First", a sent e-mail, is shown. Only the dropped
        // e-mail may take that kind.
        chooseKind(QStringLiteral("Received"));

        dropText(tab().Edit20, kMessagePage);
        // The new e-mail is the one shown, waiting for its texts.
        EXPECT_EQ(emails().state(), Table::State::Editing);
        EXPECT_EQ(emails().text(QStringLiteral("Url")), kMessagePage);
        EXPECT_EQ(tab().Edit20->text(), kMessagePage);
        EXPECT_EQ(tab().Edit19->selectedText(), kFromAddressPrompt);

        // Typing replaces the selected sender prompt, so the typed address must land in the new
        // record, not in the one shown before.
        typeKeys(tab().Edit19, QStringLiteral("sender@example.com"));
        tab().TESaveBtn->click();
        EXPECT_EQ(emails().state(), Table::State::Browsing);
        EXPECT_EQ(emails().text(QStringLiteral("Url")), kMessagePage);
        EXPECT_EQ(emails().text(QStringLiteral("FrmAddr")), QStringLiteral("sender@example.com"));
        EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QStringLiteral("R"));

        // Locating "First" again checks that neither the drop nor the save wrote into it: its
        // address, page address and kind "S" are intact.
        ASSERT_TRUE(emails().locate(QStringLiteral("Subject"), QStringLiteral("First")));
        EXPECT_EQ(emails().text(QStringLiteral("FrmAddr")), QStringLiteral("first@example.com"));
        EXPECT_EQ(emails().text(QStringLiteral("Url")),
                  QStringLiteral("https://mail.example.com/m/first@example.com"));
        EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QStringLiteral("S"));
        // Three records, the two written plus the dropped one, so no pass adds a stray record.
        EXPECT_EQ(emails().recordCount(), 3);
        // Resetting ends this pass's program so the next pass can write the e-mail file again.
        program.reset();
    }
}

// The kind box shows the kind of each e-mail looked at, but a drop takes
// the kind the person chose in it, or "Received" before any choice.
TEST_F(EmailTest, ADropTakesTheKindChosenNotTheKindOfTheEmailLookedAt) {
    struct Case {
        const char* chosen;   // the person's choice before looking; empty for none
        const char* lookedAt; // the e-mail looked at last
        const char* itsKind;
        const char* expected;
    };
    // The first row makes no choice and looks at a sent e-mail, yet the drop is received. The
    // other rows choose the kind opposite to the one looked at.
    const Case cases[] = {
        {"", "sent@example.com", "S", "R"},
        {"Sent", "got@example.com", "R", "S"},
        {"Received", "sent@example.com", "S", "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.chosen) + " / " + c.lookedAt);
        writeEmails({{"sent@example.com", "Sent one", QDate(2024, 2, 5), "S"},
                     {"got@example.com", "Received one", QDate(2024, 2, 6), "R"}});
        startEmail();
        if (*c.chosen != '\0')
            chooseKind(QString::fromUtf8(c.chosen));
        click(tiles(), QString::fromUtf8(c.lookedAt));
        // The first letter of the box text matches the stored kind letter, so "Sent" reads as "S".
        EXPECT_EQ(tab().CMBDATATYP->currentText().left(1), QString::fromUtf8(c.itsKind));

        dropText(tab().Edit20, kMessagePage);
        ASSERT_EQ(emails().text(QStringLiteral("Url")), kMessagePage);
        EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QString::fromUtf8(c.expected));
        // After the drop the box shows the chosen kind, not the kind of the e-mail looked at
        // before.
        EXPECT_EQ(tab().CMBDATATYP->currentText().left(1), QString::fromUtf8(c.expected));
        // Saving must keep that kind, and the e-mail looked at must keep its own.
        tab().TESaveBtn->click();
        EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QString::fromUtf8(c.expected));
        // The e-mail looked at keeps its kind.
        ASSERT_TRUE(emails().locate(QStringLiteral("FrmAddr"), QString::fromUtf8(c.lookedAt)));
        EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QString::fromUtf8(c.itsKind));
        program.reset();
    }
}

// Two files are dropped on the panel, then one of them again on the message memo. Only two records
// may result, one per path.
TEST_F(EmailTest, EachDroppedFileIsSavedOnceWhicheverTargetTakesIt) {
    writeEmails({});
    startEmail();
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/Mail/a.eml")),
                   QUrl::fromLocalFile(QStringLiteral("/home/ann/Mail/b.eml"))});
    // Local files arrive as URLs in the MIME data, and each path becomes the Url of its own
    // e-mail.
    dropOn(tab().Panel6, files);
    QMimeData again;
    again.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/Mail/b.eml"))});
    // b.eml is already stored, so this second target must add nothing.
    dropOn(tab().Memo4, again);
    emails().post();

    QStringList addresses;
    emails().forEachRecord([&](const Table::RecordView& email) {
        addresses.append(email.text(emails().fieldIndex(QStringLiteral("Url"))));
    });
    // Sorted because record order isn't under test, only which addresses exist.
    addresses.sort();
    EXPECT_EQ(addresses, (QStringList{QStringLiteral("/home/ann/Mail/a.eml"),
                                      QStringLiteral("/home/ann/Mail/b.eml")}));
    // Two tiles, one per record.
    EXPECT_EQ(captions(tiles()).size(), 2);
}

TEST_F(EmailTest, ADropWithoutAnAddressAddsNothingAndSaysSo) {
    writeEmails({{"ann@example.com", "Hello"}});
    startEmail();
    // A null text and a text of only spaces and a newline both count as carrying no address.
    for (const QString& text : {QString(), QStringLiteral("   \n  ")}) {
        dropText(tab().Edit20, text);
        EXPECT_EQ(emails().recordCount(), 1);
        EXPECT_EQ(program->window.lastStatus,
                  QStringLiteral("The drop carried no web page address: no EMail was added."));
        // Clearing the status makes the next pass prove its own message.
        program->window.lastStatus.clear();
    }
    // The refusal goes only to the status bar; no error dialog is raised.
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(EmailTest, ADropInsideAFolderFilesTheEmailThere) {
    // Each folder is written as parent, name and a kind letter, with Clients inside Work.
    writeFolders({{"", "Work", "E"}, {"Work", "Clients", "E"}});
    writeEmails({});
    startEmail();
    click(tiles(), QStringLiteral("Work"));
    // Opening Work and then Clients makes Clients the folder that the drop files into.
    click(tiles(), QStringLiteral("Clients"));
    dropText(tab().Edit20, kMessagePage);
    emails().post();

    EXPECT_EQ(emails().text(QStringLiteral("ParentFolder")), QStringLiteral("Work"));
    EXPECT_EQ(emails().text(QStringLiteral("Folder")), QStringLiteral("Clients"));
    ASSERT_TRUE(folders().locate(QStringLiteral("Folder"), QStringLiteral("Clients")));
    // Besides the names, the e-mail keeps the ID of the Clients folder record, found by locating
    // it.
    EXPECT_EQ(emails().field(QStringLiteral("FolderID")), folders().field(QStringLiteral("ID")));
    // Inside a folder the first tile is Return, and the new e-mail's tile is captioned by the
    // sender prompt.
    EXPECT_EQ(captions(tiles()), (QStringList{QStringLiteral("Return"), kFromAddressPrompt}));
}

// --- kinds, dates and saving ----------------------------------------------

TEST_F(EmailTest, SavingKeepsTheKindOfTheEmailUnlessAnotherKindIsChosen) {
    // Two e-mails of opposite kinds; only the sent one is edited.
    writeEmails({{"sent@example.com", "Sent one", QDate(2024, 2, 5), "S"},
                 {"got@example.com", "Received one", QDate(2024, 2, 6), "R"}});
    startEmail();
    // The kind box shows the kind of the e-mail shown...
    show(QStringLiteral("sent@example.com"));
    EXPECT_EQ(tab().CMBDATATYP->currentText(), QStringLiteral("Sent"));
    // ...so an edit of its subject keeps it a sent e-mail.
    tab().Edit21->setText(QStringLiteral("Sent one, corrected"));
    // setText does not emit textEdited, so the test emits it to act like a typed change.
    emit tab().Edit21->textEdited(tab().Edit21->text());
    tab().TESaveBtn->click();
    EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QStringLiteral("S"));
    EXPECT_EQ(emails().text(QStringLiteral("Subject")), QStringLiteral("Sent one, corrected"));

    // Choosing "Received" and saving makes it a received one.
    chooseKind(QStringLiteral("Received"));
    // Picking another kind in the box is itself a change, and Save stores it.
    tab().TESaveBtn->click();
    // Save ends the edit, so the table is browsing again.
    EXPECT_EQ(emails().state(), Table::State::Browsing);
    EXPECT_EQ(emails().text(QStringLiteral("SentReceived")), QStringLiteral("R"));
}

TEST_F(EmailTest, ChangingTheMessageDateMovesTheEmailInTheDateOrder) {
    writeEmails({{"early@example.com", "Early", QDate(2024, 2, 1)},
                 {"late@example.com", "Late", QDate(2024, 2, 9)}});
    startEmail();
    show(QStringLiteral("early@example.com"));
    // Moving the date from 1 Feb to 1 Mar makes the key "20240301000", so in date order this
    // e-mail now follows "late" of 9 Feb.
    tab().DateEdit1->setDate(QDate(2024, 3, 1));
    tab().TESaveBtn->click();
    EXPECT_EQ(emails().text(QStringLiteral("MsgDateFlop")), messageDateKey(QDate(2024, 3, 1)));

    chooseSort(QStringLiteral("Sort by EMail Date"));
    EXPECT_EQ(captions(tiles()), (QStringList{QStringLiteral("late@example.com"),
                                              QStringLiteral("early@example.com")}));
}

TEST_F(EmailTest, EditGivesTheDefaultGroupOnlyToAnEmailWithoutOne) {
    writeEmails({{"grouped@example.com", "A", QDate(2024, 2, 1), "R", "Travel"},
                 {"bare@example.com", "B", QDate(2024, 2, 2), "R", ""}});
    startEmail();
    // Each pair names an e-mail and the group expected after Edit and Save. "grouped" keeps
    // Travel, and "bare", whose group is empty, gets the default.
    for (const auto& [from, group] : {std::pair{"grouped@example.com", QStringLiteral("Travel")},
                                      std::pair{"bare@example.com", state().records.SETCURGROUP}}) {
        show(QString::fromUtf8(from));
        tab().TEEditBtn->click();
        // Edit must open an edit even with nothing typed, so that the following Save applies the
        // group rule.
        EXPECT_EQ(emails().state(), Table::State::Editing) << from;
        tab().TESaveBtn->click();
        EXPECT_EQ(emails().text(QStringLiteral("Group")), group) << from;
    }
}

TEST_F(EmailTest, AMessageOfSeveralMegabytesIsStoredWhole) {
    writeEmails({{"ann@example.com", "Long"}});
    startEmail();
    QString text;
    // Lines are added until the text reaches 3,000,000 characters. The umlauts and quotes make the
    // store handle non-ASCII text and quote marks at that size.
    for (int i = 0; text.size() < 3'000'000; ++i)
        text += QStringLiteral("Line %1 of a long message with ümlauts and 'quotes'\n").arg(i);
    tab().Memo4->setPlainText(text);
    tab().TESaveBtn->click();
    // On failure the prompter's errors are printed one per line.
    ASSERT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join('\n').toStdString();

    // Reading back through a fresh Table on the file shows the whole text was stored.
    Table stored(TableDefinitions::email());
    stored.setFileName(userFile("EMail.cds"));
    stored.open();
    EXPECT_EQ(stored.text(QStringLiteral("Message")), text);
}

// --- views ----------------------------------------------------------------

TEST_F(EmailTest, FoldersShowTheirOwnEmailsAndTheTopLevelTheUnfiledOnes) {
    // Work and Pictures sit at the top with different kind letters, and Clients sits inside Work.
    writeFolders({{"", "Work", "E"}, {"", "Pictures", "B"}, {"Work", "Clients", "D"}});
    // As the expectations read them, written e-mails list sender, subject, date, kind, group,
    // search word, parent folder and folder, in that order. Later tests add attachments, own
    // picture and priority after these.
    writeEmails({{"top@example.com", "Top"},
                 {"work@example.com", "Work", QDate(2024, 2, 5), "R", "Internet", "", "", "Work"},
                 {"client@example.com", "Client", QDate(2024, 2, 5), "R", "Internet", "", "Work",
                  "Clients"}});
    startEmail();
    // Folders of other kinds stay on their tabs.
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Work"), QStringLiteral("top@example.com")}));
    click(tiles(), QStringLiteral("Work"));
    // Inside Work the view lists Return, the subfolder Clients and the e-mail filed directly in
    // Work.
    EXPECT_EQ(captions(tiles()), (QStringList{QStringLiteral("Return"), QStringLiteral("Clients"),
                                              QStringLiteral("work@example.com")}));
    click(tiles(), QStringLiteral("Clients"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("client@example.com")}));
    click(tiles(), QStringLiteral("Return"));
    click(tiles(), QStringLiteral("Return"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Work"), QStringLiteral("top@example.com")}));
    // Two Returns climb back to the top level, where view().PARENT_CNT5 is 0 again.
    EXPECT_EQ(view().PARENT_CNT5, 0);
}

TEST_F(EmailTest, TheDateOrderShowsDatesAndTheOtherOrdersSubjects) {
    // The e-mails are written out of order, with one date in the year before, so the date order
    // must sort across the year change.
    writeEmails({{"b@example.com", "Second", QDate(2024, 2, 6)},
                 {"a@example.com", "First", QDate(2024, 2, 5)},
                 {"c@example.com", "Third", QDate(2023, 12, 31)}});
    startEmail();
    chooseSort(QStringLiteral("Sort by EMail Date"));
    // Oldest first: 31 Dec 2023, then 5 and 6 Feb 2024.
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("c@example.com"), QStringLiteral("a@example.com"),
                           QStringLiteral("b@example.com")}));
    // In date order each tile's detail is the displayed date.
    EXPECT_EQ(details(),
              (QStringList{displayText(QDate(2023, 12, 31)), displayText(QDate(2024, 2, 5)),
                           displayText(QDate(2024, 2, 6))}));
    EXPECT_EQ(tiles().columns(), 2);
    EXPECT_EQ(tiles().rows(), 5);

    chooseSort(QStringLiteral("Sort by Subject"));
    // In subject order the details are the subjects instead.
    EXPECT_EQ(details(), (QStringList{QStringLiteral("First"), QStringLiteral("Second"),
                                      QStringLiteral("Third")}));
}

TEST_F(EmailTest, EachGroupShowsOnceAndOpensItsEmails) {
    // Three News e-mails, one Travel, and one with an empty group that gets no group tile.
    writeEmails({{"n1@example.com", "N1", QDate(2024, 2, 1), "R", "News"},
                 {"t1@example.com", "T1", QDate(2024, 2, 2), "R", "Travel"},
                 {"n2@example.com", "N2", QDate(2024, 2, 3), "R", "News"},
                 {"bare@example.com", "B", QDate(2024, 2, 4), "R", ""},
                 {"n3@example.com", "N3", QDate(2024, 2, 5), "R", "News"}});
    startEmail();
    const QStringList groups{QStringLiteral("News"), QStringLiteral("Travel")};
    // Whichever e-mail is current, each group shows once.
    show(QStringLiteral("n2@example.com"));
    chooseSort(QStringLiteral("Sort by Group"));
    EXPECT_EQ(captions(tiles()), groups);
    // Building the group view leaves the current record where it was.
    EXPECT_EQ(emails().text(QStringLiteral("FrmAddr")), QStringLiteral("n2@example.com"));
    const struct {
        QString group;
        QStringList emails;
    } cases[] = {
        {QStringLiteral("News"),
         {QStringLiteral("n1@example.com"), QStringLiteral("n2@example.com"),
          QStringLiteral("n3@example.com")}},
        {QStringLiteral("Travel"), {QStringLiteral("t1@example.com")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group.toStdString());
        click(tiles(), c.group);
        QStringList shown = captions(tiles());
        ASSERT_FALSE(shown.isEmpty());
        // Return comes first. The rest is sorted because the order of e-mails inside a group isn't
        // under test.
        EXPECT_EQ(shown.takeFirst(), QStringLiteral("Return"));
        shown.sort();
        EXPECT_EQ(shown, c.emails);
        // The group view leaves the table unfiltered.
        EXPECT_EQ(emails().recordCount(), 5);
        // Return brings back the same two group tiles on each pass.
        click(tiles(), QStringLiteral("Return"));
        EXPECT_EQ(captions(tiles()), groups);
    }
}

TEST_F(EmailTest, SearchWordsShowOnceAndOpenTheirEmails) {
    // Two e-mails share "invoice", one has "trip", and one has no word and gets no tile.
    writeEmails({{"a@example.com", "A", QDate(2024, 2, 1), "R", "Internet", "invoice"},
                 {"b@example.com", "B", QDate(2024, 2, 2), "R", "Internet", "trip"},
                 {"c@example.com", "C", QDate(2024, 2, 3), "R", "Internet", "invoice"},
                 {"d@example.com", "D", QDate(2024, 2, 4), "R", "Internet", ""}});
    startEmail();
    // Whichever e-mail is current, each word shows once.
    show(QStringLiteral("c@example.com"));
    // The entry text is matched exactly as written, spelling included.
    chooseSort(QStringLiteral("Sort by Sesrch Word 1"));
    // Unlike the group view, this word view starts with a Return tile.
    EXPECT_EQ(captions(tiles()), (QStringList{QStringLiteral("Return"), QStringLiteral("invoice"),
                                              QStringLiteral("trip")}));
    EXPECT_EQ(emails().text(QStringLiteral("FrmAddr")), QStringLiteral("c@example.com"));
    click(tiles(), QStringLiteral("invoice"));
    QStringList shown = captions(tiles());
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Return"), QStringLiteral("a@example.com"),
                                  QStringLiteral("c@example.com")}));
    click(tiles(), QStringLiteral("Return"));
    // Back from the word, the three tiles of the word list show again.
    EXPECT_EQ(captions(tiles()).size(), 3);
}

TEST_F(EmailTest, PriorityTilesOpenTheirEmails) {
    // Beyond the group, only the eleventh value, the priority, is set. Word, folders, attachments
    // and own picture stay empty.
    writeEmails({{"keep@example.com", "K"},
                 {"gone@example.com", "G", QDate(2024, 2, 5), "R", "Internet", "", "", "", "", "",
                  "01-Must Delete"}});
    startEmail();
    chooseSort(QStringLiteral("Sort by Priority"));
    ASSERT_EQ(tiles().count(), 10);
    // The priority tile opens only the e-mail that has that priority.
    click(tiles(), QStringLiteral("01-Must Delete"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("gone@example.com")}));
}

TEST_F(EmailTest, TilePicturesFollowKindAttachmentsAndTheEmailsOwnPicture) {
    // One e-mail per picture rule: plain received, received with an attachment, sent, and one with
    // its own picture. Their dates fix the tile order.
    writeEmails({{"plain@example.com", "1", QDate(2024, 2, 1), "R"},
                 {"attached@example.com", "2", QDate(2024, 2, 2), "R", "Internet", "", "", "",
                  "/home/ann/a.pdf"},
                 {"sent@example.com", "3", QDate(2024, 2, 3), "S"},
                 {"own@example.com", "4", QDate(2024, 2, 4), "R", "Internet", "", "", "", "",
                  "/home/ann/own.png"}});
    startEmail();
    chooseSort(QStringLiteral("Sort by EMail Date"));
    const auto name = [](const QString& file) { return QFileInfo(file).fileName(); };
    // The expected pictures follow emailTilePicture: received, received with attachment, sent,
    // then the own file's name.
    EXPECT_EQ(
        pictures(),
        (QStringList{name(program->globals.ICONEMLR_FILE), name(program->globals.ICONEMLR2_FILE),
                     name(program->globals.ICONEMLS_FILE), QStringLiteral("own.png")}));
    // A missing picture falls back to the received one.
    EXPECT_EQ(tiles().tile(3).fallbackIconFile, program->globals.ICONEMLR_FILE);
}

// --- clicks and deletes ---------------------------------------------------

TEST_F(EmailTest, AnEmailTileMakesItsEmailCurrentAndOpensItsPage) {
    writeEmails({{"a@example.com", "A"}, {"b@example.com", "B"}});
    startEmail();
    click(tiles(), QStringLiteral("b@example.com"));
    EXPECT_EQ(tab().Edit19->text(), QStringLiteral("b@example.com"));
    EXPECT_EQ(opened(), QStringList{QStringLiteral("https://mail.example.com/m/b@example.com")});

    // With RUNBRWSR_FLG off, a click only makes the e-mail current, and no page is opened.
    state().RUNBRWSR_FLG = false;
    click(tiles(), QStringLiteral("a@example.com"));
    EXPECT_EQ(tab().Edit19->text(), QStringLiteral("a@example.com"));
    EXPECT_EQ(opened().size(), 1);
}

TEST_F(EmailTest, DeletingAnEmailTakesItsTileFromTheViewShown) {
    writeEmails({{"n1@example.com", "N1", QDate(2024, 2, 1), "R", "News"},
                 {"n2@example.com", "N2", QDate(2024, 2, 2), "R", "News"},
                 {"t1@example.com", "T1", QDate(2024, 2, 3), "R", "Travel"}});
    startEmail();
    chooseSort(QStringLiteral("Sort by Group"));
    // Deleting from inside the News group checks that the view shown is rebuilt, not the top
    // level.
    click(tiles(), QStringLiteral("News"));
    click(tiles(), QStringLiteral("n2@example.com"));

    // The first answer is No. The question is asked with No as the default, and nothing is
    // deleted.
    prompter().answers = {false};
    tab().TEDelBtn->click();
    EXPECT_EQ(prompter().defaultNo.last(),
              QStringLiteral("Do You want to Delete EMail URL: n2@example.com?"));
    EXPECT_EQ(emails().recordCount(), 3);

    prompter().answers = {true};
    // Yes deletes. The view stays in News and shows only n1.
    tab().TEDelBtn->click();
    EXPECT_EQ(emails().recordCount(), 2);
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("n1@example.com")}));
}

TEST_F(EmailTest, AQuoteOrNonAsciiTextInAGroupOrWordOpensItsEmails) {
    // The group and the search word hold an apostrophe and an umlaut, and the views must still
    // match them exactly.
    writeEmails({{"o'brien@example.com", "Q", QDate(2024, 2, 1), "R", "O'Brien's", "jörg's"},
                 {"x@example.com", "X", QDate(2024, 2, 2), "R", "Other", "other"}});
    startEmail();
    chooseSort(QStringLiteral("Sort by Group"));
    click(tiles(), QStringLiteral("O'Brien's"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("o'brien@example.com")}));
    chooseSort(QStringLiteral("Sort by Sesrch Word 1"));
    click(tiles(), QStringLiteral("jörg's"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("o'brien@example.com")}));
    // No error dialog was raised while the views used those values.
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(EmailTest, SigningOnStartsAtTheTopFolderLevel) {
    // One folder holding one e-mail, and one e-mail at the top.
    writeFolders({{"", "Work", "E"}});
    writeEmails({{"top@example.com", "Top"},
                 {"work@example.com", "Work", QDate(2024, 2, 5), "R", "Internet", "", "", "Work"}});
    startEmail();
    click(tiles(), QStringLiteral("Work"));
    chooseSort(QStringLiteral("Sort by Group"));
    // The tab has moved into a folder and switched to the group view. Reloading the folder tiles
    // then returns it to folder index "F" at the top level.
    program->steps.ReloadFolderTiles();
    EXPECT_EQ(state().EML_INDEX, QStringLiteral("F"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Work"), QStringLiteral("top@example.com")}));
}

} // namespace

namespace {

TEST_F(EmailTest, TheRangeWindowNarrowsTheTabToItsDaysAndKindsAndStaysOpen) {
    // Two e-mails of both kinds on 5 Feb, with one the day before and one the day after, so a
    // one-day range must keep only the middle two.
    writeEmails({{"before@example.com", "Before", QDate(2024, 2, 4)},
                 {"got@example.com", "Got", QDate(2024, 2, 5), "R"},
                 {"sent@example.com", "Sent", QDate(2024, 2, 5), "S"},
                 {"after@example.com", "After", QDate(2024, 2, 6)}});
    startEmail();
    chooseSort(QStringLiteral("Set Ranges for EMail"));
    TEMailRng1& window = program->emailRoom->rangeWindow();
    ASSERT_TRUE(window.isVisible());
    // The window opens with today chosen in the From calendar.
    EXPECT_EQ(window.Calendar1->selectedDate(), today());

    window.Calendar1->setSelectedDate(QDate(2024, 2, 5));
    window.Calendar2->setSelectedDate(QDate(2024, 2, 5));
    window.OKBtn->click();
    // OK switches the tab to the range index "R".
    EXPECT_EQ(state().EML_INDEX, QStringLiteral("R"));
    QStringList shown = captions(tiles());
    shown.sort();
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("got@example.com"), QStringLiteral("sent@example.com")}));
    EXPECT_EQ(details(), (QStringList(2, displayText(QDate(2024, 2, 5)))));
    // The range works on tiles only: the table keeps no filter and all four records.
    EXPECT_TRUE(emails().filter().isEmpty());
    EXPECT_EQ(emails().recordCount(), 4);

    // Another choice, OK again: the view follows, the window stays.
    window.Calendar2->setSelectedDate(QDate(2024, 2, 6));
    // With received unchecked, widening the range to 6 Feb still shows only the sent e-mail.
    window.CHKRECVD->setChecked(false);
    window.OKBtn->click();
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("sent@example.com")});
    EXPECT_TRUE(window.isVisible());

    // A To day before the From day shows nothing, and every other view still works.
    window.CHKRECVD->setChecked(true);
    // From 6 Feb to 4 Feb is an empty range, which shows no tiles and raises no error.
    window.Calendar1->setSelectedDate(QDate(2024, 2, 6));
    window.Calendar2->setSelectedDate(QDate(2024, 2, 4));
    window.OKBtn->click();
    EXPECT_EQ(tiles().count(), 0);
    // Another sort entry leaves the range view and shows all four e-mails again.
    chooseSort(QStringLiteral("Sort by Subject"));
    EXPECT_EQ(tiles().count(), 4);
}

TEST_F(EmailTest, TheRangeWindowOpensBesideTheMainWindowOnItsScreen) {
    writeEmails({});
    startEmail();
    QWidget& main = program->window.widget();
    TEMailRng1& window = program->emailRoom->rangeWindow();
    const QRect screen = main.screen()->availableGeometry();
    window.adjustSize();
    // This is the room left beside a main window of this width: screen width less window width
    // less a 40-pixel margin. With a 1920-pixel screen and a 400-pixel window, free is 1480.
    const int free = screen.width() - window.width() - 40;
    const struct {
        const char* name;
        QRect main;
        bool roomBeside;
    } cases[] = {
        {"room on the right", QRect(screen.left(), screen.top() + 30, free, 300), true},
        {"at the screen's right edge",
         QRect(screen.right() + 1 - free, screen.top() + 30, free, 300), true},
        {"filling the screen", screen, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass moves the main window first, and the range window is placed when the sort
        // entry opens it.
        main.setGeometry(c.main);
        main.show();
        chooseSort(QStringLiteral("Set Ranges for EMail"));
        ASSERT_TRUE(window.isVisible());
        const QRect frame = window.frameGeometry();
        // The whole frame must lie on the main window's screen.
        EXPECT_TRUE(screen.contains(frame)) << frame.x() << "," << frame.y();
        // Overlap is expected only when there is no room beside the main window.
        EXPECT_EQ(frame.intersects(main.frameGeometry()), !c.roomBeside);
        // Without room beside, it covers the corner away from the tiles and
        // the tool bars.
        if (c.roomBeside) {
            EXPECT_EQ(frame.top(), main.frameGeometry().top());
        } else {
            EXPECT_EQ(frame.bottomRight(), screen.bottomRight());
        }
        // Cancel closes the window so the next pass opens it afresh.
        window.CancelBtn->click();
    }
}

TEST_F(EmailTest, DeletingInTheRangeViewKeepsTheRange) {
    writeEmails({{"a@example.com", "A", QDate(2024, 2, 5)},
                 {"b@example.com", "B", QDate(2024, 2, 5)},
                 {"c@example.com", "C", QDate(2024, 3, 9)}});
    startEmail();
    TEMailRng1& window = program->emailRoom->rangeWindow();
    // The window is opened directly, without the sort entry. The February range hides the March
    // e-mail.
    window.show();
    window.Calendar1->setSelectedDate(QDate(2024, 2, 1));
    window.Calendar2->setSelectedDate(QDate(2024, 2, 29));
    window.OKBtn->click();
    click(tiles(), QStringLiteral("a@example.com"));
    prompter().answers = {true};
    tab().TEDelBtn->click();
    // Only b remains after the delete, and c stays out, so the range survived the rebuild.
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("b@example.com")});
}

} // namespace

namespace {

TEST_F(EmailTest, AnEmailMadeWithAddIsDatedTodayAndNamedByItsPage) {
    writeEmails({});
    startEmail();
    // Add inserts a fresh record, and today's date is already in the date box.
    tab().TEAddBtn->click();
    ASSERT_EQ(emails().state(), Table::State::Inserting);
    EXPECT_EQ(tab().DateEdit1->date(), today());
    tab().Edit20->setText(kMessagePage);
    // Emitting textEdited after setText acts like typing the address.
    emit tab().Edit20->textEdited(kMessagePage);
    tab().TESaveBtn->click();
    // Pending events run before the name and the key are read back.
    QCoreApplication::processEvents();
    EXPECT_EQ(emails().text(QStringLiteral("UrlName")), emailShortName(kMessagePage));
    EXPECT_EQ(emails().text(QStringLiteral("MsgDateFlop")), messageDateKey(today()));
    EXPECT_EQ(captions(tiles()).size(), 1);

    prompter().answers = {false};
    tab().TEDelBtn->click();
    // The delete question names the record by its short name.
    EXPECT_EQ(prompter().defaultNo.last(), QStringLiteral("Do You want to Delete EMail URL: ") +
                                               emailShortName(kMessagePage) + QStringLiteral("?"));
}

} // namespace

namespace {

TEST_F(EmailTest, AnEmailMadeWithAddTakesTheDefaultGroupAndPriority) {
    // Each row pairs a group with a priority: the program's defaults, then ones a person could
    // set.
    const struct {
        const char* name;
        QString group;
        QString priority;
    } defaults[] = {
        {"the program's defaults", defaultGroup(), defaultPriority()},
        {"the person's own defaults", QStringLiteral("Travel"), PRIORITY_ARR().at(1)},
    };
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.name);
        program.reset(); // the last run's user lets go of the files
        // The group file lists both groups so the group box can show either default.
        writeTable("Group.cds", TableDefinitions::groups(),
                   {{{"GroupName", defaultGroup()}}, {{"GroupName", QStringLiteral("Travel")}}});
        writeEmails({});
        startEmail();
        // The defaults are set after start and before Add, so Add must read them at that moment.
        state().records.SETCURGROUP = d.group;
        state().records.SETCURPRIORITY = d.priority;
        tab().TEAddBtn->click();
        ASSERT_EQ(emails().state(), Table::State::Inserting);
        // The boxes show what the Save will store.
        EXPECT_EQ(tab().CMBGROUP4->currentText(), d.group);
        EXPECT_EQ(tab().CMBPRIORTY4->currentText(), d.priority);
        type(tab().Edit20, kMessagePage);
        tab().TESaveBtn->click();
        ASSERT_EQ(emails().state(), Table::State::Browsing);
        EXPECT_EQ(emails().text(QStringLiteral("Group")), d.group);
        EXPECT_EQ(emails().text(QStringLiteral("Priority")), d.priority);
    }
}

TEST_F(EmailTest, TheFolderChooserFollowsTheEmailShownAndAChoiceInItFilesTheEmailOnSave) {
    writeFolders({{"", "Work", "E"}, {"", "Home", "D"}});
    writeEmails({{"top@example.com", "Top"},
                 {"work@example.com", "Work", QDate(2024, 2, 5), "R", "Internet", "", "", "Work"}});
    startEmail();
    chooseSort(QStringLiteral("Sort by Subject"));
    // Returns the current folder item's text only when that item is selected, else an empty
    // string.
    const auto chosen = [&] {
        const QListWidgetItem* item = tab().LISTEMFLDR->currentItem();
        return item != nullptr && item->isSelected() ? item->text() : QString();
    };
    // Folder entries are the separator followed by the folder name.
    const QString separator = folderSeparator(state());
    click(tiles(), QStringLiteral("work@example.com"));
    EXPECT_EQ(chosen(), separator + QStringLiteral("Work"));
    click(tiles(), QStringLiteral("top@example.com"));
    // A top-level e-mail selects the "." entry.
    EXPECT_EQ(chosen(), QStringLiteral("."));
    // Following the e-mail shown starts no edit.
    EXPECT_EQ(emails().state(), Table::State::Browsing);

    // Choosing a folder does, and Save files the e-mail there.
    tab().LISTEMFLDR->setCurrentRow(static_cast<int>(tab().LISTEMFLDR->row(
        tab()
            .LISTEMFLDR->findItems(separator + QStringLiteral("Home"), Qt::MatchExactly)
            .first())));
    // Choosing Home in the list starts an edit by itself.
    EXPECT_EQ(emails().state(), Table::State::Editing);
    tab().TESaveBtn->click();
    EXPECT_EQ(emails().text(QStringLiteral("FrmAddr")), QStringLiteral("top@example.com"));
    EXPECT_EQ(emails().text(QStringLiteral("Folder")), QStringLiteral("Home"));
    // Home is at the top, so the stored parent folder is empty.
    EXPECT_EQ(emails().text(QStringLiteral("ParentFolder")), QString());
}

TEST_F(EmailTest, AFolderStoredElsewhereJoinsTheFolderViewWithoutLosingItsEmails) {
    writeFolders({{"", "Work", "E"}});
    writeEmails({{"top@example.com", "Top"}});
    startEmail();
    // The folder is added to the folder table after the tab has built its tiles.
    folders().append();
    folders().setField(QStringLiteral("ParentFldr"), QString());
    folders().setField(QStringLiteral("Folder"), QStringLiteral("Receipts"));
    folders().setField(QStringLiteral("BookOrEMail"), QStringLiteral("E"));
    folders().post();
    // Reloading the folder tiles picks up Receipts beside Work, and the top e-mail stays shown.
    program->folderTiles.reload();
    QStringList shown = captions(tiles());
    // Sorted because only the set of tiles is checked.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Receipts"), QStringLiteral("Work"),
                                  QStringLiteral("top@example.com")}));
}

} // namespace

namespace {

TEST_F(EmailTest, APictureChosenWithTheIconButtonIsStoredAndShownOnTheTile) {
    writeEmails({{"ann@example.com", "A"}});
    startEmail();
    // The chosen path has spaces around it, and they are trimmed before the path is stored.
    prompter().files = {QStringLiteral("  /home/ann/Pictures/ann.png ")};
    // The icon button stores the picture without leaving an edit open, so the table is browsing
    // afterwards.
    tab().TEIconBtn->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(emails().state(), Table::State::Browsing);
    EXPECT_EQ(emails().text(QStringLiteral("IconPath")),
              QStringLiteral("/home/ann/Pictures/ann.png"));
    EXPECT_EQ(pictures(), QStringList{QStringLiteral("ann.png")});

    // Cancelling the choice changes nothing.
    prompter().files = {QString()};
    // An empty path, as a cancelled choice gives, leaves the stored picture and the tile as they
    // were.
    tab().TEIconBtn->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(emails().state(), Table::State::Browsing);
    EXPECT_EQ(emails().text(QStringLiteral("IconPath")),
              QStringLiteral("/home/ann/Pictures/ann.png"));
    EXPECT_EQ(pictures(), QStringList{QStringLiteral("ann.png")});
}

} // namespace
