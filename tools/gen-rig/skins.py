"""Skins: a palette for every colour slot, a hair look, and optional body changes.

Every skin names all ten slots. A skin shows exactly one of its body's hair looks (the first
one when it names none) and any of the optional pieces ("sleeves", "guards"); `scale` grows or
shrinks parts whose names start with the given prefix, for heavier or leaner builds.
"""
from dataclasses import dataclass, field

SLOTS = ("skin", "hair", "cloth", "cloth_dark", "trim", "belt", "boots", "gloves", "eye", "aura")
OPTIONAL = ("sleeves", "guards")
DEFAULT_OUTLINE = "#141019"


@dataclass(frozen=True)
class Skin:
    name: str
    colors: dict
    look: str | None = None
    extras: tuple = ("sleeves",)
    scale: dict = field(default_factory=dict)
    outline: str = DEFAULT_OUTLINE


def palette(skin, hair, cloth, cloth_dark, trim, belt, boots, gloves, eye, aura):
    return dict(zip(SLOTS, (skin, hair, cloth, cloth_dark, trim, belt, boots, gloves, eye, aura)))


DEFAULT = palette("#eebf94", "#3a2418", "#3f6fb5", "#232838", "#e9e2cf", "#b3262e", "#40302a", "#8a5a3b",
                  "#1c1a28", "#8fdcffc8")

# Bulk grows the trunk and the tops of the limbs about their joints; lean trims them.
HEAVY = {"chest": 1.12, "abdomen": 1.12, "pelvis": 1.08, "skirt": 1.08, "upper_arm": 1.12, "sleeve": 1.12,
         "guard": 1.12, "lower_arm": 1.08, "fist": 1.1, "thigh": 1.08}
LEAN = {"chest": 0.93, "abdomen": 0.92, "pelvis": 0.95, "skirt": 0.95, "upper_arm": 0.92, "lower_arm": 0.94,
        "thigh": 0.95, "shin": 0.95}

PALETTE_SKINS = (
    Skin("default", DEFAULT),
    Skin("crimson", palette("#e0ac82", "#ece4d4", "#b52130", "#3a1218", "#f0c040", "#1b1b1f", "#2a1a1a",
                            "#1b1b1f", "#c01020", "#ff6048c8"), look=1, extras=("guards",)),
    Skin("azure", palette("#f3d2b4", "#4fa6e6", "#2f8fd8", "#123a66", "#ffffff", "#eef2f6", "#1a2e50",
                          "#123a66", "#1060c0", "#60c8ffc8"), look=1),
    Skin("jade", palette("#c98e5f", "#183a2c", "#2e9e6a", "#173d2e", "#d9c27a", "#6b3f1f", "#3a2a1c",
                         "#6b3f1f", "#1a6a40", "#70f0a0c8"), look=0, extras=()),
    Skin("violet", palette("#d9b7a0", "#dcdcf0", "#7d3fb5", "#2a1640", "#e0c8ff", "#e0c8ff", "#2a1640",
                           "#4a2a70", "#a040ff", "#c080ffc8"), look=2),
    Skin("amber", palette("#f0c8a0", "#d8562a", "#e0a030", "#5a3210", "#fff0c0", "#5a3210", "#5a3210",
                          "#3a2010", "#2a90c0", "#ffd850c8"), look=0, extras=("sleeves", "guards")),
    Skin("onyx", palette("#8d5a3b", "#0c0c10", "#2a2a31", "#101014", "#c0c0c8", "#8a1c1c", "#101014",
                         "#101014", "#e03030", "#b040ffc8"), look=2, extras=("guards",), outline="#050507"),
    Skin("ivory", palette("#f5d9c0", "#7a4a2a", "#ece6d6", "#8c7c64", "#c8a040", "#8c2a2a", "#6b5a44",
                          "#c8a040", "#406080", "#fff4c0c8"), look=1, extras=()),
    Skin("storm", palette("#e8c4a4", "#c8d8e8", "#4a5560", "#1e242a", "#f0e040", "#f0e040", "#1e242a",
                          "#30363c", "#f0e040", "#e0f060c8"), look=2, extras=("sleeves", "guards")),
)

BUILD_SKINS = (
    Skin("heavy", palette("#c99070", "#22201e", "#6b4a2e", "#2b1e14", "#d8b060", "#202020", "#2b1e14",
                          "#5a3a22", "#241a14", "#ffb050c8"), look=0, extras=("guards",), scale=HEAVY),
    Skin("lean", palette("#f4d6bc", "#f2f0ea", "#2b2f36", "#8c1c2c", "#d0d4dc", "#8c1c2c", "#1a1c20",
                         "#2b2f36", "#6a2030", "#ff8aa0c8"), look=1, extras=(), scale=LEAN),
)

SKINS = PALETTE_SKINS + BUILD_SKINS


def skins_to_json(skins, parts, styles):
    """`parts` in draw order, `styles` the body's hair looks. A look index picks one of them."""
    out = []
    for skin in skins:
        look = styles[skin.look or 0] if not isinstance(skin.look, str) else skin.look
        shown = {look} | set(skin.extras)
        overrides = {}
        for part in parts:
            change = {}
            if part.group is not None and part.group not in shown:
                change["visible"] = False
            for prefix, factor in skin.scale.items():
                if part.name.startswith(prefix):
                    change["scale"] = factor
            if change:
                overrides[part.name] = change
        entry = {"name": skin.name, "colors": dict(skin.colors), "outline": skin.outline}
        if overrides:
            entry["parts"] = overrides
        out.append(entry)
    return out
