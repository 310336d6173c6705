#pragma once

#include "gks/gksObject.h"
#include "platform/GdiObjects.h"

#include <string>

class DeviceContext;

namespace gks {
class ResourceCache;
class Transformation;
}

// A text at a world reference point, with the font, size, colour, path and
// alignment current when it was recorded.
class gksText : public gksObject {
public:
    gksText(float x, float y, std::string characters, float charHeight, float charWidthFactor, int horizontal,
            int vertical, int textPath, int fontNumber, int textColour, const gks::Transformation& mapping);

    void Recompute(const gks::Transformation& mapping);
    void Draw(DeviceContext& dc, gks::ResourceCache& cache) const;

    DevicePoint devicePosition;
    float worldX;
    float worldY;
    std::string text;
    int colour;
    float height;
    float widthFactor;
    int alignH;
    int alignV;
    int path;
    int font;
};
