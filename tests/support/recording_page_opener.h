#pragma once

#include "platform/page_opener.h"

#include <QStringList>

namespace linkvale::testing {

// Records the pages the program asks to show instead of opening a browser.
class RecordingPageOpener : public PageOpener {
public:
    void open(const QString& url) override { opened.append(url); }
    QStringList opened;
};

} // namespace linkvale::testing
