#pragma once

#include "tiles/room_context.h"

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace linkvale {

// "Linkvale Options": so far the pages that other windows already rely on,
// the default add group and priority (General) and the addresses that are
// not opened again (Internet). The boxes keep their contents between
// showings for as long as the program runs.
class TSetOptn1 : public QDialog {
    Q_OBJECT
public:
    explicit TSetOptn1(RoomContext& context, QWidget* parent = nullptr);

    QTabWidget* TabControl1;
    QComboBox* CMBGROUP;
    QComboBox* CMBPRIORITY;
    // Edit2 … Edit11, Edit20, Edit21: the do-not-reload list, in its order.
    QList<QLineEdit*> noReloadBoxes;
    QCheckBox* CHKSTOPURL;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // The do-not-reload list's texts, and putting changed texts back.
    QStringList noReloadEntries() const;
    void setNoReloadEntries(const QStringList& entries);
};

} // namespace linkvale
