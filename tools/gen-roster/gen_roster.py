#!/usr/bin/env python3
"""Writes assets/CharacterInfo/<level>.json for every fighter and power level of roster.json.

Each fighter's numbers come from one balanced baseline, bent by its archetype, its tier, its boss
flag and its own tweaks, then raised per power level. Run from anywhere:

    python3 tools/gen-roster/gen_roster.py            # writes the assets
    python3 tools/gen-roster/gen_roster.py --check    # fails if the assets differ from what it would write
"""
import argparse
import colorsys
import json
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
ASSETS = HERE.parent.parent / "assets" / "CharacterInfo"
RIGS = HERE.parent.parent / "assets" / "Rigs"

# Effect templates of the fight-effect pool; docs/data.md lists them for the effects code.
FX_HIT_SMALL = "fx_hit_small"
FX_HIT_BIG = "fx_hit_big"
FX_KI_BLAST = "fx_ki_blast"
FX_HAND_FLASH = "fx_hand_flash"
FX_BEAM = "fx_beam"
FX_CHARGE = "fx_charge"
FX_AURA = "fx_aura"
FX_COUNTER = "fx_counter"
FX_COUNTER_KI = "fx_counter_ki"

# Every sound a fighter plays, in the order every level lists them (a level change swaps clips in place).
SOUNDS = [
    ("TELEPORT", 0.8), ("KI_CHARGE_START", 0.8), ("KI_CHARGE_LOOP", 0.6), ("JUMP", 0.6),
    ("ATK_1", 0.8), ("ATK_2", 0.8), ("ATK_3", 0.9), ("HIT_1", 0.8), ("HIT_2", 0.85), ("HIT_3", 0.8),
    ("HIT_4", 0.9), ("HIT_5", 1.0), ("NORMAL_SKILL", 0.85), ("FINAL_SKILL_CHARGE", 0.9),
    ("FINAL_SKILL_LAUNCH", 1.0), ("TRANSFORM", 1.0), ("COUNTER", 0.85), ("GROUND_SMASH", 0.9),
]

# The balanced fighter at level 1. Times in seconds, speeds in units/s, distances in units.
BASE = {
    "hp": 1000, "ki": 100.0, "def": 10, "moveSpd": (150.0, 100.0),
    # Combo steps: lunge speed, lunge time, step length, chain point, sound. The lunge decelerates to
    # rest exactly at the end of its time; the attack mover stops it short of the opponent anyway.
    "atk": [
        (400.0, 0.20, 0.44, 0.20, "ATK_1"),
        (380.0, 0.20, 0.44, 0.20, "ATK_2"),
        (420.0, 0.20, 0.46, 0.22, "ATK_1"),
        (520.0, 0.24, 0.62, 0.34, "ATK_3"),
    ],
    "atk.damage": [24, 26, 30, 48],
    "blast": {"endTime": 0.42, "kiCost": 10.0, "timeCreate": 0.14, "damage": 35},
    # The beam costs 80 of the first level's 100 KI and 10 more per level, so it stays most of a
    # gauge while higher levels, with their bigger gauges, can afford it sooner.
    "beam": {"chargeEnergyTime": 0.9, "timeCreate": 1.0, "endTime": 3.2, "pushSpeed": 40.0,
             "kiCost": 80.0, "kiCost.level": 10.0, "tick": 15, "damage": 150},
    "super": {"spdMax": 650.0, "friction": 3.0, "moveTime": 0.40, "endMoveTime": 0.65, "endAtkTime": 0.55,
              "pushDamage": 15, "damage": 70},
    "charge": {"recoverySpd": 28.0, "waitTime": 0.3, "tranformTime": 1.3},
    "counter": {"spd": 220.0, "moveTime": 0.15, "friction": 0.8, "endTime": 0.55, "counterTime": 0.65,
                "damage": 40, "atkDamage": 30},
    "dash": {"waitTime": 0.12, "changeTime": 0.30, "endTime": 0.50, "kiCost": 8.0, "damage": 30},
    "lose.damage": 120,
    "pitch": 1.0,
}

# Multipliers per archetype, on the same keys as the tweaks of roster.json.
ARCHETYPES = {
    "balanced": {},
    "rushdown": {"hp": 0.95, "moveSpd": 1.08, "atk.spdMax": 1.2, "atk.time": 0.9, "atk.damage": 1.1,
                 "blast.damage": 0.8, "blast.kiCost": 1.2, "super.spdMax": 1.05, "pitch": 1.04},
    "zoner": {"hp": 0.95, "atk.damage": 0.9, "blast.damage": 1.15, "blast.kiCost": 0.7, "blast.endTime": 0.8,
              "beam.kiCost": 0.875, "beam.pushSpeed": 1.2, "beam.damage": 1.08, "charge.recoverySpd": 1.25,
              "pitch": 1.02},
    "heavy": {"hp": 1.2, "moveSpd": 0.85, "atk.spdMax": 0.9, "atk.time": 1.15, "atk.damage": 1.2,
              "stun": 1.1, "push": 1.2, "super.spdMax": 1.1, "super.damage": 1.3, "charge.recoverySpd": 0.85,
              "charge.tranformTime": 1.15, "dash.kiCost": 1.3, "blast.damage": 1.05, "pitch": 0.86},
    "speedster": {"hp": 0.85, "moveSpd": 1.25, "atk.spdMax": 1.3, "atk.time": 0.85, "atk.damage": 0.85,
                  "dash.kiCost": 0.6, "dash.time": 0.75, "dash.changeTime": 0.9, "super.spdMax": 1.15,
                  "pitch": 1.12},
    "counter": {"counter.endTime": 1.35, "counter.counterTime": 1.2, "counter.damage": 1.4,
                "counter.extraProjectiles": 1, "atk.damage": 0.95, "moveSpd": 1.02, "pitch": 0.96},
}

TIER_STEP = 0.04      # each tier: +4 % HP and damage
BOSS_HP = 1.08
BOSS_DAMAGE = 1.05
LEVEL_HP = 0.15       # each power level: +15 % HP
LEVEL_KI = 20.0       # ... +20 KI
LEVEL_DAMAGE = 0.10   # ... +10 % damage
LEVEL_SPEED = 0.04    # ... +4 % speeds
LEVEL_TIME = 0.98     # ... combo steps 2 % quicker


def r3(x):
    return round(float(x), 3)


def colour(hue_deg, saturation, value, alpha):
    red, green, blue = colorsys.hsv_to_rgb((hue_deg % 360) / 360.0, saturation, value)
    return [r3(red), r3(green), r3(blue), r3(alpha)]


def spawn(template, time_create, offset, auto_destroy):
    return {"fxTemplate": template, "timeCreate": r3(time_create), "offset": [r3(v) for v in offset],
            "isAutoDestroy": auto_destroy}


def hit(index, hit_type, direction, dame, fx, sound, push, friction, stun, move, can_counter, break_block):
    return {"index": index, "hitType": hit_type, "hitDirection": direction, "dame": int(round(dame)),
            "hitFx": fx, "hitSound": sound, "pushForce": r3(push), "friction": r3(friction),
            "stunTime": r3(stun), "moveTime": r3(move), "canCounter": can_counter, "canBreakBlock": break_block}


class Tuning:
    """The multipliers that apply to one fighter: archetype times its own tweaks."""

    def __init__(self, fighter):
        self.factors = dict(ARCHETYPES[fighter["archetype"]])
        for key, value in fighter.get("tweaks", {}).items():
            if key.endswith("extraProjectiles"):
                self.factors[key] = self.factors.get(key, 0) + value
            else:
                self.factors[key] = self.factors.get(key, 1.0) * value

    def __call__(self, key):
        return self.factors.get(key, 1.0)

    def count(self, key):
        return int(self.factors.get(key, 0))


def build_level(fighter, level, asset_name):
    t = Tuning(fighter)
    tier = 1.0 + TIER_STEP * fighter["tier"]
    hp_scale = t("hp") * tier * (BOSS_HP if fighter["boss"] else 1.0) * (1.0 + LEVEL_HP * level)
    dmg = tier * (BOSS_DAMAGE if fighter["boss"] else 1.0) * (1.0 + LEVEL_DAMAGE * level)
    speed = 1.0 + LEVEL_SPEED * level
    stun = t("stun")
    push = t("push")
    max_ki = BASE["ki"] + LEVEL_KI * level
    hue = fighter["auraHue"]

    atk = []
    atk_time = t("atk.time") * (LEVEL_TIME ** level)
    for spd, move, end, change, sound in BASE["atk"]:
        spd_max = spd * t("atk.spdMax") * speed
        move_time = move * atk_time
        atk.append({"spdMax": r3(spd_max), "atkSound": sound, "friction": r3(spd_max / move_time),
                    "moveTime": r3(move_time), "endTime": r3(end * atk_time), "changeTime": r3(change * atk_time)})

    combo_damage = [d * t("atk.damage") * dmg for d in BASE["atk.damage"]]
    hits = []
    # Steps 1 to 3 hold the defender until the attacker's next step could land, however late it is chained.
    for step in range(3):
        hits.append(hit(f"ATK_COMBO_{step + 1}", "Normal", "Vertical" if step == 1 else "Horizontal",
                        combo_damage[step], FX_HIT_SMALL, "HIT_1" if step != 2 else "HIT_2", 180 * push, 8.0,
                        atk[step]["endTime"] + 0.06 * stun, 0.2, True, False))
    hits.append(hit("ATK_COMBO_4", "Hard", "Horizontal", combo_damage[3], FX_HIT_BIG, "HIT_4", 520 * push, 3.0,
                    0.9 * stun, 0.45, True, fighter["archetype"] == "heavy"))
    blast = BASE["blast"]
    hits.append(hit("NORMAL_MOVE", "Normal", "Horizontal", blast["damage"] * t("blast.damage") * dmg, FX_HIT_SMALL,
                    "HIT_2", 150 * push, 8.0, 0.35 * stun, 0.15, True, False))
    beam = BASE["beam"]
    beam_damage = t("beam.damage") * dmg
    hits.append(hit("ULTIMATE_MOVE_0", "Hard", "Horizontal", beam["damage"] * beam_damage, FX_HIT_BIG, "HIT_5",
                    750 * push, 2.5, 1.1 * stun, 0.55, False, True))
    sup = BASE["super"]
    hits.append(hit("SUPER_ATK_1", "Hard", "Horizontal", sup["damage"] * t("super.damage") * dmg, FX_HIT_BIG,
                    "HIT_5", 650 * push, 2.5, 1.0 * stun, 0.5, False, True))
    # The push holds the defender in place until the strong hit that follows it lands.
    hits.append(hit("SUPER_ATK_PUSH", "Normal", "Horizontal", sup["pushDamage"] * t("super.damage") * dmg,
                    FX_HIT_SMALL, "HIT_1", 60.0, 10.0, 0.5, 0.1, False, True))
    dash = BASE["dash"]
    hits.append(hit("DASH_ATK", "Normal", "Vertical", dash["damage"] * dmg, FX_HIT_SMALL, "HIT_2", 220 * push, 6.0,
                    0.5 * stun, 0.25, True, False))
    counter = BASE["counter"]
    counter_damage = t("counter.damage") * dmg
    hits.append(hit("COUNTER", "Normal", "Horizontal", counter["damage"] * counter_damage, FX_COUNTER, "HIT_4",
                    250 * push, 5.0, 0.7 * stun, 0.25, False, False))
    hits.append(hit("COUNTER_ATK", "Normal", "Horizontal", counter["atkDamage"] * counter_damage, FX_HIT_SMALL,
                    "HIT_2", 200 * push, 6.0, 0.45 * stun, 0.2, False, False))
    # The beam's ticks keep the defender in the beam without shaking the camera five times.
    hits.append(hit("ULTIMATE_MOVE_1", "Normal", "None", beam["tick"] * beam_damage, FX_HIT_SMALL, "HIT_1", 30.0,
                    10.0, 0.3, 0.1, False, False))
    hits.append(hit("ULTIMATE_MOVE_LOSE", "Hard", "Horizontal", BASE["lose.damage"] * dmg, FX_HIT_BIG, "HIT_5",
                    600.0, 2.5, 1.0, 0.5, False, True))

    counter_projectiles = [spawn(FX_COUNTER_KI, 0.15 + 0.2 * i, (26, 4 - 8 * i, 0), True)
                           for i in range(1 + t.count("counter.extraProjectiles"))]
    pitch = BASE["pitch"] * t("pitch") * (1.0 - 0.02 * level)
    charge = BASE["charge"]
    return {
        "fighterName": fighter["name"],
        "animatorController": asset_name,
        "body": fighter["body"],
        "maxHP": int(round(BASE["hp"] * hp_scale)),
        "def": int(round(BASE["def"] * t("def") * (1 + level * 0.2))),
        "maxKI": r3(max_ki),
        "moveSpd": [r3(v * t("moveSpd") * speed) for v in BASE["moveSpd"]],
        "kiColor": colour(hue + 8 * level, 0.55 + 0.12 * level, 1.0, 0.85),
        "ghostColor": colour(hue, 0.4, 0.9, 0.45),
        "normalMoveData": {
            "projectile": spawn(FX_KI_BLAST, blast["timeCreate"] * t("blast.endTime"), (26, 6, 0), True),
            "particleFx": spawn(FX_HAND_FLASH, (blast["timeCreate"] - 0.02) * t("blast.endTime"), (24, 6, 0), True),
            "endTime": r3(blast["endTime"] * t("blast.endTime")),
            "kiCost": r3(blast["kiCost"] * t("blast.kiCost")),
        },
        "ultimateMoveData": {
            "projectile": spawn(FX_BEAM, beam["timeCreate"], (30, 4, 0), False),
            "prepareFx": [spawn(FX_CHARGE, 0.05, (22, 4, 0), False)],
            "auraFx": [spawn(FX_AURA, 0.0, (0, 0, 0), False)],
            "endTime": r3(beam["endTime"]),
            "chargeEnergyTime": r3(beam["chargeEnergyTime"]),
            "pushSpeed": r3(beam["pushSpeed"] * t("beam.pushSpeed") * speed),
            "kiCost": r3((beam["kiCost"] + beam["kiCost.level"] * level) * t("beam.kiCost")),
        },
        "superMoveData": {
            "pushSound": "JUMP",
            "atkSound": "ATK_3",
            "moveTime": r3(sup["moveTime"]),
            "endMoveTime": r3(sup["endMoveTime"]),
            "endAtkTime": r3(sup["endAtkTime"]),
            "spdMax": r3(sup["spdMax"] * t("super.spdMax") * speed),
            "friction": r3(sup["friction"]),
        },
        "chargeEnergyData": {
            "recoverySpd": r3((charge["recoverySpd"] + 2.0 * level) * t("charge.recoverySpd")),
            "waitTime": r3(charge["waitTime"]),
            "tranformTime": r3(charge["tranformTime"] * t("charge.tranformTime")),
        },
        "atkData": atk,
        "counterStateData": {
            "spd": r3(counter["spd"] * speed),
            "moveTime": r3(counter["moveTime"]),
            "friction": r3(counter["friction"]),
            "endTime": r3(counter["endTime"] * t("counter.endTime")),
            "counterTime": r3(counter["counterTime"] * t("counter.counterTime")),
            "projectile": counter_projectiles,
            "particleFx": [spawn(FX_COUNTER, 0.0, (20, 0, 0), True)],
        },
        "dashStateData": {
            "waitTime": r3(dash["waitTime"] * t("dash.time")),
            "changeTime": r3(dash["changeTime"] * t("dash.time") * t("dash.changeTime")),
            "endTime": r3(dash["endTime"] * t("dash.time")),
            "kiCost": r3(dash["kiCost"] * t("dash.kiCost")),
        },
        "hitDataList": hits,
        "soundData": [{"soundIndex": name, "clip": "sfx_" + name.lower(), "volume": volume,
                       "pitch": r3(pitch), "isLoop": name == "KI_CHARGE_LOOP"} for name, volume in SOUNDS],
    }


def check_level(name, info):
    """The promises the fighter states rely on; a failed one is a tuning mistake, not a data error."""
    problems = []
    for step, atk in enumerate(info["atkData"]):
        if not atk["changeTime"] < atk["endTime"]:
            problems.append(f"atkData[{step}] changeTime is not before endTime")
        if not atk["moveTime"] <= atk["endTime"]:
            problems.append(f"atkData[{step}] moveTime is after endTime")
        if atk["endTime"] - atk["changeTime"] < 0.15:
            problems.append(f"atkData[{step}] chain window is under 0.15 s")
    ult = info["ultimateMoveData"]
    if not ult["chargeEnergyTime"] <= ult["projectile"]["timeCreate"] < ult["endTime"]:
        problems.append("the beam is not launched inside its state")
    if not 0.5 * info["maxKI"] < ult["kiCost"] <= info["maxKI"]:
        problems.append("the beam does not cost most of a gauge")
    dash = info["dashStateData"]
    if not dash["waitTime"] < dash["changeTime"] < dash["endTime"]:
        problems.append("dash timings are out of order")
    sup = info["superMoveData"]
    if not sup["moveTime"] <= sup["endMoveTime"]:
        problems.append("the strong dash moves past its end")
    blast = info["normalMoveData"]
    if not blast["projectile"]["timeCreate"] < blast["endTime"]:
        problems.append("the KI blast is never launched")
    for problem in problems:
        print(f"{name}: {problem}", file=sys.stderr)
    return not problems


def build_all(roster):
    assets = {}
    for fighter in roster["fighters"]:
        # The game draws the fighter with Rigs/<body>.json; a body without a rig would fall back unseen.
        if not (RIGS / f"{fighter['body']}.json").is_file():
            print(f"{fighter['name']}: body '{fighter['body']}' has no rig in {RIGS}", file=sys.stderr)
            return None
        previous = None
        for level, asset_name in enumerate(fighter["levels"]):
            info = build_level(fighter, level, asset_name)
            if previous and not (info["maxHP"] > previous["maxHP"] and info["maxKI"] > previous["maxKI"]):
                print(f"{asset_name}: not stronger than the level below", file=sys.stderr)
                return None
            if not check_level(asset_name, info):
                return None
            assets[asset_name] = info
            previous = info
    return assets


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    roster = json.loads((HERE / "roster.json").read_text())
    assets = build_all(roster)
    if assets is None:
        return 1
    ASSETS.mkdir(parents=True, exist_ok=True)
    stale = []
    for name, info in assets.items():
        path = ASSETS / f"{name}.json"
        text = json.dumps(info, indent=2) + "\n"
        if args.check:
            if not path.is_file() or path.read_text() != text:
                stale.append(name)
        else:
            path.write_text(text)
    extra = sorted(p.stem for p in ASSETS.glob("*.json") if p.stem not in assets)
    for name in stale:
        print(f"{name}: differs from the generator's output", file=sys.stderr)
    for name in extra:
        print(f"{name}: not in the roster; delete it or add it to roster.json", file=sys.stderr)
    if stale or extra:
        return 1
    print(f"{len(assets)} CharacterInfo assets {'match' if args.check else 'written'}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
