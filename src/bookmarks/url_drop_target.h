#pragma once

#include "bookmarks/dropped_links.h"

#include <QObject>

#include <functional>

class QWidget;

namespace linkvale {

// Makes widgets accept links and files dragged from a browser or a file
// manager and hands what was dropped to one intake routine. The widgets'
// own drop handling (a text box inserting the text) is replaced.
class UrlDropTarget : public QObject {
    Q_OBJECT
public:
    using Intake = std::function<void(const DroppedLinks&)>;
    UrlDropTarget(Intake intake, QObject* parent = nullptr);

    // The widget (and, for a scroll area, its viewport) takes drops from now on.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Intake intake_;
};

} // namespace linkvale
