#include "gks/gksPolygon.h"

#include "gks/DrawingPass.h"
#include "gks/ResourceCache.h"
#include "platform/DeviceContext.h"

void gksPolygon::Record::Draw(gks::DrawingPass& pass) const
{
    pass.devicePoints.clear();
    Recompute(worldPoints(), pass.mapping, kMinPoints, pass.devicePoints);
    pass.cache.UsePen(pass.dc, penStyle, kPenWidth, penColour);
    pass.cache.UseBrush(pass.dc, fillStyle, fillColour);
    pass.dc.polygon(pass.devicePoints);
}

gksPolygon::gksPolygon(const Record& record, const gks::Transformation& mapping)
    : gksLine(gks::kPolygon, record.worldPoints(), record.penStyle, kPenWidth, record.penColour, kMinPoints, mapping)
    , fillStyle(record.fillStyle)
    , fillColour(record.fillColour)
{
}
