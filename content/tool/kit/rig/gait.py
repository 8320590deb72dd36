"""How a character moves: the numbers that make one walker bouncy and another stiff."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Gait:
    cycle: float = 0.6  # seconds for two steps; at 100 units a second that is about one stride
    bob: float = 1.6  # how far the body rises and falls, units
    stride: float = 24.0  # how far a thigh swings from the side, degrees
    knee: float = 42.0  # how far a knee bends as its foot passes, degrees
    swing: float = 24.0  # how far an arm swings from the side, degrees
    lean: float = 3.0  # forward lean from the side, degrees
    sway: float = 2.2  # side to side tilt from the front, degrees
    lift: float = 3.6  # how far a foot lifts seen from the front, units
    breath: float = 0.018  # how much the chest swells at rest
    hunch: float = 0.0  # a stoop, degrees forward from the side
    spring: float = 1.0  # how high joy jumps, as a factor


PLAIN = Gait()
