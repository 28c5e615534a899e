"""Wall tiles and the floor. Every wall fills its whole cell and repeats with a period of one tile
(all drawing wraps around the edges), so walls of any variants tile without seams; they share one
slate-violet family so that mixed variants still read as one wall."""
import math

from raster import (Canvas, Circle, Ellipse, Grow, Linear, Outline, Polygon, Rect, RoundRect,
                    Segment, Transformed, fbm, rotate, translate, value_noise, with_alpha)
from common import FLOOR, FLOOR_L, MORTAR, WALL, WALL_D, WALL_L, darken, lighten, mix


def _noise_fill(c, base, amount, seed, cells=4):
    """Modulates every pixel's colour by periodic noise (seamless)."""
    def fn(x, y, colour):
        if colour[3] <= 0.0:
            return colour
        n = fbm(x / 64.0 * cells, y / 64.0 * cells, cells, seed) - 0.5
        k = 1.0 + n * amount * 2.0
        return (min(colour[0] * k, 1.0), min(colour[1] * k, 1.0), min(colour[2] * k, 1.0), colour[3])
    c.map_pixels(fn)


def _brick(c, x0, y0, x1, y1, colour, r=2.5):
    """A brick with a lit top edge and a dark bottom edge; drawn wrapped."""
    b = RoundRect(x0, y0, x1, y1, r)
    c.fill(b, colour, wrap=True)
    c.fill(RoundRect(x0 + 1, y0 + 0.5, x1 - 1, y0 + 3, 1.5), with_alpha(lighten(colour, 0.35), 0.8), wrap=True)
    c.fill(RoundRect(x0 + 1, y1 - 2.5, x1 - 1, y1 - 0.5, 1.5), with_alpha(darken(colour, 0.3), 0.7), wrap=True)


def _shade(i, seed, spread=0.08):
    """A per-brick tone from a fixed hash, so bricks differ a little."""
    v = value_noise(i * 1.37 + seed * 3.1, seed * 0.71 + i * 0.19, 97, seed)
    return (v - 0.5) * 2 * spread


def bricks(c, rows=4, per_row=2, seed=1, colour=WALL, mortar=MORTAR, moss=False, cracks=False):
    c.fill(Rect(0, 0, 64, 64), mortar)
    h = 64.0 / rows
    w = 64.0 / per_row
    g = 1.2  # half the mortar gap
    i = 0
    for r in range(rows):
        off = (w / 2.0) if r % 2 else 0.0
        for k in range(per_row):
            x0 = k * w + off
            tone = _shade(i, seed)
            col_ = lighten(colour, tone) if tone > 0 else darken(colour, -tone)
            _brick(c, x0 + g, r * h + g, x0 + w - g, (r + 1) * h - g, col_)
            i += 1
    if moss:
        for (x, y, rx, ry) in ((8, 15, 9, 4), (40, 31, 11, 4.5), (24, 63, 10, 4), (56, 47, 7, 3.5)):
            c.fill(Ellipse(x, y, rx, ry), with_alpha("#5fa86a", 0.85), wrap=True)
            c.fill(Ellipse(x - 2, y - 1, rx * 0.6, ry * 0.5), with_alpha("#8fd68f", 0.7), wrap=True)
    if cracks:
        for pts in (((18, 4), (22, 10), (19, 14)), ((44, 36), (40, 41), (45, 46), (42, 49))):
            for a, b in zip(pts, pts[1:]):
                c.fill(Segment(a[0], a[1], b[0], b[1], 1.4), with_alpha(darken(MORTAR, 0.3), 0.9), wrap=True)


def blocks(c, n=2, seed=3, colour=WALL, bevel=4.0, carve=None):
    """Large square stone blocks with bevelled edges; `carve` adds a mark in each block."""
    c.fill(Rect(0, 0, 64, 64), MORTAR)
    s = 64.0 / n
    i = 0
    for by in range(n):
        for bx in range(n):
            x0, y0 = bx * s + 1, by * s + 1
            x1, y1 = x0 + s - 2, y0 + s - 2
            tone = _shade(i, seed)
            base = lighten(colour, tone) if tone > 0 else darken(colour, -tone)
            c.fill(Rect(x0, y0, x1, y1), lighten(base, 0.22))
            c.fill(Polygon([(x1, y0), (x1, y1), (x0, y1)]), darken(base, 0.22))
            c.fill(Rect(x0 + bevel, y0 + bevel, x1 - bevel, y1 - bevel), base)
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            if carve == "diamond":
                d = s * 0.22
                c.fill(Outline(Polygon([(cx, cy - d), (cx + d, cy), (cx, cy + d), (cx - d, cy)]), 1.6),
                       darken(base, 0.28))
            elif carve == "crystal":
                d = s * 0.17
                c.fill(Polygon([(cx, cy - d * 1.4), (cx + d, cy), (cx, cy + d * 1.4), (cx - d, cy)]), "#7fd8ff")
                c.fill(Polygon([(cx, cy - d * 1.4), (cx + d, cy), (cx, cy)]), with_alpha("#e6fbff", 0.8))
            elif carve == "ring":
                c.fill(Outline(Circle(cx, cy, s * 0.2), 1.6), darken(base, 0.28))
            i += 1


def plate(c, seed=5, colour=None):
    colour = colour or mix(WALL, "#7a86a8", 0.5)
    c.fill(Rect(0, 0, 64, 64), Linear(0, 0, 0, 64, [(0, lighten(colour, 0.08)), (1, darken(colour, 0.08))]))
    c.fill(Rect(0, 0, 64, 1.5), darken(colour, 0.35))
    c.fill(Rect(0, 0, 1.5, 64), darken(colour, 0.35))
    c.fill(Rect(1.5, 1.5, 64, 3), with_alpha(lighten(colour, 0.3), 0.8))
    c.fill(Rect(1.5, 1.5, 3, 64), with_alpha(lighten(colour, 0.3), 0.8))
    for x, y in ((8, 8), (56, 8), (8, 56), (56, 56)):
        c.fill(Circle(x + 0.6, y + 0.8, 2.8), with_alpha(darken(colour, 0.45), 0.8))
        c.fill(Circle(x, y, 2.4), lighten(colour, 0.2))
        c.fill(Circle(x - 0.6, y - 0.6, 1.0), lighten(colour, 0.5))
    c.fill(Segment(14, 32, 50, 32, 1.6), with_alpha(darken(colour, 0.25), 0.7))


def cobbles(c, seed=7, colour=WALL):
    c.fill(Rect(0, 0, 64, 64), MORTAR)
    stones = [(10, 10, 9, 8), (30, 8, 9, 7), (52, 12, 10, 9), (20, 28, 10, 9), (42, 30, 9, 8),
              (62, 32, 7, 8), (8, 48, 9, 9), (30, 50, 10, 9), (52, 52, 9, 9), (0, 30, 6, 8)]
    for i, (x, y, rx, ry) in enumerate(stones):
        tone = _shade(i, seed, 0.1)
        base = lighten(colour, tone) if tone > 0 else darken(colour, -tone)
        c.fill(Ellipse(x, y, rx, ry), base, wrap=True)
        c.fill(Ellipse(x - rx * 0.25, y - ry * 0.35, rx * 0.55, ry * 0.3), with_alpha(lighten(base, 0.3), 0.7),
               wrap=True)


def planks(c, seed=9, colour=None):
    colour = colour or mix(WALL, "#8a6a8a", 0.45)
    c.fill(Rect(0, 0, 64, 64), MORTAR)
    for k in range(4):
        x0 = k * 16 + 1
        tone = _shade(k, seed, 0.1)
        base = lighten(colour, tone) if tone > 0 else darken(colour, -tone)
        c.fill(Rect(x0, 0, x0 + 14, 64), base)
        c.fill(Rect(x0, 0, x0 + 2, 64), with_alpha(lighten(base, 0.25), 0.8))
        seam = (k * 23 + 11) % 64
        c.fill(Rect(x0, seam - 0.8, x0 + 14, seam + 0.8), MORTAR, wrap=True)
        for y in (seam + 5, seam - 5):
            c.fill(Circle(x0 + 7, y % 64, 1.2), darken(base, 0.35), wrap=True)


def hexes(c, seed=11, colour=WALL):
    c.fill(Rect(0, 0, 64, 64), MORTAR)
    r = 9.0
    w = r * math.sqrt(3)
    # a hex lattice that repeats within 64 px: 4 columns of width 16, rows 16 apart (squashed hexes)
    i = 0
    for row in range(5):
        for colm in range(5):
            cx = colm * 16.0 + (8.0 if row % 2 else 0.0)
            cy = row * 16.0
            if cy > 64 or cx > 64:
                continue
            pts = [(cx + math.cos(math.radians(a)) * 8.6, cy + math.sin(math.radians(a)) * 9.6)
                   for a in range(30, 390, 60)]
            tone = _shade(i, seed, 0.08)
            base = lighten(colour, tone) if tone > 0 else darken(colour, -tone)
            c.fill(Grow(Polygon(pts), -1.0), base, wrap=True)
            i += 1
    _ = w


def smooth(c, seed=13, colour=WALL):
    c.fill(Rect(0, 0, 64, 64), colour)
    _noise_fill(c, colour, 0.16, seed, cells=4)
    c.fill(Rect(0, 0, 64, 1.2), with_alpha(lighten(colour, 0.25), 0.6))
    c.fill(Rect(0, 62.8, 64, 64), with_alpha(darken(colour, 0.3), 0.6))


def vines(c, seed=15):
    bricks(c, rows=4, per_row=2, seed=seed)
    pts = [(20, 0), (16, 12), (22, 24), (17, 36), (23, 48), (18, 60), (20, 64)]
    for a, b in zip(pts, pts[1:]):
        c.fill(Segment(a[0], a[1], b[0], b[1], 2.0), "#3f8a55", wrap=True)
    for k, (x, y) in enumerate(pts[1:-1]):
        sx = 1 if k % 2 else -1
        leaf = Transformed(Ellipse(x + sx * 4, y, 4, 2.2), rotate(sx * 30.0, x + sx * 4, y))
        c.fill(leaf, "#6cc47a", wrap=True)


def wall_variant(c, index):
    """Wall_00 .. Wall_13 (index 0..13)."""
    v = index
    if v == 0:
        bricks(c, seed=1)
    elif v == 1:
        blocks(c, n=2, seed=3)
    elif v == 2:
        smooth(c, seed=13)
    elif v == 3:
        plate(c, seed=5)
    elif v == 4:
        bricks(c, seed=2, moss=True)
    elif v == 5:
        bricks(c, seed=4, cracks=True)
    elif v == 6:
        bricks(c, rows=8, per_row=4, seed=6)
    elif v == 7:
        cobbles(c, seed=7)
    elif v == 8:
        blocks(c, n=2, seed=8, carve="diamond")
    elif v == 9:
        planks(c, seed=9)
    elif v == 10:
        hexes(c, seed=11)
    elif v == 11:
        vines(c, seed=15)
    elif v == 12:
        blocks(c, n=4, seed=12, bevel=2.5)
    else:
        blocks(c, n=2, seed=14, carve="crystal")
    # the same slight grain over every variant ties them together
    _noise_fill(c, WALL, 0.06, 100 + v, cells=8)


WALL_IDS = [2, 3, 4, 5, 6, 7, 37, 38, 39, 40, 41, 44, 45, 46]
WALL_NAMES = ["Wall_%02d" % i for i in range(14)]


def floor(c):
    """The level background: dark, quiet, with a faint dot at each cell corner (seamless)."""
    c.fill(Rect(0, 0, 64, 64), FLOOR)
    _noise_fill(c, FLOOR, 0.1, 77, cells=4)
    c.fill(Outline(Rect(0, 0, 64, 64), 1.0), with_alpha(FLOOR_L, 0.6), wrap=True)
    for x, y in ((0, 0), (64, 0), (0, 64), (64, 64)):
        c.fill(Circle(x, y, 1.8), with_alpha("#3a3f66", 0.9))
