#!/usr/bin/env python3
"""Draws the bosses and what they put on the field, as SVG.

    assets/sprites/enemies/10W0S.svg      mini-bosses of first-level wave W, sub-location S, 400 x 400
    assets/sprites/enemies/10000S.svg     final bosses, 600 x 600
    assets/sprites/walls/<0..2>.svg       boss wall from whole to cracked, 400 x 140
    assets/sprites/field/boss_shot.svg    100 x 100
    assets/sprites/field/lifebar_back.svg, lifebar_fill.svg   200 x 30 (the fill is tinted by the game)

Builds on the monster pieces of enemies.py (same outline, same light from the upper left).
Each sub-location keeps its family: goblins, skeleton raiders, frost trolls. A mini-boss is a
chieftain, shaman, brute or beast of that family; a final boss is the family's king, twice as
big again and wrapped in a dark aura, so the three ranks read apart at a glance.
Standard library only.
"""
import math
import os

from enemies import (BONE, BRONZE, CRIMSON, CYAN, DARK_IRON, EMBER, FROST, FUR, GHOST, GOB, GOLD, ICE, IRON, IVORY,
                     LEATHER, LW, MAGENTA, MOUTH, OUT, RAG, ROOT, RUST_IRON, STEEL, TROLL, WHITE, Pic, arc, aura,
                     axe, banner, big_goblin_body, big_skeleton_legs, bone, bone_beast, bone_brute, bone_chieftain,
                     bone_hand, bone_shaman, circle, claws, club, crown, crystal, crystal_emblem, ellipse, fang,
                     fang_emblem, fist, fit_below, flame, fur_band, fur_mantle, goblin_brute, goblin_chieftain,
                     goblin_head, goblin_shaman, hull, ice_club, light_of, limb, move, pelvis, rag_skirt, ram_horn,
                     ribcage, ribbon, rivets, rotate, rrect, rust_spots, scale, shade_of, shadow, skull,
                     skull_emblem, smooth, star, troll_body, troll_head, tusk, wisps, wobble, jag)

ICE_DEEP = "#5fb8ff"
FROST_FUR = "#e8f0ff"


# ---------------------------------------------------------------- frost-troll mini-bosses

def big_troll_body(p, w, skin=TROLL, skirt=FUR):
    for sg in (-1, 1):
        limb(p, [(sg * 24, -60), (sg * 34, -34), (sg * 30, -14)], 30, skin)
        foot = smooth([(sg * 8, -8), (sg * 14, -24), (sg * 44, -24), (sg * 62, -8), (sg * 54, 2), (sg * 12, 2)],
                      steps=5)
        p.part(foot if sg > 0 else foot[::-1], skin, light=False, k=7)
        for t in (0.55, 0.8):
            p.line([(sg * (14 + 46 * t), -8), (sg * (14 + 46 * t), 0)], shade_of(skin), w=3.5)
    torso = smooth([(-46 * w, -150), (46 * w, -150), (66 * w, -116), (66 * w, -78), (48 * w, -54), (-48 * w, -54),
                    (-66 * w, -78), (-66 * w, -116)], steps=6)
    p.part(torso, skin, k=15)
    p.fill(ellipse(0, -92, 36 * w, 26), light_of(skin), 0.55)
    sk = [(-54 * w, -82), (54 * w, -82), (58 * w, -46), (36, -36), (24, -50), (8, -34), (-8, -50), (-24, -34),
          (-40, -50), (-58 * w, -40)]
    p.part(sk, skirt, light=False, k=8)
    p.part(rrect(-56 * w, -88, 56 * w, -76, 5), "#5a3f2e", shade=False, light=False, lw=4.5)


def frost_jarl():
    """The troll chieftain: fur mantle, ice crown, a banner with the crystal mark, a great ice axe."""
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            w = 1.12
            shadow(p, 86)
            banner(p, -104, -40, -250, "#4a6ac8", emblem=crystal_emblem, sg=-1, w=54, h=86, tip=ICE, pole="#5a4a6e")
            big_troll_body(p, w)
            plate = smooth([(-40 * w, -146), (40 * w, -146), (50 * w, -118), (42 * w, -92), (0, -86), (-42 * w, -92),
                            (-50 * w, -118)], steps=5)
            p.part(plate, STEEL, k=10)
            crystal(p, 0, -96, 18, 34, ICE_DEEP, 0)
            rivets(p, [(-32 * w, -136), (32 * w, -136), (-38 * w, -108), (38 * w, -108)], color="#e6f0ff")
            # left hand on the banner pole, right hand raises the axe
            limb(p, [(-50 * w, -140), (-80 * w, -116), (-102, -118)], [28, 26, 22], TROLL)
            fist(p, -104, -118, 16, TROLL)
            limb(p, [(50 * w, -140), (84 * w, -128), (92, -150)], [28, 26, 22], TROLL)
            fur_mantle(p, 0, -146, 150, 46, FROST_FUR)
            for sg in (-1, 1):
                p.part(ellipse(sg * 56 * w, -146, 28, 17, sg * 12), STEEL, k=6)
                for da in (-20, 10):
                    crystal(p, sg * (56 * w + da * 0.4), -156, 13, 26, ICE, sg * 24 + da)
            with p.at(1.12, 0, 18):
                troll_head(p, hair=False, eyes=CYAN)
            # crown of ice spikes on a steel band
            for sg, a, h in ((-2, -34, 26), (-1, -16, 36), (0, 0, 46), (1, 16, 36), (2, 34, 26)):
                crystal(p, sg * 15, -180 + abs(sg) * 3, 13, h, ICE, a)
            p.part(ribbon([(-40, -176), (0, -184), (40, -176)], 12), GOLD, light=False, k=3, lw=4.5)
            for x in (-20, 0, 20):
                p.part(ellipse(x, -180 + abs(x) * 0.1, 5, 4.5), MAGENTA, light=False, k=1.5, lw=3)
            axe(p, (92, -150), (110, -262), 54, haft="#5a4a6e", steel=ICE)
            fist(p, 92, -150, 16, TROLL)
        return p
    return fit_below(draw, 1.32, 36)


def ice_witch():
    """The troll shaman: a hooded hag with an ice-crystal staff, frost gathering in her hand."""
    p = Pic(400, 400)
    robe_c = "#3f5aa8"

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            shadow(p, 74)
            sx = 96
            p.part(ribbon([(sx, -4), (sx - 5, -110), (sx + 2, -190)], 11), "#6a5a86", light=False, k=3)
            p.glow(sx, -228, 44, CYAN, rings=3, op=0.22)
            for da in (-40, 40):
                crystal(p, sx + da * 0.3, -196, 12, 30, ICE, da)
            crystal(p, sx, -196, 24, 62, "#dff8ff", 0, lw=5)
            robe = smooth([(-44, -130), (44, -130), (62, -70), (76, -4), (0, -12), (-76, -4), (-62, -70)], steps=7)
            p.part(robe, robe_c, k=16)
            hem = [(-76, -4), (-64, -26), (-50, -2), (-34, -24), (-18, 0), (0, -22), (18, 0), (34, -24), (50, -2),
                   (64, -26), (76, -4), (0, 6)]
            p.part(hem, FROST_FUR, shade=False, light=False, lw=4)
            for x, y in ((0, -98), (-30, -58), (30, -58), (0, -40)):
                p.part(star(x, y, 11, 4, 6), CYAN, shade=False, light=False, lw=3)
            # necklace of icicles
            p.line(arc(0, -124, 36, 22, 20, 160, 12), "#6a5a86", w=3)
            for i in range(7):
                a = math.radians(28 + i * 124 / 6)
                fang(p, math.cos(a) * 36, -124 + math.sin(a) * 22, 7, 14, up=False, color=ICE, lw=3)
            # sleeves: left hand conjures frost, right holds the staff
            limb(p, [(-36, -120), (-66, -100), (-80, -126)], [22, 20, 18], robe_c)
            fist(p, -82, -130, 12, TROLL)
            claws(p, -82, -136, 8, n=3, down=False)
            p.glow(-86, -160, 26, CYAN, rings=3, op=0.28)
            for (x, y, r) in ((-92, -168, 7), (-70, -180, 5), (-104, -150, 4)):
                p.part(star(x, y, r * 2, r * 0.7, 6), WHITE, shade=False, light=False, lw=3)
            limb(p, [(36, -120), (70, -104), (sx, -122)], [22, 20, 18], robe_c)
            fist(p, sx, -122, 12, TROLL)
            # hood with icicles along its rim, a troll face with glowing eyes inside
            hood = smooth([(-54, -116), (-58, -172), (-36, -210), (0, -224), (36, -210), (58, -172), (54, -116),
                           (0, -124)], steps=7)
            p.part(hood, robe_c, k=12)
            p.fill(smooth([(-38, -128), (-42, -172), (0, -202), (42, -172), (38, -128), (0, -134)], steps=6),
                   "#1a2040")
            with p.at(0.78, 0, -40):
                troll_head(p, hair=False, glow=CYAN)
            for x in (-40, -26, -12, 12, 26, 40):
                fang(p, x, -204 + abs(x) * 0.9, 8, 16, up=False, color=ICE, lw=3)
        return p
    return fit_below(draw, 1.42, 36)


def troll_brute():
    """The troll brute: ice armour grown over a huge body, a glacier block for a club."""
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            w = 1.3
            shadow(p, 96)
            big_troll_body(p, w, skirt="#4c4a7e")
            for sg in (-1, 1):
                crystal(p, sg * 34, -34, 16, 22, ICE, sg * 20)
            plate = smooth([(-50 * w, -148), (50 * w, -148), (60 * w, -116), (50 * w, -90), (0, -84), (-50 * w, -90),
                            (-60 * w, -116)], steps=5)
            p.part(plate, ICE, k=12)
            p.part(scale(plate, 0.6, 0.6, 0, -118), "#d9f4ff", shade=False, light=False, lw=4)
            crystal(p, 0, -100, 16, 30, MAGENTA, 0)
            # arms: a fist down, the other hand over the shoulder with the glacier club
            limb(p, [(-58 * w, -140), (-94, -112), (-86, -76)], [34, 32, 28], TROLL)
            fist(p, -86, -70, 20, TROLL)
            claws(p, -86, -58, 11, n=3, spread=0.7)
            limb(p, [(58 * w, -140), (102, -150), (80, -196)], [34, 32, 28], TROLL)
            gx, gy = 80, -196
            p.part(ribbon([(40, -130), (gx + 30, gy - 40)], 14), "#6a5a86", light=False, k=4, lw=5)
            block = rotate([(gx - 10, gy - 82), (gx + 40, gy - 96), (gx + 76, gy - 60), (gx + 64, gy - 18),
                            (gx + 20, gy - 10), (gx - 6, gy - 40)], -10, gx + 30, gy - 50)
            p.part(block, ICE, k=12)
            for (x, y, a) in ((gx + 10, gy - 80, -30), (gx + 46, gy - 90, 10), (gx + 70, gy - 56, 60)):
                crystal(p, x, y, 14, 26, "#dff8ff", a)
            p.line([(gx + 8, gy - 62), (gx + 30, gy - 40), (gx + 52, gy - 70)], WHITE, w=4, op=0.9)
            fist(p, gx, gy, 20, TROLL)
            for sg in (-1, 1):
                p.part(ellipse(sg * 66, -144, 34, 20, sg * 16), ICE, k=7)
                for i in range(3):
                    crystal(p, sg * (54 + i * 14), -156 + i * 2, 12, 26 - i * 4, "#dff8ff", sg * (10 + i * 18))
            with p.at(1.0, 0, 16):
                troll_head(p, hair=False, glow=MAGENTA, paint=MAGENTA)
            helm = smooth([(-46, -158), (-40, -190), (0, -202), (40, -190), (46, -158), (0, -168)], steps=6)
            p.part(helm, "#4c4a7e", k=9)
            for sg in (-1, 1):
                crystal(p, sg * 40, -180, 16, 40, ICE, sg * 48)
            p.part(ribbon([(-48, -160), (0, -170), (48, -160)], 11), shade_of("#4c4a7e"), light=False, k=3, lw=4.5)
        return p
    return fit_below(draw, 1.32, 36)


def ice_golem():
    """The troll shamans' beast: a walking heap of glacier ice with a magenta heart."""
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            shadow(p, 110)
            # legs: stacked ice blocks
            for sg in (-1, 1):
                p.part([(sg * 30, -76), (sg * 76, -84), (sg * 84, -40), (sg * 70, 0), (sg * 28, 0), (sg * 22, -40)],
                       ICE_DEEP, k=10)
                p.line([(sg * 34, -40), (sg * 78, -44)], "#3f8ad8", w=4)
            body = [(-96, -196), (-40, -232), (40, -232), (96, -196), (112, -132), (84, -78), (-84, -78),
                    (-112, -132)]
            p.part(body, ICE, k=18)
            # facets cut into the body
            for a, b in (((-96, -196), (-30, -150)), ((96, -196), (30, -150)), ((-30, -150), (30, -150)),
                         ((-30, -150), (-60, -90)), ((30, -150), (60, -90)), ((0, -232), (0, -200))):
                p.line([a, b], "#7fc4f0", w=4)
            p.glow(0, -128, 46, MAGENTA, rings=3, op=0.24)
            crystal(p, 0, -104, 30, 56, MAGENTA, 0, lw=5)
            # shoulder spires
            for sg in (-1, 1):
                for da, h in ((-10, 70), (14, 50), (36, 36)):
                    crystal(p, sg * (88 + da * 0.4), -190, 22, h, "#dff8ff", sg * (20 + da))
            # arms of ice boulders with crystal knuckles
            for sg in (-1, 1):
                arm = [(sg * 98, -190), (sg * 140, -170), (sg * 150, -110), (sg * 132, -86), (sg * 108, -120)]
                p.part(arm if sg > 0 else arm[::-1], ICE_DEEP, k=10)
                fistp = [(sg * 122, -96), (sg * 164, -92), (sg * 168, -48), (sg * 146, -30), (sg * 118, -46)]
                p.part(fistp if sg > 0 else fistp[::-1], ICE, k=9)
                for i in range(3):
                    crystal(p, sg * (128 + i * 14), -32, 10, 16, "#dff8ff", sg * (150 + i * 10))
            # head: a block with a glowing visor slit and a crown of spikes
            head = [(-44, -222), (44, -222), (52, -270), (26, -292), (-26, -292), (-52, -270)]
            p.part(head, ICE, k=10)
            p.fill([(-34, -258), (34, -258), (28, -246), (-28, -246)], OUT)
            p.glow(0, -252, 30, CYAN, rings=3, op=0.3)
            p.fill([(-28, -256), (28, -256), (24, -249), (-24, -249)], CYAN)
            for x, h in ((-24, 24), (0, 36), (24, 24)):
                crystal(p, x, -288, 12, h, "#dff8ff", x * 0.8)
        return p
    return fit_below(draw, 1.22, 36)


# ---------------------------------------------------------------- final bosses

def royal_aura(p, outline, colors):
    """The final bosses' mark: a flickering dark halo hugging the silhouette."""
    aura(p, smooth(outline, steps=6), layers=((colors[0], 0.5, 24), (colors[1], 0.45, 15), (colors[2], 0.4, 7)),
         flick=13)


def goblin_king():
    """The goblin warlord: cape and crown, twin banners, a great double axe; a red-black aura."""
    p = Pic(600, 600)

    def draw(sc):
        p.__init__(600, 600)
        with p.at(sc, 300, 546):
            w = 1.55
            royal_aura(p, [(-112, -44), (-122, -120), (-96, -200), (-40, -236), (40, -236), (96, -200), (122, -120),
                           (112, -44)], ("#2a0808", "#6a1010", "#b42a1a"))
            shadow(p, 110)
            for sg in (-1, 1):
                banner(p, sg * 74, -150, -300, CRIMSON, emblem=fang_emblem, sg=sg, w=52, h=76, tip=GOLD)
            cape = [(-50 * w, -122), (50 * w, -122), (94 * w, -80), (110, -8), (70, -22), (36, -4), (0, -20),
                    (-36, -4), (-70, -22), (-110, -8), (-94 * w, -80)]
            p.part(cape, CRIMSON, light=False, k=12)
            big_goblin_body(p, w, shorts="#5a2a2a")
            # gilded breastplate with the horde's mark
            plate = smooth([(-42 * w, -124), (42 * w, -124), (52 * w, -96), (40 * w, -72), (0, -64), (-40 * w, -72),
                            (-52 * w, -96)], steps=5)
            p.part(plate, GOLD, k=10)
            fang_emblem(p, 0, -98, 16, color=CRIMSON)
            rivets(p, [(-36 * w, -114), (36 * w, -114), (-44 * w, -90), (44 * w, -90)], color="#fff2b0")
            p.part(rrect(-48 * w, -70, 48 * w, -58, 5), "#3a1a14", shade=False, light=False, lw=4.5)
            skull_emblem(p, 0, -64, 12, color=GOLD)
            # arms: the axe held high in both hands across the body
            limb(p, [(-34 * w, -116), (-64 * w, -100), (-54, -150)], [20, 19, 17], GOB)
            limb(p, [(34 * w, -116), (64 * w, -104), (58, -154)], [20, 19, 17], GOB)
            fur_mantle(p, 0, -118, 138, 42, "#3a2a2a")
            for sg in (-1, 1):
                p.part(ellipse(sg * 50 * w, -120, 28, 17, sg * 12), GOLD, k=6)
                for i in range(3):
                    fang(p, sg * (40 * w + i * 10), -132 + i * 2, 9, 18, color=IVORY)
            axe(p, (0, -150), (0, -300), 70, haft="#5a3020", steel="#d8dee6", double=True)
            for sg in (-1, 1):
                p.part(circle(sg * 56, -152, 13), GOB, light=False, k=4)
            with p.at(1.16, 0, 16):
                goblin_head(p, eyes="#ffe14a", glow="#ff5a2a", paint=CRIMSON)
            crown(p, 0, -190, 92, 54, points=5)
        return p
    return fit_below(draw, 2.3, 44)


def lich_king():
    """The skeleton king: a towering lich in a torn robe, crowned, ghost fire on his staff."""
    p = Pic(600, 600)
    robe_c = "#3a1e3e"

    def draw(sc):
        p.__init__(600, 600)
        with p.at(sc, 300, 546):
            royal_aura(p, [(-100, -44), (-112, -120), (-86, -200), (-40, -240), (40, -240), (100, -220), (130, -150),
                           (104, -44)], ("#06201c", "#0e4a40", "#1a8a70"))
            shadow(p, 100)
            sx = 108
            p.part(ribbon([(sx, -4), (sx - 6, -150), (sx + 4, -250)], 12), "#2a1e24", light=False, k=3)
            p.glow(sx, -290, 50, GHOST, rings=3, op=0.22)
            p.part(flame(sx, -262, 54, 80, tongues=4), GHOST, shade="#1fa88a", light=False, k=7, lw=4.5)
            for sg in (-1, 1):
                p.part(ribbon([(sx + sg * 8, -250), (sx + sg * 30, -276), (sx + sg * 26, -306)], [9, 7, 3]), BONE,
                       light=False, k=2, lw=4.5)
            skull(p, sx, -252, 18, tusks=False, cracks=True, eye_halo=GHOST)
            # robe: long and torn, with a bronze-trimmed chest
            robe = smooth([(-54, -150), (54, -150), (76, -80), (92, -4), (0, -12), (-92, -4), (-76, -80)], steps=7)
            p.part(robe, robe_c, k=18)
            hem = [(-92, -4), (-80, -30), (-66, -2), (-50, -26), (-30, 0), (-14, -24), (0, -4), (14, -24), (30, 0),
                   (50, -26), (66, -2), (80, -30), (92, -4), (0, 6)]
            p.part(hem, shade_of(robe_c), shade=False, light=False, lw=4)
            p.part(smooth([(-14, -150), (14, -150), (20, -10), (-20, -10)], steps=2), BRONZE, light=False, k=4, lw=4)
            for y in (-120, -86, -52):
                skull_emblem(p, 0, y, 9)
            ribcage(p, 0, -170, -118, 40)
            # bone arms: left hand casts ghost fire, right grips the staff
            bone(p, (-50, -150), (-80, -120), 12)
            bone(p, (-80, -120), (-96, -150), 11)
            bone_hand(p, -98, -156, 12, up=True)
            p.glow(-100, -186, 30, GHOST, rings=3, op=0.28)
            wisps(p, [(-108, -188, 22), (-86, -206, 14), (-118, -214, 10)], GHOST)
            bone(p, (50, -150), (84, -130), 12)
            bone(p, (84, -130), (sx, -150), 11)
            bone_hand(p, sx, -150, 12)
            # high collar and shoulder plates
            for sg in (-1, 1):
                collar = [(sg * 20, -150), (sg * 70, -160), (sg * 84, -214), (sg * 40, -180)]
                p.part(collar if sg > 0 else collar[::-1], robe_c, k=6)
                p.part(ellipse(sg * 58, -152, 30, 18, sg * 14), DARK_IRON, k=6)
                for i in range(3):
                    fang(p, sg * (48 + i * 12), -164 + i * 2, 10, 20, color=BONE)
            skull(p, 0, -196, 38, eye_core=GHOST, eye_halo=GHOST)
            crown(p, 0, -232, 80, 50, color=BRONZE, gem=GHOST, points=5)
        return p
    return fit_below(draw, 2.3, 44)


def frost_giant_king():
    """The frost-troll king: ram horns and an ice crown, a magenta cape, a great ice maul."""
    p = Pic(600, 600)

    def draw(sc):
        p.__init__(600, 600)
        with p.at(sc, 300, 546):
            royal_aura(p, [(-120, -44), (-126, -120), (-100, -200), (-40, -236), (40, -236), (110, -220), (134, -140),
                           (120, -44)], ("#140c36", "#3a1a7a", "#8a3ad0"))
            shadow(p, 112)
            w = 1.2
            cape = [(-56 * w, -146), (56 * w, -146), (104 * w, -96), (122, -8), (80, -22), (40, -4), (0, -20),
                    (-40, -4), (-80, -22), (-122, -8), (-104 * w, -96)]
            p.part(cape, MAGENTA, light=False, k=12)
            big_troll_body(p, w, skirt="#4c4a7e")
            plate = smooth([(-42 * w, -146), (42 * w, -146), (52 * w, -118), (44 * w, -92), (0, -86), (-44 * w, -92),
                            (-52 * w, -118)], steps=5)
            p.part(plate, "#4c4a7e", k=10)
            crystal(p, 0, -96, 20, 38, MAGENTA, 0)
            rivets(p, [(-34 * w, -136), (34 * w, -136), (-40 * w, -108), (40 * w, -108)], color="#e6f0ff")
            limb(p, [(-52 * w, -140), (-86, -112), (-80, -76)], [30, 28, 26], TROLL)
            fist(p, -80, -70, 18, TROLL)
            claws(p, -80, -60, 10, n=3, spread=0.7)
            limb(p, [(52 * w, -140), (90, -130), (96, -160)], [30, 28, 26], TROLL)
            fur_mantle(p, 0, -146, 156, 46, FROST_FUR)
            for sg in (-1, 1):
                p.part(ellipse(sg * 60 * w, -148, 30, 18, sg * 12), "#4c4a7e", k=6)
                for da, h in ((-24, 26), (0, 36), (24, 24)):
                    crystal(p, sg * (60 * w + da * 0.3), -158, 13, h, MAGENTA, da + sg * 18)
            # the maul, over the right shoulder
            hx, hy = 118, -262
            p.part(ribbon([(96, -150), (hx, hy)], 12), "#4a3c80", light=False, k=3, lw=5)
            for sg in (-1, 1):
                crystal(p, hx + sg * 34, hy, 18, 30, ICE, sg * 100)
            head = rotate([(hx - 30, hy - 14), (hx - 18, hy - 28), (hx + 18, hy - 28), (hx + 30, hy - 14),
                           (hx + 30, hy + 14), (hx + 18, hy + 26), (hx - 18, hy + 26), (hx - 30, hy + 14)], 14, hx, hy)
            p.part(head, ICE, k=9)
            crystal(p, hx + 3, hy + 10, 18, 38, MAGENTA, 14)
            fist(p, 96, -152, 18, TROLL)
            with p.at(1.14, 0, 18):
                troll_head(p, hair=False, glow=CYAN, paint=MAGENTA)
                for sg in (-1, 1):
                    ram_horn(p, sg * 46, -160, sg, 26, "#6a5aa8", ridge="#4a3c80")
            for sg, a, h in ((-2, -36, 30), (-1, -16, 42), (0, 0, 54), (1, 16, 42), (2, 36, 30)):
                crystal(p, sg * 14, -188 + abs(sg) * 3, 14, h, ICE, a)
            p.part(ribbon([(-40, -184), (0, -194), (40, -184)], 12), GOLD, light=False, k=3, lw=4.5)
            for x in (-20, 0, 20):
                p.part(ellipse(x, -188 + abs(x) * 0.1, 5.5, 5), MAGENTA, light=False, k=1.5, lw=3)
        return p
    return fit_below(draw, 2.3, 44)


# ---------------------------------------------------------------- wall, shot, life bar

STONE = "#9c948a"
STONE_DARK = "#6e665e"


def wall(stage):
    """A boss wall: a row of rough stones on a timber frame with spikes; stage 0 whole, 1 cracked,
    2 broken open."""
    p = Pic(400, 140)
    base = [(12, 124), (12, 44), (388, 44), (388, 124)]
    p.fill(rrect(16, 118, 392, 134, 6), OUT, 0.25)
    # spikes along the top; a broken wall has lost two of them
    for i in range(9):
        if stage >= 2 and i in (2, 6):
            continue
        x = 30 + i * 42
        p.shape([(x - 9, 48), (x, 6 + (i % 2) * 8), (x + 9, 48)], "#d9d2c2", lw=4)
    p.part(base, "#7a5232", light=False, k=6)
    # stones, row by row
    rows = ((52, 86, (14, 64, 120, 176, 236, 290, 340, 386)), (86, 120, (14, 44, 104, 160, 216, 272, 330, 386)))
    for y0, y1, xs in rows:
        for a, b in zip(xs, xs[1:]):
            st = rrect(a + 3, y0 + 3, b - 3, y1 - 3, 7)
            p.part(st, STONE if (a // 10) % 3 else "#a8a094", k=5)
    # iron bands and rivets
    for x in (110, 290):
        p.part(rrect(x - 8, 44, x + 8, 124, 3), IRON, light=False, k=2, lw=4)
        rivets(p, [(x, 58), (x, 108)], r=2.4)
    if stage >= 1:
        for crack in (((150, 54), (170, 72), (160, 90), (184, 112)), ((300, 88), (318, 104), (310, 118))):
            p.line(list(crack), OUT, w=5)
            p.line([(x + 1.5, y - 1.5) for x, y in crack], "#cfc8bc", w=2)
    if stage >= 2:
        for crack in (((40, 60), (58, 80), (50, 100), (70, 118)), ((230, 50), (246, 70), (238, 84), (256, 100)),
                      ((350, 56), (338, 76), (356, 96))):
            p.line(list(crack), OUT, w=6)
        # a stone knocked out, showing the dark behind
        hole = [(198, 88), (214, 84), (232, 92), (250, 88), (252, 104), (244, 116), (222, 118), (204, 114)]
        p.shape(hole, "#2a1f1a", lw=4)
        for x in (114, 282):
            p.shape([(x - 7, 48), (x - 3, 38), (x + 4, 41), (x + 7, 48)], "#b8b0a2", lw=4)
    p.save(os.path.join(ROOT, "assets", "sprites", "walls", "%d.svg" % stage))


def boss_shot():
    """A spinning ball of dark fire with a bright core; spun and trailed by the game."""
    p = Pic(100, 100)
    c = (50, 50)
    p.fill(circle(50, 50, 46), "#3a0a4a", 0.35)
    tongues = []
    for i in range(10):
        a = math.radians(i * 36)
        r = 44 if i % 2 == 0 else 30
        tongues.append((c[0] + math.cos(a) * r, c[1] + math.sin(a) * r))
    p.part(smooth(tongues, steps=4), "#9a2ad0", light=False, k=6, lw=4.5)
    p.fill(circle(50, 50, 22), "#e05aff")
    p.fill(circle(46, 46, 12), "#ffd6ff")
    p.fill(circle(43, 42, 5), WHITE)
    p.save(os.path.join(ROOT, "assets", "sprites", "field", "boss_shot.svg"))


def life_bar():
    p = Pic(200, 30)
    p.fill(rrect(1, 1, 199, 29, 9), OUT)
    p.fill(rrect(5, 5, 195, 25, 6), "#3a2a26")
    p.save(os.path.join(ROOT, "assets", "sprites", "field", "lifebar_back.svg"))
    # the fill is drawn over the back and cut from the left by the game; light so it can be tinted
    p = Pic(200, 30)
    p.fill(rrect(5, 5, 195, 25, 6), "#f2f2f2")
    p.fill(rrect(9, 8, 191, 13, 3), WHITE)
    p.save(os.path.join(ROOT, "assets", "sprites", "field", "lifebar_fill.svg"))


# ---------------------------------------------------------------- output

def mini_bosses():
    """Name -> picture. The picture follows the boss's attack: the plain first boss is the chieftain,
    shooters are shamans, wall builders are brutes, the last and hardest boss the beast."""
    return {
        "10000": goblin_chieftain, "10100": goblin_shaman, "10200": goblin_brute,
        "10001": bone_shaman, "10101": bone_brute, "10201": bone_chieftain, "10301": bone_beast,
        "10002": ice_witch, "10102": troll_brute, "10202": frost_jarl, "10302": ice_golem,
    }


def final_bosses():
    return {"100000": goblin_king, "100001": lich_king, "100002": frost_giant_king}


def main():
    out = os.path.join(ROOT, "assets", "sprites", "enemies")
    for name, fn in sorted({**mini_bosses(), **final_bosses()}.items()):
        fn().save(os.path.join(out, name + ".svg"))
        print("enemies/" + name)
    for stage in range(3):
        wall(stage)
        print("walls/%d" % stage)
    boss_shot()
    life_bar()
    print("field/boss_shot\nfield/lifebar_back\nfield/lifebar_fill")


if __name__ == "__main__":
    main()
