/*
 * Routes incoming addresses to one UrlIntake over the bookmark and password tables. Two
 * UrlDropTarget objects send drops on watched widgets straight to the intake's drop methods.
 * addCurrentAddress asks the Add Url To... window where the main window's current address goes and
 * adds it there unless it is already stored. It does nothing until attachAddUrlWindow has been
 * given a window.
 */
#include "bookmarks/address_intake.h"

#include "bookmarks/add_url_dialog.h"
#include "bookmarks/url_drop_target.h"

#include <QRadioButton>

namespace linkvale {

AddressIntake::AddressIntake(RoomContext& context, QObject* parent)
    : QObject(parent), intake(context.tables.ClientDataSet2, context.tables.ClientDataSet3,
                              context.state.records, context.prompter, context.progress),
      context_(context),
      bookmarkDrops_(new UrlDropTarget(
          [this](const DroppedLinks& links) { intake.DropBookmarkUrls(links); }, this)),
      passwordDrops_(new UrlDropTarget(
          [this](const DroppedLinks& links) { intake.DropPasswordUrls(links); }, this)) {}

AddressIntake::~AddressIntake() = default;

void AddressIntake::watchBookmarkDrops(const QList<QWidget*>& targets) {
    for (QWidget* target : targets)
        bookmarkDrops_->watch(target);
}

void AddressIntake::watchPasswordDrops(const QList<QWidget*>& targets) {
    for (QWidget* target : targets)
        passwordDrops_->watch(target);
}

void AddressIntake::attachAddUrlWindow(TADDUrl1* window) {
    addUrlWindow_ = window;
    if (addUrlWindow_ != nullptr)
        addUrlWindow_->applyStyle = [this] { context_.program.applyStyle(); };
}

void AddressIntake::addCurrentAddress() {
    // Nothing happens when no window is attached or the window is cancelled or closed.
    if (addUrlWindow_ == nullptr || addUrlWindow_->exec() != QDialog::Accepted)
        return;
    // The address is read after the dialog closes, from CURWIN_URL, which the BookMarks tab sets
    // when a bookmark is chosen.
    const QString url = context_.state.CURWIN_URL;
    if (addUrlWindow_->RDBOOKMRK->isChecked()) {
        // An address already stored is skipped without a message.
        if (!intake.BookmarkExists(url))
            intake.AddBookmarkUrl(url);
    } else if (addUrlWindow_->RDPASSWORD->isChecked()) {
        if (!intake.PasswordUrlExists(url))
            intake.AddPasswordUrl(url);
    } else if (addUrlWindow_->RDLIST->isChecked() && addListMember) {
        addListMember(url);
    }
}

} // namespace linkvale
