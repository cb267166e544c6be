#!/usr/bin/env python3
"""Draws the battle's tips in the interface's style: assets/sprites/ui/tip_plate.svg (a small
parchment plate in a wooden frame with a lit lamp at its left, where the tip's words go) and
tip_pointer.svg (a golden arrow pointing down at what the tip names; the game turns it).

Standard library only; run it from anywhere: python3 tools/art/tips.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, shade, light, rect, rrect, circle, smooth, moon
from ui import WOOD, GOLD, PARCH, bevel_box, stud


def tip_plate():
    """A wide plate, 900 x 300: frame, parchment, a lamp on the left, studs in the corners."""
    p = Svg(900, 300)
    p.poly(rrect(10, 16, 896, 298, 34), "#000000", op=0.25)
    bevel_box(p, 4, 4, 892, 290, 34, WOOD, 6, 7)
    p.shape(rrect(22, 22, 874, 272, 24), PARCH, 4)
    p.poly(rrect(26, 230, 870, 268, 20), shade(PARCH, 0.1))
    for x, y in ((24, 24), (868, 24), (24, 266), (868, 266)):
        stud(p, x, y, 7)
    # the lamp: a bulb with rays, an idea
    cx, cy = 96, 130
    for dx, dy in ((0, -66), (-46, -46), (46, -46), (-62, 0), (62, 0)):
        p.line([(cx + dx * 0.78, cy + dy * 0.78), (cx + dx, cy + dy)], GOLD, 7)
    p.shape(smooth([(cx - 32, cy - 4), (cx - 26, cy - 34), (cx, cy - 44), (cx + 26, cy - 34), (cx + 32, cy - 4),
                    (cx + 16, cy + 22), (cx + 14, cy + 40), (cx - 14, cy + 40), (cx - 16, cy + 22)], True, 5),
            "#fff3b0", 4.5)
    p.poly(moon(cx - 8, cy - 14, 14, 5, 5, 12), "#ffffff")
    p.shape(rrect(cx - 16, cy + 40, cx + 16, cy + 62, 6), "#9aa3ad", 4)
    p.line([(cx - 14, cy + 50), (cx + 14, cy + 50)], shade("#9aa3ad", 0.3), 3)
    p.save("ui/tip_plate.svg")


def tip_pointer():
    """A golden arrow, 120 x 160, its point at the bottom centre."""
    p = Svg(120, 160)
    arrow = [(60, 154), (8, 92), (40, 92), (40, 8), (80, 8), (80, 92), (112, 92)]
    p.poly([(x + 4, y + 4) for x, y in arrow], "#000000", op=0.25)
    p.shape(arrow, GOLD, 5)
    p.poly([(44, 12), (56, 12), (56, 96), (44, 96)], light(GOLD, 0.45))
    p.poly([(60, 146), (96, 100), (108, 96), (62, 150)], shade(GOLD, 0.3))
    p.save("ui/tip_pointer.svg")


def main():
    tip_plate()
    tip_pointer()


if __name__ == "__main__":
    main()
