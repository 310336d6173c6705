#pragma once

#include "gks/PixelBox.h"
#include "gks/WorldPoint.h"
#include "gks/gksObject.h"
#include "platform/gdi/GdiObjects.h"

#include <span>
#include <vector>

namespace gks {
struct DrawingPass;
class Transformation;
} // namespace gks

// A polyline, also the base of markers and polygons, which share its points
// and its recomputation.
//
// A segment keeps a polyline as a Record: its pen and where its world points
// lie in the segment's arena. Device points are made by Recompute while the
// pass draws, in room the pass lends. A gksLine object is the unpacked form
// that gksSegment::FindObject hands out for inspection, its device points
// made by the same Recompute under the kernel's current mapping.
class gksLine : public gksObject {
public:
    struct Record {
        static constexpr int kType = gks::kLine;

        const gks::WorldPoint* points;
        int count;
        int penStyle; // a pen-style index, stored as given
        int penWidth;
        int penColour;

        std::span<const gks::WorldPoint> worldPoints() const { return { points, std::size_t(count) }; }
        void SetPen(int style, int width, int colour);
        // Both answer the box the line covers; Measure leaves its device
        // points in the pass and draws nothing.
        gks::PixelBox Draw(gks::DrawingPass& pass) const;
        gks::PixelBox Measure(gks::DrawingPass& pass) const;
    };
    static constexpr int kMinPoints = 2;

    gksLine(const Record& record, const gks::Transformation& mapping);

    // Maps every world point and appends the result to `devicePoints`:
    // consecutive points on the same pixel collapse to one, and the last point
    // is repeated until `minPoints` are appended.
    // The box of a figure through `points` stroked with a pen `penWidth`
    // screen pixels wide, round ends and joins included.
    static gks::PixelBox BoxOf(std::span<const platform::gdi::DevicePoint> points, int penWidth);

    static void Recompute(std::span<const gks::WorldPoint> world, const gks::Transformation& mapping, int minPoints,
                          std::vector<platform::gdi::DevicePoint>& devicePoints);

    std::vector<platform::gdi::DevicePoint> devicePoints;
    std::vector<float> xs;
    std::vector<float> ys;
    int count;
    int minPoints;
    int penStyle;
    int penWidth;
    int penColour;

protected:
    gksLine(int type, std::span<const gks::WorldPoint> world, int style, int width, int colour, int leastPoints,
            const gks::Transformation& mapping);
};
