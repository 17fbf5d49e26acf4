"""Every animation the fighter states play, as timed key poses.

Only "idle_3_1" is played looping; everything else plays once and holds its last pose until the
state plays another, so the last key of a move, a flight pose or a reaction is the pose that shows
while the state lasts. Attacks wind up, strike at their "Hit" event (the moment the attack collider
opens; it stays open until the animation ends or another starts) and recover. The combat data's
timings are chosen to fit these: a combo step's changeTime comes after its Hit, the strong dash's
moveTime and the counter stance's endTime within their animation.
"""
from posing import Animation, Key
import poses as P


def keys(*entries):
    """(time, pose) or (time, pose, curve) triples."""
    return tuple(Key(*e) for e in entries)


def shaking(start, end, step, a, b):
    """Alternates between two close poses from `start` to `end`: straining, trembling."""
    out = []
    t, flip = start, False
    while t <= end + 1e-9:
        out.append((round(t, 4), b if flip else a))
        t += step
        flip = not flip
    return out


ANIMATIONS = (
    # Calm and movement.
    Animation("idle_3_1", 1.2, keys((0.0, P.STANCE), (0.6, P.INHALE), (1.2, P.STANCE))),
    Animation("Move_Forward", 0.3, keys((0.0, P.FLY_FORWARD_IN), (0.3, P.FLY_FORWARD))),
    Animation("Move_Back", 0.3, keys((0.0, P.STANCE), (0.3, P.FLY_BACK))),
    Animation("Move_Up", 0.3, keys((0.0, P.STANCE), (0.3, P.FLY_UP))),
    Animation("Move_Down", 0.3, keys((0.0, P.STANCE), (0.3, P.FLY_DOWN))),
    Animation("Jump_Up_1_1", 0.4, keys((0.0, P.CROUCH), (0.1, P.SPRING, "linear"), (0.4, P.FLY_UP))),
    Animation("Jump_Down_1_1", 0.45, keys((0.0, P.FLY_DOWN), (0.14, P.LANDING, "linear"), (0.45, P.STANCE))),
    Animation("Teleport", 0.1, keys((0.0, P.BLINK_GATHER), (0.05, P.BLINK, "linear"), (0.09, P.GONE))),
    # The four combo steps strike by 0.14 s: the quickest step may chain from 0.15 s.
    Animation("Atk_Combo_0", 0.4, keys((0.0, P.STANCE), (0.06, P.JAB_WIND, "linear"), (0.1, P.JAB),
                                       (0.2, P.JAB), (0.4, P.STANCE)), hit=0.1),
    Animation("Atk_Combo_7", 0.4, keys((0.0, P.STANCE), (0.06, P.CROSS_WIND, "linear"), (0.11, P.CROSS),
                                       (0.22, P.CROSS), (0.4, P.STANCE)), hit=0.11),
    Animation("Atk_Combo_2", 0.42, keys((0.0, P.STANCE), (0.07, P.KICK_CHAMBER, "linear"), (0.12, P.KICK),
                                        (0.24, P.KICK), (0.33, P.KICK_CHAMBER), (0.42, P.STANCE)), hit=0.12),
    Animation("Atk_Combo_3", 0.55, keys((0.0, P.STANCE), (0.09, P.HAMMER_RAISE, "linear"), (0.14, P.HAMMER),
                                        (0.3, P.HAMMER), (0.55, P.STANCE)), hit=0.14),
    # Attacks out of a teleport, which start as the fighter reappears: up or forward, down onto
    # the opponent, and from behind.
    Animation("Atk_Combo_1", 0.4, keys((0.0, P.UPPER_LOW), (0.05, P.UPPER_LOW, "linear"), (0.12, P.UPPERCUT),
                                       (0.24, P.UPPERCUT), (0.4, P.STANCE)), hit=0.12),
    Animation("Atk_Combo_4", 0.4, keys((0.0, P.AXE_RAISE), (0.06, P.AXE_RAISE, "linear"), (0.13, P.AXE),
                                       (0.25, P.AXE), (0.4, P.STANCE)), hit=0.13),
    Animation("Atk_Combo_5", 0.4, keys((0.0, P.SIDE_KICK_WIND), (0.06, P.SIDE_KICK_WIND, "linear"),
                                       (0.13, P.SIDE_KICK), (0.25, P.SIDE_KICK), (0.4, P.STANCE)), hit=0.13),
    # The strong dash strikes from its first frames and stays dangerous for as long as it flies.
    Animation("Atk_Strong_Dash", 0.65, keys((0.0, P.DASH_COIL), (0.06, P.DASH, "linear"), (0.65, P.DASH)),
              hit=0.06),
    Animation("Atk_Strong_1", 0.6, keys((0.0, P.DASH_COIL), (0.14, P.HAYMAKER_WIND, "linear"),
                                        (0.22, P.HAYMAKER), (0.4, P.HAYMAKER), (0.6, P.STANCE)), hit=0.22),
    # KI blast from the far hand (_0) and the near hand (_1): the arm is out from 0.11 s, when the
    # combat data launches the blast (0.11 to 0.14 s).
    Animation("Normal_Skill_0", 0.4, keys((0.0, P.STANCE), (0.06, P.BLAST_DRAW_L, "linear"), (0.11, P.BLAST_L),
                                          (0.22, P.BLAST_L.but(ki=(0.0, 0.0))), (0.4, P.STANCE))),
    Animation("Normal_Skill_1", 0.4, keys((0.0, P.STANCE), (0.06, P.BLAST_DRAW_R, "linear"), (0.11, P.BLAST_R),
                                          (0.22, P.BLAST_R.but(ki=(0.0, 0.0))), (0.4, P.STANCE))),
    # Beam: gather at the hip until 0.9 s, thrust at 1.0 s, then hold the firing pose.
    Animation("Skill_Ultimate_1", 1.4, keys(
        (0.0, P.STANCE), (0.25, P.BEAM_GATHER),
        *shaking(0.35, 0.85, 0.1, P.BEAM_GATHER.but(ki=(0.75, 0.75)), P.BEAM_GATHER.but(hip=(-2.2, -5.3), ki=(0.95, 0.95))),
        (0.92, P.BEAM_GATHER.but(ki=(1.05, 1.05)), "linear"), (1.0, P.BEAM_FIRE),
        (1.2, P.BEAM_FIRE.but(hip=(2.6, -3.8))), (1.4, P.BEAM_FIRE))),
    Animation("buff_power_2_1_2", 1.0, keys((0.0, P.STANCE), (0.2, P.POWER),
                                            *shaking(0.3, 1.0, 0.1, P.POWER_SHAKE, P.POWER))),
    Animation("Tranform_1_1", 1.2, keys((0.0, P.STANCE), (0.25, P.HUNCH), (0.42, P.HUNCH, "linear"), (0.55, P.ROAR),
                                        *shaking(0.65, 1.15, 0.1, P.ROAR_SHAKE, P.ROAR))),
    # Defence.
    Animation("Block", 0.2, keys((0.0, P.STANCE), (0.1, P.GUARD), (0.2, P.GUARD))),
    Animation("Counter_prepare", 0.6, keys((0.0, P.PARRY_COIL), (0.08, P.PARRY, "linear"), (0.6, P.PARRY)),
              hit=0.08),
    Animation("Push", 0.55, keys((0.0, P.PARRY), (0.07, P.PUSH_WIND, "linear"), (0.14, P.PUSH), (0.35, P.PUSH),
                                 (0.55, P.STANCE))),
    # Reactions: a horizontal hit throws the body back (the hard hit's flight holds that), a
    # vertical one folds it; the fall ends lying on the back.
    Animation("Hit_Normal_1", 0.35, keys((0.0, P.STANCE), (0.06, P.RECOIL, "linear"), (0.35, P.REEL))),
    Animation("Hit_Normal_0", 0.35, keys((0.0, P.STANCE), (0.06, P.DOUBLED, "linear"), (0.35, P.DOUBLED_HOLD))),
    Animation("Hit_die", 0.7, keys((0.0, P.RECOIL), (0.16, P.TOPPLE, "linear"), (0.34, P.LYING, "linear"),
                                   (0.46, P.BOUNCE), (0.6, P.LYING), (0.7, P.LYING))),
    # Entrance, victory and every other show-off moment.
    Animation("Tranform_2_2", 1.0, keys((0.0, P.CROSSED), (0.3, P.VICTORY_WIND), (0.48, P.VICTORY, "linear"),
                                        (0.75, P.VICTORY_SETTLE), (1.0, P.VICTORY))),
)
