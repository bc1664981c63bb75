#pragma once

#include "store/table.h"

#include <QString>

#include <optional>

namespace linkvale {

// What the options window shows of a stored options record: a box is filled
// only when its field is stored (not null), so a value the record leaves
// out keeps whatever the box held before.
struct StoredOptionsBoxes {
    std::optional<QString> startUrl;  // Edit12
    std::optional<QString> startList; // Edit13
    std::optional<QString> urlIcon;   // Edit14 … Edit18
    std::optional<QString> passwordIcon;
    std::optional<QString> listIcon;
    std::optional<QString> receivedEmailIcon;
    std::optional<QString> sentEmailIcon;
    std::optional<QString> fromEmailAddress;   // Edit1: only when not empty
    std::optional<bool> stopUrlsFromReloading; // CHKSTOPURL
    std::optional<bool> runLists;              // CHKRUNLIST
    std::optional<QString> networkUserName;    // Edit19: only when not empty
    std::optional<int> sourceSearchStart;      // SpinBox1
};

// Reads the first record of an open options table; nothing when it has none.
StoredOptionsBoxes readStoredOptionsBoxes(Table& options);

// The folder of a chosen file, up to and including its last path separator;
// the whole name when it has none.
QString folderOfFile(const QString& file);

} // namespace linkvale
