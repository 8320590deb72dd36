"""Files that go into the assets as they are: the system font and its licence."""

import dataclasses

from ..files import write_bytes
from .base import Rule


@dataclasses.dataclass
class Copy(Rule):
    out: str
    source: object
    SOURCES = ("source",)

    def outputs(self):
        return [self.out]

    def build(self, out):
        write_bytes(out / self.out, self.source.read())


def copy(out, source):
    return Copy(out, str(source))
