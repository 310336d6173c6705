#pragma once

#include "gks/gksLine.h"

#include <utility>

// A polymarker: one character of the marker font at each device point, its
// height a fraction of the drawing-area width. Its Record is what its
// segment keeps; the pass gathers the markers of consecutive records of one
// character, size and colour into one glyph run (gks::MarkerBatch).
class gksMarker : public gksLine {
public:
    struct Record {
        static constexpr int kType = gks::kMarker;

        // A marker of one point, each point of a scatter plot, keeps it
        // here rather than in the segment's arena: eight bytes fewer an
        // object, where objects come by the ten million.
        union Points {
            const gks::WorldPoint* many;
            gks::WorldPoint one;
        };
        Points where;
        int count;
        int colour;
        float size;
        char character;

        // One point is copied into the record; more are read where
        // `points` lies, in the segment's arena, as long as the record is.
        static Record Of(const gks::WorldPoint* points, int count, int colour, float size, char character)
        {
            Record record { { .many = points }, count, colour, size, character };
            if (count == 1)
                record.where.one = points[0];
            return record;
        }
        std::span<const gks::WorldPoint> worldPoints() const
        {
            return count == 1 ? std::span(&where.one, 1) : std::span(where.many, std::size_t(count));
        }
        void SetMarker(float markerSize, int markerColour);
        // Both answer the box the markers cover; Measure draws nothing.
        gks::PixelBox Draw(gks::DrawingPass& pass) const;
        gks::PixelBox Measure(gks::DrawingPass& pass) const;

    private:
        // Selects the marker font; answers the drop from point to text
        // origin and, when the pass keeps boxes, the glyph's box around that
        // origin.
        std::pair<int, gks::PixelBox> UseGlyph(gks::DrawingPass& pass) const;
    };
    static constexpr int kMinPoints = 1;

    gksMarker(const Record& record, const gks::Transformation& mapping);

    char character;
    int colour;
    float size;
};
