#include "email/email_range_window.h"

#include "email/email_range.h"
#include "email/email_rules.h"
#include "platform/dialog_parts.h"
#include "platform/window_placement.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace linkvale {
namespace {

QCalendarWidget* calendar(const char* name, QWidget* parent) {
    auto* c = new QCalendarWidget(parent);
    c->setObjectName(QLatin1String(name));
    c->setGridVisible(true);
    c->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    return c;
}

// Year, month and day in figures, the year first and whole: Tab reaches the
// field with the year chosen, and each part moves on to the next once typed.
QDateEdit* dateField(const char* name, const QString& accessibleName, QWidget* parent) {
    auto* field = new QDateEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setAccessibleName(accessibleName);
    field->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    // The calendar below is the picker; the field is for typing, and the
    // arrow keys still step the part chosen.
    field->setButtonSymbols(QAbstractSpinBox::NoButtons);
    field->setToolTip(QStringLiteral("Type a day of any year, or pick one in the calendar"));
    return field;
}

// The field and the calendar show the same day, whichever the person used.
void pairDay(QDateEdit* field, QCalendarWidget* calendar) {
    field->setDate(calendar->selectedDate());
    QObject::connect(field, &QDateEdit::dateChanged, calendar,
                     [calendar](const QDate& day) { calendar->setSelectedDate(day); });
    QObject::connect(calendar, &QCalendarWidget::selectionChanged, field,
                     [field, calendar] { field->setDate(calendar->selectedDate()); });
}

QLineEdit* addressBox(const char* name, const QString& text, QWidget* parent) {
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

QCheckBox* kindBox(const char* name, const QString& text, QWidget* parent) {
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setChecked(true);
    return box;
}

// A caption over or beside a control, naming it for assistive tools too.
QLabel* captionOf(QWidget* control, const QString& text) {
    auto* label = new QLabel(text, control->parentWidget());
    label->setBuddy(control);
    return label;
}

} // namespace

TEMailRng1::TEMailRng1(Globals& globals, QWidget* parent) : QDialog(parent), globals_(globals) {
    setObjectName(QStringLiteral("TEMailRng1"));
    setWindowTitle(QStringLiteral("Select EMail Range for Display"));
    setModal(false);

    Calendar1 = calendar("Calendar1", this);
    Calendar2 = calendar("Calendar2", this);
    FromDate = dateField("FromDate", QStringLiteral("From Date"), this);
    ToDate = dateField("ToDate", QStringLiteral("To Date"), this);
    pairDay(FromDate, Calendar1);
    pairDay(ToDate, Calendar2);
    Edit1 = addressBox("Edit1", QStringLiteral("a"), this);
    Edit2 = addressBox("Edit2", QStringLiteral("z"), this);
    CHKRECVD = kindBox("CHKRECVD", QStringLiteral("Display Received EMail"), this);
    CHKSENT = kindBox("CHKSENT", QStringLiteral("Display Sent EMail"), this);
    RangeNote = new QLabel(
        QStringLiteral("The To date is before the From date: no EMail will show."), this);
    RangeNote->setObjectName(QStringLiteral("RangeNote"));
    RangeNote->setWordWrap(true);
    // Appearing and going does not make the window jump.
    QSizePolicy notePolicy = RangeNote->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    RangeNote->setSizePolicy(notePolicy);
    RangeNote->hide();

    auto* days = new QGridLayout;
    days->setHorizontalSpacing(16);
    days->addWidget(captionOf(Calendar1, QStringLiteral("Select From Date")), 0, 0);
    days->addWidget(captionOf(Calendar2, QStringLiteral("Select To Date")), 0, 1);
    days->addWidget(FromDate, 1, 0, Qt::AlignLeft);
    days->addWidget(ToDate, 1, 1, Qt::AlignLeft);
    days->addWidget(Calendar1, 2, 0);
    days->addWidget(Calendar2, 2, 1);
    days->addWidget(RangeNote, 3, 0, 1, 2);

    auto* addresses = new QFormLayout;
    addresses->addRow(captionOf(Edit1, QStringLiteral("Select begin EMail Address")), Edit1);
    addresses->addRow(captionOf(Edit2, QStringLiteral("Select End EMail Address")), Edit2);

    auto* kinds = new QHBoxLayout;
    kinds->addWidget(CHKRECVD);
    kinds->addSpacing(16);
    kinds->addWidget(CHKSENT);
    kinds->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(days);
    layout->addSpacing(8);
    layout->addLayout(addresses);
    layout->addLayout(kinds);
    const DialogButtons buttons = addDialogButtons(layout, this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    setMinimumWidth(560);
    // Tab goes down each day's column, then on to the addresses.
    setTabOrder(FromDate, Calendar1);
    setTabOrder(Calendar1, ToDate);
    setTabOrder(ToDate, Calendar2);
    setTabOrder(Calendar2, Edit1);

    connect(Calendar1, &QCalendarWidget::selectionChanged, this, &TEMailRng1::showRangeNote);
    connect(Calendar2, &QCalendarWidget::selectionChanged, this, &TEMailRng1::showRangeNote);
    connect(OKBtn, &QPushButton::clicked, this, &TEMailRng1::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TEMailRng1::CancelBtnClick);
    connect(HelpBtn, &QPushButton::clicked, this, &TEMailRng1::HelpBtnClick);

    FormCreate();
}

void TEMailRng1::FormCreate() {
    globals_.EMLRNG_FLG = true;
}

void TEMailRng1::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
    // Each time it opens, beside where the main window is now; shown again
    // after being minimised it stays where it was.
    if (!event->spontaneous())
        placeBesideMainWindow();
}

void TEMailRng1::placeBesideMainWindow() {
    const QWidget* main = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const QScreen* screen = main != nullptr ? main->screen() : nullptr;
    if (screen == nullptr || !main->isVisible())
        return;
    // Before the window has been on screen its frame is unknown: the main
    // window's frame is the best guess of it.
    QSize frame = frameGeometry().size() - size();
    if (frame.isNull())
        frame = main->frameGeometry().size() - main->size();
    move(besideWindow(main->frameGeometry(), size() + frame, screen->availableGeometry()));
}

// The address texts and kind boxes stay as last left; only the days start
// again from today.
void TEMailRng1::FormShow() {
    if (applyStyle)
        applyStyle();
    const QDate day = today ? today() : QDate::currentDate();
    Calendar1->setSelectedDate(day);
    Calendar2->setSelectedDate(day);
    showRangeNote();
}

void TEMailRng1::FormClose() {
    globals_.EMLRNG_FLG = false;
}

void TEMailRng1::OKBtnClick() {
    const EmailRange range = chosenRange();
    WKFRDATE = messageDateKey(range.from);
    WKTODATE = messageDateKey(range.to);
    if (applyRange)
        applyRange(emailRangeFilter(range));
}

void TEMailRng1::CancelBtnClick() {
    reject();
}

void TEMailRng1::reject() {
    FormClose();
    QDialog::reject();
}

void TEMailRng1::HelpBtnClick() {
    globals_.FRMRANGE_FLG = true;
    if (showHelp)
        showHelp(QString());
}

EmailRange TEMailRng1::chosenRange() const {
    return {Calendar1->selectedDate(), Calendar2->selectedDate(), Edit1->text(), Edit2->text(),
            CHKRECVD->isChecked(),     CHKSENT->isChecked()};
}

void TEMailRng1::showRangeNote() {
    RangeNote->setVisible(Calendar2->selectedDate() < Calendar1->selectedDate());
}

} // namespace linkvale
