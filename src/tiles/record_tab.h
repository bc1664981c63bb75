#pragma once

#include "tiles/edited_records.h"
#include "tiles/main_tab.h"
#include "tiles/picture_tool_bar.h"

#include <QList>
#include <QWidget>

class QSplitter;
class QToolBar;
class QToolButton;

namespace linkvale {

class TileList;

// What every main tab shares: its tile list on the left and, divided from it
// by a splitter, a toolbar over the tab's editing side.
class RecordTab : public QWidget, public MainTab {
    Q_OBJECT
public:
    RecordTab(const QString& tileListName, int rows, int columns, QWidget* parent = nullptr);

    TopBarRole& topBarRole() override { return topBarRole_; }
    // The tile colours, and the panel style on the panels the tab styles.
    void applyLook(const TabLook& look) override;
    void reloadAfterOpening() override { emit openingFinished(); }
    bool editsRecord() const override;
    bool settleEdits(Prompter& prompter) override;

    // A record of this table being edited or added on the tab is not left
    // behind without a word when the person turns away from the tab.
    void watchEdits(EditedTable edited) { edited_.append(std::move(edited)); }

    TileList* tileList() const { return tiles_; }
    PictureToolBar* toolBar() const { return toolBar_; }
    QSplitter* splitter() const { return splitter_; }

signals:
    // The first user's tables are open: the tab's room loads what it shows.
    void openingFinished();

protected:
    // A picture-only toolbar button with its hint.
    QToolButton* addToolButton(const QString& name, const QString& icon, const QString& hint);
    void setEditingSide(QWidget* side);
    // A panel that wears the panel style the options choose.
    void addStyledPanel(QWidget* panel) { styledPanels_.append(panel); }

private:
    TileList* tiles_;
    PictureToolBar* toolBar_;
    QSplitter* splitter_;
    QWidget* right_;
    QList<QWidget*> styledPanels_;
    TopBarRole topBarRole_;
    QList<EditedTable> edited_;
};

} // namespace linkvale
