/*
 * Draws one image inside a styled frame, either scaled to keep its proportions and centred, or
 * stretched over the contents rectangle. Each setter repaints, and a left double-click is reported
 * so the owner can switch between the two modes.
 */
#include "analysis/link_picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace linkvale {

LinkPictureBox::LinkPictureBox(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::StyledPanel);
}

void LinkPictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

void LinkPictureBox::clearPicture() {
    picture_ = QImage();
    update();
}

void LinkPictureBox::setFitted(bool fitted) {
    fitted_ = fitted;
    update();
}

void LinkPictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect frame = contentsRect();
    QRect target = frame;
    if (fitted_) {
        // Example: a 200×100 picture in a 150×150 frame is scaled to 150×75 and centred, leaving
        // bands above and below.
        target.setSize(picture_.size().scaled(frame.size(), Qt::KeepAspectRatio));
        target.moveCenter(frame.center());
    }
    painter.drawImage(target, picture_);
}

void LinkPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // Only the left button emits the signal; the base handler still runs for every button.
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace linkvale
