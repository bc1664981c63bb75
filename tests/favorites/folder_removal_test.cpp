/*
 * Checks CheckFolderRemoval against a real temporary tree that holds links, one case per row, with
 * each verdict compared by name. A folder may go only if it exists, is empty, and lies inside the
 * Favorites folder by a plain path. Dot segments, links, lookalike neighbours and other kinds of
 * string are all refused as Outside.
 */
#include "favorites/folder_removal.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// Turns a verdict into text so that a failure shows names; "?" covers any value outside the enum.
const char* nameOf(FolderRemoval removal) {
    switch (removal) {
    case FolderRemoval::Allowed:
        return "Allowed";
    case FolderRemoval::FavoritesFolder:
        return "FavoritesFolder";
    case FolderRemoval::Missing:
        return "Missing";
    case FolderRemoval::NotEmpty:
        return "NotEmpty";
    case FolderRemoval::Outside:
        return "Outside";
    }
    return "?";
}

// A program folder:
//   Favorites/Old/            empty
//   Favorites/Full/a.url      not empty
//   Favorites/notes.txt       a file
//   Favorites/Away ->  Elsewhere          a link out of the tree
//   Favorites/Again -> Favorites/Old      a link within the tree
//   Favorites/Broken -> Nowhere           a link to nothing
//   Elsewhere/Inner/          empty, outside
//   Favorites2/Old/           empty, a neighbour whose name begins alike
//   Linked -> Favorites       the Favorites folder under another name
TEST(FolderRemovalTest, OnlyAPlainFolderInsideTheFavoritesFolderMayGo) {
    // The temporary folder and everything in it are removed when it goes out of scope.
    QTemporaryDir dir;
    const QString root = dir.path();
    const auto at = [&](const char* relative) { return root + QLatin1Char('/') + relative; };
    for (const char* folder :
         {"Favorites/Old", "Favorites/Full", "Elsewhere/Inner", "Favorites2/Old"})
        ASSERT_TRUE(QDir().mkpath(at(folder)));
    for (const char* file : {"Favorites/Full/a.url", "Favorites/notes.txt"}) {
        QFile out(at(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(at("Elsewhere"), at("Favorites/Away")));
    ASSERT_TRUE(QFile::link(at("Favorites/Old"), at("Favorites/Again")));
    ASSERT_TRUE(QFile::link(at("Nowhere"), at("Favorites/Broken")));
    ASSERT_TRUE(QFile::link(at("Favorites"), at("Linked")));

    // Trailing slashes are accepted, and the start path may itself be a link (Linked). The
    // Favorites folder itself has its own verdict, and a file counts as Missing. Favorites2 shows
    // that a shared name prefix is not enough. Any "." or ".." segment is Outside, even when it
    // resolves inside, and so is every link, whether it points in, out or nowhere.
    const struct {
        QString startPath;
        QString folder;
        FolderRemoval expected;
    } cases[] = {
        {at("Favorites"), at("Favorites/Old"), FolderRemoval::Allowed},
        {at("Favorites/"), at("Favorites/Old/"), FolderRemoval::Allowed},
        {at("Linked"), at("Linked/Old"), FolderRemoval::Allowed},
        {at("Favorites"), at("Favorites"), FolderRemoval::FavoritesFolder},
        {at("Favorites"), at("Favorites/"), FolderRemoval::FavoritesFolder},
        {at("Favorites"), at("Favorites/Full"), FolderRemoval::NotEmpty},
        {at("Favorites"), at("Favorites/Gone"), FolderRemoval::Missing},
        {at("Favorites"), at("Favorites/notes.txt"), FolderRemoval::Missing},
        {at("Favorites"), at("Elsewhere/Inner"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites2/Old"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites/../Elsewhere/Inner"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites/Full/../Old"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites/./Old"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites/Away/Inner"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites/Away"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites/Again"), FolderRemoval::Outside},
        {at("Favorites"), at("Favorites/Broken"), FolderRemoval::Outside},
        {at("Favorites"), QStringLiteral("https://www.example.org/Favorites/Old"),
         FolderRemoval::Outside},
        {at("Favorites"), QStringLiteral("Favorites/Old"), FolderRemoval::Outside},
        {at("Favorites"), QString(), FolderRemoval::Outside},
        {QString(), at("Favorites/Old"), FolderRemoval::Outside},
    };
    for (const auto& c : cases) {
        // Names the row under test in each failure message.
        SCOPED_TRACE(c.folder.toStdString() + " in " + c.startPath.toStdString());
        EXPECT_STREQ(nameOf(CheckFolderRemoval(c.startPath, c.folder)), nameOf(c.expected));
    }
}

} // namespace
