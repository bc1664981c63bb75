#include "analysis/link_picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace linkvale {

LinkPictureBox::LinkPictureBox(QWidget* parent) : QWidget(parent) {}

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

void LinkPictureBox::paintEvent(QPaintEvent*) {
    if (picture_.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect target = rect();
    if (fitted_) {
        const QSize size = picture_.size().scaled(target.size(), Qt::KeepAspectRatio);
        target = QRect(QPoint(0, 0), size);
        target.moveCenter(rect().center());
    }
    painter.drawImage(target, picture_);
}

void LinkPictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

} // namespace linkvale
