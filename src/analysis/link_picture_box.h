#pragma once

#include <QFrame>
#include <QImage>

namespace linkvale {

// A picture shown either fitted into the box (its proportions kept) or
// stretched to fill it.
class LinkPictureBox : public QFrame {
    Q_OBJECT
public:
    explicit LinkPictureBox(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void clearPicture();
    const QImage& picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }

    bool fitted() const { return fitted_; }
    void setFitted(bool fitted);

signals:
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    bool fitted_ = true;
};

} // namespace linkvale
