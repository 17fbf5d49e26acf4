"""Skeleton, part geometry and shading shared by every rig the generator builds.

Bones and parts are written in *set-up world coordinates*: the figure standing in its set-up pose,
x forward, y up, feet on y = 0. This module turns them into the parent-relative bone transforms and
bone-space polygons the rig format stores, and shades every vertex as if lit from the top-left.
"""
import math
from dataclasses import dataclass, field

# Light falls from the top-left of the screen; a fighter facing left gets it mirrored, as every
# mirrored sprite does.
LIGHT = (-0.55, 0.835)
DEFAULT_OUTLINE = 0.5


def add(a, b):
    return (a[0] + b[0], a[1] + b[1])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1])


def mul(a, s):
    return (a[0] * s, a[1] * s)


def rotate(v, degrees):
    r = math.radians(degrees)
    c, s = math.cos(r), math.sin(r)
    return (v[0] * c - v[1] * s, v[0] * s + v[1] * c)


def direction(degrees):
    return rotate((1.0, 0.0), degrees)


def length(v):
    return math.hypot(v[0], v[1])


def angle_of(v):
    return math.degrees(math.atan2(v[1], v[0]))


def wrap(degrees):
    """The same angle within (-180, 180]."""
    a = math.fmod(degrees + 180.0, 360.0)
    if a <= 0.0:
        a += 360.0
    return a - 180.0


@dataclass
class Bone:
    name: str
    parent: str | None
    joint: tuple  # set-up world position
    angle: float  # set-up world angle, degrees
    length: float = 0.0
    scale: float = 1.0  # uniform set-up scale (the energy orbs start all but invisible)
    flow: float = 0.0  # how far hair and cloth swing with a pose's `flow` (signed, per bone)


class Skeleton:
    def __init__(self):
        self.bones = []
        self.by_name = {}

    def add(self, bone):
        if bone.name in self.by_name:
            raise ValueError(f"bone {bone.name} defined twice")
        if bone.parent is not None and bone.parent not in self.by_name:
            raise ValueError(f"bone {bone.name}: parent {bone.parent} must come first")
        self.bones.append(bone)
        self.by_name[bone.name] = bone
        return bone

    def __getitem__(self, name):
        return self.by_name[name]

    def local_setup(self, bone):
        """(x, y, rotation) of the bone relative to its parent in the set-up pose."""
        if bone.parent is None:
            return bone.joint[0], bone.joint[1], bone.angle
        parent = self.by_name[bone.parent]
        offset = rotate(sub(bone.joint, parent.joint), -parent.angle)
        offset = mul(offset, 1.0 / parent.scale)
        return offset[0], offset[1], bone.angle - parent.angle

    def to_bone_space(self, bone, point):
        local = rotate(sub(point, bone.joint), -bone.angle)
        return mul(local, 1.0 / bone.scale)

    def to_json(self):
        out = []
        for bone in self.bones:
            x, y, r = self.local_setup(bone)
            entry = {"name": bone.name}
            if bone.parent is not None:
                entry["parent"] = bone.parent
            entry.update({"x": round(x, 3), "y": round(y, 3), "rotation": round(r, 3)})
            if bone.scale != 1.0:
                entry["scaleX"] = bone.scale
                entry["scaleY"] = bone.scale
            if bone.length > 0:
                entry["length"] = round(bone.length, 3)
            out.append(entry)
        return out


@dataclass
class Part:
    name: str
    bone: str
    slot: str
    points: list  # set-up world coordinates, or bone space when `in_bone_space`
    outline: float = DEFAULT_OUTLINE
    tone: float = 1.0  # overall brightness; limbs on the far side are darker
    relief: float = 0.26  # strength of the top-left light across the part
    glow: float = 0.0  # extra brightness at the centre (energy, not lit matter)
    group: str | None = None  # optional look a skin switches on; None is always shown
    in_bone_space: bool = False
    shades: list = field(default_factory=list)


def _segments_cross(p1, p2, q1, q2):
    def orient(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    d1, d2 = orient(q1, q2, p1), orient(q1, q2, p2)
    d3, d4 = orient(p1, p2, q1), orient(p1, p2, q2)
    return (d1 * d2 < 0) and (d3 * d4 < 0)


def signed_area(points):
    total = 0.0
    for i, a in enumerate(points):
        b = points[(i + 1) % len(points)]
        total += a[0] * b[1] - b[0] * a[1]
    return total * 0.5


def check_simple(name, points):
    """Refuses what the loader would refuse, naming the part, so a bad table fails here first."""
    n = len(points)
    if n < 3 or n > 256:
        raise ValueError(f"part {name}: {n} vertices")
    if abs(signed_area(points)) < 1e-3:
        raise ValueError(f"part {name}: no area")
    for i in range(n):
        if length(sub(points[i], points[(i + 1) % n])) < 1e-4:
            raise ValueError(f"part {name}: repeated vertex {i}")
    for i in range(n):
        a1, a2 = points[i], points[(i + 1) % n]
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            if _segments_cross(a1, a2, points[j], points[(j + 1) % n]):
                raise ValueError(f"part {name}: edges {i} and {j} cross")


def shade(part, world_points):
    """Per-vertex factors: brighter toward the light, darker away from it, around the part's centre."""
    cx = sum(p[0] for p in world_points) / len(world_points)
    cy = sum(p[1] for p in world_points) / len(world_points)
    reach = max(length(sub(p, (cx, cy))) for p in world_points) or 1.0
    out = []
    for p in world_points:
        off = mul(sub(p, (cx, cy)), 1.0 / reach)
        lit = off[0] * LIGHT[0] + off[1] * LIGHT[1]
        value = part.tone * (1.0 + part.relief * lit) + part.glow * (1.0 - length(off))
        out.append(round(max(value, 0.0), 3))
    return out


def part_to_json(skeleton, part):
    bone = skeleton[part.bone]
    if part.in_bone_space:
        local = list(part.points)
        world = [add(bone.joint, rotate(mul(p, bone.scale), bone.angle)) for p in part.points]
    else:
        world = list(part.points)
        local = [skeleton.to_bone_space(bone, p) for p in part.points]
    check_simple(part.name, local)
    entry = {
        "name": part.name,
        "bone": part.bone,
        "slot": part.slot,
        "vertices": [[round(x, 3), round(y, 3)] for x, y in local],
        "shades": part.shades or shade(part, world),
    }
    if part.outline > 0:
        entry["outline"] = part.outline
    return entry


# ----- shape helpers: every one returns a simple polygon in world coordinates -----

def _arc(center, along, across, depth, half_from, half_to, start_deg, end_deg, steps):
    """Half-ellipse cap: `along` is the limb axis, `across` its left normal."""
    pts = []
    for i in range(steps + 1):
        t = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        half = half_from if math.sin(t) >= 0 else half_to
        a = depth * math.cos(t)
        c = half * math.sin(t)
        pts.append(add(center, add(mul(along, a), mul(across, c))))
    return pts


def tapered(a, b, left, right, cap_a=1.5, cap_b=1.5, steps=5):
    """A limb from joint a to joint b with rounded ends.

    `left` and `right` are [(t, half_width)] profiles along the limb (t from 0 at a to 1 at b),
    measured on the limb's left side (counter-clockwise of a->b) and its right side. For a limb
    hanging down in the set-up pose the left side is the front.
    """
    axis = sub(b, a)
    ln = length(axis)
    along = mul(axis, 1.0 / ln)
    across = (-along[1], along[0])

    def width_at(profile, t):
        for (t0, w0), (t1, w1) in zip(profile, profile[1:]):
            if t0 <= t <= t1:
                return w0 + (w1 - w0) * (t - t0) / (t1 - t0)
        return profile[0][1] if t < profile[0][0] else profile[-1][1]

    ts = sorted({t for t, _ in left} | {t for t, _ in right})
    pts = []
    for t in ts:  # left side, a to b
        pts.append(add(add(a, mul(axis, t)), mul(across, width_at(left, t))))
    end_left, end_right = width_at(left, 1.0), width_at(right, 1.0)
    cap = _arc(b, along, across, cap_b, end_left, end_right, 90, -90, steps)
    pts.extend(cap[1:-1])
    for t in reversed(ts):  # right side, b back to a
        pts.append(add(add(a, mul(axis, t)), mul(across, -width_at(right, t))))
    start_left, start_right = width_at(left, 0.0), width_at(right, 0.0)
    cap = _arc(a, mul(along, -1.0), mul(across, -1.0), cap_a, start_right, start_left, 90, -90, steps)
    pts.extend(cap[1:-1])
    return pts


def ellipse(center, rx, ry, steps=14, turn=0.0):
    pts = []
    for i in range(steps):
        t = 2.0 * math.pi * i / steps
        pts.append(add(center, rotate((rx * math.cos(t), ry * math.sin(t)), turn)))
    return pts


def spike(root, angle, reach, width, bend=0.0):
    """A hair lock: wide at its root, curving by `bend` degrees to a point."""
    tip = add(root, mul(direction(angle + bend * 0.5), reach))
    side = direction(angle + 90.0)
    mid = add(root, mul(direction(angle + bend * 0.3), reach * 0.5))
    return [
        add(root, mul(side, -width * 0.5)),
        add(mid, mul(side, -width * 0.28)),
        tip,
        add(mid, mul(side, width * 0.34)),
        add(root, mul(side, width * 0.5)),
    ]


def offset_points(origin, points, scale=1.0):
    return [add(origin, mul(p, scale)) for p in points]
