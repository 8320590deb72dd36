"""The one error a broken source raises: it names the file to fix."""


class BuildError(Exception):
    """A source that cannot be built; `source` is the file to look at."""

    def __init__(self, source, message):
        super().__init__(source, message)
        self.source = str(source)
        self.message = message

    def __str__(self):
        return f"{self.source}: {self.message}"


class KitError(ValueError):
    """Raised by the kit while composing a picture; the manifest loader names the source."""
