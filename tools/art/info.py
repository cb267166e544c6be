#!/usr/bin/env python3
"""Draws the interface pieces that show the player what is happening, as SVG in canvas pixels of
the 1080 x 2340 reference: the battle report's sheet and harm bars, the wave preview's plate, the
power-up pips, the mega-attack hint bubble, the retry and book icons, and the codex's book,
tabs and page arrows. assets/sprites/ui/<name>.svg, in the style of ui.py (wood, stone, gold,
parchment, one warm outline).

Standard library only; run it from anywhere: python3 tools/art/info.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, mix, shade, light, rng, circle, rect, rrect, star, blob, smooth, move, clip, moon  # noqa: E402
import ui  # noqa: E402
from ui import WOOD, WOOD_DK, STONE, GOLD, RED, PARCH, PLATE, grain, bevel_box, stud  # noqa: E402

INK = "#8a5a33"


def parchment_sheet(p, r, x0, y0, x1, y1, wave=2.5):
    """A slightly uneven parchment sheet with a shadow, side shading, stains and a gold-starred border."""
    w, h = x1 - x0, y1 - y0
    top = [(x0 + w * i / 10, y0 + r.uniform(-wave, wave)) for i in range(11)]
    right = [(x1 + r.uniform(-wave, wave), y0 + h * i / 12) for i in range(1, 12)]
    bottom = [(x1 - w * i / 10, y1 + r.uniform(-wave, wave)) for i in range(11)]
    left = [(x0 + r.uniform(-wave, wave), y1 - h * i / 12) for i in range(1, 12)]
    sheet = top + right + bottom + left
    p.poly(move(sheet, 8, 10), "#000000", op=0.22)
    p.shape(sheet, PARCH, 6)
    p.poly(rect(x1 - 40, y0 + 8, x1 - 8, y1 - 8), shade(PARCH, 0.1))
    p.poly(rect(x0 + 8, y0 + 8, x0 + 30, y1 - 8), light(PARCH, 0.4))
    for _ in range(5):
        sx, sy = r.uniform(x0 + 120, x1 - 120), r.uniform(y0 + 120, y1 - 120)
        p.poly(blob(sx, sy, r.uniform(40, 80), r.uniform(20, 40), r, 0.25), shade(PARCH, 0.07), op=0.7)
    border = rrect(x0 + 36, y0 + 36, x1 - 36, y1 - 36, 20)
    p.poly(border, None, mix(PARCH, INK, 0.45), 4)
    for x, y in ((x0 + 36, y0 + 36), (x1 - 36, y0 + 36), (x0 + 36, y1 - 36), (x1 - 36, y1 - 36)):
        p.shape(star(x, y, 14, 5, 4, -90), GOLD, 3)


def divider(p, x0, x1, y):
    """A thin inked rule with a small gold diamond in the middle."""
    cx = (x0 + x1) / 2
    p.line([(x0, y), (cx - 22, y)], mix(PARCH, INK, 0.55), 3)
    p.line([(cx + 22, y), (x1, y)], mix(PARCH, INK, 0.55), 3)
    p.shape([(cx, y - 12), (cx + 14, y), (cx, y + 12), (cx - 14, y)], GOLD, 3)


# ---------------------------------------------------------------- battle report

def report_panel():
    """The report's sheet: parchment on a wooden board, rules under the title and above the bars,
    and a lighter band behind the counters."""
    W, H = 960, 1720
    p = Svg(W, H)
    r = rng(14)
    p.poly(rrect(10, 16, W - 2, H - 2, 40), "#000000", op=0.25)
    p.shape(rrect(4, 4, W - 6, H - 8, 40), WOOD, 6)
    p.poly(rrect(14, 10, W - 200, 18, 4), light(WOOD, 0.4))
    grain(p, r, 20, 20, W - 20, 40, shade(WOOD, 0.3), 6)
    grain(p, r, 20, H - 44, W - 20, H - 22, shade(WOOD, 0.3), 6)
    for x, y in ((24, 24), (W - 28, 24), (24, H - 30), (W - 28, H - 30)):
        stud(p, x, y, 8)
    parchment_sheet(p, r, 34, 40, W - 36, H - 44)
    divider(p, 130, W - 130, 325)
    p.poly(rrect(80, 340, W - 80, 880, 18), light(PARCH, 0.35), op=0.8)
    for i in range(1, 8):
        y = 347 + 66 * i
        p.line([(100, y), (W - 100, y)], mix(PARCH, INK, 0.22), 2)
    divider(p, 130, W - 130, 895)
    p.save("ui/report_panel.svg")


def bars():
    """The harm bar: a dark sunken groove, and a white fill the game tints per hero."""
    p = Svg(480, 46)
    p.shape(rrect(3, 3, 477, 43, 20), WOOD_DK, 4)
    p.poly(rrect(9, 8, 471, 38, 14), "#2a1d18")
    p.poly(rrect(14, 31, 466, 35, 2), "#4b3a31")
    p.save("ui/bar_back.svg")

    p = Svg(480, 46)
    p.poly(rrect(7, 7, 473, 39, 14), "#fff6e0", OUTLINE, 3)
    p.poly(rrect(12, 29, 468, 35, 3), "#d9c9a8")
    p.poly(rrect(16, 11, 464, 17, 3), "#ffffff")
    p.save("ui/bar_fill.svg")


def icon_retry():
    """Two curved arrows chasing each other round: the same battle again."""
    p = Svg(90, 90)
    cx, cy, ro, ri = 45, 45, 36, 22
    green, gl = "#7ecf54", light("#7ecf54", 0.45)
    for start in (200, 20):
        outer = [(cx + ro * math.cos(math.radians(a)), cy + ro * math.sin(math.radians(a)))
                 for a in range(start, start + 131, 10)]
        inner = [(cx + ri * math.cos(math.radians(a)), cy + ri * math.sin(math.radians(a)))
                 for a in range(start + 130, start - 1, -10)]
        a = math.radians(start + 130)
        tip = (cx + 29 * math.cos(a + 0.5), cy + 29 * math.sin(a + 0.5))
        head = [(cx + (ro + 8) * math.cos(a), cy + (ro + 8) * math.sin(a)), tip,
                (cx + (ri - 8) * math.cos(a), cy + (ri - 8) * math.sin(a))]
        p.shape(outer + head + inner, green, 4.5)
        p.line([(cx + (ro - 5) * math.cos(math.radians(t)), cy + (ro - 5) * math.sin(math.radians(t)))
                for t in range(start + 15, start + 100, 10)], gl, 3.5)
    p.save("ui/icon_retry.svg")


# ---------------------------------------------------------------- wave preview

def preview_plate():
    """The dark strip under a pause alert that lists what is coming: a wooden rim, a plate face,
    a small pennant notch pointing at the alert."""
    W, H = 680, 82
    p = Svg(W, H)
    p.poly(rrect(8, 10, W - 4, H - 2, 24), "#000000", op=0.25)
    p.shape(rrect(4, 4, W - 8, H - 8, 24), WOOD, 5)
    p.poly(rrect(10, 8, W - 160, 12, 3), light(WOOD, 0.4))
    p.shape(rrect(13, 12, W - 17, H - 16, 14), PLATE, 3.5)
    p.poly(rrect(20, H - 25, W - 24, H - 21, 2), light(PLATE, 0.12))
    for x in (14, W - 18):
        stud(p, x, H / 2 - 2, 5)
    p.save("ui/preview_plate.svg")


# ---------------------------------------------------------------- power-up pips

def pips():
    """A bought power-up level: a lit gold gem; one still to buy: an empty dark socket."""
    p = Svg(32, 32)
    gem = [(16, 3), (29, 16), (16, 29), (3, 16)]
    p.shape(gem, GOLD, 3)
    p.poly([(16, 7), (24, 15), (16, 15)], light(GOLD, 0.6))
    p.poly([(16, 25), (24, 17), (16, 17)], shade(GOLD, 0.3))
    p.save("ui/pip_on.svg")
    p = Svg(32, 32)
    p.shape(gem, "#3a2a22", 3)
    p.poly([(16, 9), (23, 16), (16, 23), (9, 16)], "#1f1612")
    p.save("ui/pip_off.svg")


# ---------------------------------------------------------------- mega-attack hint

def hint_bubble():
    """A speech bubble on a parchment face, its tail pointing up-right at the mega-attack ring."""
    W, H = 620, 230
    p = Svg(W, H)
    body = rrect(6, 34, W - 8, H - 8, 30)
    tail = [(W - 150, 38), (W - 70, 4), (W - 96, 40)]
    p.poly(move(body, 6, 8), "#000000", op=0.22)
    p.shape(body, PARCH, 5)
    p.shape(tail, PARCH, 5)
    p.poly([(W - 146, 40), (W - 100, 40), (W - 120, 46)], PARCH)
    p.poly(clip(rrect(9, 37, W - 11, H - 11, 28), rect(0, H - 34, W, H)), shade(PARCH, 0.12))
    p.poly(rrect(26, 46, 300, 53, 3), light(PARCH, 0.5))
    p.save("ui/hint_bubble.svg")


# ---------------------------------------------------------------- codex

def icon_book():
    """The codex button's picture: a thick red book with gold corners and a gold star on the cover."""
    p = Svg(120, 120)
    p.poly(rrect(16, 16, 112, 114, 10), "#000000", op=0.25)
    p.shape(rrect(24, 12, 104, 106, 8), "#f4ecd9", 5)
    for y in (30, 50, 70, 90):
        p.line([(96, y), (104, y)], shade("#f4ecd9", 0.25), 2)
    cover = rrect(10, 8, 96, 104, 10)
    p.shape(cover, RED, 5)
    p.poly(clip(rrect(12, 10, 94, 102, 8), rect(10, 8, 24, 104)), shade(RED, 0.3))
    p.poly(rrect(30, 14, 88, 20, 3), light(RED, 0.35))
    for x, y in ((18, 16), (88, 16), (18, 96), (88, 96)):
        p.shape([(x - 7, y), (x, y - 7), (x + 7, y), (x, y + 7)], GOLD, 2.5)
    p.shape(star(56, 56, 22, 10, 5, -90), GOLD, 4)
    p.poly(star(53, 53, 9, 4, 5, -90), light(GOLD, 0.6))
    p.save("ui/icon_book.svg")


def codex_book():
    """The codex itself: a thick book lying open at one tall page, a leather cover round it, gold
    corners and a red ribbon marker hanging from the top; the game writes the page on it."""
    W, H = 1040, 2000
    p = Svg(W, H)
    r = rng(21)
    leather = "#7a3326"
    p.poly(rrect(14, 22, W - 2, H - 2, 46), "#000000", op=0.28)
    p.shape(rrect(4, 4, W - 10, H - 12, 46), leather, 6)
    p.poly(rrect(18, 12, W - 260, 22, 5), light(leather, 0.3))
    p.poly(clip(rrect(8, 8, W - 14, H - 16, 42), rect(W - 60, 8, W - 14, H - 16)), shade(leather, 0.25))
    # the edges of the pages under the top one
    for k in range(3):
        p.shape(rrect(30 + k * 4, 36 + k * 4, W - 40 - k * 4, H - 48 - k * 4, 18), shade(PARCH, 0.08 + 0.05 * k), 3)
    page = rrect(44, 48, W - 54, H - 62, 18)
    p.shape(page, PARCH, 5)
    p.poly(clip(rrect(47, 51, W - 57, H - 65, 16), rect(W - 90, 51, W - 57, H - 65)), shade(PARCH, 0.1))
    p.poly(clip(rrect(47, 51, W - 57, H - 65, 16), rect(47, 51, 72, H - 65)), light(PARCH, 0.4))
    for _ in range(5):
        sx, sy = r.uniform(160, W - 160), r.uniform(240, H - 240)
        p.poly(blob(sx, sy, r.uniform(40, 80), r.uniform(20, 36), r, 0.25), shade(PARCH, 0.06), op=0.7)
    p.poly(rrect(80, 150, W - 90, 157, 3), mix(PARCH, INK, 0.35))
    p.poly(rrect(80, H - 112, W - 90, H - 106, 3), mix(PARCH, INK, 0.3))
    for x, y in ((30, 30), (W - 36, 30), (30, H - 38), (W - 36, H - 38)):
        p.shape(star(x, y, 16, 7, 4, -90), GOLD, 3)
    # the ribbon marker
    rib = [(W - 190, 0), (W - 150, 0), (W - 150, 120), (W - 170, 104), (W - 190, 120)]
    p.shape(rib, RED, 4)
    p.poly([(W - 186, 4), (W - 178, 4), (W - 178, 108), (W - 186, 114)], light(RED, 0.3))
    p.save("ui/codex_book.svg")


def codex_tab():
    """A bookmark ribbon tab with a gold tip; tinted by the game (chosen tab brighter)."""
    W, H = 300, 110
    p = Svg(W, H)
    body = [(10, 8), (W - 10, 8), (W - 10, H - 30), (W / 2, H - 6), (10, H - 30)]
    p.poly(move(body, 4, 6), "#000000", op=0.22)
    p.shape(body, "#f4f0e6", 5)
    p.poly([(W - 40, 12), (W - 14, 12), (W - 14, H - 32), (W - 40, H - 24)], "#d8d2c4")
    p.poly(rrect(22, 14, W - 120, 20, 3), "#ffffff")
    p.shape(rrect(6, 4, W - 6, 20, 6), GOLD, 4)
    p.save("ui/codex_tab.svg")


def arrows():
    """Round page buttons with a gold arrow, pointing left and right."""
    for name, d in (("arrow_left", -1), ("arrow_right", 1)):
        p = Svg(150, 150)
        c = 75
        p.circle(c + 3, c + 6, 66, "#000000", op=0.25)
        p.circle(c, c, 66, STONE, OUTLINE, 6)
        p.poly(moon(c, c, 62, 5, 6, 60), light(STONE, 0.5))
        face = "#6f4a2c"
        p.circle(c, c, 50, face, OUTLINE, 4.5)
        p.poly(moon(c, c, 47, -5, -6, 46), shade(face, 0.3))
        tip = c + 28 * d
        arrow = [(tip, c), (c - 4 * d, c - 30), (c - 4 * d, c - 13), (c - 26 * d, c - 13),
                 (c - 26 * d, c + 13), (c - 4 * d, c + 13), (c - 4 * d, c + 30)]
        if d < 0:
            arrow = arrow[::-1]
        p.shape(arrow, GOLD, 4.5)
        p.poly([(tip - 8 * d, c - 2), (c, c - 20), (c, c - 8)], light(GOLD, 0.6))
        p.save("ui/%s.svg" % name)


def close_button():
    """A round red button with a white cross: shuts the codex."""
    p = Svg(130, 130)
    c = 65
    p.circle(c + 3, c + 6, 58, "#000000", op=0.25)
    p.circle(c, c, 58, GOLD, OUTLINE, 6)
    p.circle(c, c, 44, RED, OUTLINE, 4.5)
    p.poly(moon(c, c, 41, 4, 5, 40), light(RED, 0.35))
    for a in (45, 135):
        t = math.radians(a)
        dx, dy = math.cos(t) * 24, math.sin(t) * 24
        p.line([(c - dx, c - dy), (c + dx, c + dy)], OUTLINE, 16)
        p.line([(c - dx, c - dy), (c + dx, c + dy)], "#ffffff", 9)
    p.save("ui/button_close.svg")


def toggles():
    """The settings' switch: a green track with the knob on the right and a tick when on, a dark
    track with the knob on the left when off."""
    for name, on in (("toggle_on", True), ("toggle_off", False)):
        W, H = 200, 96
        p = Svg(W, H)
        track = rrect(6, 10, W - 6, H - 10, 38)
        p.poly(move(track, 3, 5), "#000000", op=0.25)
        face = "#6bb04a" if on else "#5a4a42"
        p.shape(track, face, 5)
        p.poly(clip(rrect(9, 13, W - 9, H - 13, 35), rect(0, H - 30, W, H)), shade(face, 0.25))
        p.poly(rrect(30, 18, W - 60, 24, 3), light(face, 0.35))
        cx = W - 48 if on else 48
        p.circle(cx + 2, H / 2 + 4, 34, "#000000", op=0.25)
        p.circle(cx, H / 2, 34, STONE, OUTLINE, 5)
        p.poly(moon(cx, H / 2, 31, 4, 5, 30), light(STONE, 0.5))
        if on:
            tick = [(62, 48), (78, 64), (108, 30)]
            p.line(tick, OUTLINE, 14)
            p.line(tick, "#ffffff", 8)
        else:
            p.line([(W - 76, 34), (W - 48, 62)], light(face, 0.3), 8)
            p.line([(W - 48, 34), (W - 76, 62)], light(face, 0.3), 8)
        p.save("ui/%s.svg" % name)


def table_plate():
    """Light rows for the codex's stat tables: a faint band the game repeats every other row."""
    p = Svg(400, 40)
    p.poly(rrect(2, 4, 398, 36, 8), mix(PARCH, INK, 0.14))
    p.save("ui/table_band.svg")


def main():
    report_panel()
    bars()
    icon_retry()
    preview_plate()
    pips()
    hint_bubble()
    icon_book()
    codex_book()
    codex_tab()
    arrows()
    close_button()
    table_plate()
    toggles()


if __name__ == "__main__":
    main()
