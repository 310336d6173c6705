// Linked into a copy of the demonstration with the linker's --wrap, so that
// the graphics system's opening, set-up and closing calls show in the
// transcript as "api NAME ARGS" before they go on to the library.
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

void __real_ekopengks_();
void __real_ekclearworkstation_(const int*, const int*);
void __real_ekdeactivateworkstation_(const int*);
void __real_ekcloseworkstation_(const int*);
void __real_ekclosegks_();
void __real_eksetcolour_(const int*, const int*, const float*, const float*, const float*);
void __real_ekdefinefont_(const char*, const int*);
void __real_eksetmarkerfont_(const char*);

void __wrap_ekopengks_()
{
    note(QStringLiteral("ekopengks"));
    __real_ekopengks_();
}

void __wrap_ekclearworkstation_(const int* workstation, const int* flag)
{
    note(QStringLiteral("ekclearworkstation %1 %2").arg(*workstation).arg(*flag));
    __real_ekclearworkstation_(workstation, flag);
}

void __wrap_ekdeactivateworkstation_(const int* workstation)
{
    note(QStringLiteral("ekdeactivateworkstation %1").arg(*workstation));
    __real_ekdeactivateworkstation_(workstation);
}

void __wrap_ekcloseworkstation_(const int* workstation)
{
    note(QStringLiteral("ekcloseworkstation %1").arg(*workstation));
    __real_ekcloseworkstation_(workstation);
}

void __wrap_ekclosegks_()
{
    note(QStringLiteral("ekclosegks"));
    __real_ekclosegks_();
}

// The levels as whole numbers of 255ths, so that rows compare exactly.
void __wrap_eksetcolour_(const int* workstation, const int* index, const float* red, const float* green,
                         const float* blue)
{
    const auto level = [](float component) { return qRound(component * 255.0f); };
    note(QStringLiteral("eksetcolour %1 %2 %3 %4 %5")
             .arg(*workstation)
             .arg(*index)
             .arg(level(*red))
             .arg(level(*green))
             .arg(level(*blue)));
    __real_eksetcolour_(workstation, index, red, green, blue);
}

void __wrap_ekdefinefont_(const char* faceName, const int* font)
{
    note(QStringLiteral("ekdefinefont \"%1\" %2").arg(text(faceName)).arg(*font));
    __real_ekdefinefont_(faceName, font);
}

void __wrap_eksetmarkerfont_(const char* faceName)
{
    note(QStringLiteral("eksetmarkerfont \"%1\"").arg(text(faceName)));
    __real_eksetmarkerfont_(faceName);
}

} // extern "C"
