/*
 * Shows a colour as a swatch icon over a checker board, with its #AARRGGBB text, and asks
 * chooseColour for a new one on each click. setColour redraws the button and signals only on a
 * real change.
 */
#include "options/colour_button.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace linkvale {

ColourButton::ColourButton(const QString& dialogTitle, QWidget* parent)
    : QPushButton(parent), dialogTitle_(dialogTitle) {
    // This is the default chooser; it shows the alpha channel so transparency can be chosen, and a
    // caller can replace it.
    chooseColour = [this](const QColor& current) {
        return QColorDialog::getColor(current, this, dialogTitle_, QColorDialog::ShowAlphaChannel);
    };
    connect(this, &QPushButton::clicked, this, [this] {
        const QColor chosen = chooseColour(colour_);
        // A cancelled choice returns an invalid colour, which leaves the shown colour and the
        // signal untouched.
        if (chosen.isValid())
            setColour(chosen);
    });
    // The icon size is the swatch size: 40 by 16 pixels gives 10 by 4 checker cells of 4 pixels.
    setIconSize(QSize(40, 16));
    showColour();
}

void ColourButton::setColour(const QColor& colour) {
    // The colours are compared as rgba values, so the same colour held in another spec counts as
    // no change and emits nothing.
    if (colour.rgba() == colour_.rgba())
        return;
    colour_ = colour;
    showColour();
    emit colourChanged(colour_);
}

void ColourButton::showColour() {
    // A swatch over a checker board, so a see-through colour shows as one.
    QPixmap swatch(iconSize());
    QPainter painter(&swatch);
    const int cell = 4;
    for (int y = 0; y < swatch.height(); y += cell)
        for (int x = 0; x < swatch.width(); x += cell)
            painter.fillRect(x, y, cell, cell,
                             (x / cell + y / cell) % 2 ? Qt::lightGray : Qt::white);
    // The colour covers the whole swatch, so with an alpha below 255 the board shows through.
    painter.fillRect(swatch.rect(), colour_);
    painter.setPen(Qt::darkGray);
    // The outline is shrunk by one pixel so its right and bottom edges fall inside the pixmap.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    painter.end();
    setIcon(QIcon(swatch));
    // Half-transparent red reads "#80FF0000".
    setText(colour_.name(QColor::HexArgb).toUpper());
}

} // namespace linkvale
