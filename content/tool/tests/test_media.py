"""Fonts, skeletons and sounds: the formats the engine reads, and the loop's seam."""

import json
import subprocess
import zlib

import numpy as np
import pytest
from PIL import Image

from tool import abc, audio, midi, pngio, runner
from tool.rules.glyphs import PRINTABLE, read_fnt

from .conftest import square


def build(content):
    report = runner.build(content.root, content.out, 1, log=lambda line: None)
    return report


def test_the_bitmap_font_has_every_printable_character_in_white(content):
    content.write(
        "font/assets.py",
        """
        from tool.recipes import bitmap_font
        OUTPUTS = [bitmap_font("image/f.fnt", size=24, bold=1)]
    """,
    )
    assert not build(content).errors
    chars, _, common = read_fnt((content.out / "image/f.fnt").read_text())
    assert sorted(chars) == [ord(c) for c in PRINTABLE]
    page = Image.open(content.out / "image" / common["page"]).convert("RGBA")
    a = chars[ord("A")]
    glyph = page.crop((a["x"], a["y"], a["x"] + a["width"], a["y"] + a["height"]))
    colours = {
        rgb for rgb, alpha in zip(glyph.convert("RGB").getdata(), glyph.getdata()) if alpha[3]
    }
    assert colours == {(255, 255, 255)}
    assert 0 < a["height"] <= int(common["lineHeight"]) and a["xadvance"] > 0


RIG = """
    from tool.recipes import region, skeleton
    RIG = {
        "bones": [{"name": "root"}, {"name": "arm", "parent": "%s", "at": [0, 20]}],
        "slots": [{"name": "arm", "bone": "arm", "picture": "arm"}],
        "skins": {"default": {"arm": {"arm": {"region": "arm", "at": [0, 10], "size": [10, 20]}}}},
        "animations": {"wave": {"length": 1.0, "bones": {"arm": {"turn": [
            [0, 0, "inout"], [0.5, 60, "inout"], [1.0, 0]]}}}},
    }
    OUTPUTS = [skeleton("skeleton/guy", RIG, [region("arm", "arm.svg", (10, 20))])]
"""


def test_a_skeleton_builds_its_three_files_and_its_film_strip_moves(content):
    content.write("rig/assets.py", RIG % "root")
    content.write("rig/arm.svg", square(10, 20))
    assert not build(content).errors
    rig = json.loads((content.out / "skeleton/guy.json").read_text())
    assert rig["format"] == 1 and [b["name"] for b in rig["bones"]] == ["root", "arm"]
    atlas = (content.out / "skeleton/guy.atlas").read_text().splitlines()
    assert atlas[0].startswith("page guy.png ") and atlas[1].startswith("region arm 1 1 10 20")
    from tool import manifest

    (rule,) = manifest.load_all(content.root)
    ((label, frames),) = rule.strips(content.out)
    assert label == "skeleton/guy wave" and len(frames) == 8
    assert frames[0].tobytes() != frames[4].tobytes(), "the arm is raised half way through"


def test_a_rig_that_names_an_unknown_bone_stops_the_build(content):
    content.write("rig/assets.py", RIG % "shoulder")
    content.write("rig/arm.svg", square(10, 20))
    (error,) = build(content).errors
    assert "content/rig/assets.py: bone arm comes before its parent" in error


def test_the_loop_folds_its_tail_onto_its_start():
    seconds = 1.0
    length = audio.RATE
    samples = np.zeros((length + 300, 2))
    samples[5] = 0.25
    samples[length + 10] = 0.5  # what rang on past the end
    loop = audio.fold_loop(samples, seconds)
    assert loop.shape == (length, 2)
    assert loop[10, 0] == 0.5 and loop[5, 0] == 0.25


def test_a_score_loops_on_its_whole_bars(tmp_path):
    score = "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:G\nG A B | d3 | B A G | G2 z |\n"
    (tmp_path / "s.abc").write_text(score)
    subprocess.run(["abc2midi", "s.abc", "-o", "s.mid"], cwd=tmp_path, capture_output=True)
    timing = midi.timing((tmp_path / "s.mid").read_bytes())
    assert timing.loop_seconds() == pytest.approx(4 * 3 * 60 / 90)


def _stat(stats, name):
    return float(next(line for line in stats.splitlines() if line.startswith(name)).split()[3])


@pytest.mark.parametrize(
    "signal,rms,peak",
    [
        ("3.0 * np.sin(2 * np.pi * 440 * t)", -15, -12),  # too loud: brought to the target
        ("np.sin(2 * np.pi * 1000 * t) * np.where(t < 0.002, 1, 0.01)", None, -1.8),  # a click
    ],
)
def test_an_effect_is_levelled_and_never_clips(content, signal, rms, peak):
    content.write(
        "fx/assets.py",
        """
        from tool.recipes import synth
        OUTPUTS = [synth("sound/beep.ogg", "beep.py")]
    """,
    )
    content.write(
        "fx/beep.py",
        f"""
        import numpy as np
        def render(rate):
            t = np.arange(rate // 10) / rate
            return {signal}
    """,
    )
    assert not build(content).errors
    stats = subprocess.run(
        ["sox", str(content.out / "sound/beep.ogg"), "-n", "stats"], capture_output=True, text=True
    ).stderr
    if rms is not None:
        assert _stat(stats, "RMS lev dB") == pytest.approx(rms, abs=1)
    assert _stat(stats, "Pk lev dB") == pytest.approx(peak, abs=0.5)
    assert _stat(stats, "Pk lev dB") < audio.PEAK_LIMIT_DB


def _decoded(path):
    raw = subprocess.run(["sox", str(path), "-t", "f32", "-"], capture_output=True).stdout
    return np.frombuffer(raw, "<f4")


LOOPS = """
    from tool.recipes import effect, synth
    OUTPUTS = [effect("sound/roll.ogg", "roll.abc", loop=True),
               synth("sound/hum.ogg", "hum.py", loop=True)]
"""
ROLL = "X:1\nM:2/4\nL:1/16\nQ:1/4=120\nK:C\n%%MIDI channel 10\nD,,D,,D,,D,, D,,D,,D,,D,, |\n"
HUM = """
    from tool import sfx
    def render(rate):
        t = sfx.clock(1.5)
        return sfx.band(sfx.white(1.5, sfx.seeded(1)), 200, 900, loop=True) * (1 + 0 * t)
"""


def test_looped_effects_keep_their_length_and_join_without_a_jump(content):
    content.write("fx/assets.py", LOOPS)
    content.write("fx/roll.abc", ROLL)
    content.write("fx/hum.py", HUM)
    assert not build(content).errors
    for name, seconds in (("roll", 1.0), ("hum", 1.5)):
        samples = _decoded(content.out / f"sound/{name}.ogg")
        assert len(samples) == round(seconds * audio.RATE), f"{name} is one whole turn"
        steps = np.abs(np.diff(samples))
        seam = abs(float(samples[0]) - float(samples[-1]))
        assert seam <= np.percentile(steps, 99), f"{name} jumps where it starts again"


def test_a_variant_plays_the_same_notes_faster_and_higher_but_not_the_drums(tmp_path):
    score = (
        'X:1\nM:4/4\nL:1/4\nQ:1/4=100\nK:C\nV:1 name="tune"\n%%MIDI program 79\nC E G c |\n'
        'V:2 name="drums"\n%%MIDI channel 10\nC,, C,, C,, C,, |\n'
    )
    timings, notes = [], []
    for text in (score, abc.vary(score, "s.abc", tempo=1.5, transpose=2, programs={"tune": 56})):
        (tmp_path / "s.abc").write_text(text)
        subprocess.run(["abc2midi", "s.abc", "-o", "s.mid"], cwd=tmp_path, capture_output=True)
        data = (tmp_path / "s.mid").read_bytes()
        timings.append(midi.timing(data).loop_seconds())
        played = [(b, data[i + 1]) for i, b in enumerate(data[:-2]) if b >> 4 == 9 and data[i + 2]]
        notes.append(sorted(set(played)))
        programs = {data[i + 1] for i, b in enumerate(data[:-1]) if b >> 4 == 0xC}
    assert timings[1] == pytest.approx(timings[0] / 1.5, rel=0.01)
    tune, drums = 0x90, 0x99
    assert [n + 2 for s, n in notes[0] if s == tune] == [n for s, n in notes[1] if s == tune]
    assert [n for s, n in notes[0] if s == drums] == [n for s, n in notes[1] if s == drums]
    assert programs == {56}


def test_pictures_come_back_exactly_and_only_with_filters_cheap_to_undo():
    rng = np.random.default_rng(7)
    noise = rng.integers(0, 256, (37, 29, 4), dtype=np.uint8)
    ramp = np.zeros((40, 33, 4), dtype=np.uint8)
    ramp[..., 0] = np.arange(33)[None, :] * 7
    ramp[..., 1] = np.arange(40)[:, None] * 5
    ramp[..., 3] = 255
    for pixels in (noise, ramp, np.zeros((1, 1, 4), dtype=np.uint8)):
        data = pngio.encode(Image.fromarray(pixels, "RGBA"))
        assert np.array_equal(np.asarray(pngio.decode(data)), pixels)
        idat = data[data.index(b"IDAT") + 4 :]
        h, w = pixels.shape[:2]
        rows = zlib.decompressobj().decompress(idat)[: h * (w * 4 + 1)]
        assert {rows[y * (w * 4 + 1)] for y in range(h)} <= {0, 1, 2}
