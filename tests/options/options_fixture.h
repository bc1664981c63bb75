#pragma once

#include "options/options_window.h"
#include "store/options_record.h"
#include "store/table_definitions.h"
#include "test_program.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace linkvale::testing {

// The whole program in a temporary program folder with the Samples user
// signed on; a restart builds the program again on the same folder.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override { start(); }

    void start(const QString& user = QStringLiteral("Samples")) {
        program = std::make_unique<Program>(dir.path());
        program->script = {Typed{user, QString()}};
        program->main().FormShow();
    }
    // Ends the program as the user does, by closing its window.
    void restart(const QString& user = QStringLiteral("Samples")) {
        program->main().close();
        program.reset();
        start(user);
    }

    TLinkvale1& main() { return program->main(); }
    MainWindowState& state() { return main().state(); }
    TSetOptn1& options() { return *main().findChild<TSetOptn1*>(); }
    // The window as the top bar's Options button shows it.
    TSetOptn1& openOptions() {
        main().TOptionBtn->click();
        return options();
    }
    void showTab(const QString& caption) {
        QTabWidget& tabs = *options().TabControl1;
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabText(i) == caption)
                tabs.setCurrentIndex(i);
        ASSERT_EQ(tabs.tabText(tabs.currentIndex()), caption);
    }
    // Chooses an entry of a box as the user does, which announces it.
    static void choose(QComboBox& box, const QString& text) {
        const int index = box.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
        emit box.textActivated(text);
    }

    QString userFile(const QString& name, const QString& user = QStringLiteral("Samples")) const {
        return dir.filePath(user + QLatin1Char('/') + name);
    }
    // The options record as its file holds it now, read apart from the program.
    struct StoredRecord {
        bool exists = false;
        OptionsRecord record;
        QString fromEmailAddress;
        bool stopUrls = false;
        bool windowFieldsNull = true;
    };
    StoredRecord storedRecord(const QString& user = QStringLiteral("Samples")) const {
        Table table(TableDefinitions::options());
        table.setFileName(userFile(QStringLiteral("Options.cds"), user));
        StoredRecord stored;
        if (!table.fileExists())
            return stored;
        table.open();
        if (table.isEmpty())
            return stored;
        table.setSortKey(QStringLiteral("ID"));
        table.first();
        stored.exists = true;
        stored.record = readOptionsRecord(table);
        stored.fromEmailAddress = table.text(QStringLiteral("FrmEMailAddr"));
        stored.stopUrls = table.field(QStringLiteral("FillEMailTo")).toBool();
        stored.windowFieldsNull =
            table.isNull(QStringLiteral("WinLeft")) && table.isNull(QStringLiteral("WinWidth"));
        return stored;
    }

    QTemporaryDir dir;
    std::unique_ptr<Program> program;
};

} // namespace linkvale::testing
