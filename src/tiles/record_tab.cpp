/*
 * Builds the frame that every main tab shares. A horizontal splitter holds the tile list on the
 * left and, on the right, a column with a picture toolbar on top; setEditingSide later appends the
 * tab's editing panel below that toolbar. applyLook recolours the tiles and restyles the panels
 * registered through addStyledPanel. editsRecord and settleEdits work over the tables handed to
 * watchEdits.
 */
#include "tiles/record_tab.h"

#include "tiles/picture_tool_bar.h"
#include "tiles/tile_list.h"

#include <QHBoxLayout>
#include <QSplitter>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace linkvale {

RecordTab::RecordTab(const QString& tileListName, int rows, int columns, QWidget* parent)
    : QWidget(parent) {
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("Splitter"));
    splitter_->setChildrenCollapsible(false);
    outer->addWidget(splitter_);

    tiles_ = new TileList(tileListName, rows, columns, splitter_);
    right_ = new QWidget(splitter_);
    auto* column = new QVBoxLayout(right_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    toolBar_ = new PictureToolBar(right_);
    toolBar_->setIconSize(QSize(22, 22));
    toolBar_->setMovable(false);
    column->addWidget(toolBar_);

    splitter_->addWidget(tiles_);
    splitter_->addWidget(right_);
    // When the window widens, the extra width is split two parts to the tiles and three to the
    // editing side.
    splitter_->setStretchFactor(0, 2);
    splitter_->setStretchFactor(1, 3);
    splitter_->setSizes({420, 658});
}

QToolButton* RecordTab::addToolButton(const QString& name, const QString& icon,
                                      const QString& hint) {
    QToolButton* button = toolBar_->addPictureButton(name, icon, hint);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setAutoRaise(true);
    return button;
}

void RecordTab::applyLook(const TabLook& look) {
    tiles_->setFillColor(look.tileFill, look.tileFill);
    tiles_->setTextColors(look.tileText, look.tileText);
    for (QWidget* panel : std::as_const(styledPanels_)) {
        panel->setProperty("panelStyle", look.panelStyle);
        // Setting the property alone does not restyle the widget; unpolish and polish make the
        // style match the new panelStyle value.
        panel->style()->unpolish(panel);
        panel->style()->polish(panel);
    }
}

bool RecordTab::editsRecord() const {
    return std::any_of(edited_.begin(), edited_.end(), isUnsaved);
}

bool RecordTab::settleEdits(Prompter& prompter) {
    return settleEditedRecords(edited_, prompter);
}

void RecordTab::setEditingSide(QWidget* side) {
    // right_ holds the vertical column layout, so the side lands under the toolbar.
    right_->layout()->addWidget(side);
}

} // namespace linkvale
