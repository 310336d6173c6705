"""The FORTRAN 77 include file ekapi.inc.

Under FORTRAN's implicit typing every name that begins with E is REAL, so a
program that declares nothing takes every INTEGER result of EkAPI for a REAL
and gets nonsense. The include file declares the type of every function and
makes every routine EXTERNAL. It is fixed form and free form at once:
statements in columns 7 to 72, comments with ! in column 1, no tabs, no
continuation lines.
"""

from __future__ import annotations

from ekapi_table import Api

F77_TYPES = {"int": "INTEGER", "real": "REAL"}
LAST_COLUMN = 72
STATEMENT_INDENT = " " * 6


def statements(keyword: str, names: list[str]) -> list[str]:
    """`keyword` name, name, ... as as many statements as fit in 72 columns."""
    lines, current = [], []
    for name in names:
        candidate = current + [name]
        if len(STATEMENT_INDENT + keyword + " " + ", ".join(candidate)) > LAST_COLUMN:
            lines.append(STATEMENT_INDENT + keyword + " " + ", ".join(current))
            candidate = [name]
        current = candidate
    if current:
        lines.append(STATEMENT_INDENT + keyword + " " + ", ".join(current))
    return lines


HEADER = """! EkAPI for FORTRAN 77: INCLUDE 'ekapi.inc' in each program unit
! that calls EkAPI. It declares the type of every function and makes
! every routine EXTERNAL, so that implicit typing cannot take an
! INTEGER result for a REAL one. Fixed form and free form alike can
! include it."""


def write(api: Api, out, options) -> None:
    routines = api.callable
    lines = HEADER.split("\n")
    for result_type, keyword in F77_TYPES.items():
        names = [r.upper for r in routines if r.is_function and r.returns == result_type]
        lines += statements(keyword, names)
    lines += statements("EXTERNAL", [r.upper for r in routines])
    for line in lines:
        assert len(line) <= LAST_COLUMN and "\t" not in line, line
    out.write("\n".join(lines) + "\n")
