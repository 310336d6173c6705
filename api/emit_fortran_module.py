"""The FORTRAN 90 module ekapi.f90: checked calls for programs that `use ekapi`.

Routines that take no text are the C routines themselves, declared through
bind(C) interfaces. Routines that take a text are module procedures: each
passes a text that goes in with a NUL after it when it has none, checks that a
length given for a text that comes back fits the variable, ends a text that
goes in and comes back within its length where it has no NUL, and then calls
the C routine through a private bind(C) interface. A routine with an array of
numbers that a count going in sizes is declared with that array assumed-rank,
bound to a C routine of the library that takes its shape, checks the count
against a whole array's size and calls the routine. Every number has an explicit
kind from iso_c_binding, so that default-kind options of the compiler
(-fdefault-integer-8, -fdefault-real-8) cannot change what the module passes.
"""

from __future__ import annotations

from ekapi_table import SIZED_PREFIX, Api, Arg, Routine

KINDS = {"int": "integer(c_int)", "real": "real(c_float)", "short": "integer(c_short)",
         "ushort": "integer(c_short)"}

# One line per compiler for an argument of any type, kind and rank: each
# compiler reads its own and takes the others for comments (Intel's compiler
# reads !DIR$ lines too, reports IGNORE_TKR as a directive it does not know,
# and ignores it).
ANY_TYPE_DIRECTIVES = (
    "!GCC$ ATTRIBUTES NO_ARG_CHECK :: {name}",
    "!DIR$ IGNORE_TKR {name}",
    "!DEC$ ATTRIBUTES NO_ARG_CHECK :: {name}",
)

INDENT = "  "
LINE_LIMIT = 100


def continued(first: str, pieces: list[str], last: str, indent: str) -> list[str]:
    """`first` + pieces joined by ", " + `last`, broken with & between pieces."""
    lines, line = [], indent + first
    for i, piece in enumerate(pieces):
        text = piece + (", " if i < len(pieces) - 1 else last)
        if len(line) + len(text) > LINE_LIMIT - 2 and line.strip():
            lines.append(line.rstrip() + " &")
            line = indent + INDENT * 2
        line += text
    if not pieces:
        line += last
    lines.append(line)
    return lines


def dimension(arg: Arg) -> str:
    return f"({arg.array})" if arg.array else ""


def declaration(arg: Arg, raw: bool, sized: bool = False) -> list[str]:
    """The declaration of a dummy argument; `raw` for the C routine's interface,
    `sized` for an array handed over with its shape."""
    if sized:
        # Assumed-rank takes what a FORTRAN 77 dummy took: a whole array of
        # any rank, one of assumed size (its last extent unknown) and an array
        # element that starts a sequence (rank 0). CONTIGUOUS makes the
        # compiler copy a section in and out, as it did for an array of any size.
        return [f"{KINDS[arg.type]}, intent({arg.intent}), contiguous :: {arg.name}(..)"]
    if arg.type == "text":
        text_type = "character(kind=c_char)" if raw else "character(len=*)"
        shape = "(*)" if raw or arg.array else ""
        return [f"{text_type}, intent({arg.intent}) :: {arg.name}{shape}"]
    if arg.type == "any":
        lines = [d.format(name=arg.name) for d in ANY_TYPE_DIRECTIVES] if arg.array else []
        return lines + [f"type(*), intent({arg.intent}) :: {arg.name}{dimension(arg)}"]
    return [f"{KINDS[arg.type]}, intent({arg.intent}) :: {arg.name}{dimension(arg)}"]


def result_kind(routine: Routine) -> str:
    return KINDS[routine.returns]


def raw_name(routine: Routine) -> str:
    return routine.name + "_c" if routine.checked_by_module else routine.name


def bound_name(routine: Routine) -> str:
    """The C routine the interface calls: the one that checks the sizes first
    where the module hands arrays over with their shape."""
    return SIZED_PREFIX + routine.name if routine.sized_arrays else routine.name



def c_interface(routine: Routine) -> list[str]:
    """A bind(C) interface body for the C routine."""
    keyword = "function" if routine.is_function else "subroutine"
    name = raw_name(routine)
    lines = continued(f"{keyword} {name}(", [a.name for a in routine.args],
                      f") bind(C, name='{bound_name(routine)}')", INDENT * 2)
    lines.append(INDENT * 3 + "import")
    for arg in routine.args:
        declared = declaration(arg, raw=True, sized=arg in routine.sized_arrays)
        lines += [INDENT * 3 + line if not line.startswith("!") else line for line in declared]
    if routine.is_function:
        lines.append(f"{INDENT * 3}{result_kind(routine)} :: {name}")
    lines.append(f"{INDENT * 2}end {keyword}")
    return lines


def actual(arg: Arg) -> str:
    return f"nul_ended({arg.name})" if arg.is_text_in else arg.name


def module_procedure(routine: Routine) -> list[str]:
    """The checked routine a user program calls."""
    keyword = "function" if routine.is_function else "subroutine"
    lines = [""] + continued(f"{keyword} {routine.name}(", [a.name for a in routine.args], ")", INDENT)
    for arg in routine.args:
        lines += [INDENT * 2 + line for line in declaration(arg, raw=False)]
    if routine.is_function:
        lines.append(f"{INDENT * 2}{result_kind(routine)} :: {routine.name}")
    for arg in routine.args:
        if arg.is_text_back:
            lines += continued("call check_room(", [f"'{routine.name}'", f"'{arg.length}'", arg.length,
                                                    f"'{arg.name}'", f"len({arg.name}, kind=c_int)"], ")",
                               INDENT * 2)
    call = f"{routine.name} = {raw_name(routine)}(" if routine.is_function else f"call {raw_name(routine)}("
    ended = [a for a in routine.args if a.ends_within_length]
    if not ended:
        lines += continued(call, [actual(a) for a in routine.args], ")", INDENT * 2)
    else:
        # The text as given where it ends with CHAR(0); else a copy that ends
        # after its last non-blank, written back only if the routine wrote it.
        text = ended[0]
        lines.insert(lines.index(f"{INDENT * 2}{declaration(text, raw=False)[0]}") + 1,
                     f"{INDENT * 2}character(kind=c_char, len=:), allocatable :: {text.name}_in")
        lines.append(f"{INDENT * 2}if (nul_within({text.name}, {text.length})) then")
        lines += continued(call, [actual(a) for a in routine.args], ")", INDENT * 3)
        lines.append(f"{INDENT * 2}else")
        lines.append(f"{INDENT * 3}{text.name}_in = ended_within({text.name}, {text.length})")
        lines += continued(call, [f"{a.name}_in" if a is text else actual(a) for a in routine.args], ")", INDENT * 3)
        lines.append(f"{INDENT * 3}if (index({text.name}_in, c_null_char) == 0) "
                     f"{text.name}(1:len({text.name}_in)) = {text.name}_in")
        lines.append(f"{INDENT * 2}end if")
    lines.append(f"{INDENT}end {keyword}")
    return lines


HELPERS = """
  ! The text as the C routines read it: up to its first CHAR(0), or all of it
  ! and a CHAR(0) after it when it has none, so that it is never read past
  ! its end.
  function nul_ended(text) result(c_text)
    character(len=*), intent(in) :: text
    character(kind=c_char, len=:), allocatable :: c_text
    if (index(text, c_null_char) > 0) then
      c_text = text
    else
      c_text = text // c_null_char
    end if
  end function

  ! Whether a text that goes in and comes back ends with CHAR(0) within the
  ! length given for it.
  logical function nul_within(text, length)
    character(len=*), intent(in) :: text
    integer(c_int), intent(in) :: length
    nul_within = index(text(1:max(0, min(int(length), len(text)))), c_null_char) > 0
  end function

  ! Such a text without CHAR(0): its first length characters, with a CHAR(0)
  ! after the last that is not blank. One that fills them all has no room for
  ! it, and the routine refuses it as it refuses it from any caller.
  function ended_within(text, length) result(c_text)
    character(len=*), intent(in) :: text
    integer(c_int), intent(in) :: length
    character(kind=c_char, len=:), allocatable :: c_text
    integer :: used
    c_text = text(1:max(0, min(int(length), len(text))))
    used = len_trim(c_text)
    if (used < len(c_text)) c_text(used + 1:used + 1) = c_null_char
  end function

  ! A text that comes back is written for the length the caller gives: more
  ! than the variable holds would overwrite the memory after it. The program
  ! ends instead, as for any argument EkAPI rejects.
  subroutine check_room(routine, length_name, given, text_name, room)
    character(len=*), intent(in) :: routine, length_name, text_name
    integer(c_int), intent(in) :: given, room
    if (given > room) then
      call ekapi_fatal_room(routine // c_null_char, length_name // c_null_char, given, &
                            text_name // c_null_char, room)
    end if
  end subroutine"""

FATAL_ROOM_INTERFACE = """
    subroutine ekapi_fatal_room(routine, length_name, given, text_name, room) bind(C, name='ekapi_fatal_room')
      import
      character(kind=c_char), intent(in) :: routine(*), length_name(*), text_name(*)
      integer(c_int), intent(in) :: given, room
    end subroutine"""

HEADER = """! EkAPI interface module for FORTRAN 90 and later: `use ekapi` for checked calls.
!
! Every number has an explicit kind, so a program compiled with options such as
! -fdefault-integer-8 or -fdefault-real-8 does not compile against it, instead
! of passing numbers of the wrong size. A text that goes in may end with
! CHAR(0); one without is passed whole (an initial text that comes back
! changed, without its trailing blanks). A length given for a text that comes
! back may not be more than the text variable holds: the program ends with a
! fatal error that names the routine and both lengths. So does a count larger than
! the whole array passed with it (an array element that starts a sequence, or an
! array of assumed size, is taken as long as the count says)."""


def write(api: Api, out, options) -> None:
    routines = api.callable
    lines = [HEADER, "module ekapi",
             f"{INDENT}use, intrinsic :: iso_c_binding, only: c_int, c_short, c_float, c_char, c_null_char",
             f"{INDENT}implicit none", f"{INDENT}private", ""]
    lines += [f"{INDENT}public :: {r.name}" for r in routines]
    lines += ["", f"{INDENT}interface"]
    for family in api.families:
        members = [r for r in routines if r.family == family.name]
        if not members:
            continue
        lines.append(f"{INDENT * 2}! ---- {family.title}")
        for routine in members:
            lines += c_interface(routine)
    lines += FATAL_ROOM_INTERFACE.split("\n")[1:]
    lines += [f"{INDENT}end interface", "", "contains"]
    for routine in routines:
        if routine.checked_by_module:
            lines += module_procedure(routine)
    lines += HELPERS.split("\n")
    lines += ["", "end module ekapi"]
    out.write("\n".join(lines) + "\n")
