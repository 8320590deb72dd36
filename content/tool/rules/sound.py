"""Tunes and effects: ABC scores played by the General MIDI font, or synthesised in Python.

Every sound is one of four kinds, each with its own treatment:

| kind          | made by                     | channels | length                  | level        |
|---------------|-----------------------------|----------|-------------------------|--------------|
| music loop    | `tune`                      | stereo   | its whole bars, folded  | music        |
| music once    | `jingle`                    | stereo   | to its last ring        | music        |
| effect        | `effect`, `synth`           | mono     | to its last ring        | effect       |
| effect loop   | `effect`/`synth`, loop=True | mono     | its bars, or as written | effect loop  |
"""

import dataclasses
import tempfile

import numpy as np

from .. import abc, audio
from ..errors import BuildError
from .base import Rule

MUSIC = (-17.0, 3.0)  # target dB of full scale, over the loudest window of so many seconds
EFFECT = (-15.0, 0.05)
EFFECT_LOOP = (-18.0, 3.0)  # a steady sound is heard as louder than a blip of the same peak
MUSIC_QUALITY = 3  # oggenc's scale: about 110 kbit/s for stereo, plenty for these soft tunes
EFFECT_QUALITY = 4


@dataclasses.dataclass
class Tune(Rule):
    """A score rendered to Ogg; `tempo`, `transpose` and `programs` make a variant of it."""

    out: str
    score: object
    loop: bool = True
    music: bool = True
    tempo: float = 1.0
    transpose: int = 0
    programs: dict = None
    SOURCES = ("score",)
    COST = 10

    def outputs(self):
        return [self.out]

    def build(self, out):
        label = self.score.label
        text = self.score.read()
        if self.tempo != 1.0 or self.transpose or self.programs:
            varied = abc.vary(text.decode(), label, self.tempo, self.transpose, self.programs)
            text = varied.encode()
        with tempfile.TemporaryDirectory() as workdir:
            samples, seconds = audio.render_abc(text, label, workdir)
        finish(self, samples, seconds, out)


@dataclasses.dataclass
class Synth(Rule):
    """An effect computed by a script's function (`render` unless named) of the sample rate.

    It returns samples from -1 to 1; a loop returns exactly one turn, made to join its start.
    """

    out: str
    script: object
    render: str = "render"
    loop: bool = False
    SOURCES = ("script",)
    COST = 2

    music = False

    def outputs(self):
        return [self.out]

    def build(self, out):
        namespace = {"np": np}
        label = self.script.label
        try:
            exec(compile(self.script.read(), label, "exec"), namespace)
            samples = np.asarray(namespace[self.render](audio.RATE), dtype=np.float64)
        except BuildError:
            raise
        except Exception as error:
            raise BuildError(label, f"{self.render} failed: {error!r}") from None
        if samples.ndim != 1 or not len(samples) or not np.all(np.isfinite(samples)):
            raise BuildError(label, f"{self.render} must return a row of finite samples")
        finish(self, samples[:, None], len(samples) / audio.RATE, out)


def finish(rule, samples, seconds, out):
    """Loops or trims, mixes effects to mono, sets the level and writes the Ogg file."""
    if not rule.music:
        samples = samples.mean(axis=1, keepdims=True)
    samples = audio.fold_loop(samples, seconds) if rule.loop else audio.trim_tail(samples)
    target, window = MUSIC if rule.music else EFFECT_LOOP if rule.loop else EFFECT
    samples = audio.level(samples, target, window, rule.origin)
    quality = MUSIC_QUALITY if rule.music else EFFECT_QUALITY
    audio.encode_ogg(samples, out / rule.out, quality)


def tune(out, score, tempo=1.0, transpose=0, programs=None):
    """Music that loops without a gap; a variant plays the score `tempo` times as fast,
    `transpose` semitones up, with `programs` {voice name: General MIDI program} swapped in."""
    return Tune(out, score, True, True, tempo, transpose, programs)


def jingle(out, score):
    """Music played once: it keeps the ring of its last chord."""
    return Tune(out, score, False, True)


def effect(out, score, loop=False):
    """An effect from a score: mono; trimmed after its last sound, or looped on its bars."""
    return Tune(out, score, loop, False)


def synth(out, script, render="render", loop=False):
    return Synth(out, script, render, loop)
