"""Small helpers for the art generators: colours, polygon geometry and an SVG writer.

Standard library only. Everything is emitted as paths and basic shapes with flat fills,
strokes and opacity (no defs, gradients, filters, text or CSS), which is what the game's
SVG reader draws. Shapes are polygons so shade and highlight parts can be cut to fit
inside their surface without clip paths.

Other generators import this module: keep the names below stable.
"""
import math
import os
import random

OUTLINE = "#2b1d14"   # warm dark outline of the whole game
LW = 6.0              # outline width at 100 px per world unit

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")


# ---------------------------------------------------------------- colours

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def shade(c, t=0.28):
    # shadows lean to a warm purple rather than to black, so they stay lively
    return mix(c, "#48203f", t)


def light(c, t=0.4):
    return mix(c, "#fffbea", t)


# ---------------------------------------------------------------- point lists

def ellipse(cx, cy, rx, ry, rot=0.0, n=0):
    n = n or max(24, int((abs(rx) + abs(ry)) * 0.6))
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


def arc(cx, cy, rx, ry, a0, a1, n=16):
    """Points along an ellipse from angle a0 to a1 (degrees, y down), both ends included."""
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]


def rrect(x0, y0, x1, y1, r, n=6):
    r = max(0.0, min(r, (x1 - x0) / 2, (y1 - y0) / 2))
    if r <= 0:
        return rect(x0, y0, x1, y1)
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0),
                       (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        pts += arc(cx, cy, r, r, a0, a0 + 90, n)
    return pts


def star(cx, cy, r0, r1, n, rot=-90):
    """n-pointed star: outer radius r0, inner radius r1."""
    pts = []
    for i in range(2 * n):
        r = r0 if i % 2 == 0 else r1
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def regular(cx, cy, r, n, rot=-90):
    return [(cx + r * math.cos(math.radians(rot + 360 * i / n)),
             cy + r * math.sin(math.radians(rot + 360 * i / n))) for i in range(n)]


def blob(cx, cy, rx, ry, rng, wobble=0.18, n=9, rot=0.0):
    """An irregular rounded shape (stones, patches, puffs)."""
    base = []
    for i in range(n):
        t = 2 * math.pi * i / n
        k = 1.0 + rng.uniform(-wobble, wobble)
        base.append((rx * k * math.cos(t), ry * k * math.sin(t)))
    a = math.radians(rot)
    ca, sa = math.cos(a), math.sin(a)
    pts = [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in base]
    return smooth(pts, True, 4)


def _cr(p0, p1, p2, p3, t):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3)
                 for a, b, c, d in zip(p0, p1, p2, p3))


def smooth(pts, closed=True, steps=8):
    """Catmull-Rom curve through the points."""
    n = len(pts)
    out = []
    if closed:
        for i in range(n):
            p0, p1, p2, p3 = pts[i - 1], pts[i], pts[(i + 1) % n], pts[(i + 2) % n]
            for s in range(steps):
                out.append(_cr(p0, p1, p2, p3, s / steps))
    else:
        ext = [pts[0]] + list(pts) + [pts[-1]]
        for i in range(n - 1):
            for s in range(steps):
                out.append(_cr(ext[i], ext[i + 1], ext[i + 2], ext[i + 3], s / steps))
        out.append(pts[-1])
    return out


def ribbon(center, widths, steps=6, caps=False):
    """A band of varying width around a (smoothed) centre line; widths are full widths at the
    given points (or one width for all), and caps rounds the two ends."""
    if isinstance(widths, (int, float)):
        widths = [widths] * len(center)
    if len(center) > 2 and steps > 1:
        c = smooth(center, closed=False, steps=steps)
        w = []
        for i in range(len(widths) - 1):
            for s in range(steps):
                w.append(widths[i] + (widths[i + 1] - widths[i]) * s / steps)
        w.append(widths[-1])
    else:
        c, w = list(center), list(widths)
    left, right = [], []
    for i, (x, y) in enumerate(c):
        ax, ay = c[max(i - 1, 0)]
        bx, by = c[min(i + 1, len(c) - 1)]
        dx, dy = bx - ax, by - ay
        ln = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / ln, dx / ln
        h = w[i] / 2
        left.append((x + nx * h, y + ny * h))
        right.append((x - nx * h, y - ny * h))
    cap0, cap1 = [], []
    if caps:
        for (x, y), h, (ax, ay), (bx, by), dst in ((c[-1], w[-1] / 2, c[-2], c[-1], cap1),
                                                   (c[0], w[0] / 2, c[1], c[0], cap0)):
            if h > 0.5:
                ang = math.degrees(math.atan2(by - ay, bx - ax))
                dst += arc(x, y, h, h, ang + 90, ang - 90, 8)[1:-1]
    return left + cap1 + right[::-1] + cap0


def move(pts, dx, dy):
    return [(x + dx, y + dy) for x, y in pts]


def rotate(pts, deg, cx, cy):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * ca - (y - cy) * sa, cy + (x - cx) * sa + (y - cy) * ca) for x, y in pts]


def scale(pts, sx, sy, cx, cy):
    return [(cx + (x - cx) * sx, cy + (y - cy) * sy) for x, y in pts]


def flipx(pts, cx):
    return [(2 * cx - x, y) for x, y in pts][::-1]


def bbox(pts):
    xs, ys = [p[0] for p in pts], [p[1] for p in pts]
    return min(xs), min(ys), max(xs), max(ys)


def area(pts):
    return 0.5 * sum(pts[i - 1][0] * pts[i][1] - pts[i][0] * pts[i - 1][1] for i in range(len(pts)))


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
            dx, dy = q[0] - p[0], q[1] - p[1]
            den = (bx - ax) * dy - (by - ay) * dx
            if abs(den) < 1e-12:
                return q
            t = ((ax - p[0]) * (by - ay) - (ay - p[1]) * (bx - ax)) / -den
            return (p[0] + dx * t, p[1] + dy * t)
        src, out = out, []
        for j in range(len(src)):
            cur, prev = src[j], src[j - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
    return out


def halfplane(x0, y0, x1, y1, big=5000):
    """Convex polygon of everything left of the directed line (x0, y0) -> (x1, y1), y down:
    use it with clip() to cut a shape along a line."""
    dx, dy = x1 - x0, y1 - y0
    ln = math.hypot(dx, dy) or 1.0
    ux, uy = dx / ln, dy / ln
    nx, ny = uy, -ux
    a = (x0 - ux * big, y0 - uy * big)
    b = (x0 + ux * big, y0 + uy * big)
    return [a, b, (b[0] + nx * big, b[1] + ny * big), (a[0] + nx * big, a[1] + ny * big)]


def moon(cx, cy, r, ox, oy, r2=None, n=48):
    """The part of circle (cx, cy, r) outside circle (cx + ox, cy + oy, r2): a crescent on
    the side away from (ox, oy). Used for shade and rim-light shapes of round surfaces."""
    r2 = r if r2 is None else r2
    bx, by = cx + ox, cy + oy
    base = math.atan2(-oy, -ox)
    outer = []
    for i in range(n + 1):
        t = base - math.pi + 2 * math.pi * i / n
        p = (cx + r * math.cos(t), cy + r * math.sin(t))
        if math.hypot(p[0] - bx, p[1] - by) >= r2:
            outer.append(p)
    inner = []
    for i in range(n + 1):
        t = base - math.pi + 2 * math.pi * i / n
        p = (bx + r2 * math.cos(t), by + r2 * math.sin(t))
        if math.hypot(p[0] - cx, p[1] - cy) < r:
            inner.append(p)
    return outer + inner[::-1]


# ---------------------------------------------------------------- digits

# Centre lines of the digits 0-9 in a box 0..1 wide, 0..1.4 tall (y down); each digit is a
# list of strokes, each stroke a list of points. Drawn with a wide round pen they make bold,
# friendly numerals; drawn twice (dark wide pen, then light narrower pen) they are outlined.
def _digit_strokes():
    def a(cx, cy, rx, ry, a0, a1, n=14):
        return arc(cx, cy, rx, ry, a0, a1, n)
    d = {}
    d[0] = [ellipse(0.5, 0.7, 0.38, 0.55, 0, 40) + [ellipse(0.5, 0.7, 0.38, 0.55, 0, 40)[0]]]
    d[1] = [[(0.26, 0.36), (0.56, 0.14), (0.56, 1.26)], [(0.28, 1.26), (0.82, 1.26)]]
    d[2] = [a(0.5, 0.46, 0.33, 0.32, 200, 360, 12) + a(0.5, 0.46, 0.33, 0.32, 0, 40, 4)[1:]
            + [(0.16, 1.26), (0.86, 1.26)]]
    d[3] = [a(0.48, 0.43, 0.3, 0.29, 205, 440, 16),
            a(0.48, 0.96, 0.34, 0.3, 270, 505, 16)]
    d[4] = [[(0.64, 1.28), (0.64, 0.14), (0.12, 0.92), (0.9, 0.92)]]
    d[5] = [[(0.8, 0.14), (0.26, 0.14), (0.2, 0.66)] + a(0.5, 0.9, 0.34, 0.36, 225, 495, 18)[1:]]
    d[6] = [a(0.5, 0.9, 0.34, 0.35, 180, 540, 24) + smooth([(0.16, 0.9), (0.2, 0.5), (0.4, 0.22), (0.72, 0.13)], False, 4)[1:]]
    d[7] = [[(0.14, 0.14), (0.86, 0.14), (0.4, 1.28)]]
    d[8] = [ellipse(0.5, 0.42, 0.28, 0.26, 0, 30) + [ellipse(0.5, 0.42, 0.28, 0.26, 0, 30)[0]],
            ellipse(0.5, 0.97, 0.34, 0.3, 0, 30) + [ellipse(0.5, 0.97, 0.34, 0.3, 0, 30)[0]]]
    d[9] = [[(1 - x, 1.4 - y) for x, y in s] for s in d[6]]  # a 6 turned over
    return d


DIGITS = _digit_strokes()


def digit_paths(text, x, y, h, gap=0.12):
    """Stroke lists (as point lists) for the digits of text, the first digit's box at (x, y)
    with height h; returns (strokes, total width)."""
    s = h / 1.4
    out = []
    cx = x
    for ch in text:
        for st in DIGITS[int(ch)]:
            out.append([(cx + px * s, y + py * s) for px, py in st])
        cx += s * (1 + gap)
    return out, cx - x - s * gap


# ---------------------------------------------------------------- SVG writer

def _n(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def d_of(polys, closed=True):
    """Path data for one or more point lists."""
    if polys and isinstance(polys[0][0], (int, float)):
        polys = [polys]
    parts = []
    for pts in polys:
        if not pts:
            continue
        parts.append("M" + " ".join("%s %s" % (_n(x), _n(y)) for x, y in pts) + ("Z" if closed else ""))
    return "".join(parts)


class Svg:
    """Collects elements and writes a file whose width/height equal its viewBox."""

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.items = []

    def raw(self, s):
        self.items.append(s)

    @staticmethod
    def _style(fill=None, stroke=None, sw=None, op=None, fop=None, join="round", cap="round", evenodd=False):
        a = ' fill="%s"' % (fill or "none")
        if evenodd:
            a += ' fill-rule="evenodd"'
        if fop is not None and fop < 1:
            a += ' fill-opacity="%.3f"' % fop
        if stroke:
            a += ' stroke="%s" stroke-width="%s" stroke-linejoin="%s" stroke-linecap="%s"' % (
                stroke, _n(sw if sw is not None else LW), join, cap)
        if op is not None and op < 1:
            a += ' opacity="%.3f"' % op
        return a

    def poly(self, pts, fill=None, stroke=None, sw=None, op=None, closed=True, **kw):
        """One filled/stroked path from one point list, or several (even-odd for holes)."""
        if not pts:
            return
        if isinstance(pts[0][0], (int, float)):
            pts = [pts]
        pts = [p for p in pts if len(p) >= 2]
        if not pts:
            return
        if len(pts) > 1 and closed:
            kw.setdefault("evenodd", True)
        self.items.append('<path d="%s"%s/>' % (d_of(pts, closed), self._style(fill, stroke, sw, op, **kw)))

    def line(self, pts, stroke, sw, op=None, **kw):
        self.poly(pts, None, stroke, sw, op, closed=False, **kw)

    def shape(self, pts, fill, sw=None, op=None, stroke=OUTLINE):
        """A filled part with the game's outline."""
        self.poly(pts, fill, stroke, LW if sw is None else sw, op)

    def circle(self, cx, cy, r, fill=None, stroke=None, sw=None, op=None, **kw):
        self.items.append('<circle cx="%s" cy="%s" r="%s"%s/>' % (
            _n(cx), _n(cy), _n(r), self._style(fill, stroke, sw, op, **kw)))

    def ellipse(self, cx, cy, rx, ry, fill=None, stroke=None, sw=None, op=None, **kw):
        self.items.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (
            _n(cx), _n(cy), _n(rx), _n(ry), self._style(fill, stroke, sw, op, **kw)))

    def rect(self, x, y, w, h, fill=None, stroke=None, sw=None, op=None, rx=0, **kw):
        r = ' rx="%s" ry="%s"' % (_n(rx), _n(rx)) if rx else ""
        self.items.append('<rect x="%s" y="%s" width="%s" height="%s"%s%s/>' % (
            _n(x), _n(y), _n(w), _n(h), r, self._style(fill, stroke, sw, op, **kw)))

    def text(self):
        raise NotImplementedError("no text in sprites: draw letters and digits as paths")

    def digits(self, text, cx, cy, h, fill="#ffffff", stroke=OUTLINE, pen=0.2, rim=0.12):
        """Bold outlined numerals centred on (cx, cy), h tall; pen and rim are fractions of h."""
        strokes, w = digit_paths(text, 0, 0, h)
        strokes = [move(s, cx - w / 2, cy - h / 2) for s in strokes]
        if stroke:
            for s in strokes:
                self.line(s, stroke, h * (pen + 2 * rim))
        for s in strokes:
            self.line(s, fill, h * pen)

    def __str__(self):
        body = "\n".join("  " + i for i in self.items)
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
                '%s\n</svg>\n' % (self.w, self.h, self.w, self.h, body))

    def save(self, rel):
        """Writes under assets/sprites (rel like "ui/panel.svg"); returns the full path."""
        path = rel if os.path.isabs(rel) else os.path.join(SPRITES, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(str(self))
        return path


def rng(seed):
    return random.Random(seed)
