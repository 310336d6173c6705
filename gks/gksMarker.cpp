#include "gks/gksMarker.h"

#include "gks/DrawingPass.h"
#include "gks/FontTable.h"
#include "gks/ResourceCache.h"

namespace PenStyle = platform::gdi::PenStyle;

namespace {
constexpr int kCentred = 2;
constexpr int kBaseline = 4;
}

void gksMarker::Record::SetMarker(float markerSize, int markerColour)
{
    size = markerSize;
    colour = markerColour;
}

void gksMarker::Record::Draw(gks::DrawingPass& pass) const
{
    gks::MarkerBatch& batch = pass.markers;
    const gks::MarkerBatch::Key key{character, size, colour};
    if (!batch.Continues(key)) {
        // Drawn before the font and colour change for these markers.
        batch.Flush(pass.dc);
        const int cellHeight = pass.cache.UseFont(pass.dc, size, 1.0f, kCentred, kBaseline, gks::kMarkerFont, colour,
                                                  gks::FontScale::X);
        // Centred on the point, the baseline a third of the cell below it.
        batch.Start(key, cellHeight / 3);
    }
    batch.Add(worldPoints(), pass.mapping);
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
