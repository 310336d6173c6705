#pragma once

class QListWidget;
class QWidget;

namespace dialogs {

// The list of the list dialogs: one line selectable at a time, a vertical
// scroll bar, and no horizontal one: lines wider than the list are cut at
// its right edge.
QListWidget* makeListControl(QWidget* parent);

} // namespace dialogs
