// Output primitives, recorded at the end of the current segment with the
// current attributes.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "gks/gksLine.h"
#include "gks/gksMarker.h"
#include "gks/gksPolygon.h"
#include "gks/gksText.h"
#include "platform/text/CallerText.h"

#include <string_view>

using gks::State;

namespace {

// Only the blank (code 32) counts as leading space.
std::string_view withoutLeadingBlanks(const char* text)
{
    std::string_view characters = platform::callerBytes(text);
    // A text that is empty or all blanks gives an empty view, and trailing blanks stay, so "  ab
    // " becomes "ab  ".
    const std::size_t first = characters.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : characters.substr(first);
}

} // namespace

namespace api {

int ekpolyline(const int* n, const float* xs, const float* ys)
{
    // The count is checked before any point is read or kept in the segment.
    gks::RequirePoints(*n, "ekpolyline");
    const gks::Attributes& a = State().attributes;
    gksSegment& segment = State().CurrentSegment();
    // The record refers to the points the segment keeps, not to the caller's two separate arrays.
    const gks::WorldPoint* points = segment.KeepPoints(xs, ys, *n);
    return segment.Add(gksLine::Record { points, *n, a.lineType, a.lineWidth, a.lineColour });
}

int ekpolymarker(const int* n, const float* xs, const float* ys)
{
    gks::RequirePoints(*n, "ekpolymarker");
    const gks::Attributes& a = State().attributes;
    gksSegment& segment = State().CurrentSegment();
    const gks::WorldPoint one { xs[0], ys[0] };
    const gks::WorldPoint* points = *n == 1 ? &one : segment.KeepPoints(xs, ys, *n);
    return segment.Add(gksMarker::Record::Of(points, *n, a.markerColour, a.markerSize, a.markerType));
}

int ekpolygon(const int* n, const float* xs, const float* ys, const int* edge)
{
    gks::RequirePoints(*n, "ekpolygon");
    const gks::Attributes& a = State().attributes;
    gksSegment& segment = State().CurrentSegment();
    const gks::WorldPoint* points = segment.KeepPoints(xs, ys, *n);
    return segment.Add(
        gksPolygon::Record { points, *n, gksPolygon::EdgeStyle(*edge), a.lineColour, a.fillStyle, a.fillColour });
}

int ekrectangle(const float* x1, const float* x2, const float* y1, const float* y2)
{
    // The corners run (x1,y1), (x1,y2), (x2,y2), (x2,y1), and a fifth point repeats the first to
    // close the outline. For x 0..2 and y 0..1 that is (0,0), (0,1), (2,1), (2,0), (0,0).
    const float xs[5] = { *x1, *x1, *x2, *x2, *x1 };
    const float ys[5] = { *y1, *y2, *y2, *y1, *y1 };
    const int n = 5;
    // The rectangle goes through ekpolygon, so it gets the same point check and fill attributes,
    // and it returns the handle ekpolygon returns.
    const int noEdge = 0;
    return ekpolygon(&n, xs, ys, &noEdge);
}

int ektext(const float* x, const float* y, const char* text)
{
    const gks::Attributes& a = State().attributes;
    gksSegment& segment = State().CurrentSegment();
    // Leading blanks are dropped before the text is kept, so the stored length and the x,y anchor
    // both belong to the first non-blank character.
    const std::string_view characters = withoutLeadingBlanks(text);
    const gks::TextStyle style { a.textColour, a.charHeight, a.charWidth, a.textAlignH,
                                 a.textAlignV, a.textPath,   a.textFont };
    return segment.Add(gksText::Record { segment.KeepText(characters), characters.size(), *x, *y, style });
}

} // namespace api
