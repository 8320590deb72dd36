"""Sources a rule reads: a file beside its manifest, or a text the kit composed."""

import hashlib
from dataclasses import dataclass
from pathlib import Path

from .errors import BuildError


@dataclass(frozen=True)
class FileSource:
    """A file under content/; `origin` is the manifest that names it."""

    path: Path
    origin: Path

    @property
    def label(self):
        return str(self.path)

    def read(self):
        try:
            return self.path.read_bytes()
        except OSError:
            raise BuildError(self.origin, f"missing source {self.path.name}") from None

    def digest(self):
        return hashlib.sha256(self.read()).hexdigest()


@dataclass(frozen=True)
class TextSource:
    """A picture or score composed in a manifest; errors name the manifest and the part."""

    name: str
    text: str
    origin: Path = Path("?")

    @property
    def label(self):
        return f"{self.origin} ({self.name})"

    def read(self):
        return self.text.encode()

    def digest(self):
        return hashlib.sha256(self.read()).hexdigest()


def bind(value, folder, origin):
    """Turns a relative file name into a FileSource; kit texts learn their manifest."""
    if isinstance(value, (FileSource, TextSource)):
        if isinstance(value, TextSource) and value.origin == Path("?"):
            return TextSource(value.name, value.text, origin)
        return value
    return FileSource(folder / value, origin)
