#include "email/email_room.h"

#include "bookmarks/address_intake.h"
#include "email/email_tab.h"

namespace linkvale {

void wireEmailTab(RoomContext& context, EmailTab& tab, AddressIntake& addresses) {
    addresses.watchBookmarkDrops(tab.bookmarkDropTargets());
    FolderTileLists::Shown shown;
    shown.tiles = tab.tileList();
    shown.kind = TileListKind::Email;
    shown.kinds = EmailFolderKinds;
    shown.iconName = QStringLiteral("FolderWorld");
    shown.withDate = false;
    shown.showFirstPage = true;
    shown.currentFolder = [&tab] { return tab.CURPARENT_FLDR5; };
    context.folderTiles.add(shown);
}

} // namespace linkvale
