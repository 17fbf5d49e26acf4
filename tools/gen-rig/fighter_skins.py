"""The roster's own skins: one per power level of every fighter, named after the level's asset.

Each fighter has one look (FIGHTERS): a palette, a hair look of its own body, the optional pieces
it wears and a build. Every level of the fighter wears that look with the power-up applied: hair
brightening toward the fighter's aura, trim and eyes tinted by it, the outline glowing in it, the
orbs in the level's KI colour, and at the top level of a fighter with more than one the changes its
look names (a bigger hair look, shoulder guards). Both rigs carry every level skin; a hair look is
written for the fighter's own body and the other body shows the look at the same position in its
list, so a brute-bodied fighter drawn on the standard rig still wears a matching figure.
"""
import colorsys
import json
import pathlib
from dataclasses import dataclass, field

import bodies
import skins

ROOT = pathlib.Path(__file__).resolve().parents[2]
ROSTER = ROOT / "tools" / "gen-roster" / "roster.json"
COMBAT_DATA = ROOT / "assets" / "CharacterInfo"

BODIES = {body.name: body for body in (bodies.FIGHTER, bodies.BRUTE)}

# How far a level's hair moves toward the aura's light tint, by how far up its levels it is
# (0 at the first level, 1 at the top); dark hair turns to a glowing tint at the top.
HAIR_STEP = 0.72
TRIM_STEP = 0.7       # trim toward a bright aura colour
EYE_STEP = 0.9        # eyes toward a bright aura glow
OUTLINE_STEP = 0.7    # the outline toward a dark aura tint, which reads as a rim of light
# Clenched hands big enough to read as stone or iron at fight size.
BIG_FISTS = {"fist": 1.3, "thumb": 1.3}


@dataclass(frozen=True)
class Look:
    """A fighter at its first level. Colours are "#rrggbb"; `hair_look` is one of its body's styles."""
    skin: str
    hair: str
    cloth: str
    cloth_dark: str
    trim: str
    belt: str
    boots: str
    gloves: str
    eye: str
    hair_look: str
    extras: tuple = ("sleeves",)
    build: dict = field(default_factory=dict)
    top_look: str | None = None  # the hair look of the top level, when it changes
    top_extras: tuple = ()       # pieces the top level adds
    power_hair: str | None = None  # the hair colour the top level moves toward; None: the aura's light tint


FIGHTERS = {
    "Ardan": Look("#eebf94", "#2a1a12", "#e07a1f", "#1d2a4a", "#2a4a8a", "#2a4a8a", "#2a3450", "#2a4a8a",
                  "#1c1a28", "spiky", top_look="crest", power_hair="#ffd84a"),
    "Sefa": Look("#f3d2b4", "#183c44", "#26a69a", "#0e3a38", "#f4f8f6", "#f4f8f6", "#143a40", "#f4f8f6",
                 "#0e5a50", "tail", extras=(), build=skins.LEAN),
    "Grumhal": Look("#c9906a", "#4a3a30", "#7c766c", "#3a3630", "#c07a3a", "#3a2a1e", "#3a3630", "#a8a498",
                    "#2a1a10", "mohawk", extras=("guards",), build=BIG_FISTS, power_hair="#ff8a30"),
    "Lirien": Look("#f3d2b4", "#7a4a2a", "#3d5fa8", "#18264a", "#e8eef8", "#e8eef8", "#18264a", "#e8eef8",
                   "#2a5ab0", "tail", build=skins.LEAN),
    "Tovik": Look("#e0ac82", "#15110f", "#c0282a", "#3a0e10", "#1a1a1e", "#1a1a1e", "#1a1a1e", "#f0e8dc",
                  "#1a1a1e", "spiky", extras=(), top_look="crest", power_hair="#ff3a1a"),
    "Ombrel": Look("#c99a6a", "#241a30", "#6a5a8a", "#1d1226", "#b89ad8", "#8a8a96", "#1d1226", "#2a1a36",
                   "#6a3aa0", "tail"),
    "Okrund": Look("#b07850", "#141010", "#2a48b0", "#121e4a", "#f0c030", "#f0c030", "#121e4a", "#e8dcc0",
                   "#1a1410", "topknot", extras=(), build=skins.HEAVY),
    "Yselle": Look("#f5d9c0", "#e070b8", "#8a2a9a", "#300e38", "#f8e0f4", "#f8e0f4", "#300e38", "#f8e0f4",
                   "#a02090", "crest", build=skins.LEAN),
    "Corvane": Look("#eec6a4", "#101424", "#1f2233", "#0b0c14", "#c8203c", "#c8203c", "#0b0c14", "#2a2d40",
                    "#c8203c", "crest", extras=("guards",), power_hair="#e01a40"),
    "Dashka": Look("#d9a070", "#c8582a", "#c8e030", "#2a3410", "#1a1a1e", "#1a1a1e", "#f0f0ec", "#1a1a1e",
                   "#2a6a20", "tail", extras=(), build=skins.LEAN),
    "Marrowgrin": Look("#b4ac94", "#2a2a22", "#3a4232", "#1a1e16", "#ece2c6", "#5a3a22", "#2a2e22", "#ddd2b4",
                       "#a0b020", "bald", extras=("guards", "sleeves"), build=skins.HEAVY, top_look="mohawk"),
    "Quillon": Look("#eebf94", "#0f1a26", "#4a7890", "#1a2a34", "#40c8d8", "#1a2a34", "#1a2a34", "#c8d4e0",
                    "#1a5a6a", "spiky", top_extras=("guards",)),
    "Ferrant": Look("#a09890", "#3a3a3e", "#8a3a1e", "#3a1a10", "#6a6e78", "#2a2a2e", "#3a3c42", "#5a5e68",
                    "#d04020", "bald", extras=("guards",), build=BIG_FISTS),
    "Solenne": Look("#a8704a", "#f0c848", "#f4ecd0", "#a07020", "#e0a020", "#e06020", "#a07020", "#e0a020",
                    "#c07010", "tail", extras=(), build=skins.LEAN, top_look="crest"),
    "Rukhar": Look("#d9a070", "#c02818", "#6a4028", "#2a1810", "#d8c8a8", "#3a2416", "#3a2416", "#3a2416",
                   "#3a1a10", "crest", extras=("guards",), power_hair="#ffa020"),
    "Veyla": Look("#f3d2b4", "#bfead8", "#eef4f0", "#3a7a6a", "#5ac8a8", "#5ac8a8", "#3a7a6a", "#eef4f0",
                  "#2a8a6a", "tail", extras=(), build=skins.LEAN, power_hair="#40ffc0"),
    "Osgren": Look("#d9a878", "#ece8e0", "#c8781e", "#6a3a10", "#8a5a2a", "#5a3a1e", "#4a3626", "#8a6a4a",
                   "#3a2a1a", "bald", top_extras=("guards",)),
    "Talmira": Look("#c99a6a", "#e88aa8", "#1f6a8a", "#0c2a3a", "#f07aa0", "#f4f0e8", "#0c2a3a", "#f4f0e8",
                    "#1f6a8a", "tail", top_extras=("guards",), power_hair="#ffe0f0"),
    "Wisplen": Look("#e8e4f0", "#7ff0ff", "#3a4a6a", "#161e30", "#a8f4ff", "#a8f4ff", "#161e30", "#3a4a6a",
                    "#40e0ff", "crest", extras=(), build=skins.LEAN, power_hair="#ffffff"),
    "Cindral": Look("#eec6a4", "#ff6a20", "#2e2a2a", "#151212", "#ff8a30", "#ff8a30", "#151212", "#4a2a20",
                    "#ff6a20", "spiky", extras=(), build=skins.LEAN, top_look="crest",
                    power_hair="#ffd040"),
    "Durmond": Look("#8a5a3a", "#2a2018", "#5a4a36", "#2a2218", "#c09440", "#2a2218", "#3a3024", "#c09440",
                    "#1a1410", "topknot", extras=("guards",), build=skins.HEAVY, top_look="mohawk"),
    "Ishvane": Look("#a8704a", "#14121a", "#c0c8dc", "#4a4a6a", "#7a88ff", "#4a4a6a", "#4a4a6a", "#c0c8dc",
                    "#5a6ae0", "tail", extras=()),
    "Kestrane": Look("#e0ac82", "#8a5a2a", "#8a4a2a", "#2e1a10", "#f0e6c8", "#f0e6c8", "#3a2010", "#3a2010",
                     "#e0b020", "crest", build=skins.LEAN, power_hair="#f0c040"),
    "Vorhalt": Look("#eec6a4", "#1a0f24", "#3c1458", "#120a1c", "#d0a030", "#d0a030", "#18141e", "#3a1a50",
                    "#a040e0", "crest", extras=("sleeves", "guards")),
    "Brannoc": Look("#b07850", "#3a2a1a", "#c8a878", "#5a4020", "#5a3a22", "#3a2a1a", "#3a2a1a", "#e8dcc8",
                    "#2a1a10", "spiky", extras=(), build=skins.HEAVY, top_look="crest",
                    power_hair="#f07a2a"),
    "Nocthera": Look("#f5d9c0", "#1a2050", "#241a4a", "#0a0820", "#c0c8f0", "#7050c0", "#0a0820", "#241a4a",
                     "#4060ff", "tail", build=skins.LEAN),
    "Orrimund": Look("#eab890", "#9a9a9a", "#4a5868", "#1e2630", "#d8b040", "#6a1a1a", "#1e2630", "#5a3a22",
                     "#2a3a4a", "spiky", extras=("sleeves", "guards"), build=skins.HEAVY),
    "Phaelis": Look("#f3d2b4", "#f0e4c0", "#c84a70", "#3a0e20", "#f8f0f0", "#f8f0f0", "#3a0e20", "#f8f0f0",
                    "#a02050", "tail", top_extras=("guards",)),
    "Hrodgal": Look("#eab890", "#e0b050", "#2e3a4c", "#141a24", "#f0d030", "#8a6a4a", "#4a3a2a", "#4a3a2a",
                    "#2a6ab0", "mohawk", extras=("guards",), build=skins.HEAVY),
    "Temmet": Look("#d9a070", "#c07030", "#b8963a", "#4a3a20", "#d08040", "#4a3a20", "#4a3a20", "#b8963a",
                   "#40c080", "spiky", extras=("guards",), build=skins.LEAN, top_look="crest",
                   power_hair="#ff9a40"),
    "Auvelle": Look("#eebf94", "#c8d8ff", "#e8dcb8", "#2a3a6a", "#2a4ab0", "#2a4ab0", "#2a3a6a", "#e8dcb8",
                    "#3a6ae0", "crest"),
    "Skalt": Look("#eab890", "#e8d8a0", "#4a4440", "#201c1a", "#b01818", "#b01818", "#201c1a", "#d8c8b0",
                  "#b01818", "crest", extras=(), power_hair="#fff4c8"),
    "Mirelle": Look("#c99a6a", "#1e2e1e", "#5a6a30", "#1e2410", "#a070d0", "#a070d0", "#1e2410", "#3a2a4a",
                    "#8040c0", "tail"),
    "Hobbard": Look("#f0c4a0", "#9a5a2a", "#f0ece2", "#b8b0a0", "#d03a30", "#d03a30", "#3a3a40", "#2e2e34",
                    "#2a4a8a", "topknot", extras=(), build={**skins.HEAVY, **BIG_FISTS}),
    "Tiaso": Look("#7a4a30", "#1a1410", "#2f7a3a", "#10281a", "#e8d040", "#6a4020", "#4a3020", "#6a4020",
                  "#1a1410", "spiky", extras=(), top_look="crest"),
    "Xantivar": Look("#b8b0c8", "#f0f0ff", "#1a1028", "#08040e", "#b060ff", "#b060ff", "#08040e", "#1a1028",
                     "#d080ff", "spiky", extras=("guards",), top_look="crest",
                     power_hair="#a050ff"),
    "Boss15": Look("#f3d2b4", "#e0f4ff", "#6ab4e0", "#1a3a5a", "#ffffff", "#1a3a5a", "#f4f8ff", "#f4f8ff",
                   "#40a0e0", "spiky", extras=("sleeves", "guards"), top_look="crest"),
}


def _rgb(hex_colour):
    return tuple(int(hex_colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5))


def _hex(rgb, alpha=None):
    channels = [max(0, min(255, round(c * 255.0))) for c in rgb]
    if alpha is not None:
        channels.append(max(0, min(255, round(alpha * 255.0))))
    return "#" + "".join(f"{c:02x}" for c in channels)


def _mix(a, b, amount):
    return _hex(tuple(x + (y - x) * amount for x, y in zip(_rgb(a), _rgb(b))))


def _hsv(hue_deg, saturation, value):
    return _hex(colorsys.hsv_to_rgb((hue_deg % 360) / 360.0, saturation, value))


def _ki_colour(level_name):
    """The level's own KI colour, so the orbs in the fists match the blasts they become."""
    path = COMBAT_DATA / f"{level_name}.json"
    try:
        colour = json.loads(path.read_text())["kiColor"]
        return _hex(colour[:3], colour[3])
    except (OSError, ValueError, KeyError, IndexError, TypeError) as error:
        raise ValueError(f"{path.relative_to(ROOT)}: no readable kiColor ({error}); run gen_roster.py") from error


def _look_index(fighter, hair_look):
    styles = BODIES[fighter["body"]].styles
    if hair_look not in styles:
        raise ValueError(f"{fighter['name']}: hair look {hair_look!r} is not one of the {fighter['body']} "
                         f"body's {styles}")
    return styles.index(hair_look)


def _level_skin(fighter, look, level, asset_name):
    top = len(fighter["levels"]) - 1
    rise = level / top if top else 0.0
    hue = fighter["auraHue"]
    colours = skins.palette(
        look.skin,
        _mix(look.hair, look.power_hair or _hsv(hue, 0.35, 1.0), HAIR_STEP * rise),
        look.cloth,
        look.cloth_dark,
        _mix(look.trim, _hsv(hue, 0.6, 1.0), TRIM_STEP * rise),
        look.belt,
        look.boots,
        look.gloves,
        _mix(look.eye, _hsv(hue, 0.6, 1.0), EYE_STEP * rise),
        _ki_colour(asset_name),
    )
    at_top = top > 0 and level == top
    hair_look = look.top_look if at_top and look.top_look else look.hair_look
    extras = look.extras + (look.top_extras if at_top else ())
    return skins.Skin(asset_name, colours, look=_look_index(fighter, hair_look),
                      extras=tuple(dict.fromkeys(extras)), scale=dict(look.build),
                      outline=_mix(skins.DEFAULT_OUTLINE, _hsv(hue, 0.85, 0.4), OUTLINE_STEP * rise))


def level_skins(roster_path=ROSTER):
    """Every level skin of the roster, fighter by fighter, lowest level first."""
    roster = json.loads(pathlib.Path(roster_path).read_text())
    out = []
    named = set()
    for fighter in roster["fighters"]:
        name = fighter["name"]
        if fighter.get("body") not in BODIES:
            raise ValueError(f"{name}: body must be one of {sorted(BODIES)}")
        if name not in FIGHTERS:
            raise ValueError(f"{name}: no look in fighter_skins.FIGHTERS")
        named.add(name)
        look = FIGHTERS[name]
        _look_index(fighter, look.hair_look)
        for level, asset_name in enumerate(fighter["levels"]):
            out.append(_level_skin(fighter, look, level, asset_name))
    unused = sorted(set(FIGHTERS) - named)
    if unused:
        raise ValueError(f"looks for fighters the roster does not hold: {unused}")
    return tuple(out)
