"""Lays built pictures out as the game's screens place them, for looking at them in their
screen: frames are put by the layer coordinates (y up) the screens' code uses."""

from pathlib import Path

from PIL import Image, ImageDraw

from tool import plists


class Atlas:
    """The frames of a built atlas, each untrimmed to its own size."""

    def __init__(self, assets, base):
        page = Image.open(Path(assets) / f"{base}.png").convert("RGBA")
        document = plists.loads((Path(assets) / f"{base}.plist").read_bytes())
        self.frames = {}
        for name, entry in document["frames"].items():
            x, y, w, h = (int(v) for v in entry["rect"].split())
            ox, oy = (float(v) for v in entry["offset"].split())
            sw, sh = (int(v) for v in entry["size"].split())
            whole = Image.new("RGBA", (sw, sh))
            left = round(sw / 2 + ox - w / 2)
            top = round(sh / 2 - oy - h / 2)
            whole.paste(page.crop((x, y, x + w, y + h)), (left, top))
            self.frames[name] = whole

    def __getitem__(self, name):
        return self.frames[name]


class Screen:
    """A 720 x 960 canvas in layer coordinates, y up."""

    def __init__(self, size=(720, 960), colour=(0, 0, 0, 0)):
        self.image = Image.new("RGBA", size, colour)
        self.h = size[1]

    def put(self, picture, x, y, anchor=(0.5, 0.5), flip=False, scale=1.0, opacity=1.0):
        if flip:
            picture = picture.transpose(Image.FLIP_LEFT_RIGHT)
        if scale != 1.0:
            picture = picture.resize((round(picture.width * scale), round(picture.height * scale)))
        if opacity < 1.0:
            alpha = picture.getchannel("A").point(lambda v: round(v * opacity))
            picture = picture.copy()
            picture.putalpha(alpha)
        left = round(x - picture.width * anchor[0])
        top = round(self.h - y - picture.height * (1 - anchor[1]))
        layer = Image.new("RGBA", self.image.size)
        layer.paste(picture, (left, top))
        self.image.alpha_composite(layer)

    def lower_left(self, picture, x, y, **kw):
        self.put(picture, x, y, anchor=(0, 0), **kw)

    def rect(self, x, y, w, h, fill):
        draw = ImageDraw.Draw(self.image)
        draw.rectangle((x, self.h - y - h, x + w - 1, self.h - y - 1), fill=fill)

    def path(self, points, colour, width=3):
        draw = ImageDraw.Draw(self.image)
        draw.line([(x, self.h - y) for x, y in points], fill=colour, width=width)

    def phone(self, left=90, right=630):
        """The part a phone shows, with the cut-off sides dimmed beside it."""
        out = self.image.copy()
        shade = Image.new("RGBA", out.size, (0, 0, 0, 0))
        draw = ImageDraw.Draw(shade)
        draw.rectangle((0, 0, left - 1, out.height), fill=(40, 24, 16, 150))
        draw.rectangle((right, 0, out.width, out.height), fill=(40, 24, 16, 150))
        out.alpha_composite(shade)
        return out
