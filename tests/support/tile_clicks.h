#pragma once

#include "tiles/record_browser.h"
#include "tiles/tile_list.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <gtest/gtest.h>

namespace linkvale::testing {

inline QStringList captions(const TileList& list) {
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts.append(list.tile(i).caption);
    return texts;
}

// Clicks the first tile with the caption, as the user would.
inline void click(TileList& list, const QString& caption) {
    for (int i = 0; i < list.count(); ++i) {
        if (list.tile(i).caption == caption) {
            list.setSelectedIndex(i);
            emit list.itemClick(i);
            return;
        }
    }
    ADD_FAILURE() << "no tile " << caption.toStdString() << " among "
                  << captions(list).join(QStringLiteral(", ")).toStdString();
}

// Chooses an entry of a menu by its text, as the user would.
inline void chooseEntry(const QMenu& menu, const QString& entry) {
    for (QAction* action : menu.actions()) {
        if (action->text() == entry) {
            action->trigger();
            return;
        }
    }
    ADD_FAILURE() << "no menu entry " << entry.toStdString();
}

// Chooses an entry of a tab's sort menu, as the user would.
inline void choose(RecordBrowser& browser, const QString& entry) {
    chooseEntry(*browser.sortMenu(), entry);
}

} // namespace linkvale::testing
