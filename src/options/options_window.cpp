#include "options/options_window.h"

#include "platform/dialog_parts.h"
#include "tiles/choice_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace linkvale {

TSetOptn1::TSetOptn1(RoomContext& context, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSetOptn1"));
    setWindowTitle(QStringLiteral("Linkvale Options"));

    TabControl1 = new QTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setTabPosition(QTabWidget::South);

    auto* general = new QWidget(TabControl1);
    general->setObjectName(QStringLiteral("TabItem2"));
    auto* generalForm = new QFormLayout(general);
    CMBGROUP = new QComboBox(general);
    CMBGROUP->setObjectName(QStringLiteral("CMBGROUP"));
    CMBPRIORITY = new QComboBox(general);
    CMBPRIORITY->setObjectName(QStringLiteral("CMBPRIORITY"));
    generalForm->addRow(QStringLiteral("Select Default Add Group"), CMBGROUP);
    generalForm->addRow(QStringLiteral("Select Default Add Priority"), CMBPRIORITY);

    auto* internet = new QWidget(TabControl1);
    internet->setObjectName(QStringLiteral("TabItem3"));
    auto* internetLayout = new QVBoxLayout(internet);
    internetLayout->addWidget(new QLabel(QStringLiteral("Do Not Reload Url's Listed:"), internet));
    const char* names[] = {"Edit2", "Edit3", "Edit4",  "Edit5",  "Edit6",  "Edit7",
                           "Edit8", "Edit9", "Edit10", "Edit11", "Edit20", "Edit21"};
    for (const char* name : names) {
        auto* box = new QLineEdit(internet);
        box->setObjectName(QString::fromLatin1(name));
        noReloadBoxes.append(box);
        internetLayout->addWidget(box);
    }
    CHKSTOPURL = new QCheckBox(QStringLiteral("Stop Url's above from reloading"), internet);
    CHKSTOPURL->setObjectName(QStringLiteral("CHKSTOPURL"));
    internetLayout->addWidget(CHKSTOPURL);
    internetLayout->addStretch(1);

    TabControl1->addTab(general, QStringLiteral("General"));
    TabControl1->addTab(internet, QStringLiteral("Internet"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(TabControl1, 1);
    const DialogButtons buttons = addDialogButtons(layout, this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    resize(520, 520);

    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [&context] { context.program.showHelp(QStringLiteral("set_linkvale_options.htm")); });
    offerGroups(*CMBGROUP, context.pickLists.groups);
    offerPriorities(*CMBPRIORITY, context.pickLists.priorities);
    // A new default add group or priority takes effect at once. Only a
    // choice of the user's counts: refills block the boxes' signals.
    RecordRuleState& rules = context.state.records;
    connect(CMBGROUP, &QComboBox::textActivated, this,
            [&rules](const QString& group) { rules.SETCURGROUP = group; });
    connect(CMBPRIORITY, &QComboBox::textActivated, this,
            [&rules](const QString& priority) { rules.SETCURPRIORITY = priority; });
}

QStringList TSetOptn1::noReloadEntries() const {
    QStringList entries;
    for (const QLineEdit* box : noReloadBoxes)
        entries.append(box->text());
    return entries;
}

void TSetOptn1::setNoReloadEntries(const QStringList& entries) {
    for (qsizetype i = 0; i < noReloadBoxes.size() && i < entries.size(); ++i)
        if (noReloadBoxes[i]->text() != entries[i])
            noReloadBoxes[i]->setText(entries[i]);
}

} // namespace linkvale
