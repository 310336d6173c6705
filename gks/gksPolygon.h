#pragma once

#include "gks/gksLine.h"

// A filled polygon (also a rectangle): fill style and colour of its own, an
// edge drawn with the pen of a line, solid one pixel or none. Its Record is
// what its segment keeps.
class gksPolygon : public gksLine {
public:
    struct Record {
        static constexpr int kType = gks::kPolygon;

        const gks::WorldPoint* points;
        int count;
        int penStyle; // solid or null: the edge or none
        int penColour;
        int fillStyle;
        int fillColour;

        std::span<const gks::WorldPoint> worldPoints() const { return { points, std::size_t(count) }; }
        void SetFillColour(int colour) { fillColour = colour; }
        gks::PixelBox Draw(gks::DrawingPass& pass) const;
        gks::PixelBox Measure(gks::DrawingPass& pass) const;
    };
    static constexpr int kMinPoints = 3;
    static constexpr int kPenWidth = 1;

    // The pen style of the edge that an edge flag asks for.
    static int EdgeStyle(int edge)
    {
        return edge != 0 ? platform::gdi::PenStyle::Solid : platform::gdi::PenStyle::Null;
    }

    gksPolygon(const Record& record, const gks::Transformation& mapping);

    int fillStyle;
    int fillColour;
};
