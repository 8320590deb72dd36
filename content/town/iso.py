"""Isometric drawing: walls, roofs and boxes on the map's 30-degree axes, with light from the
upper left (walls facing lower left lit, walls facing lower right in shade, tops lightest)."""

from tool.kit import palette
from tool.kit.svg import el, group

from .geometry import UL, UR

LINE = 2.3
INK = palette.INK


def pt(p):
    return f"{p[0]:.1f} {p[1]:.1f}"


def poly(points, fill, line=LINE, ink=INK, **values):
    d = "M" + "L".join(pt(p) for p in points) + "Z"
    if line:
        return el("path", d=d, fill=fill, stroke=ink, stroke_width=line, **values)
    return el("path", d=d, fill=fill, **values)


def path(points, closed=False):
    return "M" + "L".join(pt(p) for p in points) + ("Z" if closed else "")


def line(points, colour, width, **values):
    return el("path", d=path(points), fill="none", stroke=colour, stroke_width=width, **values)


def rect(x, y, w, h, fill, line=LINE, ink=INK, rx=None, **values):
    """An upright box outlined like the map's shapes, with round corners when `rx` is given."""
    corner = {} if rx is None else {"rx": rx}
    return el(
        "rect",
        x=x,
        y=y,
        width=w,
        height=h,
        **corner,
        fill=fill,
        stroke=ink,
        stroke_width=line,
        **values,
    )


def add(p, q, k=1.0):
    return (p[0] + q[0] * k, p[1] + q[1] * k)


class Face:
    """A vertical wall: `u` runs along `axis` from `origin`, `v` goes up."""

    def __init__(self, origin, axis):
        self.origin, self.axis = origin, axis

    def at(self, u, v):
        return (self.origin[0] + u * self.axis[0], self.origin[1] + u * self.axis[1] - v)

    def quad(self, u0, v0, u1, v1):
        return [self.at(u0, v0), self.at(u1, v0), self.at(u1, v1), self.at(u0, v1)]

    def rect(self, u0, v0, u1, v1, fill, line=LINE, ink=INK, **values):
        return poly(self.quad(u0, v0, u1, v1), fill, line, ink, **values)

    def hline(self, u0, u1, v, colour, width, **values):
        return line([self.at(u0, v), self.at(u1, v)], colour, width, **values)

    def vline(self, u, v0, v1, colour, width, **values):
        return line([self.at(u, v0), self.at(u, v1)], colour, width, **values)


class Plane:
    """A flat plane at height `up`: `a` along UR and `b` along UL from `origin`."""

    def __init__(self, origin, up=0.0):
        self.origin, self.up = origin, up

    def at(self, a, b, up=0.0):
        o = self.origin
        return (o[0] + a * UR[0] + b * UL[0], o[1] + a * UR[1] + b * UL[1] - self.up - up)

    def quad(self, a0, b0, a1, b1):
        return [self.at(a0, b0), self.at(a1, b0), self.at(a1, b1), self.at(a0, b1)]

    def rect(self, a0, b0, a1, b1, fill, line=LINE, ink=INK, **values):
        return poly(self.quad(a0, b0, a1, b1), fill, line, ink, **values)


def walls(base, a, b, h, colour, shade=None, line=LINE):
    """The two walls seen of a box standing on `base` (its lowest corner), a along UR, b along
    UL: returns (parts, left face, right face)."""
    shade = shade or palette.shade(colour, 0.16)
    left = Face(add(base, UL, b), (-UL[0], -UL[1]))  # from the far left corner to the base
    right = Face(base, UR)
    parts = [
        poly(left.quad(0, 0, b, h), colour, line),
        poly(right.quad(0, 0, a, h), shade, line),
    ]
    return parts, left, right


def box(base, a, b, h, colour, top=None, shade=None, line=LINE):
    parts, left, right = walls(base, a, b, h, colour, shade, line)
    roof = Plane(base, h)
    parts.append(roof.rect(0, 0, a, b, top or palette.tint(colour, 0.3), line))
    return group(*parts), left, right, roof


def gable(base, a, b, h, rise, colour, roof, roof_shade=None, along="a", eave=6, line=LINE):
    """A house with a gable roof whose ridge runs along `along` ('a': UR, 'b': UL); the visible
    gable end is the wall across the ridge. Returns (group, left face, right face)."""
    roof_shade = roof_shade or palette.shade(roof, 0.2)
    parts, left, right = walls(base, a, b, h, colour, line=line)
    top = Plane(base, h)
    e = eave
    if along == "a":
        parts.append(poly([left.at(0, h), left.at(b, h), left.at(b / 2, h + rise)], colour, line))
        far = [
            top.at(-e, b + e),
            top.at(a + e, b + e),
            top.at(a + e, b / 2, rise),
            top.at(-e, b / 2, rise),
        ]
        near = [
            top.at(-e, -e),
            top.at(a + e, -e),
            top.at(a + e, b / 2, rise),
            top.at(-e, b / 2, rise),
        ]
        parts += [poly(far, roof, line), poly(near, roof_shade, line)]
    else:
        parts.append(
            poly(
                [right.at(0, h), right.at(a, h), right.at(a / 2, h + rise)],
                palette.shade(colour, 0.16),
                line,
            )
        )
        far = [
            top.at(a + e, -e),
            top.at(a + e, b + e),
            top.at(a / 2, b + e, rise),
            top.at(a / 2, -e, rise),
        ]
        near = [
            top.at(-e, -e),
            top.at(-e, b + e),
            top.at(a / 2, b + e, rise),
            top.at(a / 2, -e, rise),
        ]
        parts += [poly(far, roof_shade, line), poly(near, roof, line)]
    return group(*parts), left, right


def shadow(base, a, b, spread=8, opacity=palette.SHADOW_OPACITY):
    """The soft shadow a box casts to the lower right on the ground."""
    ground = Plane(base)
    pts = [
        ground.at(-2, -2),
        ground.at(a + spread, -2),
        ground.at(a + spread, b - spread),
        ground.at(a, b + 2),
        ground.at(-2, b + 2),
    ]
    return poly(pts, palette.INK, line=0, opacity=opacity)


OUT_LEFT = (-UR[0], -UR[1])  # away from a wall that faces lower left
OUT_RIGHT = (-UL[0], -UL[1])  # away from a wall that faces lower right


def awning(face, out, u0, u1, v, depth, drop, colours, stripes=6, line=LINE):
    """A striped sloping awning from a wall at height v, `depth` out and `drop` down."""
    parts = []
    step = (u1 - u0) / stripes
    for i in range(stripes):
        a, b = u0 + i * step, u0 + (i + 1) * step
        p0, p1 = face.at(a, v), face.at(b, v)
        q1 = (p1[0] + out[0] * depth, p1[1] + out[1] * depth + drop)
        q0 = (p0[0] + out[0] * depth, p0[1] + out[1] * depth + drop)
        parts.append(poly([p0, p1, q1, q0], colours[i % len(colours)], line=0))
    p0, p1 = face.at(u0, v), face.at(u1, v)
    q0 = (p0[0] + out[0] * depth, p0[1] + out[1] * depth + drop)
    q1 = (p1[0] + out[0] * depth, p1[1] + out[1] * depth + drop)
    parts.append(poly([p0, p1, q1, q0], "none", line))
    # a scalloped hem below the front edge
    hem = []
    for i in range(stripes):
        a = (q0[0] + (q1[0] - q0[0]) * i / stripes, q0[1] + (q1[1] - q0[1]) * i / stripes)
        b = (
            q0[0] + (q1[0] - q0[0]) * (i + 1) / stripes,
            q0[1] + (q1[1] - q0[1]) * (i + 1) / stripes,
        )
        mid = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 6)
        hem.append(
            el(
                "path",
                d=f"M{pt(a)}Q{pt(mid)} {pt(b)}Z",
                fill=colours[i % len(colours)],
                stroke=INK,
                stroke_width=line * 0.8,
            )
        )
    return group(*parts, *hem)


def window(face, u0, v0, u1, v1, glass="#BFE6F2", frame=palette.CREAM_LIGHT, bars=True, line=1.6):
    parts = [face.rect(u0, v0, u1, v1, frame, line)]
    parts.append(face.rect(u0 + 2, v0 + 2, u1 - 2, v1 - 2, glass, 0))
    if bars:
        um = (u0 + u1) / 2
        parts.append(face.vline(um, v0 + 2, v1 - 2, frame, 1.6))
    parts.append(
        line_([face.at(u0 + 3, v1 - 4), face.at(u0 + (u1 - u0) * 0.45, v1 - 4)], palette.WHITE, 1.4)
    )
    return group(*parts)


def line_(points, colour, width, **values):
    return line(points, colour, width, **values)
