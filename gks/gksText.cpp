#include "gks/gksText.h"

#include "gks/DrawingPass.h"
#include "gks/ResourceCache.h"
#include "gks/Transformation.h"
#include "platform/DeviceContext.h"

using platform::gdi::DeviceContext;
using platform::gdi::DevicePoint;

namespace {
constexpr int kVerticalPath = 3;
}

void gksText::Record::Draw(gks::DrawingPass& pass) const
{
    DeviceContext& dc = pass.dc;
    const int cellHeight = pass.cache.UseFont(dc, style.height, style.widthFactor, style.alignH, style.alignV,
                                              style.font, style.colour, gks::FontScale::Y);
    const DevicePoint position = Recompute(worldX, worldY, pass.mapping);
    if (style.path != kVerticalPath) {
        dc.textOut(position.x, position.y, text());
        return;
    }
    // One character under the other, each cell height further down.
    int y = position.y;
    for (std::string_view character : dc.characters(text())) {
        dc.textOut(position.x, y, character);
        y = gks::clampedTruncate(double(y) + cellHeight);
    }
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
    return DevicePoint{mapping.worldToDeviceX(x), mapping.worldToDeviceY(y)};
}
