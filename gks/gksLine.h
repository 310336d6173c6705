#pragma once

#include "gks/gksObject.h"
#include "platform/GdiObjects.h"

#include <vector>

class DeviceContext;

namespace gks {
class ResourceCache;
class Transformation;
}

// A polyline: world points copied at recording, device points rebuilt from
// them by every Recompute. Also the base of markers and polygons, which
// share its points and its recomputation.
class gksLine : public gksObject {
public:
    gksLine(const float* x, const float* y, int n, int style, int width, int colour,
            const gks::Transformation& mapping);

    // Maps every world point; consecutive points on the same pixel collapse
    // to one, and the last point is repeated up to `minPoints`.
    void Recompute(const gks::Transformation& mapping);
    void Draw(DeviceContext& dc, gks::ResourceCache& cache) const;
    // The style is a pen-style index, stored as given.
    void SetPen(int style, int width, int colour);

    std::vector<DevicePoint> devicePoints;
    std::vector<float> xs;
    std::vector<float> ys;
    int count;
    int minPoints;
    int penStyle;
    int penWidth;
    int penColour;

protected:
    gksLine(int type, const float* x, const float* y, int n, int style, int width, int colour, int leastPoints,
            const gks::Transformation& mapping);
};
