#!/usr/bin/env python3
"""Draws the battle-field sprites as SVG (100 px per world unit):

  ground/00 01 02      1500 x 1500, tile seamlessly with themselves
  castle/0 .. 3        400 x 400, tower tile from intact to badly damaged
  field/platform       400 x 400, free building plot
  field/fire_tile      1000 x 400, wall segment with the castle's fire
  field/aim            200 x 200, aim marker
  badges/0 .. 5        120 x 120, merge level / fire-tile life
  particles/*          64 x 64, white shapes tinted in game

Standard library only; run it from anywhere: python3 tools/art/field.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import (OUTLINE, LW, Svg, mix, shade, light, rng, ellipse, circle, arc, rect, rrect,
                    star, regular, blob, smooth, ribbon, move, rotate, scale, clip, halfplane,
                    moon, bbox)

# Stone of the castle: warm greys, the same on towers, wall and plinths.
STONE_TOP = "#d4c4a6"
STONE_FRONT = "#a8937f"
STONE_FLOOR = "#c2ad8e"
STONE_DEEP = "#4a3a33"     # holes, gaps, soot


def zigzag(r, x, y, ang, length, step=14, jitter=32):
    """A crack's centre line from (x, y) heading ang degrees."""
    pts = [(x, y)]
    done = 0.0
    a = ang
    while done < length:
        a = ang + r.uniform(-jitter, jitter)
        s = min(step * r.uniform(0.7, 1.3), length - done)
        x += s * math.cos(math.radians(a))
        y += s * math.sin(math.radians(a))
        pts.append((x, y))
        done += s
    return pts


def crack(p, r, x, y, ang, length, w=5.0, hi=None, branch=True):
    """A dark crack with a light lip on its lower edge, so it reads as cut into the stone."""
    pts = zigzag(r, x, y, ang, length)
    if hi:
        p.line(move(pts, 1.5, 2.5), hi, w * 0.7, op=0.8)
    p.line(pts, OUTLINE, w)
    if branch and len(pts) > 3:
        bx, by = pts[len(pts) // 2]
        sub = zigzag(r, bx, by, ang + r.choice((-55, 55)), length * 0.4, step=10)
        if hi:
            p.line(move(sub, 1.2, 2), hi, w * 0.5, op=0.8)
        p.line(sub, OUTLINE, w * 0.7)


def gap_hole(p, x, y, w, h, face):
    """A missing block: dark recess with the lit floor of the gap at its bottom."""
    hole = [(x, y + 2), (x + w * 0.5, y - 2), (x + w, y + 1), (x + w - 2, y + h), (x + 2, y + h - 1)]
    p.shape(hole, STONE_DEEP, 3.5)
    p.poly([(x + 5, y + h - 8), (x + w - 5, y + h - 7), (x + w - 5, y + h - 3), (x + 5, y + h - 4)],
           shade(face, 0.15))


# ====================================================================== castle tiles

def castle_tile(level):
    """Square tower seen from above-front: parapet with merlons around a flagstone floor on
    top, masonry front face below. level 0..3 adds cracks, gaps and soot."""
    p = Svg(400, 400)
    r = rng(40 + level)
    dark = (0.0, 0.06, 0.14, 0.3)[level]
    DK = "#3b2a2a"

    def tint(c):
        return mix(c, DK, dark)
    top, front, floor = tint(STONE_TOP), tint(STONE_FRONT), tint(STONE_FLOOR)
    mer_top, mer_front = tint(light(STONE_TOP, 0.25)), tint(STONE_FRONT)
    x0, x1 = 18, 382           # body sides
    yt, yf, yb = 52, 300, 388  # top face starts, front face starts, ground line
    px0, px1, pyt, pyf = 62, 338, 98, 282   # inner floor

    # shadow on the ground so the tower sits on the field
    p.poly(rrect(x0 - 4, yb - 22, x1 + 10, yb + 8, 14), "#000000", op=0.18)

    # plinth, a little wider than the body
    pl = [(x0 - 6, yb - 26), (x1 + 6, yb - 26), (x1 + 6, yb + 4), (x0 - 6, yb + 4)]
    if level >= 3:
        pl = [(x0 - 6, yb - 26), (x0 + 60, yb - 26), (x0 + 70, yb - 18), (x0 + 86, yb - 26),
              (x1 + 6, yb - 26), (x1 + 6, yb - 4), (x1 - 10, yb + 4), (x0 - 6, yb + 4)]
    p.shape(pl, tint(shade(STONE_FRONT, 0.12)))

    # body silhouette (top face + front face); damage bites pieces out of its corners
    body = [(x0, yt), (x1, yt), (x1, yb - 20), (x0, yb - 20)]
    if level == 2:
        body = [(x0, yt), (x1 - 40, yt), (x1 - 30, yt + 10), (x1 - 16, yt + 4), (x1, yt + 14),
                (x1, yb - 20), (x0, yb - 20)]
    if level >= 3:
        body = [(x0 + 26, yt), (x1 - 70, yt), (x1 - 58, yt + 14), (x1 - 40, yt + 8), (x1 - 24, yt + 26),
                (x1, yt + 30), (x1, yf + 6), (x1 - 8, yf + 22), (x1, yf + 40), (x1, yb - 20),
                (x0, yb - 20), (x0, yf + 30), (x0 + 10, yf + 12), (x0, yf - 4), (x0, yt + 36),
                (x0 + 14, yt + 22)]
    p.shape(body, top)

    # front face with masonry courses
    fr = clip(body, rect(x0 - 20, yf, x1 + 20, yb))
    p.poly(fr, front)
    p.poly(clip(fr, rect(x0 - 20, yb - 46, x1 + 20, yb)), shade(front, 0.22))   # foot in shade
    p.poly(clip(fr, rect(x0 - 20, yf, x1 + 20, yf + 10)), light(front, 0.3))     # lit lip
    courses = [yf + 10, yf + 38, yf + 64]
    for i, cy in enumerate(courses):
        p.line([(x0 + 4, cy), (x1 - 4, cy)], shade(front, 0.45), 3)
        nxt = courses[i + 1] if i + 1 < len(courses) else yb - 20
        off = 0 if i % 2 == 0 else 40
        for bx in range(x0 + 40 + off, x1 - 10, 80):
            p.line([(bx, cy), (bx, nxt)], shade(front, 0.45), 3)
    # a little arrow slit in the middle of the front
    p.poly(rrect(193, yf + 18, 207, yf + 58, 7), STONE_DEEP, OUTLINE, 3)
    p.line([(x0, yf), (x1, yf)], OUTLINE, 4)

    # parapet top: light rim, shade along the right
    ring = clip(body, rect(x0 - 20, yt - 20, x1 + 20, yf))
    p.poly(clip(ring, rect(x1 - 22, yt, x1 + 20, yf)), shade(top, 0.16))
    p.poly(clip(ring, rect(x0 - 20, yt, x1 + 20, yt + 8)), light(top, 0.35))

    # joints between the parapet blocks
    jc = shade(top, 0.3)
    for jx in (x0 + 82, x0 + 184, x0 + 286):
        p.line([(jx, yt + 32), (jx, pyt - 2)], jc, 3)
    for jy in (pyt + 40, pyt + 150):
        p.line([(x0 + 4, jy), (px0 - 2, jy)], jc, 3)
        p.line([(px1 + 2, jy), (x1 - 4, jy)], jc, 3)
    for jx in (x0 + 120, x0 + 250):
        p.line([(jx, pyf + 2), (jx, yf - 2)], jc, 3)

    # inner floor: back inner wall in shade, flagstones
    fl = rect(px0, pyt, px1, pyf)
    p.poly(fl, floor, OUTLINE, 4)
    p.poly(rect(px0, pyt, px1, pyt + 22), shade(floor, 0.3))
    p.poly(rect(px0, pyt + 22, px0 + 12, pyf), shade(floor, 0.15))
    fy0 = pyt + 22
    rows = [fy0, fy0 + 54, fy0 + 108, pyf]
    for i in range(3):
        ya, yb2 = rows[i], rows[i + 1]
        if i:
            p.line([(px0 + 2, ya), (px1 - 2, ya)], shade(floor, 0.32), 3)
        off = 0 if i % 2 == 0 else 46
        for bx in range(px0 + 46 + off, px1 - 10, 92):
            p.line([(bx, ya), (bx, yb2)], shade(floor, 0.32), 3)
        # one light fleck per row keeps the floor from looking flat
        hx = px0 + 30 + ((i * 97) % 180)
        p.poly(rrect(hx, ya + 8, hx + 34, ya + 14, 3), light(floor, 0.35))
    p.line([(px0, pyt + 22), (px1, pyt + 22)], shade(floor, 0.5), 3)

    # merlons: back row stands on the back parapet, two on each side
    def merlon(mx0, my0, mx1, my1, depth, broken=0, rr=None):
        """Block with a top face (depth px) and a front face; broken > 0 gives a jagged top."""
        if broken:
            # lower part of the block stays, its top broken off in a jagged line
            h = my1 - my0
            cut = my0 + h * broken
            jag = [(mx0, cut + rr.uniform(-4, 4))]
            for k in range(1, 5):
                jag.append((mx0 + (mx1 - mx0) * k / 5, cut + rr.uniform(-9, 7)))
            jag.append((mx1, cut + rr.uniform(-4, 4)))
            p.shape(jag + [(mx1, my1), (mx0, my1)], mer_front)
            p.poly(jag + [(x, y + 7) for x, y in reversed(jag)], light(mer_top, 0.1))
            p.poly(rect(mx0 + (mx1 - mx0) * 0.68, max(y for _, y in jag) + 8, mx1 - 3, my1 - 3),
                   shade(mer_front, 0.2))
            p.line(jag, OUTLINE, 4)
            return
        p.shape(rect(mx0, my0, mx1, my1), mer_front)
        p.poly(rect(mx0 + (mx1 - mx0) * 0.68, my0 + depth + 3, mx1 - 3, my1 - 3), shade(mer_front, 0.2))
        p.shape(rect(mx0, my0, mx1, my0 + depth), mer_top)
        p.poly(rect(mx0 + 6, my0 + 4, mx0 + (mx1 - mx0) * 0.5, my0 + 8), light(mer_top, 0.5))

    back = [(x0 + i * 102, x0 + i * 102 + 62) for i in range(4)]
    broken_back = {0: (), 1: (), 2: (2,), 3: (0, 1, 3)}[level]
    gone_back = {3: (2,)}.get(level, ())
    for i, (a, b) in enumerate(back):
        if i in gone_back:
            continue
        if i in broken_back:
            merlon(a, 22, b, 84, 16, broken=0.55 if level < 3 else 0.7, rr=r)
        else:
            merlon(a, 22, b, 84, 16)
    sides = [(126, 170), (198, 242)]
    for k, (a, b) in enumerate(sides):
        for side in (0, 1):
            mx0, mx1 = (x0, x0 + 40) if side == 0 else (x1 - 40, x1)
            if level >= 3 and (k + side) % 2 == 0:
                continue
            if level == 2 and k == 1 and side == 1:
                merlon(mx0, a, mx1, b + 12, 14, broken=0.6, rr=r)
                continue
            merlon(mx0, a, mx1, b + 12, 14)

    # damage: cracks, missing stones, soot, rubble
    hi = light(front, 0.35)
    if level >= 1:
        crack(p, r, 300, yf + 4, 100, 58, hi=hi)
        crack(p, r, 120, pyf - 4, -80, 40, hi=light(floor, 0.4), branch=False)
        crack(p, r, x0 + 2, yt + 120, 10, 30, hi=light(top, 0.4), branch=False)
        if level < 3:   # that merlon is gone at level 3
            crack(p, r, 150, 24, 95, 30, hi=light(mer_front, 0.3), branch=False)
    if level >= 2:
        crack(p, r, 70, yf + 2, 80, 70, hi=hi)
        crack(p, r, 244, pyt + 40, 60, 70, hi=light(floor, 0.4))
        crack(p, r, x1 - 4, 150, 170, 40, hi=light(top, 0.4), branch=False)
        for hx, hy, w, h in ((222, yf + 38, 44, 26), (104, yf + 14, 40, 24)):
            gap_hole(p, hx, hy, w, h, front)
    if level >= 3:
        crack(p, r, 170, yf + 4, 75, 80, w=6, hi=hi)
        crack(p, r, px0 + 30, pyt + 30, 30, 120, w=6, hi=light(floor, 0.4))
        crack(p, r, 330, yf + 30, 110, 50, hi=hi)
        crack(p, r, x0 + 8, 230, 20, 36, hi=light(top, 0.4), branch=False)
        for sx, sy, rx, ry in ((150, 200, 70, 40), (300, 330, 60, 30), (250, 130, 40, 26)):
            p.poly(blob(sx, sy, rx, ry, r, 0.3), "#1e1412", op=0.22)
        gap_hole(p, 316, yf + 42, 50, 30, front)
        gap_hole(p, x0 + 70, yt + 10, 46, 22, top)
    if level >= 2:
        for k in range(3 if level == 2 else 7):
            bx = r.uniform(px0 + 20, px1 - 20)
            by = r.uniform(pyt + 40, pyf - 16)
            sz = r.uniform(7, 12) if level == 2 else r.uniform(8, 15)
            rock = blob(bx, by, sz, sz * 0.7, r, 0.3, 6)
            p.shape(rock, tint(STONE_TOP), 3)
        for k in range(2 if level == 2 else 5):
            bx = r.uniform(x0, x1)
            sz = r.uniform(8, 14)
            p.shape(blob(bx, yb - 2, sz, sz * 0.7, r, 0.3, 6), tint(STONE_FRONT), 3)
    p.save("castle/%d.svg" % level)


def platform():
    """Empty plot: a low wooden frame around pale paving with corner stones and a chalk mark."""
    p = Svg(400, 400)
    wood, wood_dk = "#b9834f", "#8e5f38"
    pave = "#e8dcc0"
    x0, x1, y0, y1 = 30, 370, 78, 352    # top face
    yb = 378                             # front edge bottom
    p.poly(rrect(x0 - 2, yb - 16, x1 + 8, yb + 8, 12), "#000000", op=0.15)
    # front face of the frame (thin: the plot is low)
    p.shape(rect(x0, y1, x1, yb), wood_dk)
    p.poly(rect(x0 + 3, y1 + 3, x1 - 3, y1 + 8), light(wood_dk, 0.3))
    for bx in range(x0 + 70, x1, 90):
        p.line([(bx, y1 + 2), (bx, yb - 2)], shade(wood_dk, 0.4), 3)
    # wooden frame top
    p.shape(rect(x0, y0, x1, y1), wood)
    p.poly(rect(x1 - 16, y0 + 4, x1 - 4, y1 - 4), shade(wood, 0.18))
    p.poly(rect(x0 + 6, y0 + 5, x1 - 24, y0 + 10), light(wood, 0.4))
    # plank seams on the frame
    for sx in (140, 260):
        p.line([(sx, y0 + 2), (sx, y0 + 30)], shade(wood, 0.45), 3)
        p.line([(sx, y1 - 30), (sx, y1 - 2)], shade(wood, 0.45), 3)
    for sy in (180, 270):
        p.line([(x0 + 2, sy), (x0 + 30, sy)], shade(wood, 0.45), 3)
        p.line([(x1 - 30, sy), (x1 - 2, sy)], shade(wood, 0.45), 3)
    # paving inside
    ix0, ix1, iy0, iy1 = x0 + 30, x1 - 30, y0 + 30, y1 - 30
    p.poly(rect(ix0, iy0, ix1, iy1), pave, OUTLINE, 4)
    p.poly(rect(ix0, iy0, ix1, iy0 + 12), shade(pave, 0.18))
    p.poly(rect(ix0, iy0 + 12, ix0 + 8, iy1), shade(pave, 0.1))
    r = rng(7)
    n = 4
    cw, ch = (ix1 - ix0) / n, (iy1 - iy0 - 12) / n
    for i in range(1, n):
        p.line([(ix0 + 2, iy0 + 12 + ch * i), (ix1 - 2, iy0 + 12 + ch * i)], shade(pave, 0.3), 3)
    for j in range(n):
        off = 0 if j % 2 == 0 else cw / 2
        xs = [ix0 + off + cw * i for i in range(1, n + 1) if ix0 + off + cw * i < ix1 - 8]
        for x in xs:
            p.line([(x, iy0 + 12 + ch * j + 2), (x, iy0 + 12 + ch * (j + 1) - 2)], shade(pave, 0.3), 3)
        hx = ix0 + 18 + r.uniform(0, ix1 - ix0 - 70)
        p.poly(rrect(hx, iy0 + 20 + ch * j, hx + 30, iy0 + 25 + ch * j, 2), light(pave, 0.5))
    # chalk mark: a ring with a plus, the sign of a free plot
    cx, cy = 200, (iy0 + iy1) / 2 + 6
    chalk = "#fffaf0"
    p.circle(cx, cy, 62, None, chalk, 9, op=0.75)
    p.line([(cx - 28, cy), (cx + 28, cy)], chalk, 12, op=0.75)
    p.line([(cx, cy - 28), (cx, cy + 28)], chalk, 12, op=0.75)
    # corner stones
    for (cx0, cy0) in ((x0 - 8, y0 - 14), (x1 - 50, y0 - 14), (x0 - 8, y1 - 34), (x1 - 50, y1 - 34)):
        w, dpt, h = 58, 20, 30
        p.shape(rect(cx0, cy0 + dpt, cx0 + w, cy0 + dpt + h), STONE_FRONT)
        p.poly(rect(cx0 + w * 0.66, cy0 + dpt + 3, cx0 + w - 3, cy0 + dpt + h - 3), shade(STONE_FRONT, 0.2))
        p.shape(rect(cx0, cy0, cx0 + w, cy0 + dpt), light(STONE_TOP, 0.2))
        p.poly(rect(cx0 + 6, cy0 + 4, cx0 + 30, cy0 + 8), light(STONE_TOP, 0.6))
    p.save("field/platform.svg")


def flame(p, cx, by, w, h, r, outline=True):
    """Layered cartoon flame standing on (cx, by), w wide and h tall."""
    layers = (("#e2462a", 1.0), ("#f78a26", 0.78), ("#ffc93c", 0.55), ("#fff2b0", 0.3))
    for k, (col, f) in enumerate(layers):
        ww, hh = w * f, h * f
        tips = 5 if k == 0 else (3 if k < 3 else 1)
        pts = [(cx - ww / 2, by)]
        for i in range(tips):
            t = (i + 0.5) / tips
            tipx = cx - ww / 2 + ww * t + r.uniform(-4, 4) * f
            tip_h = hh * (1.0 - 0.55 * abs(t - 0.5) * 2) * r.uniform(0.85, 1.0)
            if i:
                pts.append((cx - ww / 2 + ww * i / tips, by - hh * 0.45 - r.uniform(0, 0.12) * hh))
            pts.append((tipx, by - tip_h))
        pts.append((cx + ww / 2, by))
        pts += arc(cx, by, ww / 2, ww * 0.22, 0, 180, 8)[1:-1]
        sm = smooth(pts, True, 5)
        if k == 0 and outline:
            p.shape(sm, col, 5)
        else:
            p.poly(sm, col)


def fire_tile():
    """Wall segment of the castle's heart: a fire bowl on a round stone medallion. The
    medallion face (r 84 around the centre) stays plain: the life digit is drawn on it."""
    W, H = 1000, 400
    p = Svg(W, H)
    r = rng(11)
    top, front = STONE_TOP, STONE_FRONT
    yt, yf, yb = 128, 196, 390   # walkway starts, front face starts, ground
    x0, x1 = 3, W - 3
    p.poly(rect(x0, yb - 18, x1, yb + 8), "#000000", op=0.18)
    # plinth
    p.shape(rect(x0, yb - 26, x1, yb + 2), shade(front, 0.12))
    # body
    p.shape(rect(x0, yt, x1, yb - 20), top)
    p.poly(rect(x0 + 3, yt + 3, x1 - 3, yt + 9), light(top, 0.4))
    p.poly(rect(x0 + 3, yf, x1 - 3, yb - 23), front)
    p.poly(rect(x0 + 3, yb - 60, x1 - 3, yb - 23), shade(front, 0.2))
    p.poly(rect(x0 + 3, yf, x1 - 3, yf + 10), light(front, 0.3))
    p.line([(x0, yf), (x1, yf)], OUTLINE, 4)
    # walkway joints
    jc = shade(top, 0.3)
    for jx in range(60, W, 125):
        p.line([(jx, yt + 30), (jx, yf - 4)], jc, 3)
    # masonry courses on the front
    courses = [yf + 10, yf + 54, yf + 98, yf + 142]
    mc = shade(front, 0.45)
    for i, cy in enumerate(courses):
        p.line([(x0 + 4, cy), (x1 - 4, cy)], mc, 3)
        nxt = courses[i + 1] if i + 1 < len(courses) else yb - 20
        off = 0 if i % 2 == 0 else 50
        for bx in range(50 + off, W - 10, 100):
            p.line([(bx, cy), (bx, nxt)], mc, 3)
        for k in range(3):
            hx = r.uniform(30, W - 90)
            p.poly(rrect(hx, cy + 8, hx + 36, cy + 13, 2), light(front, 0.3), op=0.8)
    # merlons along the back of the walkway
    mt, mf = light(top, 0.25), front
    for mx in range(x0, W - 40, 100):
        a, b = mx + 4, mx + 66
        p.shape(rect(a, yt - 52, b, yt + 12), mf)
        p.poly(rect(a + 42, yt - 34, b - 3, yt + 9), shade(mf, 0.2))
        p.shape(rect(a, yt - 52, b, yt - 36), mt)
        p.poly(rect(a + 6, yt - 48, a + 30, yt - 44), light(mt, 0.5))
    # buttresses at both ends, where the segment meets the next one or a tower row
    for bx0, bx1 in ((x0, x0 + 54), (x1 - 54, x1)):
        p.shape(rect(bx0, yt - 24, bx1, yb - 20), front)
        p.poly(rect(bx1 - 16, yt - 6, bx1 - 3, yb - 23), shade(front, 0.2))
        p.shape(rect(bx0 - 2, yt - 40, bx1 + 2, yt - 20), mt)
        p.poly(rect(bx0 + 4, yt - 36, bx0 + 26, yt - 32), light(mt, 0.5))
        for cy in courses:
            p.line([(bx0 + 4, cy + 22), (bx1 - 4, cy + 22)], mc, 3)
    # arrow slits either side of the heart
    for sx in (250, 750):
        p.poly(rrect(sx - 8, yf + 40, sx + 8, yf + 100, 8), STONE_DEEP, OUTLINE, 3.5)
        p.poly(rrect(sx - 30, yf + 64, sx + 30, yf + 76, 6), STONE_DEEP, OUTLINE, 3.5)
        p.poly(rrect(sx - 6, yf + 42, sx + 6, yf + 98, 6), STONE_DEEP)
    # banners hanging from the walkway
    for bx in (120, 880):
        col = "#c8372d"
        ban = [(bx - 34, yf - 6), (bx + 34, yf - 6), (bx + 34, yf + 120), (bx, yf + 98), (bx - 34, yf + 120)]
        p.shape(ban, col, 5)
        p.poly([(bx + 12, yf - 2), (bx + 30, yf - 2), (bx + 30, yf + 112), (bx + 12, yf + 100)], shade(col, 0.25))
        p.poly([(bx - 28, yf), (bx - 18, yf), (bx - 18, yf + 100), (bx - 28, yf + 108)], light(col, 0.3))
        p.shape(rrect(bx - 44, yf - 16, bx + 44, yf - 2, 6), "#8e5f38", 4)
        p.shape(star(bx, yf + 48, 20, 9, 5), "#f2c230", 3.5)

    # the heart: medallion with the fire bowl on top
    cx, cy = 500, 200
    glow = "#ffb347"
    for rx_, ry_, op in ((230, 92, 0.12), (180, 80, 0.14), (130, 66, 0.16)):
        p.ellipse(cx, 100, rx_, ry_, glow, op=op)
    # stone collar around the medallion
    p.shape(regular(cx, cy, 104, 12, -90 + 15), shade(top, 0.1))
    p.poly(moon(cx, cy, 98, -8, -10, 98), shade(top, 0.3), op=0.9)
    for i in range(12):
        a = math.radians(15 + 30 * i - 90)
        p.line([(cx + 86 * math.cos(a), cy + 86 * math.sin(a)),
                (cx + 103 * math.cos(a), cy + 103 * math.sin(a))], shade(top, 0.45), 3)
    # plain face for the digit
    p.circle(cx, cy, 84, "#e9dcc2", OUTLINE, 5)
    p.poly(moon(cx, cy, 81, 6, 8, 80), light("#e9dcc2", 0.5))
    p.poly(moon(cx, cy, 81, -5, -7, 80), shade("#e9dcc2", 0.15))
    # fire bowl: flames behind, iron bowl resting on the medallion's top, rim in front
    bowl = "#5b4a57"
    rim_y = 90
    bw = 92
    flame(p, cx, rim_y + 6, 184, 98, rng(5))
    bowl_pts = [(cx - bw, rim_y)] + arc(cx, rim_y, bw, 40, 0, 180, 18)[::-1] + [(cx + bw, rim_y)]
    bowl_pts = arc(cx, rim_y, bw, 34, 0, 180, 18)
    p.shape(bowl_pts, bowl)
    p.poly(clip(bowl_pts, rect(cx + 34, rim_y, cx + 200, rim_y + 60)), shade(bowl, 0.3))
    p.poly(rrect(cx - bw + 26, rim_y + 10, cx - 16, rim_y + 16, 3), light(bowl, 0.4))
    p.shape(rrect(cx - bw - 10, rim_y - 8, cx + bw + 10, rim_y + 8, 8), "#7a6674", 4.5)
    p.poly(rrect(cx - bw, rim_y - 5, cx, rim_y - 1, 2), light("#7a6674", 0.5))
    # embers
    for ex, ey, er in ((cx - 84, 30, 5), (cx + 90, 16, 4), (cx + 50, 8, 3.5), (cx - 40, 10, 3)):
        p.circle(ex, ey, er, "#ffd35a", OUTLINE, 2.5)
    p.save("field/fire_tile.svg")


# ====================================================================== ground

GW = 1500   # ground tile side


def scatter(r, n, mind, taken=None, rad=0.0):
    """n points on the torus of side GW, at least mind apart (wrapping), best effort. With
    taken (a list of (x, y, radius)), points also keep rad + radius away from earlier features
    and are added to it, so stones do not land in puddles."""
    out = []
    tries = 0
    taken = [] if taken is None else taken

    def far(x, y, qx, qy, d):
        dx = abs(x - qx)
        dy = abs(y - qy)
        dx, dy = min(dx, GW - dx), min(dy, GW - dy)
        return dx * dx + dy * dy >= d * d
    while len(out) < n and tries < n * 80:
        tries += 1
        x, y = r.uniform(0, GW), r.uniform(0, GW)
        if all(far(x, y, qx, qy, mind) for qx, qy in out) and \
                all(far(x, y, qx, qy, rad + qr) for qx, qy, qr in taken):
            out.append((x, y))
    taken += [(x, y, rad) for x, y in out]
    return out


class Wrap:
    """Draws groups of shapes on a tile so that whatever crosses an edge comes back on the
    opposite one: the tile then repeats without seams."""

    def __init__(self, p):
        self.p = p
        self.ops = []

    def add(self, pts, **kw):
        self.ops.append(("poly", pts, kw))

    def line(self, pts, stroke, sw, **kw):
        self.ops.append(("line", pts, dict(kw, stroke=stroke, sw=sw)))

    def flush(self, pad=8):
        if not self.ops:
            return
        allp = [q for _, pts, _ in self.ops for q in pts]
        x0, y0, x1, y1 = bbox(allp)
        x0, y0, x1, y1 = x0 - pad, y0 - pad, x1 + pad, y1 + pad
        for dx in (-GW, 0, GW):
            for dy in (-GW, 0, GW):
                if x1 + dx < 0 or x0 + dx > GW or y1 + dy < 0 or y0 + dy > GW:
                    continue
                for kind, pts, kw in self.ops:
                    q = move(pts, dx, dy)
                    if kind == "poly":
                        self.p.poly(q, **kw)
                    else:
                        self.p.line(q, kw["stroke"], kw["sw"], kw.get("op"))
        self.ops = []


def tuft(w, x, y, r, size, dark, lite, line):
    """A grass tuft: a fan of blades."""
    n = r.randint(3, 5)
    blades = []
    for i in range(n):
        a = -90 + (i - (n - 1) / 2) * r.uniform(16, 24)
        ln = size * r.uniform(0.7, 1.0) * (1.0 - 0.25 * abs(i - (n - 1) / 2) / max(1, n / 2))
        tip = (x + ln * math.cos(math.radians(a)), y + ln * math.sin(math.radians(a)))
        bw = size * 0.16
        bl = [(x - bw, y), smooth([(x - bw, y), ((x + tip[0]) / 2 - bw * 0.3, (y + tip[1]) / 2), tip], False, 3)[2],
              tip, ((x + tip[0]) / 2 + bw * 0.5, (y + tip[1]) / 2), (x + bw, y)]
        blades.append(bl)
    for bl in blades:
        w.add(bl, fill=dark, stroke=line, sw=2.5)
    for bl in blades[1::2]:
        w.add([bl[0], bl[2], bl[1]], fill=lite)


def stone(w, x, y, r, size, col, line, snow=None):
    pts = blob(x, y, size, size * 0.66, r, 0.2, 7, r.uniform(-20, 20))
    w.add(blob(x + 2, y + size * 0.35, size * 1.05, size * 0.4, r, 0.1, 7), fill="#000000", op=0.12)
    w.add(pts, fill=col, stroke=line, sw=3)
    w.add(clip(pts, rect(x - size * 2, y + size * 0.15, x + size * 2, y + size)), fill=shade(col, 0.2))
    w.add(blob(x - size * 0.3, y - size * 0.3, size * 0.32, size * 0.14, r, 0.1, 6), fill=light(col, 0.45))
    if snow:
        cap = clip(blob(x, y - size * 0.3, size * 0.95, size * 0.45, r, 0.2, 7), pts)
        w.add(cap, fill=snow)


def flower(w, x, y, r, petal, centre, line, size=8):
    for i in range(5):
        a = math.radians(72 * i + r.uniform(-8, 8))
        w.add(circle(x + size * 0.9 * math.cos(a), y + size * 0.9 * math.sin(a), size * 0.62, 10),
              fill=petal, stroke=line, sw=1.8)
    w.add(circle(x, y, size * 0.5, 10), fill=centre)


def ground(name, base, patches, decorate, seed):
    p = Svg(GW, GW)
    r = rng(seed)
    p.rect(0, 0, GW, GW, base)
    w = Wrap(p)
    # broad soft patches first, few and large, so the repeat is hard to spot; each is three
    # nested translucent shapes, which gives it a soft edge
    for col, n, rad, op in patches:
        for (x, y) in scatter(r, n, rad * 1.1):
            shp = blob(x, y, rad * r.uniform(0.8, 1.2), rad * r.uniform(0.55, 0.85), r, 0.25, 8, r.uniform(0, 180))
            for k, f in enumerate((1.0, 0.82, 0.64)):
                w.add(scale(shp, f, f, x, y), fill=col, op=op * (0.3, 0.35, 0.45)[k])
            w.flush()
    decorate(p, w, r, [])
    p.save("ground/%s.svg" % name)


def deco_meadow(p, w, r, taken):
    base = "#7dbf55"
    line = mix(base, OUTLINE, 0.35)
    for (x, y) in scatter(r, 70, 120, taken, 30):
        tuft(w, x, y, r, r.uniform(26, 40), "#67a845", "#93cf66", line)
        w.flush()
    for (x, y) in scatter(r, 16, 260, taken, 45):
        # a little cluster of flowers
        col = r.choice(("#f6f1de", "#f5d547", "#f2a2b8", "#f6f1de"))
        for k in range(r.randint(2, 4)):
            fx, fy = x + r.uniform(-30, 30), y + r.uniform(-22, 22)
            flower(w, fx, fy, r, col, "#efa83a", line, r.uniform(6, 8.5))
        w.flush()
    for (x, y) in scatter(r, 12, 300, taken, 40):
        stone(w, x, y, r, r.uniform(14, 30), "#b7ae9c", line)
        w.flush()
    for (x, y) in scatter(r, 40, 140, taken, 20):
        # tiny dots of clover
        for k in range(3):
            w.add(circle(x + r.uniform(-14, 14), y + r.uniform(-10, 10), r.uniform(4, 6), 8), fill="#8fce63")
        w.flush()


def deco_steppe(p, w, r, taken):
    base = "#c9a864"
    line = mix(base, OUTLINE, 0.35)
    # dry cracked earth patches
    for (x, y) in scatter(r, 9, 360, taken, 90):
        for k in range(3):
            a = r.uniform(0, 360)
            pts = zigzag(r, x, y, a, r.uniform(50, 90), step=16, jitter=30)
            w.line(pts, mix(base, OUTLINE, 0.22), 3.5)
        w.flush()
    for (x, y) in scatter(r, 60, 125, taken, 30):
        tuft(w, x, y, r, r.uniform(26, 42), "#b68f42", "#e6cc86", line)
        w.flush()
    for (x, y) in scatter(r, 30, 180, taken, 15):
        # fallen leaves
        col = mix(r.choice(("#db7d38", "#c85a30", "#e8a440")), base, 0.3)
        a = r.uniform(0, 360)
        leaf = rotate([(x - 10, y), (x, y - 5), (x + 10, y), (x, y + 5)], a, x, y)
        w.add(smooth(leaf, True, 3), fill=col, stroke=line, sw=2)
        w.line(rotate([(x - 9, y), (x + 9, y)], a, x, y), shade(col, 0.3), 1.8)
        w.flush()
    for (x, y) in scatter(r, 14, 280, taken, 35):
        stone(w, x, y, r, r.uniform(12, 26), "#bba789", line)
        w.flush()
    for (x, y) in scatter(r, 5, 500, taken, 50):
        # small autumn bush
        col = mix(r.choice(("#d9722f", "#c4532c", "#e09a35")), base, 0.45)
        w.add(ellipse(x + 3, y + 16, 30, 8), fill="#000000", op=0.1)
        bush = blob(x, y, 28, 19, r, 0.18, 8)
        w.add(bush, fill=col, stroke=line, sw=3)
        w.add(clip(bush, rect(x - 60, y + 5, x + 60, y + 60)), fill=shade(col, 0.15))
        w.add(blob(x - 9, y - 7, 10, 5, r, 0.2, 6), fill=light(col, 0.3))
        w.flush()
    for (x, y) in scatter(r, 7, 420, taken, 45):
        # dry shrub: a few bare twigs
        for k in range(5):
            a = -90 + r.uniform(-60, 60)
            ln = r.uniform(24, 44)
            w.line([(x, y), (x + ln * 0.5 * math.cos(math.radians(a)) + r.uniform(-4, 4),
                             y + ln * 0.5 * math.sin(math.radians(a))),
                    (x + ln * math.cos(math.radians(a)), y + ln * math.sin(math.radians(a)))],
                   "#8b6534", 4)
        w.flush()


def deco_frontier(p, w, r, taken):
    base = "#5f7468"
    line = mix(base, OUTLINE, 0.4)
    snow = "#e6eef0"
    # snow lying in flat patches: wavy edge, a cold shade under its far edge, grass poking
    # through; colours are mixed with the ground beforehand so the patches stay low in contrast
    body, cold, halo = mix(base, snow, 0.55), mix(base, "#a3b8c4", 0.48), mix(base, snow, 0.25)
    for (x, y) in scatter(r, 7, 380, taken, 150):
        rx, ry = r.uniform(120, 190), r.uniform(55, 85)
        pts = blob(x, y, rx, ry, r, 0.28, 13, r.uniform(-12, 12))
        w.add(scale(pts, 1.08, 1.14, x, y), fill=halo, op=0.8)
        w.add(pts, fill=cold)
        w.add(move(scale(pts, 0.96, 0.82, x, y), 0, ry * 0.14), fill=body)
        for k in range(r.randint(2, 4)):
            tuft(w, x + r.uniform(-rx, rx) * 0.6, y + r.uniform(-ry, ry) * 0.4, r, r.uniform(16, 22),
                 "#5e7463", "#8da291", line)
        for k in range(7):
            a = r.uniform(0, 2 * math.pi)
            d = r.uniform(1.05, 1.35)
            w.add(circle(x + rx * d * math.cos(a), y + ry * d * math.sin(a), r.uniform(4, 8), 8), fill=body)
        w.flush()
    # puddles of dark water with a pale glint and reeds
    for (x, y) in scatter(r, 6, 420, taken, 110):
        rx, ry = r.uniform(60, 105), r.uniform(28, 44)
        pd = blob(x, y, rx, ry, r, 0.22, 9, r.uniform(-10, 10))
        w.add(scale(pd, 1.15, 1.25, x, y), fill="#4e5a44", op=0.5)    # muddy bank
        w.add(pd, fill="#3f585c", stroke=line, sw=3)
        w.add(clip(pd, rect(x - 200, y - 200, x + 200, y - ry * 0.35)), fill="#364b4f")
        w.line([(x - rx * 0.4, y + ry * 0.1), (x + rx * 0.1, y + ry * 0.1)], "#88a2a4", 4, op=0.8)
        w.line([(x + rx * 0.2, y + ry * 0.35), (x + rx * 0.45, y + ry * 0.35)], "#88a2a4", 3, op=0.6)
        for k in range(r.randint(3, 5)):
            rxp = x + r.uniform(-rx, rx) * 0.9
            ryp = y - ry * 0.55 + r.uniform(-4, 8)
            h = r.uniform(30, 50)
            tx = rxp + r.uniform(-7, 7)
            w.line([(rxp, ryp), (tx, ryp - h)], "#8f8c5a", 3.5)
            if k % 2 == 0:
                w.add(rrect(tx - 4.5, ryp - h * 0.85, tx + 4.5, ryp - h * 0.5, 4.5), fill="#7a5637",
                      stroke=line, sw=1.5)
        w.flush()
    for (x, y) in scatter(r, 60, 125, taken, 25):
        tuft(w, x, y, r, r.uniform(24, 38), "#4d6453", "#b7c8bd", line)
        w.flush()
    for (x, y) in scatter(r, 8, 380, taken, 40):
        # dead twig
        a = r.uniform(0, 360)
        ln = r.uniform(40, 70)
        end = (x + ln * math.cos(math.radians(a)), y + ln * math.sin(math.radians(a)))
        w.line([(x, y), end], "#5b4634", 5)
        mid = ((x + end[0]) / 2, (y + end[1]) / 2)
        w.line([mid, (mid[0] + 18 * math.cos(math.radians(a + 40)), mid[1] + 18 * math.sin(math.radians(a + 40)))],
               "#5b4634", 3.5)
        w.flush()
    for (x, y) in scatter(r, 13, 280, taken, 35):
        stone(w, x, y, r, r.uniform(14, 30), "#8e918b", line, snow=snow)
        w.flush()


def grounds():
    ground("00", "#7dbf55", [("#6cae49", 7, 260, 0.9), ("#8ecb62", 7, 220, 0.9), ("#a3cf5c", 5, 140, 0.5)],
           deco_meadow, 100)
    ground("01", "#c9a864", [("#b9974f", 7, 260, 0.9), ("#d6bb7c", 7, 220, 0.9), ("#b3995a", 5, 160, 0.6)],
           deco_steppe, 101)
    ground("02", "#5f7468", [("#54675c", 7, 260, 0.9), ("#6f7f63", 6, 200, 0.7), ("#5d5d4c", 6, 120, 0.5)],
           deco_frontier, 102)


# ====================================================================== badges

BADGE = [  # rim, face
    ("#a39078", "#7b6a57"),   # 0 grey bronze
    ("#d08442", "#9a5628"),   # 1 bronze
    ("#cfd7de", "#8e9aa7"),   # 2 silver
    ("#f7c93a", "#c98b1d"),   # 3 gold
    ("#e4405a", "#a11f3c"),   # 4 ruby
    ("#b07cf4", "#6a36b8"),   # 5 violet diamond
]


def badge(level):
    p = Svg(120, 120)
    rim, face = BADGE[level]
    cx = cy = 60
    R, F = 53, 40
    # rim
    if level >= 3:
        # a notched edge for the precious ones
        p.shape(star(cx, cy, R + 3, R - 2, 16, -90 + 11.25), rim, 5)
    else:
        p.circle(cx, cy, R, rim, OUTLINE, 5)
    p.poly(moon(cx, cy, R - 3, 5, 6, R - 5), light(rim, 0.5))
    p.poly(moon(cx, cy, R - 3, -5, -6, R - 5), shade(rim, 0.25))
    if level in (1, 2):
        for i in range(4):
            a = math.radians(45 + 90 * i)
            x, y = cx + (R + F) / 2 * math.cos(a), cy + (R + F) / 2 * math.sin(a)
            p.circle(x, y, 3.5, light(rim, 0.35), OUTLINE, 2)
    # face
    p.circle(cx, cy, F, face, OUTLINE, 4)
    if level == 5:
        # diamond facets: alternate light and dark wedges
        for i in range(8):
            a0, a1 = math.radians(-90 + 45 * i), math.radians(-90 + 45 * (i + 1))
            wedge = [(cx, cy), (cx + (F - 2) * math.cos(a0), cy + (F - 2) * math.sin(a0)),
                     (cx + (F - 2) * math.cos(a1), cy + (F - 2) * math.sin(a1))]
            p.poly(wedge, light(face, 0.22) if i % 2 == 0 else shade(face, 0.12))
        p.poly(regular(cx, cy, F * 0.5, 8, -90), face)
    p.poly(moon(cx, cy, F - 2, 4, 5, F - 3), light(face, 0.3))
    p.poly(moon(cx, cy, F - 2, -4, -5, F - 3), shade(face, 0.25))
    # digit
    p.digits(str(level), cx, cy + 1, 50, pen=0.22, rim=0.11)
    if level >= 4:
        p.shape(star(cx + 38, cy - 38, 13, 4.5, 4, -90), "#fff6d0", 2.5)
    p.save("badges/%d.svg" % level)


# ====================================================================== particles

def soft_circle(p, cx, cy, r, col="#ffffff", layers=((1.0, 0.12), (0.8, 0.18), (0.6, 0.3), (0.42, 1.0))):
    for f, op in layers:
        p.circle(cx, cy, r * f, col, op=op)


def particles():
    W = "#ffffff"
    G = "#e9e9e9"

    def new():
        return Svg(64, 64)

    # spark: four-point flash on a glow
    p = new()
    for rr_, op in ((30, 0.08), (22, 0.12), (14, 0.25)):
        p.circle(32, 32, rr_, W, op=op)
    p.poly(star(32, 32, 30, 5, 4, -90), W, op=0.55)
    p.poly(star(32, 32, 22, 4, 4, -90), W)
    p.circle(32, 32, 6, W)
    p.save("particles/spark.svg")

    # smoke: a cluster of puffs
    p = new()
    for x, y, r_ in ((24, 36, 16), (40, 34, 15), (32, 24, 15), (33, 40, 13)):
        for f, op in ((1.0, 0.22), (0.8, 0.3), (0.6, 0.4)):
            p.circle(x, y, r_ * f, G, op=op)
    p.save("particles/smoke.svg")

    # snow: six-armed flake with a soft halo
    p = new()
    p.circle(32, 32, 28, W, op=0.1)
    p.circle(32, 32, 18, W, op=0.15)
    for i in range(6):
        a = math.radians(90 + 60 * i)
        ca, sa = math.cos(a), math.sin(a)
        end = (32 + 24 * ca, 32 + 24 * sa)
        p.line([(32, 32), end], W, 5)
        for d in (12, 18):
            bx, by = 32 + d * ca, 32 + d * sa
            for s_ in (-1, 1):
                b = a + s_ * math.radians(50)
                p.line([(bx, by), (bx + 7 * math.cos(b), by + 7 * math.sin(b))], W, 3.5)
    p.circle(32, 32, 5, W)
    p.save("particles/snow.svg")

    # blood: a drop with a splash of droplets (tinted red in game)
    p = new()
    drop = smooth([(32, 8), (42, 30), (44, 40), (38, 50), (26, 50), (20, 40), (22, 30)], True, 5)
    for f, op in ((1.18, 0.15), (1.08, 0.3)):
        p.poly(scale(drop, f, f, 32, 38), G, op=op)
    p.poly(drop, G)
    p.poly(smooth([(27, 34), (30, 30), (31, 40), (28, 44)], True, 3), W)
    for x, y, r_ in ((12, 48, 4.5), (52, 46, 4), (48, 16, 3), (14, 22, 3)):
        p.circle(x, y, r_ * 1.5, G, op=0.25)
        p.circle(x, y, r_, G)
    p.save("particles/blood.svg")

    # star
    p = new()
    p.circle(32, 33, 29, W, op=0.08)
    p.poly(star(32, 34, 31, 14, 5), W, op=0.3)
    p.poly(star(32, 34, 26, 11, 5), W)
    p.poly(star(29, 31, 9, 4, 5), G)
    p.save("particles/star.svg")

    # debris: chips of stone with a dust puff behind
    p = new()
    p.circle(32, 34, 24, W, op=0.1)
    p.circle(32, 34, 15, W, op=0.12)
    for pts in ([(14, 30), (30, 20), (38, 32), (28, 44), (16, 40)],
                [(38, 40), (52, 34), (54, 48), (42, 52)],
                [(38, 12), (48, 16), (44, 24), (36, 20)]):
        p.poly(pts, G)
        x0, y0, x1, y1 = bbox(pts)
        p.poly(clip(pts, rect(x0 - 1, (y0 + y1) / 2, x1 + 1, y1 + 1)), "#c8c8c8")
        p.poly(clip(pts, rect(x0 - 1, y0 - 1, (x0 + x1) / 2, (y0 * 2 + y1) / 3)), W)
    p.save("particles/debris.svg")

    # flame: teardrop, brighter towards its core
    p = new()
    fl = smooth([(32, 2), (44, 24), (50, 40), (44, 56), (32, 60), (20, 56), (14, 40), (20, 24)], True, 5)
    p.poly(fl, W, op=0.3)
    p.poly(scale(fl, 0.82, 0.84, 32, 46), W, op=0.45)
    p.poly(scale(fl, 0.6, 0.62, 32, 50), W)
    p.save("particles/flame.svg")

    # plus: a healing cross with a glow
    p = new()
    p.circle(32, 32, 28, W, op=0.1)
    for wd, op in ((24, 0.25), (15, 1.0)):
        p.line([(32, 12), (32, 52)], W, wd, op=op)
        p.line([(12, 32), (52, 32)], W, wd, op=op)
    p.save("particles/plus.svg")

    # ring: a soft-edged hoop (shock waves)
    p = new()
    for wd, op in ((14, 0.15), (9, 0.3), (4, 1.0)):
        p.circle(32, 32, 23, None, W, wd, op=op)
    p.save("particles/ring.svg")

    # bolt: a zig-zag of lightning in a glow
    p = new()
    bolt = [(38, 2), (18, 34), (30, 34), (22, 62), (46, 26), (33, 26), (44, 2)]
    p.circle(32, 32, 26, W, op=0.1)
    p.poly(bolt, W, W, 8, op=0.25)
    p.poly(bolt, W)
    p.save("particles/bolt.svg")


# ====================================================================== aim marker

def aim():
    p = Svg(200, 200)
    gold, dk = "#f6c842", OUTLINE
    c = 100
    p.circle(c, c, 86, gold, op=0.1)

    def stroke_pair(pts, wd, closed=False, op=0.85):
        # a thin dark edge under each gold stroke keeps the marker visible on bright ground
        p.poly(pts, None, dk, wd + 5, op=0.35, closed=closed)
        p.poly(pts, None, gold, wd, op=op, closed=closed)
    stroke_pair(circle(c, c, 86, 72), 7, True)
    stroke_pair(circle(c, c, 56, 56), 4, True)
    # runes between the rings
    for i in range(8):
        a = 22.5 + 45 * i
        rr_ = 71
        x, y = c + rr_ * math.cos(math.radians(a)), c + rr_ * math.sin(math.radians(a))
        glyph = [[(-5, -6), (0, 6), (5, -6)], [(-5, 6), (5, 6)]] if i % 2 else [[(0, -7), (0, 7)], [(-5, -2), (5, 3)]]
        for g in glyph:
            stroke_pair(rotate([(x + gx, y + gy) for gx, gy in g], a + 90, x, y), 3)
    # cross arms with a gap at the centre
    for a in (0, 90, 180, 270):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        stroke_pair([(c + 20 * ca, c + 20 * sa), (c + 98 * ca, c + 98 * sa)], 6)
        tip = [(c + 100 * ca, c + 100 * sa), (c + 88 * ca - 7 * sa, c + 88 * sa + 7 * ca),
               (c + 88 * ca + 7 * sa, c + 88 * sa - 7 * ca)]
        p.poly(tip, gold, dk, 2, op=0.9)
    p.circle(c, c, 6, gold, dk, 2.5, op=0.9)
    p.save("field/aim.svg")


def main():
    for lv in range(4):
        castle_tile(lv)
    platform()
    fire_tile()
    grounds()
    for lv in range(6):
        badge(lv)
    particles()
    aim()


if __name__ == "__main__":
    main()
