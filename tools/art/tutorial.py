#!/usr/bin/env python3
"""Draws the tutorial's interface sprites as SVG in canvas pixels of the 1080 x 2340 reference:
assets/sprites/ui/<name>.svg: the four pointers, the message box, its OK button and the merge
panel. Same materials as tools/art/ui.py (stone, wood, gold, the warm outline).

Each pointer has its tip on the corner or edge of its box that it points to (pointer_down_left:
the lower-left corner; pointer_down: the middle of the lower edge; pointer_up: the middle of
the upper edge), so the scene can pin the tip with the image's pivot.

Standard library only; run it from anywhere: python3 tools/art/tutorial.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, mix, shade, light, rng, ellipse, circle, arc, rect, rrect, star, smooth, ribbon, \
    move, rotate, clip, moon
from ui import bevel_box, stud, WOOD, WOOD_DK, STONE, GOLD, RED, PARCH, PLATE

POINTER = 150          # box of every pointer
ARROW_LEN = 136        # tip to tail, whatever the direction
GREEN = "#6bb04a"
HERO_BLUE = "#3f7fd0"


# ---------------------------------------------------------------- pointers

def arrow_outline(tip, direction, length=ARROW_LEN, head=62, head_w=46, shaft_w=20):
    """A chunky arrow with its tip at `tip`, pointing along `direction` (y down)."""
    dx, dy = direction
    ln = math.hypot(dx, dy)
    dx, dy = dx / ln, dy / ln
    nx, ny = -dy, dx

    def at(u, v):
        # u: distance back from the tip along the arrow, v: sideways
        return (tip[0] - dx * u + nx * v, tip[1] - dy * u + ny * v)

    tail = length - shaft_w
    pts = [at(0, 0), at(head, head_w), at(head - 4, shaft_w), at(tail, shaft_w)]
    # round tail
    for i in range(1, 12):
        a = math.pi / 2 + math.pi * i / 12
        pts.append(at(tail - shaft_w * math.cos(a), shaft_w * math.sin(a)))
    pts += [at(tail, -shaft_w), at(head - 4, -shaft_w), at(head, -head_w)]
    return pts, at


def pointer(name, tip, direction):
    p = Svg(POINTER, POINTER)
    body, at = arrow_outline(tip, direction)
    # a pale halo so the arrow reads on grass, wood and stone alike
    halo, _ = arrow_outline(tip, direction, ARROW_LEN, 62, 54, 27)
    p.poly(halo, "#fff8d8", op=0.45)
    p.poly(move(body, 4, 6), "#000000", op=0.25)
    p.shape(body, GOLD, 6)
    # shade along one flank, light along the other
    flank_shade = [at(4, -2), at(58, -40), at(58, -20), at(ARROW_LEN - 22, -18), at(ARROW_LEN - 22, -6), at(8, -2)]
    p.poly(flank_shade, shade(GOLD, 0.32))
    flank_light = [at(12, 3), at(52, 33), at(54, 24), at(14, 4)]
    p.poly(flank_light, light(GOLD, 0.55))
    p.line([at(ARROW_LEN - 28, 9), at(66, 9)], light(GOLD, 0.6), 6)
    p.shape(star(*at(ARROW_LEN - 18, 0), 9, 3.2, 4), "#fffbea", 2.5)
    p.save("ui/%s.svg" % name)


def pointers():
    m = 7  # keeps the outline of the tip inside the box
    s = POINTER
    pointer("pointer_down", (s / 2, s - m), (0, 1))
    pointer("pointer_up", (s / 2, m), (0, -1))
    pointer("pointer_down_left", (m, s - m), (-1, 1))
    pointer("pointer_down_right", (s - m, s - m), (1, 1))


# ---------------------------------------------------------------- message box and OK

def message_box():
    """Wooden frame around a dark slate where the white tutorial text sits."""
    W, H = 860, 200
    p = Svg(W, H)
    p.poly(rrect(10, 14, W - 2, H - 2, 34), "#000000", op=0.25)
    bevel_box(p, 4, 4, W - 6, H - 8, 34, WOOD, 6, 8)
    r = rng(21)
    for _ in range(8):
        x = r.uniform(40, W - 140)
        y = r.choice((14, H - 26))
        p.line(smooth([(x, y), (x + 40, y + r.uniform(-2, 2)), (x + 90, y)], False, 4), shade(WOOD, 0.3), 2.5)
    slate = "#3b2a24"
    p.shape(rrect(24, 22, W - 26, H - 30, 22), slate, 4.5)
    p.poly(clip(rrect(26, 24, W - 28, H - 32, 20), rect(24, H - 52, W - 26, H - 30)), shade(slate, 0.3))
    p.poly(rrect(40, 30, W - 200, 36, 3), light(slate, 0.18))
    p.poly(rrect(38, 36, W - 40, H - 44, 14), None, mix(slate, GOLD, 0.45), 3)
    for x, y in ((16, 16), (W - 18, 16), (16, H - 22), (W - 18, H - 22)):
        stud(p, x, y, 7)
    p.save("ui/message_box.svg")


def button_ok():
    """Green button with a white tick."""
    W, H = 220, 110
    p = Svg(W, H)
    p.poly(rrect(8, 12, W - 2, H - 2, 30), "#000000", op=0.25)
    bevel_box(p, 4, 4, W - 6, H - 8, 30, STONE, 6, 7)
    p.shape(rrect(18, 16, W - 20, H - 24, 20), GREEN, 4.5)
    p.poly(clip(rrect(20, 18, W - 22, H - 26, 18), rect(18, H - 44, W - 20, H - 24)), shade(GREEN, 0.22))
    p.poly(rrect(32, 23, 130, 30, 3), light(GREEN, 0.45))
    tick = [(W / 2 - 34, H / 2 - 4), (W / 2 - 10, H / 2 + 16), (W / 2 + 36, H / 2 - 26)]
    p.line(tick, OUTLINE, 26)
    p.line(tick, "#ffffff", 13)
    for x in (14, W - 16):
        stud(p, x, H / 2 - 4, 5)
    p.save("ui/button_ok.svg")


# ---------------------------------------------------------------- merge panel

def hero_token(p, cx, cy, r, badge, glow=False):
    """A round hero medallion with a knight's helmet and its merge-level badge."""
    if glow:
        for k, op in ((1.45, 0.18), (1.25, 0.3)):
            p.circle(cx, cy, r * k, "#fff3b0", op=op)
        for i in range(10):
            a = math.radians(i * 36)
            p.shape(star(cx + r * 1.32 * math.cos(a), cy + r * 1.32 * math.sin(a), r * 0.12, r * 0.045, 4),
                    "#fffbea", 2)
    p.circle(cx + 3, cy + 6, r, "#000000", op=0.22)
    p.circle(cx, cy, r, GOLD, OUTLINE, 5)
    p.poly(moon(cx, cy, r - 3, 5, 6, r - 5), light(GOLD, 0.5))
    face = HERO_BLUE
    p.circle(cx, cy, r * 0.8, face, OUTLINE, 4)
    p.poly(moon(cx, cy, r * 0.78, -5, -6, r * 0.76), shade(face, 0.3))
    # helmet
    s = r / 60.0
    steel = "#c3cfdb"
    helm = [(cx - 30 * s, cy + 22 * s)] + arc(cx, cy - 2 * s, 30 * s, 34 * s, 180, 360, 14) + \
           [(cx + 30 * s, cy + 22 * s), (cx + 19 * s, cy + 40 * s), (cx - 19 * s, cy + 40 * s)]
    helm = smooth(helm, True, 3)
    p.shape(helm, steel, 4.5)
    p.poly(clip(helm, rect(cx + 10 * s, cy - 40 * s, cx + 40 * s, cy + 44 * s)), shade(steel, 0.25))
    p.shape(rrect(cx - 21 * s, cy + 2 * s, cx + 21 * s, cy + 11 * s, 4 * s), OUTLINE, 2.5)
    p.shape(rect(cx - 3.5 * s, cy - 4 * s, cx + 3.5 * s, cy + 32 * s), light(steel, 0.2), 3)
    plume = smooth([(cx - 4 * s, cy - 34 * s), (cx + 12 * s, cy - 52 * s), (cx + 32 * s, cy - 50 * s),
                    (cx + 22 * s, cy - 42 * s), (cx + 8 * s, cy - 32 * s)], True, 4)
    p.shape(plume, RED, 4)
    # badge, lower right, like the badge on the field
    bx, by, br = cx + r * 0.72, cy + r * 0.72, r * 0.36
    p.circle(bx, by, br, "#d08442", OUTLINE, 4)
    p.circle(bx, by, br * 0.74, "#9a5628", OUTLINE, 3)
    p.digits(str(badge), bx, by, br * 1.0)


def merge_panel():
    """Two equal heroes dragged together make one hero of the next level."""
    W, H = 700, 300
    p = Svg(W, H)
    r = rng(33)
    # parchment plate in a wooden frame
    p.poly(rrect(10, 14, W - 2, H - 2, 40), "#000000", op=0.22)
    bevel_box(p, 4, 4, W - 6, H - 8, 40, WOOD, 6, 8)
    p.shape(rrect(24, 22, W - 26, H - 30, 28), PARCH, 4.5)
    p.poly(clip(rrect(26, 24, W - 28, H - 32, 26), rect(24, H - 56, W - 26, H - 30)), shade(PARCH, 0.1))
    for sx, sy, rx, ry in ((120, 80, 50, 22), (560, 220, 60, 26)):
        pts = [(sx + rx * math.cos(t) * r.uniform(0.85, 1.15), sy + ry * math.sin(t) * r.uniform(0.85, 1.15))
               for t in [2 * math.pi * i / 9 for i in range(9)]]
        p.poly(smooth(pts, True, 4), shade(PARCH, 0.08), op=0.6)
    for x, y in ((18, 18), (W - 20, 18), (18, H - 24), (W - 20, H - 24)):
        stud(p, x, y, 7)

    cy = 150
    hero_token(p, 120, cy + 10, 56, 0)
    hero_token(p, 290, cy + 10, 56, 0)
    # the drag: a dashed arc from the first hero onto the second, with a head
    path = smooth([(128, 70), (205, 36), (282, 70)], False, 10)
    for i in range(0, len(path) - 3, 4):
        p.line(path[i:i + 3], OUTLINE, 11)
        p.line(path[i:i + 3], "#ffffff", 5)
    hx, hy = path[-1]
    head = [(hx + 2, hy + 18), (hx - 18, hy - 4), (hx + 14, hy - 10)]
    p.shape(head, "#ffffff", 4)
    # equals-arrow
    ax = 410
    arrow = [(ax - 34, cy - 12), (ax + 4, cy - 12), (ax + 4, cy - 32), (ax + 40, cy), (ax + 4, cy + 32),
             (ax + 4, cy + 12), (ax - 34, cy + 12)]
    p.shape(arrow, GREEN, 5)
    p.poly([(ax + 8, cy - 20), (ax + 30, cy), (ax + 8, cy + 4)], light(GREEN, 0.4))
    hero_token(p, 565, cy + 4, 74, 1, glow=True)
    p.save("ui/merge_panel.svg")


def main():
    pointers()
    message_box()
    button_ok()
    merge_panel()


if __name__ == "__main__":
    main()
