"""Poses as readable tables, and their conversion into the rig format's keyframes.

A pose gives the *absolute* angle of each body segment in the figure's own space (0 = forward, 90 =
up, -90 = down), so one segment can change without dragging the others along. Legs can instead be
given an ankle target (`Foot`), solved with the knee bending forward, so planted feet stay planted
while the hips move. Keys store what the format wants: each bone's rotation relative to its
parent, as a change from the set-up pose.
"""
import math
from dataclasses import dataclass, replace

from rig_model import add, angle_of, direction, length, mul, rotate, sub, wrap


@dataclass(frozen=True)
class Foot:
    """An ankle target: x forward of the figure's origin, `lift` above the standing ankle height,
    and the foot's own angle (0 = flat, pointing forward)."""
    x: float
    lift: float = 0.0
    angle: float = 0.0


@dataclass(frozen=True)
class Pose:
    root: tuple = (0.0, 0.0)      # the whole figure's offset (hops, slides)
    turn: float = 0.0             # the whole figure turned about its feet (lying down)
    stretch: tuple = (1.0, 1.0)   # the whole figure squashed (the teleport's streak)
    hip: tuple = (0.0, 0.0)       # pelvis offset from standing: crouches and lunges
    spine: tuple = (90, 90, 90, 90)  # pelvis, waist, chest, head
    arm_r: tuple = (-90, -90, None)  # near arm: upper, fore, hand (None keeps the hand in line)
    arm_l: tuple = (-90, -90, None)  # far arm
    leg_r: object = (-90, -90, 0)    # near leg: (thigh, shin, foot) or a Foot
    leg_l: object = (-90, -90, 0)    # far leg
    flow: float = 0.0             # hair and belt tails swept back (+) or lifted forward (-)
    ki: tuple = (0.0, 0.0)        # energy orb size at the near and far hand, 0 to ~1.5
    breath: float = 1.0           # chest swell

    def but(self, **changes):
        return replace(self, **changes)


@dataclass(frozen=True)
class Key:
    time: float
    pose: Pose
    curve: str = "easeInOut"


@dataclass(frozen=True)
class Animation:
    name: str
    duration: float
    keys: tuple
    hit: float | None = None  # moment of impact: the "Hit" event that opens the attack collider


def _solve_leg(body, hip_joint, foot):
    """Two-bone solve with the knee forward; an unreachable target straightens the leg toward it."""
    target = (foot.x * body.unit, body.ankle_y + foot.lift * body.unit)
    to_target = sub(target, hip_joint)
    reach = body.thigh + body.shin
    dist = max(min(length(to_target), reach - 0.01), abs(body.thigh - body.shin) + 0.01)
    base = angle_of(to_target)
    cos_hip = (body.thigh ** 2 + dist ** 2 - body.shin ** 2) / (2.0 * body.thigh * dist)
    thigh = base + math.degrees(math.acos(max(-1.0, min(1.0, cos_hip))))
    knee = add(hip_joint, mul(direction(thigh), body.thigh))
    shin = angle_of(sub(add(hip_joint, mul(to_target, dist / max(length(to_target), 1e-6))), knee))
    return thigh, shin, foot.angle


def absolute_angles(body, skeleton, pose):
    """Every posed bone's absolute angle in the figure's space; None for bones kept in line."""
    hip_bone = skeleton["hip"]
    hip_pos = add(hip_bone.joint, mul(pose.hip, body.unit))
    hip_turn = pose.spine[0] - hip_bone.angle
    angles = {
        "root": 0.0,
        "hip": pose.spine[0],
        "torso": pose.spine[1],
        "chest": pose.spine[2],
        "head": pose.spine[3],
    }
    for side in ("r", "l"):
        upper, fore, hand = getattr(pose, "arm_" + side)
        angles["upper_arm_" + side] = upper
        angles["lower_arm_" + side] = fore
        angles["hand_" + side] = hand
        leg = getattr(pose, "leg_" + side)
        if isinstance(leg, Foot):
            joint = skeleton["upper_leg_" + side].joint
            hip_joint = add(hip_pos, rotate(sub(joint, hip_bone.joint), hip_turn))
            leg = _solve_leg(body, hip_joint, leg)
        angles["upper_leg_" + side] = leg[0]
        angles["lower_leg_" + side] = leg[1]
        angles["foot_" + side] = leg[2]
    return angles


def bone_channels(body, skeleton, pose):
    """bone -> (rotation change, translation or None, scale or None) for one pose."""
    angles = absolute_angles(body, skeleton, pose)
    posed = {}
    out = {}
    for bone in skeleton.bones:
        setup_local = bone.angle - (skeleton[bone.parent].angle if bone.parent else 0.0)
        parent_abs = posed.get(bone.parent, 0.0) if bone.parent else 0.0
        wanted = angles.get(bone.name)
        if bone.name == "root":
            delta = pose.turn
            posed["root"] = 0.0  # everything else is given in the figure's own space
        elif wanted is None:
            delta = bone.flow * pose.flow
            posed[bone.name] = parent_abs + setup_local + delta
        else:
            delta = wrap(wanted - parent_abs - setup_local)
            posed[bone.name] = wanted
        move = None
        size = None
        if bone.name == "root":
            move = mul(pose.root, body.unit)
            size = pose.stretch
        elif bone.name == "hip":
            move = mul(pose.hip, body.unit)
        elif bone.name == "chest":
            size = (pose.breath, 1.0 + (pose.breath - 1.0) * 0.7)
        elif bone.name in ("ki_r", "ki_l"):
            value = pose.ki[0] if bone.name == "ki_r" else pose.ki[1]
            size = (value / bone.scale, value / bone.scale) if value > 0 else None
        out[bone.name] = (delta, move, size)
    return out


def _unwrapped(values):
    """Successive angles moved by whole turns so each key turns the short way from the last."""
    out = [values[0]]
    for v in values[1:]:
        while v - out[-1] > 180.0:
            v -= 360.0
        while v - out[-1] < -180.0:
            v += 360.0
        out.append(v)
    return out


def _channel(times, curves, values, members, default):
    def same(a, b):
        return all(abs(x - y) < 1e-3 for x, y in zip(a, b))

    if all(same(v, default) for v in values):
        return None
    if all(same(v, values[0]) for v in values):
        times, curves, values = times[:1], curves[:1], values[:1]
    keys = []
    for t, curve, v in zip(times, curves, values):
        key = {"time": round(t, 4)}
        for name, x in zip(members, v):
            key[name] = round(x, 3)
        if curve != "linear" and len(values) > 1:
            key["curve"] = curve
        keys.append(key)
    return keys


def animation_to_json(body, skeleton, animation):
    times = [k.time for k in animation.keys]
    if times[0] != 0.0 or any(b <= a for a, b in zip(times, times[1:])) or times[-1] > animation.duration:
        raise ValueError(f"{animation.name}: keys must start at 0, rise, and end within the duration")
    curves = [k.curve for k in animation.keys]
    per_key = [bone_channels(body, skeleton, k.pose) for k in animation.keys]
    timelines = []
    for bone in skeleton.bones:
        name = bone.name
        angles = _unwrapped([frame[name][0] for frame in per_key])
        moves = [frame[name][1] or (0.0, 0.0) for frame in per_key]
        sizes = [frame[name][2] or (1.0, 1.0) for frame in per_key]
        timeline = {"bone": name}
        rotate_keys = _channel(times, curves, [(a,) for a in angles], ("angle",), (0.0,))
        translate_keys = _channel(times, curves, moves, ("x", "y"), (0.0, 0.0))
        scale_keys = _channel(times, curves, sizes, ("x", "y"), (1.0, 1.0))
        if rotate_keys:
            timeline["rotate"] = rotate_keys
        if translate_keys:
            timeline["translate"] = translate_keys
        if scale_keys:
            timeline["scale"] = scale_keys
        if len(timeline) > 1:
            timelines.append(timeline)
    entry = {"name": animation.name, "duration": animation.duration, "timelines": timelines}
    if animation.hit is not None:
        if not 0.0 < animation.hit < animation.duration:
            raise ValueError(f"{animation.name}: Hit at {animation.hit} outside the animation")
        entry["events"] = [{"name": "Hit", "time": animation.hit}]
    return entry
