#pragma once

#include "tiles/tile_list.h"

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

} // namespace linkvale::testing
