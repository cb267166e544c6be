#!/usr/bin/env python3
"""Draws the world map and its pieces as SVG:
  assets/sprites/map/00 .. 03.svg   the border lands by progress (0 to 3 villages won), 24 x 52 units
  assets/sprites/map/village0..2    the three village icons, 4.4 x 4 units
  assets/sprites/map/halo, arrow    the marks of the next village to play
  assets/sprites/ui/map_*, icon_tutor, icon_chat, story_plate   the map's and the story's interface

The villages stand where src/flow/MapLayout.h puts them (world units, y up; the picture spans
x -12..12, y 0..52): keep VILLAGES below in step with it.

Standard library only; run it from anywhere: python3 tools/art/map.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, mix, shade, light, rng, ellipse, circle, arc, rect, rrect, star, smooth, ribbon, \
    moon, clip, blob, move, rotate
import scenery as sc

W, H = 2400, 5200
VILLAGES_WORLD = [(-4.6, 13.0), (4.4, 22.6), (-3.8, 32.4)]
VILLAGES = [((x + 12) * 100, (52 - y) * 100) for x, y in VILLAGES_WORLD]
BORDER_Y = 1250          # the kingdom ends here; beyond lie the dark lands
# Where the darkness begins for each progress: just beyond the next village to play.
DARK_FROM = [3450, 2500, 1520, 1150]

ROAD = [(1200, 5250), (1180, 4800), (980, 4350), VILLAGES[0], (1000, 3500), (1500, 3250), VILLAGES[1],
        (1500, 2550), (1000, 2300), VILLAGES[2], (1000, 1650), (1180, 1400), (1220, BORDER_Y)]
RIVER = [(2450, 1450), (2050, 1700), (1950, 2150), (2150, 2500), (2050, 3150), (1300, 3700), (600, 3650),
         (250, 4100), (350, 4700), (150, 5300)]


def land(p, r):
    sc.bands(p, 0, 0, W, H, sc.GRASS_DK, sc.GRASS_LT, 14)
    # meadow patches, lighter and darker
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(BORDER_Y, H)
        p.poly(blob(x, y, r.uniform(90, 240), r.uniform(50, 120), r, 0.25, 8), r.choice((sc.GRASS, sc.GRASS_LT, sc.GRASS_DK)),
               op=0.45)
    # hills with lit crests
    for y in range(1700, H, 520):
        x0 = r.uniform(-300, 600)
        sc.hill(p, x0, x0 + r.uniform(900, 1500), y, r.uniform(80, 160), mix(sc.GRASS, sc.GRASS_LT, r.random() * 0.5), r,
                y + 160, outline=False)
    # farmland south of the first village
    fx, fy = VILLAGES[0]
    cols = ("#d8c060", "#b9d36a", "#c9a05a", "#e3cf7a")
    for i in range(3):
        for j in range(2):
            x0 = fx - 620 + i * 300 + j * 40
            y0 = fy + 380 + j * 230
            sc.field(p, x0, y0, x0 + 260, y0 + 200, cols[(i + j) % 4], 5, skew=30)
    for i in range(2):
        sc.field(p, 1550 + i * 320, 4050, 1830 + i * 320, 4300, cols[(i + 1) % 4], 5, skew=-30)
    sc.flowers(p, r, 200, 1500, 2200, 5000, 160, ("#ffffff", "#ffd1e0", "#fff2a0", "#c9e0ff"))
    sc.grass_tufts(p, r, 0, 1400, W, H, 220, sc.GRASS_DK)


def water(p, r):
    sc.water_shape(p, RIVER, width=[150, 150, 140, 150, 160, 170, 170, 180, 190, 200])
    lake = [(1950, 2750), (2250, 2700), (2380, 2880), (2300, 3050), (2000, 3060), (1860, 2900)]
    sc.water_shape(p, lake)
    # reeds along the banks
    for _ in range(30):
        k = r.randrange(len(RIVER) - 1)
        a, b = RIVER[k], RIVER[k + 1]
        t = r.random()
        x, y = a[0] + (b[0] - a[0]) * t + r.uniform(-110, 110), a[1] + (b[1] - a[1]) * t + r.uniform(-110, 110)
        p.line([(x, y), (x + r.uniform(-8, 8), y - 40)], sc.FOREST_DK, 5)
        p.ellipse(x, y - 40, 6, 14, sc.TRUNK)


def crossings(a, b, steps=8):
    """Where two smoothed lines cross, with the direction of the first there (degrees)."""
    la, lb = smooth(a, False, steps), smooth(b, False, steps)
    out = []
    for i in range(len(la) - 1):
        p1, p2 = la[i], la[i + 1]
        for j in range(len(lb) - 1):
            q1, q2 = lb[j], lb[j + 1]
            d = (p2[0] - p1[0]) * (q2[1] - q1[1]) - (p2[1] - p1[1]) * (q2[0] - q1[0])
            if abs(d) < 1e-9:
                continue
            t = ((q1[0] - p1[0]) * (q2[1] - q1[1]) - (q1[1] - p1[1]) * (q2[0] - q1[0])) / d
            u = ((q1[0] - p1[0]) * (p2[1] - p1[1]) - (q1[1] - p1[1]) * (p2[0] - p1[0])) / d
            if 0 <= t <= 1 and 0 <= u <= 1:
                x, y = p1[0] + (p2[0] - p1[0]) * t, p1[1] + (p2[1] - p1[1]) * t
                out.append((x, y, math.degrees(math.atan2(p2[1] - p1[1], p2[0] - p1[0])) - 90))
    return out


def bridges(p):
    # plank bridges where the road meets the river, laid along the road
    for (x, y, a) in crossings(ROAD, RIVER):
        if y < BORDER_Y:
            continue
        deck = rotate(rect(x - 62, y - 150, x + 62, y + 150), a, x, y)
        p.shape(deck, "#a8723f")
        for k in range(-6, 7):
            p.line(rotate([(x - 62, y + k * 23), (x + 62, y + k * 23)], a, x, y), shade("#a8723f", 0.35), 3)
        for sgn in (-1, 1):
            p.line(rotate([(x + sgn * 68, y - 150), (x + sgn * 68, y + 150)], a, x, y), OUTLINE, 10)
            for end in (-1, 1):
                px, py = rotate([(x + sgn * 68, y + end * 150)], a, x, y)[0]
                p.circle(px, py, 12, "#7b4c2a", OUTLINE, 4)


def woods(p, r):
    clusters = [(80, 4500, 520, 4950, 26), (1700, 4500, 2350, 4950, 26), (1650, 3700, 2350, 4000, 24),
                (80, 3000, 620, 3500, 28), (1200, 2000, 1900, 2350, 22), (80, 2200, 520, 2700, 22),
                (1700, 1500, 2300, 1900, 18), (200, 1450, 650, 1750, 16)]
    for x0, y0, x1, y1, n in clusters:
        sc.forest(p, r, x0, y0, x1, y1, n, s0=120, s1=190)
    # a few lone trees along the road
    for x, y in ((1300, 4600), (780, 4380), (1250, 3350), (1700, 2700), (700, 2150), (1350, 1800)):
        sc.tree(p, x, y, 150, r)


def hills_north(p, r):
    # rocky heights on both edges before the border
    sc.mountains(p, r, -150, 700, 1750, 520, 3, sc.ROCK)
    sc.mountains(p, r, 1750, 2550, 1500, 480, 3, sc.ROCK)


def dark_lands(p, r):
    # beyond the border: ash ground, black peaks and a red glow
    sc.bands(p, 0, 0, W, BORDER_Y + 60, "#1b1022", "#3a2740", 8)
    for _ in range(30):
        x, y = r.uniform(0, W), r.uniform(500, BORDER_Y)
        p.poly(blob(x, y, r.uniform(60, 180), r.uniform(30, 70), r, 0.3, 8), "#4a3450", op=0.5)
    p.circle(1250, 250, 700, "#ff4b3a", op=0.08)
    p.circle(1250, 250, 400, "#ff6a3a", op=0.1)
    sc.mountains(p, r, -200, 2600, 700, 620, 6, "#2b1d30", snow=None)
    # lava cracks
    for _ in range(9):
        x, y = r.uniform(100, 2300), r.uniform(750, BORDER_Y - 80)
        pts = [(x, y)]
        for _ in range(4):
            x += r.uniform(-60, 60)
            y += r.uniform(20, 60)
            pts.append((x, y))
        p.line(pts, "#ff6a3a", 18, op=0.35)
        p.line(pts, "#ffb347", 6)
    for _ in range(14):
        sc.tree(p, r.uniform(60, 2340), r.uniform(800, BORDER_Y), r.uniform(110, 160), r, dead=True)
    # the border itself: a line of stones
    for i in range(26):
        x = i * W / 25 + r.uniform(-20, 20)
        y = BORDER_Y + r.uniform(-20, 20)
        p.shape(blob(x, y, r.uniform(34, 52), r.uniform(24, 34), r, 0.2, 7), mix(sc.STONE, "#6a5a70", r.random() * 0.6), 5)


def kingdom_castle(p):
    # the kingdom's edge fort at the bottom, between the two buttons
    sc.castle(p, 1200, 5230, 860)


def freed_banner(p, i):
    x, y = VILLAGES[i]
    sc.banner(p, x + 250, y + 60, 260)


def map_picture(progress):
    p = Svg(W, H)
    r = rng(21)
    land(p, r)
    water(p, r)
    sc.road(p, ROAD, 70)
    bridges(p)
    hills_north(p, r)
    woods(p, r)
    # burnt ground around the villages still to be freed, under the darkness
    for i in range(progress, 3):
        x, y = VILLAGES[i]
        p.poly(blob(x, y + 60, 330, 170, rng(40 + i), 0.2, 9), "#5a4a3a", op=0.35)
    dark_lands(p, rng(5))
    kingdom_castle(p)
    for i in range(progress):
        freed_banner(p, i)
    sc.dark_edge(p, rng(60 + progress), W, DARK_FROM[progress], 420)
    p.save("map/%02d.svg" % progress)


# ---------------------------------------------------------------- villages and marks

def village(i):
    """A cluster of houses on a grassy knoll; each village has a landmark of its own."""
    p = Svg(440, 400)
    r = rng(70 + i)
    base = ellipse(220, 330, 205, 62)
    p.poly(move(base, 6, 10), "#000000", op=0.25)
    p.shape(base, sc.GRASS)
    p.poly(moon(220, 330, 200, 0, 20, 200), light(sc.GRASS, 0.25))
    if i == 0:
        sc.windmill(p, 110, 320, 240, angle=30)
        sc.house(p, 255, 335, 120, r, roof=sc.ROOF_RED)
        sc.house(p, 350, 318, 100, r, roof=sc.ROOF_BROWN)
        p.shape(rrect(160, 340, 360, 360, 8), "#d8c060", 4)
    elif i == 1:
        # a chapel with a bell tower, houses by the water
        p.shape(rect(240, 160, 300, 320), sc.WALL)
        p.shape([(232, 165), (270, 80), (308, 165)], sc.ROOF_BLUE)
        p.shape(arc(270, 200, 16, 16, 180, 360, 8) + [(286, 230), (254, 230)], OUTLINE, 3)
        sc.house(p, 130, 330, 130, r, roof=sc.ROOF_RED)
        sc.house(p, 355, 332, 110, r, roof=sc.ROOF_RED)
        p.shape(ellipse(230, 355, 70, 16), sc.WATER, 4)
    else:
        # a hill hamlet behind a palisade with a watchtower
        sc.tower(p, 320, 320, 70, 220, roof=sc.ROOF_BROWN, flag=sc.BANNER)
        sc.house(p, 160, 320, 120, r, roof=sc.ROOF_BROWN)
        sc.house(p, 240, 338, 90, r, roof=sc.ROOF_RED)
        sc.palisade(p, 40, 400, 372, 40)
    p.save("map/village%d.svg" % i)


def halo():
    p = Svg(560, 280)
    for k, op in ((1.0, 0.22), (0.8, 0.3), (0.6, 0.4)):
        p.ellipse(280, 140, 270 * k, 130 * k, "#fff1a0", op=op)
    p.ellipse(280, 140, 250, 116, None, "#ffd84a", 10, op=0.9)
    for i in range(8):
        a = math.radians(45 * i + 22)
        p.poly(star(280 + math.cos(a) * 250, 140 + math.sin(a) * 116, 22, 7, 4), "#fff8d0")
    p.save("map/halo.svg")


def arrow():
    p = Svg(170, 210)
    pts = [(50, 10), (120, 10), (120, 100), (160, 100), (85, 200), (10, 100), (50, 100)]
    p.poly(move(pts, 5, 6), "#000000", op=0.25)
    p.shape(pts, sc.GOLD, 8)
    p.poly([(50, 14), (72, 14), (72, 104), (28, 104), (85, 178), (20, 104), (50, 104)], light(sc.GOLD, 0.4))
    p.poly([(120, 14), (105, 14), (105, 104), (150, 104), (85, 190), (148, 104)], shade(sc.GOLD, 0.25))
    p.save("map/arrow.svg")


# ---------------------------------------------------------------- interface

PARCH = "#f4e3ba"
PLATE = "#4a3226"


def map_title():
    """A ribbon banner on a wooden board for the map's name."""
    p = Svg(1040, 300)
    board = rrect(90, 24, 950, 250, 40)
    p.poly(move(board, 6, 10), "#000000", op=0.3)
    p.shape(board, "#7b4c2a", 7)
    p.shape(rrect(112, 44, 928, 230, 30), PLATE, 5)
    for x in (112, 928):
        for y in (60, 214):
            p.circle(x, y, 10, sc.GOLD, OUTLINE, 4)
    # ribbon tails
    for sgn in (-1, 1):
        cx = 520 + sgn * 470
        tail = [(cx - sgn * 70, 150), (cx + sgn * 60, 160), (cx + sgn * 20, 210), (cx + sgn * 60, 262), (cx - sgn * 70, 250)]
        p.shape(tail, "#a83a32", 6)
        p.poly([(cx - sgn * 70, 230), (cx + sgn * 40, 246), (cx - sgn * 70, 250)], shade("#a83a32", 0.3))
    crest = [(520, 0), (560, 30), (520, 56), (480, 30)]
    p.shape(crest, sc.GOLD, 5)
    p.save("ui/map_title.svg")


def map_dropdown():
    p = Svg(330, 96)
    box = rrect(4, 4, 326, 92, 20)
    p.shape(box, PARCH, 5)
    p.poly(clip(rrect(7, 7, 323, 89, 18), rect(7, 66, 323, 89)), shade(PARCH, 0.18))
    p.poly(rrect(18, 12, 200, 18, 3), light(PARCH, 0.5))
    # a small globe at the right, beside the arrow the game draws
    p.circle(232, 48, 19, "#6fb3e0", OUTLINE, 4)
    p.poly(smooth([(222, 38), (235, 35), (238, 47), (228, 57), (221, 50)], True, 3), "#8cc467")
    p.line([(214, 48), (250, 48)], OUTLINE, 2)
    p.save("ui/map_dropdown.svg")


def map_dropdown_difficulty():
    """The difficulty selector: the language selector's box with a shield in place of the globe."""
    p = Svg(330, 96)
    box = rrect(4, 4, 326, 92, 20)
    p.shape(box, PARCH, 5)
    p.poly(clip(rrect(7, 7, 323, 89, 18), rect(7, 66, 323, 89)), shade(PARCH, 0.18))
    p.poly(rrect(18, 12, 200, 18, 3), light(PARCH, 0.5))
    shield = smooth([(214, 30), (232, 26), (250, 30), (248, 52), (232, 70), (216, 52)], True, 3)
    p.shape(shield, "#c2473c", 4)
    p.poly(clip(shield, rect(232, 0, 260, 96)), shade("#c2473c", 0.25))
    p.line([(232, 34), (232, 60)], "#f2c230", 5)
    p.line([(224, 42), (240, 42)], "#f2c230", 5)
    p.save("ui/map_dropdown_difficulty.svg")


def map_plate():
    p = Svg(760, 150)
    plate = rrect(6, 6, 754, 144, 40)
    p.poly(move(plate, 5, 8), "#000000", op=0.3)
    p.shape(plate, PLATE, 6)
    p.shape(rrect(22, 20, 738, 130, 28), mix(PLATE, "#000000", 0.2), 4)
    for x in (40, 720):
        p.circle(x, 75, 10, sc.GOLD, OUTLINE, 4)
    p.save("ui/map_plate.svg")


def story_plate():
    p = Svg(1056, 300)
    plate = rrect(6, 6, 1050, 294, 36)
    p.shape(plate, "#2f2030", 7)
    p.shape(rrect(24, 24, 1032, 276, 24), None, 4)
    p.poly(rrect(30, 30, 1026, 60, 20), light("#2f2030", 0.12))
    for x, y in ((40, 40), (1016, 40), (40, 260), (1016, 260)):
        p.poly(star(x, y, 18, 6, 4), sc.GOLD, OUTLINE, 3)
    p.save("ui/story_plate.svg")


def icon_tutor():
    """An open book with a question mark: the tutorial."""
    p = Svg(130, 130)
    left = [(12, 30), (62, 22), (64, 110), (14, 116)]
    right = [(118, 30), (68, 22), (66, 110), (116, 116)]
    p.shape(move(left + right[::-1], 0, 0), "#8b3a32", 5)
    p.shape(left, PARCH, 5)
    p.shape(right, PARCH, 5)
    p.poly([(68, 22), (118, 30), (116, 116), (100, 114)], shade(PARCH, 0.15))
    for k in range(4):
        y = 44 + k * 16
        p.line([(22, y + 2), (54, y - 3)], shade(PARCH, 0.45), 4)
    # question mark drawn as strokes
    q = arc(92, 52, 14, 14, 200, 420, 14) + [(92, 74), (92, 82)]
    p.line(q, OUTLINE, 13)
    p.line(q, "#3e62c2", 7)
    p.circle(92, 98, 6, "#3e62c2", OUTLINE, 3)
    p.poly(star(22, 16, 12, 4, 4), "#fff3b0", OUTLINE, 2.5)
    p.save("ui/icon_tutor.svg")


def icon_chat():
    """Two speech bubbles: the community chat."""
    p = Svg(130, 130)
    b1 = rrect(8, 14, 92, 76, 24) + [(30, 76)]
    b1 = smooth([(8, 40), (16, 16), (50, 10), (88, 18), (94, 46), (80, 72), (44, 76), (28, 92), (30, 72), (12, 62)], True, 3)
    p.shape(b1, "#6fa8e8", 5)
    p.poly(smooth([(18, 30), (30, 18), (50, 16), (36, 26)], True, 3), light("#6fa8e8", 0.5))
    b2 = smooth([(48, 76), (58, 54), (90, 48), (120, 58), (124, 84), (110, 104), (112, 122), (94, 106), (66, 104), (50, 94)],
                True, 3)
    p.shape(b2, "#f2c230", 5)
    for x in (30, 50, 70):
        p.circle(x, 44, 6, "#ffffff", OUTLINE, 3)
    p.poly(star(88, 80, 12, 5, 5), "#ffffff", OUTLINE, 3)
    p.save("ui/icon_chat.svg")


def main():
    for progress in range(4):
        map_picture(progress)
    for i in range(3):
        village(i)
    halo()
    arrow()
    map_title()
    map_dropdown()
    map_dropdown_difficulty()
    map_plate()
    story_plate()
    icon_tutor()
    icon_chat()


if __name__ == "__main__":
    main()
