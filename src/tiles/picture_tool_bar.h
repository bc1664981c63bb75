#pragma once

#include <QColor>
#include <QIcon>
#include <QToolBar>

class QToolButton;

namespace linkvale {

// A toolbar whose button pictures are drawn in the colours its style sheet
// gives it, so they stand out on a dark bar as on a light one. The pictures'
// dark strokes take `pictureInk`, their coloured strokes `pictureAccent`; a
// style that sets neither leaves the pictures as drawn.
class PictureToolBar : public QToolBar {
    Q_OBJECT
    Q_PROPERTY(QColor pictureInk READ pictureInk WRITE setPictureInk)
    Q_PROPERTY(QColor pictureAccent READ pictureAccent WRITE setPictureAccent)
public:
    explicit PictureToolBar(QWidget* parent = nullptr);
    PictureToolBar(const QString& title, QWidget* parent);

    // A button on the bar showing the program's picture of that name.
    QToolButton* addPictureButton(const QString& name, const QString& picture, const QString& hint);
    // Puts a picture of the caller's own (one read from a file) on a button of
    // the bar; the style's colours leave it as it is.
    void showOwnPicture(QToolButton* button, const QIcon& picture);
    // Puts the program's picture of that name back on a button of the bar,
    // drawn in the style's colours from now on.
    void showDrawnPicture(QToolButton* button, const QString& picture);

    QColor pictureInk() const { return ink_; }
    QColor pictureAccent() const { return accent_; }
    void setPictureInk(const QColor& ink);
    void setPictureAccent(const QColor& accent);

private:
    void repaintPictures();
    QIcon picture(const QString& name) const;

    QColor ink_;
    QColor accent_;
};

// The program's picture of that name with its dark strokes in `ink` and its
// coloured strokes in `accent`, at the given size (and twice it for dense
// screens). An invalid colour keeps the drawn one.
// On a button that cannot be used now, the picture shows faded.
QIcon recolouredPicture(const QString& name, const QColor& ink, const QColor& accent, QSize size);

} // namespace linkvale
