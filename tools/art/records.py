#!/usr/bin/env python3
"""Draws the pictures of stars, records and the endless battle, in the interface's style:
assets/sprites/ui/star_full.svg (a gold star), star_empty.svg (its hollow socket),
record_mark.svg (a small laurel rosette beside a row that set a record) and icon_endless.svg
(an hourglass over a looping ribbon: waves without end).

Standard library only; run it from anywhere: python3 tools/art/records.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, shade, light, rect, rrect, star, ribbon, smooth, circle, clip, halfplane
from ui import GOLD, RED

SOCKET = "#5a4631"


def star_full():
    """A gold five-pointed star with a lit upper half and a spark."""
    p = Svg(120, 120)
    body = star(60, 64, 54, 23, 5)
    p.shape(body, GOLD, 5)
    p.poly(clip(body, halfplane(0, 70, 120, 58)), light(GOLD, 0.35))
    p.poly(star(60, 64, 24, 11, 5), light(GOLD, 0.55))
    p.shape(star(96, 24, 11, 3.5, 4), "#fff7d0", 2)
    p.save("ui/star_full.svg")


def star_empty():
    """The star's socket: a dark star with a soft rim, for a star not earned."""
    p = Svg(120, 120)
    body = star(60, 64, 54, 23, 5)
    p.shape(body, SOCKET, 5)
    p.poly(star(60, 66, 40, 17, 5), shade(SOCKET, 0.3))
    p.save("ui/star_empty.svg")


def record_mark():
    """A round red rosette with two gold leaves and a small star: this row set a record."""
    p = Svg(80, 80)
    for sx in (-1, 1):
        leaf = smooth([(40, 72), (40 + sx * 30, 56), (40 + sx * 36, 26), (40 + sx * 22, 44)], True, 5)
        p.shape(leaf, "#6fb04a", 3)
    p.circle(40, 38, 24, RED, OUTLINE, 4)
    p.poly(circle(40, 34, 17), light(RED, 0.25))
    p.shape(star(40, 38, 15, 6.5, 5), GOLD, 2.5)
    p.save("ui/record_mark.svg")


def icon_endless():
    """An hourglass with a loop of ribbon behind it: waves that never stop coming."""
    p = Svg(120, 120)
    loop = ribbon([(14, 60), (30, 40), (50, 52), (70, 68), (90, 80), (106, 60), (90, 40), (70, 52), (50, 68), (30, 80),
                   (14, 60)], [9] * 11, 4)
    p.shape(loop, "#4f8fd6", 3.5)
    p.shape(rrect(34, 10, 86, 20, 4), "#a8723f", 3.5)
    p.shape(rrect(34, 100, 86, 110, 4), "#a8723f", 3.5)
    glass = [(40, 20), (80, 20), (64, 60), (80, 100), (40, 100), (56, 60)]
    p.shape(glass, "#e6f2ff", 4)
    p.poly([(47, 28), (73, 28), (60, 52)], GOLD)
    p.poly([(45, 96), (75, 96), (60, 80)], GOLD)
    p.line([(60, 58), (60, 86)], GOLD, 3)
    p.save("ui/icon_endless.svg")


def main():
    star_full()
    star_empty()
    record_mark()
    icon_endless()


if __name__ == "__main__":
    main()
