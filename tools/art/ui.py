"""Interface pictures: 9-slice buttons and panels, icons, the lucky wheel, and effect particles.
Icons are drawn in the 64 x 64 design space and saved at 128 px."""
import math

from raster import (Arc, Circle, Ellipse, Grow, Intersect, Linear, Outline, Polygon, Radial, Rect,
                    RoundRect, RoundedStar, Segment, Star, Subtract, Transformed, Union, Wedge,
                    apply_points, hsv, rotate, translate, with_alpha)
from common import (BLUE, BLUE_D, BLUE_L, CYAN, GOLD, GOLD_D, GOLD_L, OL, OLW, ORANGE, ORANGE_D,
                    ORANGE_L, RED, RED_D, RED_L, STEEL_L, TEAL, TEAL_D, TEAL_L, WHITE, YELLOW,
                    darken, drop_shadow, glossy, highlight, lighten, mix)
import entities as e

# ---------------------------------------------------------------------------------------------
# 9-slice pictures

BUTTON_COLOURS = {"green": "#4cc864", "blue": BLUE, "orange": ORANGE, "red": RED, "grey": "#8e8aa3"}
BUTTON_SIZE = 96
BUTTON_BORDER = 32
PANEL_SIZE = 128
PANEL_BORDER = 44
# Bars are taller than their two borders, so their 9-slice centre holds a filled row of its own: a
# track stretched to any height keeps a solid middle.
BAR_WIDTH = 64
BAR_HEIGHT = 32
BAR_BORDER = 12


def button(c, colour):
    """A rounded button face, lit at the top with a darker lip at the bottom (96 px, border 32)."""
    s = BUTTON_SIZE
    lip = RoundRect(3, 6, s - 3, s - 3, 26)
    face = RoundRect(3, 3, s - 3, s - 9, 26)
    c.fill(Grow(lip, 2.5), OL)
    c.fill(lip, darken(colour, 0.35))
    c.fill(face, Linear(0, 3, 0, s - 9, [(0, lighten(colour, 0.3)), (0.5, colour), (1, darken(colour, 0.08))]))
    c.fill(RoundRect(12, 8, s - 12, 22, 7), with_alpha(WHITE, 0.35))


def panel(c):
    """A dialog frame: cream face inside a violet rim (128 px, border 44)."""
    s = PANEL_SIZE
    outer = RoundRect(3, 3, s - 3, s - 3, 30)
    c.fill(Grow(outer, 2.5), OL)
    c.fill(outer, Linear(0, 0, 0, s, [(0, "#8a74d6"), (1, "#5a46a8")]))
    inner = RoundRect(13, 13, s - 13, s - 13, 20)
    c.fill(Grow(inner, 1.5), darken("#5a46a8", 0.3))
    c.fill(inner, Linear(0, 13, 0, s - 13, [(0, "#fff8ec"), (1, "#f1e4cf")]))
    c.fill(RoundRect(14, 6, s - 14, 10, 2), with_alpha(WHITE, 0.35))


def bar(c, w, h, colour, back=False):
    """A progress bar track (back) or fill, 9-slice friendly: the corners lie inside the borders
    (BAR_BORDER) and the centre is filled."""
    r = min(h / 2.0, BAR_BORDER) - 1.5
    shape = RoundRect(1.5, 1.5, w - 1.5, h - 1.5, r)
    if back:
        c.fill(shape, OL)
        c.fill(RoundRect(3.5, 3.5, w - 3.5, h - 3.5, r - 2), "#3b3157")
    else:
        c.fill(shape, Linear(0, 0, 0, h, [(0, lighten(colour, 0.35)), (0.5, colour), (1, darken(colour, 0.2))]))
        c.fill(RoundRect(5, 3.5, w - 5, h * 0.4, h * 0.15), with_alpha(WHITE, 0.35))


def progress_dot(c, lit):
    """A dot of a dot progress row (32 px): gold when within the value, a dim violet otherwise."""
    c.fill(Circle(16, 16, 14), OL)
    if lit:
        c.fill(Circle(16, 16, 11.5), Radial(13, 12, 12, [(0, lighten(GOLD, 0.45)), (1, GOLD)]))
        c.fill(Circle(12.5, 11.5, 3.5), with_alpha(WHITE, 0.6))
    else:
        c.fill(Circle(16, 16, 11.5), "#5d5381")


# ---------------------------------------------------------------------------------------------
# Glyphs: white with a dark outline, to sit on any button

def glyph(c, shape, paint=WHITE):
    drop_shadow(c, shape, dy=2.0, alpha=0.3)
    c.fill(Grow(shape, 3.0), OL)
    c.fill(shape, paint)


def pause_shape():
    return Union(RoundRect(18, 14, 28, 50, 3), RoundRect(36, 14, 46, 50, 3))


def gear_shape():
    teeth = []
    for k in range(8):
        t = rotate(k * 45.0, 32, 32)
        teeth.append(Transformed(RoundRect(27.5, 6, 36.5, 16, 2), t))
    return Subtract(Union(Circle(32, 32, 18), *teeth), Circle(32, 32, 7.5))


def speaker_shape():
    return Polygon([(10, 25), (19, 25), (31, 13), (31, 51), (19, 39), (10, 39)])


def sound_shape(on):
    s = speaker_shape()
    if on:
        return Union(s, Arc(31, 32, 9, 4.2, -45, 45), Arc(31, 32, 18, 4.2, -45, 45))
    return s


def note_shape():
    heads = [Transformed(Ellipse(19, 46, 7, 5.2), rotate(-20, 19, 46)),
             Transformed(Ellipse(45, 40, 7, 5.2), rotate(-20, 45, 40))]
    stems = [RoundRect(22.5, 16, 27, 46, 1.5), RoundRect(48.5, 10, 53, 40, 1.5)]
    beam = Polygon([(22.5, 16), (53, 10), (53, 19), (22.5, 25)])
    return Union(*(heads + stems + [beam]))


def cross_shape(w=7.0, k=14.0):
    return Union(Segment(32 - k, 32 - k, 32 + k, 32 + k, w), Segment(32 + k, 32 - k, 32 - k, 32 + k, w))


def slash(c):
    """The red 'off' stroke across a glyph."""
    s = Segment(12, 12, 52, 52, 5.5)
    c.fill(Grow(s, 2.6), OL)
    c.fill(s, RED)


def cart_shape():
    basket = Polygon([(8, 16), (16, 16), (20, 22), (56, 22), (50, 42), (22, 42)])
    handle = Segment(4, 12, 14, 12, 5)
    wheels = [Circle(24, 51, 5), Circle(46, 51, 5)]
    return Union(basket, handle, *wheels)


def home_shape():
    return Union(Polygon([(32, 8), (58, 32), (50, 32), (50, 54), (14, 54), (14, 32), (6, 32)]))


def play_shape():
    return Grow(Polygon([(22, 14), (50, 32), (22, 50)]), 2.0)


def replay_shape():
    arc = Arc(32, 34, 16, 7, -160, 150)
    r = math.radians(-160)
    ex, ey = 32 + math.cos(r) * 16, 34 + math.sin(r) * 16
    head = Polygon(apply_points(rotate(-160 - 90, ex, ey), [(ex + 10, ey), (ex - 2, ey - 10), (ex - 2, ey + 10)]))
    return Union(arc, head)


def next_shape():
    return Union(Grow(Polygon([(14, 16), (34, 32), (14, 48)]), 1.5), Grow(Polygon([(32, 16), (52, 32), (32, 48)]), 1.5))


def lock_shape():
    return Union(Subtract(RoundRect(16, 30, 48, 56, 5), Circle(32, 42, 3.5)),
                 Intersect(Arc(32, 30, 11, 6, 180, 360), Rect(0, 0, 64, 30)))


def check_shape():
    return Union(Segment(14, 34, 27, 47, 8), Segment(27, 47, 50, 18, 8))


def ads_shape():
    """A screen with a play mark (watch a video)."""
    screen = Subtract(RoundRect(8, 14, 56, 50, 7), Polygon([(27, 23), (41, 32), (27, 41)]))
    return screen


# ---------------------------------------------------------------------------------------------
# Coloured icons

def coin_icon(c):
    e.coin(c, 32, 32, 24)


def star_icon(c, lit=True):
    e.star(c, lit, 32, 33, 28)


def energy_icon(c):
    bolt = Polygon([(37, 4), (14, 36), (29, 36), (24, 60), (50, 26), (34, 26), (42, 4)])
    c.fill(Circle(32, 32, 26), with_alpha(CYAN, 0.18), feather=8)
    drop_shadow(c, bolt)
    c.fill(Grow(bolt, OLW), OL)
    c.fill(bolt, Linear(0, 4, 0, 60, [(0, "#fff6a8"), (0.5, YELLOW), (1, ORANGE)]))
    c.fill(Polygon([(36, 8), (20, 32), (25, 32)]), with_alpha(WHITE, 0.6))


def shield_shape():
    return Polygon([(32, 5), (54, 13), (52, 36), (32, 59), (12, 36), (10, 13)])


def shield_icon(c, badge=None):
    s = Grow(shield_shape(), 1.5)
    drop_shadow(c, s)
    c.fill(Grow(s, OLW), OL)
    c.fill(s, Linear(0, 5, 0, 59, [(0, lighten(BLUE, 0.35)), (1, BLUE_D)]))
    c.fill(Grow(Polygon([(32, 12), (47, 17.5), (45.5, 34), (32, 50.5), (18.5, 34), (17, 17.5)]), 0.5),
           Linear(0, 12, 0, 50, [(0, lighten(CYAN, 0.4)), (1, TEAL)]))
    c.fill(Polygon([(32, 12), (32, 50.5), (18.5, 34), (17, 17.5)]), with_alpha(WHITE, 0.25))
    if badge == "clock":
        clock = Circle(46, 46, 13)
        c.fill(Grow(clock, OLW), OL)
        c.fill(clock, WHITE)
        c.fill(Outline(Circle(46, 46, 10.5), 1.6), "#c9c2da")
        c.fill(Segment(46, 46, 46, 38.5, 2.6), OL)
        c.fill(Segment(46, 46, 51.5, 48.5, 2.6), OL)
        c.fill(Circle(46, 46, 1.8), RED)
    elif badge == "coin":
        e.coin(c, 46, 47, 11)


def plus_badge(c, x, y, r=10.0):
    disc = Circle(x, y, r)
    c.fill(Grow(disc, OLW), OL)
    c.fill(disc, Linear(0, y - r, 0, y + r, [(0, "#8df07c"), (1, "#2f9e3e")]))
    c.fill(Union(RoundRect(x - r * 0.55, y - r * 0.16, x + r * 0.55, y + r * 0.16, 1.2),
                 RoundRect(x - r * 0.16, y - r * 0.55, x + r * 0.16, y + r * 0.55, 1.2)), WHITE)


def coin_bonus_icon(c):
    e.coin(c, 26, 38, 19)
    # a green arrow up
    arrow = Polygon([(48, 6), (61, 22), (53, 22), (53, 38), (43, 38), (43, 22), (35, 22)])
    c.fill(Grow(arrow, OLW), OL)
    c.fill(arrow, Linear(0, 6, 0, 38, [(0, "#a8ff8c"), (1, "#2f9e3e")]))


def coin_addicted_icon(c):
    """A magnet pulling coins."""
    magnet = Subtract(Union(Circle(24, 24, 18), Rect(6, 24, 42, 50)),
                      Union(Circle(24, 24, 8), Rect(16, 24, 32, 52)))
    magnet = Transformed(magnet, rotate(-45, 24, 30))
    c.fill(Grow(magnet, OLW), OL)
    c.fill(magnet, RED)
    tips = Intersect(magnet, Transformed(Rect(0, 40, 64, 52), rotate(-45, 24, 30)))
    c.fill(tips, "#e6e1f0")
    e.coin(c, 48, 46, 10)
    e.coin(c, 52, 22, 7)
    for k, (x, y) in enumerate(((40, 36), (44, 30))):
        c.fill(Segment(x, y, x - 4, y - 4, 1.8), with_alpha(GOLD, 0.8))


CHEST_STYLES = {  # body colour, trim colour
    "normal": ("#b8733a", GOLD),
    "free": ("#4f86d9", "#e9eef8"),
    "silver": ("#8f9bb3", "#f4f6fb"),
    "golden": ("#e0a526", "#fff1a8"),
}


def chest_icon(c, style="normal"):
    body_col, trim = CHEST_STYLES[style]
    free = style == "free"
    dark = darken(body_col, 0.35)
    lid = RoundRect(8, 12, 56, 30, 9)
    body = RoundRect(8, 28, 56, 56, 4)
    whole = Union(lid, body)
    drop_shadow(c, whole)
    c.fill(Grow(whole, OLW), OL)
    c.fill(lid, Linear(0, 12, 0, 30, [(0, lighten(body_col, 0.3)), (1, body_col)]))
    c.fill(body, Linear(0, 28, 0, 56, [(0, body_col), (1, dark)]))
    c.fill(Segment(8, 29, 56, 29, 2.6), OL)
    for x in (15.0, 49.0):
        c.fill(RoundRect(x - 3, 12, x + 3, 56, 1.5), trim)
    lock = RoundRect(27, 24, 37, 37, 2.5)
    c.fill(Grow(lock, 1.6), OL)
    c.fill(lock, trim)
    c.fill(Circle(32, 30, 1.8), OL)
    highlight(c, 22, 16, 6, 2, 0.4)
    if style == "golden":
        for x, y, r in ((50, 10, 5.5), (12, 8, 4)):
            c.fill(Star(x, y, r, r * 0.3, n=4), WHITE)
    if free:
        # a ribbon bow on the lid: the free gift
        for sx in (-1, 1):
            loop = Transformed(Ellipse(32 + sx * 7, 8, 7, 4.5), rotate(sx * 20, 32 + sx * 7, 8))
            c.fill(Grow(loop, 1.8), OL)
            c.fill(loop, "#ff6f91")
        c.fill(Circle(32, 10, 4), OL)
        c.fill(Circle(32, 10, 2.8), "#ff8fab")


def close_icon(c):
    disc = Circle(32, 32, 24)
    drop_shadow(c, disc)
    c.fill(Grow(disc, OLW), OL)
    c.fill(disc, Linear(0, 8, 0, 56, [(0, RED_L), (1, RED_D)]))
    c.fill(cross_shape(7.0, 10.0), WHITE)
    highlight(c, 24, 17, 7, 3, 0.35)


def flag_icon(c):
    pole = RoundRect(14, 8, 19, 58, 2)
    cloth = Polygon([(19, 10), (52, 16), (40, 25), (52, 34), (19, 38)])
    c.fill(Grow(Union(pole, cloth), OLW), OL)
    c.fill(pole, "#d8d2e6")
    c.fill(cloth, Linear(0, 10, 0, 38, [(0, "#8df07c"), (1, "#2f9e3e")]))
    base = RoundRect(8, 54, 26, 60, 2)
    c.fill(Grow(base, OLW), OL)
    c.fill(base, "#8e8aa3")


def three_stars_icon(c):
    e.star(c, True, 13, 40, 11)
    e.star(c, True, 51, 40, 11)
    e.star(c, True, 32, 30, 16)


def full_dot_icon(c):
    for i in range(3):
        for j in range(3):
            x, y = 14 + i * 14, 14 + j * 14
            c.fill(Circle(x, y, 5.5), OL)
            c.fill(Circle(x, y, 4), Radial(x - 1, y - 1, 5, [(0, GOLD_L), (1, GOLD)]))
    disc = Circle(46, 46, 12)
    c.fill(Grow(disc, OLW), OL)
    c.fill(disc, "#3fbf54")
    c.fill(Transformed(check_shape(), compose_scale(0.45, 46, 46)), WHITE)


def compose_scale(k, cx, cy):
    from raster import compose, scale
    return compose(translate(cx - 32 * k, cy - 32 * k), scale(k))


def collect_star_icon(c):
    e.star(c, True, 28, 34, 24)
    plus_badge(c, 50, 14, 10)


def revive_icon(c):
    heart = Union(Circle(23, 26, 12), Circle(41, 26, 12), Polygon([(12.5, 31), (51.5, 31), (32, 54)]))
    drop_shadow(c, heart)
    c.fill(Grow(heart, OLW), OL)
    c.fill(heart, Radial(24, 22, 30, [(0, "#ffb3c1"), (0.5, "#ff4f6d"), (1, "#c2183d")]))
    highlight(c, 21, 22, 5, 3.2, 0.6)
    # circular arrow: coming back
    arc = Arc(32, 32, 28, 3.6, 200, 330)
    r = math.radians(330)
    ex, ey = 32 + math.cos(r) * 28, 32 + math.sin(r) * 28
    head = Polygon(apply_points(rotate(330 + 90, ex, ey), [(ex + 6, ey), (ex - 2, ey - 6), (ex - 2, ey + 6)]))
    a = Union(arc, head)
    c.fill(Grow(a, 2.0), OL)
    c.fill(a, "#8df07c")


def buy_shield_icon(c):
    shield_icon(c, badge="coin")


def coin_pile_icon(c, size):
    """Coin packs: 0 a few coins, 1 a stack, 2 a heap."""
    spots = {0: [(32, 36, 17)],
             1: [(20, 42, 13), (44, 42, 13), (32, 26, 14)],
             2: [(14, 46, 11), (32, 48, 11), (50, 46, 11), (22, 30, 11), (42, 30, 11), (32, 14, 10)]}[size]
    for x, y, r in spots:
        e.coin(c, x, y, r)


# ---------------------------------------------------------------------------------------------
# Lucky wheel

WHEEL_SEGMENTS = 8
WHEEL_COLOURS = ["#ff5f6d", "#ffc93c", "#4cc864", "#3d9dff", "#a06ee0", "#ff8c2e", "#25c2b0", "#ff7fb5"]


def lucky_wheel(c):
    """The wheel face (512 design units): eight segments, segment 0 centred at the top, counted
    clockwise; a rim with lights; no labels (the game writes the rewards over it)."""
    m, R = 256.0, 240.0
    rim = Circle(m, m, R)
    drop_shadow(c, rim, dy=6, blur=8, alpha=0.35)
    c.fill(Grow(rim, 6), OL)
    c.fill(rim, Linear(0, m - R, 0, m + R, [(0, "#8a74d6"), (1, "#4a3a8c")]))
    inner_r = R - 26
    step = 360.0 / WHEEL_SEGMENTS
    for k in range(WHEEL_SEGMENTS):
        a0 = -90 - step / 2 + k * step
        seg = Wedge(m, m, inner_r, a0, a0 + step)
        colour = WHEEL_COLOURS[k % len(WHEEL_COLOURS)]
        c.fill(seg, Radial(m, m, inner_r, [(0, lighten(colour, 0.45)), (0.6, colour), (1, darken(colour, 0.12))]))
    for k in range(WHEEL_SEGMENTS):
        a = math.radians(-90 - step / 2 + k * step)
        c.fill(Segment(m, m, m + math.cos(a) * inner_r, m + math.sin(a) * inner_r, 6), with_alpha(WHITE, 0.9))
    c.fill(Outline(Circle(m, m, inner_r), 6), with_alpha(WHITE, 0.9))
    for k in range(WHEEL_SEGMENTS * 2):
        a = math.radians(-90 + k * step / 2)
        x, y = m + math.cos(a) * (R - 13), m + math.sin(a) * (R - 13)
        c.fill(Circle(x, y, 9), with_alpha(YELLOW, 0.35), feather=4)
        c.fill(Circle(x, y, 6), "#fff6c0" if k % 2 == 0 else YELLOW)
    hub = Circle(m, m, 38)
    drop_shadow(c, hub, dy=4, blur=6)
    c.fill(Grow(hub, 5), OL)
    c.fill(hub, Radial(m - 10, m - 12, 48, [(0, GOLD_L), (0.5, GOLD), (1, GOLD_D)]))
    c.fill(RoundedStar(m, m + 2, 22, 10, 2.5), lighten(GOLD, 0.4))


def wheel_pointer(c):
    """The wheel's pointer (64 x 96 design), tip down."""
    shape = Union(Circle(32, 30, 22), Polygon([(14, 42), (50, 42), (32, 90)]))
    drop_shadow(c, shape, dy=3)
    c.fill(Grow(shape, OLW), OL)
    c.fill(shape, Linear(0, 8, 0, 90, [(0, RED_L), (1, RED_D)]))
    c.fill(Circle(32, 30, 9), OL)
    c.fill(Circle(32, 30, 7), GOLD)
    highlight(c, 24, 18, 7, 3.5, 0.45)


# ---------------------------------------------------------------------------------------------
# Effect particles: white, to be tinted

def soft_circle(c):
    c.fill(Circle(32, 32, 31), Radial(32, 32, 31, [(0, (1, 1, 1, 1)), (0.4, (1, 1, 1, 0.6)), (1, (1, 1, 1, 0))]))


def spark(c):
    """A bright streak along the picture's x axis."""
    c.fill(Polygon([(2, 32), (32, 27), (62, 32), (32, 37)]), with_alpha(WHITE, 0.45), feather=3)
    c.fill(Polygon([(8, 32), (32, 29.5), (58, 32), (32, 34.5)]), WHITE)


def sparkle(c):
    c.fill(Circle(32, 32, 14), Radial(32, 32, 14, [(0, (1, 1, 1, 0.8)), (1, (1, 1, 1, 0))]))
    c.fill(Star(32, 32, 30, 5, n=4, rot=-90), WHITE)
    c.fill(Transformed(Star(32, 32, 16, 3.5, n=4, rot=-90), rotate(45, 32, 32)), with_alpha(WHITE, 0.8))


def ring(c):
    c.fill(Outline(Circle(32, 32, 26), 5), WHITE)
    c.fill(Outline(Circle(32, 32, 26), 10), with_alpha(WHITE, 0.3), feather=3)


def debris(c):
    """A small broken shard (roller and monster bursts)."""
    c.fill(Polygon([(20, 18), (46, 22), (40, 46), (18, 40)]), WHITE)
