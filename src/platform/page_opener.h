#pragma once

#include <QString>

namespace linkvale {

// Shows a web page in the desktop's default browser; tests record instead.
class PageOpener {
public:
    virtual ~PageOpener() = default;
    virtual void open(const QString& url) = 0;
};

// Hands the page to the desktop; an address of a kind the program does not
// open (see openablePage) is not handed over at all.
class DesktopPageOpener : public PageOpener {
public:
    void open(const QString& url) override;
};

} // namespace linkvale
