#pragma once

#include "gks/gksLine.h"

// A polymarker: one character of the marker font at each device point, its
// height a fraction of the drawing-area width.
class gksMarker : public gksLine {
public:
    gksMarker(const float* x, const float* y, int n, char markerCharacter, float markerSize, int markerColour,
              const gks::Transformation& mapping);

    void Draw(DeviceContext& dc, gks::ResourceCache& cache) const;
    void SetMarker(float markerSize, int markerColour);

    char character;
    int colour;
    float size;
};
