"""What the checks of tests/api share: the API table, and how they report."""

from __future__ import annotations

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "api"))

from ekapi_table import load  # noqa: E402,F401


def report(problems: list[str], success: str) -> int:
    """Prints the problems, or the success when there are none; the exit status."""
    for problem in problems:
        print(problem, file=sys.stderr)
    if not problems:
        print(success)
    return 1 if problems else 0
