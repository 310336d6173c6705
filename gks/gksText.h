#pragma once

#include "gks/PixelBox.h"
#include "gks/gksObject.h"
#include "platform/gdi/GdiObjects.h"

#include <string>
#include <string_view>

namespace gks {
struct DrawingPass;
class Transformation;

// What a text copies of the current attributes when it is recorded.
struct TextStyle {
    int colour;
    float height;
    float widthFactor;
    int alignH;
    int alignV;
    int path;
    int font;
};
} // namespace gks

// A text at a world reference point, with the font, size, colour, path and
// alignment current when it was recorded. A segment keeps it as a Record, its
// characters in the segment's text arena; a gksText object is the unpacked
// form that gksSegment::FindObject hands out for inspection.
class gksText : public gksObject, public gks::TextStyle {
public:
    struct Record {
        static constexpr int kType = gks::kText;

        const char* characters;
        std::size_t length;
        float worldX;
        float worldY;
        gks::TextStyle style;

        std::string_view text() const { return { characters, length }; }
        // Both answer the box the text covers; Measure draws nothing.
        gks::PixelBox Draw(gks::DrawingPass& pass) const;
        gks::PixelBox Measure(gks::DrawingPass& pass) const;

    private:
        gks::PixelBox Output(gks::DrawingPass& pass, bool paint) const;
    };

    gksText(const Record& record, const gks::Transformation& mapping);

    // The device point of the world reference point.
    static platform::gdi::DevicePoint Recompute(float x, float y, const gks::Transformation& mapping);

    platform::gdi::DevicePoint devicePosition;
    float worldX;
    float worldY;
    std::string text;
};
