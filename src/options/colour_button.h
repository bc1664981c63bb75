#pragma once

#include <QColor>
#include <QPushButton>

#include <functional>

namespace linkvale {

// A button that shows a colour, alpha included, and lets the user choose
// another one in the colour dialog.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    explicit ColourButton(const QString& dialogTitle, QWidget* parent = nullptr);

    QColor colour() const { return colour_; }
    // Shows the colour; colourChanged is emitted only when it differs.
    void setColour(const QColor& colour);

    // Asks the user for a colour, starting from the one shown; an invalid
    // colour when the choice is cancelled. The colour dialog unless replaced.
    std::function<QColor(const QColor& current)> chooseColour;

signals:
    void colourChanged(const QColor& colour);

private:
    void showColour();

    QString dialogTitle_;
    QColor colour_ = Qt::white;
};

} // namespace linkvale
