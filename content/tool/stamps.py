"""Stamps: one small file per rule holding the fingerprint its outputs were built from."""

import hashlib
import json
from pathlib import Path

from .files import write_bytes

FOLDER = ".stamps"
TOOL = Path(__file__).resolve().parent


def tool_digest():
    """A hash of the builder's own code, so that a change to it rebuilds what it made."""
    digest = hashlib.sha256()
    for path in sorted(TOOL.rglob("*.py")):
        relative = path.relative_to(TOOL)
        if relative.parts[0] == "tests":
            continue
        digest.update(str(relative).encode() + b"\0" + path.read_bytes() + b"\0")
    return digest.hexdigest()


def _path(out, name):
    return Path(out) / FOLDER / (hashlib.sha1(name.encode()).hexdigest() + ".json")


def read(out, name):
    try:
        return json.loads(_path(out, name).read_text())
    except (OSError, ValueError):
        return None


def is_fresh(out, rule, fingerprint):
    stamp = read(out, rule.name)
    if not stamp or stamp.get("fingerprint") != fingerprint:
        return False
    return all((Path(out) / o).exists() for o in rule.outputs())


def write(out, rule, fingerprint):
    body = {"rule": rule.name, "fingerprint": fingerprint, "outputs": rule.outputs()}
    write_bytes(_path(out, rule.name), json.dumps(body, sort_keys=True).encode())


def forget(out, name):
    _path(out, name).unlink(missing_ok=True)


def prune(out, names):
    """Deletes what rules no longer declared had built, and their stamps; returns the files."""
    removed = []
    folder = Path(out) / FOLDER
    for path in sorted(folder.glob("*.json")) if folder.exists() else []:
        try:
            stamp = json.loads(path.read_text())
        except ValueError:
            path.unlink()
            continue
        if stamp.get("rule") in names:
            continue
        for output in stamp.get("outputs", []):
            (Path(out) / output).unlink(missing_ok=True)
            removed.append(output)
        path.unlink()
    return removed
