#pragma once

#include <QFrame>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QScrollArea;

namespace linkvale {

// One row of a panel as it is arranged when the panel is smaller than its
// layout routine needs: a caption, and fields side by side of equal width.
struct PanelRow {
    QLabel* caption = nullptr; // none: the fields start the row
    QList<QWidget*> fields;
    int least = 26;  // the fields' least height
    int stretch = 0; // share of the height left over
    // Without a caption, may start under the captions when its text needs it.
    bool wholeText = false;
};

// The editing side of a tab. Its controls sit at fixed places and its layout
// routine recomputes their sizes whenever the panel is resized.
class EditingPanel : public QFrame {
    Q_OBJECT
public:
    explicit EditingPanel(const QString& name, QWidget* parent = nullptr);

    std::function<void()> layout;

    template <class Control>
    Control* place(const QString& name, const QRect& geometry, const QString& hint = {}) {
        auto* control = new Control(this);
        control->setObjectName(name);
        control->setGeometry(geometry);
        if (!hint.isEmpty())
            control->setToolTip(hint);
        return control;
    }
    QLabel* placeLabel(const QString& name, const QString& text, const QRect& geometry);

    // The record panels put their captions in a column to the left of the fields.
    static constexpr int FieldLeft = 220;
    static constexpr int FieldHeight = 26;
    // The narrowest a record panel gets before its scroll area scrolls sideways.
    static constexpr int LeastPanelWidth = 300;
    QLabel* placeFieldLabel(const QString& name, const QString& text, int fieldTop);

    // Below its minimum size the panel keeps that size and scrolls, so its
    // memo keeps room for a few lines however small the window is.
    QScrollArea* inScrollArea(int minimumWidth, int minimumHeight);

    // From the designed size up the tab's layout routine places the controls;
    // below it the rows are arranged to fit: what stretches shrinks to its
    // least, and a panel too narrow for captions beside the fields stacks them
    // above. The panel asks its scroll area for the rows' least height.
    void arrangeBelow(const QSize& designed, const QList<PanelRow>& rows);
    // Below the designed size arranges the rows and says so; from it up puts
    // the controls back where the layout routine expects them.
    bool arrangedInRows();

    bool hasHeightForWidth() const override { return !rows_.isEmpty(); }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Designed {
        QWidget* control;
        QRect geometry;
        Qt::Alignment alignment;
    };
    QSize designed_;
    QList<PanelRow> rows_;
    QList<Designed> designedPlaces_;
    bool inRows_ = false;

    void arrangeRows();
};

} // namespace linkvale
