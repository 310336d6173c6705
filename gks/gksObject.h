#pragma once

namespace gks {

// Kinds of graphics object; a segment draws each by its code.
enum ObjectType : int {
    kLine = 0,
    kPolygon = 1,
    kText = 2,
    kMarker = 3,
    kViewport = 4,
    kWindow = 5,
};

} // namespace gks

// Base of every graphics object and of the cursors. Objects are drawn by
// plain members chosen by `typeCode`; the destructor is the only virtual
// operation, so an object can be destroyed through this base.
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
