#pragma once

#include "gks/gksLine.h"

// A polymarker: one character of the marker font at each device point, its
// height a fraction of the drawing-area width. Its Record is what its
// segment keeps; the pass gathers the markers of consecutive records of one
// character, size and colour into one glyph run (gks::MarkerBatch).
class gksMarker : public gksLine {
public:
    struct Record {
        static constexpr int kType = gks::kMarker;

        const gks::WorldPoint* points;
        int count;
        int colour;
        float size;
        char character;

        std::span<const gks::WorldPoint> worldPoints() const { return {points, std::size_t(count)}; }
        void SetMarker(float markerSize, int markerColour);
        void Draw(gks::DrawingPass& pass) const;
    };
    static constexpr int kMinPoints = 1;

    gksMarker(const Record& record, const gks::Transformation& mapping);

    char character;
    int colour;
    float size;
};
