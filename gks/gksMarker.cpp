#include "gks/gksMarker.h"

#include "gks/FontTable.h"
#include "gks/ResourceCache.h"
#include "gks/Transformation.h"
#include "platform/DeviceContext.h"

#include <string_view>

namespace {
constexpr int kCentred = 2;
constexpr int kBaseline = 4;
}

gksMarker::gksMarker(const float* x, const float* y, int n, char markerCharacter, float markerSize,
                     int markerColour, const gks::Transformation& mapping)
    : gksLine(gks::kMarker, x, y, n, PenStyle::Dash, 1, 0, 1, mapping)
    , character(markerCharacter)
    , colour(markerColour)
    , size(markerSize)
{
}

void gksMarker::Draw(DeviceContext& dc, gks::ResourceCache& cache) const
{
    const int cellHeight = cache.UseFont(dc, size, 1.0f, kCentred, kBaseline, gks::kMarkerFont, colour,
                                         gks::FontScale::X);
    // Centred on the point, the baseline a third of the cell below it.
    const int drop = cellHeight / 3;
    const std::string_view glyph(&character, 1);
    for (const DevicePoint& p : devicePoints)
        dc.textOut(p.x, gks::clampedTruncate(double(p.y) + drop), glyph);
}

void gksMarker::SetMarker(float markerSize, int markerColour)
{
    size = markerSize;
    colour = markerColour;
}
