#pragma once

// How a Windows font request becomes a Qt font on this machine: Windows face
// names map to installed families with the same metrics, and symbol fonts
// (Wingdings, Symbol) become Symbola with a code page that turns their 8-bit
// codes into the Unicode characters they show.

#include "platform/gdi/GdiObjects.h"
#include "platform/text/CodePages.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <memory>
#include <string_view>

namespace platform::gdi {

struct FaceChoice {
    QString family;
    bool bold = false;
    bool italic = false;
    const CodePage* codePage = nullptr;
    // True when the family stands in for a face with other glyph shapes, so
    // the requested width says nothing about the stand-in's proportions.
    bool substitute = false;
};

FaceChoice chooseFace(std::string_view faceName, int charset);

struct Font::Realisation {
    QFont font;
    QFontMetricsF metrics;
    const CodePage* codePage;
};

std::unique_ptr<Font::Realisation> realiseFont(const LogicalFont& request);

} // namespace platform::gdi
