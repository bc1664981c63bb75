#pragma once

#include "platform/page_outcome.h"

#include <QSet>
#include <QString>
#include <QUrl>

namespace linkvale {

class Prompter;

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

// The desktop runs a local file with whatever program claims it, and a file
// address may have come in with an imported bookmark; so a local file opens
// only once a person has agreed to that address (once per address for the
// session, No being the default). Nobody is asked for an unattended opening:
// the file is skipped.
class LocalFileConsent {
public:
    explicit LocalFileConsent(Prompter& prompter) : prompter_(prompter) {}

    enum class Verdict { Open, Declined, Skipped };
    // `page` as openablePage gives it; any other kind of page is opened.
    Verdict check(const QUrl& page, Attendance attendance);
    // A new sign-on starts with no agreements: one person's Yes is not another's.
    void forgetAgreements() { agreed_.clear(); }

private:
    Prompter& prompter_;
    QSet<QString> agreed_;
};

} // namespace linkvale
