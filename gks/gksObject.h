#pragma once

namespace gks {

// Kinds of graphics object; a segment keeps each kind's records apart and
// draws each record by its kind.
enum ObjectType : int {
    kLine = 0,
    kPolygon = 1,
    kText = 2,
    kMarker = 3,
    kViewport = 4,
    kWindow = 5,
};

} // namespace gks

// Base of the graphics objects as gksSegment::FindObject unpacks them and of
// the cursors. Segments keep records, not these objects (gksSegment.h), and
// draw them by plain members chosen by kind; the destructor is the only
// virtual operation, so an object can be destroyed through this base.
class gksObject {
public:
    explicit gksObject(int type)
        : typeCode(type)
    {
    }
    virtual ~gksObject() = default;
    gksObject(const gksObject&) = delete;
    gksObject& operator=(const gksObject&) = delete;

    const int typeCode;
};
