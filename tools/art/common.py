"""Palette and small drawing helpers shared by every picture.

All drawing functions work in a 64 x 64 design space (one tile), origin top-left, y down; a canvas
of another size gets the matching scale as its transform, so the same function draws a 64 px sprite
and a 128 px icon.
"""
from raster import (Canvas, Circle, Ellipse, Grow, Linear, Polygon, Radial, RoundRect, Segment,
                    col, darken, lighten, mix, scale, with_alpha)

# Line colour of every outlined shape, and its width in design units.
OL = "#2a1f3d"
OLW = 2.5

# Families: hazards red/orange, pickups gold/yellow, mechanisms blue/teal, walls slate-violet.
RED = "#e8443a"
RED_D = "#a3222a"
RED_L = "#ff8a6e"
ORANGE = "#ff8c2e"
ORANGE_D = "#c85a12"
ORANGE_L = "#ffc07a"
STEEL = "#4a4262"
STEEL_D = "#2f2942"
STEEL_L = "#7a7096"

GOLD = "#ffc93c"
GOLD_D = "#d98a10"
GOLD_L = "#fff2b0"
YELLOW = "#ffe14d"

BLUE = "#3d9dff"
BLUE_D = "#1f5fb8"
BLUE_L = "#a9d6ff"
TEAL = "#25c2b0"
TEAL_D = "#11857a"
TEAL_L = "#a6f5ea"
CYAN = "#63e6ff"

WALL = "#5f5a91"
WALL_L = "#8580bd"
WALL_D = "#433e6e"
MORTAR = "#322d55"

FLOOR = "#1d2036"
FLOOR_L = "#262a45"

WHITE = "#ffffff"
SHADOW = "#140c26"

EYE_WHITE = "#ffffff"
PUPIL = "#231a33"
CHEEK = "#ff8fa8"


def canvas(w=64, h=None, design_w=64.0):
    """A transparent canvas of w x h pixels whose transform maps the design space onto it."""
    h = w if h is None else h
    c = Canvas(w, h)
    c.t = scale(w / design_w)
    return c


def drop_shadow(c, shape, dy=2.5, alpha=0.3, blur=3.0):
    c.shadow(shape, dx=0.0, dy=dy, blur=blur, alpha=alpha, colour=SHADOW)


def glossy(c, shape, base, light=None, dark=None, outline=OL, width=OLW, top=None, bottom=None):
    """An outlined shape with a vertical gradient from `light` (top) to `dark` (bottom)."""
    b = shape.bbox
    top = b[1] if top is None else top
    bottom = b[3] if bottom is None else bottom
    light = lighten(base, 0.25) if light is None else light
    dark = darken(base, 0.18) if dark is None else dark
    paint = Linear(0, top, 0, bottom, [(0.0, light), (0.55, base), (1.0, dark)])
    if outline is not None:
        c.fill(Grow(shape, width), outline)
    c.fill(shape, paint)


def highlight(c, cx, cy, rx, ry, alpha=0.55):
    c.fill(Ellipse(cx, cy, rx, ry), with_alpha(WHITE, alpha), feather=1.5)


def eye(c, cx, cy, r, look=(0.0, 0.6), pupil=0.55, white=EYE_WHITE):
    """A round cartoon eye: white, outlined, pupil and shine."""
    c.fill(Circle(cx, cy, r + 1.6), OL)
    c.fill(Circle(cx, cy, r), white)
    pr = r * pupil
    px, py = cx + look[0] * (r - pr) * 0.8, cy + look[1] * (r - pr) * 0.8
    c.fill(Circle(px, py, pr), PUPIL)
    c.fill(Circle(px - pr * 0.35, py - pr * 0.4, pr * 0.38), with_alpha(WHITE, 0.95))


def dot_eye(c, cx, cy, r):
    c.fill(Circle(cx, cy, r), PUPIL)
    c.fill(Circle(cx - r * 0.3, cy - r * 0.35, r * 0.4), with_alpha(WHITE, 0.95))


def smile(c, cx, cy, w, h=None, width=2.2, colour=OL):
    """A smile: an arc under (cx, cy)."""
    from raster import Arc
    h = w * 0.55 if h is None else h
    r = (w * w / 4 + h * h) / (2 * h)
    c.fill(Arc(cx, cy + h - r, r, width, 90 - _deg(w / 2 / r), 90 + _deg(w / 2 / r)), colour)


def _deg(s):
    import math
    return math.degrees(math.asin(max(-1.0, min(1.0, s))))


def cheeks(c, cx, cy, dx, r=3.6, colour=CHEEK, alpha=0.55):
    c.fill(Ellipse(cx - dx, cy, r * 1.25, r * 0.8), with_alpha(colour, alpha), feather=1.6)
    c.fill(Ellipse(cx + dx, cy, r * 1.25, r * 0.8), with_alpha(colour, alpha), feather=1.6)
