"""The key poses every animation is built from, facing +x.

Angles are absolute in the figure's space: 0 points forward (at the opponent), 90 up, -90 down,
180 back. `spine` is (pelvis, waist, chest, head); arms are (upper, fore, hand); legs are
(thigh, shin, foot) or a planted `Foot(x)`. Offsets are in standard-fighter units.
"""
from posing import Foot, Pose

# ----- standing -----
STANCE = Pose(hip=(0.0, -1.6), spine=(92, 86, 83, 88),
              arm_r=(-64, 52, 62), arm_l=(-74, 70, 80),
              leg_r=Foot(6.5), leg_l=Foot(-6.0))
INHALE = STANCE.but(hip=(0.0, -1.9), spine=(92, 87, 86, 90), arm_r=(-61, 56, 64), arm_l=(-71, 74, 82),
                    breath=1.035, flow=0.12)
UPRIGHT = Pose(hip=(0.0, -0.4), spine=(90, 89, 89, 91), arm_r=(-80, -60, None), arm_l=(-98, -75, None),
               leg_r=Foot(3.0), leg_l=Foot(-2.8))
CROUCH = STANCE.but(hip=(-0.5, -6.5), spine=(80, 74, 72, 84), arm_r=(-40, 50, 60), arm_l=(-60, 70, 80),
                    leg_r=Foot(7.0), leg_l=Foot(-6.5, angle=-10))

# ----- flight -----
FLY_FORWARD = Pose(hip=(0.0, 1.0), spine=(52, 42, 38, 62), arm_r=(-150, -165, None), arm_l=(-140, -160, None),
                   leg_r=(-115, -150, -120), leg_l=(-132, -160, -130), flow=30)
FLY_FORWARD_IN = FLY_FORWARD.but(spine=(65, 58, 55, 72), arm_r=(-125, -150, None), leg_r=(-105, -130, -100),
                                 flow=18)
FLY_BACK = Pose(hip=(0.0, 1.0), spine=(104, 108, 110, 96), arm_r=(-45, 40, 55), arm_l=(-60, 55, 70),
                leg_r=(-55, -105, -60), leg_l=(-75, -120, -75), flow=-14)
FLY_UP = Pose(hip=(0.0, 1.0), spine=(90, 92, 95, 104), arm_r=(-105, -118, None), arm_l=(-115, -125, None),
              leg_r=(-35, -110, -70), leg_l=(-100, -115, -90), flow=-22)
FLY_DOWN = Pose(hip=(0.0, 1.0), spine=(88, 84, 82, 78), arm_r=(-35, 15, None), arm_l=(-10, 30, None),
                leg_r=(-88, -80, -45), leg_l=(-100, -92, -55), flow=26)
SPRING = UPRIGHT.but(hip=(0.0, 1.5), spine=(90, 92, 94, 98), arm_r=(-110, -105, None), arm_l=(-120, -115, None),
                     leg_r=(-88, -92, -60), leg_l=(-96, -100, -70), flow=-10)
LANDING = CROUCH.but(hip=(0.0, -8.0), spine=(76, 70, 68, 80), arm_r=(-20, -40, None), arm_l=(-150, -130, None))

# ----- melee: near jab, far cross, near kick, double-fist hammer -----
JAB_WIND = STANCE.but(hip=(-0.8, -1.8), spine=(94, 92, 92, 88), arm_r=(-105, 20, 30))
JAB = STANCE.but(hip=(2.2, -2.2), spine=(84, 76, 72, 84), arm_r=(-2, 0, 0), arm_l=(-80, 72, 85), flow=6)
CROSS_WIND = STANCE.but(hip=(-1.0, -2.0), spine=(96, 95, 96, 90), arm_l=(-120, 10, 25), arm_r=(-45, 75, 85))
CROSS = STANCE.but(hip=(2.8, -2.6), spine=(80, 70, 64, 82), arm_l=(6, 2, 0), arm_r=(-75, 70, 80),
                   leg_l=Foot(-6.5, angle=15), flow=8)
KICK_CHAMBER = STANCE.but(hip=(-0.5, -1.0), spine=(98, 102, 104, 92), leg_r=(12, -105, -50),
                          leg_l=Foot(-3.5), arm_r=(-40, 70, 80), arm_l=(-110, -20, None))
KICK = STANCE.but(hip=(-1.0, -0.6), spine=(112, 118, 118, 98), leg_r=(14, 10, -5),
                  leg_l=Foot(-4.0, angle=-10), arm_r=(-35, 60, 75), arm_l=(-150, -120, None), flow=10)
HAMMER_RAISE = STANCE.but(hip=(-0.5, 0.5), spine=(98, 104, 108, 100), arm_r=(125, 145, None),
                          arm_l=(118, 140, None), leg_r=Foot(5.5, lift=1.0, angle=-20), leg_l=Foot(-5.0))
HAMMER = STANCE.but(hip=(3.0, -5.0), spine=(62, 48, 40, 58), arm_r=(-15, -40, None), arm_l=(-20, -45, None),
                    leg_r=Foot(8.0), leg_l=Foot(-7.0, angle=-8), flow=14)

# ----- attacks after a teleport -----
UPPER_LOW = CROUCH.but(arm_r=(-110, -60, None), spine=(84, 80, 80, 86))
UPPERCUT = STANCE.but(hip=(1.5, 1.0), spine=(82, 84, 88, 100), arm_r=(38, 72, 85), arm_l=(-90, 60, 75),
                      leg_r=(-70, -100, -50), leg_l=(-100, -110, -70), flow=-12)
AXE_RAISE = STANCE.but(hip=(-0.5, 0.5), spine=(100, 106, 108, 94), leg_r=(62, 80, 40),
                       leg_l=(-105, -125, -80), arm_r=(-60, 40, 60), arm_l=(-130, -100, None), flow=-8)
AXE = STANCE.but(hip=(1.0, -0.5), spine=(96, 100, 100, 84), leg_r=(-8, -18, -30), leg_l=(-115, -140, -100),
                 arm_r=(-100, -20, None), arm_l=(-160, -130, None), flow=16)
SIDE_KICK_WIND = STANCE.but(spine=(100, 106, 110, 94), leg_l=(20, -120, -60), leg_r=Foot(2.0),
                            arm_r=(-130, -60, None), arm_l=(-40, 60, 75))
SIDE_KICK = STANCE.but(hip=(-1.0, 0.0), spine=(120, 130, 132, 102), leg_l=(6, 4, 60), leg_r=Foot(-1.0, angle=-8),
                       arm_r=(-160, -140, None), arm_l=(-40, 50, 70), flow=12)

# ----- strong dash and strong hit -----
DASH_COIL = CROUCH.but(hip=(-1.5, -5.0), spine=(70, 60, 56, 70), arm_r=(-130, -40, None), arm_l=(-140, -90, None))
DASH = Pose(hip=(2.0, -2.0), spine=(22, 14, 10, 20), arm_r=(6, 2, 0), arm_l=(-170, -175, None),
            leg_r=(-158, -168, -150), leg_l=(-150, -175, -160), flow=40)
HAYMAKER_WIND = STANCE.but(hip=(-1.5, -3.0), spine=(100, 108, 114, 92), arm_r=(-170, 120, 130),
                           arm_l=(-10, 30, 40), leg_r=Foot(6.0), leg_l=Foot(-7.0))
HAYMAKER = STANCE.but(hip=(4.0, -3.6), spine=(66, 54, 48, 66), arm_r=(0, 0, 0), arm_l=(-120, -60, None),
                      leg_r=Foot(9.5), leg_l=Foot(-6.5, angle=18), flow=20)

# ----- energy: blast, beam, charge, transformation -----
BLAST_DRAW_R = STANCE.but(hip=(-1.0, -2.2), spine=(96, 98, 100, 88), arm_r=(-140, -40, 40), ki=(0.55, 0.0))
BLAST_R = STANCE.but(hip=(2.2, -2.4), spine=(82, 74, 70, 84), arm_r=(4, 2, 80), arm_l=(-75, 70, 85),
                     ki=(1.0, 0.0), flow=8)
BLAST_DRAW_L = STANCE.but(hip=(-1.0, -2.2), spine=(96, 100, 104, 88), arm_l=(-150, -50, 40), ki=(0.0, 0.55))
BLAST_L = STANCE.but(hip=(2.5, -2.6), spine=(80, 70, 64, 82), arm_l=(8, 4, 80), arm_r=(-70, 65, 80),
                     ki=(0.0, 1.0), flow=8)
BEAM_GATHER = CROUCH.but(hip=(-2.5, -5.0), spine=(84, 98, 108, 96), arm_r=(-150, -120, 40),
                         arm_l=(-160, -130, 40), leg_r=Foot(8.0), leg_l=Foot(-7.5, angle=-10), ki=(0.5, 0.5))
BEAM_FIRE = STANCE.but(hip=(3.0, -4.0), spine=(74, 66, 62, 78), arm_r=(2, 0, 80), arm_l=(8, 4, 80),
                       leg_r=Foot(9.0), leg_l=Foot(-7.5, angle=10), ki=(1.35, 1.2), flow=24)
POWER = Pose(hip=(0.0, -5.0), spine=(90, 92, 96, 102), arm_r=(-62, -100, None), arm_l=(-118, -80, None),
             leg_r=Foot(8.5), leg_l=Foot(-8.0, angle=-8), ki=(0.45, 0.45), breath=1.05, flow=-20)
POWER_SHAKE = POWER.but(hip=(0.3, -5.3), spine=(90, 93, 98, 104), breath=1.07, flow=-26)
HUNCH = POWER.but(hip=(0.0, -8.0), spine=(66, 52, 44, 36), arm_r=(-40, -130, None), arm_l=(-60, -150, None),
                  ki=(0.2, 0.2), breath=0.97, flow=-6)
ROAR = POWER.but(hip=(0.0, -3.5), spine=(94, 100, 108, 125), arm_r=(-28, -18, None), arm_l=(-152, -162, None),
                 leg_r=Foot(9.5), leg_l=Foot(-9.0, angle=-10), ki=(0.9, 0.9), breath=1.08, flow=-34)
ROAR_SHAKE = ROAR.but(hip=(0.4, -3.8), spine=(94, 101, 110, 128), breath=1.1, flow=-40)

# ----- defence and counters -----
GUARD = STANCE.but(hip=(-1.0, -3.2), spine=(86, 78, 76, 74), arm_r=(-25, 95, 100), arm_l=(-40, 82, 95),
                   leg_r=Foot(6.0), leg_l=Foot(-7.0, angle=-8))
PARRY_COIL = STANCE.but(hip=(-1.5, -3.0), spine=(96, 96, 98, 90), arm_r=(-70, 40, 80), arm_l=(-110, 20, 60))
PARRY = STANCE.but(hip=(2.0, -3.0), spine=(82, 76, 74, 84), arm_r=(-10, 10, 85), arm_l=(-60, 60, 80),
                   leg_r=Foot(8.0), leg_l=Foot(-6.5), flow=10)
PUSH_WIND = STANCE.but(hip=(-1.0, -2.5), spine=(98, 100, 102, 90), arm_r=(-120, 10, 70), arm_l=(-130, 0, 70))
PUSH = STANCE.but(hip=(3.0, -3.0), spine=(78, 68, 64, 80), arm_r=(-4, -2, 85), arm_l=(4, 4, 85),
                  leg_r=Foot(9.0), leg_l=Foot(-6.5, angle=12), flow=16)

# ----- taking hits -----
RECOIL = STANCE.but(hip=(-3.0, -1.4), spine=(110, 124, 134, 146), arm_r=(-10, 30, None), arm_l=(10, 40, None),
                    leg_r=Foot(7.5, angle=10), leg_l=Foot(-5.0), flow=-24)
REEL = RECOIL.but(hip=(-2.0, -2.0), spine=(104, 114, 120, 128), arm_r=(-40, 10, None), arm_l=(-20, 30, None),
                  flow=-12)
DOUBLED = STANCE.but(hip=(-2.5, -3.5), spine=(70, 52, 38, 24), arm_r=(-100, -70, None), arm_l=(-110, -80, None),
                     leg_r=Foot(5.0), leg_l=Foot(-6.0), flow=10)
DOUBLED_HOLD = DOUBLED.but(hip=(-2.0, -3.0), spine=(74, 60, 48, 38), flow=6)
TOPPLE = RECOIL.but(turn=42, root=(8.0, 3.0), spine=(104, 112, 116, 130), arm_r=(20, 60, None),
                    arm_l=(40, 80, None), leg_r=(-70, -90, -20), leg_l=(-95, -105, -30), flow=-30)
# Lying on the back, centred on the spot where the fighter stands, so it lands where it fell.
LYING = Pose(turn=90, root=(26.0, 5.0), hip=(0.0, 0.0), spine=(92, 94, 96, 80), flow=-40, arm_r=(84, 100, None),
             arm_l=(70, 95, None), leg_r=(-62, -112, -20), leg_l=(-94, -88, -10))
BOUNCE = LYING.but(root=(26.0, 8.0), turn=84, spine=(96, 100, 104, 112), arm_r=(100, 130, None),
                   leg_r=(-50, -100, -20), flow=-10)

# ----- show-off -----
CROSSED = UPRIGHT.but(spine=(90, 90, 91, 94), arm_r=(-30, 150, 160), arm_l=(-40, 160, 170))
VICTORY_WIND = CROUCH.but(arm_l=(-120, -60, None), spine=(84, 80, 80, 86))
VICTORY = UPRIGHT.but(hip=(0.0, 0.0), spine=(90, 90, 92, 96), arm_l=(38, 98, None), arm_r=(-100, -62, None),
                      leg_r=Foot(3.5), leg_l=Foot(-3.5, angle=-6), flow=-8)
VICTORY_SETTLE = VICTORY.but(spine=(90, 91, 93, 98), arm_l=(42, 102, None), breath=1.03)

# ----- teleport -----
BLINK_GATHER = CROUCH.but(hip=(0.0, -4.0), arm_r=(-120, -100, None), arm_l=(-130, -110, None))
BLINK = BLINK_GATHER.but(stretch=(0.35, 1.25), hip=(0.0, 1.0), spine=(90, 90, 90, 92),
                         arm_r=(-95, -92, None), arm_l=(-96, -93, None), leg_r=(-90, -90, -90),
                         leg_l=(-91, -91, -90), flow=-30)
GONE = BLINK.but(stretch=(0.04, 1.6))
