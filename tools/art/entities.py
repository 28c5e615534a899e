"""Gameplay pictures: pickups, hazards, mechanisms, enemies. Each function draws one picture into a
canvas in the 64 x 64 design space (one tile); sprites face up (the direction of angle 90 in the
game is the picture's top) unless said otherwise."""
import math

from raster import (Arc, Circle, Ellipse, Grow, Intersect, Linear, Outline, Polygon, Radial, Rect,
                    RoundRect, RoundedStar, Segment, Star, Subtract, Transformed, Union, Wedge,
                    apply_points, hsv, rotate, translate, with_alpha)
from common import (BLUE, BLUE_D, BLUE_L, CYAN, GOLD, GOLD_D, GOLD_L, OL, OLW, ORANGE, ORANGE_D,
                    ORANGE_L, PUPIL, RED, RED_D, RED_L, STEEL, STEEL_D, STEEL_L, TEAL, TEAL_D,
                    TEAL_L, WHITE, YELLOW, darken, drop_shadow, eye, glossy, highlight, lighten, mix,
                    smile)


# ---------------------------------------------------------------------------------------------
# Pickups

def coin(c, cx=32.0, cy=32.0, r=16.0):
    disc = Circle(cx, cy, r)
    drop_shadow(c, disc)
    c.fill(Grow(disc, OLW), OL)
    c.fill(disc, Radial(cx - r * 0.35, cy - r * 0.45, r * 1.7, [(0, GOLD_L), (0.45, GOLD), (1, GOLD_D)]))
    c.fill(Outline(Circle(cx, cy, r * 0.74), r * 0.11), with_alpha(GOLD_D, 0.75))
    # embossed bar
    bar = RoundRect(cx - r * 0.16, cy - r * 0.45, cx + r * 0.16, cy + r * 0.45, r * 0.16)
    c.fill(Transformed(bar, translate(r * 0.05, r * 0.06)), with_alpha(darken(GOLD_D, 0.2), 0.8))
    c.fill(bar, lighten(GOLD, 0.35))
    highlight(c, cx - r * 0.42, cy - r * 0.5, r * 0.28, r * 0.16, 0.7)


def dot(c):
    d = Circle(32, 32, 5.5)
    drop_shadow(c, d, dy=1.5, alpha=0.25, blur=2.0)
    c.fill(Circle(32, 32, 9), with_alpha(YELLOW, 0.18), feather=6.0)
    c.fill(Grow(d, 1.8), darken(GOLD_D, 0.25))
    c.fill(d, Radial(30.5, 30.5, 7, [(0, GOLD_L), (1, GOLD)]))


def star(c, lit=True, cx=32.0, cy=33.0, r=22.0):
    shape = RoundedStar(cx, cy, r, r * 0.48, r * 0.09)
    if lit:
        c.fill(Circle(cx, cy, r * 1.05), with_alpha(YELLOW, 0.22), feather=r * 0.5)
        drop_shadow(c, shape)
        c.fill(Grow(shape, OLW), OL)
        c.fill(shape, Radial(cx - r * 0.3, cy - r * 0.4, r * 1.4, [(0, "#fffbd0"), (0.45, YELLOW), (1, "#f0a51a")]))
        c.fill(RoundedStar(cx, cy + r * 0.04, r * 0.52, r * 0.25, r * 0.06), with_alpha("#fff6a0", 0.55))
        highlight(c, cx - r * 0.28, cy - r * 0.32, r * 0.16, r * 0.1, 0.75)
    else:
        c.fill(Grow(shape, OLW), with_alpha(OL, 0.85))
        c.fill(shape, Linear(0, cy - r, 0, cy + r, [(0, "#6f6a8a"), (1, "#4a4563")]))
        c.fill(RoundedStar(cx, cy + r * 0.04, r * 0.52, r * 0.25, r * 0.06), with_alpha("#3c3752", 0.6))


# ---------------------------------------------------------------------------------------------
# Start and exit

def start(c):
    pad = Circle(32, 32, 24)
    c.fill(Grow(pad, OLW), with_alpha(OL, 0.9))
    c.fill(pad, Radial(32, 32, 24, [(0, lighten(TEAL, 0.45)), (0.7, TEAL), (1, TEAL_D)]))
    c.fill(Outline(Circle(32, 32, 17), 2.4), with_alpha(WHITE, 0.55))
    c.fill(Circle(32, 32, 10), with_alpha(WHITE, 0.8))
    for a in range(0, 360, 90):
        r = math.radians(a + 45)
        c.fill(Circle(32 + math.cos(r) * 20.5, 32 + math.sin(r) * 20.5, 1.6), with_alpha(WHITE, 0.85))


def exit_portal(c):
    frame = RoundRect(6, 6, 58, 58, 14)
    drop_shadow(c, frame)
    c.fill(Grow(frame, OLW), OL)
    c.fill(frame, Linear(0, 6, 0, 58, [(0, lighten(TEAL, 0.2)), (1, TEAL_D)]))
    inner = RoundRect(12, 12, 52, 52, 10)
    c.fill(inner, Radial(32, 32, 28, [(0, WHITE), (0.35, "#b8fff4"), (0.75, "#3fe0c8"), (1, "#0f6f6a")]))
    for i, r in enumerate((15.0, 10.5, 6.0)):
        c.fill(Arc(32, 32, r, 1.8, 200 + i * 50, 330 + i * 50), with_alpha(WHITE, 0.75))
    # four corner studs
    for x, y in ((11, 11), (53, 11), (11, 53), (53, 53)):
        c.fill(Circle(x, y, 2.4), OL)
        c.fill(Circle(x, y, 1.5), TEAL_L)


# ---------------------------------------------------------------------------------------------
# Walls of spikes

def _spike(x0, x1, base_y, tip_y):
    """One triangular spike pointing up from a base between x0 and x1."""
    return Polygon([(x0, base_y), (x1, base_y), ((x0 + x1) / 2, tip_y)])


def spike_row(c, t=None, count=3, base_y=50.0, tip_y=10.0, x0=6.0, x1=58.0, base=True):
    """A row of spikes pointing up (turned by the transform `t`, about the tile centre)."""
    w = (x1 - x0) / count
    shapes = [_spike(x0 + i * w, x0 + (i + 1) * w, base_y + 2, tip_y) for i in range(count)]
    if t is not None:
        shapes = [Transformed(s, t) for s in shapes]
    for s in shapes:
        c.fill(Grow(s, OLW * 0.9), OL)
    for i, s in enumerate(shapes):
        c.fill(s, Linear(0, 0, 64, 64, [(0, RED_L), (0.5, RED), (1, RED_D)]) if t is None else RED)
        # a bright left face on every spike
        sx0 = x0 + i * w
        face = Polygon([(sx0 + w * 0.5, tip_y + 3), (sx0 + w * 0.5, base_y + 1), (sx0 + w * 0.22, base_y + 1)])
        if t is not None:
            face = Transformed(face, t)
        c.fill(face, with_alpha(RED_L, 0.75))


def _spike_base(c, shape):
    c.fill(Grow(shape, OLW), OL)
    c.fill(shape, Linear(0, 0, 0, 64, [(0, STEEL_L), (1, STEEL_D)]))


def spike_tile(c, sides):
    """A static spike block. One side: a steel strip along the bottom with three tall spikes
    pointing up. More sides ('u', 'r', 'd', 'l'): a steel core with two spikes on each side."""
    turn = {"u": 0.0, "r": 90.0, "d": 180.0, "l": 270.0}
    if len(sides) == 1:
        t = rotate(turn[sides], 32, 32)
        spike_row(c, t, count=3, base_y=50, tip_y=4, x0=4, x1=60)
        strip = Transformed(RoundRect(2, 48, 62, 62, 4), t)
        _spike_base(c, strip)
        for x in (12.0, 32.0, 52.0):
            c.fill(Transformed(Circle(x, 55, 2.2), t), ORANGE)
        return
    for s in sides:
        spike_row(c, rotate(turn[s], 32, 32), count=2, base_y=22, tip_y=2, x0=18, x1=46)
    core = RoundRect(18, 18, 46, 46, 5)
    _spike_base(c, core)
    c.fill(Circle(32, 32, 6), ORANGE)
    c.fill(Circle(32, 32, 2.8), ORANGE_L)


SPIKE_SIDES = ["u", "ud", "ur", "url", "urdl"]


def spike_single(c):
    """The lone spike of the unused 'Spike' tile id."""
    spike_row(c, None, count=1, base_y=54, tip_y=8, x0=18, x1=46)


def spike_trap_spikes(c, extend=1.0):
    """The moving spikes of a trap: a row pointing up, sunk into the base at extend 0."""
    tip = 58 - 52 * extend
    spike_row(c, None, count=3, base_y=60, tip_y=tip, x0=4, x1=60)
    bar = RoundRect(2, 56, 62, 64, 3)
    c.fill(Grow(bar, OLW), OL)
    c.fill(bar, Linear(0, 56, 0, 64, [(0, STEEL_L), (1, STEEL_D)]))


def spike_trap_base(c, mask, v2=False):
    """The base of a spike trap: a steel pressure plate with the spikes' tips peeking out of the
    sides of `mask` (bit 0 up, 1 right, 2 down, 3 left)."""
    turn = [0.0, 90.0, 180.0, 270.0]
    for bit in range(4):
        if mask & (1 << bit):
            t = rotate(turn[bit], 32, 32)
            for x in (20.0, 32.0, 44.0):
                tip = Transformed(Polygon([(x - 4.5, 10), (x + 4.5, 10), (x, 1.5)]), t)
                c.fill(Grow(tip, 1.6), OL)
                c.fill(tip, RED)
    if v2:
        plate = Circle(32, 32, 23)
    else:
        plate = RoundRect(8, 8, 56, 56, 8)
    drop_shadow(c, plate, dy=2.0, alpha=0.3)
    _spike_base(c, plate)
    # warning ring around the pressure plate
    ring = Outline(Circle(32, 32, 15.5), 4.0) if v2 else Outline(RoundRect(15, 15, 49, 49, 5), 4.0)
    c.fill(ring, ORANGE)
    c.fill(Outline(Circle(32, 32, 15.5), 1.0) if v2 else Outline(RoundRect(15, 15, 49, 49, 5), 1.0),
           with_alpha(ORANGE_L, 0.8))
    c.fill(Circle(32, 32, 8), Radial(30, 30, 9, [(0, ORANGE_L), (1, ORANGE_D)]))
    c.fill(Circle(32, 32, 3.0), with_alpha(WHITE, 0.6))
    # rivets
    pts = [(13, 13), (51, 13), (13, 51), (51, 51)] if not v2 else \
        [(32 + math.cos(math.radians(a)) * 19.5, 32 + math.sin(math.radians(a)) * 19.5) for a in (45, 135, 225, 315)]
    for x, y in pts:
        c.fill(Circle(x, y, 1.9), STEEL_D)
        c.fill(Circle(x - 0.4, y - 0.4, 1.0), STEEL_L)


SPIKE_TRAP_MASKS = {13: 2, 14: 3, 15: 10, 16: 11, 17: 2, 18: 3, 19: 10, 20: 11, 21: 15}


# ---------------------------------------------------------------------------------------------
# Mechanisms

def spring(c):
    """A corner deflector at rotation 0: open at the top and the left, its back in the bottom-right
    corner, the pad along the diagonal."""
    back = Polygon([(6, 58), (58, 58), (58, 6)])
    drop_shadow(c, back)
    c.fill(Grow(back, OLW), OL)
    c.fill(back, Linear(58, 58, 30, 30, [(0, BLUE_D), (1, BLUE)]))
    # coils between back and pad
    for k in range(4):
        f = 0.2 + k * 0.2
        x, y = 6 + (58 - 6) * f, 58 - (58 - 6) * f
        c.fill(Segment(x + 9, y + 9, x + 3, y + 3, 3.2 + 2 * 1.4), OL)
        c.fill(Segment(x + 9, y + 9, x + 3, y + 3, 3.2), "#d8e6f5")
    pad = Segment(9, 47, 47, 9, 7)
    c.fill(Grow(pad, OLW), OL)
    c.fill(pad, Linear(0, 20, 20, 40, [(0, TEAL_L), (1, TEAL)]))
    c.fill(Segment(12, 42, 42, 12, 1.6), with_alpha(WHITE, 0.75))


def door(c, opened):
    """A one-way door: two posts and a lintel; closed, a barred panel fills the frame."""
    if not opened:
        panel = RoundRect(14, 12, 50, 58, 3)
        c.fill(Grow(panel, OLW), OL)
        c.fill(panel, Linear(0, 12, 0, 58, [(0, lighten(BLUE, 0.1)), (1, BLUE_D)]))
        for x in (23.0, 32.0, 41.0):
            c.fill(Segment(x, 15, x, 55, 3.6), with_alpha(BLUE_L, 0.9))
            c.fill(Segment(x - 0.8, 15, x - 0.8, 55, 1.0), with_alpha(WHITE, 0.6))
        c.fill(Segment(16, 35, 48, 35, 3.2), BLUE_D)
        lock = RoundRect(27, 30, 37, 41, 2.5)
        c.fill(Grow(lock, 1.6), OL)
        c.fill(lock, GOLD)
        c.fill(Circle(32, 34.5, 1.6), OL)
    else:
        c.fill(RoundRect(14, 12, 50, 58, 3), with_alpha(BLUE, 0.12))
        # arrow showing the way through
        arrow = Polygon([(22, 40), (32, 24), (42, 40), (36, 40), (36, 50), (28, 50), (28, 40)])
        c.fill(arrow, with_alpha(BLUE_L, 0.45))
        # the door leaf swung aside
        leaf = Polygon([(50, 12), (56, 16), (56, 54), (50, 58)])
        c.fill(Grow(leaf, 1.8), OL)
        c.fill(leaf, BLUE)
    for x0 in (6.0, 50.0):
        post = RoundRect(x0, 6, x0 + 8, 62, 2.5)
        c.fill(Grow(post, OLW), OL)
        c.fill(post, Linear(x0, 0, x0 + 8, 0, [(0, lighten(TEAL, 0.25)), (1, TEAL_D)]))
    lintel = RoundRect(4, 3, 60, 11, 3)
    c.fill(Grow(lintel, OLW), OL)
    c.fill(lintel, Linear(0, 3, 0, 11, [(0, lighten(TEAL, 0.3)), (1, TEAL_D)]))


def blink(c, closed):
    """A blink gate: four emitter nodes; closed, an energy field fills the cell."""
    field = RoundRect(7, 7, 57, 57, 6)
    if closed:
        c.fill(Grow(field, 1.8), with_alpha(OL, 0.9))
        c.fill(field, Radial(32, 32, 36, [(0, with_alpha(TEAL_L, 0.95)), (1, with_alpha(TEAL, 0.9))]))
        for k in range(-2, 3):
            c.fill(Intersect(Segment(14 + k * 12, 58, 50 + k * 12, 6, 2.4), field), with_alpha(WHITE, 0.45))
        c.fill(Outline(RoundRect(11, 11, 53, 53, 4), 1.6), with_alpha(WHITE, 0.7))
    else:
        for i in range(8):
            for (x0, y0, x1, y1) in ((11 + i * 5.5, 8, 13.5 + i * 5.5, 8), (11 + i * 5.5, 56, 13.5 + i * 5.5, 56),
                                     (8, 11 + i * 5.5, 8, 13.5 + i * 5.5), (56, 11 + i * 5.5, 56, 13.5 + i * 5.5)):
                c.fill(Segment(x0, y0, x1, y1, 1.6), with_alpha(TEAL_L, 0.55))
    for x, y in ((8, 8), (56, 8), (8, 56), (56, 56)):
        node = Circle(x, y, 5.5)
        c.fill(Grow(node, OLW * 0.8), OL)
        c.fill(node, Radial(x - 1.5, y - 1.5, 6, [(0, TEAL_L), (1, TEAL_D)]))
        c.fill(Circle(x, y, 2.0), WHITE if closed else with_alpha(WHITE, 0.5))


TELEPORTER_SHAPES = ["circle", "diamond", "square", "star"]


def teleporter_colour(portal):
    """The colour of portal id 0..19: hues spread by the golden angle so that neighbours differ."""
    return hsv((portal * 137.508 + 190.0) % 360.0, 0.62, 1.0)


def teleporter(c, portal=None):
    """A teleporter pad; a portal id gives it its colour, a centre mark (id // 5) and 1-5 pips
    (id % 5 + 1), so pairs are told apart also without colour. No id: a neutral white pad."""
    hue = teleporter_colour(portal) if portal is not None else (0.85, 0.88, 0.95, 1.0)
    dark = darken(hue, 0.45)
    ring = Circle(32, 32, 25)
    drop_shadow(c, ring)
    c.fill(Grow(ring, OLW), OL)
    c.fill(ring, Linear(0, 7, 0, 57, [(0, lighten(hue, 0.25)), (1, darken(hue, 0.25))]))
    c.fill(Circle(32, 32, 19), Radial(32, 32, 19, [(0, WHITE), (0.4, lighten(hue, 0.5)), (0.85, hue), (1, dark)]))
    for k in range(3):
        c.fill(Arc(32, 32, 7 + k * 4.5, 1.6, k * 120.0, k * 120.0 + 150), with_alpha(WHITE, 0.7))
    if portal is None:
        return
    mark = TELEPORTER_SHAPES[portal // 5]
    if mark == "circle":
        s = Circle(32, 32, 4.5)
    elif mark == "diamond":
        s = Polygon([(32, 26.5), (37.5, 32), (32, 37.5), (26.5, 32)])
    elif mark == "square":
        s = RoundRect(27.5, 27.5, 36.5, 36.5, 1.5)
    else:
        s = Star(32, 32.5, 6.5, 3.0)
    c.fill(Grow(s, 1.6), dark)
    c.fill(s, WHITE)
    n = portal % 5 + 1
    for k in range(n):
        a = math.radians(-90 + (k - (n - 1) / 2.0) * 26.0)
        x, y = 32 + math.cos(a) * 22, 32 + math.sin(a) * 22
        c.fill(Circle(x, y, 2.6), dark)
        c.fill(Circle(x, y, 1.7), WHITE)


def rotator(c, clockwise=None):
    """The pivot of a rotator: a hub with a turning arrow (none: the bare hub)."""
    hub = Circle(32, 32, 13)
    if clockwise is not None:
        a0, a1 = (-60.0, 200.0)
        arc = Arc(32, 32, 21, 5.5, a0, a1)
        end = a1 if clockwise else a0
        r = math.radians(end)
        ex, ey = 32 + math.cos(r) * 21, 32 + math.sin(r) * 21
        # arrow head tangent to the circle, pointing along the turning sense
        tang = end + (90.0 if clockwise else -90.0)
        head = Polygon(apply_points(rotate(tang, ex, ey), [(ex + 8, ey), (ex - 3, ey - 7.5), (ex - 3, ey + 7.5)]))
        arrow = Union(arc, head)
        c.fill(Grow(arrow, OLW), OL)
        c.fill(arrow, BLUE_L)
    drop_shadow(c, hub)
    c.fill(Grow(hub, OLW), OL)
    c.fill(hub, Radial(28, 28, 16, [(0, lighten(BLUE, 0.4)), (1, BLUE_D)]))
    for k in range(6):
        a = math.radians(k * 60)
        c.fill(Circle(32 + math.cos(a) * 8.5, 32 + math.sin(a) * 8.5, 1.5), BLUE_D)
    c.fill(Circle(32, 32, 4.2), OL)
    c.fill(Circle(32, 32, 2.8), TEAL_L)


def sticky_block(c):
    block = RoundRect(4, 4, 60, 60, 8)
    c.fill(Grow(block, OLW * 0.8), OL)
    c.fill(block, Linear(0, 4, 0, 60, [(0, "#7ef0c0"), (1, "#1f9c86")]))
    # goo drips and bubbles
    goo = Union(RoundRect(4, 4, 60, 18, 7), Ellipse(16, 20, 4.5, 6), Ellipse(34, 22, 4.0, 8),
                Ellipse(50, 19, 4.0, 5))
    c.fill(Intersect(goo, block), with_alpha("#c6ffe4", 0.75))
    for x, y, r in ((20, 40, 3.5), (42, 46, 2.5), (46, 32, 2.0), (28, 50, 1.8)):
        c.fill(Outline(Circle(x, y, r), 1.1), with_alpha(WHITE, 0.6))
    highlight(c, 14, 9, 6, 2.2, 0.6)


def platform(c):
    """A moving platform block; the 16 px border keeps its corners when drawn 9-sliced."""
    block = RoundRect(2, 2, 62, 62, 10)
    c.fill(Grow(block, 0.5), OL)
    inner = RoundRect(4.5, 4.5, 59.5, 59.5, 8)
    c.fill(inner, Linear(0, 4, 0, 60, [(0, lighten(BLUE, 0.3)), (0.5, BLUE), (1, BLUE_D)]))
    c.fill(Outline(RoundRect(9, 9, 55, 55, 5), 1.6), with_alpha(BLUE_L, 0.7))
    for x, y in ((10, 10), (54, 10), (10, 54), (54, 54)):
        c.fill(Circle(x, y, 2.6), BLUE_D)
        c.fill(Circle(x - 0.5, y - 0.5, 1.4), BLUE_L)


def shield(c, size):
    """The shield bubble drawn over the character (size: picture size in design units)."""
    m = size / 2.0
    r = m - 2.5
    c.fill(Circle(m, m, r), Radial(m, m, r, [(0, with_alpha(CYAN, 0.0)), (0.7, with_alpha(CYAN, 0.12)),
                                              (1, with_alpha(CYAN, 0.5))]))
    c.fill(Outline(Circle(m, m, r), 2.2), with_alpha("#c8f8ff", 0.9))
    c.fill(Arc(m, m, r - 5, 3.2, 200, 250), with_alpha(WHITE, 0.8))
    c.fill(Circle(m + r * 0.5, m + r * 0.55, 1.8), with_alpha(WHITE, 0.6))


# ---------------------------------------------------------------------------------------------
# Enemies and guns

def _angry_eyes(c, cx, cy, dx, r):
    for sx in (-1, 1):
        eye(c, cx + sx * dx, cy, r, look=(-sx * 0.3, 0.4))
        brow = Segment(cx + sx * (dx + r), cy - r - 2.5, cx + sx * (dx - r * 0.7), cy - r + 1.0, 2.6)
        c.fill(brow, OL)


def monster(c):
    body = Union(Ellipse(32, 36, 21, 19), Circle(19, 52, 5), Circle(45, 52, 5))
    for sx in (-1, 1):
        horn = Polygon([(32 + sx * 8, 20), (32 + sx * 16, 23), (32 + sx * 17, 7)])
        c.fill(Grow(horn, OLW), OL)
        c.fill(horn, Linear(0, 7, 0, 23, [(0, "#fff2d8"), (1, "#e2c89a")]))
    drop_shadow(c, body)
    c.fill(Grow(body, OLW), OL)
    c.fill(body, Radial(25, 26, 32, [(0, RED_L), (0.5, RED), (1, RED_D)]))
    highlight(c, 23, 24, 5.5, 3, 0.4)
    _angry_eyes(c, 32, 33, 8, 4.6)
    mouth = RoundRect(22, 42, 42, 49, 3.5)
    c.fill(Grow(mouth, 1.2), OL)
    c.fill(mouth, "#5a1020")
    for x in (25.5, 32.0, 38.5):
        c.fill(Polygon([(x - 2.6, 42), (x + 2.6, 42), (x, 46)]), WHITE)


def patroller(c):
    """A generic patrolling drone: an orange saw-ringed ball with one eye."""
    teeth = Star(32, 32, 25, 18, n=12, rot=0)
    drop_shadow(c, teeth)
    c.fill(Grow(teeth, OLW * 0.8), OL)
    c.fill(teeth, "#d8d2e6")
    ball = Circle(32, 32, 17)
    c.fill(Grow(ball, OLW), OL)
    c.fill(ball, Radial(26, 26, 22, [(0, ORANGE_L), (0.5, ORANGE), (1, ORANGE_D)]))
    eye(c, 32, 31, 7, look=(0.0, 0.2))
    c.fill(Segment(24, 22, 40, 25, 2.6), OL)


def roller(c):
    """A spiked rolling wheel with a grin; the spokes show its spin."""
    spikes = Star(32, 32, 28, 20, n=10, rot=-90)
    drop_shadow(c, spikes)
    c.fill(Grow(spikes, OLW * 0.8), OL)
    c.fill(spikes, Linear(0, 4, 0, 60, [(0, "#c9c2da"), (1, "#6f6788")]))
    wheel = Circle(32, 32, 20)
    c.fill(Grow(wheel, OLW), OL)
    c.fill(wheel, Radial(26, 25, 26, [(0, RED_L), (0.55, RED), (1, RED_D)]))
    c.fill(Outline(Circle(32, 32, 15.5), 2.0), with_alpha(RED_D, 0.8))
    eye(c, 25, 29, 4.2, look=(0.3, 0.3))
    eye(c, 39, 29, 4.2, look=(-0.3, 0.3))
    c.fill(Segment(20, 22, 29, 25, 2.4), OL)
    c.fill(Segment(44, 22, 35, 25, 2.4), OL)
    smile(c, 32, 36, 12, 4, 2.2)


def balloon(c, burning=False, frame=0):
    """A balloon enemy; burning, it wears a crown of flames and is lethal."""
    body = Ellipse(32, 28, 17, 19)
    knot = Polygon([(29, 46), (35, 46), (32, 50)])
    c.fill(Segment(32, 49, 30, 56, 1.6), OL)
    c.fill(Segment(30, 56, 34, 62, 1.6), OL)
    if burning:
        flames(c, frame, cx=32, cy=27, r=27)
    drop_shadow(c, body)
    c.fill(Grow(Union(body, knot), OLW), OL)
    c.fill(knot, ORANGE_D)
    base = RED if burning else ORANGE
    c.fill(body, Radial(26, 20, 26, [(0, lighten(base, 0.45)), (0.5, base), (1, darken(base, 0.3))]))
    highlight(c, 24, 18, 4, 6.5, 0.55)
    if burning:
        _angry_eyes(c, 32, 27, 6.5, 3.6)
        c.fill(Ellipse(32, 37, 3.2, 2.4), "#5a1020")
    else:
        eye(c, 26, 27, 3.4)
        eye(c, 38, 27, 3.4)
        smile(c, 32, 33, 7, 2.4, 1.8)


def _tongue(bx, by, w, h, sway):
    """A flame tongue: a round base of radius w at (bx, by) narrowing up to a tip h above it."""
    tip = (bx + sway, by - h)
    return Union(Circle(bx, by, w), Polygon([(bx - w, by), (bx + w, by), tip]))


def flames(c, frame=0, cx=32.0, cy=32.0, r=24.0):
    """Flames licking up around a body of radius about r * 0.75; frames 0-2 differ in the
    tongues' heights and sway (a flicker loop)."""
    spots = [(-0.78, 0.25), (-0.62, -0.35), (-0.25, -0.7), (0.2, -0.75), (0.6, -0.4), (0.8, 0.2), (0.0, 0.55)]
    for layer, (colour, k) in enumerate(((RED, 1.0), (ORANGE, 0.72), ("#ffe066", 0.45))):
        for i, (fx, fy) in enumerate(spots):
            phase = i * 2.1 + frame * 2.0944
            h = r * (0.75 + 0.25 * math.sin(phase + layer)) * k
            w = r * 0.3 * k
            bx = cx + fx * r * 0.72
            by = cy + fy * r * 0.72 + r * 0.1
            sway = r * 0.12 * math.sin(phase * 1.7 + layer)
            c.fill(_tongue(bx, by, w, h + r * 0.25, sway), with_alpha(colour, 0.95))
        c.fill(Ellipse(cx, cy + r * 0.05, r * 0.68 * (0.6 + 0.4 * k), r * 0.7 * (0.6 + 0.4 * k)), with_alpha(colour, 0.95))


def gun(c):
    """A turret facing up: the barrel reaches the top edge (the muzzle sits just above the tile)."""
    barrel = RoundRect(26, 1.5, 38, 32, 3)
    c.fill(Grow(barrel, OLW), OL)
    c.fill(barrel, Linear(26, 0, 38, 0, [(0, STEEL_L), (0.5, "#9c93b8"), (1, STEEL_D)]))
    c.fill(RoundRect(24, 1.5, 40, 8, 2.5), OL)
    c.fill(RoundRect(25.5, 3, 38.5, 6.5, 1.5), ORANGE)
    body = RoundRect(10, 24, 54, 58, 10)
    drop_shadow(c, body)
    c.fill(Grow(body, OLW), OL)
    c.fill(body, Linear(0, 24, 0, 58, [(0, RED_L), (0.5, RED), (1, RED_D)]))
    dome = Circle(32, 36, 9)
    c.fill(Grow(dome, 1.6), OL)
    c.fill(dome, Radial(29, 33, 11, [(0, "#ffe6a0"), (1, ORANGE_D)]))
    for x in (15.5, 48.5):
        c.fill(Circle(x, 52.5, 1.8), RED_D)
    highlight(c, 18, 28, 5, 2, 0.45)


def bullet(c):
    """A bullet flying up, on a 32 x 32 design canvas (half a tile)."""
    c.fill(Ellipse(16, 18, 7, 11), with_alpha(ORANGE, 0.35), feather=4.0)
    shape = Union(Circle(16, 13, 6), Polygon([(10.5, 14), (21.5, 14), (16, 28)]))
    c.fill(Grow(shape, 1.6), OL)
    c.fill(shape, Radial(16, 12, 12, [(0, "#fff6c0"), (0.5, ORANGE), (1, RED)]))
    c.fill(Circle(14.2, 11.2, 1.8), with_alpha(WHITE, 0.8))
