#include "gks/gksText.h"

#include "gks/ResourceCache.h"
#include "gks/Transformation.h"
#include "platform/DeviceContext.h"

namespace {
constexpr int kVerticalPath = 3;
}

gksText::gksText(float x, float y, std::string characters, float charHeight, float charWidthFactor,
                 int horizontal, int vertical, int textPath, int fontNumber, int textColour,
                 const gks::Transformation& mapping)
    : gksObject(gks::kText)
    , worldX(x)
    , worldY(y)
    , text(std::move(characters))
    , colour(textColour)
    , height(charHeight)
    , widthFactor(charWidthFactor)
    , alignH(horizontal)
    , alignV(vertical)
    , path(textPath)
    , font(fontNumber)
{
    Recompute(mapping);
}

void gksText::Recompute(const gks::Transformation& mapping)
{
    devicePosition = DevicePoint{mapping.worldToDeviceX(worldX), mapping.worldToDeviceY(worldY)};
}

void gksText::Draw(DeviceContext& dc, gks::ResourceCache& cache) const
{
    const int cellHeight = cache.UseFont(dc, height, widthFactor, alignH, alignV, font, colour, gks::FontScale::Y);
    if (path != kVerticalPath) {
        dc.textOut(devicePosition.x, devicePosition.y, text);
        return;
    }
    // One character under the other, each cell height further down.
    int y = devicePosition.y;
    for (std::string_view character : dc.characters(text)) {
        dc.textOut(devicePosition.x, y, character);
        y = gks::clampedTruncate(double(y) + cellHeight);
    }
}
