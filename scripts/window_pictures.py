# SPDX-License-Identifier: GPL-3.0-or-later
"""The window's small pictures: the application icon, the tool button glyphs and the build glyph.

Each function returns (width, height, pixel) where pixel(x, y) gives an (r, g, b) or (r, g, b, a)
colour. A glyph's surround is the colour of its bottom-left pixel; the window treats that colour
as see-through.
"""
import math

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
RED = (255, 0, 0)
GREEN = (0, 255, 0)
MAGENTA = (255, 0, 255)
PURPLE = (128, 0, 128)
LIGHT_GREY = (192, 192, 192)
MID_GREY = (128, 128, 128)
DISABLED_GREY = (127, 127, 127)
TRANSPARENT = (0, 0, 0, 0)


def run(points):
    """Expands (x, y) points and ("row", y, x0, x1) / ("col", x, y0, y1) runs into a set."""
    pixels = set()
    for item in points:
        if item[0] == "row":
            _, y, x0, x1 = item
            pixels.update((x, y) for x in range(x0, x1 + 1))
        elif item[0] == "col":
            _, x, y0, y1 = item
            pixels.update((x, y) for y in range(y0, y1 + 1))
        else:
            pixels.add(item)
    return pixels


# The red curve of each family glyph, as the pixels it covers.
FAMILY_CURVES = {
    "line": run([(x, 29 - x) for x in range(1, 29)]),
    "parabola": run([(15, 13), ("row", 12, 13, 14), ("row", 12, 16, 17), (13, 11), (17, 11),
                     ("col", 12, 8, 10), ("col", 18, 8, 10), ("col", 11, 0, 7), ("col", 19, 0, 7)]),
    "hyperbola": run([(17, 0), (17, 1), ("col", 18, 2, 4), (19, 5), (19, 6), (20, 7), (21, 8),
                      (22, 9), (23, 10), (24, 10), ("row", 11, 25, 27), (28, 12), (29, 12),
                      ("row", 16, 0, 2), ("row", 17, 3, 5), (6, 18), (7, 18), (8, 19), (9, 20),
                      (10, 21), (11, 22), (11, 23), ("col", 12, 24, 26), ("col", 13, 27, 29)]),
    "sine": run([(x, 16 + x) for x in range(0, 5)] + [("row", 21, 5, 10)] +
                [(x, 31 - x) for x in range(11, 16)] + [("col", 15, 12, 16)] +
                [(x, 27 - x) for x in range(16, 20)] + [("row", 7, 20, 25)] +
                [(x, x - 18) for x in range(26, 30)]),
    "cosine": run([("row", 9, 12, 18), (11, 10), (10, 10), (9, 11), (8, 12), (7, 13), (6, 13),
                   (5, 14), (4, 15), (3, 16), (2, 17), (2, 18), (1, 19), (0, 20), (19, 10),
                   (20, 10), (21, 11), (22, 12), (23, 13), (24, 14), (25, 15), (26, 16), (27, 17),
                   (27, 18), (28, 19), (28, 20), (29, 20)]),
    "logarithm": run([("col", 16, 25, 29), ("col", 17, 18, 24), ("col", 18, 15, 17),
                      ("col", 19, 13, 14), (20, 12), (21, 11), (22, 10), ("row", 9, 23, 29)]),
    "exponent": run([("row", 13, 0, 4), ("row", 12, 5, 11), ("row", 11, 12, 14),
                     ("row", 10, 15, 16), (17, 9), (18, 8), (19, 7), ("col", 20, 0, 6)]),
}

# Axes on column 15 and row 14, with a tick across each near its positive end.
AXES = run([("col", 15, 0, 29), ("row", 14, 0, 29), ("row", 2, 14, 16), ("col", 27, 13, 15)])


def family_glyph(name):
    curve = FAMILY_CURVES[name]

    def pixel(x, y):
        if (x, y) in curve:
            return RED
        if (x, y) in AXES:
            return BLACK
        return MAGENTA

    return 30, 30, pixel


def distance_to_segment(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


ICON_SIZES = (16, 32, 48, 64, 128, 256)


def icon(size=32):
    """A disc, light above the diagonal and dark below, under a green check mark outlined in black.

    The shapes are described on a 32-unit grid and scaled to the size; the two textures stay one
    pixel fine at every size, since they only stand for a light and a dark tone.
    """
    stroke = [((3, 15), (12, 25)), ((12, 25), (27, 5))]
    unit = 32 / size

    def pixel(x, y):
        cx, cy = (x + 0.5) * unit, (y + 0.5) * unit
        if math.hypot(cx - 16, cy - 16) > 16:
            return TRANSPARENT
        distance = min(distance_to_segment(cx, cy, *a, *b) for a, b in stroke)
        if distance <= 2.0:
            return GREEN
        if distance <= 3.2:
            return BLACK
        if cx + cy < 32:
            return WHITE if (x + y) % 2 == 0 else LIGHT_GREY
        return BLACK if x % 4 == 0 and y % 4 == 2 or x % 4 == 2 and y % 4 == 0 else MID_GREY

    return size, size, pixel


def shade(x, y, left, top, right, bottom, light, dark):
    """Blends from light at the top-left corner of a box to dark at its bottom-right corner."""
    t = ((x - left) + (y - top)) / max(1, (right - left) + (bottom - top))
    return tuple(round(l + (d - l) * t) for l, d in zip(light, dark))


def sheet(x, y, left, top, right, bottom, light, dark, edge, fold_colour, fold=5):
    """One sheet with its top right corner folded over; None outside it."""
    if not (left <= x <= right and top <= y <= bottom):
        return None
    into_corner = (x - (right - fold)) - (y - top)
    if into_corner > 0:
        return None  # cut off by the fold
    if x > right - fold and y < top + fold:
        return fold_colour if into_corner > -fold else shade(x, y, left, top, right, bottom, light, dark)
    if x == right or y == bottom or into_corner == 0:
        return edge
    return shade(x, y, left, top, right, bottom, light, dark)


def clear_glyph():
    """Two grey sheets side by side and a pale blue one in front at the lower left."""
    grey = dict(light=(250, 250, 250), dark=(200, 200, 200), edge=(102, 102, 102),
                fold_colour=(160, 160, 160))
    blue = dict(light=(248, 250, 255), dark=(196, 210, 246), edge=(169, 186, 234),
                fold_colour=(110, 130, 200))

    def pixel(x, y):
        for box, style in (((4, 11, 20, 32), blue), ((2, 1, 16, 18), grey), ((18, 1, 32, 18), grey)):
            colour = sheet(x, y, *box, **style)
            if colour is not None:
                return colour
        return WHITE

    return 34, 34, pixel


def check_mark(offset):
    """The build glyph's check mark: a short stroke down to column 5, a long one up to column 14."""
    mark = set()
    for x in range(1, 6):
        mark.update({(offset + x, x + 7), (offset + x, x + 8)})
    for x in range(6, 15):
        mark.update({(offset + x, 18 - x), (offset + x, 17 - x)})
    return mark


def build_glyph():
    """Two 16 x 16 cells: the normal red check mark with a black shadow, and its greyed form."""
    normal, disabled = check_mark(0), check_mark(16)

    def pixel(x, y):
        if (x, y) in normal:
            return RED
        if (x, y) in disabled:
            return DISABLED_GREY
        if x < 16 and (x - 1, y - 1) in normal:
            return BLACK
        if x >= 16 and (x - 1, y - 1) in disabled:
            return WHITE
        return PURPLE

    return 32, 16, pixel


def about_photo():
    """A landscape in upright format: sky, sun, hills and a parabola of light."""
    width, height = 140, 193

    def pixel(x, y):
        horizon = 120 + 10 * math.sin(x / 17.0)
        if y > horizon:
            depth = (y - horizon) / (height - horizon)
            return (round(40 + 30 * depth), round(120 - 40 * depth), round(40 + 10 * math.sin(x / 5.0)))
        if math.hypot(x - 100, y - 45) < 16:
            return (255, 230, 120)
        if abs(y - (20 + ((x - 70) / 9.0) ** 2)) < 1.5:
            return (255, 255, 255)
        t = y / horizon
        return (round(90 + 120 * t), round(150 + 70 * t), round(230 - 10 * t))

    return width, height, pixel


PICTURES = {
    "icon.png": icon,
    # The hicolor theme's sizes, for the installed application.
    **{f"icons/{n}x{n}.png": (lambda n=n: icon(n)) for n in ICON_SIZES},
    "clear.png": clear_glyph,
    "build.png": build_glyph,
    "about_photo.jpg": about_photo,
    **{f"family_{name}.png": (lambda name=name: family_glyph(name)) for name in FAMILY_CURVES},
}
