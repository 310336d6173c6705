#pragma once

namespace gks {

// The attributes new objects copy when they are recorded, with their values
// at program start.
struct Attributes {
    int lineType = 0; // pen-style index
    int lineWidth = 1;
    int lineColour = 2;
    char markerType = 1;
    float markerSize = 1.0f; // normalised units
    int markerColour = 2;
    int fillStyle = 1;
    int fillColour = 3;
    int textFont = 1;
    int textPrecision = 1;   // kept, used by nothing
    float charHeight = 1.0f; // world units
    float charWidth = 0.5f;  // fraction of the height
    int textColour = 2;
    int textPath = 0;
    int textAlignH = 1;
    int textAlignV = 4;
};

} // namespace gks
