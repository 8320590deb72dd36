"""Finds the build descriptions under content/ and reads the rules they declare.

A build description is a file named `assets.py` beside its sources. It imports the rule makers
from `tool.recipes` and lists what it builds in `OUTPUTS`; file names in it are relative to its
folder. A description may import the Python modules beside it as a package named after its
folder (`from food import dishes` in content/food/assets.py). It may also list mock screens
for the contact sheets in `SCENES` (`tool.scene`).
"""

import runpy
import sys
from pathlib import Path

from .errors import BuildError, KitError
from .rules.base import Rule
from .scene import Scene

NAME = "assets.py"
SKIP = {"tool", "__pycache__"}


def find(content):
    """Every build description below `content`, in a fixed order."""
    found = []
    for path in sorted(Path(content).rglob(NAME)):
        if not SKIP.intersection(path.relative_to(content).parts[:-1]):
            found.append(path)
    return found


def load(path, content):
    """The rules of one build description, bound to its folder."""
    return _describe(path, content)[0]


def _describe(path, content):
    """The rules and the scenes of one build description."""
    origin = path.relative_to(content.parent) if content.parent in path.parents else path
    if str(content) not in sys.path:
        sys.path.insert(0, str(content))
    try:
        namespace = runpy.run_path(str(path))
    except BuildError:
        raise
    except KitError as error:
        raise BuildError(origin, str(error)) from None
    except Exception as error:
        raise BuildError(origin, f"cannot be read: {error!r}") from None
    rules = namespace.get("OUTPUTS")
    if not isinstance(rules, list) or not all(isinstance(r, Rule) for r in rules):
        raise BuildError(origin, "OUTPUTS must be a list of rules from tool.recipes")
    for rule in rules:
        rule.bind(path.parent, origin)
    scenes = namespace.get("SCENES", [])
    if not isinstance(scenes, list) or not all(isinstance(s, Scene) for s in scenes):
        raise BuildError(origin, "SCENES must be a list of scenes from tool.scene")
    return rules, scenes


def load_all(content):
    """Every rule under `content`; two rules that write one file stop the build."""
    content = Path(content).resolve()
    rules, owners = [], {}
    for path in find(content):
        for rule in load(path, content):
            for output in rule.outputs():
                if output in owners:
                    raise BuildError(
                        rule.origin, f"{output} is also built by {owners[output].origin}"
                    )
                owners[output] = rule
            rules.append(rule)
    return rules


def load_scenes(content):
    """Every mock screen under `content`, in the order of their build descriptions."""
    content = Path(content).resolve()
    return [s for path in find(content) for s in _describe(path, content)[1]]
