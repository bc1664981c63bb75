/*
 * Holds a tab's editing controls at fixed places, inside a scroll area that will not shrink below
 * the panel. Each resize runs the tab's layout callback. arrangeBelow records the rows and each
 * control's designed geometry. From then on, arrangedInRows below the designed size gives the
 * controls the geometry planRows computes. Once the panel grows back, it restores the recorded
 * geometry and label alignment. heightForWidth reports leastRowsHeight, so the scroll area leaves
 * the rows at least that height.
 */
#include "tiles/editing_panel.h"

#include "tiles/panel_rows.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace linkvale {

namespace {

// Kept wide enough for the panel beside its vertical scroll bar, so a
// divider dragged against it stops before the panel would scroll sideways.
class PanelScroller : public QScrollArea {
public:
    QSize minimumSizeHint() const override {
        const QSize least = QScrollArea::minimumSizeHint();
        if (widget() == nullptr)
            return least;
        // For example, a panel with a minimum width of 300 beside a 16-pixel scroll bar asks for
        // at least 316, so the area never needs to scroll sideways.
        return {std::max(least.width(),
                         widget()->minimumWidth() + verticalScrollBar()->sizeHint().width()),
                least.height()};
    }
};

} // namespace

EditingPanel::EditingPanel(const QString& name, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::NoFrame);
}

QLabel* EditingPanel::placeLabel(const QString& name, const QString& text, const QRect& geometry) {
    auto* label = place<QLabel>(name, geometry);
    label->setText(text);
    return label;
}

QLabel* EditingPanel::placeFieldLabel(const QString& name, const QString& text, int fieldTop) {
    // The label fills the caption column from x = 10 to FieldLeft - 10 (width 200) and sits 2
    // pixels inside the field's height: top + 2, height 22.
    auto* label = placeLabel(name, text, QRect(10, fieldTop + 2, FieldLeft - 20, FieldHeight - 4));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QScrollArea* EditingPanel::inScrollArea(int minimumWidth, int minimumHeight) {
    setMinimumSize(minimumWidth, minimumHeight);
    // The area is made without a parent and takes this panel as its widget; the caller owns the
    // area it gets back.
    auto* area = new PanelScroller;
    area->setObjectName(objectName() + QStringLiteral("Scroller"));
    area->setFrameShape(QFrame::NoFrame);
    // Resizable, so the area grows the panel past its minimum size and the layout runs on the
    // larger size.
    area->setWidgetResizable(true);
    // Tab goes from the toolbar straight to the first field: the area itself
    // is no stop, and it scrolls to each field the focus reaches.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(this);
    return area;
}

void EditingPanel::arrangeBelow(const QSize& designed, const QList<PanelRow>& rows) {
    designed_ = designed;
    rows_ = rows;
    // Records each caption's and field's current geometry and alignment as the designed places, so
    // the controls must already stand where the layout routine put them.
    designedPlaces_.clear();
    for (const PanelRow& row : rows) {
        if (row.caption != nullptr)
            designedPlaces_.append(
                {row.caption, row.caption->geometry(), row.caption->alignment()});
        for (QWidget* field : row.fields) {
            auto* label = qobject_cast<QLabel*>(field);
            designedPlaces_.append({field, field->geometry(),
                                    label != nullptr ? label->alignment() : Qt::Alignment()});
        }
    }
    QSizePolicy policy = sizePolicy();
    // Qt consults heightForWidth only when the size policy says so; without this the scroll area
    // would ignore the rows' least height.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

bool EditingPanel::arrangedInRows() {
    if (rows_.isEmpty())
        return false;
    // Either dimension below the designed size switches to rows: a panel designed at 600x400 and
    // resized to 580x500 is arranged in rows.
    if (width() < designed_.width() || height() < designed_.height()) {
        arrangeRows();
        inRows_ = true;
        return true;
    }
    // The designed places are restored once, on the way back up; inRows_ keeps later resizes above
    // the designed size from overwriting what the layout routine places.
    if (inRows_) {
        for (const Designed& place : std::as_const(designedPlaces_)) {
            place.control->setGeometry(place.geometry);
            if (auto* label = qobject_cast<QLabel*>(place.control))
                label->setAlignment(place.alignment);
        }
        inRows_ = false;
    }
    return false;
}

namespace {

QList<RowNeed> needsOf(const QList<PanelRow>& rows) {
    QList<RowNeed> needs;
    for (const PanelRow& row : rows) {
        int textWidth = 0;
        // Only wholeText rows report their fields' preferred widths, so the plan can tell whether
        // that text fits beside the caption column.
        if (row.wholeText)
            for (const QWidget* field : row.fields)
                textWidth += field->sizeHint().width();
        needs.append(
            {row.caption != nullptr, int(row.fields.size()), row.least, row.stretch, textWidth});
    }
    return needs;
}

} // namespace

int EditingPanel::heightForWidth(int width) const {
    if (rows_.isEmpty())
        return QFrame::heightForWidth(width);
    return leastRowsHeight(needsOf(rows_), width);
}

void EditingPanel::arrangeRows() {
    const RowsPlan plan = planRows(needsOf(rows_), width(), height());
    for (qsizetype i = 0; i < rows_.size(); ++i) {
        const PanelRow& row = rows_[i];
        const RowPlace& place = plan.rows[i];
        if (row.caption != nullptr) {
            row.caption->setGeometry(place.caption);
            // Stacked captions sit above their fields and align left; beside the fields they align
            // right, against the field column.
            row.caption->setAlignment((plan.stacked ? Qt::AlignLeft : Qt::AlignRight) |
                                      Qt::AlignVCenter);
        }
        for (qsizetype f = 0; f < row.fields.size(); ++f)
            row.fields[f]->setGeometry(place.fields[f]);
    }
}

void EditingPanel::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // With no layout callback set, the controls stay where they are.
    if (layout)
        layout();
}

} // namespace linkvale
