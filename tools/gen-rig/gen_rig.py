#!/usr/bin/env python3
"""Writes the fighters' rigs (assets/Rigs/<body>.json) from the tables in this folder.

    python3 tools/gen-rig/gen_rig.py            # rewrite every rig
    python3 tools/gen-rig/gen_rig.py --check    # exit 1 if a committed rig differs from the tables

Edit bodies.py (bones and shapes), poses.py (key poses), animations.py (timings, Hit events) or
skins.py (generic palettes and looks), fighter_skins.py (every roster level's skin, read with
tools/gen-roster/roster.json and the levels' KI colours), then run it again. Standard library only.
"""
import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches

import animations  # noqa: E402 (after the setting above)
import bodies  # noqa: E402
import fighter_skins  # noqa: E402
import posing  # noqa: E402
import rig_model  # noqa: E402
import skins  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT_DIR = ROOT / "assets" / "Rigs"


def build_rig(body, skin_list):
    skeleton, parts = bodies.build(body)
    names = [p.name for p in parts]
    duplicates = {n for n in names if names.count(n) > 1}
    if duplicates:
        raise ValueError(f"{body.name}: parts named twice: {sorted(duplicates)}")
    return {
        "bones": skeleton.to_json(),
        "parts": [rig_model.part_to_json(skeleton, p) for p in parts],
        "skins": skins.skins_to_json(skin_list, parts, body.styles),
        "animations": [posing.animation_to_json(body, skeleton, a) for a in animations.ANIMATIONS],
    }


def _flat(value):
    return not isinstance(value, (dict, list)) or (
        isinstance(value, list) and all(not isinstance(v, (dict, list)) for v in value))


def dump(value, indent=0):
    """JSON with one line per bone, vertex list, key or event, so diffs stay readable."""
    pad = "  " * indent
    if isinstance(value, dict):
        if all(_flat(v) for v in value.values()) and len(json.dumps(value)) < 200:
            return json.dumps(value)
        inner = ",\n".join(f'{pad}  {json.dumps(k)}: {dump(v, indent + 1)}' for k, v in value.items())
        return "{\n" + inner + "\n" + pad + "}"
    if isinstance(value, list):
        if _flat(value) and all(not isinstance(v, list) for v in value):
            return json.dumps(value)
        if all(isinstance(v, list) and _flat(v) for v in value):
            return json.dumps(value)
        inner = ",\n".join(pad + "  " + dump(v, indent + 1) for v in value)
        return "[\n" + inner + "\n" + pad + "]"
    return json.dumps(value)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare instead of writing")
    args = parser.parse_args()
    stale = []
    skin_list = skins.SKINS + fighter_skins.level_skins()
    for body in (bodies.FIGHTER, bodies.BRUTE):
        text = dump(build_rig(body, skin_list)) + "\n"
        path = OUT_DIR / f"{body.name}.json"
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path)
            continue
        OUT_DIR.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        print(f"wrote {path.relative_to(ROOT)} ({len(text) // 1024} KiB)")
    if stale:
        for path in stale:
            print(f"out of date: {path.relative_to(ROOT)} (run tools/gen-rig/gen_rig.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
