"""Fonts, skeletons and sounds: the formats the engine reads, and the loop's seam."""

import json
import subprocess

import numpy as np
import pytest
from PIL import Image

from tool import audio, midi, runner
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
        ("np.sin(2 * np.pi * 1000 * t) * np.where(t < 0.002, 1, 0.01)", None, -1),  # a click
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
    assert _stat(stats, "Pk lev dB") == pytest.approx(peak, abs=0.8)
    assert _stat(stats, "Pk lev dB") < 0
