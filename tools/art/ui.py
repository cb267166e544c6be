#!/usr/bin/env python3
"""Draws the interface sprites as SVG in canvas pixels of the 1080 x 2340 reference:
assets/sprites/ui/<name>.svg. The game stretches each into its rectangle, so every picture
fills its box edge to edge (less a margin for the outline).

Standard library only; run it from anywhere: python3 tools/art/ui.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (OUTLINE, Svg, mix, shade, light, rng, ellipse, circle, arc, rect, rrect, star,
                    regular, blob, smooth, ribbon, move, rotate, scale, clip, moon, bbox)

WOOD = "#a8723f"
WOOD_DK = "#7b4c2a"
STONE = "#b9a993"
STONE_TOP = "#d4c4a6"
GOLD = "#f2c230"
RED = "#c8372d"
PARCH = "#f4e3ba"
PLATE = "#4a3226"


def grain(p, r, x0, y0, x1, y1, col, n):
    """Short wavy grain strokes on a plank."""
    for _ in range(n):
        x = r.uniform(x0 + 10, x1 - 60)
        y = r.uniform(y0 + 8, y1 - 8)
        ln = r.uniform(30, 90)
        p.line(smooth([(x, y), (x + ln * 0.5, y + r.uniform(-3, 3)), (x + ln, y + r.uniform(-2, 2))], False, 4),
               col, 2.5)


def bevel_box(p, x0, y0, x1, y1, rad, face, sw=6, depth=6):
    """A rounded box with a lit top-left edge and a shaded bottom-right edge."""
    outer = rrect(x0, y0, x1, y1, rad)
    p.shape(outer, face, sw)
    p.poly(clip(rrect(x0 + 3, y0 + 3, x1 - 3, y1 - 3, rad - 2), rect(x0, y1 - depth * 2.2, x1, y1)), shade(face, 0.3))
    p.poly(rrect(x0 + depth, y0 + depth, x1 - depth, y1 - depth * 2, max(2, rad - depth)), face)
    p.poly(clip(rrect(x0 + 4, y0 + 4, x1 - 4, y1 - 4, rad - 3), rect(x0, y0, x1, y0 + depth)), light(face, 0.4))


def stud(p, x, y, r=6, col=GOLD):
    p.circle(x, y, r, col, OUTLINE, 2.5)
    p.circle(x - r * 0.3, y - r * 0.3, r * 0.35, light(col, 0.6))


def exclamation(p, cx, cy, h, col="#ffffff"):
    """An exclamation mark as paths: a tapered bar and a dot, outlined."""
    bar = [(cx - h * 0.2, cy - h * 0.5), (cx + h * 0.2, cy - h * 0.5), (cx + h * 0.1, cy + h * 0.16),
           (cx - h * 0.1, cy + h * 0.16)]
    p.poly(bar, col, OUTLINE, 5, join="round")
    p.circle(cx, cy + h * 0.38, h * 0.13, col, OUTLINE, 5)


# ---------------------------------------------------------------- lower panel

def panel():
    W, H = 1080, 300
    p = Svg(W, H)
    r = rng(3)
    # wooden planks
    planks = [(30, 120), (120, 210), (210, 300)]
    for i, (a, b) in enumerate(planks):
        col = (mix(WOOD_DK, WOOD, 0.35), mix(WOOD_DK, WOOD, 0.2), mix(WOOD_DK, WOOD, 0.3))[i]
        p.poly(rect(0, a, W, b), col)
        p.poly(rect(0, b - 12, W, b), shade(col, 0.22))
        p.poly(rect(0, a + 2, W, a + 7), light(col, 0.22))
        grain(p, r, 40, a, W - 40, b - 12, shade(col, 0.32), 12)
        p.line([(0, b), (W, b)], OUTLINE, 5)
        # plank joints, staggered
        for jx in ((300, 760), (180, 560, 900), (420, 820))[i]:
            p.line([(jx, a), (jx, b)], OUTLINE, 4)
            stud(p, jx - 16, (a + b) / 2, 5, "#c9b27a")
            stud(p, jx + 16, (a + b) / 2, 5, "#c9b27a")
    # stone coping along the top edge
    p.shape(rect(-10, 4, W + 10, 40), STONE_TOP)
    p.poly(rect(-10, 28, W + 10, 40), shade(STONE_TOP, 0.2))
    p.poly(rect(-10, 8, W + 10, 13), light(STONE_TOP, 0.45))
    x = 0
    widths = [86, 112, 96, 124, 90, 108, 118, 94, 100, 110, 104]
    k = 0
    while x < W:
        x += widths[k % len(widths)]
        k += 1
        if x < W - 20:
            p.line([(x, 6), (x, 38)], shade(STONE_TOP, 0.45), 4)
    p.line([(-10, 40), (W + 10, 40)], OUTLINE, 6)
    # shadow the coping throws on the wood
    p.poly(rect(0, 43, W, 54), "#000000", op=0.18)
    # stone pillars at both ends
    for x0, x1 in ((-10, 26), (W - 26, W + 10)):
        p.shape(rect(x0, 0, x1, H + 10), STONE)
        p.poly(rect(x0 + (x1 - x0) * 0.55, 4, x1 - 4, H + 6), shade(STONE, 0.2))
        for y in (90, 170, 250):
            p.line([(x0, y), (x1, y)], shade(STONE, 0.45), 4)
    # lit top line so the panel's edge reads against the field
    p.line([(0, 3), (W, 3)], OUTLINE, 6)
    p.save("ui/panel.svg")


# ---------------------------------------------------------------- buttons

def button():
    """Square button: stone frame, warm wooden face, and a dark plate low down where the
    game writes the cost."""
    p = Svg(200, 200)
    p.poly(rrect(8, 14, 196, 198, 30), "#000000", op=0.25)
    bevel_box(p, 4, 4, 196, 192, 30, STONE, 6, 8)
    face = "#d79a55"
    p.shape(rrect(20, 18, 180, 174, 20), face, 4.5)
    p.poly(clip(rrect(22, 20, 178, 172, 18), rect(150, 20, 180, 172)), shade(face, 0.16))
    p.poly(rrect(30, 26, 120, 34, 4), light(face, 0.45))
    # cost plate
    p.shape(rrect(26, 132, 174, 182, 14), PLATE, 4.5)
    p.poly(rrect(34, 136, 166, 141, 3), light(PLATE, 0.18))
    # corner studs
    for x, y in ((16, 16), (184, 16), (16, 180), (184, 180)):
        stud(p, x, y, 6)
    p.save("ui/button.svg")


def button_round():
    """Mega-attack frame: a gold ring around a deep blue face where the hero is shown."""
    p = Svg(240, 240)
    c = 120
    p.circle(c + 3, c + 7, 114, "#000000", op=0.25)
    p.circle(c, c, 112, GOLD, OUTLINE, 6)
    p.poly(moon(c, c, 109, 8, 9, 106), light(GOLD, 0.55))
    p.poly(moon(c, c, 109, -8, -9, 106), shade(GOLD, 0.3))
    for i in range(8):
        a = math.radians(22.5 + 45 * i)
        stud(p, c + 98 * math.cos(a), c + 98 * math.sin(a), 6, light(GOLD, 0.3))
    face = "#3a3f86"
    p.circle(c, c, 86, face, OUTLINE, 5)
    # rays behind the hero
    for i in range(12):
        a0, a1 = math.radians(30 * i - 6), math.radians(30 * i + 6)
        p.poly([(c, c), (c + 82 * math.cos(a0), c + 82 * math.sin(a0)), (c + 82 * math.cos(a1), c + 82 * math.sin(a1))],
               light(face, 0.15))
    p.poly(moon(c, c, 83, -7, -8, 82), shade(face, 0.35))
    p.poly(moon(c, c, 83, 6, 7, 82), light(face, 0.3))
    p.save("ui/button_round.svg")


def button_wide():
    p = Svg(420, 150)
    p.poly(rrect(8, 14, 416, 148, 36), "#000000", op=0.25)
    bevel_box(p, 4, 4, 416, 142, 36, STONE, 6, 8)
    face = "#6bb04a"
    p.shape(rrect(22, 18, 398, 124, 26), face, 4.5)
    p.poly(clip(rrect(24, 20, 396, 122, 24), rect(24, 96, 396, 122)), shade(face, 0.22))
    p.poly(rrect(40, 26, 240, 34, 4), light(face, 0.45))
    for x in (18, 402):
        stud(p, x, 74, 6)
    p.save("ui/button_wide.svg")


# ---------------------------------------------------------------- icons

def icon_summon():
    """A knight's helmet with a plus badge and sparkles: summon a hero."""
    p = Svg(120, 120)
    steel = "#a9b8c8"
    cx = 54
    # plume
    plume = smooth([(cx - 4, 26), (cx + 14, 6), (cx + 36, 8), (cx + 26, 18), (cx + 10, 30)], True, 4)
    p.shape(plume, RED, 4.5)
    p.poly(smooth([(cx + 6, 18), (cx + 20, 10), (cx + 30, 11), (cx + 18, 16)], True, 3), light(RED, 0.4))
    # dome and cheek guards
    helm = [(cx - 34, 84)] + arc(cx, 58, 34, 38, 180, 360, 16) + [(cx + 34, 84), (cx + 22, 104), (cx - 22, 104)]
    helm = smooth(helm, True, 3)
    p.shape(helm, steel, 5)
    p.poly(clip(helm, rect(cx + 12, 20, cx + 40, 110)), shade(steel, 0.25))
    p.poly(smooth([(cx - 24, 50), (cx - 14, 32), (cx - 4, 28), (cx - 16, 44)], True, 3), light(steel, 0.6))
    # visor slit and nose guard
    p.shape(rrect(cx - 24, 62, cx + 24, 72, 5), OUTLINE, 3)
    p.shape(rect(cx - 4, 56, cx + 4, 96), light(steel, 0.2), 3.5)
    p.line([(cx - 30, 80), (cx - 12, 80)], shade(steel, 0.4), 3)
    # plus badge
    bx, by = 94, 92
    p.circle(bx, by, 22, "#57b447", OUTLINE, 4.5)
    p.poly(moon(bx, by, 19, 3, 4, 18), light("#57b447", 0.45))
    p.line([(bx - 10, by), (bx + 10, by)], "#ffffff", 7)
    p.line([(bx, by - 10), (bx, by + 10)], "#ffffff", 7)
    # sparkles
    p.shape(star(14, 22, 11, 3.5, 4), "#fff3b0", 2.5)
    p.shape(star(100, 40, 8, 2.8, 4), "#fff3b0", 2.5)
    p.save("ui/icon_summon.svg")


def icon_build():
    """A small stone tower with a hammer across it: build a tower tile."""
    p = Svg(120, 120)
    x0, x1 = 18, 86
    # tower body
    p.shape(rect(x0, 36, x1, 106), STONE)
    p.poly(rect(x1 - 18, 40, x1 - 4, 102), shade(STONE, 0.2))
    for y in (56, 76, 96):
        p.line([(x0 + 3, y), (x1 - 3, y)], shade(STONE, 0.45), 3)
    for y, off in ((46, 0), (66, 12), (86, 0)):
        p.line([(x0 + 24 + off, y - 10), (x0 + 24 + off, y + 10)], shade(STONE, 0.45), 3)
    # crenellations
    for i in range(3):
        a = x0 + i * 26
        p.shape(rect(a, 18, a + 16, 38), STONE_TOP)
        p.poly(rect(a + 3, 21, a + 13, 24), light(STONE_TOP, 0.5))
    p.shape(rect(x0 - 4, 34, x1 + 4, 44), STONE_TOP)
    p.shape(rrect(44, 78, 60, 106, 8), PLATE, 3.5)
    # hammer
    hd = "#8b97a6"
    handle = [(60, 112), (68, 104), (104, 58), (96, 52)]
    handle = ribbon([(64, 108), (100, 56)], [10, 10], 1)
    p.shape(handle, "#b57b43", 4)
    head = rotate(rect(82, 34, 122, 54), 52, 102, 44)
    p.shape(head, hd, 4.5)
    p.poly(rotate(rect(84, 37, 120, 42), 52, 102, 44), light(hd, 0.5))
    p.shape(star(18, 14, 10, 3.2, 4), "#fff3b0", 2.5)
    p.save("ui/icon_build.svg")


def icon_mana():
    """Blue mana crystal."""
    p = Svg(100, 100)
    blue = "#3d9df0"
    cx = 50
    gem = [(cx, 6), (cx + 26, 30), (cx + 20, 74), (cx, 94), (cx - 20, 74), (cx - 26, 30)]
    p.circle(cx, 52, 44, "#8fd0ff", op=0.18)
    p.shape(gem, blue, 5)
    p.poly([(cx, 10), (cx + 22, 31), (cx + 17, 72), (cx, 90)], shade(blue, 0.3))
    p.poly([(cx, 10), (cx - 22, 31), (cx - 10, 40)], light(blue, 0.55))
    p.poly([(cx, 22), (cx + 12, 36), (cx + 8, 66), (cx, 78), (cx - 8, 66), (cx - 12, 36)], light(blue, 0.2))
    p.line([(cx - 26, 30), (cx - 12, 36), (cx, 22), (cx + 12, 36), (cx + 26, 30)], OUTLINE, 2.5)
    p.line([(cx - 12, 36), (cx - 8, 66), (cx, 78), (cx + 8, 66), (cx + 12, 36)], OUTLINE, 2.5)
    p.line([(cx, 78), (cx, 94)], OUTLINE, 2.5)
    p.shape(star(80, 18, 10, 3.2, 4), "#ffffff", 2.5)
    p.shape(star(20, 80, 7, 2.4, 4), "#ffffff", 2)
    p.save("ui/icon_mana.svg")


def icon_map():
    """A folded map with a dotted route to a red cross."""
    p = Svg(90, 90)
    pts = [(6, 18), (30, 10), (58, 18), (84, 10), (84, 74), (58, 82), (30, 74), (6, 82)]
    p.shape(pts, PARCH, 4.5)
    p.poly([(30, 10), (58, 18), (58, 82), (30, 74)], shade(PARCH, 0.14))
    p.poly(smooth([(12, 30), (24, 26), (26, 40), (14, 46)], True, 3), "#8cc467")
    p.poly(smooth([(62, 54), (76, 50), (78, 66), (64, 68)], True, 3), "#8cc467")
    p.line([(30, 10), (30, 74)], shade(PARCH, 0.4), 2.5)
    p.line([(58, 18), (58, 82)], shade(PARCH, 0.4), 2.5)
    route = smooth([(14, 64), (26, 54), (40, 58), (50, 40), (66, 32)], False, 5)
    for i in range(0, len(route) - 2, 4):
        p.line(route[i:i + 3], "#9a5a2a", 3.5)
    p.line([(62, 22), (76, 36)], RED, 6)
    p.line([(76, 22), (62, 36)], RED, 6)
    p.shape(pts, None, 4.5)
    p.save("ui/icon_map.svg")


# ---------------------------------------------------------------- bars and plates

def sliders():
    p = Svg(400, 40)
    p.shape(rrect(3, 3, 397, 37, 17), WOOD_DK, 5)
    p.poly(rrect(8, 6, 392, 11, 3), light(WOOD_DK, 0.3))
    p.poly(rrect(10, 10, 390, 30, 10), "#2a1d18")
    p.poly(rrect(14, 25, 386, 29, 2), "#4b3a31")
    p.save("ui/slider_back.svg")

    # the fill is white-ish so the game's tint gives it its colour; a soft glow around it
    p = Svg(400, 40)
    p.poly(rrect(4, 5, 396, 35, 14), "#fff6da", op=0.35)
    p.poly(rrect(9, 9, 391, 31, 10), "#fff1c9", OUTLINE, 3)
    p.poly(rrect(12, 24, 388, 29, 3), "#e8d09a")
    p.poly(rrect(16, 12, 384, 17, 3), "#ffffff")
    p.save("ui/slider_fill.svg")


def label_plate():
    p = Svg(240, 70)
    p.poly(rrect(6, 8, 238, 68, 22), "#000000", op=0.25)
    p.shape(rrect(4, 4, 236, 64, 22), WOOD, 5)
    p.poly(rrect(9, 7, 200, 11, 3), light(WOOD, 0.4))
    p.shape(rrect(14, 13, 226, 56, 15), PLATE, 3.5)
    p.poly(rrect(20, 48, 220, 53, 3), light(PLATE, 0.12))
    p.save("ui/label_plate.svg")


def waves_plate():
    """Plate for the waves-left counter: a skull on a pennant in its left third."""
    p = Svg(300, 110)
    p.poly(rrect(8, 12, 298, 108, 26), "#000000", op=0.25)
    p.shape(rrect(4, 6, 296, 102, 26), WOOD, 5)
    p.poly(rrect(10, 10, 240, 15, 3), light(WOOD, 0.4))
    p.shape(rrect(96, 20, 282, 88, 16), PLATE, 4)
    p.poly(rrect(104, 80, 274, 84, 2), light(PLATE, 0.12))
    # pennant
    pen = [(18, 14), (88, 14), (88, 100), (53, 84), (18, 100)]
    p.shape(pen, RED, 5)
    p.poly([(66, 18), (84, 18), (84, 93), (66, 85)], shade(RED, 0.25))
    p.poly([(22, 18), (30, 18), (30, 90), (22, 94)], light(RED, 0.3))
    p.shape(rrect(10, 6, 96, 20, 6), GOLD, 4)
    # skull
    bone = "#f3ecd9"
    cx, cy = 53, 48
    skull = smooth([(cx - 22, cy + 2), (cx - 20, cy - 18), (cx, cy - 26), (cx + 20, cy - 18), (cx + 22, cy + 2),
                    (cx + 14, cy + 12), (cx + 12, cy + 22), (cx - 12, cy + 22), (cx - 14, cy + 12)], True, 4)
    p.shape(skull, bone, 4.5)
    p.poly(clip(skull, rect(cx + 8, cy - 30, cx + 30, cy + 30)), shade(bone, 0.15))
    p.poly(ellipse(cx - 9, cy - 1, 7, 7.5, 0, 14), OUTLINE)
    p.poly(ellipse(cx + 9, cy - 1, 7, 7.5, 0, 14), OUTLINE)
    p.poly([(cx, cy + 6), (cx - 4, cy + 12), (cx + 4, cy + 12)], OUTLINE)
    for tx in (-6, 0, 6):
        p.line([(cx + tx, cy + 15), (cx + tx, cy + 21)], OUTLINE, 2.5)
    p.poly(smooth([(cx - 14, cy - 14), (cx - 6, cy - 20), (cx + 2, cy - 20), (cx - 8, cy - 12)], True, 3),
           "#ffffff")
    p.save("ui/waves_plate.svg")


# ---------------------------------------------------------------- alerts

def alert_shape():
    """Silhouette parts of the wave alert: two ribbon tails and the main body."""
    W, H = 700, 150
    tail_l = [(4, 36), (96, 36), (96, 132), (4, 132), (34, 84)]
    tail_r = [(W - x, y) for x, y in tail_l][::-1]
    body = rrect(56, 10, W - 56, 122, 26)
    return tail_l, tail_r, body


def alert():
    p = Svg(700, 150)
    tail_l, tail_r, body = alert_shape()
    dred = shade(RED, 0.3)
    for t in (tail_l, tail_r):
        p.shape(t, dred, 5)
    p.poly([(60, 122), (96, 122), (96, 132), (70, 132)], shade(dred, 0.3))
    p.poly([(640, 122), (604, 122), (604, 132), (630, 132)], shade(dred, 0.3))
    p.poly(rrect(60, 16, 644, 128, 26), "#000000", op=0.2)
    p.shape(body, GOLD, 6)
    p.poly(clip(rrect(59, 13, 641, 119, 24), rect(56, 104, 644, 122)), shade(GOLD, 0.3))
    p.poly(clip(rrect(59, 13, 641, 119, 24), rect(56, 10, 644, 18)), light(GOLD, 0.5))
    inner = rrect(72, 24, 628, 106, 16)
    p.shape(inner, RED, 4)
    p.poly(clip(rrect(74, 26, 626, 104, 14), rect(72, 84, 628, 106)), shade(RED, 0.2))
    p.poly(rrect(90, 30, 420, 37, 3), light(RED, 0.35))
    for x in (124, 576):
        p.circle(x, 65, 30, GOLD, OUTLINE, 4.5)
        p.poly(moon(x, 65, 27, 3, 4, 26), light(GOLD, 0.5))
        exclamation(p, x, 61, 40)
    for x in (66, 634):
        stud(p, x, 66, 6, light(GOLD, 0.3))
    p.save("ui/alert.svg")

    # the progress fill: the same silhouette in one flat light colour
    p = Svg(700, 150)
    fill = "#fff2d2"
    for t in (tail_l, tail_r):
        p.shape(t, fill, 5)
    p.shape(body, fill, 6)
    p.save("ui/alert_fill.svg")


# ---------------------------------------------------------------- message panel

def message_panel():
    """Parchment scroll between two wooden rollers."""
    W, H = 900, 520
    p = Svg(W, H)
    r = rng(9)
    sheet = [(56, 46)]
    for i in range(1, 8):
        sheet.append((56 + (W - 112) * i / 8, 46 + r.uniform(-2, 2)))
    sheet += [(W - 56, 46), (W - 50, 260), (W - 56, H - 46)]
    for i in range(7, 0, -1):
        sheet.append((56 + (W - 112) * i / 8, H - 46 + r.uniform(-2, 2)))
    sheet += [(56, H - 46), (50, 260)]
    p.poly(move(sheet, 6, 8), "#000000", op=0.2)
    p.shape(sheet, PARCH, 6)
    p.poly([(W - 90, 52), (W - 60, 52), (W - 54, 260), (W - 60, H - 52), (W - 90, H - 52)], shade(PARCH, 0.1))
    p.poly([(62, 52), (84, 52), (84, H - 52), (62, H - 52), (56, 260)], light(PARCH, 0.4))
    # stains and a faint ornamental border
    for sx, sy, rx, ry in ((180, 150, 60, 30), (720, 380, 70, 34), (640, 120, 40, 20)):
        p.poly(blob(sx, sy, rx, ry, r, 0.25), shade(PARCH, 0.08), op=0.7)
    border = rrect(96, 78, W - 96, H - 78, 18)
    p.poly(border, None, mix(PARCH, "#8a5a33", 0.45), 4)
    for x, y in ((96, 78), (W - 96, 78), (96, H - 78), (W - 96, H - 78)):
        p.shape(star(x, y, 14, 5, 4, -90), GOLD, 3)
    # rollers
    for y in (40, H - 40):
        p.shape(rrect(24, y - 24, W - 24, y + 24, 22), WOOD, 6)
        p.poly(rrect(36, y + 8, W - 36, y + 18, 6), shade(WOOD, 0.28))
        p.poly(rrect(40, y - 17, W - 200, y - 10, 4), light(WOOD, 0.4))
        grain(p, r, 60, y - 10, W - 60, y + 6, shade(WOOD, 0.3), 6)
        for x in (14, W - 14):
            p.shape(ellipse(x, y, 16, 30, 0, 20), WOOD_DK, 5)
            p.circle(x, y, 7, GOLD, OUTLINE, 3)
    p.save("ui/message_panel.svg")


def pixel():
    p = Svg(8, 8)
    p.rect(0, 0, 8, 8, "#ffffff")
    p.save("ui/pixel.svg")


def main():
    panel()
    button()
    button_round()
    button_wide()
    icon_summon()
    icon_build()
    icon_mana()
    icon_map()
    sliders()
    label_plate()
    waves_plate()
    alert()
    message_panel()
    pixel()


if __name__ == "__main__":
    main()
