#!/usr/bin/env python3
"""Draws the seven loading-screen backgrounds as SVG: assets/sprites/loading/1 .. 7.svg, each
the whole portrait screen (24 x 52 world units, 2400 x 5200 px). The loading text sits on a plate
low on the screen, so the lowest band of every picture is kept quiet.

  1 the castle at dusk        2 the forest road at sunset     3 the wizards' north at night
  4 a fairy glade at night    5 the heroes' camp by the fire  6 a river village in the morning
  7 the castle wall as the horde draws near

Standard library only; run it from anywhere: python3 tools/art/loading.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, mix, shade, light, rng, rect, rrect, star, smooth, ribbon, blob, ellipse
import scenery as sc

W, H = 2400, 5200


def vignette(p):
    """Darker edges and a darker foot, so the plate and text read on any picture."""
    for k in range(32):
        inset = k * 9
        p.poly([rect(-10, -10, W + 10, H + 10), rect(inset, inset, W - inset, H - inset)], "#000000", op=0.014)
    for k in range(16):
        p.poly(rect(0, 3800 + k * 50, W, H), "#000000", op=0.018)


def castle_dusk():
    p = Svg(W, H)
    r = rng(101)
    sc.sky(p, W, 3200, "#2a2060", "#f0a070", 16)
    sc.stars(p, r, 60, 60, 2340, 1200, 60)
    sc.moon_disc(p, 1800, 700, 160)
    for x, y, s in ((500, 1500, 180), (1500, 1800, 150)):
        sc.cloud(p, x, y, s, "#f4c8d8", sc.DUSK)
    sc.mountains(p, r, -200, 2600, 2900, 900, 5, "#7a6aa0", mood=sc.DUSK)
    sc.hill(p, -200, 2600, 3100, 260, "#5a7a44", r, H)
    sc.hill(p, 200, 2200, 3500, 700, "#5f8a44", r, H)
    sc.castle(p, 1200, 2900, 1300, sc.DUSK)
    sc.road(p, [(1200, 2910), (1000, 3500), (1400, 4100), (1150, 5300)], 110, sc.DUSK)
    sc.forest(p, r, 60, 3500, 800, 4300, 14, sc.DUSK, s0=240, s1=340)
    sc.forest(p, r, 1650, 3500, 2340, 4300, 14, sc.DUSK, s0=240, s1=340)
    for x, y in ((700, 3900), (1700, 4000)):
        sc.house(p, x, y, 260, r, sc.DUSK, lit=True)
    vignette(p)
    p.save("loading/1.svg")


def forest_road():
    p = Svg(W, H)
    r = rng(102)
    sc.sky(p, W, 2600, "#f07a4a", "#ffe0a0", 14)
    sc.sun(p, 1200, 2300, 300, "#ffd27a", rays=False)
    sc.hill(p, -200, 2600, 2500, 200, "#6a8a4a", r, H, outline=False)
    sc.road(p, [(1200, 2450), (1150, 3000), (1350, 3700), (1000, 4400), (1200, 5300)], 160, sc.DUSK)
    # tall pines on both sides, growing as they come near
    for side in (-1, 1):
        for k in range(7):
            x = 1200 + side * (280 + k * 150 + r.uniform(-40, 40))
            y = 2500 + k * 380
            sc.pine(p, x, y, 520 + k * 200, sc.DUSK)
    sc.fireflies(p, r, 200, 2600, 2200, 4200, 25, "#ffe9a0")
    vignette(p)
    p.save("loading/2.svg")


def north_night():
    p = Svg(W, H)
    r = rng(103)
    sc.sky(p, W, 3400, "#070b2a", "#3a4a8a", 16)
    sc.stars(p, r, 60, 60, 2340, 2400, 180)
    for k, c in enumerate(("#6af0b0", "#8ab0ff", "#d08aff")):
        pts = [(-100, 900 + k * 260)] + [(i * 400 - 100, 900 + k * 260 + r.uniform(-220, 220)) for i in range(1, 8)]
        p.poly(ribbon(pts, [220 - k * 40] * len(pts), 6), c, op=0.26)
    sc.mountains(p, r, -200, 2600, 3300, 1400, 5, "#8a9ac8")
    sc.hill(p, -200, 2600, 3400, 200, sc.SNOW, r, H)
    x, base = 1700, 3900
    p.shape([(x - 200, base), (x - 150, 2600), (x + 150, 2600), (x + 200, base)], "#8a8fb8")
    p.shape([(x - 210, 2620), (x, 2250), (x + 210, 2620)], "#5a4ab0")
    sc.crystal(p, x, 2200, 260, "#8af0ff")
    for wy in (2850, 3250, 3600):
        p.shape(rrect(x - 40, wy, x + 40, wy + 110, 40), "#fff2a0", 5)
    sc.forest(p, r, 60, 3500, 1200, 4300, 12, kinds=("pine",), s0=320, s1=460, snowy=True)
    for _ in range(120):
        p.circle(r.uniform(60, 2340), r.uniform(60, 5100), r.uniform(5, 11), "#ffffff", op=0.8)
    vignette(p)
    p.save("loading/3.svg")


def fairy_glade():
    p = Svg(W, H)
    r = rng(104)
    sc.sky(p, W, 3000, "#1a1040", "#7a3a8a", 14)
    sc.stars(p, r, 60, 60, 2340, 2000, 100, "#ffe8ff")
    sc.moon_disc(p, 600, 800, 170, "#fff0fa")
    sc.hill(p, -200, 2600, 2900, 300, "#3a6a4a", r, H)
    sc.hill(p, -300, 1600, 3400, 400, "#407a50", r, H)
    sc.hill(p, 900, 2700, 3600, 380, "#3a7048", r, H)
    for x, y, s, c in ((500, 3800, 1300, "#e04f6a"), (1800, 4000, 1500, "#9a62e0"), (1200, 4400, 800, "#f0a030"),
                       (250, 4700, 600, "#4fb0e0"), (2150, 4750, 650, "#e04f6a")):
        sc.mushroom(p, x, y, s, c, sc.NIGHT, glow=True)
    sc.fireflies(p, r, 100, 1500, 2300, 4500, 60)
    vignette(p)
    p.save("loading/4.svg")


def tent(p, x, y, s, col):
    body = [(x - s * 0.5, y), (x, y - s * 0.75), (x + s * 0.5, y)]
    p.shape(body, col)
    p.poly([(x, y - s * 0.75), (x + s * 0.5, y), (x + s * 0.1, y)], shade(col, 0.25))
    p.shape([(x - s * 0.12, y), (x, y - s * 0.35), (x + s * 0.12, y)], OUTLINE, 4)
    p.line([(x, y - s * 0.75), (x, y - s * 1.0)], OUTLINE, 8)
    p.shape([(x, y - s * 1.0), (x + s * 0.25, y - s * 0.94), (x, y - s * 0.88)], sc.GOLD, 4)


def camp():
    p = Svg(W, H)
    r = rng(105)
    sc.sky(p, W, 3000, "#0a0a24", "#2a2a5a", 14)
    sc.stars(p, r, 60, 60, 2340, 2400, 200)
    sc.moon_disc(p, 1800, 900, 140)
    sc.mountains(p, r, -200, 2600, 2900, 700, 6, "#3a3a60", snow="#a0a8c8")
    sc.hill(p, -200, 2600, 3000, 200, "#2f4a34", r, H)
    for x, y, s, c in ((450, 3500, 700, "#b3263a"), (1900, 3450, 650, "#3e62c2"), (1250, 3250, 500, "#e0c080")):
        tent(p, x, y, s, c)
    # the fire and its light
    fx, fy = 1200, 4000
    p.circle(fx, fy - 100, 900, "#ff9a4a", op=0.1)
    p.circle(fx, fy - 100, 500, "#ffb347", op=0.12)
    for a in (-30, 30):
        p.shape(ribbon([(fx - 220, fy + 20), (fx + 220, fy - 20)], [50, 50], 1), sc.TRUNK, 5)
    sc.flames(p, fx, fy, 360, r)
    for x, s in ((650, 560), (1750, 560), (950, 460), (1480, 460)):
        sc.knight(p, x, 4350 if s > 500 else 4150, s, sc.tinted("#ff9a4a", 0.15), cape=r.choice(("#3e62c2", "#b3263a")))
    sc.banner(p, 300, 3600, 900)
    sc.banner(p, 2100, 3600, 900, "#b3263a")
    vignette(p)
    p.save("loading/5.svg")


def river_village():
    p = Svg(W, H)
    r = rng(106)
    sc.sky(p, W, 2600, "#7ac8f0", "#fff0d0", 14)
    sc.sun(p, 500, 1300, 200)
    for x, y, s in ((1400, 900, 200), (2000, 1500, 150), (700, 2100, 140)):
        sc.cloud(p, x, y, s)
    sc.mountains(p, r, -200, 2600, 2500, 800, 5, "#9aa6c8")
    sc.hill(p, -200, 2600, 2600, 250, "#8cc45a", r, H)
    sc.hill(p, -200, 1400, 3000, 300, "#7bb84e", r, H)
    sc.windmill(p, 1900, 3000, 900, angle=35)
    sc.water_shape(p, [(-100, 3600), (700, 3500), (1300, 3800), (1800, 4100), (2500, 4000)],
                   width=[200, 240, 280, 300, 340])
    for x, y, s in ((400, 3350, 320), (800, 3250, 280), (1200, 3350, 340), (600, 4500, 360), (1400, 4600, 380)):
        sc.house(p, x, y, s, r, roof=r.choice((sc.ROOF_RED, sc.ROOF_BLUE, sc.ROOF_BROWN)))
    sc.forest(p, r, 1700, 4300, 2340, 4800, 8, s0=300, s1=420)
    sc.flowers(p, r, 100, 4200, 2300, 5100, 90, ("#ffffff", "#ffd1e0", "#fff2a0", "#c9e0ff"))
    vignette(p)
    p.save("loading/6.svg")


def horde():
    p = Svg(W, H)
    r = rng(107)
    sc.sky(p, W, 2600, "#10061a", "#6a2a3a", 14)
    for x, y, s in ((300, 500, 300), (1100, 350, 360), (1900, 550, 320), (700, 1100, 260), (1700, 1300, 280)):
        sc.storm_cloud(p, r, x, y, s)
    sc.lightning(p, 1500, 700, 1400, r)
    sc.hill(p, -200, 2600, 2400, 150, "#3a2a30", r, H)
    for row, (y, s) in enumerate(((2500, 150), (2750, 200), (3050, 260))):
        for i in range(9 - row * 2):
            x = 100 + i * (W - 200) / max(1, 8 - row * 2) + r.uniform(-40, 40)
            sc.monster(p, x, y + r.uniform(-20, 20), s, r)
    # the castle wall in front, battlements and a defender's banner
    wall_top = 3500
    p.shape(rect(-20, wall_top, W + 20, H + 20), "#8a7a6a")
    for i in range(10):
        x = i * 260 + 20
        p.shape(rect(x, wall_top - 220, x + 160, wall_top + 10), "#9a8a78", 6)
    for k in range(1, 8):
        y = wall_top + k * 220
        p.line([(0, y), (W, y)], shade("#8a7a6a", 0.3), 5)
        for i in range(6):
            x = i * 420 + (210 if k % 2 else 0)
            p.line([(x, y - 220), (x, y)], shade("#8a7a6a", 0.3), 5)
    for x in (400, 2000):
        sc.banner(p, x, wall_top - 200, 900)
    sc.flames(p, 1200, wall_top - 230, 240, r)
    vignette(p)
    p.save("loading/7.svg")


def main():
    for f in (castle_dusk, forest_road, north_night, fairy_glade, camp, river_village, horde):
        f()


if __name__ == "__main__":
    main()
