"""Writing files whole or not at all."""

import os
from pathlib import Path


def write_bytes(path, data):
    """Writes through a temporary file, so that an interrupted build leaves no half file."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.part")
    temporary.write_bytes(data)
    os.replace(temporary, path)
