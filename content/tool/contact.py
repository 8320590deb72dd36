"""Contact sheets of pictures, film strips of animations and mock screens, for looking at what
was built."""

from collections import defaultdict
from pathlib import Path

from PIL import Image, ImageDraw

from . import fonts, pngio, scene

SHEET_WIDTH = 1600
LABEL = 13
PAD = 12
BACKGROUND = (251, 233, 198, 255)
CHECKS = ((238, 226, 205, 255), (250, 244, 232, 255))


def _checker(size, cell=8):
    tile = Image.new("RGBA", size, CHECKS[0])
    draw = ImageDraw.Draw(tile)
    for y in range(0, size[1], cell):
        for x in range((y // cell % 2) * cell, size[0], 2 * cell):
            draw.rectangle((x, y, x + cell - 1, y + cell - 1), fill=CHECKS[1])
    return tile


def _tile(label, image):
    image = image.convert("RGBA")
    if image.width > SHEET_WIDTH - 2 * PAD:
        scale = (SHEET_WIDTH - 2 * PAD) / image.width
        image = image.resize((round(image.width * scale), round(image.height * scale)))
    font = fonts.face(LABEL)
    width = max(image.width, round(font.getlength(label)))
    tile = Image.new("RGBA", (width, image.height + LABEL + 9), BACKGROUND)
    back = _checker(image.size)
    back.alpha_composite(image)
    tile.paste(back, (0, 0))
    ImageDraw.Draw(tile).text((0, image.height + 3), label, font=font, fill=(74, 42, 30, 255))
    return tile


def sheet(tiles):
    """Lays tiles out in rows, left to right, on the paper colour."""
    rows, row, width = [], [], PAD
    for tile in tiles:
        if row and width + tile.width + PAD > SHEET_WIDTH:
            rows.append(row)
            row, width = [], PAD
        row.append(tile)
        width += tile.width + PAD
    if row:
        rows.append(row)
    height = PAD + sum(max(t.height for t in r) + PAD for r in rows)
    page = Image.new("RGBA", (SHEET_WIDTH, height), BACKGROUND)
    y = PAD
    for r in rows:
        x = PAD
        for tile in r:
            page.paste(tile, (x, y))
            x += tile.width + PAD
        y += max(t.height for t in r) + PAD
    return page


def strip(frames):
    w, h = frames[0].size
    row = Image.new("RGBA", (len(frames) * (w + 4) - 4, h), BACKGROUND)
    for i, frame in enumerate(frames):
        row.paste(frame, (i * (w + 4), 0))
    return row


def write(rules, out, folder, scenes=()):
    """One sheet per build description, one strip per animation, one picture per mock screen;
    returns the files written."""
    folder = Path(folder)
    grouped = defaultdict(list)
    written = []
    for rule in rules:
        name = str(Path(rule.origin).parent).replace("/", "_").replace("\\", "_")
        grouped[name].extend(_tile(label, image) for label, image in rule.pictures(out))
        for label, frames in rule.strips(out):
            path = folder / ("strip_" + label.replace("/", "_").replace(" ", "_") + ".png")
            pngio.save(_tile(label, strip(frames)), path)
            written.append(path)
    for name, tiles in sorted(grouped.items()):
        if tiles:
            path = folder / f"{name}.png"
            pngio.save(sheet(tiles), path)
            written.append(path)
    for mock in scenes:
        path = folder / f"scene_{mock.name}.png"
        pngio.save(scene.render(mock, out), path)
        written.append(path)
    return written
