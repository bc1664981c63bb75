#pragma once

#include "store/table.h"

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace linkvale {

// Binds editing controls to fields of a table's current record. When another
// record becomes current or the record changes, the controls are refilled
// without firing the user's edit handlers; when the user edits a control the
// record goes into edit state and the field takes the new value. With no
// record to show the controls are empty and read-only.
class FieldBinding : public QObject {
    Q_OBJECT
public:
    explicit FieldBinding(Table& table, QObject* parent = nullptr);

    void bind(QLineEdit* edit, const QString& field);
    void bind(QPlainTextEdit* memo, const QString& field);
    // Shows the entry equal to the field, none when the box does not offer
    // the value; choosing an entry sets the field.
    void bind(QComboBox* box, const QString& field);
    // Ticked when the field is true; a click sets the field.
    void bind(QCheckBox* box, const QString& field);
    // A date field; a record without a date shows a blank box.
    void bind(QDateEdit* box, const QString& field);
    // Shown only: never written back. A hidden box fires its change handlers
    // whenever its text changes, so a tab can follow the current record.
    void show(QLineEdit* edit, const QString& field);
    void show(QLabel* label, const QString& field);

    // Refills every control from the current record.
    void refresh();

    // A change the table refused (its message).
    std::function<void(const QString&)> reportError;

private:
    struct Bound {
        QObject* control;
        QString field;
        std::function<void(const QVariant&, bool hasRecord)> fill;
    };
    bool hasRecord() const;
    QVariant value(const QString& field) const;
    // The user's edit of a control: the control keeps its text and cursor
    // while the record goes into edit state and takes the value; afterwards
    // it is refilled only where the table stored something else.
    void write(QObject* control, const QString& field, const QVariant& value);

    Table& table_;
    std::vector<Bound> bound_;
    bool filling_ = false;
    QObject* writing_ = nullptr; // the control whose edit is being written
};

// A field's value as a bound control shows it: dates and times in the
// system's short format, everything else as text.
QString displayText(const QVariant& value);

} // namespace linkvale
