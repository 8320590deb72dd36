"""How a character moves: the numbers that make one walker bouncy and another stiff."""

import math
from dataclasses import dataclass

SPEED = 100.0  # units a second that every walker crosses the floor at
LEG = 31.0  # hip to ankle, units


@dataclass(frozen=True)
class Gait:
    cycle: float = 0.6  # seconds for two steps; at 100 units a second that is about one stride
    bob: float = 1.6  # how far the body rises and falls, units
    knee: float = 42.0  # how far a knee bends as its foot passes, degrees
    swing: float = 24.0  # how far an arm swings from the side, degrees
    lean: float = 3.0  # forward lean from the side, degrees
    sway: float = 2.2  # side to side tilt from the front, degrees
    lift: float = 3.6  # how far a foot lifts seen from the front, units
    breath: float = 0.018  # how much the chest swells at rest
    hunch: float = 0.0  # a stoop, degrees forward from the side
    spring: float = 1.0  # how high joy jumps, as a factor
    speed: float = SPEED  # units a second the walker crosses the floor at

    @property
    def stride(self):
        """How far a thigh swings either way seen from the side, degrees: as far as keeps the
        foot on the ground still while the body walks on at its speed."""
        return math.degrees(math.asin(min(1.0, self.speed * self.cycle / 4 / LEG)))


PLAIN = Gait()
