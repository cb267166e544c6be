#!/usr/bin/env python3
"""Draws the pictures of the replays and the daily battle, in the interface's style:
assets/sprites/ui/icon_watch.svg (a film reel with a play badge: watch a battle again),
icon_star_on.svg / icon_star_off.svg (a kept replay, and one that is not), icon_daily.svg (a
sun over a calendar leaf: the battle of the day), icon_folder.svg (the replays' folder),
progress_knob.svg (the replay's position on its bar).

Standard library only; run it from anywhere: python3 tools/art/replays.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, shade, light, rect, rrect, star, moon
from ui import GOLD, RED, PARCH, WOOD

BLUE = "#3f7fc9"
GREEN = "#57b447"


def icon_watch():
    """A film reel with a green play badge."""
    p = Svg(120, 120)
    p.circle(52, 56, 40, "#5a4a44", OUTLINE, 5)
    p.poly(moon(52, 56, 36, -4, -4, 33), light("#5a4a44", 0.35))
    for k in range(6):
        a = math.radians(90 + 60 * k)
        p.circle(52 + 22 * math.cos(a), 56 - 22 * math.sin(a), 8, "#2b2320", OUTLINE, 3)
    p.circle(52, 56, 6, GOLD, OUTLINE, 3)
    # a strip of film running off the reel
    p.shape([(74, 88), (112, 88), (112, 104), (74, 104)], "#3a302c", 4)
    for x in range(78, 110, 8):
        p.poly(rect(x, 92, x + 4, 100), PARCH)
    bx, by = 88, 36
    p.circle(bx, by, 22, GREEN, OUTLINE, 4.5)
    p.poly(moon(bx, by, 19, 3, 4, 18), light(GREEN, 0.45))
    p.poly([(bx - 7, by - 11), (bx + 12, by), (bx - 7, by + 11)], "#ffffff", OUTLINE, 3.5, join="round")
    p.save("ui/icon_watch.svg")


def icon_star(on):
    """A star: gold when the replay is kept, a pale outline when it is not."""
    p = Svg(100, 100)
    pts = star(50, 53, 44, 19, 5)
    if on:
        p.shape(pts, GOLD, 5)
        p.poly(star(46, 46, 22, 9, 5), light(GOLD, 0.5))
    else:
        p.shape(pts, "#efe6d2", 5, op=0.9)
        p.poly(star(50, 53, 30, 13, 5), shade("#efe6d2", 0.15))
    p.save("ui/icon_star_on.svg" if on else "ui/icon_star_off.svg")


def icon_daily():
    """A rising sun behind a calendar leaf with a red band."""
    p = Svg(120, 120)
    for k in range(9):
        a = math.radians(180 * k / 8)
        x0, y0 = 60 + 34 * math.cos(a), 52 - 34 * math.sin(a)
        x1, y1 = 60 + 52 * math.cos(a), 52 - 52 * math.sin(a)
        p.line([(x0, y0), (x1, y1)], GOLD, 7)
    p.circle(60, 52, 30, "#ffcf4a", OUTLINE, 5)
    p.poly(moon(60, 52, 26, -3, -4, 24), light("#ffcf4a", 0.45))
    p.shape(rrect(22, 54, 98, 112, 8), PARCH, 5)
    p.shape(rrect(22, 54, 98, 72, 8), RED, 5)
    for x in (38, 82):
        p.circle(x, 56, 5, "#d8d0c0", OUTLINE, 3)
    for (x, y) in ((36, 84), (52, 84), (68, 84), (84, 84), (36, 98), (52, 98), (68, 98)):
        p.poly(rect(x - 5, y - 4, x + 5, y + 4), shade(PARCH, 0.35))
    p.poly(rect(79, 94, 89, 102), RED)
    p.save("ui/icon_daily.svg")


def icon_folder():
    """An open wooden-brown folder."""
    p = Svg(120, 100)
    p.shape([(10, 22), (44, 22), (52, 32), (108, 32), (108, 88), (10, 88)], shade(WOOD, 0.1), 5)
    p.shape([(10, 44), (112, 44), (100, 88), (10, 88)], "#e0a55a", 5)
    p.line([(20, 56), (96, 56)], light("#e0a55a", 0.45), 4)
    p.save("ui/icon_folder.svg")


def progress_knob():
    """The replay's place on its bar: a round gold knob."""
    p = Svg(80, 80)
    p.circle(40, 40, 32, GOLD, OUTLINE, 5)
    p.poly(moon(40, 40, 28, -3, -4, 26), light(GOLD, 0.5))
    p.circle(40, 40, 10, shade(GOLD, 0.3))
    p.save("ui/progress_knob.svg")


def main():
    icon_watch()
    icon_star(True)
    icon_star(False)
    icon_daily()
    icon_folder()
    progress_knob()


if __name__ == "__main__":
    main()
