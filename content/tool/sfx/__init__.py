"""A small kit for the effects that are synthesised: time, envelopes, tones, noise, voices, rooms.

An effect script (`synth(...)` in a build description) imports it, `from tool import sfx`, and
returns mono samples from its render function. Everything runs at the game's rate and draws its
randomness from seeded generators, so the same script always gives the same samples.
"""

from .core import RATE, clock, curve, envelope, fade, glide, length, mix, place, seeded, silence
from .core import tame
from .noise import band, crackle, filtered, highpass, lowpass, moving_band, moving_lowpass
from .noise import passband, shaped, white
from .space import echo, room
from .tone import blip, fm, modes, phase, saw, sine, square
from .voice import VOWELS, vowels, voice

__all__ = [
    "RATE", "VOWELS", "band", "blip", "clock", "crackle", "curve", "echo", "envelope", "fade",
    "filtered", "fm", "glide", "highpass", "length", "lowpass", "mix", "modes", "moving_band",
    "moving_lowpass", "passband", "phase", "place", "room", "saw", "seeded", "shaped", "silence",
    "sine", "square", "tame", "voice", "vowels", "white",
]  # fmt: skip
