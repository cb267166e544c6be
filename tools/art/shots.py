#!/usr/bin/env python3
"""Draws the hero shots and super-hit objects as SVG into assets/sprites/field/.

shot0 ... shot7 point up (the game turns them to face their flight); the fields,
balls and the thrown spike share the hero sprites' style and helpers.
Standard library only.
"""
import math
import os
import random
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from heroes import (OUT, ROOT, Pic, arc, circle, clip, crystal, ellipse, flame, hull, move, ribbon, rotate,  # noqa: E402
                    rrect, scale, smooth, star)

FIELD = os.path.join(ROOT, "assets", "sprites", "field")
SW = 5.0  # shots are small: a touch thinner outline keeps them from turning into blobs

STEEL, STEEL_S = "#dfe7f0", "#8d9bb0"
WOOD, WOOD_S = "#a0652f", "#6b3e22"
RED, ORANGE, YELLOW, GOLD = "#e0302a", "#ff8a1f", "#fff06a", "#ffc83a"
ICE, ICE_S, ICE_L = "#bff0ff", "#5fbde8", "#ffffff"


def blob(cx, cy, rx, ry, rng, wobble=0.15, n=11):
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n + rng.uniform(-0.12, 0.12)
        r = 1 + rng.uniform(-wobble, wobble)
        pts.append((cx + rx * r * math.cos(a), cy + ry * r * math.sin(a)))
    return smooth(pts, steps=6)


def faceted(p, pts, ridge, light, dark, lw=SW):
    """A crystal or blade: the half beyond the ridge line, away from the light (upper left), in shade."""
    p.fill(pts, light)
    (ax, ay), (bx, by) = ridge
    dx, dy = bx - ax, by - ay
    ln = math.hypot(dx, dy) or 1.0
    dx, dy = dx / ln, dy / ln
    nx, ny = -dy, dx
    if nx + ny < 0 or (abs(nx + ny) < 1e-6 and nx < 0):
        nx, ny = -nx, -ny
    big = 2000
    a0, b0 = (ax - dx * big, ay - dy * big), (bx + dx * big, by + dy * big)
    side = [a0, b0, (b0[0] + nx * big, b0[1] + ny * big), (a0[0] + nx * big, a0[1] + ny * big)]
    half = clip(pts, side)
    if len(half) >= 3:
        p.fill(half, dark)
    p.stroke(pts, OUT, lw)

# ---------------------------------------------------------------- hero shots

def shot_javelin():
    p = Pic(40, 140)
    # streamer in the knight's blue at the tail
    p.part(smooth([(20, 112), (30, 134), (22, 128), (16, 138), (10, 126), (20, 112)], steps=4), "#2f6fe8",
           shade=False, light=False, lw=4)
    p.part(ribbon([(20, 118), (20, 50)], [9, 9], steps=1), WOOD, shade=WOOD_S, light=False, k=3, lw=SW)
    tip = [(20, 4), (31, 30), (26, 48), (14, 48), (9, 30)]
    faceted(p, tip, ((20, 4), (20, 48)), STEEL, STEEL_S)
    p.line([(17, 14), (15, 40)], "#ffffff", w=2.5, op=0.9)
    p.part(rrect(11, 46, 29, 56, 3), GOLD, shade=False, light=False, lw=4)
    return p


# Hero types 1, 2, 4, 5 and 10 do not turn their shots to face their flight, so these three are
# round: they read the same whichever way they fly, and the trail shows where they came from.

def shot_fire_bolt():
    p = Pic(64, 64)
    c = 32

    def flames(r0, r1, n, rot):
        pts = []
        for i in range(n):
            a = math.radians(rot) + 2 * math.pi * i / n
            b = a + math.pi / n
            pts += [(c + r1 * math.cos(a), c + r1 * math.sin(a)), (c + r0 * math.cos(b), c + r0 * math.sin(b))]
        return smooth(pts, steps=4)
    p.fill(circle(c, c, 31), ORANGE, op=0.3)
    p.part(flames(19, 29, 7, -90), RED, shade=False, light=False, lw=SW)
    p.fill(flames(14, 22, 7, -64), ORANGE)
    p.fill(circle(c, c, 11), YELLOW)
    p.fill(circle(c - 4, c - 4, 5), "#fffbea")
    return p


def shot_ice_shard():
    p = Pic(64, 64)
    c = 32
    p.fill(circle(c, c, 30), ICE, op=0.3)
    for i in range(8):
        long_ = i % 2 == 0
        r, w = (29, 8) if long_ else (19, 6)
        a = 45 * i
        pt = rotate([(c, c - r), (c + w, c - w), (c, c + 2), (c - w, c - w)], a, c, c)
        faceted(p, pt, (pt[0], (c, c)), ICE, ICE_S, lw=4)
    p.part(circle(c, c, 8), "#8fe0ff", shade=False, light=False, lw=4)
    p.fill(circle(c - 2, c - 2, 3), ICE_L)
    return p


def shot_pellet():
    p = Pic(56, 56)
    c = 28
    # a ball of hot iron in a ring of sparks
    p.fill(circle(c, c, 27), ORANGE, op=0.45)
    p.fill(star(c, c, 26, 12, 8, rot=-90), YELLOW)
    p.fill(star(c, c, 18, 11, 8, rot=-67.5), "#fffbea")
    p.part(circle(c, c, 12), "#5d6a82", shade="#3a4256", light="#c9d4e2", k=5, lw=4.5)
    return p


def shot_thorn():
    p = Pic(40, 110)
    # a rose thorn: hooked tip, broad base, with a green calyx
    thorn = smooth([(24, 4), (27, 34), (32, 70), (31, 94), (20, 100), (9, 94), (9, 72), (16, 40)], steps=6)
    thorn[0] = (25, 3)
    p.part(thorn, "#9a4a2a", shade="#6a2a1a", light=False, k=6, lw=SW)
    p.line([(19, 28), (14, 82)], "#e8a070", w=3, op=0.9)
    for sgn in (-1, 1):
        leaf = rotate(ellipse(20 + sgn * 9, 96, 10, 5), -sgn * 28, 20 + sgn * 9, 96)
        p.part(leaf, "#8ee04a", shade=False, light=False, lw=3.5)
    p.part(ellipse(20, 100, 9, 6), "#5fae2e", shade=False, light=False, lw=3.5)
    return p


def shot_spear():
    p = Pic(50, 140)
    p.part(ribbon([(25, 136), (25, 52)], [10, 10], steps=1), "#8a5228", shade="#5a3418", light=False, k=3, lw=SW)
    p.part(ribbon([(27, 60), (36, 72), (40, 86)], [7, 6, 3]), RED, shade=False, light=False, lw=3.5)
    blade = smooth([(25, 3), (37, 26), (33, 48), (25, 54), (17, 48), (13, 26)], steps=5)
    blade[0] = (25, 2)
    faceted(p, blade, ((25, 2), (25, 54)), STEEL, STEEL_S)
    p.line([(21, 16), (19, 38)], "#ffffff", w=2.5, op=0.9)
    p.part(rrect(17, 52, 33, 64, 3), "#b2402a", shade=False, light=False, lw=4)
    return p


def shot_bolt():
    p = Pic(40, 110)
    lilac = "#b07ae8"
    for sgn in (-1, 1):
        vane = [(20, 74), (20 + sgn * 14, 92), (20 + sgn * 14, 104), (20, 96)]
        p.part(vane if sgn > 0 else vane[::-1], lilac, shade=False, light=False, lw=4)
    p.part(ribbon([(20, 104), (20, 28)], [9, 9], steps=1), "#5a3418", shade="#3a2010", light=False, k=3, lw=SW)
    head = [(20, 4), (31, 26), (26, 34), (14, 34), (9, 26)]
    faceted(p, head, ((20, 4), (20, 34)), "#c9d4e2", "#5d6a82")
    return p


def shot_arrow():
    p = Pic(40, 130)
    for sgn in (-1, 1):
        f = [(20, 92), (20 + sgn * 12, 104), (20 + sgn * 12, 124), (20, 114)]
        p.part(f if sgn > 0 else f[::-1], "#ff5a4a", shade=False, light=False, lw=4)
    p.part(ribbon([(20, 122), (20, 30)], [6, 6], steps=1), "#c08a4a", shade=False, light=False, lw=4)
    head = [(20, 4), (30, 28), (20, 24), (10, 28)]
    faceted(p, head, ((20, 4), (20, 24)), STEEL, STEEL_S, lw=4.5)
    return p


# ---------------------------------------------------------------- super hits

def fire_field():
    p = Pic(600, 600)
    rng = random.Random(11)
    c = 300
    # glow fades out in rings so the patch melts into the ground
    p.fill(blob(c, c, 292, 292, rng, 0.05, 16), ORANGE, op=0.16)
    p.fill(blob(c, c, 262, 258, rng, 0.07, 14), "#ff5a1f", op=0.24)
    p.fill(blob(c, c, 228, 222, rng, 0.1, 13), "#6a1e10", op=0.55)
    p.fill(blob(c, c, 190, 184, rng, 0.12, 12), "#4a140c", op=0.6)
    # glowing cracks in the scorched ground
    for i in range(9):
        a = 2 * math.pi * i / 9 + rng.uniform(-0.2, 0.2)
        pts = [(c, c)]
        r = 0
        for _ in range(4):
            r += rng.uniform(35, 55)
            b = a + rng.uniform(-0.35, 0.35)
            pts.append((c + r * math.cos(b), c + r * math.sin(b)))
        p.line(pts, ORANGE, w=9, op=0.8)
        p.line(pts, YELLOW, w=3.5, op=0.9)
    # flames standing on the patch, far ones first
    spots = [(300, 300, 140)]
    for ring, n, rr, h in ((1, 6, 124, 110), (2, 8, 200, 84)):
        for i in range(n):
            a = 2 * math.pi * (i + 0.5 * ring) / n
            spots.append((c + rr * math.cos(a) + rng.uniform(-12, 12), c + rr * math.sin(a) * 0.95 + rng.uniform(-12, 12),
                          h * rng.uniform(0.85, 1.15)))
    for x, y, h in sorted(spots, key=lambda s: s[1]):
        w = h * 0.62
        lean = rng.uniform(-0.12, 0.12)
        p.fill(ellipse(x, y + 2, w * 0.55, w * 0.16), YELLOW, op=0.5)
        p.part(flame(x, y, w, h, lean=lean), RED, shade=False, light=False, lw=6)
        p.fill(flame(x, y - h * 0.04, w * 0.68, h * 0.7, lean=lean), ORANGE)
        p.fill(flame(x, y - h * 0.06, w * 0.36, h * 0.42, lean=lean, tongues=2), YELLOW)
    for _ in range(22):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(30, 250)
        p.fill(circle(c + r * math.cos(a), c + r * math.sin(a), rng.uniform(3, 7)), YELLOW, op=0.9)
    return p


def frost_field():
    p = Pic(600, 600)
    rng = random.Random(5)
    c = 300
    p.fill(blob(c, c, 292, 292, rng, 0.05, 16), "#dff8ff", op=0.25)
    p.fill(blob(c, c, 262, 256, rng, 0.07, 14), "#a8e8ff", op=0.4)
    sheet = blob(c, c, 230, 222, rng, 0.1, 13)
    p.fill(sheet, "#c8f2ff", op=0.85)
    p.fill(clip_shift(sheet, 0, 26), "#7fd0f4", op=0.6)
    p.stroke(sheet, OUT, 5, op=0.45)
    p.fill(blob(c - 40, c - 50, 120, 80, rng, 0.12, 9), "#ffffff", op=0.45)
    # cracks in the ice
    for i in range(7):
        a = 2 * math.pi * i / 7 + rng.uniform(-0.25, 0.25)
        pts, r = [(c + 20 * math.cos(a), c + 20 * math.sin(a))], 20
        for _ in range(3):
            r += rng.uniform(40, 60)
            b = a + rng.uniform(-0.3, 0.3)
            pts.append((c + r * math.cos(b), c + r * math.sin(b)))
        p.line(pts, "#5fbde8", w=4, op=0.8)
        p.line(move(pts, -2, -2), "#ffffff", w=2, op=0.8)
    # crystal clusters poking out of the ice, far ones first
    spots = [(300, 296, 1.25)]
    for i in range(7):
        a = 2 * math.pi * i / 7 + 0.3
        spots.append((c + 160 * math.cos(a), c + 150 * math.sin(a), rng.uniform(0.75, 1.0)))
    for x, y, s in sorted(spots, key=lambda t: t[1]):
        p.fill(ellipse(x, y + 4, 40 * s, 12 * s), "#5fbde8", op=0.5)
        for dx, w, h, t in ((-22, 22, 56, -24), (22, 22, 52, 22), (0, 32, 92, 0)):
            cr = crystal(x + dx * s, y, w * s, h * s, t)
            top = max(cr, key=lambda q: -q[1])
            faceted(p, cr, ((top[0], top[1]), (x + dx * s, y)), ICE, ICE_S, lw=5)
        p.line([(x - 6 * s, y - 12 * s), (x - 6 * s, y - 70 * s)], "#ffffff", w=4 * s, op=0.9)
    for _ in range(16):
        a, r = rng.uniform(0, 2 * math.pi), rng.uniform(40, 250)
        s = rng.uniform(6, 12)
        p.fill(star(c + r * math.cos(a), c + r * math.sin(a), s, s * 0.3, 4), "#ffffff", op=0.95)
    return p


def clip_shift(pts, dx, dy):
    """The part of a shape not covered by itself moved up by (dx, dy): its lower rim."""
    inner = clip(pts, hull(move(pts, -dx, -dy)))
    return inner if len(inner) >= 3 else pts


def spike_pit():
    p = Pic(500, 500)
    rng = random.Random(3)
    c = 250
    dirt, dirt_s, dirt_l, dark = "#9a6a3e", "#6b4428", "#c08a5a", "#3a2418"
    p.fill(ellipse(c, c + 14, 236, 186), OUT, op=0.2)
    mound = blob(c, c, 226, 176, rng, 0.05, 14)
    p.part(mound, dirt, shade=dirt_s, light=dirt_l, k=26)
    hole = ellipse(c, c + 4, 168, 118)
    p.part(hole, dark, shade=False, light=False, lw=6)
    p.fill(clip_shift(hole, 0, -30), "#5a3a24")
    # stakes and stone spikes bristling out of the hole, back rows first
    k = 0
    for y, n, half, h in ((c - 56, 6, 110, 96), (c + 20, 7, 136, 116), (c + 96, 5, 104, 124)):
        for i in range(n):
            x = c - half + 2 * half * i / (n - 1) + rng.uniform(-8, 8)
            hh = h * rng.uniform(0.88, 1.1)
            tilt = (x - c) / half * 16 + rng.uniform(-5, 5)
            w = 28
            k += 1
            if k % 3 == 0:
                sp = rotate([(x - w * 0.6, y + 8), (x - w * 0.25, y - hh * 0.55), (x, y - hh), (x + w * 0.3, y - hh * 0.5),
                             (x + w * 0.6, y + 8)], tilt, x, y)
                faceted(p, sp, (sp[2], (x, y)), "#b8c0cc", "#6f7a8c", lw=5)
            else:
                sp = rotate([(x - w / 2, y + 8), (x - w / 2, y - hh * 0.7), (x, y - hh), (x + w / 2, y - hh * 0.7),
                             (x + w / 2, y + 8)], tilt, x, y)
                p.part(sp, WOOD, shade=WOOD_S, light=False, k=w * 0.35, lw=5)
                tip = rotate([(x - w / 2, y - hh * 0.7), (x, y - hh), (x + w / 2, y - hh * 0.7), (x, y - hh * 0.78)],
                             tilt, x, y)
                p.part(tip, "#e8c890", shade=False, light=False, lw=4)
                p.line(rotate([(x - w / 2, y - hh * 0.36), (x + w / 2, y - hh * 0.3)], tilt, x, y), WOOD_S, w=3)
            # the base sinks into the dark of the pit
            p.fill(ellipse(x, y + 6, w * 0.75, 9), dark)
    # front lip of the mound hides the front row's feet
    lip = arc(c, c + 20, 178, 84, 0, 180, 28) + arc(c, c + 6, 214, 160, 180, 0, 28)
    p.fill(lip, dirt)
    p.fill(clip_shift(lip, 0, 18), dirt_s)
    p.line(arc(c, c + 20, 178, 84, 4, 176, 28), OUT, w=6)
    for x, y, r in ((c - 192, c + 40, 18), (c + 172, c + 84, 22), (c - 120, c + 146, 16), (c + 60, c + 158, 20),
                    (c + 200, c - 40, 16), (c - 160, c - 110, 20), (c + 110, c - 140, 17)):
        st = blob(x, y, r * 1.3, r, rng, 0.12, 7)
        p.part(st, "#a8a8a0", shade="#6f6a66", light="#d8d8d0", k=r * 0.5, lw=5)
    return p


def fire_ball():
    p = Pic(160, 160)
    c = 80

    def pinwheel(r0, r1, n, twist, rot):
        pts = []
        for i in range(n):
            a = math.radians(rot) + 2 * math.pi * i / n
            pts += [(c + r0 * math.cos(a - 0.25), c + r0 * math.sin(a - 0.25)),
                    (c + (r0 + r1) / 2 * math.cos(a + twist * 0.4), c + (r0 + r1) / 2 * math.sin(a + twist * 0.4)),
                    (c + r1 * math.cos(a + twist), c + r1 * math.sin(a + twist))]
        return smooth(pts, steps=4)
    p.fill(circle(c, c, 76), ORANGE, op=0.25)
    outer = pinwheel(44, 72, 8, 0.7, 0)
    p.part(outer, RED, shade=False, light=False, lw=6)
    p.fill(rotate(scale(outer, 0.74, 0.74, c, c), 8, c, c), ORANGE)
    p.fill(circle(c, c, 32), YELLOW)
    p.fill(circle(c - 7, c - 7, 17), "#fffbea")
    p.fill(ellipse(c - 14, c - 16, 7, 4, rot=-40), "#ffffff")
    return p


def frost_ball():
    p = Pic(160, 160)
    c = 80
    p.fill(circle(c, c, 76), "#bff0ff", op=0.3)
    for i in range(6):
        a = 360 * i / 6 + 15
        long_ = i % 2 == 0
        cr = rotate(crystal(c, c - 34, 22 if long_ else 18, 46 if long_ else 32), a, c, c)
        faceted(p, cr, (cr[2], (c, c)), ICE, ICE_S, lw=5)
    p.part(circle(c, c, 44), "#8fe0ff", shade="#4aa8e0", light="#e8fbff", k=12, lw=6)
    for i in range(3):
        a = math.radians(60 * i + 90)
        p.line([(c - 26 * math.cos(a), c - 26 * math.sin(a)), (c + 26 * math.cos(a), c + 26 * math.sin(a))],
               "#ffffff", w=4.5, op=0.9)
    p.fill(circle(c, c, 6), "#ffffff")
    return p


def thrown_spike():
    p = Pic(60, 160)
    x = 30
    iron, iron_s = "#9aa6b8", "#5d6a82"
    # caltrop arms near the base, then the long point
    for sgn in (-1, 1):
        arm = [(x, 108), (x + sgn * 26, 138), (x + sgn * 18, 142), (x + sgn * 2, 126)]
        p.part(arm if sgn > 0 else arm[::-1], iron, shade=iron_s, light=False, k=5, lw=5)
    p.part(ribbon([(x, 150), (x, 118)], [12, 12], steps=1), WOOD, shade=WOOD_S, light=False, k=3, lw=5)
    p.part(circle(x, 150, 7), iron_s, shade=False, light=False, lw=4)
    spike = [(x, 3), (x + 12, 64), (x + 13, 112), (x - 13, 112), (x - 12, 64)]
    faceted(p, spike, ((x, 3), (x, 112)), "#c9d4e2", iron_s)
    p.line([(x - 4, 22), (x - 6, 100)], "#ffffff", w=3, op=0.85)
    p.part(rrect(x - 17, 106, x + 17, 118, 4), GOLD, shade=False, light=False, lw=4)
    return p


ITEMS = {
    "shot0": shot_javelin,
    "shot1": shot_fire_bolt,
    "shot2": shot_ice_shard,
    "shot3": shot_pellet,
    "shot4": shot_thorn,
    "shot5": shot_spear,
    "shot6": shot_bolt,
    "shot7": shot_arrow,
    "fire_field": fire_field,
    "frost_field": frost_field,
    "spike_pit": spike_pit,
    "fire_ball": fire_ball,
    "frost_ball": frost_ball,
    "spike": thrown_spike,
}


def main():
    for name, fn in ITEMS.items():
        fn().save(os.path.join(FIELD, name + ".svg"))
    print("field:", ", ".join(ITEMS))


if __name__ == "__main__":
    main()
