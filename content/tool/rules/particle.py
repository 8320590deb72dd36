"""Particle effects: a property list of numbers, strings and bools beside its picture."""

import dataclasses

from .. import plists
from ..errors import BuildError
from ..files import write_bytes
from .base import Rule

NUMBERS = {
    "maxParticles", "duration", "emissionRate", "lifespan", "lifespanVariance", "angle",
    "angleVariance", "speed", "speedVariance", "gravityX", "gravityY", "radialAccel",
    "radialAccelVariance", "tangentialAccel", "tangentialAccelVariance", "startSize",
    "startSizeVariance", "endSize", "endSizeVariance", "startSpin", "startSpinVariance",
    "endSpin", "endSpinVariance", "positionVarianceX", "positionVarianceY",
}  # fmt: skip
COLOURS = {"startColor", "startColorVariance", "endColor", "endColorVariance"}
POSITION_TYPES = ("free", "relative")


def _entry(key, value, origin):
    if key in NUMBERS:
        if isinstance(value, bool) or not isinstance(value, (int, float)):
            raise BuildError(origin, f"particle key {key} wants a number, not {value!r}")
        return value
    if key in COLOURS:
        if len(value) != 4 or not all(0 <= c <= 1 for c in value):
            raise BuildError(origin, f"particle key {key} wants four numbers from 0 to 1")
        return plists.numbers(*value)
    if key == "additive":
        return bool(value)
    if key == "positionType":
        if value not in POSITION_TYPES:
            raise BuildError(origin, f"positionType is free or relative, not {value!r}")
        return value
    raise BuildError(origin, f"unknown particle key {key}")


@dataclasses.dataclass
class Particle(Rule):
    """One effect; `texture` names a picture that another rule builds beside it."""

    out: str
    texture: str
    values: dict

    def outputs(self):
        return [self.out]

    def build(self, out):
        document = {"texture": self.texture}
        for key, value in self.values.items():
            document[key] = _entry(key, value, self.origin)
        write_bytes(out / self.out, plists.dumps(document))


def particle(out, texture, **values):
    return Particle(out, texture, values)
