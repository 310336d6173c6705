#pragma once

#include <QColor>

#include <array>
#include <optional>

class QWidget;

namespace platform {

// Runs the colour chooser, opened on `initial` with its custom colours shown.
// The 16 custom colours are read from `custom` and written back, changed or
// not, when a colour is chosen. In a scripted run the chooser takes
// `answer colour R G B` from the queue.
std::optional<QColor> chooseColour(QWidget* owner, const QColor& initial, std::array<QColor, 16>& custom);

} // namespace platform
