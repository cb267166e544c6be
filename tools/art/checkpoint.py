#!/usr/bin/env python3
"""Draws the map's pictures for continuing a saved battle, in the interface's style:
assets/sprites/ui/icon_continue.svg (a sword with a green "go on" badge), icon_abandon.svg (a
white flag), button_wide_red.svg (the wide button with a red face, for giving a battle up).

Standard library only; run it from anywhere: python3 tools/art/checkpoint.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, shade, light, rect, rrect, star, ribbon, rotate, clip, moon, smooth
from ui import STONE, GOLD, RED, bevel_box, stud

STEEL = "#c9d4de"
GREEN = "#57b447"


def icon_continue():
    """A sword raised to the upper right and a round green badge with a forward arrow."""
    p = Svg(120, 120)
    blade = [(30, 92), (26, 88), (86, 22), (100, 18), (96, 32)]
    p.shape(blade, STEEL, 4.5)
    p.poly([(28, 90), (90, 26), (96, 32)], shade(STEEL, 0.25))
    p.line([(34, 84), (84, 30)], light(STEEL, 0.55), 3)
    guard = rotate(rrect(10, 70, 50, 80, 4), -48, 30, 75)
    p.shape(guard, GOLD, 4)
    grip = ribbon([(24, 94), (12, 106)], [9, 9], 1)
    p.shape(grip, "#7b4c2a", 4)
    p.circle(10, 108, 6, GOLD, OUTLINE, 3.5)
    # the badge: keep going
    bx, by = 88, 88
    p.circle(bx, by, 24, GREEN, OUTLINE, 4.5)
    p.poly(moon(bx, by, 21, 3, 4, 20), light(GREEN, 0.45))
    p.poly([(bx - 8, by - 12), (bx + 13, by), (bx - 8, by + 12)], "#ffffff", OUTLINE, 3.5, join="round")
    p.shape(star(18, 20, 10, 3.4, 4), "#fff3b0", 2.5)
    p.save("ui/icon_continue.svg")


def icon_abandon():
    """A white flag on a wooden pole: the battle is given up."""
    p = Svg(120, 120)
    p.shape(rect(24, 10, 33, 112), "#a8723f", 4)
    p.poly(rect(29, 12, 32, 110), shade("#a8723f", 0.3))
    p.circle(28.5, 10, 7, GOLD, OUTLINE, 3.5)
    cloth = smooth([(33, 18), (58, 12), (80, 22), (104, 16), (100, 44), (104, 70), (80, 64), (58, 74), (33, 66)], True, 4)
    p.shape(cloth, "#f7f3ea", 4.5)
    p.poly(clip(cloth, rect(33, 50, 110, 80)), shade("#f7f3ea", 0.12))
    p.line(smooth([(46, 30), (62, 26), (80, 34)], False, 4), shade("#f7f3ea", 0.3), 3)
    p.line(smooth([(46, 50), (64, 46), (86, 52)], False, 4), shade("#f7f3ea", 0.3), 3)
    p.poly(rrect(16, 108, 42, 116, 3), shade("#a8723f", 0.2), OUTLINE, 3)
    p.save("ui/icon_abandon.svg")


def button_wide_red():
    """The wide button of the interface with a red face."""
    p = Svg(420, 150)
    p.poly(rrect(8, 14, 416, 148, 36), "#000000", op=0.25)
    bevel_box(p, 4, 4, 416, 142, 36, STONE, 6, 8)
    face = RED
    p.shape(rrect(22, 18, 398, 124, 26), face, 4.5)
    p.poly(clip(rrect(24, 20, 396, 122, 24), rect(24, 96, 396, 122)), shade(face, 0.22))
    p.poly(rrect(40, 26, 240, 34, 4), light(face, 0.45))
    for x in (18, 402):
        stud(p, x, 74, 6)
    p.save("ui/button_wide_red.svg")


def main():
    icon_continue()
    icon_abandon()
    button_wide_red()


if __name__ == "__main__":
    main()
