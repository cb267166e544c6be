"""The program's icon (assets/icon/orvel.svg): the knight of the first hero type standing on an
intact castle tile against the sky, both taken from the game's own sprites.

Desktop icons (PNG, 48 to 512 px) and the window's icon are rendered from this file. The page's
maskable icon (assets/icon/orvel-maskable.svg) is the same picture filling the whole square, with
the knight and the tile inside the middle four fifths that every phone's mask keeps.
"""
import os
import re

from svgkit import OUTLINE, ROOT, SPRITES, Svg, rrect

SIZE = 512


def inner(rel):
    """The elements of a sprite, without its <svg> wrapper, and its width."""
    with open(os.path.join(SPRITES, rel)) as f:
        text = f.read()
    width = float(re.search(r'<svg[^>]*\bwidth="([0-9.]+)"', text).group(1))
    body = re.sub(r"^.*?<svg[^>]*>", "", text, count=1, flags=re.S)
    body = body.rsplit("</svg>", 1)[0].strip()
    return body, width


def placed(rel, x, y, size):
    body, width = inner(rel)
    k = size / width
    return '<g transform="translate(%g %g) scale(%g)">\n%s\n</g>' % (x, y, k, body)


def main():
    svg = Svg(SIZE, SIZE)
    svg.poly(rrect(8, 8, SIZE - 8, SIZE - 8, 92, n=10), fill="#8fd3f4", stroke=OUTLINE, sw=10)
    svg.poly(rrect(8, 330, SIZE - 8, SIZE - 8, 92, n=10), fill="#7cc45a")
    svg.rect(8, 330, SIZE - 16, 60, fill="#7cc45a")
    svg.poly(rrect(8, 8, SIZE - 8, SIZE - 8, 92, n=10), stroke=OUTLINE, sw=10)
    svg.raw(placed("castle/0.svg", 96, 196, 320))
    svg.raw(placed("heroes/0.svg", 76, 6, 360))
    out = os.path.join(ROOT, "assets", "icon")
    os.makedirs(out, exist_ok=True)
    path = os.path.join(out, "orvel.svg")
    with open(path, "w") as f:
        f.write(str(svg))
    print("icon:", os.path.relpath(path, ROOT))

    # Maskable: sky and ground to the edges; the figures scaled into the circle of radius 0.4.
    mask = Svg(SIZE, SIZE)
    mask.rect(0, 0, SIZE, SIZE, fill="#8fd3f4")
    mask.rect(0, 318, SIZE, SIZE - 318, fill="#7cc45a")
    k = 0.72
    off = SIZE * (1 - k) / 2
    mask.raw('<g transform="translate(%g %g) scale(%g)">\n%s\n%s\n</g>'
             % (off, off + 8, k, placed("castle/0.svg", 96, 196, 320), placed("heroes/0.svg", 76, 6, 360)))
    path = os.path.join(out, "orvel-maskable.svg")
    with open(path, "w") as f:
        f.write(str(mask))
    print("icon:", os.path.relpath(path, ROOT))


if __name__ == "__main__":
    main()
