#include "gks/gksMarker.h"

#include "gks/DrawingPass.h"
#include "gks/FontTable.h"
#include "gks/ResourceCache.h"
#include "gks/Transformation.h"
#include "platform/gdi/DeviceContext.h"

#include <string_view>

namespace PenStyle = platform::gdi::PenStyle;

namespace {
constexpr int kCentred = 2;
constexpr int kBaseline = 4;
} // namespace

void gksMarker::Record::SetMarker(float markerSize, int markerColour)
{
    size = markerSize;
    colour = markerColour;
}

std::pair<int, gks::PixelBox> gksMarker::Record::UseGlyph(gks::DrawingPass& pass) const
{
    const int cellHeight =
        pass.cache.UseFont(pass.dc, size, 1.0f, kCentred, kBaseline, gks::kMarkerFont, colour, gks::FontScale::X);
    // Centred on the point, the baseline a third of the cell below it.
    const int drop = cellHeight / 3;
    if (!pass.measure)
        return { drop, gks::PixelBox {} };
    return { drop, gks::PixelBox::of(pass.dc.textBounds(0, 0, std::string_view(&character, 1))) };
}

gks::PixelBox gksMarker::Record::Draw(gks::DrawingPass& pass) const
{
    gks::MarkerBatch& batch = pass.markers;
    const gks::MarkerBatch::Key key { character, size, colour };
    if (!batch.Continues(key)) {
        // Drawn before the font and colour change for these markers.
        batch.Flush(pass.dc);
        const auto [drop, glyph] = UseGlyph(pass);
        batch.Start(key, drop, glyph);
    }
    return batch.Add(worldPoints(), pass.mapping, pass.band);
}

gks::PixelBox gksMarker::Record::Measure(gks::DrawingPass& pass) const
{
    const auto [drop, glyph] = UseGlyph(pass);
    pass.devicePoints.clear();
    Recompute(worldPoints(), pass.mapping, kMinPoints, pass.devicePoints);
    for (platform::gdi::DevicePoint& p : pass.devicePoints)
        p.y = gks::clampedTruncate(double(p.y) + drop);
    return gks::MarkerBatch::BoxOf(pass.devicePoints, glyph);
}

// The pen fields mean nothing to a marker; they keep the values a marker has
// always shown: dashes, one pixel, colour 0.
gksMarker::gksMarker(const Record& record, const gks::Transformation& mapping)
    : gksLine(gks::kMarker, record.worldPoints(), PenStyle::Dash, 1, 0, kMinPoints, mapping)
    , character(record.character)
    , colour(record.colour)
    , size(record.size)
{
}
