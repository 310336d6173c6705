"""How every generator writes its output: through a temporary file beside it,
leaving an unchanged file alone so that what depends on it is not rebuilt."""

from __future__ import annotations

import os
import tempfile
from pathlib import Path


def write_if_changed(path: Path, emit) -> None:
    """Writes what `emit(out)` writes into `path`, unless `path` already holds it."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", dir=path.parent, delete=False) as out:
        new = Path(out.name)
        try:
            emit(out)
        except BaseException:
            new.unlink()
            raise
    if path.exists() and path.read_bytes() == new.read_bytes():
        new.unlink()
    else:
        os.replace(new, path)
