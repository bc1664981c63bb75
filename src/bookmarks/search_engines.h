#pragma once

#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/tables.h"

#include <QObject>

#include <functional>

namespace linkvale {

struct DroppedLinks;
class FieldBinding;
class InternetTab;
class Prompter;

// The Internet tab's search engine mode: the list of search engines with
// their icons, the description and icon boxes bound to the search engine
// table, engines added by dropping their addresses, and the icon choice.
//
// The icons of the well-known engines: an engine whose own name or address
// carries a well-known engine's domain is given that engine's icon, never
// another's. Saving the engine gives it that icon; rebuilding the list gives
// it only to engines that have no icon yet, stores it at once and leaves the
// current engine where it was, so a rebuild never leaves a record being
// edited (while one is, the rebuild gives none). A dropped address does not
// take a well-known icon the icon box shows for another engine.
//
// An engine is added by dropping its address on the list, or with Add, its
// name typed into the list's box and its address into the address box, and
// Save; an address no engine or another engine has is refused with a message.
class SearchEngines : public QObject {
    Q_OBJECT
public:
    // What each list entry keeps besides its text.
    static constexpr int IdRole = Qt::UserRole;
    static constexpr int UrlRole = Qt::UserRole + 1;
    static constexpr int EntryHeight = 25;

    // The list box offers the shared search engine list.
    SearchEngines(InternetTab& tab, Tables& tables, MainWindowState& state, Prompter& prompter,
                  SearchEngineList& list, QObject* parent = nullptr);

    // Opens an engine's address in the browser.
    std::function<void(const QString&)> RunBrowser;

    // Gives the well-known engines their icons and reloads the shared list.
    void LoadSearchEngineList();
    void AddSearchEngineUrl(const QString& url, const QString& name, const QString& icon);
    void SaveSearchEngine();
    void SetSearchIconByDomain();

    // An entry clicked, the list double-clicked.
    void CMBSEARCHENGClick(int index);
    void CMBSEARCHENGDblClick();
    // Addresses dropped on the list or the description box.
    void dropLinks(const DroppedLinks& links);

    // The toolbar while the mode box shows "Add Search Engine Urls".
    void addSearchEngine();
    void editSearchEngine();
    void undoSearchEngine();
    void deleteSearchEngine();
    // The icon button, whatever the mode, and a double click on the icon box.
    void TISrhIconBtnClick();
    void Edit30DblClick();

private:
    // Refills the list box; the entry of the engine the boxes show is selected.
    void showEngineList();
    bool eventFilter(QObject* watched, QEvent* event) override;
    Table& engines() const { return tables_.ClientDataSet12; }
    bool hasRecord() const;
    qint64 currentId() const;
    // The ID kept on the selected entry; -1 when no entry is selected.
    qint64 selectedId() const;
    // True when the selected entry stands for the current record.
    bool selectedIsCurrent() const;
    // A record added with Add has no address and is never listed; it is
    // dropped rather than stored when the cursor moves.
    void dropPendingAddition();
    // An address as the table stores it: trimmed and cut to the field.
    QString storedAddress(const QString& text) const;
    // An address the current engine cannot be saved with: none, or another
    // engine's. Says so.
    bool addressRefused(const QString& address);
    // Makes the engine with the ID current; false when there is none.
    bool makeCurrent(qint64 id);
    void giveWellKnownIcons();

    InternetTab& tab_;
    Tables& tables_;
    MainWindowState& state_;
    Prompter& prompter_;
    SearchEngineList& list_;
    FieldBinding* binding_;
};

} // namespace linkvale
