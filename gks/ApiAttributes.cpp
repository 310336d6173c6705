// Attributes of objects recorded from now on, and the colour table.
#include "ekapi_export.h"
#include "gks/ApiSupport.h"

#include <cstring>

using gks::State;

namespace {

gks::Attributes& attributes()
{
    return State().attributes;
}

std::string_view faceName(const char* name)
{
    return std::string_view(name, std::strlen(name));
}

} // namespace

extern "C" {

// Line types count from 1; anything outside 1..5 means solid.
void eksetlinetype(const int* type)
{
    attributes().lineType = *type >= 1 && *type <= 5 ? *type - 1 : 0;
}
EKAPI_FORTRAN_ALIAS(eksetlinetype)

void eksetlinewidth(const int* width) { attributes().lineWidth = *width; }
EKAPI_FORTRAN_ALIAS(eksetlinewidth)

void eksetlinecolour(const int* colour) { attributes().lineColour = *colour; }
EKAPI_FORTRAN_ALIAS(eksetlinecolour)

// The first byte at the argument: the low byte of an integer, or the first
// character of a string.
void eksetmarkertype(const void* marker) { attributes().markerType = static_cast<const char*>(marker)[0]; }
EKAPI_FORTRAN_ALIAS(eksetmarkertype)

void eksetmarkersize(const float* size) { attributes().markerSize = *size; }
EKAPI_FORTRAN_ALIAS(eksetmarkersize)

void eksetmarkercolour(const int* colour) { attributes().markerColour = *colour; }
EKAPI_FORTRAN_ALIAS(eksetmarkercolour)

void eksetfillstyle(const int* style) { attributes().fillStyle = *style; }
EKAPI_FORTRAN_ALIAS(eksetfillstyle)

void eksetfillcolour(const int* colour) { attributes().fillColour = *colour; }
EKAPI_FORTRAN_ALIAS(eksetfillcolour)

void ekdefinefont(const char* name, const int* id)
{
    if (!gks::IsFontNumber(*id))
        platform::fatalApiError("Font ID invalid", { platform::namedValue("font ID", *id), "ekdefinefont" });
    attributes().textFont = *id;
    State().fonts.Define(*id, faceName(name));
}
EKAPI_FORTRAN_ALIAS(ekdefinefont)

void eksetmarkerfont(const char* name) { State().fonts.SetMarkerFont(faceName(name)); }
EKAPI_FORTRAN_ALIAS(eksetmarkerfont)

void eksettextfont(const int* font, const int* precision)
{
    if (!gks::IsFontNumber(*font))
        platform::fatalApiError("Illegal font number", { platform::namedValue("font number", *font), "eksettextfont" });
    attributes().textFont = *font;
    attributes().textPrecision = *precision;
}
EKAPI_FORTRAN_ALIAS(eksettextfont)

void eksetcharheight(const float* height) { attributes().charHeight = *height; }
EKAPI_FORTRAN_ALIAS(eksetcharheight)

void eksetcharwidth(const float* factor) { attributes().charWidth = *factor; }
EKAPI_FORTRAN_ALIAS(eksetcharwidth)

void eksettextcolour(const int* colour) { attributes().textColour = *colour; }
EKAPI_FORTRAN_ALIAS(eksettextcolour)

void eksettextpath(const int* path) { attributes().textPath = *path; }
EKAPI_FORTRAN_ALIAS(eksettextpath)

void eksettextalign(const int* horizontal, const int* vertical)
{
    attributes().textAlignH = *horizontal;
    attributes().textAlignV = *vertical;
}
EKAPI_FORTRAN_ALIAS(eksettextalign)

void eksetcolour(const int*, const int* index, const float* red, const float* green, const float* blue)
{
    State().colours.Set(*index, *red, *green, *blue);
}
EKAPI_FORTRAN_ALIAS(eksetcolour)

void eksetpalette(const int*, const float* reds, const float* greens, const float* blues)
{
    for (int i = 0; i < gks::kColourCount; ++i)
        State().colours.Set(i, reds[i], greens[i], blues[i]);
}
EKAPI_FORTRAN_ALIAS(eksetpalette)

void ekinqlinecolour(short* colour) { *colour = short(attributes().lineColour & 0xFFFF); }
EKAPI_FORTRAN_ALIAS(ekinqlinecolour)

void ekinqfillcolour(short* colour) { *colour = short(attributes().fillColour & 0xFFFF); }
EKAPI_FORTRAN_ALIAS(ekinqfillcolour)

} // extern "C"
