#!/usr/bin/env python3
"""Draws the first-run story as SVG: assets/sprites/story/<name>.svg.
  1, 2       the mighty kingdom of Orvel (the two layers the story starts with)
  3          the green midlands
  4, 5       the fairy lands of the south
  6, 7       the magic lands of the north
  8          darkness comes over the kingdom
  9 .. 12    the devastation: a burning village, monsters on the fields, the fairy lands and
             the north laid waste
  13         the king asks the heroes for help
  frame      the dark frame behind the pictures, covering the map while the story runs

Pictures are 24 x 30 world units (2400 x 3000 px); the frame is the whole screen, 24 x 52.

Standard library only; run it from anywhere: python3 tools/art/story.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, mix, shade, light, rng, ellipse, rect, rrect, star, smooth, ribbon, moon, blob, move
import scenery as sc

W, H = 2400, 3000


def border(p):
    """Every picture carries the same gilt edge, so the cross-fade keeps the frame still."""
    p.poly([rect(-20, -20, W + 20, H + 20), rect(34, 34, W - 34, H - 34)], OUTLINE)
    p.poly([rect(34, 34, W - 34, H - 34), rect(50, 50, W - 50, H - 50)], sc.GOLD)
    p.poly([rect(50, 50, W - 50, H - 50), rect(58, 58, W - 58, H - 58)], OUTLINE)


def ground(p, y, col, mood=sc.day):
    p.poly(rect(0, y, W, H), mood(col))


# ---------------------------------------------------------------- the mighty kingdom

def kingdom(mood=sc.day, dark=False, seed=1):
    p = Svg(W, H)
    r = rng(seed)
    if dark:
        sc.sky(p, W, 1900, "#140b1e", "#4a2850")
    else:
        sc.sky(p, W, 1900, "#5fb4ea", "#cdeefc")
        sc.sun(p, 1900, 420, 150)
        for x, y, s in ((500, 380, 150), (1250, 260, 110), (2100, 820, 120)):
            sc.cloud(p, x, y, s)
    sc.mountains(p, r, -100, 2500, 1500, 700, 6, "#9aa6c8", mood=mood)
    sc.hill(p, -100, 1300, 1650, 220, mood("#7fb24a"), r, H, outline=False)
    sc.hill(p, 1000, 2500, 1600, 260, mood("#74a944"), r, H, outline=False)
    # the castle hill
    line = sc.hill(p, 300, 2100, 2050, 520, mood(sc.GRASS), r, H)
    sc.castle(p, 1200, 1640, 1150, mood, ruined=False)
    sc.road(p, [(1200, 1650), (1100, 2100), (1350, 2500), (1150, 3050)], 90, mood)
    sc.forest(p, r, 80, 2050, 700, 2800, 16, mood, s0=180, s1=260)
    sc.forest(p, r, 1750, 2050, 2350, 2800, 16, mood, s0=180, s1=260)
    for x, y in ((820, 2500), (1600, 2600), (520, 2900), (1900, 2950)):
        sc.house(p, x, y, 200, r, mood, roof=r.choice((sc.ROOF_RED, sc.ROOF_BLUE)), lit=dark)
    if not dark:
        sc.flowers(p, r, 100, 2300, 2300, 2950, 60, ("#ffffff", "#ffd1e0", "#fff2a0"))
    return p


def picture1():
    p = kingdom(seed=1)
    for x in (700, 1700):
        sc.banner(p, x, 1800, 380)
    border(p)
    p.save("story/1.svg")


def picture2():
    """The kingdom's might: the host of knights before the gate, banners raised."""
    p = Svg(W, H)
    r = rng(2)
    sc.sky(p, W, 1600, "#4aa6e6", "#d8f1fc")
    sc.sun(p, 1200, 300, 170)
    for i in range(16):
        a = math.radians(-180 + i * 11.25)
        p.poly([(1200, 300), (1200 + math.cos(a) * 2600, 300 + math.sin(a) * 2600),
                (1200 + math.cos(a + 0.07) * 2600, 300 + math.sin(a + 0.07) * 2600)], "#fff6c0", op=0.18)
    # close walls and towers
    sc.tower(p, 300, 1900, 380, 1100, roof=sc.ROOF_BLUE)
    sc.tower(p, 2100, 1900, 380, 1100, roof=sc.ROOF_BLUE)
    p.shape(rect(450, 1100, 1950, 1900), sc.STONE)
    for k in range(9):
        p.shape(rect(460 + k * 170, 1020, 560 + k * 170, 1110), sc.STONE_TOP, 5)
    p.shape([(950, 1900)] + [(1200 + 250 * math.cos(math.radians(a)), 1500 + 250 * math.sin(math.radians(a)))
                            for a in range(180, 361, 15)] + [(1450, 1900)], "#5a3a24")
    for k in range(6):
        p.line([(1000 + k * 90, 1300), (1000 + k * 90, 1900)], OUTLINE, 10)
    p.line([(950, 1600), (1450, 1600)], OUTLINE, 10)
    for x in (620, 1780):
        p.shape([(x - 110, 1200), (x + 110, 1200), (x + 110, 1620), (x, 1720), (x - 110, 1620)], sc.BANNER, 7)
        sc.crown(p, x, 1450, 140)
    ground(p, 1900, "#8b9a5a")
    p.poly(rect(0, 1900, W, 1960), shade("#8b9a5a", 0.25))
    # the host, rank behind rank
    for row, (y, s) in enumerate(((2150, 260), (2450, 320), (2800, 380))):
        n = 7 - row
        for i in range(n + 1):
            x = 120 + i * (W - 240) / n + (60 if row % 2 else 0)
            sc.knight(p, x, y, s, cape=(sc.BANNER if i % 2 else "#b3263a"))
    for x in (420, 1200, 1980):
        sc.banner(p, x, 2350, 700)
    border(p)
    p.save("story/2.svg")


# ---------------------------------------------------------------- the midlands

def sheep(p, x, y, s):
    for dx, dy in ((-0.3, 0), (0, -0.15), (0.3, 0), (0.1, 0.12), (-0.15, 0.12)):
        p.circle(x + dx * s, y + dy * s, s * 0.3, OUTLINE)
    for dx, dy in ((-0.3, 0), (0, -0.15), (0.3, 0), (0.1, 0.12), (-0.15, 0.12)):
        p.circle(x + dx * s, y + dy * s, s * 0.26, "#ffffff")
    p.ellipse(x + s * 0.55, y - s * 0.05, s * 0.16, s * 0.2, "#3a2e2a", OUTLINE, 4)
    for dx in (-0.25, 0.25):
        p.line([(x + dx * s, y + s * 0.3), (x + dx * s, y + s * 0.5)], OUTLINE, 8)


def picture3():
    p = Svg(W, H)
    r = rng(3)
    sc.sky(p, W, 1300, "#6cc0ee", "#e2f6ff")
    sc.sun(p, 400, 330, 130)
    for x, y, s in ((1300, 320, 130), (2050, 500, 100)):
        sc.cloud(p, x, y, s)
    for k, (y, col) in enumerate(((1200, "#8cc45a"), (1500, "#7bb84e"), (1850, "#6aab46"))):
        sc.hill(p, -200 + k * 150, 2600, y, 220, col, r, H, n=5)
    # patchwork fields on the far hills
    cols = ("#d8c060", "#b9d36a", "#c9a05a", "#e3cf7a")
    for i in range(6):
        x0 = 100 + i * 380
        sc.field(p, x0, 1300 + (i % 2) * 60, x0 + 320, 1480 + (i % 2) * 60, cols[i % 4], 4, skew=40)
    sc.windmill(p, 1750, 1850, 700, angle=15)
    sc.water_shape(p, [(-50, 2200), (600, 2150), (1100, 2400), (1500, 2500), (2500, 2450)],
                   width=[120, 140, 170, 200, 240])
    for x, y in ((400, 1950), (700, 1900), (1100, 2000)):
        sc.house(p, x, y, 240, r, roof=r.choice((sc.ROOF_RED, sc.ROOF_BROWN)))
    for x, y in ((500, 2700), (900, 2800), (1400, 2750), (1900, 2850)):
        sheep(p, x, y, 150)
    sc.forest(p, r, 1900, 1900, 2350, 2200, 8, s0=200, s1=280)
    sc.flowers(p, r, 100, 2550, 2300, 2950, 80, ("#ffffff", "#ffd1e0", "#fff2a0", "#c9e0ff"))
    border(p)
    p.save("story/3.svg")


# ---------------------------------------------------------------- the fairy south

def fairy(p, x, y, s):
    p.circle(x, y, s * 1.6, "#fff6a0", op=0.22)
    for sgn in (-1, 1):
        p.ellipse(x + sgn * s * 0.6, y - s * 0.3, s * 0.6, s * 0.35, "#e8f8ff", OUTLINE, 3, op=0.85)
    p.circle(x, y, s * 0.35, "#fff6a0", OUTLINE, 3)


def picture4():
    p = Svg(W, H)
    r = rng(4)
    sc.sky(p, W, 1700, "#f59ac2", "#ffe3b8")
    sc.sun(p, 1850, 420, 140, "#fff0a8", rays=False)
    for x, y, s in ((500, 450, 120), (1300, 300, 90)):
        sc.cloud(p, x, y, s, "#fff0f6")
    sc.hill(p, -100, 2500, 1650, 260, "#9bd36a", r, H, n=5)
    sc.hill(p, -200, 1500, 2100, 300, "#8ccf5e", r, H)
    sc.hill(p, 1100, 2600, 2200, 260, "#84c85a", r, H)
    for x, y in ((250, 1900), (2100, 1880), (1150, 1850), (1600, 1750)):
        sc.tree(p, x, y, 520, r, col="#f29ac8")
    for x, y, s, c in ((600, 2300, 900, "#e04f6a"), (1750, 2450, 1100, "#9a62e0"), (1200, 2700, 560, "#f0a030"),
                       (300, 2850, 420, "#4fb0e0"), (2150, 2900, 460, "#e04f6a")):
        sc.mushroom(p, x, y, s, c, glow=True)
    sc.flowers(p, r, 100, 2400, 2300, 2950, 90, ("#ffffff", "#ffd1e0", "#fff2a0", "#c9e0ff", "#e0b0ff"))
    sc.fireflies(p, r, 100, 900, 2300, 2700, 30)
    for x, y in ((900, 1300), (1500, 1600), (2000, 1200)):
        fairy(p, x, y, 40)
    border(p)
    p.save("story/4.svg")


def rainbow(p, cx, cy, r0, width):
    cols = ("#e85a5a", "#f2a13a", "#f2dc4a", "#6cc05a", "#4a9ae0", "#8a6ae0")
    for i, c in enumerate(cols):
        r = r0 - i * width
        outer = [(cx + math.cos(math.radians(a)) * r, cy + math.sin(math.radians(a)) * r) for a in range(180, 361, 6)]
        inner = [(cx + math.cos(math.radians(a)) * (r - width), cy + math.sin(math.radians(a)) * (r - width))
                 for a in range(360, 179, -6)]
        p.poly(outer + inner, c, op=0.55)


def picture5():
    p = Svg(W, H)
    r = rng(5)
    sc.sky(p, W, 1700, "#ffb0cf", "#fff0c8")
    rainbow(p, 1200, 1700, 1200, 60)
    # cliffs with a waterfall into a lake
    for x0, x1 in ((-100, 900), (1500, 2500)):
        cliff = [(x0, 2000), (x0 + 100, 900), ((x0 + x1) / 2, 760), (x1 - 100, 950), (x1, 2000)]
        p.shape(smooth(cliff, True, 3), "#c7a0d8")
        p.poly(smooth([(x0 + 140, 1000), ((x0 + x1) / 2, 830), (x1 - 150, 1000), ((x0 + x1) / 2, 900)], True, 3), "#9bd36a")
    p.shape(rect(900, 820, 1500, 2000), "#cdbde8")
    p.shape(rect(980, 820, 1420, 2000), sc.WATER_LT)
    for k in range(8):
        x = 1010 + k * 55
        p.line([(x, 830), (x + 10, 1990)], "#ffffff", 10, op=0.7)
    lake = [(-50, 2000), (2450, 2000), (2450, 2500), (1800, 2600), (600, 2620), (-50, 2500)]
    sc.water_shape(p, lake)
    for x in range(1000, 1450, 80):
        p.circle(x, 2010, 70, "#ffffff", op=0.6)
    ground(p, 2550, "#8ccf5e")
    sc.hill(p, -100, 2500, 2650, 120, "#8ccf5e", r, H)
    for x, y, s, c in ((250, 2900, 500, "#7fd4ff"), (2100, 2880, 560, "#e39ad8"), (1700, 2950, 360, "#a0f0d0"),
                       (600, 2970, 320, "#e39ad8")):
        sc.crystal(p, x, y, s, c)
    sc.flowers(p, r, 100, 2700, 2300, 2950, 70, ("#ffffff", "#ffd1e0", "#fff2a0", "#e0b0ff"))
    sc.fireflies(p, r, 100, 1000, 2300, 2800, 26)
    border(p)
    p.save("story/5.svg")


# ---------------------------------------------------------------- the magic north

def aurora(p, r):
    for k, c in enumerate(("#6af0b0", "#8ab0ff", "#d08aff")):
        pts = [(-100, 500 + k * 180)]
        for i in range(1, 8):
            pts.append((i * 400 - 100, 500 + k * 180 + r.uniform(-160, 160)))
        p.poly(ribbon(pts, [160 - k * 30] * len(pts), 6), c, op=0.28)
        p.poly(ribbon(pts, [60 - k * 10] * len(pts), 6), light(c, 0.4), op=0.35)


def picture6():
    p = Svg(W, H)
    r = rng(6)
    sc.sky(p, W, 2000, "#0d1640", "#3a4a8a")
    sc.stars(p, r, 60, 60, 2340, 1400, 120)
    aurora(p, r)
    sc.moon_disc(p, 1900, 380, 110)
    sc.mountains(p, r, -200, 2600, 1800, 1100, 5, "#8a9ac8")
    sc.hill(p, -100, 2500, 2000, 180, sc.SNOW, r, H, n=5)
    sc.hill(p, -200, 1400, 2400, 200, "#e4ecfa", r, H)
    sc.forest(p, r, 80, 2050, 2320, 2900, 22, kinds=("pine",), s0=220, s1=340, snowy=True)
    for _ in range(80):
        p.circle(r.uniform(60, 2340), r.uniform(60, 2940), r.uniform(4, 9), "#ffffff", op=0.8)
    border(p)
    p.save("story/6.svg")


def picture7():
    p = Svg(W, H)
    r = rng(7)
    sc.sky(p, W, 2000, "#1b1850", "#5a5aa8")
    sc.stars(p, r, 60, 60, 2340, 1200, 90)
    aurora(p, rng(17))
    sc.mountains(p, r, -200, 2600, 1900, 800, 6, "#7a88bc")
    ground(p, 1880, sc.SNOW)
    sc.hill(p, -100, 2500, 2150, 150, sc.SNOW, r, H)
    # the wizards' tower with its glowing crystal
    x, base = 1200, 2500
    p.shape([(x - 230, base), (x - 170, 1100), (x + 170, 1100), (x + 230, base)], "#8a8fb8")
    p.poly([(x + 60, 1100), (x + 170, 1100), (x + 230, base), (x + 80, base)], shade("#8a8fb8", 0.25))
    for k in range(1, 9):
        y = base - k * 160
        p.line([(x - 220 + k * 7, y), (x + 220 - k * 7, y)], shade("#8a8fb8", 0.4), 5)
    for wy in (1400, 1800, 2200):
        p.shape(rrect(x - 45, wy, x + 45, wy + 130, 45), "#fff2a0", 5)
    p.shape([(x - 240, 1120), (x, 700), (x + 240, 1120)], "#5a4ab0")
    p.poly([(x, 700), (x + 240, 1120), (x + 40, 1120)], shade("#5a4ab0", 0.25))
    sc.crystal(p, x, 650, 300, "#8af0ff")
    for a in range(0, 360, 30):
        p.line([(x + math.cos(math.radians(a)) * 200, 520 + math.sin(math.radians(a)) * 200),
                (x + math.cos(math.radians(a)) * 320, 520 + math.sin(math.radians(a)) * 320)], "#bff8ff", 10, op=0.6)
    for cx, s, c in ((300, 420, "#8af0ff"), (2050, 480, "#c8a0ff"), (650, 300, "#c8a0ff"), (1750, 320, "#8af0ff")):
        sc.crystal(p, cx, 2850, s, c)
    sc.forest(p, r, 80, 2200, 700, 2600, 6, kinds=("pine",), s0=240, s1=320, snowy=True)
    sc.forest(p, r, 1700, 2200, 2320, 2600, 6, kinds=("pine",), s0=240, s1=320, snowy=True)
    border(p)
    p.save("story/7.svg")


# ---------------------------------------------------------------- darkness and devastation

def picture8():
    p = kingdom(sc.DARKNESS, dark=True, seed=1)
    r = rng(8)
    for x, y, s in ((300, 300, 260), (1000, 200, 300), (1800, 330, 280), (2300, 600, 220), (700, 650, 220)):
        sc.storm_cloud(p, r, x, y, s)
    sc.lightning(p, 1650, 500, 900, r)
    sc.fog(p, r, 0, 1200, W, H, n=40, op=0.25)
    for _ in range(12):
        sc.monster(p, r.uniform(100, 2300), r.uniform(2700, 2950), r.uniform(140, 220), r)
    border(p)
    p.save("story/8.svg")


def picture9():
    """A village burning at night."""
    p = Svg(W, H)
    r = rng(9)
    sc.sky(p, W, 1900, "#1a0a14", "#8a2a1a")
    sc.stars(p, r, 60, 60, 2340, 700, 40, "#ffd2a0")
    sc.hill(p, -100, 2500, 1800, 220, "#3a2a2a", r, H)
    sc.hill(p, -200, 1500, 2300, 200, "#2f2222", r, H)
    for x, y, s in ((400, 2000, 420), (1000, 1950, 480), (1650, 2050, 440), (2100, 1900, 360),
                    (700, 2550, 500), (1500, 2650, 540)):
        sc.house(p, x, y, s, r, sc.NIGHT, burnt=True)
        sc.flames(p, x + r.uniform(-s * 0.2, s * 0.2), y - s * 0.62, s * 0.7, r)
        sc.smoke(p, r, x, y - s * 1.1, s * 0.6, "#3a2e34")
    for _ in range(70):
        p.circle(r.uniform(60, 2340), r.uniform(400, 2900), r.uniform(4, 9), "#ffb347", op=0.8)
    sc.forest(p, r, 80, 2700, 2320, 2950, 8, dead=True, s0=260, s1=360)
    border(p)
    p.save("story/9.svg")


def picture10():
    """The horde crossing the midlands at dusk, the windmill in flames."""
    p = Svg(W, H)
    r = rng(10)
    sc.sky(p, W, 1600, "#2a1030", "#c0503a")
    sc.sun(p, 1200, 1350, 260, "#ff8a4a", rays=False)
    for k, (y, col) in enumerate(((1300, "#4a2a30"), (1600, "#3a2228"), (1950, "#2f1c22"))):
        sc.hill(p, -200 + k * 150, 2600, y, 200, col, r, H, n=5)
    sc.windmill(p, 1900, 1700, 600, sc.DARKNESS, angle=40)
    sc.flames(p, 1900, 1250, 360, r)
    sc.smoke(p, r, 1900, 1000, 300, "#2a1e26")
    for row, (y, s) in enumerate(((1750, 200), (2150, 300), (2650, 440))):
        for i in range(6 - row):
            x = 150 + i * (W - 300) / max(1, 5 - row) + r.uniform(-60, 60)
            sc.monster(p, x, y + r.uniform(-30, 30), s, r)
    border(p)
    p.save("story/10.svg")


def picture11():
    """The fairy lands laid waste: grey mushrooms, dead trees, creeping fog."""
    p = Svg(W, H)
    r = rng(11)
    sc.sky(p, W, 1700, "#2a2030", "#6a5a6a")
    for x, y, s in ((400, 400, 220), (1400, 300, 260), (2100, 500, 200)):
        sc.storm_cloud(p, r, x, y, s, "#4a3e52")
    sc.hill(p, -100, 2500, 1650, 260, "#5a5a4a", r, H, n=5)
    sc.hill(p, -200, 1500, 2100, 300, "#4e4e40", r, H)
    sc.hill(p, 1100, 2600, 2200, 260, "#48483a", r, H)
    for x, y, s in ((600, 2300, 900), (1750, 2450, 1100), (1200, 2700, 560), (300, 2850, 420), (2150, 2900, 460)):
        sc.mushroom(p, x, y, s, "#7a6a72", mood=sc.DARKNESS)
    for x, y in ((250, 1800), (2050, 1780), (1000, 1900)):
        sc.tree(p, x, y, 380, r, dead=True)
    sc.fog(p, r, 0, 1800, W, H, "#1a1024", 50, 0.3)
    for _ in range(8):
        x, y = r.uniform(200, 2200), r.uniform(2200, 2900)
        for sgn in (-1, 1):
            p.circle(x + sgn * 18, y, 10, "#ff4b3a")
    border(p)
    p.save("story/11.svg")


def picture12():
    """The north broken: the wizards' tower in ruins, the crystals gone dark."""
    p = Svg(W, H)
    r = rng(12)
    sc.sky(p, W, 2000, "#0a0612", "#3a2046")
    for x, y, s in ((300, 350, 260), (1100, 250, 300), (1900, 380, 260)):
        sc.storm_cloud(p, r, x, y, s, "#2e2040")
    sc.lightning(p, 700, 400, 1100, r)
    sc.mountains(p, r, -200, 2600, 1900, 800, 6, "#4a4668", snow="#9a9ab8")
    ground(p, 1880, "#8a8aa8")
    sc.hill(p, -100, 2500, 2150, 150, "#8a8aa8", r, H)
    sc.tower(p, 1200, 2500, 460, 1200, sc.DARKNESS, ruined=True)
    for cx, s in ((300, 420), (2050, 480), (650, 300), (1750, 320), (1200, 260)):
        sc.crystal(p, cx, 2850 if cx != 1200 else 2950, s, "#5a2a7a", glow=False)
    sc.forest(p, r, 80, 2200, 700, 2600, 6, kinds=("pine",), s0=240, s1=320, mood=sc.DARKNESS)
    sc.forest(p, r, 1700, 2200, 2320, 2600, 6, kinds=("pine",), s0=240, s1=320, mood=sc.DARKNESS)
    for _ in range(5):
        sc.monster(p, r.uniform(200, 2200), r.uniform(2600, 2900), r.uniform(200, 280), r, col="#1a1424")
    border(p)
    p.save("story/12.svg")


# ---------------------------------------------------------------- the king's call

def picture13():
    p = Svg(W, H)
    r = rng(13)
    # the throne hall: stone walls, tall windows with the dark sky beyond, banners
    sc.bands(p, 0, 0, W, H, "#3a2e3a", "#5a4a4a", 10)
    for k in range(14):
        y = k * 220
        p.line([(0, y), (W, y)], "#2b1d24", 6)
        for i in range(7):
            x = i * 360 + (180 if k % 2 else 0)
            p.line([(x, y), (x, y + 220)], "#2b1d24", 6)
    for x in (450, 1950):
        win = [(x - 200, 1500), (x - 200, 600)] + [(x + 200 * math.cos(math.radians(a)), 600 + 200 * math.sin(math.radians(a)))
                                                   for a in range(180, 361, 15)] + [(x + 200, 1500)]
        p.shape(win, "#2a1838", 12)
        p.circle(x, 800, 60, "#ff4b3a", op=0.3)
        p.line([(x, 420), (x, 1500)], OUTLINE, 12)
        p.line([(x - 200, 1000), (x + 200, 1000)], OUTLINE, 12)
    for x in (1000, 1400):
        p.shape([(x - 130, 300), (x + 130, 300), (x + 130, 1250), (x, 1380), (x - 130, 1250)], "#b3263a", 7)
        sc.crown(p, x, 800, 160)
    # the throne behind the king
    p.shape(rrect(900, 1150, 1500, 2300, 40), "#7a2a3a", 8)
    p.shape(rrect(960, 1220, 1440, 2250, 30), "#a83a4a", 6)
    sc.crown(p, 1200, 1150, 260)
    # floor and carpet
    p.poly(rect(0, 2250, W, H), "#4a3a3a")
    p.shape([(1000, 2250), (1400, 2250), (1650, 3000), (750, 3000)], "#b3263a", 7)
    p.poly([(1060, 2250), (1340, 2250), (1560, 3000), (840, 3000)], light("#b3263a", 0.15))
    sc.king(p, 1200, 2500, 1250)
    # candles
    for x in (300, 600, 1800, 2100):
        p.shape(rect(x - 25, 2150, x + 25, 2350), "#f4ead2", 5)
        sc.flames(p, x, 2150, 70, r)
    # heroes kneeling at the front, seen from behind
    for x, s in ((450, 420), (1950, 420)):
        sc.knight(p, x, 2950, s, cape="#3e62c2")
    border(p)
    p.save("story/13.svg")


# ---------------------------------------------------------------- the frame

def frame():
    """The whole screen behind the pictures: dark leather with gilt lines and the crown."""
    FW, FH = 2400, 5200
    p = Svg(FW, FH)
    sc.bands(p, 0, 0, FW, FH, "#2a1a2e", "#1a1020", 12)
    r = rng(14)
    for _ in range(60):
        x, y = r.uniform(0, FW), r.uniform(0, FH)
        p.circle(x, y, r.uniform(3, 8), "#f2c230", op=r.uniform(0.15, 0.4))
    for inset in (40, 70):
        p.poly([rect(inset, inset, FW - inset, FH - inset), rect(inset + 8, inset + 8, FW - inset - 8, FH - inset - 8)],
               sc.GOLD, op=0.7)
    # the crown emblem in the middle of the top band, between laurel branches
    cx, cy = 1200, 880
    sc.crown(p, cx, cy, 460)
    for sgn in (-1, 1):
        stem = [(cx + sgn * (260 + 60 * math.cos(math.radians(a))) , cy + 40 - 300 * math.sin(math.radians(a)) * 0.6)
                for a in range(-20, 100, 10)]
        p.line(stem, OUTLINE, 18)
        p.line(stem, "#3f8a43", 10)
        for k, (lx, ly) in enumerate(stem[1:-1:2]):
            for side in (-1, 1):
                leaf = [(lx, ly), (lx + sgn * 70 + side * 20, ly - 30 + side * 30), (lx + sgn * 120, ly + side * 10)]
                p.shape(smooth(leaf, True, 3), "#4f9a3f" if k % 2 else "#3f8a43", 4)
    p.line([(160, 1200), (2240, 1200)], sc.GOLD, 8, op=0.8)
    for x in (160, 2240):
        p.poly(star(x, 1200, 30, 10, 4), sc.GOLD)
    p.save("story/frame.svg")


def main():
    for f in (picture1, picture2, picture3, picture4, picture5, picture6, picture7, picture8, picture9, picture10,
              picture11, picture12, picture13, frame):
        f()


if __name__ == "__main__":
    main()
