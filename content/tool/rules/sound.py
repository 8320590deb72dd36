"""Tunes and effects: ABC scores played by the General MIDI font, or synthesised in Python."""

import dataclasses
import tempfile

import numpy as np

from .. import audio
from ..errors import BuildError
from .base import Rule

MUSIC_DB = -17.0
EFFECT_DB = -15.0
MUSIC_WINDOW = 3.0
EFFECT_WINDOW = 0.05


@dataclasses.dataclass
class Tune(Rule):
    """A score rendered to Ogg: a gapless loop for music, trimmed and mono for an effect."""

    out: str
    score: object
    loop: bool = True
    SOURCES = ("score",)
    COST = 10

    def outputs(self):
        return [self.out]

    def build(self, out):
        with tempfile.TemporaryDirectory() as workdir:
            samples, seconds = audio.render_abc(self.score, workdir)
        finish(self, samples, seconds, out)


@dataclasses.dataclass
class Synth(Rule):
    """An effect computed by a script that defines render(rate) -> samples from -1 to 1."""

    out: str
    script: object
    SOURCES = ("script",)
    COST = 2

    def outputs(self):
        return [self.out]

    @property
    def loop(self):
        return False

    def build(self, out):
        namespace = {"np": np}
        label = self.script.label
        try:
            exec(compile(self.script.read(), label, "exec"), namespace)
            samples = np.asarray(namespace["render"](audio.RATE), dtype=np.float64)
        except BuildError:
            raise
        except Exception as error:
            raise BuildError(label, f"render failed: {error!r}") from None
        if samples.ndim == 1:
            samples = np.stack([samples, samples], axis=1)
        finish(self, samples, None, out)


def finish(rule, samples, seconds, out):
    label = rule.origin
    if rule.loop:
        samples = audio.fold_loop(samples, seconds)
        samples = audio.level(samples, MUSIC_DB, MUSIC_WINDOW, label)
    else:
        samples = audio.trim_tail(samples.mean(axis=1, keepdims=True))
        samples = audio.level(samples, EFFECT_DB, EFFECT_WINDOW, label)
    audio.encode_ogg(samples, out / rule.out)


def tune(out, score):
    return Tune(out, score, True)


def effect(out, score):
    """An effect from a score: not looped, trimmed, mono."""
    return Tune(out, score, False)


def synth(out, script):
    return Synth(out, script)
