// Linked into a copy of the demonstration that wraps every API routine (the
// linker's --wrap, with pass-through wrappers generated from the API table),
// so that the graphics system's opening, set-up and closing calls show in the
// transcript as "api NAME ARGS" before they go on to the library.
#include "ekapi_wrap.h"
#include "platform/Automation.h"

#include <QString>

namespace {

void note(const QString& line)
{
    platform::Automation::instance().record(QStringLiteral("api ") + line);
}

// The text argument of a FORTRAN caller, up to its NUL.
QString text(const char* characters)
{
    return QString::fromLatin1(characters);
}

} // namespace

extern "C" {

void __wrap_ekopengks()
{
    note(QStringLiteral("ekopengks"));
    __real_ekopengks();
}

void __wrap_ekclearworkstation(const int* workstation, const int* flag)
{
    note(QStringLiteral("ekclearworkstation %1 %2").arg(*workstation).arg(*flag));
    __real_ekclearworkstation(workstation, flag);
}

void __wrap_ekdeactivateworkstation(const int* workstation)
{
    note(QStringLiteral("ekdeactivateworkstation %1").arg(*workstation));
    __real_ekdeactivateworkstation(workstation);
}

void __wrap_ekcloseworkstation(const int* workstation)
{
    note(QStringLiteral("ekcloseworkstation %1").arg(*workstation));
    __real_ekcloseworkstation(workstation);
}

void __wrap_ekclosegks()
{
    note(QStringLiteral("ekclosegks"));
    __real_ekclosegks();
}

// The levels as whole numbers of 255ths, so that rows compare exactly.
void __wrap_eksetcolour(const int* workstation, const int* index, const float* red, const float* green,
                        const float* blue)
{
    const auto level = [](float component) { return qRound(component * 255.0f); };
    note(QStringLiteral("eksetcolour %1 %2 %3 %4 %5")
             .arg(*workstation)
             .arg(*index)
             .arg(level(*red))
             .arg(level(*green))
             .arg(level(*blue)));
    __real_eksetcolour(workstation, index, red, green, blue);
}

void __wrap_ekdefinefont(const char* faceName, const int* font)
{
    note(QStringLiteral("ekdefinefont \"%1\" %2").arg(text(faceName)).arg(*font));
    __real_ekdefinefont(faceName, font);
}

void __wrap_eksetmarkerfont(const char* faceName)
{
    note(QStringLiteral("eksetmarkerfont \"%1\"").arg(text(faceName)));
    __real_eksetmarkerfont(faceName);
}

} // extern "C"
