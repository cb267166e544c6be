"""Landscape pieces shared by the map, story and loading-screen generators: skies, hills,
mountains, trees, houses, castles, water, fire, fog and a few figures.

Every piece draws into an svgkit.Svg in pixel coordinates (y down) and takes a `mood`: a
function that turns a daylight colour into the colour of the scene's light (dusk, night,
darkness, fairy glow), so one drawing serves the bright and the fallen kingdom alike.

Standard library only.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (OUTLINE, mix, shade, light, ellipse, circle, arc, rect, rrect, star, regular, blob, smooth,
                    ribbon, move, rotate, scale, clip, moon, bbox)

# Daylight palette of the kingdom.
GRASS = "#86b94c"
GRASS_DK = "#5f9a3c"
GRASS_LT = "#a9d162"
FOREST = "#3f8a43"
FOREST_DK = "#2d6b3a"
TRUNK = "#7a4d2c"
ROAD = "#e0c489"
WATER = "#4aa6d8"
WATER_LT = "#8fd3f2"
STONE = "#b9a993"
STONE_TOP = "#d4c4a6"
WALL = "#f2e2c0"
ROOF_RED = "#c8503a"
ROOF_BLUE = "#4d6fb8"
ROOF_BROWN = "#9a6238"
GOLD = "#f2c230"
BANNER = "#3e62c2"
SNOW = "#f4f8ff"
ROCK = "#8e8aa0"
DARK = "#2a1838"        # the darkness that came over the kingdom
EMBER = "#ff7a2a"


# ---------------------------------------------------------------- moods

def day(c):
    return c


def tinted(target, amount):
    """A mood that pulls every colour towards `target`."""
    return lambda c: mix(c, target, amount)


DUSK = tinted("#b0527a", 0.28)
NIGHT = tinted("#1d2350", 0.5)
DARKNESS = tinted(DARK, 0.55)
FAIRY = tinted("#e39ad8", 0.18)
FROST = tinted("#cfe3ff", 0.22)


def bands(p, x0, y0, x1, y1, top, bottom, n=10):
    """A vertical blend from `top` to `bottom` as flat bands (no gradients in our sprites)."""
    h = (y1 - y0) / n
    for i in range(n):
        p.poly(rect(x0, y0 + h * i - 1, x1, y0 + h * (i + 1) + 1), mix(top, bottom, i / max(1, n - 1)))


# ---------------------------------------------------------------- sky

def sky(p, w, h, top, bottom, n=12):
    bands(p, 0, 0, w, h, top, bottom, n)


def sun(p, x, y, r, col="#ffe27a", rays=True):
    p.circle(x, y, r * 1.9, col, op=0.12)
    p.circle(x, y, r * 1.45, col, op=0.22)
    if rays:
        for i in range(12):
            a = math.radians(30 * i)
            p.line([(x + math.cos(a) * r * 1.2, y + math.sin(a) * r * 1.2),
                    (x + math.cos(a) * r * 1.6, y + math.sin(a) * r * 1.6)], col, r * 0.12)
    p.circle(x, y, r, col, OUTLINE, 6)
    p.poly(moon(x, y, r - 3, -r * 0.18, -r * 0.2, r - 6), light(col, 0.5))


def moon_disc(p, x, y, r, col="#f4eecb"):
    p.circle(x, y, r * 1.7, col, op=0.1)
    p.circle(x, y, r, col, OUTLINE, 5)
    p.poly(moon(x, y, r - 2, r * 0.35, -r * 0.1, r * 0.9), shade(col, 0.18))
    for dx, dy, rr in ((-0.3, -0.2, 0.16), (0.1, 0.35, 0.1), (-0.05, 0.05, 0.08)):
        p.circle(x + dx * r, y + dy * r, rr * r, shade(col, 0.12))


def stars(p, rng, x0, y0, x1, y1, n, col="#fff6d0"):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = rng.uniform(5, 14)
        if rng.random() < 0.25:
            p.poly(star(x, y, s * 1.6, s * 0.45, 4), col, op=0.9)
        else:
            p.circle(x, y, s * 0.35, col, op=rng.uniform(0.5, 1.0))


def cloud(p, x, y, s, col="#ffffff", mood=day, op=None):
    """A puffy cloud: round puffs over a flat-bottomed base, outlined as one shape."""
    puffs = [(-0.9, 0.1, 0.5), (-0.35, -0.25, 0.68), (0.3, -0.35, 0.8), (0.9, 0.05, 0.5)]
    base = rrect(x - 1.3 * s, y - 0.1 * s, x + 1.3 * s, y + 0.55 * s, 0.3 * s)
    col = mood(col)
    for dx, dy, r in puffs:
        p.circle(x + dx * s, y + dy * s, r * s + 6, OUTLINE, op=op)
    p.poly(base, col, OUTLINE, 6, op=op)
    for dx, dy, r in puffs:
        p.circle(x + dx * s, y + dy * s, r * s, col, op=op)
    p.poly(rect(x - 1.2 * s, y + 0.05 * s, x + 1.2 * s, y + 0.45 * s), col, op=op)
    for dx, dy, r in puffs[1:3]:
        p.circle(x + dx * s - r * s * 0.2, y + dy * s - r * s * 0.25, r * s * 0.4, light(col, 0.6), op=op)
    p.poly(rrect(x - 1.15 * s, y + 0.32 * s, x + 1.15 * s, y + 0.48 * s, 0.08 * s), shade(col, 0.1), op=op)


def storm_cloud(p, rng, x, y, s, col="#3b2a4e"):
    for _ in range(7):
        dx, dy = rng.uniform(-1.4, 1.4) * s, rng.uniform(-0.4, 0.4) * s
        r = rng.uniform(0.45, 0.8) * s
        p.circle(x + dx, y + dy, r + 6, OUTLINE)
        p.circle(x + dx, y + dy, r, col)
        p.circle(x + dx - r * 0.2, y + dy - r * 0.3, r * 0.5, light(col, 0.12))


def lightning(p, x, y, length, rng, col="#f6e9ff"):
    pts = [(x, y)]
    cx, cy = x, y
    while cy < y + length:
        cx += rng.uniform(-60, 60)
        cy += rng.uniform(60, 130)
        pts.append((cx, cy))
    p.line(pts, "#b98cff", 28, op=0.35)
    p.line(pts, col, 10)


# ---------------------------------------------------------------- land

def hill(p, x0, x1, y, amp, col, rng, bottom, n=6, outline=True, detail=True):
    """A rolling hill line from x0 to x1 around height y, filled down to `bottom`."""
    top = []
    for i in range(n + 1):
        t = i / n
        top.append((x0 + (x1 - x0) * t, y - amp * math.sin(math.pi * t) * rng.uniform(0.7, 1.1)
                    - rng.uniform(0, amp * 0.2)))
    line = smooth(top, False, 8)
    shape = line + [(x1, bottom), (x0, bottom)]
    p.poly(shape, col)
    if outline:
        p.line(line, OUTLINE, 6)
    if detail:
        lit = [(x, yy + 14) for x, yy in line[: len(line) // 2]]
        p.line(lit, light(col, 0.25), 10, op=0.8)
    return line


def mountains(p, rng, x0, x1, base, height, n, col, snow=SNOW, mood=day):
    """A range of peaks with lit left faces and snow caps."""
    col = mood(col)
    w = (x1 - x0) / n
    for i in range(n):
        cx = x0 + w * (i + 0.5) + rng.uniform(-w * 0.2, w * 0.2)
        hh = height * rng.uniform(0.65, 1.0)
        half = w * rng.uniform(0.7, 1.0)
        peak = (cx, base - hh)
        body = [(cx - half, base), (cx - half * 0.45, base - hh * 0.55), peak,
                (cx + half * 0.35, base - hh * 0.6), (cx + half, base)]
        p.shape(body, col)
        p.poly([peak, (cx + half * 0.35, base - hh * 0.6), (cx + half, base), (cx + half * 0.1, base)],
               shade(col, 0.25))
        if snow:
            s = mood(snow)
            cap = [(cx - hh * 0.22, base - hh * 0.72), peak, (cx + hh * 0.2, base - hh * 0.74),
                   (cx + hh * 0.08, base - hh * 0.68), (cx - 0.02 * hh, base - hh * 0.76), (cx - hh * 0.1, base - hh * 0.68)]
            p.shape(cap, s, 4)


def water_shape(p, pts, mood=day, width=None):
    """A river (open centre line with width) or a lake (closed outline)."""
    col = mood(WATER)
    if width:
        band = ribbon(pts, width, 6)
        p.shape(band, col)
        inner = ribbon(pts, [max(4, x * 0.35) for x in width], 6)
        p.poly(inner, light(col, 0.25), op=0.6)
        return band
    sm = smooth(pts, True, 6)
    p.shape(sm, col)
    bx0, by0, bx1, by1 = bbox(sm)
    for k in range(3):
        yy = by0 + (by1 - by0) * (0.3 + 0.2 * k)
        p.line([(bx0 + (bx1 - bx0) * 0.25, yy), (bx0 + (bx1 - bx0) * 0.55, yy)], mood(WATER_LT), 8)
    return sm


def road(p, pts, width, mood=day, col=ROAD):
    p.line(smooth(pts, False, 8), OUTLINE, width + 12)
    p.line(smooth(pts, False, 8), mood(col), width)
    p.line(smooth(pts, False, 8), light(mood(col), 0.3), width * 0.25, op=0.7)


def grass_tufts(p, rng, x0, y0, x1, y1, n, col):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        s = rng.uniform(10, 20)
        p.line([(x - s, y), (x - s * 0.4, y - s * 1.2), (x, y - s * 0.2), (x + s * 0.5, y - s * 1.3), (x + s, y)],
               col, 5)


def flowers(p, rng, x0, y0, x1, y1, n, cols):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        c = rng.choice(cols)
        r = rng.uniform(7, 12)
        for k in range(5):
            a = math.radians(72 * k)
            p.circle(x + math.cos(a) * r * 0.8, y + math.sin(a) * r * 0.8, r * 0.55, c)
        p.circle(x, y, r * 0.45, "#ffe27a")


def field(p, x0, y0, x1, y1, col, rows, mood=day, skew=0.0):
    """A ploughed or crop field: a slanted quad with furrow lines."""
    quad = [(x0 + skew, y0), (x1 + skew, y0), (x1, y1), (x0, y1)]
    c = mood(col)
    p.shape(quad, c, 5)
    for i in range(1, rows):
        t = i / rows
        p.line([(x0 + skew * (1 - t), y0 + (y1 - y0) * t), (x1 + skew * (1 - t), y0 + (y1 - y0) * t)], shade(c, 0.2), 5)


# ---------------------------------------------------------------- plants

def tree(p, x, y, s, rng, mood=day, col=FOREST, dead=False):
    """A round leafy tree standing on (x, y), s is its height in px."""
    trunk = mood(TRUNK)
    if dead:
        bark = mood("#4b3a3a")
        p.shape(ribbon([(x, y), (x + s * 0.02, y - s * 0.55)], [s * 0.12, s * 0.06], 1), bark, 5)
        for sgn, hh in ((-1, 0.35), (1, 0.45), (-1, 0.55)):
            p.line([(x, y - s * hh), (x + sgn * s * 0.25, y - s * (hh + 0.2)), (x + sgn * s * 0.32, y - s * (hh + 0.18))],
                   OUTLINE, s * 0.06 + 8)
            p.line([(x, y - s * hh), (x + sgn * s * 0.25, y - s * (hh + 0.2)), (x + sgn * s * 0.32, y - s * (hh + 0.18))],
                   bark, s * 0.06)
        return
    p.shape(rect(x - s * 0.06, y - s * 0.42, x + s * 0.06, y), trunk, 5)
    c = mood(col)
    crown = blob(x, y - s * 0.62, s * 0.36, s * 0.34, rng, 0.12, 9)
    p.shape(crown, c)
    p.poly(moon(x, y - s * 0.62, s * 0.33, -s * 0.12, -s * 0.12, s * 0.32), shade(c, 0.25))
    p.circle(x - s * 0.12, y - s * 0.74, s * 0.1, light(c, 0.35))


def pine(p, x, y, s, mood=day, col=FOREST_DK, snowy=False):
    trunk = mood(TRUNK)
    p.shape(rect(x - s * 0.05, y - s * 0.2, x + s * 0.05, y), trunk, 4)
    c = mood(col)
    for k, (w, top, bot) in enumerate(((0.34, 0.55, 0.15), (0.27, 0.78, 0.4), (0.19, 1.0, 0.62))):
        tri = [(x, y - s * top), (x + s * w, y - s * bot), (x - s * w, y - s * bot)]
        p.shape(tri, c, 5)
        p.poly([(x, y - s * top), (x + s * w, y - s * bot), (x + s * w * 0.2, y - s * bot)], shade(c, 0.22))
        if snowy:
            p.poly([(x, y - s * top), (x + s * w * 0.45, y - s * (top - (top - bot) * 0.45)),
                    (x - s * w * 0.45, y - s * (top - (top - bot) * 0.45))], mood(SNOW))


def forest(p, rng, x0, y0, x1, y1, n, mood=day, kinds=("tree", "pine"), s0=110, s1=170, dead=False, snowy=False):
    """A wood: trees placed back to front so the nearer ones overlap."""
    spots = sorted(((rng.uniform(x0, x1), rng.uniform(y0, y1)) for _ in range(n)), key=lambda q: q[1])
    for x, y in spots:
        s = rng.uniform(s0, s1)
        kind = rng.choice(kinds)
        if kind == "pine":
            pine(p, x, y, s, mood, snowy=snowy)
        else:
            tree(p, x, y, s, rng, mood, rng.choice((FOREST, GRASS_DK, "#4f9a3f")), dead=dead)


def mushroom(p, x, y, s, cap="#e04f6a", mood=day, glow=False):
    cap = mood(cap)
    if glow:
        p.circle(x, y - s * 0.6, s * 0.5, light(cap, 0.5), op=0.18)
    stem = smooth([(x - s * 0.12, y), (x - s * 0.1, y - s * 0.55), (x + s * 0.1, y - s * 0.55), (x + s * 0.14, y)], True, 3)
    p.shape(stem, mood("#f4ead2"), 5)
    p.poly(clip(stem, rect(x + s * 0.03, y - s, x + s * 0.3, y)), shade(mood("#f4ead2"), 0.15))
    top = arc(x, y - s * 0.55, s * 0.45, s * 0.4, 180, 360, 18)
    dome = top + [(x + s * 0.45, y - s * 0.52), (x - s * 0.45, y - s * 0.52)]
    p.shape(dome, cap)
    p.poly(clip(rect(x + s * 0.18, y - s, x + s * 0.5, y - s * 0.5), dome), shade(cap, 0.2))
    p.poly(clip(rect(x - s * 0.5, y - s * 0.6, x + s * 0.5, y - s * 0.5), dome), shade(cap, 0.3))
    for dx, dy, r in ((-0.2, -0.75, 0.07), (0.1, -0.85, 0.06), (0.25, -0.65, 0.05), (-0.02, -0.66, 0.04)):
        p.circle(x + dx * s, y + dy * s, r * s, mood("#fff6ea"))


def crystal(p, x, y, s, col="#7fd4ff", mood=day, glow=True):
    col = mood(col)
    if glow:
        p.circle(x, y - s * 0.5, s * 0.8, light(col, 0.5), op=0.2)
    gem = [(x, y - s), (x + s * 0.25, y - s * 0.7), (x + s * 0.2, y), (x - s * 0.2, y), (x - s * 0.25, y - s * 0.7)]
    p.shape(gem, col, 5)
    p.poly([(x, y - s), (x + s * 0.25, y - s * 0.7), (x + s * 0.2, y), (x + s * 0.02, y)], shade(col, 0.25))
    p.poly([(x, y - s * 0.92), (x - s * 0.16, y - s * 0.68), (x - s * 0.08, y - s * 0.2)], light(col, 0.55))


def fireflies(p, rng, x0, y0, x1, y1, n, col="#fff59a"):
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(5, 10)
        p.circle(x, y, r * 3, col, op=0.18)
        p.circle(x, y, r, col)


# ---------------------------------------------------------------- buildings

def house(p, x, y, s, rng, mood=day, roof=ROOF_RED, wall=WALL, burnt=False, lit=False):
    """A cottage standing on (x, y), s wide: wall, roof, door, a window, maybe a chimney."""
    w, h = s, s * 0.62
    wall_c = mood("#6b5a52" if burnt else wall)
    roof_c = mood("#3c302c" if burnt else roof)
    body = rect(x - w / 2, y - h, x + w / 2, y)
    p.shape(body, wall_c)
    p.poly(rect(x + w * 0.18, y - h + 4, x + w / 2 - 4, y - 4), shade(wall_c, 0.18))
    if not burnt and rng.random() < 0.6:
        p.shape(rect(x + w * 0.22, y - h - s * 0.5, x + w * 0.34, y - h - s * 0.18), mood(STONE), 4)
    top = (x, y - h - s * 0.55)
    roof_pts = [(x - w / 2 - s * 0.1, y - h + 4), top, (x + w / 2 + s * 0.1, y - h + 4)]
    if burnt:
        roof_pts = [(x - w / 2 - s * 0.1, y - h + 4), (x - w * 0.15, y - h - s * 0.4), (x, y - h - s * 0.15),
                    (x + w * 0.2, y - h - s * 0.45), (x + w / 2 + s * 0.1, y - h + 4)]
    p.shape(roof_pts, roof_c)
    p.poly([top, (x + w / 2 + s * 0.1, y - h + 4), (x + w * 0.1, y - h + 4)] if not burnt else roof_pts[2:] + [(x, y - h + 4)],
           shade(roof_c, 0.22))
    door = rrect(x - w * 0.3, y - h * 0.55, x - w * 0.08, y, 6)
    p.shape(door, mood("#7a4d2c" if not burnt else "#2b1d14"), 4)
    win = rect(x + w * 0.05, y - h * 0.75, x + w * 0.32, y - h * 0.42)
    p.shape(win, "#ffd866" if lit else mood("#9fd6f0" if not burnt else "#2b1d14"), 4)
    if lit:
        p.circle(x + w * 0.18, y - h * 0.58, s * 0.35, "#ffd866", op=0.18)
    p.line([(x + w * 0.185, y - h * 0.75), (x + w * 0.185, y - h * 0.42)], OUTLINE, 3)


def tower(p, x, y, w, h, mood=day, roof=ROOF_BLUE, flag=BANNER, ruined=False):
    """A round-ish castle tower with a conical roof and a pennant."""
    st = mood(STONE)
    body = rect(x - w / 2, y - h, x + w / 2, y)
    if ruined:
        body = [(x - w / 2, y), (x - w / 2, y - h * 0.7), (x - w * 0.2, y - h * 0.6), (x, y - h * 0.78),
                (x + w * 0.25, y - h * 0.55), (x + w / 2, y - h * 0.65), (x + w / 2, y)]
    p.shape(body, st)
    p.poly(clip(body, rect(x + w * 0.18, y - h, x + w / 2, y)), shade(st, 0.22))
    for k in range(1, int(h / 70)):
        yy = y - k * 70
        if ruined and yy < y - h * 0.55:
            break
        p.line([(x - w / 2 + 4, yy), (x + w / 2 - 4, yy)], shade(st, 0.35), 3)
    if not ruined:
        p.shape(rrect(x - w * 0.14, y - h * 0.62, x + w * 0.14, y - h * 0.42, w * 0.14), "#ffd866" if mood is not day else OUTLINE, 3)
        top = y - h
        p.shape(rect(x - w / 2 - 10, top - 6, x + w / 2 + 10, top + 22), mood(STONE_TOP))
        rc = mood(roof)
        cone = [(x - w / 2 - 16, top), (x, top - w * 1.1), (x + w / 2 + 16, top)]
        p.shape(cone, rc)
        p.poly([(x, top - w * 1.1), (x + w / 2 + 16, top), (x + w * 0.1, top)], shade(rc, 0.22))
        if flag:
            pole_top = top - w * 1.1 - 70
            p.line([(x, top - w * 1.1), (x, pole_top)], OUTLINE, 6)
            fc = mood(flag)
            p.shape([(x, pole_top), (x + w * 0.75, pole_top + 18), (x, pole_top + 40)], fc, 4)


def castle(p, cx, base, s, mood=day, ruined=False, roof=ROOF_BLUE):
    """The king's castle: a keep between towers and a wall with a gate, `s` wide."""
    st = mood(STONE)
    wall_h = s * 0.22
    # keep behind
    kw, kh = s * 0.3, s * 0.55
    tower(p, cx, base - wall_h * 0.5, kw, kh, mood, roof, ruined=ruined)
    for dx in (-0.28, 0.28):
        tower(p, cx + dx * s, base - wall_h * 0.3, s * 0.14, s * 0.42, mood, roof, ruined=ruined)
    # curtain wall with battlements
    wall = rect(cx - s * 0.5, base - wall_h, cx + s * 0.5, base)
    p.shape(wall, st)
    p.poly(rect(cx - s * 0.5 + 4, base - wall_h * 0.35, cx + s * 0.5 - 4, base - 4), shade(st, 0.18))
    n = 11
    for i in range(n):
        if ruined and i % 3 == 1:
            continue
        bx = cx - s * 0.5 + i * s / (n - 0.5)
        p.shape(rect(bx, base - wall_h - s * 0.04, bx + s * 0.045, base - wall_h + 6), mood(STONE_TOP), 4)
    gate = arc(cx, base - s * 0.1, s * 0.07, s * 0.07, 180, 360, 10)
    p.shape([(cx - s * 0.07, base)] + gate + [(cx + s * 0.07, base)], mood("#5a3a24") if not ruined else OUTLINE, 5)
    for dx in (-0.44, 0.44):
        tower(p, cx + dx * s, base, s * 0.13, s * 0.32, mood, roof, ruined=ruined)


def windmill(p, x, y, s, mood=day, angle=20):
    body = [(x - s * 0.22, y), (x - s * 0.14, y - s * 0.75), (x + s * 0.14, y - s * 0.75), (x + s * 0.22, y)]
    p.shape(body, mood(WALL))
    p.poly([(x + s * 0.05, y - s * 0.75), (x + s * 0.14, y - s * 0.75), (x + s * 0.22, y), (x + s * 0.08, y)],
           shade(mood(WALL), 0.18))
    p.shape([(x - s * 0.2, y - s * 0.72), (x, y - s * 0.98), (x + s * 0.2, y - s * 0.72)], mood(ROOF_RED))
    hub = (x, y - s * 0.8)
    for k in range(4):
        a = math.radians(angle + 90 * k)
        tip = (hub[0] + math.cos(a) * s * 0.62, hub[1] + math.sin(a) * s * 0.62)
        side = (math.cos(a + math.pi / 2) * s * 0.08, math.sin(a + math.pi / 2) * s * 0.08)
        sail = [(hub[0] + math.cos(a) * s * 0.12, hub[1] + math.sin(a) * s * 0.12), tip,
                (tip[0] + side[0], tip[1] + side[1]),
                (hub[0] + math.cos(a) * s * 0.12 + side[0], hub[1] + math.sin(a) * s * 0.12 + side[1])]
        p.shape(sail, mood("#f7f0dc"), 4)
    p.circle(hub[0], hub[1], s * 0.05, mood(TRUNK), OUTLINE, 4)
    p.shape(rrect(x - s * 0.06, y - s * 0.25, x + s * 0.06, y, 8), mood(TRUNK), 4)


def palisade(p, x0, x1, y, h, mood=day):
    n = int((x1 - x0) / 34)
    for i in range(n):
        x = x0 + i * (x1 - x0) / n
        p.shape([(x, y), (x, y - h), (x + 15, y - h - 18), (x + 30, y - h), (x + 30, y)], mood(ROOF_BROWN), 4)


def banner(p, x, y, h, col=BANNER, mood=day):
    p.line([(x, y), (x, y - h)], OUTLINE, 8)
    c = mood(col)
    flag = [(x, y - h), (x + h * 0.45, y - h + h * 0.05), (x + h * 0.38, y - h + h * 0.2),
            (x + h * 0.45, y - h + h * 0.35), (x, y - h + h * 0.3)]
    p.shape(flag, c, 4)
    p.poly(star(x + h * 0.2, y - h + h * 0.17, h * 0.07, h * 0.03, 5), mood(GOLD))
    p.circle(x, y - h - 6, 9, mood(GOLD), OUTLINE, 3)


# ---------------------------------------------------------------- fire, smoke, darkness

def flames(p, x, y, s, rng):
    for col, k in ((EMBER, 1.0), ("#ffb347", 0.7), ("#fff0a0", 0.4)):
        pts = [(x - s * 0.4 * k, y)]
        for i in range(5):
            t = (i + 0.5) / 5
            pts.append((x - s * 0.4 * k + s * 0.8 * k * t, y - s * k * rng.uniform(0.6, 1.0) * (1 - abs(t - 0.5))))
        pts.append((x + s * 0.4 * k, y))
        p.poly(smooth(pts, True, 3), col, OUTLINE if k == 1.0 else None, 5 if k == 1.0 else None)
    p.circle(x, y - s * 0.4, s * 0.9, EMBER, op=0.14)


def smoke(p, rng, x, y, s, col="#5b4c5e", n=5):
    cx, cy = x, y
    for i in range(n):
        r = s * (0.25 + 0.12 * i)
        p.circle(cx, cy, r, col, op=0.55 - 0.08 * i)
        cx += rng.uniform(-0.2, 0.5) * s
        cy -= s * 0.45


def fog(p, rng, x0, y0, x1, y1, col=DARK, n=40, op=0.35):
    """Soft darkness: many overlapping translucent blobs over a rectangle."""
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        r = rng.uniform(0.08, 0.2) * (x1 - x0)
        p.poly(blob(x, y, r, r * 0.6, rng, 0.25, 8), col, op=op)


def dark_edge(p, rng, w, y, depth, col=DARK):
    """Darkness over everything above `y`, thinning out over `depth` through ragged layers."""
    p.poly(rect(-10, -10, w + 10, y - depth * 1.6), col, op=0.38)
    for k in range(9):
        edge = y - depth * 1.6 + depth * 1.6 * k / 8.0
        bottom = [(w * i / 16, edge + rng.uniform(-depth * 0.25, depth * 0.25)) for i in range(16, -1, -1)]
        p.poly([(w + 10, -10)] + smooth(bottom, False, 4) + [(-10, -10)], col, op=0.09)
    for _ in range(18):
        x = rng.uniform(0, w)
        p.circle(x, y - depth * 0.4 + rng.uniform(-depth * 0.3, depth * 0.3), rng.uniform(50, 120), col, op=0.14)


# ---------------------------------------------------------------- figures

def monster(p, x, y, s, rng, col="#2a1f33", eyes="#ff4b3a"):
    """A horned brute seen against the light: silhouette, glowing eyes."""
    body = smooth([(x - s * 0.35, y), (x - s * 0.42, y - s * 0.45), (x - s * 0.28, y - s * 0.8), (x, y - s * 0.92),
                   (x + s * 0.28, y - s * 0.8), (x + s * 0.42, y - s * 0.45), (x + s * 0.35, y)], True, 3)
    p.shape(body, col)
    for sgn in (-1, 1):
        horn = [(x + sgn * s * 0.16, y - s * 0.86), (x + sgn * s * 0.38, y - s * 1.12), (x + sgn * s * 0.26, y - s * 0.8)]
        p.shape(horn, light(col, 0.3), 4)
        arm = ribbon([(x + sgn * s * 0.35, y - s * 0.6), (x + sgn * s * 0.55, y - s * 0.35), (x + sgn * s * 0.5, y - s * 0.12)],
                     [s * 0.16, s * 0.12, s * 0.1], 3)
        p.shape(arm, col, 5)
    for sgn in (-1, 1):
        p.circle(x + sgn * s * 0.11, y - s * 0.68, s * 0.07, eyes, op=0.35)
        p.circle(x + sgn * s * 0.11, y - s * 0.68, s * 0.035, "#ffd2a0")
    p.line([(x - s * 0.12, y - s * 0.52), (x, y - s * 0.48), (x + s * 0.12, y - s * 0.52)], eyes, 5)


def knight(p, x, y, s, mood=day, col="#a9b8c8", cape=BANNER):
    """A small standing knight with a spear, s tall."""
    c = mood(col)
    p.shape([(x - s * 0.18, y - s * 0.6), (x - s * 0.3, y), (x + s * 0.3, y), (x + s * 0.18, y - s * 0.6)], mood(cape))
    p.shape(rrect(x - s * 0.17, y - s * 0.68, x + s * 0.17, y - s * 0.08, s * 0.06), c)
    p.circle(x, y - s * 0.8, s * 0.15, c, OUTLINE, 5)
    p.line([(x - s * 0.09, y - s * 0.8), (x + s * 0.09, y - s * 0.8)], OUTLINE, 4)
    p.line([(x + s * 0.28, y + s * 0.02), (x + s * 0.28, y - s * 1.15)], OUTLINE, 9)
    p.line([(x + s * 0.28, y), (x + s * 0.28, y - s * 1.1)], mood(TRUNK), 5)
    p.shape([(x + s * 0.28, y - s * 1.3), (x + s * 0.34, y - s * 1.12), (x + s * 0.22, y - s * 1.12)], c, 4)


def crown(p, x, y, s, col=GOLD):
    pts = [(x - s * 0.5, y), (x - s * 0.5, y - s * 0.55), (x - s * 0.25, y - s * 0.25), (x, y - s * 0.7),
           (x + s * 0.25, y - s * 0.25), (x + s * 0.5, y - s * 0.55), (x + s * 0.5, y)]
    p.shape(pts, col, 6)
    p.poly(rect(x - s * 0.5, y - s * 0.16, x + s * 0.5, y), shade(col, 0.2))
    for dx, cc in ((-0.25, "#d94b4b"), (0.0, "#4b8fd9"), (0.25, "#4bd97a")):
        p.circle(x + dx * s, y - s * 0.08, s * 0.06, cc, OUTLINE, 3)
    for dx, hh in ((-0.5, 0.55), (0.0, 0.7), (0.5, 0.55)):
        p.circle(x + dx * s, y - s * hh, s * 0.06, light(col, 0.4), OUTLINE, 3)


def king(p, x, y, s, mood=day):
    """The king, standing, one arm raised with a scroll; s tall."""
    robe = mood("#b3263a")
    fur = mood("#f6f1e6")
    skin = mood("#f0c39a")
    body = smooth([(x - s * 0.32, y), (x - s * 0.22, y - s * 0.55), (x, y - s * 0.62), (x + s * 0.22, y - s * 0.55),
                   (x + s * 0.32, y)], True, 3)
    p.shape(body, robe)
    p.poly(clip(body, rect(x + s * 0.06, y - s, x + s * 0.4, y)), shade(robe, 0.22))
    p.shape(rect(x - s * 0.33, y - s * 0.08, x + s * 0.33, y), fur, 5)
    p.shape(rrect(x - s * 0.24, y - s * 0.62, x + s * 0.24, y - s * 0.52, s * 0.05), fur, 5)
    p.line([(x, y - s * 0.52), (x, y - s * 0.08)], fur, s * 0.06)
    # beard and face
    p.circle(x, y - s * 0.72, s * 0.12, skin, OUTLINE, 5)
    p.shape(smooth([(x - s * 0.12, y - s * 0.72), (x, y - s * 0.5), (x + s * 0.12, y - s * 0.72), (x, y - s * 0.64)], True, 3),
            fur, 4)
    p.circle(x - s * 0.045, y - s * 0.75, s * 0.015, OUTLINE)
    p.circle(x + s * 0.045, y - s * 0.75, s * 0.015, OUTLINE)
    crown(p, x, y - s * 0.82, s * 0.22)
    # raised arm with a scroll
    arm = ribbon([(x + s * 0.18, y - s * 0.5), (x + s * 0.36, y - s * 0.7), (x + s * 0.4, y - s * 0.95)],
                 [s * 0.1, s * 0.09, s * 0.08], 3)
    p.shape(arm, robe, 5)
    p.circle(x + s * 0.4, y - s * 0.98, s * 0.05, skin, OUTLINE, 4)
    scroll = rrect(x + s * 0.34, y - s * 1.25, x + s * 0.62, y - s * 1.0, s * 0.03)
    p.shape(scroll, mood("#f4e3ba"), 5)
    for k in range(3):
        yy = y - s * (1.19 - 0.06 * k)
        p.line([(x + s * 0.38, yy), (x + s * 0.58, yy)], mood("#9a7a50"), 4)
