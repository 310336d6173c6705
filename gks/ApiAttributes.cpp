// Attributes of objects recorded from now on, and the colour table.
#include "ekapi_routines.h"
#include "gks/ApiSupport.h"
#include "platform/CallerText.h"

using gks::State;

namespace {

// Each setter below writes here, in the shared graphics state. Only objects recorded afterwards
// copy the new values.
gks::Attributes& attributes()
{
    return State().attributes;
}

// The face name is taken as the caller's bytes and passed to the font table in that form.
std::string_view faceName(const char* name)
{
    return platform::callerBytes(name);
}

} // namespace

namespace api {

// Line types count from 1; anything outside 1..5 means solid.
void eksetlinetype(const int* type)
{
    // Example: type 3 stores index 2. Types 0, 6 or any negative store 0, the same index as type
    // 1.
    attributes().lineType = *type >= 1 && *type <= 5 ? *type - 1 : 0;
}

void eksetlinewidth(const int* width) { attributes().lineWidth = *width; }

void eksetlinecolour(const int* colour) { attributes().lineColour = *colour; }

// The first byte at the argument: the low byte of an integer, or the first
// character of a string.
void eksetmarkertype(const void* marker) { attributes().markerType = static_cast<const char*>(marker)[0]; }

void eksetmarkersize(const float* size) { attributes().markerSize = *size; }

void eksetmarkercolour(const int* colour) { attributes().markerColour = *colour; }

void eksetfillstyle(const int* style) { attributes().fillStyle = *style; }

void eksetfillcolour(const int* colour) { attributes().fillColour = *colour; }

void ekdefinefont(const char* name, const int* id)
{
    // Font numbers run from 1 to kFontCount; any other id is reported as fatal for ekdefinefont.
    if (!gks::IsFontNumber(*id))
        platform::fatalApiError("Font ID invalid", { platform::namedValue("font ID", *id), "ekdefinefont" });
    // Defining a font also makes it the current text font.
    attributes().textFont = *id;
    State().fonts.Define(*id, faceName(name));
}

void eksetmarkerfont(const char* name) { State().fonts.SetMarkerFont(faceName(name)); }

void eksettextfont(const int* font, const int* precision)
{
    // The same range check as for a defined font. The precision below is stored unchecked.
    if (!gks::IsFontNumber(*font))
        platform::fatalApiError("Illegal font number", { platform::namedValue("font number", *font), "eksettextfont" });
    attributes().textFont = *font;
    attributes().textPrecision = *precision;
}

void eksetcharheight(const float* height) { attributes().charHeight = *height; }

void eksetcharwidth(const float* factor) { attributes().charWidth = *factor; }

void eksettextcolour(const int* colour) { attributes().textColour = *colour; }

void eksettextpath(const int* path) { attributes().textPath = *path; }

void eksettextalign(const int* horizontal, const int* vertical)
{
    attributes().textAlignH = *horizontal;
    attributes().textAlignV = *vertical;
}

// The first argument is ignored, and the index is passed to the colour table as given.
void eksetcolour(const int*, const int* index, const float* red, const float* green, const float* blue)
{
    State().colours.Set(*index, *red, *green, *blue);
}

// Reads kColourCount entries from each of the three arrays, so each must hold at least that many.
void eksetpalette(const int*, const float* reds, const float* greens, const float* blues)
{
    for (int i = 0; i < gks::kColourCount; ++i)
        State().colours.Set(i, reds[i], greens[i], blues[i]);
}

// Keeps only the low 16 bits of the colour; for example, 0x10002 reads back as 2.
void ekinqlinecolour(short* colour) { *colour = short(attributes().lineColour & 0xFFFF); }

// Truncated the same way as the line colour.
void ekinqfillcolour(short* colour) { *colour = short(attributes().fillColour & 0xFFFF); }

} // namespace api
