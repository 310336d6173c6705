#pragma once

#include "gks/gksLine.h"

// A filled polygon (also a rectangle): fill style and colour of its own, an
// edge drawn with the inherited pen, solid one pixel or none.
class gksPolygon : public gksLine {
public:
    gksPolygon(const float* x, const float* y, int n, int style, int colour, int lineColour, int edge,
               const gks::Transformation& mapping);

    void Draw(DeviceContext& dc, gks::ResourceCache& cache) const;
    void SetFillColour(int colour) { fillColour = colour; }

    int fillStyle;
    int fillColour;
};
