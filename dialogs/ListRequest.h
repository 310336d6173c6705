#pragma once

#include <QByteArray>

namespace dialogs {

// What "Select from list" is to list and what the user chose: either the
// lines of a file or the slots of the caller's item array.
struct ListRequest {
    // The file whose lines are listed, or null when items are listed.
    const char* listFileName = nullptr;
    int listItemCount = 0;
    // listItemCount slots of listItemSize bytes each, one after the other;
    // a slot's text ends at its NUL or at the end of the slot.
    const char* listItems = nullptr;
    int listItemSize = 0;

    // The chosen line, as the bytes it was read from.
    QByteArray listSelectedText = QByteArrayLiteral("NONE");
    // 0-based index of the chosen line; -1 when the list held none to choose.
    int listSelection = 0;
};

} // namespace dialogs
