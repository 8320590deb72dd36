"""Pictures and sounds that look or sound alike: python3 -m review.likeness ASSETS.

Every named picture (a single picture, a sheet's cell, an atlas frame) is compared with every
other of its size, and every sound with every other of about its length. A pair is listed when
it is a copy (the same pixels or samples), or a mere recolouring (the same outline, and each
colour of one stands for one colour of the other) or a sound that follows the same loudness
over time with the same spectrum, perhaps shifted in pitch. Pairs that are one picture by
design pass (see `exempt`). Exits 1 when it lists a pair.
"""

import argparse
import hashlib
import math
import re
import subprocess
import sys
from collections import defaultdict
from itertools import combinations
from pathlib import Path

import numpy as np
from PIL import Image

from tool import manifest
from tool.rules.picture import Sheet

CONTENT = Path(__file__).resolve().parent.parent
SMALL = 384  # pictures are compared at most this wide or high: enough for a caption's letters
OUTLINE = 0.97  # the share of solid pixels two outlines must have in common to be one
REMAP = 0.45  # bits of uncertainty left about one's colour given the other's
EXPLAINED = 0.8  # the share of the differing pixels that the colour map must explain
RATE = 11025
BANDS = 72  # nine a octave
SHIFT = 12  # bands a sound may be pitched up or down
BLUR = np.array([1, 2, 3, 2, 1]) / 9  # so that a pure tone's shift lands between bands
ALIKE = 0.93  # correlation of loudness curves and of spectrograms


TWIN = re.compile(r"_e(?=(\.png)?(/|#|$))")
STATE = re.compile(r"_(on|off)(?=\.png$)")


# Pairs that are one picture by design, each with why.
SAME = {
    ("icon/pomeldy-512.png", "image/icon.png"): "the launcher's largest icon is the game's own",
    (
        "cooking_cell_textures/cooking_cell_label_next_rank_pieces.png",
        "cooking_cell_textures/cooking_cell_label_pieces.png",
    ): "the cooking cell's unit word, 杯, after the next-rarity count and after the count",
}

# Pictures told apart by one part of their name, the `variant` group, that are one drawing
# in other colours by design, each with why.
VARIANTS = {
    re.compile(r"map_textures(_e)?/map_car_(?P<variant>\d)[ud]\.png"): (
        "the town's cars are one model in six colours; a car picks its frames by its colour"
    ),
}


def _variants(x, y):
    for pattern in VARIANTS:
        found = [pattern.fullmatch(label) for label in (x, y)]
        if all(found):
            a, b = (m.string[: m.start("variant")] + m.string[m.end("variant") :] for m in found)
            if a == b:
                return True
    return False


def exempt(x, y):
    """Pairs that are one picture by design: those of `SAME` and `VARIANTS`, a picture and its
    English twin, a button and its pressed state, and the kit's one piece for one role in
    several screens' atlases (`bookstore_button_back_off.png` and
    `foodstore_button_back_off.png`)."""
    if (x, y) in SAME or (y, x) in SAME or _variants(x, y):
        return True
    x, y = (STATE.sub("", TWIN.sub("", label)) for label in (x, y))
    if x == y:
        return True
    if "/" not in x or "/" not in y:
        return False
    a, b = (label.rpartition("/")[2] for label in (x, y))
    if "_" not in a or "_" not in b:
        return False
    return a.partition("_")[2] == b.partition("_")[2] or a.endswith("_" + b) or b.endswith("_" + a)


def named_pictures(rules, out):
    """(label, RGBA image) for every picture a player is shown by name."""
    for rule in rules:
        if isinstance(rule, Sheet):
            page = Image.open(out / rule.out).convert("RGBA")
            w, h = rule.cell
            columns = rule.columns or len(rule.cells)
            for i in range(len(rule.cells)):
                x, y = (i % columns) * w, (i // columns) * h
                yield f"{rule.out}#{i}", page.crop((x, y, x + w, y + h))
            continue
        for label, image in rule.pictures(out):
            if label.endswith(".png"):
                yield label, image.convert("RGBA")


class Look:
    """A picture reduced to what the comparison needs."""

    def __init__(self, image):
        pixels = np.asarray(image, dtype=np.uint8).copy()
        pixels[pixels[..., 3] == 0] = 0
        self.size = image.size
        self.digest = hashlib.sha1(pixels.tobytes()).hexdigest()
        small = Image.fromarray(pixels)
        if max(small.size) > SMALL:
            scale = SMALL / max(small.size)
            small = small.resize(
                (max(1, round(small.width * scale)), max(1, round(small.height * scale))),
                Image.NEAREST,
            )
        rgba = np.asarray(small, dtype=np.int32)
        self.alpha = rgba[..., 3] / 255.0
        self.colour = (rgba[..., 0] // 32) * 64 + (rgba[..., 1] // 32) * 8 + rgba[..., 2] // 32
        self.ink = np.unique(self.colour[self.alpha > 0.5]).size
        self.edges = _edges(self.colour)


def _edges(labels):
    """Where the colour changes from a pixel to its right or lower neighbour."""
    edges = np.zeros(labels.shape, dtype=bool)
    edges[:, :-1] |= labels[:, :-1] != labels[:, 1:]
    edges[:-1, :] |= labels[:-1, :] != labels[1:, :]
    return edges


def _grown(mask):
    """The mask and its eight neighbours, so that edges an anti-aliased pixel apart meet."""
    grown = mask.copy()
    grown[1:, :] |= mask[:-1, :]
    grown[:-1, :] |= mask[1:, :]
    wide = grown.copy()
    wide[:, 1:] |= grown[:, :-1]
    wide[:, :-1] |= grown[:, 1:]
    return wide


def _entropy(counts):
    p = counts[counts > 0] / counts.sum()
    return float(-(p * np.log2(p)).sum())


def recoloured(a, b):
    """True when b is a with its colours swapped one for one (or the same)."""
    solid = (a.alpha > 0.5) & (b.alpha > 0.5)
    either = (a.alpha > 0.5) | (b.alpha > 0.5)
    if solid.sum() < 16 or solid.sum() < OUTLINE * either.sum():
        return False
    ca, cb = a.colour[solid], b.colour[solid]
    joint = np.unique(ca * 512 + cb, return_counts=True)[1]
    both = _entropy(joint)
    given_a = both - _entropy(np.unique(ca, return_counts=True)[1])
    given_b = both - _entropy(np.unique(cb, return_counts=True)[1])
    if max(given_a, given_b) >= REMAP:
        return False
    # Where the two differ, away from the edges that anti-aliasing blends, the colour map must
    # say why: another caption's letter or a drawn detail differs where the map is the same.
    differ = solid & (a.colour != b.colour) & ~(a.edges | b.edges)
    if not differ.any():
        return False  # they differ only in lines: other letters or details, not colours
    return (
        min(
            _explained(a.colour, b.colour, solid, differ),
            _explained(b.colour, a.colour, solid, differ),
        )
        > EXPLAINED
    )


def _explained(one, other, solid, differ):
    """The share of `differ` where `other` has the colour that `one`'s colour mostly maps to."""
    pairs, counts = np.unique(one[solid] * 512 + other[solid], return_counts=True)
    mapped = np.full(512, -1)
    for pair, count in sorted(zip(pairs, counts), key=lambda item: item[1]):
        mapped[pair // 512] = pair % 512
    return float((mapped[one[differ]] == other[differ]).mean())


def picture_pairs(pictures):
    """(kind, label, label) for copies and recolourings among the named pictures."""
    looks = {label: Look(image) for label, image in pictures}
    by_size = defaultdict(list)
    for label, look in looks.items():
        by_size[look.size].append(label)
    found = []
    for labels in by_size.values():
        for x, y in combinations(sorted(labels), 2):
            if exempt(x, y):
                continue
            a, b = looks[x], looks[y]
            if a.digest == b.digest:
                found.append(("copy", x, y))
            elif a.ink > 1 and recoloured(a, b):
                found.append(("recoloured", x, y))
    return found


class Listen:
    """A sound reduced to its loudness over time and its spectrogram in log-spaced bands."""

    def __init__(self, path):
        raw = subprocess.run(
            ["sox", str(path), "-t", "f32", "-r", str(RATE), "-c", "1", "-"],
            check=True,
            capture_output=True,
        ).stdout
        samples = np.frombuffer(raw, dtype=np.float32)
        self.digest = hashlib.sha1(samples.tobytes()).hexdigest()
        self.seconds = samples.size / RATE
        hop, window = 256, 1024
        count = max(1, (samples.size - window) // hop + 1)
        frames = np.stack(
            [samples[i * hop : i * hop + window] for i in range(count)]
            if samples.size >= window
            else [np.pad(samples, (0, window - samples.size))]
        )
        spectrum = np.abs(np.fft.rfft(frames * np.hanning(window), axis=1))
        edges = np.geomspace(2, spectrum.shape[1] - 1, BANDS + 1).astype(int)
        bands = np.stack(
            [spectrum[:, lo : max(lo + 1, hi)].mean(axis=1) for lo, hi in zip(edges, edges[1:])],
            axis=1,
        )
        bands = np.apply_along_axis(lambda row: np.convolve(row, BLUR, mode="same"), 1, bands)
        self.bands = np.log10(bands + 1e-5)
        self.loudness = np.log10(np.sqrt((frames**2).mean(axis=1)) + 1e-5)


def _correlation(x, y):
    x, y = x - x.mean(), y - y.mean()
    scale = math.sqrt(float((x * x).sum() * (y * y).sum()))
    return float((x * y).sum()) / scale if scale else 1.0


def sound_alike(a, b):
    """The pair's likeness: the lower of its loudness and best pitch-shifted spectrum match."""
    n = min(len(a.loudness), len(b.loudness))
    loud = _correlation(a.loudness[:n], b.loudness[:n])
    best = -1.0
    for shift in range(-SHIFT, SHIFT + 1):
        lo, hi = max(0, shift), BANDS + min(0, shift)
        best = max(best, _correlation(a.bands[:n, lo:hi], b.bands[:n, lo - shift : hi - shift]))
    return min(loud, best)


def sound_pairs(folder):
    """(kind, name, name) for copies and sound-alikes among the sounds."""
    listens = {
        p.relative_to(folder.parent).as_posix(): Listen(p) for p in sorted(folder.glob("*.ogg"))
    }
    found = []
    for x, y in combinations(sorted(listens), 2):
        a, b = listens[x], listens[y]
        if a.digest == b.digest:
            found.append(("copy", x, y))
        elif abs(a.seconds - b.seconds) <= 0.1 * max(a.seconds, b.seconds):
            likeness = sound_alike(a, b)
            if likeness > ALIKE:
                found.append((f"alike {likeness:.2f}", x, y))
    return found


def main(argv=None):
    parser = argparse.ArgumentParser(prog="python3 -m review.likeness", description=__doc__)
    parser.add_argument("assets", type=Path)
    args = parser.parse_args(argv)
    rules = manifest.load_all(CONTENT)
    pictures = list(named_pictures(rules, args.assets))
    found = picture_pairs(pictures) + sound_pairs(args.assets / "sound")
    for kind, x, y in found:
        print(f"{kind}: {x} ~ {y}")
    print(f"{len(found)} pairs among {len(pictures)} pictures and the sounds")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
