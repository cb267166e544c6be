#!/usr/bin/env python3
"""Draws the regular monsters as SVG, and holds the monster pieces and the goblin and skeleton
mini-bosses that bosses.py puts together with the rest of the bosses.

    assets/sprites/enemies/<LDS>.svg      regular monsters, 240 x 240

Standard library only. The game's SVG reader has no clip paths, gradients or
groups with effects, so every shade and highlight is cut to fit its part here,
in Python, and written out as plain paths with flat fills and opacity.

Monsters face the viewer: the same picture walks down from the top and up from
the bottom. The top 12 % of a regular monster's box stays clear for its life bar.
"""
import math
import os
from contextlib import contextmanager
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import svgkit  # noqa: E402
from svgkit import arc, area, bbox, circle, move, rotate, scale, star, _cr  # noqa: E402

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
    # shadows lean to a warm purple rather than to black, so colours stay lively
    return mix(c, "#48203f", 0.32)


def light_of(c):
    return mix(c, "#fffbea", 0.45)


WHITE = "#ffffff"
BLACK = "#1c1210"


# ---------------------------------------------------------------- geometry

def ellipse(cx, cy, rx, ry, rot=0.0, n=0):
    n = n or max(24, int((rx + ry) * 0.6))
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * ca - y * sa, cy + x * sa + y * ca))
    return pts


def rrect(x0, y0, x1, y1, r):
    r = max(0.01, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += arc(cx, cy, r, r, a0, a0 + 90, 5)
    return pts


def smooth(pts, closed=True, steps=7):
    return svgkit.smooth(pts, closed, steps)


def ribbon(center, widths, steps=6, caps=True):
    return svgkit.ribbon(center, widths, steps, caps)


def mirror(pts, cx=0.0):
    """The same shape flipped about the vertical line x = cx (winding kept)."""
    return [(2 * cx - x, y) for x, y in pts][::-1]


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
    """Sutherland-Hodgman: any simple polygon cut to a convex one."""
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


def halfplane(x0, y0, x1, y1, big=3000):
    """A large convex quad on one side of the line (x0,y0)->(x1,y1): the side to the left when y is up,
    i.e. the screen-right side of the direction of travel."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    nx, ny = dy, -dx
    a = (x0 - dx * big, y0 - dy * big)
    b = (x0 + dx * big, y0 + dy * big)
    return [a, b, (b[0] + nx * big, b[1] + ny * big), (a[0] + nx * big, a[1] + ny * big)]


def wobble(pts, amp, freq, phase=0.0):
    """Pushes a closed outline in and out along its normals: ragged, flickering edges."""
    c = centroid(pts)
    out = []
    n = len(pts)
    for i, (x, y) in enumerate(pts):
        dx, dy = x - c[0], y - c[1]
        ln = math.hypot(dx, dy) or 1
        k = amp * math.sin(phase + freq * 2 * math.pi * i / n)
        out.append((x + dx / ln * k, y + dy / ln * k))
    return out


def jag(p0, p1, n, amp, seed=1):
    """A zigzag from p0 to p1 (cracks, torn cloth)."""
    pts = [p0]
    for i in range(1, n):
        t = i / n
        x = p0[0] + (p1[0] - p0[0]) * t
        y = p0[1] + (p1[1] - p0[1]) * t
        dx, dy = p1[0] - p0[0], p1[1] - p0[1]
        ln = math.hypot(dx, dy) or 1
        s = ((i * 7919 + seed * 104729) % 97) / 97.0 - 0.5
        k = amp * (1 if i % 2 else -1) * (0.6 + 0.8 * abs(s))
        pts.append((x - dy / ln * k, y + dx / ln * k))
    pts.append(p1)
    return pts


def flame(cx, by, w, h, lean=0.0, tongues=3):
    """A flame standing on (cx, by), tips leaning by 'lean' * h sideways."""
    pts = [(cx - w * 0.5, by - h * 0.22), (cx - w * 0.42, by - h * 0.5)]
    for i in range(tongues):
        t = (i + 0.5) / tongues
        hx = cx - w * 0.42 + w * 0.84 * t
        top = h * (0.72 + 0.28 * (1 - abs(t - 0.5) * 2))
        pts.append((hx + lean * h * 0.9, by - top))
        if i < tongues - 1:
            pts.append((cx - w * 0.42 + w * 0.84 * (i + 1) / tongues + lean * h * 0.4, by - top * 0.6))
    pts += [(cx + w * 0.42, by - h * 0.5), (cx + w * 0.5, by - h * 0.22), (cx + w * 0.3, by), (cx - w * 0.3, by)]
    return smooth(pts, steps=5)


# ---------------------------------------------------------------- picture

def _n(v):
    s = "%.1f" % v
    return "0" if s in ("-0.0", "0.0") else (s[:-2] if s.endswith(".0") else s)


def _d(polys, closed=True):
    parts = []
    for pts in polys:
        if len(pts) < 2:
            continue
        parts.append("M" + " L".join(_n(x) + " " + _n(y) for x, y in pts) + (" Z" if closed else ""))
    return " ".join(parts)


class Pic:
    """A list of SVG paths. Shapes are given in local coordinates; at() places them
    (uniform scale + offset). Outlines keep their absolute width so every sprite of the
    game has the same line weight at 100 px per world unit; shading is worked out after
    placing, so the light always comes from the upper left."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []
        self.T = (1.0, 0.0, 0.0)
        self.ext = [1e9, 1e9, -1e9, -1e9]   # painted extent, to keep clear of the life bar

    def _grow(self, polys, pad=0.0):
        e = self.ext
        for pts in polys:
            for x, y in pts:
                e[0], e[1] = min(e[0], x - pad), min(e[1], y - pad)
                e[2], e[3] = max(e[2], x + pad), max(e[3], y + pad)

    @contextmanager
    def at(self, s=1.0, dx=0.0, dy=0.0):
        old = self.T
        s0, x0, y0 = old
        self.T = (s0 * s, x0 + s0 * dx, y0 + s0 * dy)
        try:
            yield self
        finally:
            self.T = old

    def tp(self, pts):
        s, dx, dy = self.T
        return [(dx + x * s, dy + y * s) for x, y in pts]

    # raw emitters take world coordinates
    def _fill(self, polys, color, op=1.0, evenodd=False):
        a = ' fill-rule="evenodd"' if evenodd else ""
        o = ' fill-opacity="%s"' % _n(op) if op < 1 else ""
        if op >= 0.2:
            self._grow(polys)
        self.items.append('<path d="%s" fill="%s"%s%s/>' % (_d(polys), color, o, a))

    def _stroke(self, pts, color, w, closed, op=1.0, cap="round"):
        o = ' stroke-opacity="%s"' % _n(op) if op < 1 else ""
        self._grow([pts], w / 2)
        self.items.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                          'stroke-linecap="%s"%s/>' % (_d([pts], closed), color, _n(w), cap, o))

    def fill(self, pts, color, op=1.0):
        self._fill([self.tp(pts)], color, op)

    def hole(self, outer, inner, color, op=1.0):
        """outer minus inner (even-odd), e.g. a ring."""
        self._fill([self.tp(outer), self.tp(inner)], color, op, evenodd=True)

    def outline(self, pts, lw=LW, closed=True, color=OUT):
        self._stroke(self.tp(pts), color, lw, closed)

    def line(self, pts, color=OUT, w=LW, op=1.0, cap="round"):
        """A drawn stroke that belongs to the shape (scales with it)."""
        self._stroke(self.tp(pts), color, w * self.T[0], False, op, cap)

    def shape(self, pts, color, lw=LW, op=1.0):
        self.fill(pts, color, op)
        if lw:
            self.outline(pts, lw)

    def part(self, pts, color, shade=True, light=True, k=None, lw=LW, op=1.0, sdir=(0.55, 1.0)):
        """A filled part: one darker crescent to the lower right, one highlight crescent
        to the upper left, then the outline."""
        w = self.tp(pts)
        x0, y0, x1, y1 = bbox(w)
        m = min(x1 - x0, y1 - y0)
        k = (k * self.T[0]) if k is not None else 0.2 * m
        self._fill([w], color, op)
        if shade:
            sc = shade_of(color) if shade is True else shade
            inner = clip(w, hull(move(w, -k * sdir[0], -k * sdir[1])))
            if len(inner) >= 3 and abs(area(inner)) > 1:
                self._fill([w, inner], sc, op, evenodd=True)
            else:
                self._fill([w], sc, op)
        if light:
            lc = light_of(color) if light is True else light
            cx, cy = centroid(w)
            q = clip(scale(w, 0.76, 0.78, cx - 0.05 * (x1 - x0), cy - 0.05 * (y1 - y0)), hull(w))
            if len(q) >= 3:
                kk = 0.17 * m
                inner = clip(q, hull(move(q, kk * 0.8, kk)))
                if len(inner) >= 3:
                    self._fill([q, inner], lc, op, evenodd=True)
        if lw:
            self._stroke(w, OUT, lw, True)

    def glow(self, cx, cy, r, color, core=None, rings=3, op=0.28):
        """Soft light without gradients: stacked translucent discs."""
        for i in range(rings, 0, -1):
            self.fill(circle(cx, cy, r * (0.45 + 0.55 * i / rings)), color, op)
        if core:
            self.fill(circle(cx, cy, r * 0.35), core)

    def svg(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
                % (self.w, self.h, self.w, self.h))
        return head + "\n" + "\n".join(self.items) + "\n</svg>\n"

    def save(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="ascii") as f:
            f.write(self.svg())


# ---------------------------------------------------------------- shared monster pieces
# Local frame of a standing monster: feet centre at (0, 0), up is -y.

def shadow(p, rx, cx=0.0, y=-2.0):
    p.fill(ellipse(cx, y, rx, min(rx * 0.16, 10)), OUT, 0.22)


def limb(p, pts, width, color, shade=True, lw=LW):
    p.part(ribbon(pts, width), color, shade=shade, light=False, k=(width[0] if isinstance(width, list) else width) * 0.3, lw=lw)


def claws(p, x, y, r, color="#f4ecd2", n=3, down=True, spread=0.9):
    """Small pointed claws or toes fanning out of a hand or foot."""
    for i in range(n):
        t = (i - (n - 1) / 2) * spread / max(1, n - 1) * 2
        ang = math.radians((90 if down else -90) + t * 35)
        bx, by = x + math.cos(ang) * r * 0.8, y + math.sin(ang) * r * 0.8
        tx, ty = x + math.cos(ang) * r * 1.45, y + math.sin(ang) * r * 1.45
        nx, ny = -math.sin(ang) * r * 0.28, math.cos(ang) * r * 0.28
        p.shape([(bx + nx, by + ny), (tx, ty), (bx - nx, by - ny)], color, lw=3.5)


def fist(p, x, y, r, color):
    p.part(circle(x, y, r), color, light=False, k=r * 0.45)
    p.line([(x - r * 0.45, y - r * 0.05), (x + r * 0.35, y - r * 0.25)], shade_of(color), w=r * 0.22)


def brows(p, cx, cy, gap, w, t, color=OUT, tilt=0.42):
    """Angry brows: thick wedges dipping towards the nose."""
    for sg in (-1, 1):
        x_in, x_out = cx + sg * gap * 0.35, cx + sg * (gap + w * 0.6)
        p.fill([(x_in, cy + t * 0.5), (x_out, cy - w * tilt), (x_out + sg * t * 0.2, cy - w * tilt - t),
                (x_in - sg * t * 0.3, cy - t * 0.55)], color)


def slit_eyes(p, cx, cy, gap, rx, ry, iris="#ffe14a", pupil=OUT, glow=None):
    for sg in (-1, 1):
        ex = cx + sg * gap
        if glow:
            p.glow(ex, cy, rx * 2.1, glow, rings=3, op=0.22)
        e = smooth([(ex - sg * rx, cy - ry * 0.15), (ex, cy - ry), (ex + sg * rx, cy - ry * 0.55),
                    (ex + sg * rx * 0.9, cy + ry * 0.5), (ex, cy + ry * 0.9)], steps=6)
        p.shape(e, iris, lw=4)
        p.fill(ellipse(ex + sg * rx * 0.12, cy, rx * 0.26, ry * 0.7), pupil)
        p.fill(circle(ex - rx * 0.35, cy - ry * 0.4, rx * 0.2), WHITE, 0.9)


def glow_eyes(p, cx, cy, gap, r, core, halo):
    for sg in (-1, 1):
        ex = cx + sg * gap
        p.glow(ex, cy, r * 2.6, halo, rings=3, op=0.26)
        p.fill(ellipse(ex, cy, r * 1.15, r * 0.95), halo)
        p.fill(ellipse(ex, cy, r * 0.6, r * 0.5), core)


def fang(p, x, y, w, h, up=True, color="#fbf4df", lw=3.5):
    tip = (x, y - h) if up else (x, y + h)
    p.shape([(x - w / 2, y), tip, (x + w / 2, y)], color, lw=lw)


def tusk(p, x, y, w, h, lean, color="#fbf0d0"):
    """A curved tusk rising from (x, y), bending outwards by 'lean'."""
    pts = smooth([(x - w / 2, y), (x - w * 0.3 + lean * 0.5, y - h * 0.6), (x + lean, y - h),
                  (x + w * 0.35 + lean * 0.6, y - h * 0.55), (x + w / 2, y)], steps=5)
    p.part(pts, color, light=False, k=w * 0.25, lw=4)


def rivets(p, pts, r=2.6, color="#dfe5ec"):
    for x, y in pts:
        p.fill(circle(x, y, r + 1.3), OUT)
        p.fill(circle(x, y, r), color)


def horn(p, base_x, base_y, sg, size, color, ridge=None, curl=1.0):
    """A horn growing sideways then up from a helmet or a skull; sg = -1 left, 1 right."""
    s = size
    c = [(base_x, base_y), (base_x + sg * s * 0.55, base_y - s * 0.1 * curl),
         (base_x + sg * s * 0.95, base_y - s * 0.55 * curl), (base_x + sg * s * 0.9, base_y - s * 1.05 * curl)]
    pts = ribbon(c, [s * 0.42, s * 0.34, s * 0.2, 0.5], steps=5, caps=False)
    p.part(pts, color, light=False, k=s * 0.1, lw=5)
    if ridge:
        for t in (0.3, 0.55):
            i = int(t * (len(pts) // 2))
            a, b = pts[i], pts[len(pts) - 1 - i]
            p.line([a, b], ridge, w=3)


def round_shield(p, x, y, r, wood, rim, boss, emblem=None):
    p.part(circle(x, y, r), rim, light=False, k=r * 0.16)
    p.part(circle(x, y, r * 0.82), wood, lw=4, k=r * 0.2)
    if emblem:
        emblem(p, x, y, r)
    else:
        for a in (-60, 0, 60):
            d = (math.cos(math.radians(a + 90)) * r * 0.8, math.sin(math.radians(a + 90)) * r * 0.8)
            p.line([(x + d[0] * 0.4, y + d[1] * 0.4), (x + d[0], y + d[1])], shade_of(wood), w=3)
    p.part(circle(x, y, r * 0.26), boss, light=True, k=r * 0.1, lw=4)
    rivets(p, [(x + math.cos(math.radians(a)) * r * 0.91, y + math.sin(math.radians(a)) * r * 0.91)
               for a in range(0, 360, 45)], r=2.2)


def blade(p, grip, tip, width, steel="#cfd8e2", edge=None, guard="#8a5a2e", handle="#6b3f22",
          curve=0.0, notch=False):
    """A sword or knife from the grip point to the tip; the hand is drawn on top afterwards."""
    gx, gy = grip
    tx, ty = tip
    dx, dy = tx - gx, ty - gy
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    hw = width / 2
    b0 = (gx + ux * ln * 0.14, gy + uy * ln * 0.14)
    mid = (gx + dx * 0.6 + nx * curve, gy + dy * 0.6 + ny * curve)
    pts = [(b0[0] + nx * hw, b0[1] + ny * hw)]
    pts += [(mid[0] + nx * hw * 1.05, mid[1] + ny * hw * 1.05)]
    if notch:
        pts += [(gx + dx * 0.78 + nx * hw * 0.35 + nx * curve * 0.8, gy + dy * 0.78 + ny * hw * 0.35 + ny * curve * 0.8)]
        pts += [(gx + dx * 0.84 + nx * hw * 1.1 + nx * curve * 0.7, gy + dy * 0.84 + ny * hw * 1.1 + ny * curve * 0.7)]
    pts += [(tx, ty), (mid[0] - nx * hw * 0.9, mid[1] - ny * hw * 0.9), (b0[0] - nx * hw, b0[1] - ny * hw)]
    p.part(pts, steel, light=False, k=hw * 0.7, sdir=(nx * 0.9, ny * 0.9))
    p.line([(b0[0] + nx * hw * 0.35, b0[1] + ny * hw * 0.35),
            (mid[0] + nx * hw * 0.45, mid[1] + ny * hw * 0.45)], light_of(steel), w=max(2.5, width * 0.16))
    if edge:
        p.line([(b0[0] - nx * hw * 0.55, b0[1] - ny * hw * 0.55), (mid[0] - nx * hw * 0.55, mid[1] - ny * hw * 0.55)],
               edge, w=max(2.5, width * 0.14))
    # handle and cross guard
    p.part(ribbon([(gx - ux * ln * 0.1, gy - uy * ln * 0.1), b0], width * 0.5), handle, light=False, k=2, lw=4.5)
    gw = width * 1.15
    p.part(ribbon([(b0[0] - nx * gw, b0[1] - ny * gw), (b0[0] + nx * gw, b0[1] + ny * gw)], width * 0.42),
           guard, light=False, k=2, lw=4.5)
    p.part(circle(gx - ux * ln * 0.12, gy - uy * ln * 0.12, width * 0.32), guard, light=False, k=1.5, lw=4)


def club(p, grip, tip, r0, r1, wood="#a8693a", spikes=0, spike_color="#c9d1da"):
    """A knobbly club widening from the grip towards the head, optional spikes."""
    gx, gy = grip
    tx, ty = tip
    dx, dy = tx - gx, ty - gy
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    if spikes:
        for i in range(spikes):
            t = 0.55 + 0.42 * (i // 2) / max(1, (spikes - 1) // 2)
            sg = 1 if i % 2 else -1
            cx, cy = gx + dx * t, gy + dy * t
            rr = r0 + (r1 - r0) * t
            bx, by = cx + nx * sg * rr * 0.8, cy + ny * sg * rr * 0.8
            sx, sy = cx + nx * sg * (rr + r1 * 0.7) + ux * 3, cy + ny * sg * (rr + r1 * 0.7) + uy * 3
            p.shape([(bx - ux * 5, by - uy * 5), (sx, sy), (bx + ux * 5, by + uy * 5)], spike_color, lw=3.5)
        p.shape([(tx - nx * 5 - ux * 4, ty - ny * 5 - uy * 4), (tx + ux * r1 * 0.9, ty + uy * r1 * 0.9),
                 (tx + nx * 5 - ux * 4, ty + ny * 5 - uy * 4)], spike_color, lw=3.5)
    c = [(gx - ux * 8, gy - uy * 8), (gx + dx * 0.5, gy + dy * 0.5), (tx - ux * r1 * 0.5, ty - uy * r1 * 0.5)]
    body = ribbon(c, [r0 * 2, r0 * 2.4, r1 * 2], steps=6)
    p.part(body, wood, light=False, k=r0 * 0.7)
    for t in (0.45, 0.7):
        cx, cy = gx + dx * t, gy + dy * t
        rr = r0 + (r1 - r0) * t
        p.line([(cx + nx * rr * 0.2, cy + ny * rr * 0.2), (cx + nx * rr * 0.7 + ux * 6, cy + ny * rr * 0.7 + uy * 6)],
               shade_of(wood), w=3)
    p.fill(ribbon([(gx + dx * 0.35 - nx * r0 * 0.5, gy + dy * 0.35 - ny * r0 * 0.5),
                   (gx + dx * 0.8 - nx * r1 * 0.5, gy + dy * 0.8 - ny * r1 * 0.5)], 4), light_of(wood), 0.9)


def axe(p, grip, top, head_size, haft="#8a5a32", steel="#b9c3ce", double=False):
    gx, gy = grip
    tx, ty = top
    dx, dy = tx - gx, ty - gy
    ln = math.hypot(dx, dy)
    ux, uy = dx / ln, dy / ln
    nx, ny = -uy, ux
    hs = head_size
    p.part(ribbon([(gx - ux * 22, gy - uy * 22), (tx, ty)], 9), haft, light=False, k=3, lw=5)
    for sg in ((-1, 1) if double else (1,)):
        hx, hy = tx - ux * hs * 0.35, ty - uy * hs * 0.35
        pts = smooth([(hx - ux * hs * 0.28, hy - uy * hs * 0.28),
                      (hx + nx * sg * hs * 0.55 - ux * hs * 0.5, hy + ny * sg * hs * 0.55 - uy * hs * 0.5),
                      (hx + nx * sg * hs * 0.95 - ux * hs * 0.75, hy + ny * sg * hs * 0.95 - uy * hs * 0.75),
                      (hx + nx * sg * hs * 1.05, hy + ny * sg * hs * 1.05),
                      (hx + nx * sg * hs * 0.95 + ux * hs * 0.75, hy + ny * sg * hs * 0.95 + uy * hs * 0.75),
                      (hx + nx * sg * hs * 0.55 + ux * hs * 0.45, hy + ny * sg * hs * 0.55 + uy * hs * 0.45),
                      (hx + ux * hs * 0.28, hy + uy * hs * 0.28)], steps=4)
        p.part(pts, steel, k=hs * 0.18)
        ex = [(hx + nx * sg * hs * 0.93 - ux * hs * 0.62, hy + ny * sg * hs * 0.93 - uy * hs * 0.62),
              (hx + nx * sg * hs * 1.0, hy + ny * sg * hs * 1.0),
              (hx + nx * sg * hs * 0.93 + ux * hs * 0.62, hy + ny * sg * hs * 0.93 + uy * hs * 0.62)]
        p.line(smooth(ex, closed=False, steps=4), light_of(steel), w=3.5)
    p.part(circle(tx - ux * hs * 0.35, ty - uy * hs * 0.35, 6), "#6d7681", light=False, k=2, lw=4)


# ---------------------------------------------------------------- goblins (sub-location 0)

GOB = "#86c440"
GOB_EAR = "#d98a7a"
LEATHER = "#9c5f34"
BURLAP = "#c9a263"
IRON = "#9aa5b1"
DARK_IRON = "#575468"
CRIMSON = "#d8283e"
GOLD = "#ffc83a"
IVORY = "#f3e6c4"
MOUTH = "#6a1f22"


def goblin_head(p, skin=GOB, eyes="#ffe14a", glow=None, paint=None, ear_len=1.0):
    """Goblin head centred near (0, -150): wide face, long ears, hooked nose, fanged grin."""
    for sg in (-1, 1):
        el = ear_len
        ear = smooth([(sg * 36, -164), (sg * (36 + 34 * el), -176), (sg * (36 + 68 * el), -190),
                      (sg * (36 + 48 * el), -154), (sg * (36 + 22 * el), -138), (sg * 38, -140)], steps=5)
        p.part(ear if sg > 0 else ear[::-1], skin, light=False, k=8)
        inner = smooth([(sg * 44, -160), (sg * (44 + 40 * el), -180), (sg * (42 + 30 * el), -154),
                        (sg * 46, -146)], steps=4)
        p.fill(inner, GOB_EAR, 0.85)
    head = smooth([(-40, -170), (-20, -188), (20, -188), (40, -170), (47, -146), (34, -123), (0, -114),
                   (-34, -123), (-47, -146)], steps=6)
    p.part(head, skin, k=12)
    if paint:
        for sg in (-1, 1):
            p.fill([(sg * 10, -148), (sg * 34, -150), (sg * 38, -141), (sg * 14, -141)], paint, 0.95)
    slit_eyes(p, 0, -154, 17, 11, 9, iris=eyes, glow=glow)
    brows(p, 0, -164, 15, 24, 7)
    nose = smooth([(-6, -154), (6, -154), (10, -138), (0, -131), (-10, -138)], steps=5)
    p.part(nose, skin, light=False, k=4, lw=4.5)
    mouth = smooth([(-28, -133), (0, -128), (28, -133), (19, -120), (0, -116), (-19, -120)], steps=6)
    p.shape(mouth, MOUTH, lw=4.5)
    for x in (-14, -5, 4, 13):
        fang(p, x, -130.5, 6, -5, up=False, lw=2.5)
    for sg in (-1, 1):
        fang(p, sg * 13, -117.5, 8, 12, up=True, lw=3)


def goblin_body(p, level, wide):
    skin = GOB
    w = wide
    # legs and splayed feet
    for sg in (-1, 1):
        limb(p, [(sg * 16, -58), (sg * 27, -34), (sg * 22, -12)], 17, skin)
    for sg in (-1, 1):
        foot = smooth([(sg * 8, -6), (sg * 14, -17), (sg * 32, -16), (sg * 47, -6), (sg * 40, 1), (sg * 12, 1)], steps=5)
        p.part(foot if sg > 0 else foot[::-1], skin, light=False, k=5)
    # what it wears below the waist
    if level == 0:
        cloth = [(-32, -66), (32, -66), (27, -30), (9, -38), (0, -26), (-9, -38), (-27, -30)]
        p.part(cloth, BURLAP, light=False, k=6)
    else:
        shorts = smooth([(-37 * w, -68), (37 * w, -68), (39 * w, -40), (12, -40), (0, -50), (-12, -40),
                         (-39 * w, -40)], steps=3)
        p.part(shorts, LEATHER if level < 3 else "#6e3a2c", light=False, k=6)
    torso = smooth([(-28 * w, -118), (28 * w, -118), (40 * w, -96), (44 * w, -72), (34 * w, -52), (-34 * w, -52),
                    (-44 * w, -72), (-40 * w, -96)], steps=6)
    p.part(torso, skin, k=11)
    if level == 0:
        # bare pot belly with a navel, rope belt
        p.line(arc(0, -80, 16, 8, 200, 340, 8), shade_of(skin), w=3)
        p.fill(ellipse(0, -70, 3, 2.4), shade_of(skin))
        p.part(ribbon([(-36, -64), (0, -60), (36, -64)], 6), "#b2874a", shade=False, light=False, lw=4)
    elif level == 1:
        strap = [(-30 * w, -116), (-22 * w, -118), (36 * w, -66), (26 * w, -60)]
        p.part(strap, LEATHER, light=False, k=3, lw=4.5)
        rivets(p, [(-14, -100), (4, -85), (20, -72)], r=2.4)
    else:
        plate_c = IRON if level == 2 else DARK_IRON
        plate = smooth([(-33 * w, -114), (33 * w, -114), (42 * w, -86), (36 * w, -58), (-36 * w, -58),
                        (-42 * w, -86)], steps=5)
        p.part(plate, plate_c, k=10)
        if level == 3:
            p.outline(smooth([(-26 * w, -106), (26 * w, -106), (33 * w, -84), (28 * w, -66), (-28 * w, -66),
                              (-33 * w, -84)], steps=5), lw=3.5, color=GOLD)
            sash = [(-38 * w, -108), (-24 * w, -114), (40 * w, -70), (30 * w, -60)]
            p.part(sash, CRIMSON, light=False, k=4, lw=4.5)
        else:
            p.line([(0, -110), (0, -62)], shade_of(plate_c), w=4)
            rivets(p, [(-26 * w, -104), (26 * w, -104), (-30 * w, -70), (30 * w, -70)])
    p.part(rrect(-41 * w, -68, 41 * w, -57, 4), LEATHER if level < 3 else "#4a2a22", shade=False, light=False, lw=4.5)
    p.part(rrect(-8, -70, 8, -55, 3), GOLD if level == 3 else "#c9b27a", light=False, k=2, lw=4)


def goblin(level, sc):
    p = Pic(240, 240)
    w = (1.0, 1.04, 1.2, 1.24)[level]
    with p.at(sc, 120, 228):
        shadow(p, 60 * w)
        if level == 3:
            cape = [(-34 * w, -118), (34 * w, -118), (66 * w, -96), (84, -18), (56, -30), (32, -12), (10, -26),
                    (-10, -12), (-32, -26), (-56, -12), (-84, -18), (-66 * w, -96)]
            p.part(cape, CRIMSON, light=False, k=10)
        goblin_body(p, level, w)
        skin = GOB
        # the left arm (viewer's left)
        if level == 0:
            for sg in (-1, 1):
                limb(p, [(sg * 30, -110), (sg * 50, -96), (sg * 56, -118)], [17, 16, 14], skin)
                p.part(circle(sg * 56, -122, 11), skin, light=False, k=4)
                claws(p, sg * 56, -126, 9, n=3, down=False, spread=0.8)
        else:
            if level == 2:
                limb(p, [(-30 * w, -110), (-50 * w, -94), (-46 * w, -76)], [18, 17, 16], skin)
                round_shield(p, -50 * w, -80, 30, "#b07a44", IRON, "#c9d1da")
            else:
                limb(p, [(-30 * w, -110), (-50 * w, -90), (-54 * w, -66)], [17, 16, 14], skin)
                p.part(circle(-54 * w, -62, 11), skin, light=False, k=4)
                claws(p, -54 * w, -58, 9, n=3, down=True, spread=0.8)
            limb(p, [(30 * w, -110), (54 * w, -100), (62 * w, -114)], [17, 16, 15], skin)
        if level >= 2:
            pc = IRON if level == 2 else DARK_IRON
            for sg in (-1, 1):
                pd = ellipse(sg * 36 * w, -110, 21, 15, sg * 12)
                if level == 3:
                    fang(p, sg * 46 * w, -118, 12, 20, color=IVORY)
                p.part(pd, pc, k=6)
        def weapon():
            # drawn after the head so the blade passes in front of the ear
            if level == 1:
                blade(p, (62 * w, -114), (86, -182), 13, steel="#c7a98e", edge="#e9dccb", guard="#7a4a26",
                      curve=3, notch=True)
            elif level == 2:
                club(p, (62 * w, -114), (88, -186), 6, 14, spikes=4)
            else:
                blade(p, (62 * w, -114), (98, -200), 18, steel="#c3cdd8", edge=WHITE, guard=GOLD,
                      handle=CRIMSON, curve=12, notch=True)
            p.part(circle(62 * w, -112, 11.5), skin, light=False, k=4)

        # head and headgear
        if level == 0:
            goblin_head(p)
        elif level == 1:
            goblin_head(p)
            cap = smooth([(-45, -160), (-40, -184), (0, -200), (40, -184), (45, -160), (0, -170)], steps=6)
            p.part(cap, LEATHER, k=8)
            p.part(ribbon([(-47, -162), (0, -171), (47, -162)], 10), IRON, light=False, k=3, lw=4.5)
            rivets(p, [(-30, -166), (0, -170), (30, -166)], r=2.2)
            p.part(circle(0, -202, 6), IRON, light=False, k=2, lw=4.5)
        elif level == 2:
            goblin_head(p)
            helm = smooth([(-49, -158), (-44, -190), (0, -208), (44, -190), (49, -158), (0, -168)], steps=6)
            p.shape([(-4, -214), (0, -230), (4, -214)], IRON, lw=4)
            p.part(helm, IRON, k=10)
            p.part(ribbon([(-51, -160), (0, -169), (51, -160)], 11), shade_of(IRON), light=False, k=3, lw=4.5)
            p.part(rrect(-5, -172, 5, -138, 2.5), IRON, light=False, k=2, lw=4.5)
            rivets(p, [(-34, -163), (-17, -167), (17, -167), (34, -163)], r=2.2)
        else:
            goblin_head(p, eyes="#ffb21a", glow="#ffd23a", paint=CRIMSON)
            for sg in (-1, 1):
                horn(p, sg * 38, -184, sg, 46, GOLD, ridge=shade_of(GOLD))
            crest = [(-10, -196), (-14, -226), (-4, -218), (0, -236), (6, -218), (14, -228), (11, -196)]
            p.part(crest, CRIMSON, light=False, k=4)
            helm = smooth([(-49, -160), (-44, -190), (0, -206), (44, -190), (49, -160), (0, -170)], steps=6)
            p.part(helm, DARK_IRON, k=10)
            p.part(ribbon([(-51, -162), (0, -171), (51, -162)], 11), GOLD, light=False, k=3, lw=4.5)
            rivets(p, [(-34, -163), (0, -170), (34, -163)], r=2.2, color=CRIMSON)
        if level:
            weapon()
    return p


# ---------------------------------------------------------------- skeleton raiders (sub-location 1)

BONE = "#eee2c4"
RUST = "#b4582c"
RUST_IRON = "#8e6450"
RAG = "#7a3a34"
EMBER = "#ff8a2a"
GHOST = "#39f0c0"


def bone(p, a, b, w, color=BONE, knob=True):
    """A long bone with knobbly ends."""
    p.part(ribbon([a, b], w), color, light=False, k=w * 0.3, lw=5)
    if knob:
        for (x, y) in (a, b):
            p.part(circle(x, y, w * 0.62), color, light=False, k=w * 0.25, lw=4.5)


def bone_hand(p, x, y, r, color=BONE, up=False):
    p.part(ellipse(x, y, r, r * 0.85), color, light=False, k=r * 0.3, lw=4.5)
    for i in (-1, 0, 1):
        d = -1 if up else 1
        p.line([(x + i * r * 0.55, y + d * r * 0.5), (x + i * r * 0.75, y + d * r * 1.45)], OUT, w=r * 0.75)
        p.line([(x + i * r * 0.55, y + d * r * 0.5), (x + i * r * 0.75, y + d * r * 1.45)], color, w=r * 0.4)


def skull(p, cx, cy, r, eye_core=EMBER, eye_halo=None, tusks=True, cracks=True, jaw_open=0.0, color=BONE):
    """An orc's skull: wide cranium, deep sockets, heavy jaw with lower tusks."""
    jaw = smooth([(cx - r * 0.62, cy + r * 0.32), (cx + r * 0.62, cy + r * 0.32), (cx + r * 0.58, cy + r * (0.72 + jaw_open)),
                  (cx + r * 0.3, cy + r * (0.92 + jaw_open)), (cx - r * 0.3, cy + r * (0.92 + jaw_open)),
                  (cx - r * 0.58, cy + r * (0.72 + jaw_open))], steps=5)
    p.part(jaw, color, light=False, k=r * 0.14)
    cran = smooth([(cx - r * 0.98, cy - r * 0.1), (cx - r * 0.78, cy - r * 0.78), (cx, cy - r * 1.04),
                   (cx + r * 0.78, cy - r * 0.78), (cx + r * 0.98, cy - r * 0.1), (cx + r * 0.72, cy + r * 0.42),
                   (cx + r * 0.5, cy + r * 0.55), (cx - r * 0.5, cy + r * 0.55), (cx - r * 0.72, cy + r * 0.42)], steps=6)
    p.part(cran, color, k=r * 0.2)
    # teeth: a row of square teeth where skull meets jaw
    ty = cy + r * 0.55
    p.fill(rrect(cx - r * 0.5, ty - r * 0.06, cx + r * 0.5, ty + r * (0.26 + jaw_open), r * 0.06), OUT)
    n = 6
    for i in range(n):
        x0 = cx - r * 0.46 + i * r * 0.92 / n
        p.fill(rrect(x0 + 1, ty - r * 0.02, x0 + r * 0.92 / n - 1, ty + r * 0.13, 1.5), color)
        p.fill(rrect(x0 + 1, ty + r * (0.1 + jaw_open), x0 + r * 0.92 / n - 1, ty + r * (0.23 + jaw_open), 1.5), color)
    if tusks:
        for sg in (-1, 1):
            tusk(p, cx + sg * r * 0.46, cy + r * (0.72 + jaw_open), r * 0.2, r * 0.55, sg * r * 0.12)
    # sockets, brow ridge, nose hole
    for sg in (-1, 1):
        ex = cx + sg * r * 0.38
        sock = smooth([(ex - sg * r * 0.26, cy - r * 0.1), (ex + sg * r * 0.3, cy - r * 0.2),
                       (ex + sg * r * 0.3, cy + r * 0.12), (ex, cy + r * 0.24), (ex - sg * r * 0.22, cy + r * 0.14)], steps=5)
        p.fill(sock, OUT)
        if eye_halo:
            p.glow(ex, cy + r * 0.02, r * 0.42, eye_halo, rings=3, op=0.3)
            p.fill(circle(ex, cy + r * 0.02, r * 0.13), eye_halo)
            p.fill(circle(ex, cy + r * 0.02, r * 0.07), WHITE)
        else:
            p.fill(circle(ex, cy + r * 0.03, r * 0.1), eye_core)
            p.fill(circle(ex - r * 0.03, cy, r * 0.04), "#ffe7a0")
        p.fill([(cx + sg * r * 0.1, cy - r * 0.18), (cx + sg * r * 0.72, cy - r * 0.32),
                (cx + sg * r * 0.7, cy - r * 0.22), (cx + sg * r * 0.12, cy - r * 0.08)], OUT)
    p.fill([(cx - r * 0.12, cy + r * 0.42), (cx, cy + r * 0.2), (cx + r * 0.12, cy + r * 0.42), (cx, cy + r * 0.36)], OUT)
    if cracks:
        p.line([(cx + r * 0.2, cy - r * 0.98), (cx + r * 0.3, cy - r * 0.78), (cx + r * 0.18, cy - r * 0.66),
                (cx + r * 0.32, cy - r * 0.5)], OUT, w=2.6)


def ribcage(p, cx, top, bot, hw, color=BONE):
    """Spine and ribs drawn as bone bands with dark gaps."""
    cage = smooth([(cx - hw * 0.7, top), (cx + hw * 0.7, top), (cx + hw, top + (bot - top) * 0.45),
                   (cx + hw * 0.8, bot), (cx - hw * 0.8, bot), (cx - hw, top + (bot - top) * 0.45)], steps=6)
    p.part(cage, color, light=False, k=hw * 0.15)
    h = bot - top
    for i, f in enumerate((0.3, 0.55, 0.8)):
        y = top + h * f
        for sg in (-1, 1):
            gap = [(cx + sg * hw * 0.16, y - h * 0.05), (cx + sg * hw * 0.55, y - h * 0.1),
                   (cx + sg * hw * (0.82 - 0.05 * i), y - h * 0.02)]
            p.line(smooth(gap, closed=False, steps=4), OUT, w=max(3.0, h * 0.075))
    p.part(rrect(cx - hw * 0.1, top + 2, cx + hw * 0.1, bot - 2, hw * 0.08), color, light=False, k=2, lw=3.5)


def pelvis(p, cx, y, hw, color=BONE):
    pel = smooth([(cx - hw, y - 8), (cx - hw * 0.3, y - 12), (cx, y - 6), (cx + hw * 0.3, y - 12), (cx + hw, y - 8),
                  (cx + hw * 0.7, y + 8), (cx, y + 4), (cx - hw * 0.7, y + 8)], steps=4)
    p.part(pel, color, light=False, k=4, lw=5)


def rag_skirt(p, top, hw, bottom, color=RAG, teeth=5):
    pts = [(-hw, top), (hw, top)]
    for i in range(teeth * 2 + 1):
        x = hw - 2 * hw * i / (teeth * 2)
        y = bottom - (0 if i % 2 == 0 else (bottom - top) * 0.38) + ((i * 37) % 7 - 3)
        pts.append((x * (1.08 if i % 2 == 0 else 1.0), y))
    p.part(pts, color, light=False, k=6)


def rust_spots(p, pts, color=RUST):
    for (x, y, r) in pts:
        p.fill(ellipse(x, y, r, r * 0.7, 20), color, 0.9)


def skeleton(level, sc):
    p = Pic(240, 240)
    w = (1.0, 1.04, 1.22, 1.26)[level]
    armour = RUST_IRON if level < 3 else "#3e3a44"
    with p.at(sc, 120, 228):
        shadow(p, 54 * w)
        if level == 3:
            cape = [(-40 * w, -118), (40 * w, -118), (80, -20), (56, -34), (38, -10), (14, -30), (-8, -8),
                    (-30, -30), (-54, -10), (-80, -22)]
            p.part(cape, "#1f8a78", light=False, k=10)
        # legs
        for sg in (-1, 1):
            bone(p, (sg * 15, -58), (sg * 19, -32), 10 * w ** 0.5)
            bone(p, (sg * 19, -32), (sg * 17, -12), 9 * w ** 0.5)
            foot = smooth([(sg * 6, -4), (sg * 12, -14), (sg * 26, -13), (sg * 34, -4), (sg * 28, 1), (sg * 8, 1)], steps=4)
            p.part(foot if sg > 0 else foot[::-1], BONE, light=False, k=4, lw=5)
        if level >= 2:
            for sg in (-1, 1):
                p.part(rrect(sg * 19 - 10, -36, sg * 19 + 10, -16, 4), armour, light=False, k=3, lw=4.5)
        pelvis(p, 0, -60, 26 * w)
        rag_skirt(p, -66, 30 * w, -30 if level else -36, RAG if level < 3 else "#1f8a78")
        # spine between pelvis and ribs
        for y in (-80, -72):
            p.part(rrect(-6, y - 4, 6, y + 4, 3), BONE, light=False, k=2, lw=4)
        if level < 2:
            ribcage(p, 0, -118, -82, 30 * w)
        else:
            plate = smooth([(-34 * w, -120), (34 * w, -120), (42 * w, -92), (34 * w, -70), (0, -64), (-34 * w, -70),
                            (-42 * w, -92)], steps=5)
            p.part(plate, armour, k=9)
            if level == 2:
                rust_spots(p, [(-18, -104, 7), (16, -84, 9), (24, -108, 5), (-10, -80, 5)])
                rivets(p, [(-28 * w, -110), (28 * w, -110), (-30 * w, -84), (30 * w, -84)], color="#d9a47a")
            else:
                # a ghost-fire rune across the chest
                p.glow(0, -96, 18, GHOST, rings=2, op=0.25)
                p.line([(0, -112), (-9, -96), (9, -92), (0, -76)], GHOST, w=5)
                p.outline(smooth([(-28 * w, -112), (28 * w, -112), (34 * w, -92), (28 * w, -76), (0, -71),
                                  (-28 * w, -76), (-34 * w, -92)], steps=5), lw=3, color=GOLD)
        if level >= 1:
            p.part(rrect(-34 * w, -70, 34 * w, -60, 4), "#5a3426", shade=False, light=False, lw=4.5)
            p.part(rrect(-7, -72, 7, -58, 3), RUST, light=False, k=2, lw=4)
        # left arm
        if level == 0:
            for sg in (-1, 1):
                bone(p, (sg * 30, -112), (sg * 46, -94), 9)
                bone(p, (sg * 46, -94), (sg * 52, -116), 8)
                bone_hand(p, sg * 53, -124, 9, up=True)
        else:
            bone(p, (-30 * w, -112), (-46 * w, -90), 9)
            if level == 2:
                bone(p, (-46 * w, -90), (-44 * w, -74), 8)
                round_shield(p, -48 * w, -80, 30, RUST_IRON, "#6a4a3c", "#c48a60",
                             emblem=lambda p, x, y, r: skull(p, x, y + 2, r * 0.42, tusks=False, cracks=False))
            else:
                bone(p, (-46 * w, -90), (-50 * w, -68), 8)
                bone_hand(p, -50 * w, -62, 9)
            bone(p, (30 * w, -112), (52 * w, -100), 9)
            bone(p, (52 * w, -100), (60 * w, -112), 8)
        if level >= 2:
            for sg in (-1, 1):
                for k in (-1, 1):
                    fang(p, sg * (40 + 6 * k) * w, -120, 9, 16, color="#cfc6b4")
                p.part(ellipse(sg * 38 * w, -112, 21, 15, sg * 12), armour, k=6)
        # skull and headgear
        r = 36
        hy = -150
        if level < 3:
            skull(p, 0, hy, r, tusks=level >= 1)
        else:
            for sg in (-1, 1):
                horn(p, sg * 34, -176, sg, 48, "#d8cba8", ridge="#a99a78")
            skull(p, 0, hy, r, eye_halo=GHOST)
        if level == 1:
            pot = smooth([(-40, -160), (-36, -184), (0, -194), (36, -184), (40, -160), (0, -166)], steps=6)
            p.part(pot, RUST_IRON, k=8)
            p.part(ribbon([(-44, -160), (0, -166), (44, -160)], 9), "#6a4a3c", light=False, k=3, lw=4.5)
            rust_spots(p, [(-16, -180, 6), (18, -176, 4)])
            p.line([(6, -192), (12, -182), (8, -176)], OUT, w=2.5)
        elif level == 2:
            helm = smooth([(-42, -158), (-38, -186), (0, -198), (38, -186), (42, -158), (0, -166)], steps=6)
            p.shape([(-5, -194), (0, -222), (5, -194)], "#c48a60", lw=4)
            p.part(helm, RUST_IRON, k=9)
            for sg in (-1, 1):
                cheek = [(sg * 40, -164), (sg * 44, -140), (sg * 34, -128), (sg * 28, -150)]
                p.part(cheek if sg > 0 else cheek[::-1], RUST_IRON, light=False, k=3, lw=4.5)
            p.part(ribbon([(-44, -160), (0, -167), (44, -160)], 9), "#6a4a3c", light=False, k=3, lw=4.5)
            rust_spots(p, [(-18, -182, 6), (20, -176, 5)])
        elif level == 3:
            helm = smooth([(-42, -160), (-38, -186), (0, -200), (38, -186), (42, -160), (0, -170)], steps=6)
            p.part(helm, armour, k=9)
            p.part(ribbon([(-44, -162), (0, -171), (44, -162)], 9), GOLD, light=False, k=3, lw=4.5)
            p.part(star(0, -186, 9, 4, 4), GHOST, shade=False, light=False, lw=3.5)
        # the weapon hand goes last so the weapon crosses in front of the skull's side
        if level == 1:
            blade(p, (60 * w, -114), (80, -184), 13, steel="#b98a6a", edge="#dcc2a6", guard="#6a4a3c",
                  handle="#4a2a20", notch=True)
            bone_hand(p, 60 * w, -112, 9)
        elif level == 2:
            axe(p, (60 * w, -114), (76, -186), 30, steel="#a7826a")
            bone_hand(p, 60 * w, -112, 9)
        elif level == 3:
            axe(p, (62 * w, -112), (84, -206), 38, haft="#2a2630", steel="#9aa3b5", double=True)
            p.part(circle(84, -212, 7), GHOST, light=False, k=2, lw=4)
            bone_hand(p, 62 * w, -110, 9.5)
    return p


# ---------------------------------------------------------------- frost trolls (sub-location 2)

TROLL = "#8aaee8"
FUR = "#8266c6"
FROST = "#eef8ff"
ICE = "#aee6ff"
STEEL = "#7f8fb8"
MAGENTA = "#ff4fb8"
CYAN = "#7ff6ff"


def crystal(p, x, y, w, h, color=ICE, ang=0.0, lw=4.5):
    """An ice crystal standing on (x, y), pointing 'ang' degrees from straight up (clockwise)."""
    pts = [(-w / 2, 0), (-w / 2, -h * 0.7), (0, -h), (w / 2, -h * 0.7), (w / 2, 0), (0, h * 0.12)]
    pts = rotate([(x + a, y + b) for a, b in pts], ang, x, y)
    p.part(pts, color, light=False, k=w * 0.22, lw=lw)
    facet = rotate([(x - w * 0.18, y - h * 0.12), (x - w * 0.18, y - h * 0.66)], ang, x, y)
    p.line(facet, WHITE, w=max(2.0, w * 0.16), op=0.9)


def fur_band(p, pts, width, color=FUR, tufts=9):
    """A fur rim: a thick band with a tufted lower edge."""
    c = smooth(pts, closed=False, steps=6)
    band = ribbon(pts, width)
    p.part(wobble(band, width * 0.12, tufts * 2), color, light=False, k=width * 0.25, lw=4.5)


def troll_head(p, skin=TROLL, eyes=FROST, glow=None, hair=True, paint=None):
    for sg in (-1, 1):
        ear = [(sg * 36, -156), (sg * 62, -166), (sg * 42, -138)]
        p.part(smooth(ear if sg > 0 else ear[::-1], steps=4), skin, light=False, k=4, lw=5)
    if hair:
        # frost-stiff hair: a fan of icicles
        for x, a, h in ((-24, -40, 22), (-13, -20, 30), (0, 0, 36), (13, 20, 30), (24, 40, 22)):
            crystal(p, x, -170, 13, h, FROST, a)
    head = smooth([(-30, -174), (0, -182), (30, -174), (42, -152), (48, -128), (34, -112), (0, -108),
                   (-34, -112), (-48, -128), (-42, -152)], steps=6)
    p.part(head, skin, k=12)
    if paint:
        for sg in (-1, 1):
            for dy in (0, 8):
                p.line([(sg * 22, -136 + dy), (sg * 38, -140 + dy)], paint, w=4.5)
    # heavy brow shelf over small eyes
    for sg in (-1, 1):
        ex = sg * 15
        if glow:
            glow_eyes(p, ex, -149, 0, 5.2, WHITE, glow)
        else:
            p.shape(ellipse(ex, -149, 7.5, 6.5), eyes, lw=3.5)
            p.fill(circle(ex + sg * 1.5, -148, 3.2), OUT)
    brow = smooth([(-36, -158), (-18, -156), (0, -150), (18, -156), (36, -158), (32, -166), (0, -160), (-32, -166)],
                  steps=4)
    p.part(brow, shade_of(skin), shade=False, light=False, lw=4.5)
    nose = smooth([(-8, -150), (8, -150), (14, -136), (8, -129), (-8, -129), (-14, -136)], steps=5)
    p.part(nose, skin, light=False, k=5, lw=4.5)
    # underbite: lower jaw juts out, tusks rise past the lip
    mouth = smooth([(-26, -124), (0, -121), (26, -124), (20, -115), (0, -112), (-20, -115)], steps=5)
    p.shape(mouth, MOUTH, lw=4.5)
    for x in (-9, 0, 9):
        fang(p, x, -114, 6, 5, up=True, lw=2.5)
    for sg in (-1, 1):
        tusk(p, sg * 19, -114, 9, 20, sg * 3)


def ram_horn(p, cx, cy, sg, r, color, ridge=None):
    """A ram's horn curling outwards and down around the side of the head, drawn as a
    tapering stroke: all outline segments first, then the fill segments over them."""
    n = 16
    pts, widths = [], []
    for i in range(n + 1):
        t = i / n
        a = math.radians(-160 + 320 * t)
        rr = r * (1.0 - 0.6 * t)
        pts.append((cx + sg * math.cos(a) * rr, cy + math.sin(a) * rr))
        widths.append(r * (0.75 - 0.5 * t))
    for pass_ in range(3):
        for i in range(n):
            seg = [pts[i], pts[i + 1]]
            if pass_ == 0:
                p.line(seg, OUT, w=widths[i] + 2 * LW / p.T[0])
            elif pass_ == 1:
                p.line(seg, color, w=widths[i])
            else:
                off = widths[i] * 0.22
                p.line([(x - sg * off * 0.4, y - off) for x, y in seg], light_of(color), w=widths[i] * 0.25)
    if ridge:
        for i in range(2, n - 1, 3):
            a = math.radians(-160 + 320 * i / n)
            rr = r * (1.0 - 0.6 * i / n)
            w2 = widths[i] * 0.45
            p.line([(cx + sg * math.cos(a) * (rr - w2), cy + math.sin(a) * (rr - w2)),
                    (cx + sg * math.cos(a) * (rr + w2), cy + math.sin(a) * (rr + w2))], ridge, w=3)


def ice_club(p, grip, tip, size, handle="#7a5236", color=ICE):
    gx, gy = grip
    tx, ty = tip
    ang = math.degrees(math.atan2(tx - gx, -(ty - gy)))
    p.part(ribbon([(gx - (tx - gx) * 0.12, gy - (ty - gy) * 0.12), (tx, ty)], 10), handle, light=False, k=3, lw=5)
    for da, hh, ww, off in ((-38, 0.8, 0.5, 0.35), (38, 0.8, 0.5, 0.35), (-14, 1.1, 0.6, 0.2), (14, 1.0, 0.55, 0.25),
                            (0, 1.35, 0.7, 0.0)):
        cx = tx - (tx - gx) / math.hypot(tx - gx, ty - gy) * size * off
        cy = ty - (ty - gy) / math.hypot(tx - gx, ty - gy) * size * off
        crystal(p, cx, cy, size * ww, size * hh, color, ang + da)


def troll_body(p, level, w, skin=TROLL):
    for sg in (-1, 1):
        limb(p, [(sg * 20, -54), (sg * 26, -32), (sg * 24, -14)], 24, skin)
    for sg in (-1, 1):
        foot = smooth([(sg * 6, -6), (sg * 12, -20), (sg * 36, -20), (sg * 50, -6), (sg * 44, 2), (sg * 10, 2)], steps=5)
        p.part(foot if sg > 0 else foot[::-1], skin, light=False, k=6)
        for t in (0.55, 0.8):
            p.line([(sg * (12 + 38 * t), -6), (sg * (12 + 38 * t), 0)], shade_of(skin), w=3)
    if level >= 2:
        for sg in (-1, 1):
            crystal(p, sg * 26, -30, 12, 16, ICE, sg * 20)
    torso = smooth([(-38 * w, -126), (38 * w, -126), (54 * w, -98), (54 * w, -66), (40 * w, -46), (-40 * w, -46),
                    (-54 * w, -66), (-54 * w, -98)], steps=6)
    p.part(torso, skin, k=13)
    p.fill(ellipse(0, -78, 30 * w, 22), light_of(skin), 0.55)
    if level == 0:
        p.line(arc(0, -88, 14, 7, 200, 340, 8), shade_of(skin), w=3)
    skirt = [(-44 * w, -70), (44 * w, -70), (48 * w, -40), (30, -32), (20, -42), (6, -30), (-8, -42), (-20, -30),
             (-34, -42), (-48 * w, -36)]
    p.part(skirt, FUR if level < 3 else "#5a3f94", light=False, k=7)
    if level == 1:
        p.part(ribbon([(-40 * w, -122), (44 * w, -70)], 10), "#6a4a36", light=False, k=3, lw=4.5)
        p.part(circle(4, -96, 7), ICE, light=False, k=2, lw=4)
    if level >= 2:
        plate_c = STEEL if level == 2 else "#4c4a7e"
        plate = smooth([(-36 * w, -120), (36 * w, -120), (44 * w, -96), (38 * w, -74), (0, -68), (-38 * w, -74),
                        (-44 * w, -96)], steps=5)
        p.part(plate, plate_c, k=9)
        gem = MAGENTA if level == 3 else ICE
        crystal(p, 0, -80, 16, 30, gem, 0)
        rivets(p, [(-28 * w, -110), (28 * w, -110), (-34 * w, -86), (34 * w, -86)], color="#e6f0ff")
    p.part(rrect(-46 * w, -74, 46 * w, -64, 4), "#5a3f2e", shade=False, light=False, lw=4.5)


def troll(level, sc):
    p = Pic(240, 240)
    w = (1.0, 1.04, 1.16, 1.2)[level]
    skin = TROLL
    with p.at(sc, 120, 228):
        shadow(p, 64 * w)
        if level == 3:
            cape = [(-44 * w, -122), (44 * w, -122), (74 * w, -96), (86, -16), (60, -28), (34, -10), (10, -26),
                    (-12, -10), (-34, -26), (-60, -10), (-86, -16), (-74 * w, -96)]
            p.part(cape, MAGENTA, light=False, k=10)
        troll_body(p, level, w)
        # arms: long, heavy, knuckles low
        lx = -56 * w
        if level == 0:
            for sg in (-1, 1):
                limb(p, [(sg * 42, -116), (sg * 62, -88), (sg * 62, -56)], [24, 22, 20], skin)
                fist(p, sg * 62, -50, 14, skin)
                claws(p, sg * 62, -42, 9, n=3, spread=0.7)
        else:
            limb(p, [(-42 * w, -116), (-62 * w, -90), (-62 * w, -60)], [24, 22, 20], skin)
            if level == 2:
                shield = [(lx - 34, -96), (lx - 18, -118), (lx + 18, -118), (lx + 34, -96), (lx + 18, -50),
                          (lx, -40), (lx - 18, -50)]
                p.part(shield, ICE, k=10)
                p.part(scale(shield, 0.55, 0.55, lx, -86), "#d9f4ff", shade=False, light=False, lw=4)
                crystal(p, lx, -76, 12, 22, "#6fc8ff", 0)
            else:
                fist(p, -62 * w, -54, 14, skin)
                claws(p, -62 * w, -46, 9, n=3, spread=0.7)
            limb(p, [(42 * w, -116), (64 * w, -104), (70 * w, -120)], [24, 22, 20], skin)
        if level >= 2:
            for sg in (-1, 1):
                base = sg * 44 * w
                for da, hh in ((-30, 26), (0, 34), (30, 24)):
                    crystal(p, base + sg * 4 + da * 0.3, -120, 13, hh, ICE if level == 2 else MAGENTA,
                            da + sg * 18)
                p.part(ellipse(base, -116, 24, 15, sg * 10), STEEL if level == 2 else "#4c4a7e", k=6)
        # head and headgear
        if level == 0:
            troll_head(p)
        elif level == 1:
            troll_head(p, hair=False)
            cap = smooth([(-40, -160), (-34, -184), (0, -196), (34, -184), (40, -160), (0, -166)], steps=6)
            p.part(cap, STEEL, k=8)
            crystal(p, 0, -190, 10, 16, ICE)
            fur_band(p, [(-44, -160), (0, -166), (44, -160)], 13)
        elif level == 2:
            troll_head(p, hair=False)
            for sg, a in ((-1, -30), (0, 0), (1, 30)):
                crystal(p, sg * 18, -190 + abs(sg) * 4, 12, 28, ICE, a)
            helm = smooth([(-42, -158), (-38, -186), (0, -198), (38, -186), (42, -158), (0, -166)], steps=6)
            p.part(helm, STEEL, k=9)
            p.part(ribbon([(-44, -160), (0, -167), (44, -160)], 10), shade_of(STEEL), light=False, k=3, lw=4.5)
            p.part(rrect(-5, -170, 5, -144, 2.5), STEEL, light=False, k=2, lw=4.5)
            rivets(p, [(-30, -163), (30, -163)], r=2.2, color="#e6f0ff")
        else:
            troll_head(p, hair=False, glow=CYAN, paint=MAGENTA)
            for sg in (-1, 1):
                ram_horn(p, sg * 46, -160, sg, 24, "#6a5aa8", ridge="#4a3c80")
            for sg, a, h in ((-2, -36, 22), (-1, -16, 30), (0, 0, 38), (1, 16, 30), (2, 36, 22)):
                crystal(p, sg * 12, -180 + abs(sg) * 3, 11, h, MAGENTA, a)
            p.part(ribbon([(-36, -172), (0, -182), (36, -172)], 10), "#d6e6ff", light=False, k=3, lw=4.5)
        if level == 1:
            club(p, (70 * w, -120), (90, -184), 7, 15, wood="#8a6446", spikes=4, spike_color=ICE)
            fist(p, 70 * w, -118, 14, skin)
        elif level == 2:
            ice_club(p, (70 * w, -120), (88, -184), 40)
            fist(p, 70 * w, -118, 14, skin)
        elif level == 3:
            # an ice maul with a magenta crystal core
            hx, hy = 80, -192
            p.part(ribbon([(66 * w, -96), (hx, hy)], 10), "#4a3c80", light=False, k=3, lw=5)
            for sg in (-1, 1):
                crystal(p, hx + sg * 26, hy, 14, 24, ICE, sg * 100)
            head = rotate([(hx - 24, hy - 10), (hx - 14, hy - 22), (hx + 14, hy - 22), (hx + 24, hy - 10),
                           (hx + 24, hy + 10), (hx + 14, hy + 20), (hx - 14, hy + 20), (hx - 24, hy + 10)], 14, hx, hy)
            p.part(head, ICE, k=8)
            crystal(p, hx + 3, hy + 8, 14, 30, MAGENTA, 14)
            fist(p, 70 * w, -118, 14, skin)
    return p


# ---------------------------------------------------------------- fitting

LIFEBAR_CLEAR = 0.12   # top share of a regular monster's box kept free for its life bar

# nominal drawing scale per family and level: the level must read from the size alone
REGULAR_SCALE = {
    0: (0.66, 0.78, 0.86, 0.88),
    1: (0.72, 0.80, 0.86, 0.88),
    2: (0.66, 0.77, 0.85, 0.86),
}


def fit_below(draw, sc, top, margin=2):
    """Draws at the nominal scale, shrinking a little while anything reaches above 'top'
    or out of the sides and bottom of the box."""
    while True:
        p = draw(sc)
        x0, y0, x1, y1 = p.ext
        if (y0 >= top and x0 >= margin and x1 <= p.w - margin and y1 <= p.h - margin) or sc < 0.3:
            return p
        sc -= 0.005



# ---------------------------------------------------------------- boss pieces

def banner(p, x, bottom, top, flag, emblem=None, pole="#7a4a26", tip=GOLD, w=70, h=96, sg=1):
    """A war banner: pole, cross bar, a flag with a swallow-tail hem and an emblem."""
    p.part(ribbon([(x, bottom), (x, top)], 10), pole, light=False, k=3, lw=5)
    p.part([(x - 8, top + 2), (x, top - 26), (x + 8, top + 2)], tip, light=False, k=2, lw=4.5)
    fx0, fx1 = (x, x + sg * w) if sg > 0 else (x + sg * w, x)
    fy = top + 10
    flag_pts = [(fx0, fy), (fx1, fy), (fx1, fy + h), (fx1 - w * 0.25, fy + h * 0.82), (fx0 + w * 0.5, fy + h),
                (fx0 + w * 0.25, fy + h * 0.82), (fx0, fy + h)]
    p.part(flag_pts, flag, k=10)
    p.part(ribbon([(x - sg * 6, fy), (x + sg * (w + 8), fy)], 8), pole, light=False, k=2, lw=4.5)
    if emblem:
        emblem(p, (fx0 + fx1) / 2, fy + h * 0.42, w * 0.3)


def crown(p, cx, y, w, h, color=GOLD, gem=CRIMSON, points=5, band=None):
    """A spiky crown whose band sits on y; gems on the band and the tips."""
    pts = [(cx - w / 2, y)]
    for i in range(points):
        t0 = i / points
        t1 = (i + 0.5) / points
        pts += [(cx - w / 2 + w * t0, y - h * 0.45), (cx - w / 2 + w * t1, y - h * (1.0 if i % 2 == 0 or points < 4 else 0.8))]
    pts += [(cx + w / 2, y - h * 0.45), (cx + w / 2, y)]
    p.part(pts, color, k=h * 0.18)
    p.part(rrect(cx - w / 2 - 3, y - h * 0.42, cx + w / 2 + 3, y + 2, 3), band or color, light=False, k=3, lw=4.5)
    for i in range(3):
        gx = cx + (i - 1) * w * 0.3
        p.part(ellipse(gx, y - h * 0.2, h * 0.12, h * 0.11), gem, light=True, k=2, lw=3.5)


def fur_mantle(p, cx, y, w, h, color):
    """A shaggy mantle over the shoulders."""
    pts = smooth([(cx - w * 0.5, y + h * 0.3), (cx - w * 0.42, y - h * 0.35), (cx, y - h * 0.5),
                  (cx + w * 0.42, y - h * 0.35), (cx + w * 0.5, y + h * 0.3), (cx + w * 0.2, y + h * 0.55),
                  (cx, y + h * 0.35), (cx - w * 0.2, y + h * 0.55)], steps=8)
    p.part(wobble(pts, h * 0.06, 22), color, k=h * 0.18)


def skull_emblem(p, x, y, r, color=BONE):
    p.part(smooth([(x - r, y), (x - r * 0.8, y - r * 0.8), (x, y - r), (x + r * 0.8, y - r * 0.8), (x + r, y),
                   (x + r * 0.5, y + r * 0.6), (x + r * 0.45, y + r), (x - r * 0.45, y + r), (x - r * 0.5, y + r * 0.6)],
                  steps=4), color, light=False, k=r * 0.15, lw=4.5)
    for sg in (-1, 1):
        p.fill(ellipse(x + sg * r * 0.4, y - r * 0.05, r * 0.25, r * 0.28), OUT)
    p.fill([(x, y + r * 0.25), (x - r * 0.12, y + r * 0.45), (x + r * 0.12, y + r * 0.45)], OUT)
    for i in (-1, 0, 1):
        p.line([(x + i * r * 0.22, y + r * 0.7), (x + i * r * 0.22, y + r * 0.95)], OUT, w=2.5)


def fang_emblem(p, x, y, r, color=GOLD):
    """Two crossed fangs: the goblin horde's mark."""
    for sg in (-1, 1):
        pts = smooth([(x + sg * r * 0.9, y - r * 0.9), (x + sg * r * 0.5, y - r), (x - sg * r * 0.1, y + r * 0.2),
                      (x - sg * r * 0.7, y + r * 1.0), (x - sg * r * 0.05, y + r * 0.55), (x + sg * r * 0.35, y - r * 0.2)],
                     steps=4)
        p.part(pts, color, light=False, k=3, lw=4)


def crystal_emblem(p, x, y, r, color=ICE):
    for a in (-50, 0, 50):
        crystal(p, x, y + r * 0.7, r * 0.45, r * 1.5 * (1 if a == 0 else 0.75), color, a, lw=4)


def war_paint_hand(p, x, y, r, color=CRIMSON, op=0.9):
    """A painted hand print: palm and four fingers."""
    p.fill(ellipse(x, y, r * 0.55, r * 0.5), color, op)
    for i, a in enumerate((-40, -14, 12, 38)):
        ax, ay = x + math.sin(math.radians(a)) * r * 0.5, y - math.cos(math.radians(a)) * r * 0.4
        bx, by = x + math.sin(math.radians(a)) * r * 1.05, y - math.cos(math.radians(a)) * r * 1.0
        p.line([(ax, ay), (bx, by)], color, w=r * 0.26, op=op)
    p.line([(x - r * 0.45, y + r * 0.1), (x - r * 0.95, y - r * 0.25)], color, w=r * 0.26, op=op)


def aura(p, pts, layers=(("#2a0826", 0.55, 34), ("#5e0f45", 0.5, 22), ("#9a1f5c", 0.45, 10)), flick=9):
    """The dark red-purple aura of a final boss: flickering halos stacked behind its silhouette."""
    for i, (c, op, grow) in enumerate(layers):
        cx, cy = centroid(pts)
        x0, y0, x1, y1 = bbox(pts)
        sx = 1 + 2 * grow / (x1 - x0)
        sy = 1 + 2 * grow / (y1 - y0)
        halo = wobble(scale(pts, sx, sy, cx, cy), grow * 0.45 + 4, flick + i * 3, phase=i * 1.7)
        p.fill(halo, c, op)


def wisps(p, spots, color, op=0.85):
    for (x, y, s) in spots:
        p.fill(flame(x, y, s * 0.7, s * 1.3, lean=0.05, tongues=2), color, op)


# ---------------------------------------------------------------- goblin mini-bosses

def big_goblin_body(p, w, skin=GOB, belly=True, shorts=LEATHER, legs=True):
    if legs:
        for sg in (-1, 1):
            limb(p, [(sg * 18, -58), (sg * 30, -34), (sg * 24, -12)], 20, skin)
        for sg in (-1, 1):
            foot = smooth([(sg * 8, -6), (sg * 14, -18), (sg * 34, -17), (sg * 52, -6), (sg * 44, 1), (sg * 12, 1)],
                          steps=5)
            p.part(foot if sg > 0 else foot[::-1], skin, light=False, k=5)
            claws(p, sg * 50, -6, 6, n=2, down=False, spread=0.5)
    sh = smooth([(-38 * w, -70), (38 * w, -70), (42 * w, -40), (12, -40), (0, -50), (-12, -40), (-42 * w, -40)], steps=3)
    p.part(sh, shorts, light=False, k=6)
    torso = smooth([(-30 * w, -122), (30 * w, -122), (42 * w, -98), (46 * w, -72), (36 * w, -52), (-36 * w, -52),
                    (-46 * w, -72), (-42 * w, -98)], steps=6)
    p.part(torso, skin, k=12)
    if belly:
        p.line(arc(0, -84, 18, 8, 200, 340, 8), shade_of(skin), w=3)


def goblin_chieftain():
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            w = 1.38
            shadow(p, 76)
            banner(p, -94, -40, -250, CRIMSON, emblem=fang_emblem, sg=-1, w=52, h=84)
            big_goblin_body(p, w)
            # red paint stripes across the bare belly
            for dy in (0, 12):
                p.line([(-28, -92 + dy), (-6, -86 + dy)], CRIMSON, w=5)
                p.line([(28, -92 + dy), (6, -86 + dy)], CRIMSON, w=5)
            p.part(rrect(-46 * w, -70, 46 * w, -57, 5), "#5a3020", shade=False, light=False, lw=4.5)
            skull_emblem(p, 0, -66, 13, color=GOLD)
            # left hand grips the banner pole
            limb(p, [(-32 * w, -112), (-62 * w, -96), (-92, -104)], [19, 18, 16], GOB)
            p.part(circle(-94, -104, 12.5), GOB, light=False, k=4)
            limb(p, [(32 * w, -112), (60 * w, -104), (70 * w, -122)], [19, 18, 16], GOB)
            fur_mantle(p, 0, -116, 118, 40, "#8a5a3a")
            with p.at(1.08, 0, 10):
                goblin_head(p, paint=CRIMSON)
            crown(p, 0, -180, 74, 40)
            club(p, (70 * w, -122), (100, -222), 8, 19, spikes=6)
            p.part(circle(70 * w, -120, 13), GOB, light=False, k=4)
        return p
    return fit_below(draw, 1.45, 36)


def goblin_shaman():
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            shadow(p, 70)
            robe_c = "#5e7a3a"
            # staff with a glowing orb, held out to the right
            sx = 92
            p.glow(sx, -214, 40, "#d8ff6a", rings=3, op=0.22)
            p.part(smooth([(sx - 2, 0), (sx + 4, -80), (sx - 4, -150), (sx + 2, -196)], closed=False) and
                   ribbon([(sx - 2, -6), (sx + 4, -80), (sx - 4, -150), (sx + 2, -196)], 11), "#7a5232", light=False, k=3)
            for sg in (-1, 1):
                p.part(ribbon([(sx, -192), (sx + sg * 18, -214), (sx + sg * 10, -236)], [8, 7, 5]), "#7a5232",
                       light=False, k=2, lw=4.5)
            p.part(circle(sx + 1, -218, 17), "#e6ff7a", light=WHITE, k=4)
            skull_emblem(p, sx, -170, 12)
            for i, (fx, fc) in enumerate(((-10, CRIMSON), (10, GOLD))):
                p.part(ribbon([(sx, -180), (sx + fx, -146)], 7), fc, light=False, k=2, lw=4)
            # robe: hunched bell shape
            robe = smooth([(-40, -124), (40, -124), (58, -70), (70, -6), (30, 0), (0, -8), (-30, 0), (-70, -6),
                           (-58, -70)], steps=7)
            for sg in (-1, 1):
                foot = smooth([(sg * 14, -4), (sg * 20, -14), (sg * 40, -12), (sg * 54, -3), (sg * 46, 2), (sg * 16, 2)],
                              steps=4)
                p.part(foot if sg > 0 else foot[::-1], GOB, light=False, k=4)
            p.part(robe, robe_c, k=14)
            p.part([(-70, -6), (-58, -26), (-44, -4), (-30, -22), (-14, -2), (0, -20), (14, -2), (30, -22), (44, -4),
                    (58, -26), (70, -6), (30, 0), (-30, 0)], shade_of(robe_c), shade=False, light=False, lw=4)
            # white paint runes on the robe
            for x, y in ((-30, -70), (30, -72), (0, -44)):
                p.line([(x - 8, y - 8), (x, y + 6), (x + 8, y - 8)], "#f4f0dc", w=4.5)
            # bone necklace
            p.line(arc(0, -118, 34, 20, 20, 160, 12), "#7a5232", w=3)
            for i in range(7):
                a = math.radians(28 + i * 124 / 6)
                fang(p, math.cos(a) * 34, -118 + math.sin(a) * 20, 7, 12, up=False, color=IVORY, lw=3)
            # arms: left hand casts, right hand on the staff
            limb(p, [(-34, -112), (-62, -98), (-74, -120)], [18, 17, 15], robe_c)
            p.part(circle(-76, -126, 11), GOB, light=False, k=4)
            claws(p, -76, -132, 8, n=3, down=False)
            p.glow(-80, -150, 22, "#d8ff6a", rings=3, op=0.25)
            for (x, y, r) in ((-88, -160, 5), (-70, -170, 3.5), (-96, -142, 3)):
                p.part(star(x, y, r * 2, r * 0.8, 4), "#f4ff9a", shade=False, light=False, lw=3)
            limb(p, [(34, -112), (64, -104), (sx, -118)], [18, 17, 15], robe_c)
            p.part(circle(sx, -118, 12), GOB, light=False, k=4)
            # head under a skull mask headdress with feathers
            for i, (a, c) in enumerate(((-44, CRIMSON), (-22, GOLD), (0, CRIMSON), (22, GOLD), (44, CRIMSON))):
                fx, fy = math.sin(math.radians(a)) * 10, -180
                tip = (fx + math.sin(math.radians(a)) * 58, fy - math.cos(math.radians(a)) * 58)
                feather = ribbon([(fx, fy), ((fx + tip[0]) / 2, (fy + tip[1]) / 2), tip], [4, 16, 3], steps=4)
                p.part(feather, c, light=False, k=3, lw=4.5)
                p.line([(fx, fy), tip], shade_of(c), w=2.5)
            with p.at(1.04, 0, 6):
                goblin_head(p, eyes="#e6ff7a", glow="#d8ff6a")
                for sg in (-1, 1):
                    for dy in (0, 9):
                        p.line([(sg * 6, -136 + dy), (sg * 30, -142 + dy)], "#f4f0dc", w=3.5)
            # the mask: a beast skull worn on top of the head
            with p.at(1.0, 0, 0):
                skull(p, 0, -190, 22, tusks=False, cracks=False, eye_core="#d8ff6a")
        return p
    return fit_below(draw, 1.45, 36)


def goblin_brute():
    p = Pic(400, 400)
    skin = "#5f9e36"

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            shadow(p, 90)
            # two small war flags on the back
            for sg in (-1, 1):
                banner(p, sg * 52, -120, -236, CRIMSON, sg=sg, w=40, h=52, tip=IRON)
            for sg in (-1, 1):
                limb(p, [(sg * 26, -62), (sg * 38, -34), (sg * 32, -12)], 28, skin)
                foot = smooth([(sg * 12, -8), (sg * 18, -22), (sg * 44, -21), (sg * 62, -8), (sg * 54, 2), (sg * 16, 2)],
                              steps=5)
                p.part(foot if sg > 0 else foot[::-1], skin, light=False, k=6)
                claws(p, sg * 60, -7, 7, n=2, down=False, spread=0.5)
            p.part(smooth([(-56, -76), (56, -76), (60, -40), (14, -40), (0, -52), (-14, -40), (-60, -40)], steps=3),
                   "#6a4430", light=False, k=6)
            torso = smooth([(-50, -150), (50, -150), (76, -120), (70, -84), (50, -60), (-50, -60), (-70, -84),
                            (-76, -120)], steps=6)
            p.part(torso, skin, k=14)
            # chest muscles and the red hand print
            for sg in (-1, 1):
                p.line(arc(sg * 22, -118, 22, 12, 20 if sg < 0 else 20, 160, 8), shade_of(skin), w=4)
            war_paint_hand(p, -18, -100, 20)
            for dy in (0, 12):
                p.line([(16, -96 + dy), (44, -102 + dy)], CRIMSON, w=6, op=0.9)
            p.part(rrect(-62, -78, 62, -64, 5), "#4a2c20", shade=False, light=False, lw=4.5)
            p.part(circle(0, -71, 9), IRON, light=False, k=2, lw=4)
            # huge arms and a tree-trunk club held across the body
            limb(p, [(-52, -140), (-86, -114), (-74, -76)], [32, 30, 26], skin)
            limb(p, [(52, -140), (94, -150), (72, -190)], [32, 30, 26], skin)
            for sg in (-1, 1):
                p.part(ribbon([(sg * 30, -130), (sg * 80, -140)], 12), "#6a4430", light=False, k=3, lw=4.5)
                for i in range(3):
                    fang(p, sg * (56 + i * 10), -148, 9, 14, color=IRON)
                p.part(ellipse(sg * 60, -140, 28, 16, sg * 14), IRON, k=6)
            club(p, (-74, -74), (108, -228), 12, 28, wood="#9a6236", spikes=8)
            p.part(circle(-74, -74, 17), skin, light=False, k=5)
            p.part(circle(70, -192, 17), skin, light=False, k=5)
            # small head sunk between the shoulders, iron jaw, war paint
            with p.at(0.98, 0, 10):
                goblin_head(p, skin=skin, eyes="#ffd23a", paint=CRIMSON, ear_len=0.7)
                jaw = smooth([(-34, -132), (34, -132), (28, -114), (0, -108), (-28, -114)], steps=4)
                p.part(jaw, IRON, k=4)
                for x in (-18, -6, 6, 18):
                    rivets(p, [(x, -122)], r=2.2)
            helm = smooth([(-44, -164), (-38, -190), (0, -202), (38, -190), (44, -164), (0, -172)], steps=6)
            p.part(helm, DARK_IRON, k=8)
            for x in (-22, 0, 22):
                fang(p, x, -192 + abs(x) * 0.3, 10, 18, color=IRON)
            p.part(ribbon([(-46, -166), (0, -174), (46, -166)], 10), shade_of(DARK_IRON), light=False, k=3, lw=4.5)
        return p
    return fit_below(draw, 1.4, 36)


# ---------------------------------------------------------------- skeleton mini-bosses

BRONZE = "#d0903a"


def big_skeleton_legs(p, w, hips=-62, armour=RUST_IRON):
    for sg in (-1, 1):
        bone(p, (sg * 18, hips + 2), (sg * 24, -34), 13 * w)
        bone(p, (sg * 24, -34), (sg * 21, -12), 12 * w)
        p.part(rrect(sg * 23 - 13, -40, sg * 23 + 13, -16, 5), armour, light=False, k=3, lw=4.5)
        foot = smooth([(sg * 6, -4), (sg * 12, -16), (sg * 32, -15), (sg * 44, -4), (sg * 36, 1), (sg * 8, 1)], steps=4)
        p.part(foot if sg > 0 else foot[::-1], BONE, light=False, k=4, lw=5)


def bone_chieftain():
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            w = 1.3
            shadow(p, 76)
            banner(p, -96, -40, -246, RAG, emblem=skull_emblem, sg=-1, w=54, h=86, tip=BRONZE, pole="#5a3a2a")
            big_skeleton_legs(p, 1.0)
            pelvis(p, 0, -62, 30 * w)
            rag_skirt(p, -70, 36 * w, -28, RAG, teeth=6)
            plate = smooth([(-36 * w, -124), (36 * w, -124), (44 * w, -94), (36 * w, -70), (0, -64), (-36 * w, -70),
                            (-44 * w, -94)], steps=5)
            p.part(plate, RUST_IRON, k=10)
            rust_spots(p, [(-20, -108, 8), (18, -86, 10), (26, -112, 6), (-12, -82, 6)])
            skull_emblem(p, 0, -100, 14, color=BONE)
            p.part(rrect(-38 * w, -74, 38 * w, -62, 4), "#4a2a20", shade=False, light=False, lw=4.5)
            p.part(rrect(-8, -76, 8, -60, 3), BRONZE, light=False, k=2, lw=4)
            # left hand on the banner pole, right hand with a rust cleaver
            bone(p, (-34 * w, -116), (-62 * w, -96), 11)
            bone(p, (-62 * w, -96), (-92, -108), 10)
            bone_hand(p, -94, -108, 11)
            bone(p, (34 * w, -116), (60 * w, -100), 11)
            bone(p, (60 * w, -100), (70, -120), 10)
            fur_mantle(p, 0, -122, 124, 40, "#5a4a44")
            for sg in (-1, 1):
                p.part(ellipse(sg * 46 * w, -120, 24, 16, sg * 12), RUST_IRON, k=6)
                fang(p, sg * 52 * w, -130, 10, 18, color="#cfc6b4")
            skull(p, 0, -158, 40, eye_core=EMBER)
            crown(p, 0, -194, 70, 36, color=BRONZE, gem=CRIMSON)
            # a broad cleaver: wide blade, square tip
            gx, gy = 70, -122
            p.part(ribbon([(gx, gy + 16), (gx + 6, gy - 30)], 11), "#4a2a20", light=False, k=3, lw=5)
            cleaver = [(gx - 10, gy - 28), (gx + 16, gy - 34), (gx + 40, gy - 118), (gx + 6, gy - 124), (gx - 14, gy - 96)]
            p.part(cleaver, "#a98a78", k=8)
            p.line([(gx + 30, gy - 112), (gx + 10, gy - 40)], "#e0cdbd", w=4)
            rust_spots(p, [(gx + 4, gy - 70, 6), (gx + 16, gy - 100, 5)])
            p.fill(circle(gx + 6, gy - 108, 5), OUT)
            bone_hand(p, gx, gy, 11)
        return p
    return fit_below(draw, 1.42, 36)


def bone_shaman():
    p = Pic(400, 400)
    robe_c = "#6e2f2a"

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            shadow(p, 72)
            sx = 96
            # staff topped with a horned skull and ghost fire
            p.part(ribbon([(sx, -4), (sx - 4, -120), (sx + 2, -196)], 11), "#4a3428", light=False, k=3)
            p.glow(sx, -236, 38, GHOST, rings=3, op=0.2)
            p.part(flame(sx, -214, 40, 58, tongues=3), GHOST, shade="#1fa88a", light=False, k=6, lw=4.5)
            for sg in (-1, 1):
                horn(p, sx + sg * 10, -206, sg, 22, "#d8cba8")
            skull(p, sx, -202, 15, tusks=False, cracks=False, eye_halo=GHOST)
            # robe
            robe = smooth([(-42, -130), (42, -130), (60, -70), (74, -4), (0, -10), (-74, -4), (-60, -70)], steps=7)
            p.part(robe, robe_c, k=16)
            hem = [(-74, -4), (-62, -24), (-48, -2), (-32, -22), (-16, 0), (0, -20), (16, 0), (32, -22), (48, -2),
                   (62, -24), (74, -4), (0, 6)]
            p.part(hem, shade_of(robe_c), shade=False, light=False, lw=4)
            # ghost-fire runes painted down the front
            p.glow(0, -72, 30, GHOST, rings=2, op=0.16)
            for x, y in ((0, -98), (-30, -58), (30, -58), (0, -38)):
                p.line([(x, y - 10), (x - 7, y), (x + 7, y), (x, y + 10)], GHOST, w=4.5)
            # skull necklace
            p.line(arc(0, -124, 36, 22, 20, 160, 12), "#4a3428", w=3)
            for i in range(5):
                a = math.radians(36 + i * 108 / 4)
                skull_emblem(p, math.cos(a) * 36, -124 + math.sin(a) * 22 + 4, 7)
            # sleeves and bone hands: left hand conjures, right holds the staff
            limb(p, [(-36, -120), (-66, -100), (-78, -126)], [22, 20, 18], robe_c)
            p.glow(-82, -158, 24, GHOST, rings=3, op=0.25)
            bone_hand(p, -80, -132, 10, up=True)
            wisps(p, [(-90, -160, 18), (-70, -176, 12), (-98, -186, 9)], GHOST)
            limb(p, [(36, -120), (70, -104), (sx, -122)], [22, 20, 18], robe_c)
            bone_hand(p, sx, -122, 10)
            # hood with a skull inside and an antler crown on top
            for sg in (-1, 1):
                ant = [(sg * 18, -196), (sg * 34, -222), (sg * 30, -246)]
                p.part(ribbon(ant, [10, 8, 4]), "#d8cba8", light=False, k=2, lw=4.5)
                p.part(ribbon([(sg * 31, -228), (sg * 50, -240)], [6, 3]), "#d8cba8", light=False, k=1, lw=4)
                p.part(ribbon([(sg * 24, -208), (sg * 44, -212)], [6, 3]), "#d8cba8", light=False, k=1, lw=4)
            hood = smooth([(-50, -118), (-54, -170), (-34, -206), (0, -218), (34, -206), (54, -170), (50, -118),
                           (0, -126)], steps=7)
            p.part(hood, robe_c, k=12)
            p.fill(smooth([(-34, -130), (-38, -170), (0, -198), (38, -170), (34, -130), (0, -136)], steps=6), "#2a1414")
            skull(p, 0, -160, 30, tusks=True, cracks=False, eye_halo=GHOST)
        return p
    return fit_below(draw, 1.42, 36)


def bone_brute():
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            shadow(p, 92)
            big_skeleton_legs(p, 1.35, hips=-70)
            pelvis(p, 0, -72, 46)
            rag_skirt(p, -80, 50, -36, RAG, teeth=6)
            ribcage(p, 0, -168, -92, 62)
            for y in (-92, -84):
                p.part(rrect(-8, y - 4, 8, y + 4, 3), BONE, light=False, k=2, lw=4)
            # rusted plates bolted to the ribs, a chain across
            p.part(smooth([(-58, -160), (-20, -166), (-16, -124), (-52, -118)], steps=3), RUST_IRON, k=6)
            rivets(p, [(-46, -154), (-26, -156), (-24, -132), (-46, -128)], color="#d9a47a")
            chain = [(-62, -168 + i * 12) if False else (-60 + i * 16, -168 + i * 9) for i in range(9)]
            for i, (x, y) in enumerate(chain):
                if i % 2:
                    p.shape(ellipse(x, y, 9, 5, 30), "#8a8a8a", lw=4)
                else:
                    p.hole(ellipse(x, y, 9, 6, 30), ellipse(x, y, 4, 2, 30), "#8a8a8a")
                    p.outline(ellipse(x, y, 9, 6, 30), lw=3.5)
            # arms: thick bones, one fist down, one hand on the maul over the shoulder
            bone(p, (-62, -160), (-92, -120), 18)
            bone(p, (-92, -120), (-88, -84), 16)
            p.part(ellipse(-88, -72, 18, 16), BONE, light=False, k=5)
            for i in (-1, 0, 1):
                p.line([(-88 + i * 9, -62), (-90 + i * 11, -50)], OUT, w=11)
                p.line([(-88 + i * 9, -62), (-90 + i * 11, -50)], BONE, w=6)
            bone(p, (62, -160), (96, -140), 18)
            bone(p, (96, -140), (80, -186), 16)
            for sg in (-1, 1):
                p.part(ellipse(sg * 64, -164, 32, 20, sg * 16), RUST_IRON, k=7)
                for i in range(3):
                    fang(p, sg * (54 + i * 12), -178 + i * 2, 10, 18, color="#cfc6b4")
                rust_spots(p, [(sg * 60, -164, 7)])
            # the maul: a rusted anchor-like hammer resting on the shoulder
            mx, my = 120, -236
            p.part(ribbon([(80, -186), (40, -150), (mx - 10, my + 20)], 14) if False else
                   ribbon([(30, -130), (mx - 6, my + 20)], 14), "#5a3a2a", light=False, k=4, lw=5)
            head = rotate(rrect(mx - 40, my - 24, mx + 30, my + 22, 8), 32, mx - 5, my)
            p.part(head, "#8e6a5a", k=10)
            rust_spots(p, [(mx - 16, my - 4, 9), (mx + 6, my + 10, 7)])
            rivets(p, rotate([(mx - 30, my - 12), (mx + 20, my - 12), (mx - 30, my + 12), (mx + 20, my + 12)], 32,
                             mx - 5, my), color="#d9a47a")
            bone_hand(p, 80, -188, 14)
            # big skull, red war-paint hand on the brow
            skull(p, 0, -206, 38, eye_core=EMBER)
            war_paint_hand(p, 0, -226, 12, op=0.85)
        return p
    return fit_below(draw, 1.35, 36)


def bone_beast():
    """A skeletal war boar, head-on, with a raider's banner on its back."""
    p = Pic(400, 400)

    def draw(sc):
        p.__init__(400, 400)
        with p.at(sc, 200, 382):
            shadow(p, 110)
            banner(p, 74, -150, -222, RAG, emblem=skull_emblem, sg=1, w=46, h=62, tip=BRONZE, pole="#5a3a2a")
            # the back: armoured saddle mass with bone spines
            back = smooth([(-110, -110), (-96, -170), (-40, -196), (40, -196), (96, -170), (110, -110), (80, -70),
                           (-80, -70)], steps=7)
            for i, x in enumerate((-60, -30, 0, 30, 60)):
                fang(p, x, -188 + abs(x) * 0.12, 16, 34 - abs(x) * 0.15, color=BONE, lw=4.5)
            p.part(back, RUST_IRON, k=14)
            rust_spots(p, [(-70, -140, 10), (64, -150, 9), (-30, -176, 7), (40, -120, 8)])
            rivets(p, [(-88, -128), (88, -128), (-60, -176), (60, -176)], color="#d9a47a")
            for sg in (-1, 1):
                for i in range(3):
                    y = -146 + i * 20
                    p.line(arc(sg * 104, y, 16, 10, 90 - sg * 80, 90 + sg * 80, 6), BONE, w=8)
            # front legs: heavy bones in rusted greaves, cloven hooves
            for sg in (-1, 1):
                bone(p, (sg * 64, -110), (sg * 72, -52), 24)
                bone(p, (sg * 72, -52), (sg * 66, -18), 20)
                p.part(rrect(sg * 70 - 17, -66, sg * 70 + 17, -30, 6), RUST_IRON, light=False, k=4, lw=5)
                rivets(p, [(sg * 70, -48)], color="#d9a47a")
                hoof = smooth([(sg * 44, 0), (sg * 46, -22), (sg * 86, -22), (sg * 90, 0)], steps=3)
                p.part(hoof if sg > 0 else hoof[::-1], "#3a3034", light=False, k=4)
                p.line([(sg * 67, -18), (sg * 67, 0)], OUT, w=4)
            # boar skull, snout pointing at us
            for sg in (-1, 1):
                ear = [(sg * 40, -176), (sg * 88, -206), (sg * 70, -150)]
                p.part(smooth(ear if sg > 0 else ear[::-1], steps=4), "#7a4a3a", light=False, k=5)
                p.line([(sg * 70, -190), (sg * 76, -180)], OUT, w=3)
            cran = smooth([(-62, -172), (0, -188), (62, -172), (76, -132), (54, -100), (40, -66), (-40, -66), (-54, -100),
                           (-76, -132)], steps=7)
            p.part(cran, BONE, k=14)
            # a rusted face plate with a spike
            chanfron = smooth([(-22, -186), (22, -186), (18, -146), (0, -132), (-18, -146)], steps=4)
            p.part(chanfron, RUST_IRON, k=5)
            p.shape([(-7, -188), (0, -222), (7, -188)], "#cfc6b4", lw=4.5)
            rivets(p, [(-12, -174), (12, -174), (0, -146)], color="#d9a47a")
            for sg in (-1, 1):
                ex = sg * 42
                sock = smooth([(ex - sg * 18, -146), (ex + sg * 18, -158), (ex + sg * 20, -132), (ex, -124),
                               (ex - sg * 16, -132)], steps=4)
                p.fill(sock, OUT)
                p.glow(ex, -140, 15, EMBER, rings=3, op=0.38)
                p.fill(circle(ex, -140, 5.5), "#ffd27a")
                # heavy brow ridge slanting down to the face plate: the scowl
                ridge = [(sg * 20, -150), (sg * 66, -170), (sg * 64, -160), (sg * 22, -140)]
                p.part(ridge if sg > 0 else ridge[::-1], shade_of(BONE), shade=False, light=False, lw=4.5)
            # tusks sweep up outside the head
            for sg in (-1, 1):
                t = ribbon([(sg * 28, -62), (sg * 80, -68), (sg * 116, -106), (sg * 118, -164)], [22, 19, 11, 2], steps=6)
                p.part(t, "#f7d98c", light=False, k=4, lw=5.5)
                for f in (0.35, 0.55):
                    i = int(f * len(t) / 2)
                    p.line([t[i], t[len(t) - 1 - i]], "#d8c8a0", w=3)
            p.line([(-52, -120), (-44, -108), (-54, -96)], OUT, w=3)
            # long snout with nostril holes, open jaws
            snout = smooth([(-30, -116), (30, -116), (40, -92), (34, -78), (-34, -78), (-40, -92)], steps=5)
            p.part(snout, BONE, light=False, k=6)
            for sg in (-1, 1):
                p.fill([(sg * 6, -100), (sg * 20, -104), (sg * 14, -88)], OUT)
            p.fill(smooth([(-36, -76), (36, -76), (30, -50), (0, -44), (-30, -50)], steps=5), MOUTH)
            p.outline(smooth([(-36, -76), (36, -76), (30, -50), (0, -44), (-30, -50)], steps=5), lw=5)
            for i in range(7):
                x = -27 + i * 9
                fang(p, x, -76, 8, -10 if i % 3 else -14, up=False, lw=3)
            for x in (-20, -8, 8, 20):
                fang(p, x, -48, 8, 10, up=True, lw=3)
        return p
    return fit_below(draw, 1.5, 36)


# ---------------------------------------------------------------- output

def regular_monsters():
    fams = {0: goblin, 1: skeleton, 2: troll}
    top = 240 * LIFEBAR_CLEAR + 2
    return {"%d0%d" % (lv, s): (lambda f=f, lv=lv, s=s: fit_below(lambda sc: f(lv, sc), REGULAR_SCALE[s][lv], top))
            for s, f in fams.items() for lv in range(4)}


def main():
    out = os.path.join(ROOT, "assets", "sprites")
    made = []
    for name, fn in sorted(regular_monsters().items()):
        fn().save(os.path.join(out, "enemies", name + ".svg"))
        made.append("enemies/" + name)
    print("\n".join(made))


if __name__ == "__main__":
    main()
