"""The result skeleton's pictures and bones: Emi's floor figure from the cast sheet with a head
for each expression she plays, the taiko drum, and Boota in his bowl, cut into regions and
hung on the bones that the motions turn."""

import xml.etree.ElementTree as ElementTree

from result import rig
from result.motions import ANIMATIONS

from tool.kit import portrait
from tool.recipes import composed, region

CAST = "result-cast"
EMI_SHEET = "emi-portraits"


def _text(element):
    return ElementTree.tostring(element, encoding="unicode")


def _strip_ids(element):
    for e in element.iter():
        e.attrib.pop("id", None)
    return element


def figure_region(name, ids, box, extra=""):
    body = "".join(_text(_strip_ids(portrait.part(CAST, i))) for i in ids) + extra
    return rig.region_svg("", box, rig.FIG, body)


def head(expression):
    """Emi's floor head (with the scarf) wearing a portrait expression's face and sign."""
    figure = portrait.part(CAST, "emi-front-head")
    if expression == "happy":
        source = portrait.part(CAST, "emi-posed-head")
        effects = rig.sparkles()
    elif expression == "neutral":
        source, effects = None, ""
    else:
        n = {"determined": 1, "glum": 2, "surprised": 4, "awkward": 5, "teary": 6}[expression]
        source = portrait.part(EMI_SHEET, f"emi-portrait-{n}-head")
        name = f"emi-portrait-{n}-effects"
        effects = _text(portrait.part(EMI_SHEET, name)) if portrait.has(EMI_SHEET, name) else ""
    if source is not None:
        for suffix in ("face", "brows"):
            old, new = portrait.child(figure, suffix), portrait.child(source, suffix)
            if old is not None and new is not None:
                figure[list(figure).index(old)] = new
    if effects:
        figure.append(
            ElementTree.fromstring(f"<g xmlns='http://www.w3.org/2000/svg'>{effects}</g>")
        )
    return rig.region_svg("", rig.BOX["head"], rig.FIG, _text(_strip_ids(figure)))


EXPRESSIONS = ("neutral", "determined", "happy", "surprised", "awkward", "teary", "glum")


def regions():
    found = [
        region(f"emi_{name}", composed(f"emi {name}", figure_region(
            name, [f"emi-front-{part}"], rig.BOX[name])), rig.size_of(rig.BOX[name], rig.FIG))
        for name, part in (("hair", "hair-back"), ("body", "body"))
    ] + [
        region("drum", composed("drum", rig.drum()), rig.DRUM),
        region("drum_hit", composed("drum hit", rig.hit()), rig.HIT),
    ]  # fmt: skip
    for side in ("arm_r", "arm_l"):
        svg = figure_region(side, [f"emi-front-{side.replace('_', '-')}"], rig.BOX[side],
                            rig.stick(side))  # fmt: skip
        found.append(region(f"emi_{side}", composed(f"emi {side}", svg),
                            rig.size_of(rig.BOX[side], rig.FIG)))  # fmt: skip
    for expression in EXPRESSIONS:
        found.append(region(f"emi_head_{expression}", composed(f"emi head {expression}",
                            head(expression)), rig.size_of(rig.BOX["head"], rig.FIG)))  # fmt: skip
    for name, part in (("pig", "pig"), ("bowl", "bowl"), ("bowl_back", "bowl-back"),
                       ("trotters", "trotters"), ("tail", "tail")):  # fmt: skip
        svg = rig.region_svg(
            "",
            rig.BOX[name],
            rig.PIG,
            _text(_strip_ids(portrait.part(CAST, f"narrator-portrait-{part}"))),
        )
        found.append(region(f"boota_{name}", composed(f"boota {name}", svg),
                            rig.size_of(rig.BOX[name], rig.PIG)))  # fmt: skip
    return found


def attachment(region_name, box, pivot, to_space, scale):
    return {
        "region": region_name,
        "at": rig.place(box, pivot, to_space),
        "size": rig.size_of(box, scale),
    }


def result_rig():
    f, p = rig.fig, rig.pig
    hips = f(*rig.BODY_PIVOT)
    bones = [
        {"name": "root"},
        {"name": "drum", "parent": "root", "at": list(rig.DRUM_AT)},
        {"name": "emi", "parent": "root", "at": [rig.HIPS[0], rig.HIPS[1] - 40]},
        {"name": "emi-body", "parent": "emi", "at": [0, 40]},
        {"name": "emi-head", "parent": "emi-body", "at": rig.rel(f(*rig.NECK), hips)},
        {"name": "emi-arm-r", "parent": "emi-body", "at": rig.rel(f(*rig.SHOULDER_R), hips)},
        {"name": "emi-arm-l", "parent": "emi-body", "at": rig.rel(f(*rig.SHOULDER_L), hips)},
        {"name": "boota", "parent": "root", "at": list(rig.BOWL_FOOT)},
        {"name": "boota-pig", "parent": "boota", "at": rig.rel(p(*rig.PIG_PIVOT), rig.BOWL_FOOT)},
    ]
    foot = lambda x, y: p(x, y)  # noqa: E731
    slots = [
        ("boota-tail", "boota-pig", "tail"),
        ("boota-bowl-back", "boota", "bowl_back"),
        ("boota-pig", "boota-pig", "pig"),
        ("boota-bowl", "boota", "bowl"),
        ("boota-trotters", "boota-pig", "trotters"),
        ("emi-hair-back", "emi-head", "hair"),
        ("emi-body", "emi-body", "body"),
        ("emi-head", "emi-head", "head"),
        ("drum", "drum", None),
        ("hit", "drum", None),
        ("emi-arm-r", "emi-arm-r", "arm_r"),
        ("emi-arm-l", "emi-arm-l", "arm_l"),
    ]
    pivots = {
        "emi-head": rig.NECK,
        "emi-body": rig.BODY_PIVOT,
        "emi-arm-r": rig.SHOULDER_R,
        "emi-arm-l": rig.SHOULDER_L,
        "boota": (0, 175),
        "boota-pig": rig.PIG_PIVOT,
    }
    skin, slot_list = {}, []
    for slot, bone, box in slots:
        if slot == "drum":
            skin[slot] = {"drum": {"region": "drum", "size": list(rig.DRUM)}}
            picture_name = "drum"
        elif slot == "hit":
            skin[slot] = {"hit": {"region": "drum_hit", "at": [4, 26], "size": list(rig.HIT)}}
            picture_name = "hit"
        elif slot == "emi-head":
            skin[slot] = {
                f"head-{e}": attachment(f"emi_head_{e}", rig.BOX["head"], rig.NECK, f, rig.FIG)
                for e in EXPRESSIONS
            }
            picture_name = "head-neutral"
        elif bone.startswith("boota"):
            skin[slot] = {slot: attachment(f"boota_{box}", rig.BOX[box], pivots[bone], foot,
                                           rig.PIG)}  # fmt: skip
            picture_name = slot
        else:
            skin[slot] = {slot: attachment(f"emi_{box}", rig.BOX[box], pivots[bone], f, rig.FIG)}
            picture_name = slot
        entry = {"name": slot, "bone": bone, "picture": picture_name}
        if slot == "hit":
            entry["tint"] = "ffffff00"
        slot_list.append(entry)
    return {
        "bones": bones,
        "slots": slot_list,
        "skins": {"default": skin},
        "events": [rig.EVENT],
        "animations": ANIMATIONS,
    }
