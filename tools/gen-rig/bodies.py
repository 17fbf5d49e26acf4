"""The body shapes: bone layout and drawn parts of each rig, in set-up world coordinates.

The set-up pose stands straight, facing +x, arms hanging, feet on y = 0. Suffix `_r` is the near
side (drawn in front, the fighter's right hand when facing right), `_l` the far side (drawn behind,
darker). Parts are listed back to front.
"""
from dataclasses import dataclass

from rig_model import Bone, Part, Skeleton, add, direction, ellipse, mul, offset_points, spike, tapered

FAR = 0.74  # brightness of the far-side limbs, so the two sides read apart


@dataclass(frozen=True)
class Body:
    name: str
    unit: float          # pose tables are written for the standard fighter; offsets scale by this
    ankle_y: float
    shin: float
    thigh: float
    pelvis: float        # hip joint to waist
    waist: float         # waist to chest
    chest_len: float     # chest to neck
    upper_arm: float
    forearm: float
    hand: float
    leg_x: tuple         # (near, far) hip joints, x
    shoulder: tuple      # ((x, drop below neck) near, far)
    head_scale: float
    limb: float          # thickness of arms
    leg_w: float         # thickness of legs
    girth: float         # width of the trunk
    styles: tuple        # hair groups this body offers; the first is its default look

    @property
    def hip_y(self):
        return self.ankle_y + self.shin + self.thigh


FIGHTER = Body(name="fighter", unit=1.0, ankle_y=3.0, shin=13.5, thigh=14.5, pelvis=2.0, waist=7.0,
               chest_len=9.0, upper_arm=11.0, forearm=9.5, hand=4.4, leg_x=(1.2, -1.8),
               shoulder=((1.0, 2.0), (-2.2, 1.7)), head_scale=1.0, limb=1.0, leg_w=1.0, girth=1.0,
               styles=("spiky", "tail", "crest"))

BRUTE = Body(name="brute", unit=1.12, ankle_y=3.2, shin=14.8, thigh=15.6, pelvis=2.4, waist=8.0,
             chest_len=11.0, upper_arm=12.4, forearm=11.0, hand=5.2, leg_x=(1.8, -2.6),
             shoulder=((1.6, 2.6), (-3.2, 2.2)), head_scale=0.96, limb=1.45, leg_w=1.3, girth=1.45,
             styles=("mohawk", "topknot", "bald"))


def build_skeleton(body):
    s = Skeleton()
    hip_y = body.hip_y
    waist_y = hip_y + body.pelvis
    chest_y = waist_y + body.waist
    neck_y = chest_y + body.chest_len
    s.add(Bone("root", None, (0.0, 0.0), 0.0))
    s.add(Bone("hip", "root", (0.0, hip_y), 90.0, body.pelvis))
    s.add(Bone("torso", "hip", (0.0, waist_y), 90.0, body.waist))
    s.add(Bone("chest", "torso", (0.0, chest_y), 90.0, body.chest_len))
    head = (0.5 * body.head_scale, neck_y)
    s.add(Bone("head", "chest", head, 90.0, 9.0 * body.head_scale))
    for side, (x, drop) in zip(("r", "l"), body.shoulder):
        shoulder = (x, neck_y - drop)
        elbow = (x, shoulder[1] - body.upper_arm)
        wrist = (x, elbow[1] - body.forearm)
        s.add(Bone("upper_arm_" + side, "chest", shoulder, -90.0, body.upper_arm))
        s.add(Bone("lower_arm_" + side, "upper_arm_" + side, elbow, -90.0, body.forearm))
        s.add(Bone("hand_" + side, "lower_arm_" + side, wrist, -90.0, body.hand))
        # The energy orb sits in the fist; it starts all but invisible and the casts grow it.
        s.add(Bone("ki_" + side, "hand_" + side, (x + 0.4 * body.limb, wrist[1] - body.hand * 0.5), 0.0,
                   scale=0.02))
    for side, x in zip(("r", "l"), body.leg_x):
        s.add(Bone("upper_leg_" + side, "hip", (x, hip_y), -90.0, body.thigh))
        s.add(Bone("lower_leg_" + side, "upper_leg_" + side, (x, hip_y - body.thigh), -90.0, body.shin))
        s.add(Bone("foot_" + side, "lower_leg_" + side, (x, body.ankle_y), 0.0, 5.0 * body.leg_w))
    # Belt tails hang from the knot and swing with the pose's flow.
    knot = (5.6 * body.girth, hip_y + 2.4)
    s.add(Bone("sash", "hip", knot, -95.0, 5.0, flow=-0.8))
    _hair_bones(s, body, head)
    return s


def head_center(body, head_joint):
    return add(head_joint, (0.1 * body.head_scale, 4.8 * body.head_scale))


# Hair locks: (bone, root on the head relative to its centre, angle, length) in head units.
SPIKES = (
    ("hair_0", (2.8, 4.4), 55.0, 4.0),
    ("hair_1", (1.0, 5.5), 88.0, 5.5),
    ("hair_2", (-1.3, 5.3), 118.0, 6.5),
    ("hair_3", (-3.2, 3.8), 148.0, 6.5),
    ("hair_4", (-4.3, 1.2), 185.0, 5.5),
)
TAIL = (("tail_0", (-4.2, 1.6), 200.0, 6.0), ("tail_1", None, 232.0, 6.5))


def _hair_bones(s, body, head_joint):
    c = head_center(body, head_joint)
    k = body.head_scale
    for name, root, angle, reach in SPIKES:
        s.add(Bone(name, "head", add(c, mul(root, k)), angle, reach * k, flow=0.6))
    name, root, angle, reach = TAIL[0]
    first = s.add(Bone(name, "head", add(c, mul(root, k)), angle, reach * k, flow=1.0))
    end = add(first.joint, mul(direction(angle), reach * k))
    name, _, angle, reach = TAIL[1]
    s.add(Bone(name, "tail_0", end, angle, reach * k, flow=1.0))


# ----- parts -----

def _arm_parts(s, body, side, tone):
    w = body.limb
    up, low, hand = s["upper_arm_" + side], s["lower_arm_" + side], s["hand_" + side]
    elbow, wrist = low.joint, hand.joint
    x, wy = wrist
    parts = [
        Part("upper_arm_" + side, up.name, "skin",
             tapered(up.joint, elbow, [(0, 2.5 * w), (0.3, 2.9 * w), (0.75, 2.4 * w), (1, 2.0 * w)],
                     [(0, 2.4 * w), (0.35, 2.75 * w), (1, 2.0 * w)], cap_a=2.4 * w, cap_b=1.9 * w),
             tone=tone),
        Part("sleeve_" + side, up.name, "cloth",
             tapered(add(up.joint, (0, 0.3)), add(up.joint, (0, -body.upper_arm * 0.38)),
                     [(0, 3.0 * w), (1, 3.2 * w)], [(0, 2.9 * w), (1, 3.1 * w)], cap_a=2.6 * w, cap_b=0.7),
             tone=tone, group="sleeves"),
        Part("guard_" + side, up.name, "trim",
             tapered(add(up.joint, (0, 1.0)), add(up.joint, (0, -body.upper_arm * 0.3)),
                     [(0, 3.4 * w), (1, 3.6 * w)], [(0, 3.3 * w), (1, 3.4 * w)], cap_a=2.8 * w, cap_b=1.0),
             tone=tone, group="guards"),
        Part("lower_arm_" + side, low.name, "skin",
             tapered(elbow, wrist, [(0, 2.2 * w), (0.25, 2.55 * w), (1, 1.7 * w)],
                     [(0, 2.1 * w), (0.3, 2.3 * w), (1, 1.6 * w)], cap_a=1.9 * w, cap_b=0.9),
             tone=tone),
        Part("band_" + side, low.name, "trim",
             tapered(add(elbow, mul((0, -1), body.forearm * 0.6)), add(wrist, (0, 0.2)),
                     [(0, 2.15 * w), (1, 1.95 * w)], [(0, 2.0 * w), (1, 1.85 * w)], cap_a=0.4, cap_b=0.4),
             tone=tone, outline=0.4),
        Part("fist_" + side, hand.name, "gloves",
             offset_points((x, wy), [(-1.9, 0.5), (1.9, 0.6), (2.6, -0.7), (2.8, -2.5), (2.3, -4.1),
                                     (0.7, -4.8), (-1.3, -4.7), (-2.3, -3.4), (-2.4, -1.2)], w),
             tone=tone),
        Part("thumb_" + side, hand.name, "gloves",
             offset_points((x, wy), [(1.0, -0.7), (3.0, -1.3), (3.0, -2.6), (1.3, -2.5)], w),
             tone=tone * 0.92, outline=0.35),
    ]
    return parts


def _leg_parts(s, body, side, tone):
    w = body.leg_w
    up, low, foot = s["upper_leg_" + side], s["lower_leg_" + side], s["foot_" + side]
    knee, ankle = low.joint, foot.joint
    x = ankle[0]
    boot_top = add(ankle, (0, body.shin * 0.62))
    return [
        Part("thigh_" + side, up.name, "cloth",
             tapered(add(up.joint, (0, 1.5)), knee, [(0, 3.9 * w), (0.4, 3.9 * w), (1, 2.9 * w)],
                     [(0, 3.6 * w), (0.45, 3.4 * w), (1, 2.8 * w)], cap_a=2.0, cap_b=2.2 * w), tone=tone),
        Part("shin_" + side, low.name, "cloth",
             tapered(knee, add(boot_top, (0, -1.5)), [(0, 3.0 * w), (0.45, 3.4 * w), (1, 3.0 * w)],
                     [(0, 2.9 * w), (0.5, 3.1 * w), (1, 2.8 * w)], cap_a=2.2 * w, cap_b=1.0), tone=tone),
        Part("boot_" + side, low.name, "boots",
             tapered(boot_top, add(ankle, (0, -0.5)), [(0, 2.9 * w), (1, 2.5 * w)],
                     [(0, 2.8 * w), (1, 2.4 * w)], cap_a=0.6, cap_b=1.0), tone=tone),
        Part("cuff_" + side, low.name, "trim",
             tapered(add(boot_top, (0, 0.5)), add(boot_top, (0, -1.1)), [(0, 3.3 * w), (1, 3.2 * w)],
                     [(0, 3.2 * w), (1, 3.1 * w)], cap_a=0.35, cap_b=0.35), tone=tone, outline=0.4),
        Part("foot_" + side, foot.name, "boots",
             offset_points((x, 0.0), [(-2.6, 0.0), (5.6, 0.0), (7.0, 0.6), (7.2, 1.8), (5.8, 3.0),
                                      (3.2, 4.0), (2.2, 5.6), (-2.5, 5.6), (-2.9, 2.6)], w), tone=tone),
        Part("sole_" + side, foot.name, "belt",
             offset_points((x, 0.0), [(-2.6, 0.0), (5.6, 0.0), (6.9, 0.5), (6.7, 0.9), (-2.7, 0.9)], w),
             tone=tone * 0.8, relief=0.1, outline=0.3),
    ]


def _trunk_parts(s, body):
    g = body.girth
    hip, torso, chest = s["hip"], s["torso"], s["chest"]
    hy, wy, cy = hip.joint[1], torso.joint[1], chest.joint[1]
    ny = cy + body.chest_len
    neck_h = s["head"].joint
    pelvis = [(-4.6 * g, wy + 1.0), (-5.0 * g, hy), (-4.4 * g, hy - 2.6), (-1.0, hy - 3.6), (2.4, hy - 3.4),
              (4.8 * g, hy - 2.4), (5.2 * g, hy), (4.8 * g, wy + 1.0)]
    abdomen = [(-4.5 * g, wy - 0.4), (-4.9 * g, wy + 2.6), (-4.8 * g, cy - 0.6), (-4.5 * g, cy + 1.2),
               (4.7 * g, cy + 1.2), (5.2 * g, cy - 0.8), (5.0 * g, wy + 2.3), (4.7 * g, wy - 0.4)]
    chest_pts = [(-4.7 * g, cy - 0.8), (-5.7 * g, cy + 2.0), (-6.5 * g, ny - 3.4), (-6.2 * g, ny - 1.3),
                 (-4.8 * g, ny - 0.1), (-2.0 * g, ny + 0.4), (1.6 * g, ny + 0.3), (4.2 * g, ny - 0.3),
                 (5.9 * g, ny - 1.6), (6.5 * g, ny - 3.6), (6.1 * g, cy + 2.6), (5.1 * g, cy + 0.6),
                 (4.5 * g, cy - 0.8)]
    v_top_l, v_top_r, v_low = (1.1 * g, ny + 0.25), (4.0 * g, ny - 0.25), (2.9 * g, ny - 5.2)
    skirt = [(-5.1 * g, wy + 1.2), (-5.5 * g, hy - 0.5), (-5.2 * g, hy - 3.2), (-3.0 * g, hy - 3.8),
             (0.0, hy - 2.6), (2.6 * g, hy - 3.9), (5.2 * g, hy - 3.3), (5.7 * g, hy - 0.5), (5.2 * g, wy + 1.2)]
    belt = [(-5.2 * g, wy - 1.0), (-5.35 * g, wy + 1.5), (5.6 * g, wy + 1.8), (5.7 * g, wy - 0.8)]
    kx, ky = s["sash"].joint
    knot = [(kx - 1.2, ky - 1.1), (kx + 1.1, ky - 1.3), (kx + 1.3, ky + 1.0), (kx - 1.0, ky + 1.2)]
    tail_a = [(kx - 0.9, ky - 0.6), (kx + 0.2, ky - 0.8), (kx - 0.3, ky - 5.6), (kx - 1.6, ky - 5.2)]
    tail_b = [(kx + 0.1, ky - 0.6), (kx + 1.0, ky - 0.5), (kx + 1.8, ky - 5.0), (kx + 0.6, ky - 5.4)]
    neck = [(-1.7 * g, ny - 2.0), (2.3 * g, ny - 2.0), (2.5 * g, neck_h[1] + 2.2), (-1.4 * g, neck_h[1] + 2.6)]
    return {
        "neck": Part("neck", "chest", "skin", neck, tone=0.86),
        "pelvis": Part("pelvis", "hip", "cloth", pelvis),
        "abdomen": Part("abdomen", "torso", "cloth", abdomen),
        "skirt": Part("skirt", "hip", "cloth", skirt, tone=0.95),
        "belt": Part("belt", "hip", "belt", belt, outline=0.45),
        "belt_tails": [Part("belt_tail_a", "sash", "belt", tail_a, tone=0.9, outline=0.4),
                       Part("belt_tail_b", "sash", "belt", tail_b, outline=0.4),
                       Part("belt_knot", "hip", "belt", knot, outline=0.4)],
        "chest": Part("chest", "chest", "cloth", chest_pts),
        "collar": [Part("undershirt", "chest", "cloth_dark", [v_top_l, v_low, v_top_r], relief=0.1, outline=0),
                   Part("collar", "chest", "trim",
                        [(v_top_l[0] - 0.9, v_top_l[1] + 0.2), v_low, (v_top_r[0] + 0.9, v_top_r[1] - 0.1),
                         (v_top_r[0] - 0.1, v_top_r[1] + 0.05), (v_low[0], v_low[1] + 1.4),
                         (v_top_l[0] + 0.2, v_top_l[1] + 0.05)], relief=0.1, outline=0.3)],
    }


def _head_parts(s, body):
    k = body.head_scale
    c = head_center(body, s["head"].joint)

    def at(points):
        return offset_points(c, points, k)

    face = [(-2.7, -3.9), (-3.9, -1.8), (-4.3, 0.6), (-3.7, 3.0), (-2.0, 4.4), (0.4, 4.8), (2.6, 4.2),
            (3.9, 2.6), (4.4, 0.9), (4.6, -0.2), (5.25, -1.3), (4.6, -1.75), (4.6, -2.5), (4.2, -3.3),
            (3.2, -4.3), (1.4, -4.1), (0.0, -3.1), (-1.3, -3.7)]
    parts = [
        Part("face", "head", "skin", at(face), relief=0.3),
        Part("ear", "head", "skin", ellipse(add(c, mul((-0.7, -0.6), k)), 1.1 * k, 1.6 * k, 10), tone=0.86,
             outline=0.35),
        Part("eye", "head", "eye", at([(1.9, 0.55), (3.1, 0.95), (4.05, 0.5), (3.6, -0.15), (2.5, -0.1)]),
             relief=0.0, outline=0.25),
        Part("brow", "head", "hair", at([(1.5, 1.45), (3.0, 1.9), (4.6, 1.25), (4.45, 0.85), (2.9, 1.3),
                                         (1.6, 1.05)]), relief=0.0, outline=0),
        Part("mouth", "head", "cloth_dark", at([(3.3, -2.75), (4.45, -2.5), (4.4, -2.8), (3.4, -3.0)]),
             relief=0.0, outline=0),
    ]
    return parts, c, k


def _hair_parts(s, body, c, k):
    """Every hair look a skin can pick: (group, parts behind the head, parts in front of the face)."""
    def at(points):
        return offset_points(c, points, k)

    cap = [(4.6, 1.5), (4.3, 3.5), (3.0, 5.2), (0.5, 6.0), (-2.2, 5.5), (-4.2, 3.6), (-4.9, 0.9),
           (-4.6, -1.9), (-3.3, -3.8), (-2.6, -1.8), (-2.0, 0.7), (-0.4, 2.0), (1.4, 2.3), (2.4, 1.6),
           (3.4, 2.4)]
    smooth = [(4.5, 1.4), (4.2, 3.5), (2.8, 5.2), (0.4, 5.8), (-2.3, 5.3), (-4.2, 3.4), (-4.8, 0.8),
              (-4.4, -1.6), (-3.3, -3.2), (-2.5, -1.4), (-1.8, 0.9), (0.4, 2.3), (2.6, 2.2)]
    looks = {}

    def locks(group, scale_reach, width, bends):
        out = []
        for (name, _, angle, reach), bend in zip(SPIKES, bends):
            bone = s[name]
            out.append(Part(f"{name}_{group}", name, "hair",
                            spike(bone.joint, angle, reach * k * scale_reach, width * k, bend), group=group))
        return out

    looks["spiky"] = ([], [Part("hair_cap_spiky", "head", "hair", at(cap), group="spiky")]
                      + locks("spiky", 1.0, 3.6, (-10, -8, -12, -14, -10)))
    looks["crest"] = ([], [Part("hair_cap_crest", "head", "hair", at(cap), group="crest")]
                      + locks("crest", 1.75, 4.4, (20, 6, -4, -10, -6)))
    tail0, tail1 = s["tail_0"], s["tail_1"]
    looks["tail"] = (
        [Part("tail_base", "tail_0", "hair",
              tapered(tail0.joint, tail1.joint, [(0, 1.7 * k), (1, 1.3 * k)], [(0, 1.6 * k), (1, 1.2 * k)],
                      cap_a=1.0, cap_b=0.8), group="tail"),
         Part("tail_end", "tail_1", "hair",
              tapered(tail1.joint, add(tail1.joint, mul(direction(tail1.angle), tail1.length)),
                      [(0, 1.4 * k), (0.5, 1.5 * k), (1, 0.2)], [(0, 1.3 * k), (0.5, 1.3 * k), (1, 0.2)],
                      cap_a=0.8, cap_b=0.6), group="tail")],
        [Part("hair_cap_tail", "head", "hair", at(smooth), group="tail"),
         Part("tail_tie", "tail_0", "trim", ellipse(tail0.joint, 1.0 * k, 1.3 * k, 8, turn=20), group="tail",
              outline=0.3)],
    )
    mohawk = [(3.2, 3.2), (1.6, 6.4), (0.2, 4.9), (-1.2, 7.2), (-2.2, 5.0), (-3.8, 6.4), (-3.9, 3.6),
              (-2.0, 3.9), (0.6, 4.2), (2.2, 3.4)]
    looks["mohawk"] = ([], [Part("hair_mohawk", "head", "hair", at(mohawk), group="mohawk")]
                       + [Part("beard_mohawk", "head", "hair", at(BEARD), group="mohawk", relief=0.15)])
    knot_root = s["hair_2"].joint
    looks["topknot"] = ([], [Part("hair_cap_topknot", "head", "hair", at(smooth), group="topknot"),
                             Part("topknot", "hair_2", "hair", ellipse(add(knot_root, mul((-0.6, 1.6), k)),
                                                                       1.7 * k, 1.6 * k, 10), group="topknot")])
    looks["bald"] = ([], [Part("beard_bald", "head", "hair", at(BEARD), group="bald", relief=0.15),
                          Part("scalp_shine", "head", "skin", at([(-1.8, 4.4), (0.2, 4.9), (-0.2, 4.3),
                                                                  (-1.7, 3.9)]), group="bald", tone=1.25,
                               relief=0.0, outline=0)])
    return {style: looks[style] for style in body.styles}


BEARD = [(4.6, -1.9), (4.7, -3.0), (4.1, -4.3), (2.8, -5.0), (1.0, -4.6), (-0.2, -3.0), (0.6, -2.2),
         (1.8, -3.4), (3.0, -3.6), (3.8, -2.6)]


def _orb_parts(side):
    # Bone space: the orb bone is scaled from nothing up to full size by the casts.
    glow = Part(f"ki_glow_{side}", "ki_" + side, "aura", ellipse((0, 0), 3.4, 3.4, 16), outline=0,
                relief=0.15, glow=0.25, in_bone_space=True)
    core = Part(f"ki_core_{side}", "ki_" + side, "aura", ellipse((0, 0), 1.8, 1.8, 12), outline=0,
                tone=1.9, relief=0.0, glow=0.4, in_bone_space=True)
    return [glow, core]


def build(body):
    """(skeleton, parts in draw order, optional groups per look) of one body."""
    s = build_skeleton(body)
    trunk = _trunk_parts(s, body)
    head, c, k = _head_parts(s, body)
    looks = _hair_parts(s, body, c, k)
    behind = [p for back, _ in looks.values() for p in back]
    front = [p for _, fore in looks.values() for p in fore]
    parts = (behind
             + _arm_parts(s, body, "l", FAR)
             + _leg_parts(s, body, "l", FAR)
             + [trunk["pelvis"], trunk["abdomen"]]
             + _leg_parts(s, body, "r", 1.0)
             + [trunk["skirt"], trunk["belt"]] + trunk["belt_tails"]
             + [trunk["neck"], trunk["chest"]] + trunk["collar"]
             + head + front
             + _arm_parts(s, body, "r", 1.0)
             + _orb_parts("l") + _orb_parts("r"))
    return s, parts
