#pragma once

#include <QList>
#include <QRect>

namespace linkvale {

// What one row of an editing panel asks for: a caption or none, fields side
// by side, and the least height of its fields. A row that stretches takes a
// share of the height left over once every row has its least.
struct RowNeed {
    bool captioned = true;
    int fields = 1;
    int least = 26;
    int stretch = 0;
    // A row without a caption whose text needs more than the fields' column
    // starts under the captions instead.
    int textWidth = 0;
};

struct RowPlace {
    QRect caption; // empty for a row without one
    QList<QRect> fields;
};

struct RowsPlan {
    // Captions above their fields: the panel is too narrow to keep them beside.
    bool stacked = false;
    int height = 0; // from the panel's top to below the last row
    QList<RowPlace> rows;
};

// The rows placed from the top of a panel of this size: captions in a column
// left of the fields while the fields keep a usable width, above them
// otherwise. Rows never shrink below their least height; when the panel is
// too short the plan is taller than the panel.
RowsPlan planRows(const QList<RowNeed>& rows, int width, int height);

// The height the rows need at this width with every row at its least.
inline int leastRowsHeight(const QList<RowNeed>& rows, int width) {
    return planRows(rows, width, 0).height;
}

} // namespace linkvale
