#!/usr/bin/env python3
"""Draws the pictures of the daily battle in the interface's style: assets/sprites/ui/share_card.svg
(the share card: a parchment card in a wooden frame with a red ribbon for its title, a rising sun
over it and a dark plate for the replay's code), daily_plate.svg (the report's inset where the
day's best and the earlier days stand) and icon_share.svg (a small framed picture with an arrow
leaving it: the card goes out).

Standard library only; run it from anywhere: python3 tools/art/daily.py
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from svgkit import OUTLINE, Svg, mix, shade, light, rng, circle, rect, rrect, star, move, clip, halfplane  # noqa: E402
from ui import WOOD, WOOD_DK, GOLD, RED, PARCH, PLATE, grain, stud  # noqa: E402
from info import parchment_sheet, divider, INK  # noqa: E402

SUN = "#ffcf4a"
SKY = "#8fc3e8"


def sun(p, cx, cy, r, rays=11):
    """A half sun rising behind a line, its rays fanned above it."""
    for i in range(rays):
        a = math.pi * (i + 0.5) / rays
        x0, y0 = cx + math.cos(a) * (r + 14), cy - math.sin(a) * (r + 14)
        x1, y1 = cx + math.cos(a) * (r + 52), cy - math.sin(a) * (r + 52)
        p.line([(x0, y0), (x1, y1)], "#f2c230", 10)
    disc = [(cx + math.cos(math.pi * k / 32) * r, cy - math.sin(math.pi * k / 32) * r) for k in range(33)]
    p.shape(disc, SUN, 6)
    p.poly([(cx + math.cos(math.pi * k / 32) * r * 0.62, cy - math.sin(math.pi * k / 32) * r * 0.62)
            for k in range(33)], light(SUN, 0.45))


def share_card():
    """1080 x 1350: the card a player shares, with room for its texts (drawn by the game)."""
    W, H = 1080, 1350
    p = Svg(W, H)
    r = rng(26)
    p.rect(0, 0, W, H, shade(WOOD, 0.45))
    p.shape(rrect(14, 14, W - 14, H - 14, 46), WOOD, 6)
    grain(p, r, 30, 30, W - 30, 70, shade(WOOD, 0.3), 8)
    grain(p, r, 30, H - 70, W - 30, H - 30, shade(WOOD, 0.3), 8)
    for x, y in ((40, 40), (W - 40, 40), (40, H - 40), (W - 40, H - 40)):
        stud(p, x, y, 10)
    parchment_sheet(p, r, 60, 70, W - 60, H - 70)
    # the sun rising over the title ribbon: a new battle every day
    sun(p, W / 2, 300, 120)
    p.poly(rect(96, 296, W - 96, 304), mix(PARCH, INK, 0.4))
    # the ribbon for the title
    band = [(150, 230), (W - 150, 230), (W - 130, 290), (W - 150, 350), (150, 350), (130, 290)]
    for sx in (-1, 1):
        tail = [(W / 2 + sx * 400, 250), (W / 2 + sx * 500, 250), (W / 2 + sx * 470, 300),
                (W / 2 + sx * 500, 370), (W / 2 + sx * 400, 370)]
        p.shape(tail, shade(RED, 0.25), 5)
    p.shape(band, RED, 6)
    p.poly(rect(160, 240, W - 160, 256), light(RED, 0.3))
    divider(p, 160, W - 160, 560)
    divider(p, 160, W - 160, 905)
    # the plate of the replay's code
    p.poly(move(rrect(200, 1000, W - 200, 1190, 28), 6, 8), "#000000", op=0.25)
    p.shape(rrect(200, 1000, W - 200, 1190, 28), PLATE, 6)
    p.poly(rrect(216, 1012, W - 216, 1026, 6), light(PLATE, 0.25))
    for x in (224, W - 224):
        stud(p, x, 1095, 7)
    p.save("ui/share_card.svg")


def daily_plate():
    """860 x 596: a lighter inset on the report's sheet with a sun in its corner."""
    W, H = 860, 596
    p = Svg(W, H)
    p.shape(rrect(6, 6, W - 6, H - 6, 26), light(PARCH, 0.35), 4, stroke=mix(PARCH, INK, 0.5))
    p.poly(rrect(18, 18, W - 18, 30, 6), light(PARCH, 0.6))
    for i in range(7):
        a = math.pi * (i + 0.5) / 7
        p.line([(W - 70 + math.cos(a) * 34, 64 - math.sin(a) * 34),
                (W - 70 + math.cos(a) * 52, 64 - math.sin(a) * 52)], GOLD, 5)
    p.shape([(W - 70 + math.cos(math.pi * k / 16) * 28, 64 - math.sin(math.pi * k / 16) * 28) for k in range(17)],
            SUN, 3.5)
    p.line([(36, 190), (W - 36, 190)], mix(PARCH, INK, 0.3), 2)
    p.save("ui/daily_plate.svg")


def icon_share():
    """A small framed picture (hills and a sun) with an arrow leaving its corner."""
    p = Svg(120, 120)
    p.shape(rrect(10, 26, 86, 102, 8), WOOD, 4.5)
    p.shape(rect(20, 36, 76, 92), SKY, 3)
    p.poly([(20, 92), (20, 74), (38, 60), (54, 74), (66, 66), (76, 74), (76, 92)], "#6bb04a")
    p.circle(62, 50, 7, SUN, OUTLINE, 2.5)
    arrow = [(70, 48), (92, 26), (82, 18), (112, 10), (104, 40), (96, 32), (76, 54)]
    p.shape(arrow, GOLD, 4.5)
    p.save("ui/icon_share.svg")


def main():
    share_card()
    daily_plate()
    icon_share()


if __name__ == "__main__":
    main()
