/*
 * Binds Qt editing controls to fields of a table's current record. Each bind or show call adds a
 * Bound entry with a fill function and then refreshes. The table's listener also calls refresh,
 * which refills every control except the one being written; filling_ guards against re-entry. A
 * user's edit goes through write, which puts the table into edit state, sets the field and
 * refreshes. A TableError goes to reportError, and every control is refilled from the table.
 */
#include "tiles/field_binding.h"

#include "store/table_error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace linkvale {

namespace {

bool isTab(const QKeyEvent& key) {
    // Shift+Tab arrives as Key_Backtab, so both keys are checked.
    return key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
}

// Tab and Shift+Tab leave a multi-line text box for the next or previous
// control; Ctrl+Tab types the tab character instead, before a tab widget
// around the box takes it for its own.
class TabTyping : public QObject {
public:
    explicit TabTyping(QPlainTextEdit* memo) : QObject(memo), memo_(memo) {
        memo->setTabChangesFocus(true);
        memo->installEventFilter(this);
    }

protected:
    // ShortcutOverride is handled too: accepting it keeps Ctrl+Tab from reaching shortcuts, such
    // as a surrounding tab widget's page switch, so the KeyPress that follows types the tab. A
    // read-only memo lets Ctrl+Tab pass on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
            return QObject::eventFilter(watched, event);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // The modifiers must be exactly Ctrl; Ctrl+Shift+Tab and plain Tab are passed on.
        if (key.key() != Qt::Key_Tab || key.modifiers() != Qt::ControlModifier ||
            memo_->isReadOnly())
            return QObject::eventFilter(watched, event);
        event->accept();
        if (event->type() == QEvent::KeyPress)
            memo_->insertPlainText(QStringLiteral("\t"));
        return true;
    }

private:
    QPlainTextEdit* memo_;
};

// Tab and Shift+Tab leave a date box for the next or previous control rather
// than walk its day, month and year; the arrow keys still move between them.
class TabLeaves : public QObject {
public:
    explicit TabLeaves(QWidget* box) : QObject(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QWidget*>(watched);
        // A box without a parent has nowhere to pass the key, so it keeps Tab.
        if (event->type() != QEvent::KeyPress || box == nullptr || box->parentWidget() == nullptr)
            return QObject::eventFilter(watched, event);
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Tab held with Ctrl or Alt stays with the box and its shortcuts.
        if (!isTab(key) || (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QObject::eventFilter(watched, event);
        // The box's parent walks the focus on from the box, as for any control.
        QCoreApplication::sendEvent(box->parentWidget(), event);
        // Returning true keeps the box from using Tab to step between day, month and year.
        return true;
    }
};

} // namespace

// Dates and date-times go through the system locale's short format; any other value uses
// QVariant::toString, so an empty variant shows as an empty string.
QString displayText(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::QDateTime:
        return QLocale::system().toString(value.toDateTime(), QLocale::ShortFormat);
    case QMetaType::QDate:
        return QLocale::system().toString(value.toDate(), QLocale::ShortFormat);
    default:
        return value.toString();
    }
}

FieldBinding::FieldBinding(Table& table, QObject* parent) : QObject(parent), table_(table) {
    // Every change the table reports refills the controls, including changes made through another
    // binding or in code.
    table_.addListener([this] { refresh(); });
}

bool FieldBinding::hasRecord() const {
    return table_.hasCurrentRecord();
}

QVariant FieldBinding::value(const QString& field) const {
    // With no current record, or a field the table lacks, the value is empty, so the control shows
    // blank instead of asking the table.
    if (!hasRecord() || table_.fieldIndex(field) < 0)
        return {};
    return table_.field(field);
}

void FieldBinding::write(QObject* control, const QString& field, const QVariant& value) {
    // While refresh fills controls, any change signal that still gets through is dropped here, and
    // with no record there is nothing to write to.
    if (filling_ || !hasRecord())
        return;
    // writing_ makes refresh skip this control while edit() and setField() notify the listener, so
    // the user's text and cursor stay as they are.
    writing_ = control;
    try {
        if (table_.state() == Table::State::Browsing)
            table_.edit();
        // If setField throws, writing_ is cleared and every control, the edited one included, is
        // refilled from the table, so the refused edit disappears from the screen.
        table_.setField(field, value);
        writing_ = nullptr;
        // A text cut to the field's size shows as stored.
        refresh();
    } catch (const TableError& e) {
        writing_ = nullptr;
        if (reportError)
            reportError(e.message());
        refresh();
    }
}

void FieldBinding::bind(QLineEdit* edit, const QString& field) {
    bound_.push_back({edit, field, [edit](const QVariant& v, bool hasRecord) {
                          const QString text = displayText(v);
                          // Comparing first keeps the cursor where it is when the text is
                          // unchanged; the blocker keeps setText's change signal from reaching
                          // other listeners.
                          if (edit->text() != text) {
                              const QSignalBlocker quiet(edit);
                              edit->setText(text);
                          }
                          edit->setReadOnly(!hasRecord);
                      }});
    // textEdited fires only for the user's typing, not for setText, so only real edits are
    // written.
    connect(edit, &QLineEdit::textEdited, this,
            [this, edit, field](const QString& text) { write(edit, field, text); });
    refresh();
}

void FieldBinding::bind(QPlainTextEdit* memo, const QString& field) {
    // The filter is parented to the memo and goes with it.
    new TabTyping(memo);
    bound_.push_back({memo, field, [memo](const QVariant& v, bool hasRecord) {
                          const QString text = v.toString();
                          if (memo->toPlainText() != text) {
                              const QSignalBlocker quiet(memo);
                              memo->setPlainText(text);
                          }
                          memo->setReadOnly(!hasRecord);
                      }});
    // textChanged also fires on setPlainText, but those calls happen inside refresh, where the
    // blocker silences them.
    connect(memo, &QPlainTextEdit::textChanged, this,
            [this, memo, field] { write(memo, field, memo->toPlainText()); });
    refresh();
}

void FieldBinding::bind(QComboBox* box, const QString& field) {
    bound_.push_back({box, field, [box](const QVariant& v, bool hasRecord) {
                          // A value the box does not offer leaves no entry chosen, so
                          // that whatever reads the box takes none for this record.
                          const int at = box->findText(v.toString(), Qt::MatchExactly);
                          if (at != box->currentIndex()) {
                              const QSignalBlocker quiet(box);
                              box->setCurrentIndex(at);
                          }
                          box->setEnabled(hasRecord);
                      }});
    // activated fires only for the user's choice, never for setCurrentIndex.
    connect(box, &QComboBox::activated, this,
            [this, box, field](int index) { write(box, field, box->itemText(index)); });
    refresh();
}

void FieldBinding::bind(QCheckBox* box, const QString& field) {
    bound_.push_back({box, field, [box](const QVariant& v, bool hasRecord) {
                          if (box->isChecked() != v.toBool()) {
                              const QSignalBlocker quiet(box);
                              box->setChecked(v.toBool());
                          }
                          box->setEnabled(hasRecord);
                      }});
    // clicked fires only for the user's click, unlike toggled, which setChecked also fires.
    connect(box, &QCheckBox::clicked, this,
            [this, box, field](bool checked) { write(box, field, checked); });
    refresh();
}

void FieldBinding::bind(QDateEdit* box, const QString& field) {
    // The earliest date stands for none: the box shows it blank.
    const QDate none = box->minimumDate();
    new TabLeaves(box);
    // The special value text replaces the date whenever the box holds its minimum, so a record
    // without a date shows a blank box.
    box->setSpecialValueText(QStringLiteral(" "));
    bound_.push_back({box, field, [box, none](const QVariant& v, bool hasRecord) {
                          // An invalid or null field becomes the minimum date, and writing turns
                          // the minimum back into a null QVariant, so an empty date round-trips.
                          const QDate date = v.toDate().isValid() ? v.toDate() : none;
                          if (box->date() != date) {
                              const QSignalBlocker quiet(box);
                              box->setDate(date);
                          }
                          // Read-only rather than disabled, so the box still takes focus and
                          // passes Tab on.
                          box->setReadOnly(!hasRecord);
                      }});
    connect(box, &QDateEdit::dateChanged, this, [this, box, field, none](const QDate& date) {
        write(box, field, date == none ? QVariant() : QVariant(date));
    });
    refresh();
}

void FieldBinding::show(QLineEdit* edit, const QString& field) {
    // Nothing is connected back, and the fill sets text without a blocker, so the tab's own
    // textChanged handlers see each change.
    edit->setReadOnly(true);
    bound_.push_back({edit, field, [edit](const QVariant& v, bool) {
                          const QString text = displayText(v);
                          if (edit->text() != text)
                              edit->setText(text);
                      }});
    refresh();
}

void FieldBinding::show(QLabel* label, const QString& field) {
    bound_.push_back(
        {label, field, [label](const QVariant& v, bool) { label->setText(displayText(v)); }});
    refresh();
}

void FieldBinding::refresh() {
    // A fill that makes the table notify again returns here at once, instead of recursing.
    if (filling_)
        return;
    filling_ = true;
    const bool record = hasRecord();
    for (const Bound& bound : bound_) {
        // The control being written keeps its own text until write finishes.
        if (bound.control == writing_)
            continue;
        try {
            bound.fill(value(bound.field), record);
        } catch (const TableError&) {
            // A field the table cannot read leaves only this control blank and locked; the rest
            // still fill.
            bound.fill(QVariant(), false);
        }
    }
    filling_ = false;
}

} // namespace linkvale
