#pragma once

#include "store/table.h"

#include <QObject>
#include <QString>

#include <functional>

class QToolButton;

namespace linkvale {

class Prompter;

// The groups an icon dialog offers: first every picture of the groups given
// ("Name|*.a;*.b|…"), the one to preselect, then those groups. A program's
// own pictures are .png files, which no group by kind need include.
QString pictureDialogFilter(const QString& groupsByKind);

// What the record toolbar of a tab does to its table: Add, Edit, Save,
// Delete, Undo, Icon, Back and Next. The tab says what differs.
class RecordEditor : public QObject {
    Q_OBJECT
public:
    struct Settings {
        QString deleteNameField; // the field the delete question names
        QString deleteQuestion = QStringLiteral("Do You want to Delete URL: ");
        QString iconField;       // the record's picture
        QString iconFilter;      // the icon dialog's file groups
        int iconFilterGroup = 1; // the group preselected, from 1
        bool iconPosts = false;  // the record is stored once its picture is chosen
    };
    RecordEditor(Table& table, Prompter& prompter, Settings settings, QObject* parent = nullptr);

    // Run after a record was appended (defaults, focus), and after a delete.
    std::function<void()> afterAppend;
    std::function<void()> afterDelete;

    void add();
    void editRecord();
    void save();
    void deleteRecord();
    void undo();
    void chooseIcon();
    void back();
    void next();

    // Connects the buttons of a toolbar; a null button is left out.
    struct Buttons {
        QToolButton* add = nullptr;
        QToolButton* edit = nullptr;
        QToolButton* save = nullptr;
        QToolButton* remove = nullptr;
        QToolButton* undo = nullptr;
        QToolButton* icon = nullptr;
        QToolButton* back = nullptr;
        QToolButton* next = nullptr;
    };
    void connectButtons(const Buttons& buttons);

private:
    bool hasRecord() const;
    // Runs a table action; a refusal of the table is shown and ends it.
    bool attempt(const std::function<void()>& action);

    Table& table_;
    Prompter& prompter_;
    Settings settings_;
};

} // namespace linkvale
