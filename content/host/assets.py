"""The desktop host's own pictures: the panel and buttons of the dialogs that the window draws
in place of the phone's (the exit question, the review request, shares and notices), and the
strip of its one-line notices. They carry no words: the host sets its captions at run time, in
the game's language."""

from tool.kit import button, palette, shapes
from tool.kit.panel import panel
from tool.kit.svg import Doc, el
from tool.recipes import atlas, composed, frame

PANEL = (500, 340)
TALL_PANEL = (500, 470)
BUTTON = (210, 80)
WIDE_BUTTON = (400, 70)
NOTICE = (500, 70)


def blank_button(name, size, style):
    return frame(name, composed(name, button.draw(*size, "", style)), size=size)


def notice_strip():
    """An ink slab with a thin cream line inside, for a line of cream words."""
    w, h = NOTICE
    doc = Doc(w, h)
    body = shapes.slab(3, 3, w - 6, h - 10, (h - 10) / 2, soft=0.6)
    inner = shapes.slab(9, 8, w - 18, h - 20, (h - 20) / 2, soft=0.6)
    doc.add(
        el(
            "path",
            d=shapes.slab(3, 7, w - 6, h - 10, (h - 10) / 2, soft=0.6),
            fill=palette.INK,
            opacity=palette.SHADOW_OPACITY,
        ),
        el("path", d=body, fill=palette.INK, opacity=0.92),
        el("path", d=inner, fill="none", stroke=palette.CREAM_SHADE, stroke_width=1.4, opacity=0.7),
    )
    return frame("host_notice.png", composed("host notice", str(doc)), size=NOTICE)


OUTPUTS = [
    atlas(
        "image/host_dialog",
        [
            frame("host_dialog_panel.png", composed("host panel", panel(*PANEL)), size=PANEL),
            frame(
                "host_dialog_panel_tall.png",
                composed("host tall panel", panel(*TALL_PANEL)),
                size=TALL_PANEL,
            ),
            blank_button("host_button_primary.png", BUTTON, button.PRIMARY),
            blank_button("host_button_secondary.png", BUTTON, button.SECONDARY),
            blank_button("host_button_primary_wide.png", WIDE_BUTTON, button.PRIMARY),
            blank_button("host_button_secondary_wide.png", WIDE_BUTTON, button.SECONDARY),
            notice_strip(),
        ],
    )
]
