"""The report sheet: a ledger page on the diner's counter, its title, the labels of its eight
rows in both languages, and its two buttons.

Places come from the layout: labels stand from x 111 with their lower edges between 295 and
731, the values end at 609, the title sits at (207, 860) in Japanese and (130, 851) in English,
the leaderboard button at (433, 794) and the back button 7 above the bottom of the game area.
"""

from setting import options, settings
from story import sets
from tool.kit import button, icons, palette, panel, rooms
from tool.kit.motifs import blossom
from tool.kit.kitchen import bilingual, label, title_plate
from tool.kit.svg import Doc, el, group
from tool.recipes import atlas, composed, picture

LABEL = (300, 32)
ROWS = [
    ("report_label_shop_rank.png", "お店のランク", "Shop rank"),
    ("report_label_today_sales.png", "今日の売り上げ", "Today's sales"),
    ("report_label_total_sales.png", "売り上げの合計", "Total sales"),
    ("report_label_number_of_visitors.png", "来てくれたお客さん", "Visitors"),
    ("report_label_number_of_menus.png", "見つけたメニュー", "Dishes found"),
    ("report_label_number_of_tables.png", "テーブルの数", "Tables"),
    ("report_label_need_exp.png", "次のランクまで", "To the next rank"),
    ("report_label_total_paly_time.png", "遊んだ時間", "Time played"),
]


def ledger():
    """The sheet behind the figures: the room, a wooden frame round a ruled cream page."""
    w, h = sets.SIZE
    doc = Doc(w, h)
    doc.add(el("rect", x=0, y=0, width=w, height=h, fill=palette.WOOD_DARK))
    doc.add(rooms.planks(0, h))
    page = panel.panel(530, 760)
    inner = page[page.index(">", page.index("<svg")) + 1 : page.rindex("</svg>")]
    doc.add(group(inner, transform="translate(95 60)"))
    # A rule just under each row (the next rank's under its figure, a line lower), so the
    # groups of rows stand apart; the rows' places are the scene's, counted from the bottom.
    for y in (235, 307, 343, 379, 451, 487, 598, 671):
        doc.add(el("path", d=f"M110 {y}H610", stroke=palette.CREAM_SHADE, stroke_width=2))
    doc.add(_seal(520, 752))
    return str(doc)


def _seal(cx, cy):
    """The diner's seal stamped on the page's foot: a bowl in a vermilion double ring, a little
    askew and not quite full of ink, as a stamp leaves it."""
    ring = group(
        el("circle", cx=0, cy=0, r=50, fill="none", stroke=palette.VERMILION, stroke_width=5),
        el("circle", cx=0, cy=0, r=41, fill="none", stroke=palette.VERMILION, stroke_width=2),
        group(icons.bowl(fill=palette.VERMILION), transform="scale(1.7) translate(0 1)"),
    )
    return group(
        group(blossom(-62, -40, 0.5), blossom(-80, -14, 0.35, turn=30)),
        group(ring, opacity=0.78),
        transform=f"translate({cx} {cy}) rotate(-9)",
    )


def frames():
    out = [
        bilingual(
            "report_title.png",
            None,
            lambda lang: title_plate(
                *((306, 70) if lang == "ja" else (460, 80)),
                "お店のきろく" if lang == "ja" else "Report of the Diner",
                30,
            ),
        ),
        button.button("report_button_back.png", (300, 80), "もどる", "Back", button.SECONDARY),
        button.button("report_button_ranking.png", (150, 56), "ランキング", "Ranking", button.INDIGO),
    ]
    for name, japanese, english in ROWS:
        out.append(
            bilingual(
                name,
                LABEL,
                lambda lang, j=japanese, e=english: label(*LABEL, j if lang == "ja" else e, 22),
            )
        )
    return out


OUTPUTS = [
    atlas("image/report_textures", frames()),
    picture("image/report_background.png", composed("report sheet", ledger()), sets.SIZE),
    *settings.OUTPUTS,
    *options.OUTPUTS,
]
