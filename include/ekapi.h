/* EkAPI: the routines a user program calls. Every argument is passed by
   reference. Text goes in as a NUL-terminated 8-bit string; text that comes
   back fills the caller's buffer to the given length, blank-padded, without a
   NUL. Each routine is also exported with a trailing underscore, the name a
   FORTRAN compiler gives it. */
#ifndef EKAPI_H
#define EKAPI_H

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Entry routines the user program supplies (FORTRAN names) ---- */
void ekinistp_(void);
void eknewdoc_(void);
void ekmenu_(int* pulldown, int* item, int* value);
void ekcursor_(int* kind, int* n, float* xs, float* ys, float* radius, int* value);
void ekserial_(int* storing);
void ekexit_(void);

/* ---- Menus ---- */
int ekaddpulldown(const char* label);
int ekaddmenuitem(const int* pulldown, const char* label, const int* value);
void ekclearpulldown(const int* pulldown);
void ekremoveallpulldowns(void);
int ekaddpopupitem(const char* label, const int* value);
void ekclearpopup(void);
void ekdisplaypopup(void);

/* ---- Message box, file name, colour, help, title, busy cursor ---- */
int ekmessagebox(const char* text, const int* boxType, const int* icon, const int* defaultButton);
int ekfilename(const int* save, char* name, const int* nameLength, const char* title,
               const char* defaultExtension, const char* initialDirectory, const int* numFilters,
               const char* descriptions, const int* descriptionLength, const char* patterns,
               const int* patternLength);
int ekcolourdlg(float* red, float* green, float* blue, int* customColours);
void ekhelpcontents(const char* helpFile);
void ekhelpindex(const char* helpFile);
void eksettitle(const char* title);
void ekabout(void);
void ekbusycursor(void);
void ekremovebusycursor(void);

/* ---- Document transfers (only from within EKSERIAL) ---- */
void ekserialbytes(void* buffer, const int* n);
void ekserialint(int* value);
void ekserialreal(float* value);
void ekserialintarray(int* values, const int* n);
void ekserialrealarray(float* values, const int* n);

/* ---- Graphics ---- */
/* Control: the workstation identifier and the flags are accepted, not read. */
void ekopengks(void);
void ekclosegks(void);
void ekopenworkstation(const int* workstation, const int* connection, const int* type);
void ekcloseworkstation(const int* workstation);
void ekactivateworkstation(const int* workstation);
void ekdeactivateworkstation(const int* workstation);
void ekclearworkstation(const int* workstation, const int* flag);
void ekupdateworkstation(const int* workstation, const int* flag);

/* Segments (1..100) and clipping to the viewport */
void ekselectsegment(const int* segment);
void eksetclipping(const int* flag);

/* Output primitives: each returns the handle of the object it records */
int ekpolyline(const int* n, const float* xs, const float* ys);
int ekpolymarker(const int* n, const float* xs, const float* ys);
int ekpolygon(const int* n, const float* xs, const float* ys, const int* edge);
int ekrectangle(const float* x1, const float* x2, const float* y1, const float* y2);
int ektext(const float* x, const float* y, const char* text);

/* Updates by handle, in the current segment */
void ekupdateline(const int* handle, const int* lineType, const int* width, const int* colour);
void ekupdatemarker(const int* handle, const float* size, const int* colour);
void ekupdatepolygon(const int* handle, const int* colour);

/* Attributes */
void eksetlinetype(const int* type);
void eksetlinewidth(const int* width);
void eksetlinecolour(const int* colour);
void eksetmarkertype(const char* character); /* first byte: a character or an integer's low byte */
void eksetmarkersize(const float* size);
void eksetmarkercolour(const int* colour);
void eksetfillstyle(const int* style);
void eksetfillcolour(const int* colour);
void ekdefinefont(const char* faceName, const int* font);
void eksetmarkerfont(const char* faceName);
void eksettextfont(const int* font, const int* precision);
void eksetcharheight(const float* height);
void eksetcharwidth(const float* factor);
void eksettextcolour(const int* colour);
void eksettextpath(const int* path);
void eksettextalign(const int* horizontal, const int* vertical);

/* Colour table */
void eksetcolour(const int* workstation, const int* index, const float* red, const float* green, const float* blue);
void eksetpalette(const int* workstation, const float* reds, const float* greens, const float* blues);

/* Window and viewport */
void eksetwindow(const int* transformation, const float* x0, const float* x1, const float* y0, const float* y1);
void eksetviewport(const int* transformation, const float* x0, const float* x1, const float* y0, const float* y1);

/* Inquiries */
void ekinqlinecolour(short* colour);
void ekinqfillcolour(short* colour);
void ekinqdisplay(int* width, int* height, int* colours);

/* Coordinates and pixels, at once and recorded nowhere */
void ekworldtodevice(const short* n, const float* xs, const float* ys, short* ixs, short* iys);
void eksetpixel(const short* x, const short* y, const unsigned short* colour);
void ekgetpixel(const short* x, const short* y, short* colour);
void ekgetpixelworld(const int* workstation, const float* x, const float* y, const int* unused, int* colour);

/* ---- Cursor input ---- */
/* Continuous mode: mode 1 cross hair, 2 box, 3 circle, 4 straight line,
   5 fixed-size box (parameters: width and height in world units), 6 digitised
   polyline; any other mode switches cursor input off. Each input the user
   finishes in the view is handed to EKCURSOR(kind, n, xs, ys, radius, value). */
void ekcursormode(const int* workstation, const int* mode, const float* parameters, const int* value);
/* Locators: each waits until the user has finished one input in the view and
   returns it in world coordinates. Meanwhile only mouse input over the view
   is taken; menus, keys and closing the window do nothing. */
void eklocatepoint(const int* workstation, float* x, float* y);
void eklocatebox(const int* workstation, float* x1, float* y1, float* x2, float* y2);
void eklocatecircle(const int* workstation, float* xc, float* yc, float* r);
void eklocateline(const int* workstation, float* x1, float* y1, float* x2, float* y2);
/* The box is |x2 - x1| by |y2 - y1|; its placed corners replace the four values. */
void eklocatefixedbox(const int* workstation, float* x1, float* y1, float* x2, float* y2);
/* Keeps the first maxn points of the polyline; returns their number, also in n. */
int ekdigitise(const int* workstation, float* xs, float* ys, const int* maxn, int* n);

/* ---- Input dialogs ---- */
/* Modal dialogs that ask the user for a value or a choice. A cancelled dialog
   (Escape, or the close box) is no error: ekintdlg returns -999, ekrealdlg
   returns -999.0, eklistboxdlg returns 0, and ekstringdlg and ekfilelistboxdlg
   leave the caller's variables byte for byte as they were. */
int ekintdlg(const char* prompt, const int* minimum, const int* maximum, const int* defaultValue);
float ekrealdlg(const char* prompt, const float* minimum, const float* maximum, const float* defaultValue);
/* text: length bytes; in, a NUL-terminated initial text shorter than length;
   out, the text entered, blank-padded to length bytes, no NUL. */
void ekstringdlg(const char* prompt, char* text, const int* length);
/* items: itemCount slots of itemSize (2..200) bytes, each text ending with a
   NUL inside its slot. Returns the 1-based number of the chosen item. */
int eklistboxdlg(const char* prompt, const char* items, const int* itemSize, const int* itemCount);
/* Lists the lines of a text file, long lines in pieces of 99 characters.
   On OK: index := 1-based number of the chosen line (0 for an empty file),
   text := the line, blank-padded to length bytes, no NUL. */
void ekfilelistboxdlg(const char* prompt, const char* fileName, int* index, char* text, const int* length);
/* Shows the lines of a text file to be read. */
void ektextdlg(const char* fileName);

#ifdef __cplusplus
}
#endif

#endif
