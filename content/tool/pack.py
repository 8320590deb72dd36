"""Packs rectangles onto one page: a skyline packer over a sorted list, so the result repeats."""

from dataclasses import dataclass

MAX_PAGE = 4096
_WIDTHS = (64, 128, 256, 384, 512, 768, 1024, 1536, 2048, 3072, 4096)


@dataclass(frozen=True)
class Placed:
    name: str
    x: int
    y: int
    w: int
    h: int


def _skyline_place(skyline, w, h, width):
    """The best (x, y, index) to put a w x h box on the skyline, lowest top first, then leftmost."""
    best = None
    for i, (x, _, _) in enumerate(skyline):
        if x + w > width:
            break
        y, remaining, j = 0, w, i
        while remaining > 0:
            y = max(y, skyline[j][1])
            remaining -= skyline[j][2]
            j += 1
        if best is None or (y + h, x) < (best[1] + h, best[0]):
            best = (x, y, i)
    return best


def _raise_skyline(skyline, x, top, w):
    """Puts a segment [x, x + w) at height `top`, cutting the segments it covers."""
    out = []
    for sx, sy, sw in skyline:
        end = sx + sw
        if end <= x or sx >= x + w:
            out.append((sx, sy, sw))
            continue
        if sx < x:
            out.append((sx, sy, x - sx))
        if end > x + w:
            out.append((x + w, sy, end - x - w))
    out.append((x, top, w))
    out.sort()
    merged = [out[0]]
    for sx, sy, sw in out[1:]:
        px, py, pw = merged[-1]
        if py == sy and px + pw == sx:
            merged[-1] = (px, py, pw + sw)
        else:
            merged.append((sx, sy, sw))
    return merged


def _pack_width(boxes, width):
    skyline = [(0, 0, width)]
    placed = []
    for name, w, h in boxes:
        spot = _skyline_place(skyline, w, h, width)
        if spot is None:
            return None
        x, y, _ = spot
        skyline = _raise_skyline(skyline, x, y + h, w)
        placed.append(Placed(name, x, y, w, h))
    return placed


def _pow2(n):
    return 1 << max(0, n - 1).bit_length()


def pack(boxes):
    """Places (name, w, h) boxes without overlap; returns (placements, (page_w, page_h)).

    The boxes are sorted by height, width and name first, and of the page widths tried the one
    whose page needs the least texture memory (then the squarest) wins, so that the same boxes
    always give the same page.
    """
    order = sorted(boxes, key=lambda b: (-b[2], -b[1], b[0]))
    if not order:
        return [], (1, 1)
    best = None
    for width in _WIDTHS:
        if width < max(b[1] for b in order):
            continue
        placed = _pack_width(order, width)
        if placed is None:
            continue
        used_w = max(p.x + p.w for p in placed)
        used_h = max(p.y + p.h for p in placed)
        if used_h > MAX_PAGE:
            continue
        key = (_pow2(used_w) * _pow2(used_h), max(used_w, used_h), used_w * used_h, used_w)
        if best is None or key < best[0]:
            best = (key, placed, (used_w, used_h))
    if best is None:
        raise ValueError(f"the pictures do not fit on a {MAX_PAGE} x {MAX_PAGE} page")
    return best[1], best[2]
