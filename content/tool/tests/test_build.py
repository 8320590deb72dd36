"""The builder end to end on small sources: what it writes, and how a broken source stops it."""

import plistlib

import pytest
from PIL import Image

from tool import runner

from .conftest import square

ATLAS = """
    from tool.recipes import atlas, frame
    OUTPUTS = [atlas("image/speak", [
        frame("speak_next.png", "next.svg", english="next_e.svg"),
        frame("speak_skip.png", "skip.svg"),
    ])]
"""


def build(content, jobs=2):
    return runner.build(content.root, content.out, jobs, log=lambda line: None)


def test_atlas_twins_hold_the_same_trimmed_frames(content):
    content.write("speak/assets.py", ATLAS)
    content.write("speak/next.svg", square(30, 20))
    content.write("speak/next_e.svg", square(30, 20, "#2F4B7C"))
    content.write("speak/skip.svg", square(16, 24))
    report = build(content)
    assert not report.errors
    documents = {}
    for base in ("speak", "speak_e"):
        document = plistlib.loads((content.out / f"image/{base}.plist").read_bytes())
        page = Image.open(content.out / f"image/{base}.png")
        assert document["page"] == {"file": f"{base}.png", "size": f"{page.width} {page.height}"}
        documents[base] = document["frames"]
    assert documents["speak"].keys() == documents["speak_e"].keys()
    entry = documents["speak"]["speak_next.png"]
    assert entry["size"] == "30 20" and entry["offset"] == "0 0"
    assert entry["rect"].split()[2:] == ["26", "16"]
    x, y, w, h = (int(v) for v in documents["speak_e"]["speak_next.png"]["rect"].split())
    page = Image.open(content.out / "image/speak_e.png").convert("RGBA")
    assert page.getpixel((x, y)) == (47, 75, 124, 255)
    assert page.getpixel((x - 1, y)) == page.getpixel((x, y)), "the edge is extruded"


BROKEN = [
    (
        "duplicate frame",
        {
            "ui/assets.py": """
            from tool.recipes import atlas, frame
            OUTPUTS = [atlas("image/ui", [frame("a.png", "a.svg"), frame("a.png", "b.svg")])]
         """,
            "ui/a.svg": square(),
            "ui/b.svg": square(),
        },
        "content/ui/assets.py: two frames are named a.png",
    ),
    (
        "copied frame",
        {
            "ui/assets.py": """
            from tool.recipes import atlas, frame
            OUTPUTS = [atlas("image/ui", [frame("a.png", "a.svg"), frame("b.png", "b.svg")])]
         """,
            "ui/a.svg": square(),
            "ui/b.svg": square(),
        },
        "content/ui/assets.py: image/ui: a.png (",
    ),
    (
        "copied cell",
        {
            "ui/assets.py": """
            from tool.recipes import sheet
            OUTPUTS = [sheet("image/s.png", ["a.svg", "b.svg", "a.svg"], (16, 16), columns=2)]
         """,
            "ui/a.svg": square(16, 16),
            "ui/b.svg": square(16, 16, "#2F4B7C"),
        },
        "content/ui/assets.py: image/s.png: cell 0 (",
    ),
    (
        "caption too long",
        {
            "ui/assets.py": """
            from tool.kit.button import button
            from tool.recipes import atlas
            OUTPUTS = [atlas("image/ui", [button("ok.png", (120, 50), "はい", "Certainly, yes")])]
         """
        },
        'content/ui/assets.py: the caption "Certainly, yes" of a 120 x 50 button',
    ),
    (
        "malformed svg",
        {
            "ui/assets.py": """
            from tool.recipes import picture
            OUTPUTS = [picture("image/a.png", "a.svg")]
         """,
            "ui/a.svg": "<svg xmlns='http://www.w3.org/2000/svg'><path></svg>",
        },
        "/ui/a.svg: not well-formed SVG",
    ),
    (
        "unknown reference",
        {
            "ui/assets.py": """
            from tool.recipes import picture
            OUTPUTS = [picture("image/a.png", "a.svg")]
         """,
            "ui/a.svg": square().replace("<path", "<path clip-path='url(#gone)'"),
        },
        "/ui/a.svg: unknown reference #gone",
    ),
    (
        "missing source",
        {
            "ui/assets.py": """
            from tool.recipes import picture
            OUTPUTS = [picture("image/a.png", "nowhere.svg")]
         """
        },
        "content/ui/assets.py: missing source nowhere.svg",
    ),
    (
        "short bar in a score",
        {
            "m/assets.py": """
            from tool.recipes import tune
            OUTPUTS = [tune("sound/a.ogg", "a.abc")]
         """,
            "m/a.abc": "X:1\nM:4/4\nL:1/4\nK:C\nV:1\nC D E F | G4 |\nV:2\nC, E, G, | C,4 |\n",
        },
        "content/m/a.abc: Warning in line-char 9-15 : Track 2 is 7",
    ),
    (
        "score abc2midi refuses",
        {
            "m/assets.py": """
            from tool.recipes import effect
            OUTPUTS = [effect("sound/a.ogg", "a.abc")]
         """,
            "m/a.abc": "X:1\nM:4/4\nL:1/4\nK:C\nC D E F | [C E |\n",
        },
        "content/m/a.abc: Error",
    ),
    (
        "variant of a voice the score lacks",
        {
            "m/assets.py": """
            from tool.recipes import tune
            OUTPUTS = [tune("sound/a.ogg", "a.abc", programs={"flute": 73})]
         """,
            "m/a.abc": 'X:1\nM:4/4\nL:1/4\nK:C\nV:1 name="oboe"\n%%MIDI program 68\nC4 |\n',
        },
        "content/m/a.abc: no voice named flute",
    ),
    (
        "effect script without its function",
        {
            "fx/assets.py": """
            from tool.recipes import synth
            OUTPUTS = [synth("sound/a.ogg", "a.py", "boom")]
         """,
            "fx/a.py": "def bang(rate):\n    return [0.5] * 100\n",
        },
        "content/fx/a.py: boom failed",
    ),
    (
        "one output from two rules",
        {
            "a/assets.py": """
            from tool.recipes import picture
            OUTPUTS = [picture("image/a.png", "a.svg")]
         """,
            "b/assets.py": """
            from tool.recipes import picture
            OUTPUTS = [picture("image/a.png", "a.svg")]
         """,
            "a/a.svg": square(),
            "b/a.svg": square(),
        },
        "content/b/assets.py: image/a.png is also built by content/a/assets.py",
    ),
]


@pytest.mark.parametrize("files,message", [b[1:] for b in BROKEN], ids=[b[0] for b in BROKEN])
def test_a_broken_source_stops_the_build_naming_it(content, files, message):
    for relative, text in files.items():
        content.write(relative, text)
    report = build(content)
    assert len(report.errors) == 1
    assert message in report.errors[0]
    assert not report.built


PICTURES = """
    from tool.recipes import picture
    OUTPUTS = [picture("image/a.png", "a.svg"), picture("image/b.png", "b.svg")]
"""


def _bytes(out):
    return {p.relative_to(out): p.read_bytes() for p in sorted(out.rglob("*.png"))}


def test_only_what_changed_is_rebuilt_and_a_rebuild_repeats_the_bytes(content):
    content.write("p/assets.py", PICTURES)
    content.write("p/a.svg", square())
    content.write("p/b.svg", square(fill="#7DB84A"))
    assert sorted(build(content).built) == ["image/a.png", "image/b.png"]
    first = _bytes(content.out)

    assert build(content).built == []
    content.write("p/b.svg", square(fill="#2F4B7C"))
    report = build(content)
    assert report.built == ["image/b.png"] and report.fresh == ["image/a.png"]

    content.write("p/b.svg", square(fill="#7DB84A"))
    build(content)
    assert _bytes(content.out) == first

    content.write("p/assets.py", PICTURES.replace(', picture("image/b.png", "b.svg")', ""))
    report = build(content)
    assert report.removed == ["image/b.png"]
    assert not (content.out / "image/b.png").exists()


def test_a_deleted_output_is_rebuilt(content):
    content.write("p/assets.py", PICTURES)
    content.write("p/a.svg", square())
    content.write("p/b.svg", square())
    build(content)
    (content.out / "image/a.png").unlink()
    assert build(content).built == ["image/a.png"]
