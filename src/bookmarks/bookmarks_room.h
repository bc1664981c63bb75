#pragma once

#include "tiles/room_context.h"

#include <QObject>
#include <QPoint>

#include <memory>

namespace linkvale {

class AddressIntake;
class BookmarkFileCommands;
class BookmarkFileExchange;
class BookmarksTab;
class FavoritesExchange;
class FavoritesView;
class FolderTree;
class GroupEditor;
class PageSourceCapture;
class InternetTab;
class SearchEngines;
class TAddFolder1;
class THtmlExt1;
class TADDUrl1;

// The Internet and BookMarks tabs wired to the tables: the folder tree, the
// groups and search engines of the Internet tab, the Favorites folder as
// tiles and its exchange with the bookmark records, and the addresses taken
// in as bookmarks.
class BookmarksRoom : public QObject {
    Q_OBJECT
public:
    BookmarksRoom(RoomContext& context, InternetTab& internet, BookmarksTab& bookmarks,
                  QObject* parent = nullptr);
    ~BookmarksRoom() override;

    // The room's windows, built after the main window.
    void attachWindows(TAddFolder1* addFolder, TADDUrl1* addUrl);
    // The Favorites menu, shown with its bottom left corner at `corner`.
    void showFavoritesMenu(const QPoint& corner);

    FolderTree* folderTree;
    GroupEditor* groupEditor;
    SearchEngines* searchEngines;
    FavoritesView* favorites;
    std::unique_ptr<FavoritesExchange> favoritesExchange;
    std::unique_ptr<BookmarkFileExchange> bookmarkFiles;
    std::unique_ptr<BookmarkFileCommands> bookmarkFileCommands;
    AddressIntake* addresses;
    PageSourceCapture* sourceCapture;
    // "HTML Extract", opened from the Page Analysis page.
    THtmlExt1* linkExtract;

private:
    void connectFavorites();
    void connectBookmarkFiles();
    void buildLinkExtract();
    void registerFolderTiles();
    void fillOpeningSteps();
    void fillTopBar();

    RoomContext& context_;
    InternetTab& internet_;
    BookmarksTab& bookmarks_;
    TAddFolder1* addFolderWindow_ = nullptr;
};

} // namespace linkvale
