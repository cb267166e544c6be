#!/usr/bin/env python3
"""Draws the page's two replay-file buttons' pictures, in the interface's style:
assets/sprites/ui/icon_download.svg (a film strip over a green arrow into a tray: keep this
battle's replay as a file) and icon_open_replay.svg (an opened parchment file with a play badge:
watch a replay file of one's own).

Standard library only; run it from anywhere: python3 tools/art/replay_files.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, light, moon, rect, rrect, shade
from ui import GOLD, PARCH

GREEN = "#57b447"
FILM = "#3a302c"


def film(p, x0, y0, x1, y1):
    """A short strip of film with its holes."""
    p.shape(rect(x0, y0, x1, y1), FILM, 4)
    for x in range(int(x0) + 5, int(x1) - 4, 9):
        p.poly(rect(x, y0 + 4, x + 4, y0 + 9), PARCH)
        p.poly(rect(x, y1 - 9, x + 4, y1 - 4), PARCH)


def icon_download():
    """A green arrow down from a strip of film into a wooden tray."""
    p = Svg(120, 120)
    film(p, 26, 8, 94, 36)
    arrow = [(48, 34), (72, 34), (72, 60), (88, 60), (60, 88), (32, 60), (48, 60)]
    p.shape(arrow, GREEN, 5)
    p.poly([(52, 38), (60, 38), (60, 64), (52, 64)], light(GREEN, 0.45))
    tray = [(10, 78), (26, 78), (34, 96), (86, 96), (94, 78), (110, 78), (104, 112), (16, 112)]
    p.shape(tray, "#9e6a3f", 5)
    p.line([(22, 104), (98, 104)], light("#9e6a3f", 0.35), 4)
    p.save("ui/icon_download.svg")


def icon_open_replay():
    """A parchment file with a folded corner, lines of writing and a green play badge."""
    p = Svg(120, 120)
    leaf = [(18, 10), (74, 10), (96, 32), (96, 110), (18, 110)]
    p.shape(leaf, PARCH, 5)
    p.shape([(74, 10), (74, 32), (96, 32)], shade(PARCH, 0.25), 4)
    for y in (44, 58, 72):
        p.line([(30, y), (66, y)], shade(PARCH, 0.45), 5)
    bx, by = 78, 86
    p.circle(bx, by, 24, GREEN, OUTLINE, 4.5)
    p.poly(moon(bx, by, 21, 3, 4, 20), light(GREEN, 0.45))
    p.poly([(bx - 7, by - 12), (bx + 13, by), (bx - 7, by + 12)], "#ffffff", OUTLINE, 3.5, join="round")
    p.circle(30, 92, 7, GOLD, OUTLINE, 3)
    p.save("ui/icon_open_replay.svg")


def main():
    icon_download()
    icon_open_replay()


if __name__ == "__main__":
    main()
