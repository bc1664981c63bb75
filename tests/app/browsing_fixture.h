#pragma once

#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/internet_tab.h"
#include "passwords/passwords_tab.h"
#include "qt_printers.h"
#include "store/table_definitions.h"
#include "test_program.h"
#include "tile_clicks.h"
#include "tiles/field_binding.h"
#include "tiles/record_browser.h"
#include "tiles/record_editor.h"
#include "tiles/tile_list.h"
#include "user_table_files.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace linkvale::testing {

// The Samples user's tables are written first, then the program signs on,
// so the tabs start as a user finds them.
class BrowsingTest : public UserTableFilesTest {
protected:
    // Signs the Samples user on.
    void start() {
        program = std::make_unique<Program>(dir.path());
        program->script = {Typed{QStringLiteral("Samples"), QString()}};
        program->main().resize(1078, 645);
        program->main().FormShow();
    }

    TLinkvale1& main() { return program->main(); }
    BookmarksTab& bookmarks() { return *main().TabItem2; }
    PasswordsTab& passwords() { return *main().TabItem3; }
    InternetTab& internet() { return *main().TabItem1; }
    Table& urls() { return main().tables().ClientDataSet2; }
    Table& folders() { return main().tables().ClientDataSet13; }

    std::unique_ptr<Program> program;
};

} // namespace linkvale::testing
