"""The maker's logo for the logo scene, shown on white: a steaming bowl whose chopsticks make
the V of Vornakest, above the studio's name."""

from tool.kit import lettering, motifs, palette, shapes
from tool.kit.shade import ground_shadow, shaded
from tool.kit.svg import Doc, el, group
from tool.recipes import composed, picture

SIZE = (400, 370)
NAME = "Vornakest"
RIM = "M12 55A52 26 0 0 0 116 55H128V-40H0V55Z"


def chopstick(doc, x0, y0, x1, y1, width):
    """A tapered stick from its thick end (x0, y0) to its tip (x1, y1)."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    nx, ny = -dy / length, dx / length
    w0, w1 = width / 2, width / 4
    d = (
        f"M{x0 + nx * w0:.1f} {y0 + ny * w0:.1f}L{x1 + nx * w1:.1f} {y1 + ny * w1:.1f}"
        f"Q{x1 + dx / length * 2:.1f} {y1 + dy / length * 2:.1f} {x1 - nx * w1:.1f} "
        f"{y1 - ny * w1:.1f}L{x0 - nx * w0:.1f} {y0 - ny * w0:.1f}"
        f"Q{x0 - dx / length * 3:.1f} {y0 - dy / length * 3:.1f} {x0 + nx * w0:.1f} "
        f"{y0 + ny * w0:.1f}Z"
    )
    return shaded(doc, d, palette.WOOD, palette.WOOD_DARK, line=2.6, shift=(-1, -1.5))


def mark(doc, cx, top):
    """The bowl of rice with its chopsticks in a V and steam, about 190 wide."""
    scale = 1.5
    x, y = cx - 64 * scale, top + 40
    place = f"translate({x:.1f} {y:.1f}) scale({scale})"
    # The rice shows above the bowl's front rim only, as on the dishes of the sheets.
    above_rim = doc.uid("rim")
    doc.define(el("clipPath", el("path", d=RIM, transform=place), id=above_rim))
    tip_y = y + 34 * scale
    return group(
        motifs.use(doc, "steam", transform=f"translate({cx - 40} {top + 22}) scale(1.7)"),
        motifs.use(doc, "steam", transform=f"translate({cx + 36} {top + 16}) scale(2.1)"),
        motifs.use(doc, "bowl-waves", transform=place),
        chopstick(doc, cx - 60, top - 24, cx - 8, tip_y, 9),
        chopstick(doc, cx + 60, top - 24, cx + 8, tip_y, 9),
        group(
            motifs.use(doc, "rice", transform=f"translate({x:.1f} {y - 4:.1f}) scale({scale})"),
            clip_path=f"url(#{above_rim})",
        ),
        motifs.blossom(cx + 44, y + 80 * scale, 1.1, palette.CREAM, turn=20),
    )


def wordmark(doc, cx, baseline, size):
    lettering.check_fit(NAME, size, SIZE[0] - 24, "the maker's logo")
    underline = f"M{cx - 90} {baseline + 16}Q{cx} {baseline + 24} {cx + 90} {baseline + 16}"
    return group(
        lettering.letter(NAME, cx, baseline, size, palette.INK),
        el("path", d=underline, fill="none", stroke=palette.VERMILION, stroke_width=5),
        el("path", d=shapes.blob(cx + 104, baseline + 14, 5, 5), fill=palette.LANTERN),
    )


def vornakest():
    doc = Doc(*SIZE)
    cx = SIZE[0] / 2
    doc.add(
        ground_shadow(cx, 264, 80, 8),
        mark(doc, cx, 50),
        wordmark(doc, cx, 334, 54),
    )
    return composed("vornakest", str(doc))


OUTPUTS = [picture("android/vornakest.png", vornakest(), SIZE)]
