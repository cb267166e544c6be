#!/usr/bin/env python3
"""Draws the sprites of the time controls and the settings as SVG in canvas pixels of the
1080 x 2340 reference: the small top-bar button, its pause icon, the tall panel of the pause
and settings panels, the wooden wide button, the panel's icons, the slider's knob and the open
list of a selector. Same materials as tools/art/ui.py (stone frames, warm wood, parchment, gold).

Standard library only; run it from anywhere: python3 tools/art/controls.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, mix, shade, light, rng, arc, rect, rrect, star, regular, blob, move, clip, moon
from ui import WOOD, WOOD_DK, STONE, GOLD, PARCH, bevel_box, stud, grain


def button_small():
    """The top bar's square button: the summon button's stone frame around a dark wooden face."""
    p = Svg(120, 120)
    p.poly(rrect(6, 10, 118, 118, 22), "#000000", op=0.25)
    bevel_box(p, 3, 3, 117, 113, 22, STONE, 5, 6)
    face = "#8a5a35"
    p.shape(rrect(14, 13, 106, 102, 14), face, 4)
    p.poly(clip(rrect(16, 15, 104, 100, 12), rect(86, 15, 104, 100)), shade(face, 0.2))
    p.poly(rrect(22, 19, 72, 24, 3), light(face, 0.35))
    for x, y in ((11, 11), (109, 11), (11, 105), (109, 105)):
        stud(p, x, y, 4)
    p.save("ui/button_small.svg")


def button_wide_wood():
    """The wide button of the other choices: the green button's frame with a wooden face."""
    p = Svg(420, 150)
    p.poly(rrect(8, 14, 416, 148, 36), "#000000", op=0.25)
    bevel_box(p, 4, 4, 416, 142, 36, STONE, 6, 8)
    face = "#b87a44"
    p.shape(rrect(22, 18, 398, 124, 26), face, 4.5)
    p.poly(clip(rrect(24, 20, 396, 122, 24), rect(24, 96, 396, 122)), shade(face, 0.22))
    p.poly(rrect(40, 26, 240, 34, 4), light(face, 0.4))
    grain(p, rng(21), 40, 40, 380, 92, shade(face, 0.18), 5)
    for x in (18, 402):
        stud(p, x, 74, 6)
    p.save("ui/button_wide_wood.svg")


def panel_tall():
    """A tall parchment sheet in a wooden frame with gold corners: the pause and settings panels."""
    W, H = 880, 1200
    p = Svg(W, H)
    r = rng(31)
    frame = rrect(10, 10, W - 10, H - 10, 48)
    p.poly(move(frame, 8, 12), "#000000", op=0.3)
    p.shape(frame, WOOD, 7)
    p.poly(clip(rrect(14, 14, W - 14, H - 14, 44), rect(14, H - 70, W - 14, H - 14)), shade(WOOD, 0.28))
    p.poly(rrect(40, 18, W - 200, 28, 4), light(WOOD, 0.4))
    grain(p, r, 30, 20, W - 60, 50, shade(WOOD, 0.3), 8)
    grain(p, r, 30, H - 52, W - 60, H - 20, shade(WOOD, 0.35), 8)
    sheet = rrect(52, 52, W - 52, H - 52, 26)
    p.shape(sheet, PARCH, 5)
    p.poly(clip(rrect(55, 55, W - 55, H - 55, 24), rect(W - 110, 55, W - 55, H - 55)), shade(PARCH, 0.1))
    p.poly(clip(rrect(55, 55, W - 55, H - 55, 24), rect(55, 55, 80, H - 55)), light(PARCH, 0.4))
    for sx, sy, rx, ry in ((200, 260, 70, 34), (640, 820, 80, 36), (600, 180, 44, 22), (240, 980, 60, 28)):
        p.poly(blob(sx, sy, rx, ry, r, 0.25), shade(PARCH, 0.08), op=0.7)
    border = rrect(88, 88, W - 88, H - 88, 18)
    p.poly(border, None, mix(PARCH, "#8a5a33", 0.45), 4)
    # a rule under the title
    p.line([(160, 200), (W - 160, 200)], mix(PARCH, "#8a5a33", 0.5), 4)
    p.shape(star(W / 2, 200, 14, 5, 4, -90), GOLD, 3)
    for x, y in ((88, 88), (W - 88, 88), (88, H - 88), (W - 88, H - 88)):
        p.shape(star(x, y, 14, 5, 4, -90), GOLD, 3)
    for x, y in ((30, 30), (W - 30, 30), (30, H - 30), (W - 30, H - 30)):
        p.circle(x, y, 12, GOLD, OUTLINE, 4)
        p.circle(x - 3, y - 3, 4, light(GOLD, 0.6))
    p.save("ui/panel_tall.svg")


def icon_pause():
    """Two rounded cream bars."""
    p = Svg(80, 80)
    cream = "#fff1c9"
    for x0 in (16, 46):
        p.shape(rrect(x0, 12, x0 + 18, 68, 6), cream, 5)
        p.poly(rrect(x0 + 4, 16, x0 + 8, 50, 2), "#ffffff")
    p.save("ui/icon_pause.svg")


def icon_resume():
    """A play triangle in cream on a green disc."""
    p = Svg(100, 100)
    green = "#4f9a3a"
    p.circle(50, 50, 44, green, OUTLINE, 5)
    p.poly(moon(50, 50, 40, 4, 5, 39), light(green, 0.35))
    tri = [(38, 26), (76, 50), (38, 74)]
    p.shape(tri, "#fff1c9", 5)
    p.poly([(42, 33), (52, 40), (42, 47)], "#ffffff")
    p.save("ui/icon_resume.svg")


def icon_restart():
    """A round arrow turning back on itself: from the start again."""
    p = Svg(100, 100)
    cx, cy, r = 50, 52, 30
    path = arc(cx, cy, r, r, -60, 230, 28)
    p.line(path, OUTLINE, 20)
    p.line(path, "#f2c230", 11)
    # the arrow head at the start of the arc, pointing along it
    a = math.radians(-60)
    tip = (cx + r * math.cos(a), cy + r * math.sin(a))
    head = [(tip[0] + 16, tip[1] - 14), (tip[0] + 4, tip[1] + 20), (tip[0] - 18, tip[1] - 6)]
    p.shape(head, "#f2c230", 5)
    p.poly(arc(cx, cy, r, r, 120, 200, 8), None, light("#f2c230", 0.6), 3, closed=False)
    p.save("ui/icon_restart.svg")


def icon_settings():
    """A steel gear with a gold hub."""
    p = Svg(100, 100)
    steel = "#a9b8c8"
    teeth = []
    n = 8
    for i in range(n):
        a0 = 360 * i / n
        for da, rr in ((-13, 32), (-8, 44), (8, 44), (13, 32)):
            a = math.radians(a0 + da)
            teeth.append((50 + rr * math.cos(a), 50 + rr * math.sin(a)))
        for k in range(1, 3):
            a = math.radians(a0 + 13 + (360 / n - 26) * k / 3)
            teeth.append((50 + 32 * math.cos(a), 50 + 32 * math.sin(a)))
    p.shape(teeth, steel, 5)
    p.poly(clip(teeth, rect(50, 0, 100, 100)), shade(steel, 0.22))
    p.circle(50, 50, 18, GOLD, OUTLINE, 5)
    p.circle(50, 50, 7, "#3a3f86", OUTLINE, 3)
    p.poly(moon(50, 50, 16, 3, 4, 15), light(GOLD, 0.5))
    p.save("ui/icon_settings.svg")


def slider_knob():
    """A round gold knob with a dark centre: what a finger drags along a volume slider."""
    p = Svg(80, 80)
    p.circle(42, 45, 34, "#000000", op=0.25)
    p.circle(40, 40, 33, GOLD, OUTLINE, 5)
    p.poly(moon(40, 40, 30, 4, 5, 29), light(GOLD, 0.55))
    p.poly(moon(40, 40, 30, -4, -5, 29), shade(GOLD, 0.3))
    p.circle(40, 40, 13, "#8a5a35", OUTLINE, 3.5)
    p.save("ui/slider_knob.svg")


def dropdown_options():
    """One option of an open selector list: the closed box's parchment without its emblem, and
    the chosen one with a gold edge and a mark at its right."""
    for name, chosen in (("dropdown_option", False), ("dropdown_option_chosen", True)):
        p = Svg(330, 96)
        face = light(PARCH, 0.25) if not chosen else mix(PARCH, GOLD, 0.35)
        p.shape(rrect(3, 3, 327, 93, 12), face, 4)
        p.poly(clip(rrect(5, 5, 325, 91, 10), rect(5, 72, 325, 91)), shade(face, 0.12))
        if chosen:
            p.poly(rrect(10, 9, 320, 87, 9), None, shade(GOLD, 0.2), 4)
            p.shape(regular(292, 48, 14, 4, 0), GOLD, 3.5)
        p.save("ui/%s.svg" % name)


def main():
    button_small()
    button_wide_wood()
    panel_tall()
    icon_pause()
    icon_resume()
    icon_restart()
    icon_settings()
    slider_knob()
    dropdown_options()


if __name__ == "__main__":
    main()
