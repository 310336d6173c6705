// Attributes of objects recorded from now on.
#include "api/ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "platform/text/CallerText.h"

using gks::State;

namespace {

// Every setter below writes into these shared attributes. Only objects recorded afterwards take
// the new values.
gks::Attributes& attributes()
{
    return State().attributes;
}

std::string_view faceName(const char* name)
{
    return platform::callerBytes(name);
}

} // namespace

namespace api {

// Line types count from 1; anything outside 1..5 means solid.
void eksetlinetype(const int* type)
{
    // Example: type 5 stores 4. Types 0, 6 and negatives store 0, the solid style that type 1 also
    // gives.
    attributes().lineType = *type >= 1 && *type <= 5 ? *type - 1 : 0;
}

void eksetlinewidth(const int* width)
{
    attributes().lineWidth = *width;
}

void eksetlinecolour(const int* colour)
{
    attributes().lineColour = *colour;
}

// The first byte at the argument: the low byte of an integer, or the first
// character of a string.
void eksetmarkertype(const void* marker)
{
    // Only this one byte is read, so the marker type never holds more than a char's range.
    attributes().markerType = static_cast<const char*>(marker)[0];
}

void eksetmarkersize(const float* size)
{
    attributes().markerSize = *size;
}

void eksetmarkercolour(const int* colour)
{
    attributes().markerColour = *colour;
}

void eksetfillstyle(const int* style)
{
    attributes().fillStyle = *style;
}

void eksetfillcolour(const int* colour)
{
    attributes().fillColour = *colour;
}

void ekdefinefont(const char* name, const int* id)
{
    // An id outside 1..kFontCount is reported as fatal, naming ekdefinefont and the id.
    if (!gks::IsFontNumber(*id))
        binding::fatalApiError("Font ID invalid", { binding::namedValue("font ID", *id), "ekdefinefont" });
    attributes().textFont = *id;
    // The face name is registered under the same id that has just become the current text font.
    State().fonts.Define(*id, faceName(name));
}

void eksetmarkerfont(const char* name)
{
    // Changes the font table only; no attribute is touched.
    State().fonts.SetMarkerFont(faceName(name));
}

void eksettextfont(const int* font, const int* precision)
{
    // Only the font number is checked; the precision is stored as given.
    if (!gks::IsFontNumber(*font))
        binding::fatalApiError("Illegal font number", { binding::namedValue("font number", *font), "eksettextfont" });
    attributes().textFont = *font;
    attributes().textPrecision = *precision;
}

void eksetcharheight(const float* height)
{
    attributes().charHeight = *height;
}

void eksetcharwidth(const float* factor)
{
    // A fraction of the character height, not a width in world units.
    attributes().charWidth = *factor;
}

void eksettextcolour(const int* colour)
{
    attributes().textColour = *colour;
}

void eksettextpath(const int* path)
{
    attributes().textPath = *path;
}

void eksettextalign(const int* horizontal, const int* vertical)
{
    // Both alignments are stored as given, with no range check.
    attributes().textAlignH = *horizontal;
    attributes().textAlignV = *vertical;
}

} // namespace api
