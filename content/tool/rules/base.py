"""What every rule shares: its sources, its fingerprint, and where its outputs go."""

import dataclasses
import hashlib
import json
from pathlib import Path

from ..errors import BuildError
from ..sources import FileSource, TextSource, bind


def _canonical(value):
    """A JSON-ready form of a rule's field in which each source stands for its content."""
    if isinstance(value, (FileSource, TextSource)):
        return {"source": value.digest()}
    if dataclasses.is_dataclass(value):
        fields = dataclasses.fields(value)
        return {f.name: _canonical(getattr(value, f.name)) for f in fields if f.name != "origin"}
    if isinstance(value, dict):
        return {str(k): _canonical(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_canonical(v) for v in value]
    if isinstance(value, Path):
        return str(value)
    return value


def _bind_value(value, folder, origin):
    if isinstance(value, (str, FileSource, TextSource)) and not isinstance(value, bool):
        return bind(value, folder, origin)
    if isinstance(value, (list, tuple)):
        return type(value)(_bind_value(v, folder, origin) for v in value)
    if dataclasses.is_dataclass(value):
        value.bind(folder, origin)
    return value


@dataclasses.dataclass
class Rule:
    """One recipe of a manifest: sources in, one or more files under the assets folder out.

    Subclasses list the names of their source fields in `SOURCES`; the manifest loader resolves
    those against the manifest's folder.
    """

    SOURCES = ()
    COST = 1

    def __post_init__(self):
        self.origin = Path("?")

    def bind(self, folder, origin):
        self.origin = origin
        for name in self.SOURCES:
            setattr(self, name, _bind_value(getattr(self, name), folder, origin))

    @property
    def name(self):
        return self.outputs()[0]

    def outputs(self):
        raise NotImplementedError

    def build(self, out):
        raise NotImplementedError

    def fingerprint(self, tool_digest):
        body = json.dumps(
            {"rule": type(self).__name__, "fields": _canonical(self), "tool": tool_digest},
            sort_keys=True,
        )
        return hashlib.sha256(body.encode()).hexdigest()

    def pictures(self, out):
        """(label, image) pairs for contact sheets; none unless a rule makes pictures."""
        return []

    def strips(self, out):
        """(label, [images]) film strips for contact sheets."""
        return []


@dataclasses.dataclass
class Part:
    """A named picture inside a rule: an atlas frame, a sheet cell, a skeleton region.

    `english` is the twin drawn for English players; a part that has one carries text.
    """

    name: str
    source: object
    size: tuple = None
    english: object = None

    def bind(self, folder, origin):
        self.source = bind(self.source, folder, origin)
        if self.english is not None:
            self.english = bind(self.english, folder, origin)


def check_distinct(pictures, where, origin):
    """Stops on two pictures of one page that are the same pixels at the same size: a sheet or
    an atlas holds each picture once, so a copy is a cell or frame that was never drawn.

    `pictures` are (what, image) pairs; `what` names the cell or frame and its source."""
    seen = {}
    for what, image in pictures:
        key = hashlib.sha1(repr(image.size).encode() + image.tobytes()).digest()
        if key in seen:
            raise BuildError(origin, f"{where}: {seen[key]} and {what} are the same picture")
        seen[key] = what
