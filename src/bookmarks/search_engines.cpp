/*
 * Drives the Internet tab's search engine mode over the table ClientDataSet12. Description,
 * address and icon boxes are bound to its fields; the list box is filled from the shared
 * SearchEngineList, each entry keeping the engine's ID and address. Changes go through the table
 * and then LoadSearchEngineList, which stores well-known icons and reloads the list; the list's
 * changed signal then refills the box. Actions compare the selected entry's ID with the table's
 * current record before touching it, and any pending addition is cancelled before the cursor
 * moves. Focus on a watched box switches the mode box here, so the toolbar acts on engines.
 */
#include "bookmarks/search_engines.h"

#include "bookmarks/dropped_links.h"
#include "bookmarks/internet_tab.h"
#include "bookmarks/search_engine_rules.h"
#include "bookmarks/url_drop_target.h"
#include "platform/prompter.h"
#include "store/date_key.h"
#include "store/field_value.h"
#include "store/filter_expression.h"
#include "store/table_error.h"
#include "tiles/field_binding.h"
#include "tiles/picture_cache.h"
#include "tiles/record_editor.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QToolButton>

namespace linkvale {

namespace {

// Shared by the icon button and the icon box double click.
const QString kDialogTitle = QStringLiteral("Select Icon or Picture");
// The icon button and a double click on the icon box offer the same pictures.
const QString kIconFilter = pictureDialogFilter(
    QStringLiteral("Bitmaps|*.bmp|Icons|*.ico;*.icns|Other Picture Files|*.jpg;*.png;*.tif;"
                   "*.tiff;*.Jp2;*.pds;*.gif;*.wmf"));
// Icons are drawn 22 square; entries are EntryHeight 25 high to leave a margin.
constexpr QSize kIconSize(22, 22);

// Every entry of the list is as high as the picture and a margin.
class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(SearchEngines::EntryHeight);
        return size;
    }
};

} // namespace

// Drops are watched on the list, its edit, the address and description boxes, not the icon box;
// the toolbar and watchEdits get the same Save and Undo handlers.
SearchEngines::SearchEngines(InternetTab& tab, Tables& tables, MainWindowState& state,
                             Prompter& prompter, SearchEngineList& list, QObject* parent)
    : QObject(parent), tab_(tab), tables_(tables), state_(state), prompter_(prompter), list_(list),
      binding_(new FieldBinding(tables.ClientDataSet12, this)) {
    // The only path that refills the list box.
    connect(&list_, &PickList::changed, this, &SearchEngines::showEngineList);
    binding_->reportError = [this](const QString& message) { prompter_.error(message); };
    binding_->bind(tab_.EditSearchURL, QStringLiteral("SearchURL"));
    binding_->bind(tab_.Edit3, QStringLiteral("Description"));
    binding_->bind(tab_.Edit30, QStringLiteral("SearchIcon"));

    QComboBox* box = tab_.CMBSEARCHENG;
    box->setIconSize(kIconSize);
    box->setItemDelegate(new EntryDelegate(box));
    // activated fires only on a user choice, so refills and index changes made here never re-enter
    // the click handler.
    connect(box, &QComboBox::activated, this, &SearchEngines::CMBSEARCHENGClick);
    for (QObject* control : std::initializer_list<QObject*>{
             box, box->lineEdit(), tab_.EditSearchURL, tab_.Edit3, tab_.Edit30})
        control->installEventFilter(this);

    auto* drops = new UrlDropTarget([this](const DroppedLinks& links) { dropLinks(links); }, this);
    for (QWidget* target :
         std::initializer_list<QWidget*>{box, box->lineEdit(), tab_.EditSearchURL, tab_.Edit3})
        drops->watch(target);

    tab_.connectModeActions(InternetTab::SearchEngineMode, this,
                            {[this] { addSearchEngine(); }, [this] { editSearchEngine(); },
                             [this] { SaveSearchEngine(); }, [this] { undoSearchEngine(); },
                             [this] { deleteSearchEngine(); }});
    tab_.watchEdits({&engines(), QStringLiteral("Search Engine"), QStringLiteral("SearchName"),
                     [this] { SaveSearchEngine(); }, [this] { undoSearchEngine(); }});
    connect(tab_.TISrhIconBtn, &QToolButton::clicked, this, &SearchEngines::TISrhIconBtnClick);
}

// Does not consume events: the base call passes them on to the watched control.
bool SearchEngines::eventFilter(QObject* watched, QEvent* event) {
    QComboBox* box = tab_.CMBSEARCHENG;
    if (event->type() == QEvent::FocusIn) {
        tab_.TICMBMODE->setCurrentText(InternetTab::SearchEngineMode);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        if (watched == box || watched == box->lineEdit())
            CMBSEARCHENGDblClick();
        else if (watched == tab_.Edit30)
            Edit30DblClick();
    }
    return QObject::eventFilter(watched, event);
}

bool SearchEngines::hasRecord() const {
    return engines().hasCurrentRecord();
}

// -1 when the table has no current record.
qint64 SearchEngines::currentId() const {
    return hasRecord() ? engines().field(QStringLiteral("ID")).toLongLong() : -1;
}

qint64 SearchEngines::selectedId() const {
    const QComboBox* box = tab_.CMBSEARCHENG;
    const int at = box->currentIndex();
    // Entries are built with the engine's ID under IdRole; -1 for no selection.
    return at < 0 ? -1 : box->itemData(at, IdRole).toLongLong();
}

// While a new record is being added, the current record is no listed engine, so it never counts as
// the selected one.
bool SearchEngines::selectedIsCurrent() const {
    const qint64 id = selectedId();
    return id >= 0 && engines().state() != Table::State::Inserting && currentId() == id;
}

// Cancelling before the cursor moves keeps an empty added record from being stored.
void SearchEngines::dropPendingAddition() {
    if (engines().state() == Table::State::Inserting)
        engines().cancel();
}

// When the engine is already current no locate is done, so its pending edit is kept.
bool SearchEngines::makeCurrent(qint64 id) {
    dropPendingAddition();
    return currentId() == id || engines().locate(QStringLiteral("ID"), id);
}

void SearchEngines::giveWellKnownIcons() {
    Table& table = engines();
    // A pending change is the user's: the cursor must not move and store it.
    if (!table.isOpen() || table.state() != Table::State::Browsing)
        return;
    struct Gift {
        qint64 id;
        QString file;
    };
    QList<Gift> gifts;
    const int idField = table.fieldIndex(QStringLiteral("ID"));
    const int nameField = table.fieldIndex(QStringLiteral("SearchName"));
    const int urlField = table.fieldIndex(QStringLiteral("SearchURL"));
    const int iconField = table.fieldIndex(QStringLiteral("SearchIcon"));
    table.forEachRecord([&](const Table::RecordView& engine) {
        const QString url = engine.text(urlField);
        // Engines with a blank address, or any icon already set, keep what they have.
        if (url.trimmed().isEmpty() || !engine.text(iconField).isEmpty())
            return;
        const QString file =
            engineIconFor(engine.text(nameField), url, state_.BMP_PATH, state_.ICON_TYPE);
        if (!file.isEmpty())
            gifts.append({engine.field(idField).toLongLong(), file});
    });
    if (gifts.isEmpty())
        return;
    // Restores the engine current before the loop; with none current, the cursor stays on the last
    // engine given an icon.
    const qint64 back = currentId();
    try {
        for (const Gift& gift : std::as_const(gifts)) {
            if (!table.locate(QStringLiteral("ID"), gift.id))
                continue;
            table.edit();
            table.setField(QStringLiteral("SearchIcon"), gift.file);
            table.post();
        }
        if (back >= 0)
            table.locate(QStringLiteral("ID"), back);
    } catch (const TableError& e) {
        // Discards only the failing edit; icons already posted stay.
        table.cancel();
        prompter_.error(e.message());
    }
}

// Icons are stored before the reload so the list shows them.
void SearchEngines::LoadSearchEngineList() {
    giveWellKnownIcons();
    list_.reload();
}

// Signals are blocked so clearing and reselecting fire nothing; with the table closed the box is
// left empty with nothing selected.
void SearchEngines::showEngineList() {
    QComboBox* box = tab_.CMBSEARCHENG;
    const QSignalBlocker quiet(box);
    box->setUpdatesEnabled(false);
    box->clear();
    int selected = -1;
    if (engines().isOpen()) {
        const qint64 current = currentId();
        const qreal ratio = box->devicePixelRatioF();
        for (const SearchEngineList::Engine& engine : list_.engines()) {
            // An entry whose picture cannot be made still appears, without an icon.
            const QPixmap picture = PictureCache::shared().scaled(engine.icon, kIconSize, ratio);
            const int at = box->count();
            box->addItem(picture.isNull() ? QIcon() : QIcon(picture),
                         searchEngineEntryText(engine.name));
            box->setItemData(at, engine.id, IdRole);
            box->setItemData(at, engine.url, UrlRole);
            if (engine.id == current)
                selected = at;
        }
    }
    // The entry of the engine the boxes show is the one selected.
    box->setCurrentIndex(selected);
    box->setUpdatesEnabled(true);
}

QString SearchEngines::storedAddress(const QString& text) const {
    // Cut to the field's size, so the same long address is found again
    // whether it was dropped or typed in.
    const Table& table = engines();
    return cutToSize(text.trimmed(),
                     table.fields().at(table.fieldIndex(QStringLiteral("SearchURL"))).size);
}

// Ignored when the table is closed, the address is empty after storedAddress, or an engine already
// has exactly that stored address; SKIP_FLG stays true until the method returns.
void SearchEngines::AddSearchEngineUrl(const QString& url, const QString& name,
                                       const QString& icon) {
    Table& table = engines();
    if (!table.isOpen())
        return;
    const QString address = storedAddress(url);
    if (address.isEmpty() ||
        table.countWhere(QStringLiteral("[SearchURL] = ") + quoteFilterValue(address)) > 0)
        return;
    QScopedValueRollback<bool> quiet(state_.records.SKIP_FLG, true);
    // The icon box may show the icon of a well-known engine that is current;
    // that icon does not go to another engine's address.
    QString iconFile = icon;
    for (const WellKnownEngine& engine : wellKnownEngines())
        if (icon == pictureFile(state_, engine.name) &&
            wellKnownEngineIn(name + QLatin1Char(' ') + address) != engine.name)
            iconFile.clear();
    try {
        dropPendingAddition();
        table.append();
        table.setField(QStringLiteral("SearchName"), name);
        table.setField(QStringLiteral("SearchURL"), address);
        table.setField(QStringLiteral("SearchIcon"), iconFile);
        table.setField(QStringLiteral("Description"), name + QStringLiteral(" Description"));
        table.setField(QStringLiteral("DateCreated"), FlopDate(state_.records.now()));
        table.post();
    } catch (const TableError&) {
        // The engine is simply not added; the list is rebuilt all the same.
        table.cancel();
    }
    // Runs after a failure too, so the list matches the table either way.
    LoadSearchEngineList();
}

// Each dropped text serves as both name and address, and the icon box's text is offered as the
// icon.
void SearchEngines::dropLinks(const DroppedLinks& links) {
    for (const QString& text : links.texts)
        AddSearchEngineUrl(text, text, tab_.Edit30->text());
}

// Sets the icon without posting: SaveSearchEngine posts it. An icon already set is replaced when a
// well-known domain is found.
void SearchEngines::SetSearchIconByDomain() {
    // Only the engine of the selected entry, and only by its own name or address.
    if (!selectedIsCurrent())
        return;
    Table& table = engines();
    try {
        const QString file = engineIconFor(table.text(QStringLiteral("SearchName")),
                                           table.text(QStringLiteral("SearchURL")), state_.BMP_PATH,
                                           state_.ICON_TYPE);
        if (file.isEmpty())
            return;
        table.edit();
        table.setField(QStringLiteral("SearchIcon"), file);
    } catch (const TableError& e) {
        prompter_.error(e.message());
    }
}

// When adding, own is -1 so every match counts; otherwise the current engine's own record is
// skipped, so resaving engine 5 with its own address passes.
bool SearchEngines::addressRefused(const QString& address) {
    if (address.isEmpty()) {
        prompter_.warning(QStringLiteral(
            "Enter the Search Engine Url, or drop it on the list, before you Save."));
        return true;
    }
    const Table& table = engines();
    const qint64 own = table.state() == Table::State::Inserting ? -1 : currentId();
    bool taken = false;
    const int idField = table.fieldIndex(QStringLiteral("ID"));
    const int urlField = table.fieldIndex(QStringLiteral("SearchURL"));
    table.forEachRecord([&](const Table::RecordView& engine) {
        // Once taken is true it stays true; every record is still visited.
        taken = taken ||
                (engine.text(urlField) == address && engine.field(idField).toLongLong() != own);
    });
    if (taken)
        prompter_.warning(
            QStringLiteral("The Search Engine Url %1 is stored already: choose it in the list.")
                .arg(address));
    return taken;
}

// An entry's text has ten leading blanks from searchEngineEntryText; trimming removes them, so the
// stored name is the bare one.
void SearchEngines::SaveSearchEngine() {
    Table& table = engines();
    const bool adding = table.isOpen() && table.state() == Table::State::Inserting;
    // Nothing is saved unless the selected entry is the engine the boxes show,
    // or a new engine is being added.
    if (!adding && !selectedIsCurrent())
        return;
    const QComboBox* box = tab_.CMBSEARCHENG;
    QString name = box->currentText().trimmed();
    if (name.isEmpty() && !adding)
        name = box->itemText(box->currentIndex()).trimmed();
    try {
        // The address is read through the bound address box's field and normalised first, so the
        // check compares the form that is stored.
        const QString address = storedAddress(table.text(QStringLiteral("SearchURL")));
        if (addressRefused(address))
            return;
        table.edit();
        table.setField(QStringLiteral("SearchURL"), address);
        if (adding) {
            // Typed in, an engine gets what a dropped one gets.
            if (name.isEmpty())
                name = address;
            if (table.text(QStringLiteral("Description")).trimmed().isEmpty())
                table.setField(QStringLiteral("Description"),
                               name + QStringLiteral(" Description"));
            table.setField(QStringLiteral("DateCreated"), FlopDate(state_.records.now()));
            // Only an added engine with no icon yet takes the well-known one here.
            const QString icon = engineIconFor(name, address, state_.BMP_PATH, state_.ICON_TYPE);
            if (table.text(QStringLiteral("SearchIcon")).isEmpty() && !icon.isEmpty())
                table.setField(QStringLiteral("SearchIcon"), icon);
        }
        table.setField(QStringLiteral("SearchName"), name);
        // Runs after SearchName is set so the new name is matched; selectedIsCurrent holds, as the
        // early return above required.
        if (!adding)
            SetSearchIconByDomain();
        table.post();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    // The list shows the name and address stored, with the engine chosen.
    LoadSearchEngineList();
}

// Makes the clicked engine current, cancelling any pending addition, and starts editing it so
// typing in the boxes goes straight into the record.
void SearchEngines::CMBSEARCHENGClick(int index) {
    const QComboBox* box = tab_.CMBSEARCHENG;
    if (index < 0 || index >= box->count() || !engines().isOpen())
        return;
    try {
        if (!makeCurrent(box->itemData(index, IdRole).toLongLong()))
            return;
        engines().edit();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    tab_.Edit3->setFocus();
}

// Opens the address kept on the selected entry; nothing happens while RunBrowser is unset.
void SearchEngines::CMBSEARCHENGDblClick() {
    const QComboBox* box = tab_.CMBSEARCHENG;
    if (box->currentIndex() >= 0 && RunBrowser)
        RunBrowser(box->itemData(box->currentIndex(), UrlRole).toString());
}

// Any earlier pending addition is cancelled, so only one new record exists at a time.
void SearchEngines::addSearchEngine() {
    Table& table = engines();
    if (!table.isOpen())
        return;
    try {
        dropPendingAddition();
        table.append();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    // The new engine has no entry: none is selected while it is added.
    QComboBox* box = tab_.CMBSEARCHENG;
    {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(-1);
    }
    // The name is then typed into the box's edit; its focus also keeps the mode box on search
    // engines.
    box->setFocus();
}

void SearchEngines::editSearchEngine() {
    if (!hasRecord())
        return;
    try {
        engines().edit();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    tab_.Edit3->setFocus();
}

// Discards either a pending edit or a pending addition.
void SearchEngines::undoSearchEngine() {
    if (engines().isOpen())
        engines().cancel();
}

// The scan is by ID, not the current record, so the name asked about is the selected entry's.
void SearchEngines::deleteSearchEngine() {
    // Nothing is deleted unless an entry is selected; the engine deleted is
    // the one the question names.
    const qint64 id = selectedId();
    Table& table = engines();
    if (id < 0 || !table.isOpen())
        return;
    bool found = false;
    QString name;
    const int idField = table.fieldIndex(QStringLiteral("ID"));
    const int nameField = table.fieldIndex(QStringLiteral("SearchName"));
    table.forEachRecord([&](const Table::RecordView& engine) {
        if (engine.field(idField).toLongLong() == id) {
            found = true;
            name = engine.text(nameField);
        }
    });
    if (!found) // deleted since the list was built
        return;
    if (!prompter_.questionDefaultNo(QStringLiteral("Do You want to Delete Search URL: ") + name +
                                     QStringLiteral("?")))
        return;
    try {
        if (makeCurrent(id))
            table.deleteRecord();
    } catch (const TableError& e) {
        prompter_.error(e.message());
    }
}

// Ignored with an empty list, no selection or a closed table; the dialog comes first and
// makeCurrent after, which cancels any pending addition.
void SearchEngines::TISrhIconBtnClick() {
    const qint64 id = selectedId();
    if (tab_.CMBSEARCHENG->count() == 0 || id < 0 || !engines().isOpen())
        return;
    const QString file = prompter_.openFileName(kDialogTitle, kIconFilter, 1).trimmed();
    if (file.isEmpty())
        return;
    Table& table = engines();
    try {
        if (!makeCurrent(id))
            return;
        table.edit();
        table.setField(QStringLiteral("SearchIcon"), file);
        table.post();
    } catch (const TableError& e) {
        table.cancel();
        prompter_.error(e.message());
        return;
    }
    LoadSearchEngineList();
}

// With a current engine the icon is set but not posted, left for Save or Undo.
void SearchEngines::Edit30DblClick() {
    const QString file = prompter_.openFileName(kDialogTitle, kIconFilter, 1).trimmed();
    if (file.isEmpty())
        return;
    if (hasRecord()) {
        try {
            engines().edit();
            engines().setField(QStringLiteral("SearchIcon"), file);
        } catch (const TableError& e) {
            prompter_.error(e.message());
        }
    }
    // With no engine yet the box still offers the icon to the next dropped address.
    tab_.Edit30->setText(file);
}

} // namespace linkvale
