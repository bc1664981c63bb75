/*
 * Recolours the program's SVG toolbar pictures and keeps a PictureToolBar's buttons drawn in its
 * current ink and accent. recolouredPicture reads a drawing from the resources and swaps its two
 * fixed colour strings for the given colours. It then renders a normal and a faded disabled pixmap
 * at one and two times the size. Each button the bar draws records its picture name in a dynamic
 * property. Changing either colour repaints every child button that still has a name, and
 * showOwnPicture clears the name so a caller's picture is left alone.
 */
#include "tiles/picture_tool_bar.h"

#include "tiles/program_icons.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace linkvale {

namespace {

// The colours every picture is drawn in: its dark strokes and its coloured ones.
constexpr QLatin1StringView DrawnInk("#3A3F45");
constexpr QLatin1StringView DrawnAccent("#2F6FB3");

// The dynamic property holding a button's picture name; an empty or cleared value tells
// repaintPictures to leave that button's icon as it is.
const char* const PictureProperty = "barPicture";

// How much of a picture shows on a button that cannot be used now: enough to
// recognise it, too little to read as a button to press. Faded rather than
// greyed, so it sinks into whatever bar it sits on, light or dark.
constexpr qreal DisabledOpacity = 0.35;

QPixmap render(const QByteArray& drawing, QSize size) {
    QBuffer buffer;
    buffer.setData(drawing);
    QImageReader reader(&buffer, "svg");
    reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

// Paints the picture at reduced opacity onto a transparent pixmap of the same size and pixel
// ratio, so the bar shows through the faded areas.
QPixmap faded(const QPixmap& picture) {
    QPixmap result(picture.size());
    result.setDevicePixelRatio(picture.devicePixelRatio());
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setOpacity(DisabledOpacity);
    painter.drawPixmap(0, 0, picture);
    return result;
}

} // namespace

QIcon recolouredPicture(const QString& name, const QColor& ink, const QColor& accent, QSize size) {
    QFile file(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
    // With neither colour valid, or the resource not opened, the plain program icon is returned
    // without any recolouring.
    if ((!ink.isValid() && !accent.isValid()) || !file.open(QIODevice::ReadOnly))
        return programIcon(name);
    QString drawing = QString::fromUtf8(file.readAll());
    if (ink.isValid())
        drawing.replace(DrawnInk, ink.name(), Qt::CaseInsensitive);
    if (accent.isValid())
        drawing.replace(DrawnAccent, accent.name(), Qt::CaseInsensitive);
    const QByteArray bytes = drawing.toUtf8();
    QIcon icon;
    // Two pixmaps per state: for a size of 16 by 16, one at 16 by 16 and one at 32 by 32.
    for (const QSize at : {size, size * 2}) {
        const QPixmap drawn = render(bytes, at);
        icon.addPixmap(drawn);
        icon.addPixmap(faded(drawn), QIcon::Disabled);
    }
    return icon;
}

PictureToolBar::PictureToolBar(QWidget* parent) : QToolBar(parent) {}

PictureToolBar::PictureToolBar(const QString& title, QWidget* parent) : QToolBar(title, parent) {}

QToolButton* PictureToolBar::addPictureButton(const QString& name, const QString& picture,
                                              const QString& hint) {
    auto* button = new QToolButton(this);
    button->setObjectName(name);
    button->setProperty(PictureProperty, picture);
    button->setIcon(this->picture(picture));
    button->setToolTip(hint);
    addWidget(button);
    return button;
}

void PictureToolBar::showOwnPicture(QToolButton* button, const QIcon& picture) {
    button->setProperty(PictureProperty, QVariant());
    button->setIcon(picture);
}

void PictureToolBar::showDrawnPicture(QToolButton* button, const QString& picture) {
    button->setProperty(PictureProperty, picture);
    button->setIcon(this->picture(picture));
}

void PictureToolBar::setPictureInk(const QColor& ink) {
    // An unchanged colour skips redrawing every button.
    if (ink == ink_)
        return;
    ink_ = ink;
    repaintPictures();
}

void PictureToolBar::setPictureAccent(const QColor& accent) {
    if (accent == accent_)
        return;
    accent_ = accent;
    repaintPictures();
}

void PictureToolBar::repaintPictures() {
    for (QToolButton* button : findChildren<QToolButton*>()) {
        const QString name = button->property(PictureProperty).toString();
        if (!name.isEmpty())
            button->setIcon(picture(name));
    }
}

QIcon PictureToolBar::picture(const QString& name) const {
    return recolouredPicture(name, ink_, accent_, iconSize());
}

} // namespace linkvale
