#pragma once

#include "state/pick_lists.h"

class QComboBox;
class QListWidget;

namespace linkvale {

// A box that offers a shared choice subscribes to it: it is filled now and
// again at every change, quietly. After a refill no entry is chosen until a
// record or the user chooses one; an editable box keeps the text typed in it.
void offerGroups(QComboBox& box, GroupList& groups);
void offerPriorities(QComboBox& box, PriorityList& priorities);

// A tab's folder chooser offers the folders of the kinds its tab shows. The
// entry chosen stays chosen while it is still offered.
void offerFolders(QListWidget& chooser, FolderList& folders, const QString& kinds);

} // namespace linkvale
