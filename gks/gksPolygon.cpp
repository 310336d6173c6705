/*
 * Measures and draws a polygon record. Measure refills the pass's shared device-point buffer from
 * the world points, padded to at least three points, and answers their box for a one-pixel pen;
 * Draw measures first and then fills those same points.
 */
#include "gks/gksPolygon.h"

#include "gks/DrawingPass.h"
#include "gks/ResourceCache.h"
#include "platform/gdi/DeviceContext.h"

gks::PixelBox gksPolygon::Record::Draw(gks::DrawingPass& pass) const
{
    // Draw relies on Measure leaving the points in pass.devicePoints; the polygon call below reads
    // them from there.
    const gks::PixelBox box = Measure(pass);
    if (pass.Culled(box))
        return box;
    pass.cache.UsePen(pass.dc, penStyle, kPenWidth, penColour);
    pass.cache.UseBrush(pass.dc, fillStyle, fillColour);
    pass.dc.polygon(pass.devicePoints);
    return box;
}

// The fill and its hatch lie inside the edge.
gks::PixelBox gksPolygon::Record::Measure(gks::DrawingPass& pass) const
{
    pass.devicePoints.clear();
    Recompute(worldPoints(), pass.mapping, kMinPoints, pass.devicePoints);
    return BoxOf(pass.devicePoints, kPenWidth);
}

gksPolygon::gksPolygon(const Record& record, const gks::Transformation& mapping)
    : gksLine(gks::kPolygon, record.worldPoints(), record.penStyle, kPenWidth, record.penColour, kMinPoints, mapping)
    , fillStyle(record.fillStyle)
    , fillColour(record.fillColour)
{
}
