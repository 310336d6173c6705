/*
 * Draws or measures a text record through one routine, Output. Output selects the record's font
 * and colour, maps the world reference point under the pass's mapping, and writes the string at
 * that point. On the vertical path it instead writes each character one cell height below the
 * previous one. Boxes come from the device context only when the pass measures; otherwise each
 * piece answers an empty box.
 */
#include "gks/gksText.h"

#include "gks/DrawingPass.h"
#include "gks/ResourceCache.h"
#include "gks/Transformation.h"
#include "platform/gdi/DeviceContext.h"

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;

namespace {
constexpr int kVerticalPath = 3;
}

gks::PixelBox gksText::Record::Draw(gks::DrawingPass& pass) const
{
    return Output(pass, true);
}

gks::PixelBox gksText::Record::Measure(gks::DrawingPass& pass) const
{
    return Output(pass, false);
}

gks::PixelBox gksText::Record::Output(gks::DrawingPass& pass, bool paint) const
{
    DeviceContext& dc = pass.dc;
    const int cellHeight = pass.cache.UseFont(dc, style.height, style.widthFactor, style.alignH, style.alignV,
                                              style.font, style.colour, gks::FontScale::Y);
    // Maps the reference point under the pass's current mapping, which window and viewport entries
    // earlier in the segment may have changed.
    const DevicePoint position = Recompute(worldX, worldY, pass.mapping);
    const auto textAt = [&](int y, std::string_view characters) {
        const gks::PixelBox box =
            pass.measure ? gks::PixelBox::of(dc.textBounds(position.x, y, characters)) : gks::PixelBox {};
        if (paint && !pass.Culled(box))
            dc.textOut(position.x, y, characters);
        return box;
    };
    if (style.path != kVerticalPath)
        return textAt(position.y, text());
    // One character under the other, each cell height further down.
    gks::PixelBox box;
    int y = position.y;
    for (std::string_view character : dc.characters(text())) {
        box = box.united(textAt(y, character));
        // The running y is truncated back into int range at each step. For example, starting at y
        // 100 with a cell height of 20, the characters land at 100, 120 and 140.
        y = gks::clampedTruncate(double(y) + cellHeight);
    }
    return box;
}

gksText::gksText(const Record& record, const gks::Transformation& mapping)
    : gksObject(gks::kText)
    , gks::TextStyle(record.style)
    , devicePosition(Recompute(record.worldX, record.worldY, mapping))
    , worldX(record.worldX)
    , worldY(record.worldY)
    , text(record.text())
{
}

DevicePoint gksText::Recompute(float x, float y, const gks::Transformation& mapping)
{
    // Uses the same mapping calls for the unpacked copy and for a drawing pass, so both reach the
    // same device point.
    return DevicePoint { mapping.worldToDeviceX(x), mapping.worldToDeviceY(y) };
}
