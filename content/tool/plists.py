"""Property lists the way the engine reads them: XML, keys sorted, no dates."""

import plistlib


def dumps(value):
    return plistlib.dumps(value, fmt=plistlib.FMT_XML, sort_keys=True)


def loads(data):
    return plistlib.loads(data)


def numbers(*values):
    """A "x y" string with whole numbers written without a point."""
    return " ".join(f"{v:g}" for v in values)
