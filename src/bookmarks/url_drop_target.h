#pragma once

#include "bookmarks/dropped_links.h"

#include <QObject>

#include <functional>

class QDropEvent;
class QWidget;

namespace linkvale {

// Makes widgets accept links and files dragged from a browser or a file
// manager and hands what was dropped to one intake routine. For drags from
// other programs the widgets' own drop handling (a text box inserting the
// text) is replaced; a drag that starts in this program, such as words moved
// within a comment box, stays the widget's own affair.
class UrlDropTarget : public QObject {
    Q_OBJECT
public:
    using Intake = std::function<void(const DroppedLinks&)>;
    UrlDropTarget(Intake intake, QObject* parent = nullptr);

    // The widget of this program a drag started from; null for a drag from
    // another program. Qt knows it only while a drag of its own is running.
    std::function<const QObject*(const QDropEvent&)> dragSource;

    // The widget (and, for a scroll area, its viewport) takes drops from now on.
    void watch(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Intake intake_;
};

} // namespace linkvale
