#!/usr/bin/env python3
"""Draws the ten hero sprites as SVG: assets/sprites/heroes/<type>.svg, 320 x 320.

Standard library only. Every shape is built as a polygon here so that shade and
highlight shapes can be cut to fit inside their part without clip paths (the
game's SVG reader has none). Output keeps to paths with flat fills, strokes,
opacity and the even-odd rule.

The lower-right 30 % of each picture stays clear: the merge badge sits there.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import arc, area, bbox, flipx, move, rotate, scale, smooth, star, _cr, _n  # noqa: E402

OUT = "#2b1d14"   # warm dark outline shared by the whole game
LW = 6.0          # outline width at 100 px per world unit

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))


# ---------------------------------------------------------------- colours

def _rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ra, rb))


def shade_of(c):
    # shadows lean to a warm purple rather than to black, so they stay lively
    return mix(c, "#48203f", 0.3)


def light_of(c):
    return mix(c, "#fffbea", 0.45)


# ---------------------------------------------------------------- shapes

def ellipse(cx, cy, rx, ry, rot=0.0, n=0):
    n = n or max(28, int((rx + ry) * 0.7))
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def circle(cx, cy, r, n=0):
    return ellipse(cx, cy, r, r, 0, n)


def rrect(x0, y0, x1, y1, r):
    r = min(r, (x1 - x0) / 2, (y1 - y0) / 2)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += arc(cx, cy, r, r, a0, a0 + 90, 6)
    return pts


def ribbon(center, widths, steps=6, caps=True):
    return svgkit.ribbon(center, widths, steps, caps)


def centroid(pts):
    x0, y0, x1, y1 = bbox(pts)
    return (x0 + x1) / 2, (y0 + y1) / 2


def hull(pts):
    p = sorted(set((round(x, 3), round(y, 3)) for x, y in pts))
    if len(p) < 3:
        return p

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])
    lo, up = [], []
    for q in p:
        while len(lo) >= 2 and cross(lo[-2], lo[-1], q) <= 0:
            lo.pop()
        lo.append(q)
    for q in reversed(p):
        while len(up) >= 2 and cross(up[-2], up[-1], q) <= 0:
            up.pop()
        up.append(q)
    return lo[:-1] + up[:-1]


def clip(subject, convex):
    """Sutherland-Hodgman: subject (any simple polygon) cut to a convex polygon."""
    cl = convex if area(convex) > 0 else convex[::-1]
    out = list(subject)
    for i in range(len(cl)):
        if not out:
            break
        ax, ay = cl[i - 1]
        bx, by = cl[i]

        def inside(p):
            return (bx - ax) * (p[1] - ay) - (by - ay) * (p[0] - ax) >= 0

        def cut(p, q):
            x1, y1 = p
            x2, y2 = q
            d = (bx - ax) * (y2 - y1) - (by - ay) * (x2 - x1)
            if abs(d) < 1e-12:
                return q
            t = ((bx - ax) * (ay - y1) - (by - ay) * (ax - x1)) / d
            return (x1 + (x2 - x1) * t, y1 + (y2 - y1) * t)
        inp, out = out, []
        for j in range(len(inp)):
            p, q = inp[j - 1], inp[j]
            if inside(q):
                if not inside(p):
                    out.append(cut(p, q))
                out.append(q)
            elif inside(p):
                out.append(cut(p, q))
    return out


def halfplane(x0, y0, x1, y1, big=2000):
    """A large convex quad on the left of the directed line (x0,y0)->(x1,y1) (y down: left = screen right of travel)."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    nx, ny = dy, -dx
    a = (x0 - dx * big, y0 - dy * big)
    b = (x0 + dx * big, y0 + dy * big)
    return [a, b, (b[0] + nx * big, b[1] + ny * big), (a[0] + nx * big, a[1] + ny * big)]


# ---------------------------------------------------------------- picture

def _d(polys, closed=True):
    parts = []
    for pts in polys:
        if len(pts) < 2:
            continue
        parts.append("M" + " L".join(_n(x) + " " + _n(y) for x, y in pts) + (" Z" if closed else ""))
    return " ".join(parts)


class Pic:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []

    def fill(self, pts, color, op=1.0, evenodd_with=None):
        polys = [pts] + ([evenodd_with] if evenodd_with else [])
        a = ' fill-rule="evenodd"' if evenodd_with else ""
        o = ' fill-opacity="%s"' % _n(op) if op < 1 else ""
        self.items.append('<path d="%s" fill="%s"%s%s/>' % (_d(polys), color, o, a))

    def stroke(self, pts, color=OUT, w=LW, closed=True, op=1.0, cap="round"):
        o = ' stroke-opacity="%s"' % _n(op) if op < 1 else ""
        self.items.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                          'stroke-linecap="%s"%s/>' % (_d([pts], closed), color, _n(w), cap, o))

    def shape(self, pts, color, lw=LW, op=1.0):
        self.fill(pts, color, op)
        if lw:
            self.stroke(pts, OUT, lw)

    def part(self, pts, color, shade=True, light=True, k=None, lw=LW, sdir=(0.55, 1.0), op=1.0):
        """A filled part with one shade crescent (lower right), one highlight crescent (upper left), outline."""
        x0, y0, x1, y1 = bbox(pts)
        m = min(x1 - x0, y1 - y0)
        k = k if k is not None else 0.2 * m
        self.fill(pts, color, op)
        if shade:
            sc = shade_of(color) if shade is True else shade
            cover = hull(move(pts, -k * sdir[0], -k * sdir[1]))
            inner = clip(pts, cover)
            if len(inner) >= 3 and abs(area(inner)) > 1:
                self.fill(pts, sc, op, evenodd_with=inner)
            else:
                self.fill(pts, sc, op)
        if light:
            lc = light_of(color) if light is True else light
            cx, cy = centroid(pts)
            q = clip(scale(pts, 0.78, 0.8, cx - 0.04 * (x1 - x0), cy - 0.04 * (y1 - y0)), hull(pts))
            if len(q) >= 3:
                kk = 0.16 * m
                cover = hull(move(q, kk * 0.8, kk))
                inner = clip(q, cover)
                if len(inner) >= 3:
                    self.fill(q, lc, op, evenodd_with=inner)
        if lw:
            self.stroke(pts, OUT, lw)

    def line(self, pts, color=OUT, w=LW, op=1.0, cap="round"):
        self.stroke(pts, color, w, closed=False, op=op, cap=cap)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        return head + "\n" + "\n".join(self.items) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="ascii") as f:
            f.write(self.svg())


# ---------------------------------------------------------------- shared hero pieces

CX = 150          # body axis, a little left of centre to keep the badge corner clear
HEAD = (CX, 112)  # head centre
HR = 56           # head radius (chibi: the head is about 40 % of the height)

SKIN = "#ffd2a8"
SKIN_ELF = "#ffe0c2"
SKIN_DWARF = "#f4b88e"
SKIN_TAN = "#e8a57a"
WHITE = "#ffffff"
BLUSH = "#ff7f7f"


def skin_shade(skin):
    return mix(skin, "#c8583a", 0.3)


def head(p, skin, cx=HEAD[0], cy=HEAD[1], r=HR):
    p.part(ellipse(cx, cy, r * 1.04, r * 0.96), skin, shade=skin_shade(skin), light=False, k=r * 0.32)


def ears(p, skin, cx=HEAD[0], cy=HEAD[1], r=HR, pointed=False):
    for sgn in (-1, 1):
        if pointed:
            e = [(cx + sgn * r * 0.92, cy - r * 0.02), (cx + sgn * r * 1.62, cy - r * 0.5),
                 (cx + sgn * r * 1.0, cy + r * 0.34)]
            e = smooth(e, steps=6)
        else:
            e = ellipse(cx + sgn * r * 1.0, cy + r * 0.14, r * 0.2, r * 0.26)
        p.part(e, skin, shade=skin_shade(skin), light=False, k=6)


def eyes(p, cx=HEAD[0], cy=HEAD[1], r=HR, brows="calm", color=OUT, brow_color=OUT, dy=0.14, gap=0.36):
    for sgn in (-1, 1):
        ex, ey = cx + sgn * r * gap, cy + r * dy
        p.fill(ellipse(ex, ey, r * 0.115, r * 0.17), color)
        p.fill(circle(ex - r * 0.035, ey - r * 0.07, r * 0.05), WHITE)
        p.fill(circle(ex + r * 0.04, ey + r * 0.06, r * 0.022), WHITE)
        by = ey - r * 0.3
        if brows == "angry":
            b = [(ex + sgn * r * 0.16, by - r * 0.07), (ex - sgn * r * 0.14, by + r * 0.06)]
        elif brows == "sly":
            b = [(ex - r * 0.15, by + (r * 0.03 if sgn < 0 else -r * 0.05)), (ex + r * 0.15, by)]
        elif brows == "none":
            continue
        else:
            b = [(ex - r * 0.15, by + r * 0.02), (ex, by - r * 0.04), (ex + r * 0.15, by + r * 0.02)]
        p.line(b, brow_color, w=r * 0.085)


def blush(p, cx=HEAD[0], cy=HEAD[1], r=HR):
    for sgn in (-1, 1):
        p.fill(ellipse(cx + sgn * r * 0.6, cy + r * 0.4, r * 0.14, r * 0.08), BLUSH, op=0.45)


def mouth(p, kind="smile", cx=HEAD[0], cy=HEAD[1], r=HR):
    my = cy + r * 0.52
    if kind == "smile":
        p.line(arc(cx, my - r * 0.1, r * 0.14, r * 0.1, 20, 160, 8), OUT, w=4)
    elif kind == "grin":
        m = [(cx - r * 0.2, my - r * 0.06), (cx + r * 0.2, my - r * 0.06)] + arc(cx, my - r * 0.06, r * 0.2, r * 0.18, 0, 180, 10)[1:-1]
        p.shape(m, "#8a2a2a", lw=4)
        p.fill([(cx - r * 0.15, my - r * 0.04), (cx + r * 0.15, my - r * 0.04), (cx + r * 0.12, my + r * 0.02),
                (cx - r * 0.12, my + r * 0.02)], WHITE)
    elif kind == "flat":
        p.line([(cx - r * 0.1, my), (cx + r * 0.1, my - r * 0.01)], OUT, w=4)
    elif kind == "o":
        p.shape(ellipse(cx, my, r * 0.07, r * 0.09), "#8a2a2a", lw=3.5)


def face(p, skin, brows="calm", kind="smile", r=HR, cx=HEAD[0], cy=HEAD[1], blushing=True):
    eyes(p, cx, cy, r, brows)
    if blushing:
        blush(p, cx, cy, r)
    mouth(p, kind, cx, cy, r)


def limb(p, pts, width, color, shade=True, lw=LW):
    r = ribbon(pts, [width] * len(pts))
    p.part(r, color, shade=shade, light=False, k=width * 0.3, lw=lw)


def hand(p, x, y, skin, r=11):
    p.part(circle(x, y, r), skin, shade=skin_shade(skin), light=False, k=r * 0.5)


def boot(p, x, y, color, w=30, h=20):
    p.part(rrect(x - w / 2, y - h / 2, x + w / 2, y + h / 2, h * 0.45), color, light=False, k=h * 0.3)


def legs(p, color, boots, top=238, bot=290, gap=20, w=26, bw=34):
    for sgn in (-1, 1):
        x = CX + sgn * gap
        p.part(rrect(x - w / 2, top, x + w / 2, bot - 6, 8), color, light=False, k=6)
    for sgn in (-1, 1):
        x = CX + sgn * (gap + 2)
        boot(p, x, bot, boots, w=bw, h=22)


def ground_shadow(p, y=296, rx=78, cx=CX):
    p.fill(ellipse(cx, y, rx, 13), OUT, op=0.22)


def flame(cx, by, w, h, lean=0.0, tongues=3):
    """A flame standing on (cx, by), tips leaning by 'lean' * h sideways."""
    pts = [(cx - w * 0.5, by - h * 0.22)]
    pts.append((cx - w * 0.42, by - h * 0.5))
    for i in range(tongues):
        t = (i + 0.5) / tongues
        hx = cx - w * 0.42 + w * 0.84 * t
        top = h * (0.75 + 0.25 * (1 - abs(t - 0.5) * 2))
        pts.append((hx + lean * h * 0.9, by - top))
        if i < tongues - 1:
            pts.append((cx - w * 0.42 + w * 0.84 * (i + 1) / tongues + lean * h * 0.4, by - top * 0.62))
    pts.append((cx + w * 0.42, by - h * 0.5))
    pts.append((cx + w * 0.5, by - h * 0.22))
    pts.append((cx + w * 0.3, by))
    pts.append((cx - w * 0.3, by))
    return smooth(pts, steps=5)



# ---------------------------------------------------------------- heroes

def fire_wizard():
    p = Pic(320, 320)
    red, orange, gold, yel = "#e0302a", "#ff8a1f", "#ffc83a", "#fff06a"
    ground_shadow(p)
    # staff behind the left hand, flame head on top
    sx = 70
    p.part(ribbon([(sx + 6, 292), (sx, 180), (sx - 2, 70)], [13, 13, 14]), "#9a5a2e", light=False, k=5)
    p.part(flame(sx - 2, 74, 66, 78, lean=0.08), red, light=False, k=12)
    p.fill(flame(sx - 2, 70, 44, 52, lean=0.1), orange)
    p.fill(flame(sx - 2, 66, 24, 30, lean=0.1, tongues=2), yel)
    p.part(smooth([(sx - 20, 74), (sx - 12, 86), (sx + 10, 86), (sx + 18, 74), (sx, 80)], steps=4), gold, light=False, k=5)
    # robe: a wide bell
    robe = smooth([(CX - 30, 168), (CX - 48, 220), (CX - 66, 286), (CX - 20, 292), (CX + 20, 292),
                   (CX + 64, 286), (CX + 46, 220), (CX + 30, 168)], steps=8)
    boot(p, CX - 22, 290, "#7a2a1a", w=34, h=18)
    boot(p, CX + 22, 290, "#7a2a1a", w=34, h=18)
    p.part(robe, red, k=22)
    hem = [(CX - 64, 274), (CX - 20, 282), (CX + 20, 282), (CX + 62, 274), (CX + 64, 286), (CX + 20, 293),
           (CX - 20, 293), (CX - 66, 286)]
    p.part(hem, orange, shade=False, light=False, lw=4)
    p.line([(CX, 200), (CX, 282)], "#a8201c", w=5)
    p.part(rrect(CX - 42, 212, CX + 42, 226, 6), gold, light=False, k=4, lw=5)
    p.part(circle(CX, 219, 10), orange, light=False, k=3, lw=4)
    # arms: left holds the staff, right hand raised with a small flame
    p.part(ribbon([(CX - 30, 178), (CX - 55, 200), (sx + 10, 200)], [30, 34, 38]), red, light=False, k=10)
    hand(p, sx + 2, 196, SKIN, 12)
    p.part(ribbon([(CX + 30, 178), (CX + 54, 190), (CX + 66, 170)], [30, 34, 38]), red, light=False, k=10)
    hand(p, CX + 68, 160, SKIN, 12)
    p.part(flame(CX + 68, 152, 26, 34), orange, light=False, k=6, lw=4)
    p.fill(flame(CX + 68, 150, 12, 18, tongues=2), yel)
    # head, spiky orange hair under the hat
    head(p, SKIN)
    ears(p, SKIN)
    hair = [(CX - 58, 96), (CX - 66, 126), (CX - 48, 112), (CX - 44, 134), (CX - 30, 104),
            (CX + 30, 104), (CX + 44, 134), (CX + 48, 112), (CX + 66, 126), (CX + 58, 96)]
    p.part(hair, orange, light=False, k=8)
    face(p, SKIN, brows="angry", kind="grin")
    # tall hat bending to the right, brim and flame band
    cone = smooth([(CX - 46, 84), (CX - 24, 40), (CX + 6, 4), (CX + 52, -4), (CX + 78, 10),
                   (CX + 44, 12), (CX + 28, 40), (CX + 46, 84)], steps=8)
    cone = [(x, max(y, 4)) for x, y in cone]
    p.part(cone, red, k=16)
    p.part(ellipse(CX, 86, 82, 17), red, light=False, k=6)
    band = smooth([(CX - 46, 80), (CX - 40, 64), (CX + 40, 64), (CX + 46, 80), (CX, 86)], steps=6)
    p.part(band, orange, shade=False, light=False, lw=5)
    p.part(flame(CX, 82, 22, 26), yel, shade=False, light=False, lw=4)
    p.part(circle(CX + 80, 10, 9), gold, light=False, k=3, lw=5)
    return p


def javelin(p, x, top, bot, head_len=62, shaft="#a0652f"):
    p.part(ribbon([(x, bot), (x, top + head_len - 6)], [11, 11], steps=1), shaft, light=False, k=4)
    for y in (186, 200, 214):
        p.line([(x - 7, y), (x + 7, y + 4)], "#5a3418", w=4)
    tip = [(x, top), (x + 13, top + head_len * 0.62), (x + 6, top + head_len), (x - 6, top + head_len),
           (x - 13, top + head_len * 0.62)]
    p.part(tip, "#dfe7f0", shade="#8d9bb0", light=False, k=8)
    p.line([(x, top + 8), (x, top + head_len - 6)], "#ffffff", w=3, op=0.8)
    p.part(rrect(x - 12, top + head_len - 4, x + 12, top + head_len + 8, 4), "#ffc83a", light=False, k=3, lw=5)


def knight():
    p = Pic(320, 320)
    steel, blue, gold = "#c9d4e2", "#2f6fe8", "#ffc83a"
    steel_s = "#7f8ea8"
    ground_shadow(p)
    cape = smooth([(CX - 34, 168), (CX - 66, 226), (CX - 88, 288), (CX - 40, 280), (CX, 288), (CX + 40, 280),
                   (CX + 66, 286), (CX + 58, 226), (CX + 34, 168)], steps=8)
    p.part(cape, blue, k=22)
    # plume on the helmet, sweeping back to the right
    plume = smooth([(CX - 6, 56), (CX + 6, 18), (CX + 40, 4), (CX + 78, 16), (CX + 96, 44), (CX + 70, 34),
                    (CX + 84, 62), (CX + 52, 44), (CX + 22, 52)], steps=6)
    p.part(plume, blue, k=12)
    javelin(p, 64, 12, 300)
    legs(p, steel_s, "#5d6a82", top=238, bot=288, gap=19, w=24, bw=36)
    body = smooth([(CX - 38, 166), (CX - 44, 214), (CX - 40, 250), (CX, 256), (CX + 40, 250), (CX + 44, 214),
                   (CX + 38, 166)], steps=8)
    p.part(body, steel, shade=steel_s, k=20)
    tabard = [(CX - 20, 180), (CX + 20, 180), (CX + 24, 252), (CX, 262), (CX - 24, 252)]
    p.part(tabard, blue, light=False, k=8, lw=5)
    p.part(star(CX, 214, 15, 6.5, 4, rot=-90), gold, shade=False, light=False, lw=4)
    p.part(rrect(CX - 44, 230, CX + 44, 242, 5), "#6b3e22", light=False, shade=False, lw=5)
    p.part(rrect(CX - 9, 228, CX + 9, 244, 3), gold, shade=False, light=False, lw=4)
    # arms: the left grips the javelin, the right is a fist on the hip
    limb(p, [(CX - 40, 182), (CX - 62, 204), (70, 206)], 26, steel, lw=LW)
    hand(p, 66, 204, SKIN, 12)
    limb(p, [(CX + 40, 182), (CX + 58, 210), (CX + 50, 234)], 26, steel)
    p.part(circle(CX + 48, 236, 13), steel_s, light=False, k=5)
    for sgn in (-1, 1):
        p.part(ellipse(CX + sgn * 42, 178, 26, 19, rot=sgn * 12), steel, shade=steel_s, k=9)
        p.line([(CX + sgn * 26, 188), (CX + sgn * 60, 182)], steel_s, w=4)
    head(p, SKIN)
    face(p, SKIN, brows="angry", kind="smile")
    # helmet: dome, brow band and cheek guards leave the face open
    dome = smooth([(CX - 64, 104), (CX - 58, 70), (CX - 30, 48), (CX, 44), (CX + 30, 48), (CX + 58, 70),
                   (CX + 64, 104), (CX + 40, 96), (CX, 94), (CX - 40, 96)], steps=8)
    p.part(dome, steel, shade=steel_s, k=18)
    p.part(smooth([(CX - 66, 108), (CX - 62, 96), (CX, 88), (CX + 62, 96), (CX + 66, 108), (CX, 102)], steps=6),
           steel_s, shade=False, light=False, lw=5)
    for sgn in (-1, 1):
        g = [(CX + sgn * 66, 104), (CX + sgn * 44, 106), (CX + sgn * 46, 136), (CX + sgn * 56, 160),
             (CX + sgn * 66, 150)]
        p.part(smooth(g, steps=5) if sgn < 0 else smooth(g, steps=5)[::-1], steel, shade=steel_s, light=False, k=7)
    p.part(ribbon([(CX, 46), (CX, 90)], [12, 12], steps=1), gold, light=False, shade=False, lw=5)
    for sgn in (-1, 1):
        p.fill(circle(CX + sgn * 54, 122, 3.5), OUT)
    return p


def crystal(cx, by, w, h, tilt=0):
    pts = [(cx - w / 2, by), (cx - w / 2, by - h * 0.7), (cx, by - h), (cx + w / 2, by - h * 0.7), (cx + w / 2, by)]
    return rotate(pts, tilt, cx, by)


def ice_cluster(p, cx, by, s=1.0, main="#bff0ff", lw=5):
    for dx, w, h, t in ((-16, 18, 42, -28), (16, 18, 40, 26), (0, 26, 66, 0)):
        c = crystal(cx + dx * s, by, w * s, h * s, t)
        p.part(c, main, shade="#5fbde8", light=False, k=w * s * 0.35, lw=lw)
    p.line([(cx - 4 * s, by - 10 * s), (cx - 4 * s, by - 52 * s)], "#ffffff", w=3.5 * s, op=0.9)


def frost_wizard():
    p = Pic(320, 320)
    robe_c, white, ice = "#3f9cf0", "#eef8ff", "#bff0ff"
    ground_shadow(p)
    sx = 66
    p.part(ribbon([(sx + 4, 294), (sx + 1, 180), (sx, 92)], [12, 12, 13]), "#c7b7a0", shade="#8c7a66", light=False, k=5)
    ice_cluster(p, sx, 96, 1.15)
    p.part(ellipse(sx, 98, 18, 8), "#8c7a66", light=False, shade=False, lw=5)
    # hood cape behind the body
    back = smooth([(CX - 60, 110), (CX - 74, 200), (CX - 74, 284), (CX, 292), (CX + 62, 284), (CX + 64, 200),
                   (CX + 60, 110), (CX, 60)], steps=8)
    p.part(back, "#2a74c8", light=False, k=18)
    boot(p, CX - 22, 290, "#1f4f8f", w=34, h=18)
    boot(p, CX + 22, 290, "#1f4f8f", w=34, h=18)
    robe = smooth([(CX - 32, 166), (CX - 48, 220), (CX - 62, 286), (CX, 292), (CX + 60, 286), (CX + 46, 220),
                   (CX + 32, 166)], steps=8)
    p.part(robe, robe_c, k=22)
    hem = [(CX - 60, 272), (CX + 58, 272), (CX + 60, 286), (CX, 293), (CX - 62, 286)]
    p.part(hem, white, shade=False, light=False, lw=4)
    for i in range(5):
        x = CX - 44 + i * 22
        p.fill(crystal(x, 274, 10, 14), "#7fd4ff")
    # arms in wide sleeves
    p.part(ribbon([(CX - 30, 178), (CX - 52, 202), (sx + 12, 204)], [30, 34, 40]), robe_c, light=False, k=10)
    hand(p, sx + 3, 202, SKIN, 12)
    p.part(ribbon([(CX + 30, 178), (CX + 52, 204), (CX + 58, 222)], [30, 34, 40]), robe_c, light=False, k=10)
    hand(p, CX + 56, 226, SKIN, 12)
    head(p, SKIN)
    ears(p, SKIN)
    face(p, SKIN, brows="none", kind="smile", blushing=True)
    # long beard and bushy brows: the old one of the two wizards
    beard = smooth([(CX - 50, 126), (CX - 40, 150), (CX - 36, 196), (CX - 16, 226), (CX, 250), (CX + 14, 226),
                    (CX + 36, 196), (CX + 40, 150), (CX + 50, 126), (CX + 24, 146), (CX, 142), (CX - 24, 146)],
                   steps=7)
    p.part(beard, white, shade="#a9c6e6", k=16)
    p.part(smooth([(CX - 26, 146), (CX - 6, 136), (CX, 142), (CX + 6, 136), (CX + 26, 146), (CX, 152)], steps=5),
           white, shade=False, light=False, lw=4)
    for sgn in (-1, 1):
        b = smooth([(CX + sgn * 8, 100), (CX + sgn * 34, 92), (CX + sgn * 50, 102), (CX + sgn * 32, 104)], steps=5)
        p.part(b, white, shade=False, light=False, lw=4)
    # pointed hood framing the face, crown of ice on top
    hood = smooth([(CX - 66, 140), (CX - 68, 82), (CX - 40, 44), (CX, 26), (CX + 40, 44), (CX + 68, 82),
                   (CX + 66, 140), (CX + 54, 108), (CX + 28, 82), (CX, 78), (CX - 28, 82), (CX - 54, 108)], steps=8)
    for dx, h, t in ((-30, 36, -22), (30, 36, 22), (-15, 46, -10), (15, 46, 10), (0, 60, 0)):
        p.part(crystal(CX + dx, 48 + abs(dx) * 0.5, 16, h, t), ice, shade="#5fbde8", light=False, k=6, lw=5)
    p.part(hood, robe_c, k=18)
    p.part(smooth([(CX - 56, 104), (CX - 28, 80), (CX, 76), (CX + 28, 80), (CX + 56, 104), (CX + 28, 88), (CX, 84),
                   (CX - 28, 88)], steps=6), white, shade=False, light=False, lw=4)
    p.part(crystal(CX, 80, 14, 22), ice, shade="#5fbde8", light=False, k=5, lw=4)
    return p


def arrow_pts(x0, y0, x1, y1, w=5):
    """Shaft from tail (x0,y0) to tip (x1,y1); returns (shaft, head, fletching) polygons."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    hx, hy = x1 - ux * 18, y1 - uy * 18
    shaft = ribbon([(x0, y0), (hx, hy)], [w, w], steps=1, caps=False)
    head = [(x1, y1), (hx + nx * 9 - ux * 3, hy + ny * 9 - uy * 3), (hx + ux * 3, hy + uy * 3),
            (hx - nx * 9 - ux * 3, hy - ny * 9 - uy * 3)]
    fx, fy = x0 + ux * 4, y0 + uy * 4
    fl = [(fx, fy), (fx + ux * 18 + nx * 2, fy + uy * 18 + ny * 2), (fx + ux * 16 + nx * 10, fy + uy * 16 + ny * 10),
          (fx - ux * 2 + nx * 10, fy - uy * 2 + ny * 10), (fx - ux * 2 - nx * 10, fy - uy * 2 - ny * 10),
          (fx + ux * 16 - nx * 10, fy + uy * 16 - ny * 10), (fx + ux * 18 - nx * 2, fy + uy * 18 - ny * 2)]
    return shaft, head, fl


def draw_arrow(p, x0, y0, x1, y1, fletch="#ff5a4a", tip="#dfe7f0", shaft="#c08a4a"):
    s, h, f = arrow_pts(x0, y0, x1, y1)
    p.part(f, fletch, shade=False, light=False, lw=4)
    p.part(s, shaft, shade=False, light=False, lw=4)
    p.part(h, tip, shade="#8d9bb0", light=False, k=3, lw=4)


def archer():
    p = Pic(320, 320)
    green, leaf, brown = "#3cb83c", "#8ee04a", "#8a5228"
    ground_shadow(p)
    # quiver on the back, arrows fanning out above the right shoulder
    qx, qy = CX + 66, 136
    for ang in (16, 30, 44):
        a = math.radians(ang)
        tx, ty = qx + 70 * math.sin(a), qy - 86 * math.cos(a)
        p.part(ribbon([(qx, qy), (tx, ty)], [6, 6], steps=1), "#c08a4a", shade=False, light=False, lw=4)
        ux, uy = tx - qx, ty - qy
        ln = math.hypot(ux, uy)
        ux, uy = ux / ln, uy / ln
        fl = [(tx + ux * 6, ty + uy * 6), (tx - ux * 8 + uy * 9, ty - uy * 8 - ux * 9), (tx - ux * 22, ty - uy * 22),
              (tx - ux * 8 - uy * 9, ty - uy * 8 + ux * 9)]
        p.part(fl, "#ff5a4a", shade=False, light=False, lw=4)
    quiver = rotate(rrect(qx - 17, qy - 50, qx + 17, qy + 46, 12), 30, qx, qy)
    p.part(quiver, "#8a5228", light=False, k=10)
    p.line(rotate([(qx - 17, qy - 36), (qx + 17, qy - 36)], 30, qx, qy), "#ffc83a", w=6, cap="butt")
    legs(p, "#6b4a2a", "#5a3418", top=236, bot=288, gap=18, w=24, bw=34)
    # tunic with a leaf-cut hem
    tunic = smooth([(CX - 36, 166), (CX - 44, 220), (CX - 52, 258), (CX - 30, 250), (CX - 14, 262), (CX, 252),
                    (CX + 14, 262), (CX + 30, 250), (CX + 52, 258), (CX + 44, 220), (CX + 36, 166)], steps=6)
    p.part(tunic, green, k=20)
    p.part(rrect(CX - 44, 222, CX + 44, 234, 5), brown, shade=False, light=False, lw=5)
    p.part(rrect(CX - 8, 220, CX + 8, 236, 3), "#ffc83a", shade=False, light=False, lw=4)
    p.line([(CX - 30, 170), (CX + 36, 222)], brown, w=7)
    # bow in the left hand, two arrows drawn back to the chest
    bx = 58
    bow = ribbon([(bx + 24, 110), (bx + 4, 140), (bx - 4, 200), (bx + 4, 258), (bx + 24, 288)], [7, 11, 13, 11, 7])
    p.line([(bx + 24, 112), (CX - 6, 196), (bx + 24, 286)], "#f4ecd8", w=3)
    p.part(bow, "#a0652f", shade="#6b3e22", light=False, k=5)
    for y in (186, 206):
        draw_arrow(p, CX - 4, y, bx - 26, y - 4)
    limb(p, [(CX - 36, 182), (CX - 66, 200), (bx + 6, 200)], 24, green)
    hand(p, bx, 200, SKIN, 12)
    limb(p, [(CX + 36, 182), (CX + 28, 204), (CX - 2, 200)], 24, green)
    hand(p, CX - 4, 198, SKIN, 12)
    # head under a pointed hood whose tip falls back to the right
    hood_back = smooth([(CX - 66, 150), (CX - 70, 90), (CX - 40, 48), (CX + 10, 36), (CX + 56, 40), (CX + 96, 22),
                        (CX + 74, 60), (CX + 70, 100), (CX + 66, 150)], steps=8)
    p.part(hood_back, green, k=18)
    head(p, SKIN)
    p.part(smooth([(CX - 56, 110), (CX - 40, 80), (CX, 70), (CX + 40, 80), (CX + 56, 110), (CX + 30, 92),
                   (CX, 88), (CX - 30, 92)], steps=6), "#c98a3a", shade=False, light=False, lw=4)
    face(p, SKIN, brows="sly", kind="smile")
    rim = smooth([(CX - 66, 150), (CX - 60, 110), (CX - 40, 76), (CX, 64), (CX + 40, 76), (CX + 60, 110),
                  (CX + 66, 150), (CX + 74, 104), (CX + 54, 62), (CX, 52), (CX - 54, 62), (CX - 74, 104)], steps=6)
    p.part(rim, green, shade=False, light=False, lw=5)
    p.part(smooth([(CX - 56, 150), (CX - 20, 166), (CX, 176), (CX + 20, 166), (CX + 56, 150), (CX + 40, 176),
                   (CX, 190), (CX - 40, 176)], steps=6), green, shade=False, light=False, lw=5)
    p.part(ellipse(CX + 60, 48, 10, 16, rot=40), leaf, shade=False, light=False, lw=4)
    return p


def elf_body(p, armour, trim, skirt_c, skin):
    legs(p, mix(armour, "#2b1d14", 0.35), mix(armour, "#2b1d14", 0.55), top=238, bot=290, gap=15, w=20, bw=28)
    # slim waist, leaf skirt
    for dx in (-30, -12, 8, 26):
        lf = rotate(ellipse(CX + dx, 246, 13, 22), dx * 0.6, CX + dx, 246)
        p.part(lf, skirt_c, light=False, k=6, lw=5)
    body = smooth([(CX - 30, 166), (CX - 30, 206), (CX - 22, 238), (CX + 22, 238), (CX + 30, 206),
                   (CX + 30, 166)], steps=6)
    p.part(body, armour, k=16)
    for y in (186, 208):
        for dx in (-14, 0, 14):
            lf = [(CX + dx, y - 12), (CX + dx + 9, y), (CX + dx, y + 12), (CX + dx - 9, y)]
            p.part(smooth(lf, steps=4), trim, shade=False, light=False, lw=3.5)
    p.part(rrect(CX - 30, 228, CX + 30, 238, 4), trim, shade=False, light=False, lw=4.5)


def fire_elf():
    p = Pic(320, 320)
    gold, orange, red, yel = "#ffb21e", "#ff7a12", "#e0302a", "#fff06a"
    ground_shadow(p, rx=68)
    # flame-like ponytail rising behind the head
    tail = smooth([(CX + 10, 70), (CX + 20, 30), (CX + 6, 0), (CX + 44, 24), (CX + 52, 4), (CX + 70, 40),
                   (CX + 92, 28), (CX + 84, 70), (CX + 60, 90)], steps=6)
    tail = [(x, max(y, 4)) for x, y in tail]
    p.part(tail, red, k=14)
    p.fill(flame(CX + 54, 78, 34, 48, lean=0.12), orange)
    # ember bow at the left
    bx = 56
    bow = ribbon([(bx + 28, 96), (bx + 2, 130), (bx - 8, 196), (bx + 2, 262), (bx + 28, 292)], [6, 12, 14, 12, 6])
    p.line([(bx + 28, 98), (bx + 28, 290)], "#ffe9b0", w=3)
    # embers lick outwards from the bow's back
    for x, y, rot, h in ((62, 124, -38, 34), (50, 160, -56, 32), (48, 224, -64, 30), (58, 262, -74, 28)):
        p.part(rotate(flame(x, y, 20, h, tongues=2), rot, x, y), orange, shade=False, light=False, lw=4)
        p.fill(rotate(flame(x, y - 2, 9, h * 0.55, tongues=1), rot, x, y), yel)
    p.part(bow, red, shade="#a81c1c", light=False, k=6)
    p.part(ribbon([(bx - 8, 176), (bx - 8, 216)], [18, 18], steps=1), "#7a2a1a", shade=False, light=False, lw=5)
    elf_body(p, gold, orange, orange, SKIN_ELF)
    limb(p, [(CX - 28, 180), (CX - 56, 198), (bx + 4, 198)], 18, SKIN_ELF, lw=LW)
    hand(p, bx - 4, 196, SKIN_ELF, 11)
    limb(p, [(CX + 28, 180), (CX + 46, 204), (CX + 44, 226)], 18, SKIN_ELF)
    hand(p, CX + 44, 228, SKIN_ELF, 11)
    for sgn in (-1, 1):
        p.part(ellipse(CX + sgn * 30, 174, 18, 12, rot=sgn * 15), orange, light=False, k=5, lw=5)
    ears(p, SKIN_ELF, pointed=True)
    head(p, SKIN_ELF)
    face(p, SKIN_ELF, brows="sly", kind="smile")
    # fringe of flame-red hair and a golden leaf circlet
    fringe = smooth([(CX - 62, 120), (CX - 62, 80), (CX - 30, 54), (CX + 20, 50), (CX + 58, 70), (CX + 64, 112),
                     (CX + 44, 86), (CX + 30, 100), (CX + 16, 80), (CX - 6, 98), (CX - 20, 80), (CX - 42, 100)],
                    steps=6)
    p.part(fringe, red, k=12)
    p.line(arc(CX, 106, 60, 44, 200, 340, 12), gold, w=7)
    p.part(smooth([(CX, 54), (CX + 10, 66), (CX, 80), (CX - 10, 66)], steps=4), gold, shade=False, light=False, lw=4)
    return p


def frost_elf():
    p = Pic(320, 320)
    pale, cyan, ice, hair = "#e8fbff", "#7fe0f4", "#bff0ff", "#f4fbff"
    ground_shadow(p, rx=68)
    # long straight hair falling behind down to the waist
    back = smooth([(CX - 58, 90), (CX - 72, 160), (CX - 66, 232), (CX - 40, 222), (CX, 160), (CX + 40, 222),
                   (CX + 66, 232), (CX + 72, 160), (CX + 58, 90), (CX, 50)], steps=8)
    p.part(back, hair, shade="#9fcbe0", k=14)
    # icy bow: straight crystal segments
    bx = 54
    segs = [(bx + 26, 96), (bx + 6, 128), (bx - 4, 196), (bx + 6, 264), (bx + 26, 294)]
    p.line([(bx + 26, 98), (bx + 26, 292)], "#eafcff", w=3)
    for a, b in zip(segs, segs[1:]):
        s = ribbon([a, b], [13, 13], steps=1, caps=False)
        p.part(hull(s + [((a[0] + b[0]) / 2 - 6, (a[1] + b[1]) / 2)]), ice, shade="#5fbde8", light=False, k=4, lw=5)
    for (x, y), t in (((bx + 26, 96), 30), ((bx + 26, 294), 150), ((bx - 6, 196), -90)):
        p.part(crystal(x, y, 14, 28, t), ice, shade="#5fbde8", light=False, k=5, lw=5)
    elf_body(p, pale, cyan, ice, SKIN_ELF)
    limb(p, [(CX - 28, 180), (CX - 56, 198), (bx + 4, 198)], 18, SKIN_ELF)
    hand(p, bx - 2, 196, SKIN_ELF, 11)
    limb(p, [(CX + 28, 180), (CX + 46, 204), (CX + 44, 226)], 18, SKIN_ELF)
    hand(p, CX + 44, 228, SKIN_ELF, 11)
    for sgn in (-1, 1):
        p.part(ellipse(CX + sgn * 30, 174, 18, 12, rot=sgn * 15), cyan, light=False, k=5, lw=5)
    ears(p, SKIN_ELF, pointed=True)
    head(p, SKIN_ELF)
    face(p, SKIN_ELF, brows="calm", kind="smile")
    fringe = smooth([(CX - 62, 140), (CX - 64, 80), (CX - 30, 52), (CX + 30, 52), (CX + 64, 80), (CX + 62, 140),
                     (CX + 48, 100), (CX + 20, 84), (CX, 92), (CX - 20, 84), (CX - 48, 100)], steps=6)
    p.part(fringe, hair, shade="#9fcbe0", k=10)
    # ice tiara
    for dx, h in ((-22, 22), (22, 22), (0, 38)):
        p.part(crystal(CX + dx, 66, 14, h), ice, shade="#5fbde8", light=False, k=5, lw=4.5)
    p.line(arc(CX, 108, 56, 44, 215, 325, 10), cyan, w=6)
    return p


def dwarf():
    p = Pic(320, 320)
    brown, bronze, leather, beard_c = "#8a5a34", "#d08a3a", "#6b3e22", "#e07a2a"
    hx, hy, r = CX, 128, 58
    ground_shadow(p, rx=74)
    # hammer raised in the left hand
    p.part(ribbon([(74, 268), (72, 90)], [12, 12], steps=1), "#a0652f", light=False, k=4)
    p.part(rrect(40, 46, 106, 90, 8), "#9aa6b8", shade="#5d6a82", light=False, k=10)
    p.part(rrect(34, 52, 48, 84, 4), bronze, shade=False, light=False, lw=5)
    p.part(rrect(98, 52, 112, 84, 4), bronze, shade=False, light=False, lw=5)
    # blunderbuss over the right shoulder, bell muzzle top right
    gun = ribbon([(CX + 50, 206), (CX + 76, 128), (CX + 90, 86)], [16, 13, 12], steps=1, caps=False)
    p.part(ribbon([(CX + 40, 238), (CX + 52, 200)], [20, 26], steps=1), "#7a4a26", light=False, k=6)
    p.part(gun, bronze, shade="#8a5a24", light=False, k=5)
    p.part(rrect(CX + 60, 150, CX + 86, 162, 3), "#7a4a26", shade=False, light=False, lw=4)
    bell = [(CX + 76, 88), (CX + 76, 56), (CX + 116, 76), (CX + 98, 98)]
    p.part(bell, bronze, shade="#8a5a24", light=False, k=6)
    p.part(ellipse(CX + 96, 66, 20, 8, rot=28), "#4a2a18", shade=False, light=False, lw=4)
    # stout legs and a wide body with a leather apron
    legs(p, brown, "#4a2a18", top=240, bot=290, gap=24, w=30, bw=40)
    body = smooth([(CX - 50, 176), (CX - 64, 222), (CX - 56, 256), (CX, 262), (CX + 56, 256), (CX + 64, 222),
                   (CX + 50, 176)], steps=8)
    p.part(body, brown, k=22)
    apron = [(CX - 30, 200), (CX + 30, 200), (CX + 38, 258), (CX - 38, 258)]
    p.part(apron, leather, light=False, k=8, lw=5)
    p.part(rrect(CX - 60, 232, CX + 60, 244, 5), "#4a2a18", shade=False, light=False, lw=5)
    p.part(rrect(CX - 10, 229, CX + 10, 247, 3), bronze, shade=False, light=False, lw=4)
    p.part(rrect(CX + 14, 210, CX + 26, 232, 3), "#9aa6b8", shade=False, light=False, lw=3.5)
    limb(p, [(CX - 48, 192), (CX - 70, 214), (80, 200)], 28, brown)
    hand(p, 74, 198, SKIN_DWARF, 14)
    limb(p, [(CX + 48, 192), (CX + 62, 200), (CX + 60, 180)], 28, brown)
    hand(p, CX + 62, 178, SKIN_DWARF, 14)
    head(p, SKIN_DWARF, hx, hy, r)
    ears(p, SKIN_DWARF, hx, hy, r)
    eyes(p, hx, hy, r, brows="angry", dy=0.06)
    p.part(ellipse(hx, hy + 22, 12, 10), mix(SKIN_DWARF, "#c8583a", 0.3), shade=False, light=False, lw=4)
    # the big beard covers mouth and chest
    beard = smooth([(hx - 60, 132), (hx - 62, 176), (hx - 40, 220), (hx - 14, 236), (hx, 226), (hx + 14, 236),
                    (hx + 40, 220), (hx + 62, 176), (hx + 60, 132), (hx + 36, 156), (hx + 12, 150), (hx, 158),
                    (hx - 12, 150), (hx - 36, 156)], steps=6)
    p.part(beard, beard_c, k=16)
    p.part(smooth([(hx - 34, 160), (hx - 12, 148), (hx, 156), (hx + 12, 148), (hx + 34, 160), (hx, 170)], steps=5),
           "#c05a1a", shade=False, light=False, lw=4)
    p.part(ellipse(hx, hy + 24, 12, 10), mix(SKIN_DWARF, "#c8583a", 0.25), shade=False, light=False, lw=4)
    # bronze helmet with goggles pushed up
    helm = smooth([(hx - 64, 116), (hx - 58, 82), (hx - 30, 62), (hx, 58), (hx + 30, 62), (hx + 58, 82),
                   (hx + 64, 116), (hx, 106)], steps=8)
    p.part(helm, bronze, shade="#8a5a24", k=16)
    p.part(smooth([(hx - 68, 122), (hx - 64, 108), (hx, 100), (hx + 64, 108), (hx + 68, 122), (hx, 114)], steps=6),
           "#8a5a24", shade=False, light=False, lw=5)
    p.line([(hx - 56, 90), (hx + 56, 90)], leather, w=9)
    for sgn in (-1, 1):
        p.part(circle(hx + sgn * 22, 88, 15), "#9aa6b8", shade=False, light=False, lw=5)
        p.part(circle(hx + sgn * 22, 88, 9), "#7ae0ff", shade="#3aa0d0", light=False, k=5, lw=3.5)
        p.fill(circle(hx + sgn * 22 - 3, 85, 3), WHITE)
    return p


def druid():
    p = Pic(320, 320)
    moss, moss_d, bark, leaf = "#6f9a2e", "#4f7a26", "#7a4e2a", "#a8e05a"
    ground_shadow(p)
    # thorned staff at the left with a leafy, glowing head
    sx = 62
    staff = ribbon([(sx + 6, 296), (sx - 2, 230), (sx + 6, 160), (sx - 4, 96), (sx + 4, 60)], [13, 14, 14, 13, 12])
    p.part(staff, bark, shade="#4a2a18", light=False, k=5)
    for y, sgn in ((250, -1), (212, 1), (176, -1), (136, 1), (110, -1)):
        xx = sx + (3 if sgn > 0 else -5)
        p.part([(xx + sgn * 5, y - 6), (xx + sgn * 20, y - 12), (xx + sgn * 5, y + 4)], "#e8d8a8", shade=False,
               light=False, lw=4)
    p.part(circle(sx + 2, 44, 16), "#d6ff6a", shade="#8ccf3a", light=False, k=6, lw=5)
    for a in (-150, -100, -40, 10, 170):
        lf = rotate(ellipse(sx + 2 + 24, 44, 14, 7), a, sx + 2, 44)
        p.part(lf, leaf, shade="#6fae2e", light=False, k=3, lw=4)
    # antlers rising from the hood: the druid's silhouette
    for sgn in (-1, 1):
        main = ribbon([(CX + sgn * 30, 62), (CX + sgn * 46, 32), (CX + sgn * 50, 6)], [13, 10, 7])
        p.part(main, "#b58a5a", shade="#7a5a3a", light=False, k=4, lw=5)
        for (ax, ay), (bx, by) in (((CX + sgn * 42, 40), (CX + sgn * 70, 28)), ((CX + sgn * 38, 50), (CX + sgn * 22, 26))):
            p.part(ribbon([(ax, ay), (bx, by)], [9, 5], steps=1), "#b58a5a", shade=False, light=False, lw=5)
    boot(p, CX - 22, 290, bark, w=34, h=18)
    boot(p, CX + 22, 290, bark, w=34, h=18)
    robe = smooth([(CX - 34, 166), (CX - 50, 220), (CX - 64, 288), (CX - 30, 280), (CX, 290), (CX + 30, 280),
                   (CX + 56, 286), (CX + 44, 220), (CX + 34, 166)], steps=8)
    p.part(robe, moss, k=22)
    p.part([(CX - 14, 176), (CX + 14, 176), (CX + 22, 286), (CX, 290), (CX - 22, 286)], bark, light=False, k=6, lw=5)
    for y in (200, 232, 262):
        lf = ellipse(CX, y, 9, 13)
        p.part(lf, leaf, shade=False, light=False, lw=3.5)
    p.part(ribbon([(CX - 44, 226), (CX, 232), (CX + 44, 226)], [10, 10, 10]), "#c8a060", shade=False, light=False, lw=5)
    p.part(ribbon([(CX - 30, 178), (CX - 54, 200), (sx + 14, 198)], [30, 34, 38]), moss, light=False, k=10)
    hand(p, sx + 4, 196, SKIN_TAN, 12)
    p.part(ribbon([(CX + 30, 178), (CX + 52, 204), (CX + 56, 222)], [30, 34, 38]), moss, light=False, k=10)
    hand(p, CX + 54, 226, SKIN_TAN, 12)
    # deep hood with a brown leafy beard below the face
    hood_back = smooth([(CX - 68, 150), (CX - 70, 86), (CX - 36, 50), (CX, 42), (CX + 36, 50), (CX + 70, 86),
                        (CX + 68, 150)], steps=8)
    p.part(hood_back, moss_d, light=False, k=16)
    head(p, SKIN_TAN)
    eyes(p, brows="calm")
    blush(p)
    mouth(p, "smile")
    # a mossy beard hanging below the smile, sprouting leaves
    beard = smooth([(CX - 44, 146), (CX - 38, 180), (CX - 16, 206), (CX, 218), (CX + 16, 206), (CX + 38, 180),
                    (CX + 44, 146), (CX + 20, 160), (CX, 156), (CX - 20, 160)], steps=6)
    p.part(beard, "#8a6a34", shade="#5f4a26", k=12)
    for dx, y, rot in ((-20, 178, -30), (18, 184, 30), (0, 202, 0)):
        p.part(ellipse(CX + dx, y, 6, 11, rot=rot), leaf, shade=False, light=False, lw=3.5)
    rim = smooth([(CX - 68, 150), (CX - 60, 104), (CX - 36, 78), (CX, 70), (CX + 36, 78), (CX + 60, 104),
                  (CX + 68, 150), (CX + 76, 100), (CX + 48, 56), (CX, 46), (CX - 48, 56), (CX - 76, 100)], steps=6)
    p.part(rim, moss, shade=False, light=False, lw=5)
    for dx in (-40, 0, 40):
        lf = rotate(ellipse(CX + dx, 58 + abs(dx) * 0.3, 12, 7), dx * 0.8 - 90 if dx == 0 else dx * 0.8, CX + dx,
                    58 + abs(dx) * 0.3)
        p.part(lf, leaf, shade=False, light=False, lw=4)
    return p


def barbarian():
    p = Pic(320, 320)
    fur, fur_d, red, hair = "#9a6a3e", "#6b4428", "#b2402a", "#d8562a"
    ground_shadow(p, rx=74)
    legs(p, SKIN_TAN, fur_d, top=240, bot=290, gap=22, w=26, bw=38)
    body = smooth([(CX - 48, 168), (CX - 56, 214), (CX - 46, 246), (CX + 46, 246), (CX + 56, 214), (CX + 48, 168)],
                  steps=8)
    p.part(body, SKIN_TAN, shade=skin_shade(SKIN_TAN), k=20)
    p.line([(CX - 14, 200), (CX - 4, 206)], skin_shade(SKIN_TAN), w=4)
    p.line([(CX + 14, 200), (CX + 4, 206)], skin_shade(SKIN_TAN), w=4)
    p.line([(CX - 40, 172), (CX + 44, 240)], "#5a3418", w=8)
    kilt = [(CX - 48, 232), (CX + 48, 232), (CX + 56, 266), (CX + 30, 258), (CX + 14, 270), (CX, 258),
            (CX - 14, 270), (CX - 30, 258), (CX - 56, 266)]
    p.part(kilt, red, light=False, k=8)
    p.part(rrect(CX - 50, 226, CX + 50, 238, 5), "#5a3418", shade=False, light=False, lw=5)
    p.part(circle(CX, 232, 9), "#ffc83a", shade=False, light=False, lw=4)
    # arms bare and thick; left holds the spear low, right grips it high
    limb(p, [(CX - 46, 184), (CX - 70, 206), (CX - 66, 232)], 30, SKIN_TAN, shade=skin_shade(SKIN_TAN))
    hand(p, CX - 64, 236, SKIN_TAN, 15)
    p.part(rrect(CX - 82, 208, CX - 54, 220, 3), fur_d, shade=False, light=False, lw=4)
    # fur mantle over the shoulders, jagged edge
    mantle = [(CX - 64, 176)]
    for i in range(9):
        x = CX - 56 + i * 14
        mantle.append((x, 196 if i % 2 == 0 else 206))
    mantle += [(CX + 64, 176), (CX + 40, 160), (CX - 40, 160)]
    p.part(smooth(mantle, steps=3), fur, shade=fur_d, k=10)
    # wild red hair, a beard and a horned helm
    hair_back = smooth([(CX - 66, 130), (CX - 76, 100), (CX - 60, 70), (CX + 60, 70), (CX + 76, 100), (CX + 66, 130),
                        (CX + 54, 110), (CX - 54, 110)], steps=5)
    p.part(hair_back, hair, shade=False, light=False)
    head(p, SKIN_TAN)
    eyes(p, brows="angry", dy=0.1)
    beard = smooth([(CX - 56, 120), (CX - 50, 156), (CX - 26, 180), (CX, 186), (CX + 26, 180), (CX + 50, 156),
                    (CX + 56, 120), (CX + 30, 144), (CX, 140), (CX - 30, 144)], steps=6)
    p.part(beard, hair, k=12)
    mouth(p, "grin", cy=HEAD[1] - 2)
    for sgn in (-1, 1):
        horn = ribbon([(CX + sgn * 48, 84), (CX + sgn * 76, 72), (CX + sgn * 86, 46), (CX + sgn * 80, 24)],
                      [22, 17, 9, 2])
        p.part(horn, "#f2e6c8", shade="#b8a47c", light=False, k=6)
        for t in (0.3, 0.55):
            x = CX + sgn * (48 + 40 * t)
            p.line([(x - 6, 86 - 40 * t - 8), (x + 8 * sgn, 86 - 40 * t + 8)], "#b8a47c", w=3.5)
    helm = smooth([(CX - 60, 100), (CX - 52, 70), (CX - 24, 54), (CX + 24, 54), (CX + 52, 70), (CX + 60, 100),
                   (CX, 92)], steps=8)
    p.part(helm, "#8d99ad", shade="#5d6a82", k=14)
    p.part(smooth([(CX - 64, 104), (CX - 60, 92), (CX, 86), (CX + 60, 92), (CX + 64, 104), (CX, 98)], steps=6),
           fur, shade=False, light=False, lw=5)
    # spear raised high in the right hand, ready to throw
    bx0, by0, tx, ty = CX + 48, 222, CX + 108, 74
    p.part(ribbon([(bx0, by0), (tx, ty)], [12, 12], steps=1), "#8a5228", shade="#5a3418", light=False, k=4)
    ux, uy = tx - bx0, ty - by0
    ln = math.hypot(ux, uy)
    ux, uy = ux / ln, uy / ln
    tip = [(tx + ux * 52, ty + uy * 52), (tx + ux * 16 - uy * 14, ty + uy * 16 + ux * 14), (tx - ux * 4, ty - uy * 4),
           (tx + ux * 16 + uy * 14, ty + uy * 16 - ux * 14)]
    p.part(smooth(tip, steps=4), "#dfe7f0", shade="#8d9bb0", light=False, k=6)
    for t in (0, 1):
        cx0, cy0 = tx - ux * (8 + t * 10), ty - uy * (8 + t * 10)
        p.part(ribbon([(cx0, cy0), (cx0 - 16 - t * 6, cy0 + 14 + t * 8)], [8, 5], steps=1), red, shade=False,
               light=False, lw=4)
    hy_ = 136
    hx_ = bx0 + (by0 - hy_) / (by0 - ty) * (tx - bx0)
    limb(p, [(CX + 46, 184), (CX + 70, 172), (hx_, hy_ + 8)], 30, SKIN_TAN, shade=skin_shade(SKIN_TAN))
    p.part(rrect(hx_ - 16, 160, hx_ + 12, 172, 3), fur_d, shade=False, light=False, lw=4)
    hand(p, hx_, hy_, SKIN_TAN, 15)
    return p


def ranger():
    p = Pic(320, 320)
    teal, teal_d, purple, lilac = "#1e8a8a", "#136060", "#7a3ab8", "#b07ae8"
    ground_shadow(p)
    cloak = smooth([(CX - 36, 160), (CX - 70, 230), (CX - 80, 288), (CX - 30, 278), (CX, 288), (CX + 30, 278),
                    (CX + 64, 284), (CX + 58, 226), (CX + 36, 160)], steps=8)
    p.part(cloak, purple, k=20)
    legs(p, "#2f3a4a", "#1f2430", top=236, bot=288, gap=18, w=24, bw=34)
    body = smooth([(CX - 36, 164), (CX - 42, 214), (CX - 38, 248), (CX + 38, 248), (CX + 42, 214), (CX + 36, 164)],
                  steps=8)
    p.part(body, teal, shade=teal_d, k=18)
    p.part(rrect(CX - 42, 226, CX + 42, 238, 5), "#3a2a3a", shade=False, light=False, lw=5)
    for i in range(3):
        p.part(rrect(CX - 34 + i * 14, 222, CX - 24 + i * 14, 242, 2), "#d8c060", shade=False, light=False, lw=3)
    limb(p, [(CX - 36, 180), (CX - 44, 206), (CX - 18, 222)], 22, teal, shade=teal_d)
    limb(p, [(CX + 36, 180), (CX + 44, 214), (CX + 18, 240)], 22, teal, shade=teal_d)
    # deep hood, masked face: only the sharp eyes show
    hood_back = smooth([(CX - 68, 150), (CX - 72, 84), (CX - 40, 44), (CX, 24), (CX + 40, 44), (CX + 72, 84),
                        (CX + 68, 150)], steps=8)
    p.part(hood_back, teal, shade=teal_d, k=16)
    head(p, SKIN)
    eyes(p, brows="angry", color="#3a1a5a")
    mask = smooth([(CX - 60, 124), (CX - 30, 130), (CX, 126), (CX + 30, 130), (CX + 60, 124), (CX + 56, 152),
                   (CX + 20, 172), (CX - 20, 172), (CX - 56, 152)], steps=6)
    p.part(mask, purple, shade="#552a88", k=10)
    p.line([(CX - 40, 144), (CX + 40, 144)], lilac, w=4)
    rim = smooth([(CX - 68, 150), (CX - 60, 100), (CX - 34, 72), (CX, 62), (CX + 34, 72), (CX + 60, 100),
                  (CX + 68, 150), (CX + 76, 96), (CX + 46, 50), (CX, 36), (CX - 46, 50), (CX - 76, 96)], steps=6)
    p.part(rim, teal, shade=False, light=False, lw=5)
    p.part(star(CX, 50, 10, 4, 4), lilac, shade=False, light=False, lw=3.5)
    # crossbow raised in both hands, aimed up: the wide bow arm reads at a glance
    p.part(ribbon([(CX, 268), (CX, 192)], [18, 15], steps=1), "#5a3418", shade="#3a2010", light=False, k=5)
    p.line([(CX - 78, 184), (CX, 236), (CX + 78, 184)], "#e8e0d0", w=3.5)
    prod = ribbon([(CX - 82, 180), (CX - 42, 198), (CX, 204), (CX + 42, 198), (CX + 82, 180)], [8, 12, 14, 12, 8])
    p.part(prod, "#9aa6b8", shade="#5d6a82", light=False, k=5)
    for sgn in (-1, 1):
        p.part(circle(CX + sgn * 82, 180, 6), lilac, shade=False, light=False, lw=4)
    draw_arrow(p, CX, 236, CX, 156, fletch=lilac)
    p.part(rrect(CX - 12, 196, CX + 12, 212, 4), "#3a2a3a", shade=False, light=False, lw=4.5)
    hand(p, CX - 16, 224, SKIN, 12)
    hand(p, CX + 16, 244, SKIN, 12)
    return p


HEROES = {
    0: knight,
    1: fire_wizard,
    2: frost_wizard,
    3: archer,
    4: fire_elf,
    5: frost_elf,
    10: dwarf,
    15: druid,
    22: barbarian,
    27: ranger,
}


def main():
    out = os.path.join(ROOT, "assets", "sprites", "heroes")
    for t, fn in sorted(HEROES.items()):
        fn().save(os.path.join(out, "%d.svg" % t))
    print("heroes:", ", ".join(str(t) for t in sorted(HEROES)))


if __name__ == "__main__":
    main()
