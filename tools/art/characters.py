"""The seven character skins: round front-facing creatures, each told apart by colour and one
feature (rabbit ears, skull face, frog eyes, koala ears, one big eye, pig snout, robot antenna)."""
from raster import (Arc, Circle, Ellipse, Grow, Linear, Polygon, Radial, RoundRect, Segment,
                    Transformed, Union, rotate, with_alpha)
from common import (CHEEK, OL, OLW, PUPIL, WHITE, cheeks, darken, dot_eye, drop_shadow, eye,
                    highlight, lighten, smile)

SKINS = ["rabbit", "skeleton", "frog", "koala", "cyclops", "pig", "robot"]

# Body colour of each skin (also used by the manifest).
BODY = {
    "rabbit": "#f7f3ff",
    "skeleton": "#dcd4bd",
    "frog": "#5fcf4f",
    "koala": "#9aa4b8",
    "cyclops": "#a06ee0",
    "pig": "#ff9db6",
    "robot": "#9fb8d6",
}

CX, CY = 32.0, 36.0  # body centre
RX, RY = 21.0, 20.0  # body radii


def _body_shape():
    return Ellipse(CX, CY, RX, RY)


def _body(c, base, shape=None):
    shape = shape or _body_shape()
    drop_shadow(c, shape, dy=2.5, alpha=0.28)
    b = shape.bbox
    c.fill(Grow(shape, OLW), OL)
    c.fill(shape, Radial(CX - 7, CY - 9, 30, [(0.0, lighten(base, 0.35)), (0.55, base), (1.0, darken(base, 0.2))]))
    highlight(c, CX - 9, b[1] + 7, 6, 3.5, 0.45)


def rabbit(c):
    base = BODY["rabbit"]
    inner = "#ffb3c9"
    for sx, ang in ((-1, -12.0), (1, 12.0)):
        ear = Transformed(Ellipse(CX + sx * 9, 18, 6.0, 11.5), rotate(ang, CX + sx * 9, 27))
        c.fill(Grow(ear, OLW), OL)
        c.fill(ear, Linear(0, 4, 0, 28, [(0, lighten(base, 0.3)), (1, darken(base, 0.06))]))
        c.fill(Transformed(Ellipse(CX + sx * 9, 19, 2.9, 8.2), rotate(ang, CX + sx * 9, 27)), inner)
    _body(c, base)
    eye(c, CX - 8, CY - 2, 4.6)
    eye(c, CX + 8, CY - 2, 4.6)
    cheeks(c, CX, CY + 6, 13, colour=CHEEK)
    c.fill(Polygon([(CX - 2.6, CY + 4), (CX + 2.6, CY + 4), (CX, CY + 6.6)]), "#ff7fa0")
    smile(c, CX, CY + 6.8, 7.0, 2.6, 1.8)
    # two buck teeth
    c.fill(RoundRect(CX - 2.6, CY + 8.6, CX + 2.6, CY + 12.4, 1.0), OL)
    c.fill(RoundRect(CX - 1.8, CY + 9.0, CX + 1.8, CY + 11.8, 0.6), WHITE)
    c.fill(Segment(CX, CY + 9.0, CX, CY + 11.8, 0.7), with_alpha(OL, 0.8))


def skeleton(c):
    base = BODY["skeleton"]
    # skull: round cranium over a narrower jaw
    cranium = Ellipse(CX, CY - 3, RX, RY - 3)
    jaw = RoundRect(CX - 12, CY + 4, CX + 12, CY + 19, 6)
    skull = Union(cranium, jaw)
    drop_shadow(c, skull, dy=2.5, alpha=0.28)
    c.fill(Grow(skull, OLW), OL)
    c.fill(skull, Radial(CX - 7, CY - 12, 34, [(0, lighten(base, 0.45)), (0.6, base), (1, darken(base, 0.18))]))
    highlight(c, CX - 9, CY - 15, 6, 3, 0.5)
    # eye sockets with little glints
    for sx in (-1, 1):
        sock = Ellipse(CX + sx * 8, CY - 2, 5.6, 6.2)
        c.fill(sock, "#2a2233")
        c.fill(Circle(CX + sx * 8 + 1.2, CY - 3.2, 1.5), with_alpha("#9ff3ff", 0.9))
    # nose
    c.fill(Polygon([(CX - 2.4, CY + 7.5), (CX + 2.4, CY + 7.5), (CX, CY + 3.8)]), "#2a2233")
    # teeth
    c.fill(RoundRect(CX - 8, CY + 10.5, CX + 8, CY + 16, 2), "#2a2233")
    for i in range(4):
        x0 = CX - 7 + i * 3.6
        c.fill(RoundRect(x0, CY + 11.3, x0 + 2.8, CY + 15.2, 0.8), lighten(base, 0.4))
    # crack on the cranium
    c.fill(Segment(CX + 9, CY - 18, CX + 6, CY - 13, 1.2), with_alpha(OL, 0.7))
    c.fill(Segment(CX + 6, CY - 13, CX + 8.5, CY - 10, 1.2), with_alpha(OL, 0.7))


def frog(c):
    base = BODY["frog"]
    body = Ellipse(CX, CY + 2, RX + 1.5, RY - 2)
    eyes = [Circle(CX - 10, CY - 14, 8.0), Circle(CX + 10, CY - 14, 8.0)]
    all_shape = Union(body, *eyes)
    drop_shadow(c, all_shape, dy=2.5, alpha=0.28)
    c.fill(Grow(all_shape, OLW), OL)
    paint = Radial(CX - 7, CY - 10, 36, [(0, lighten(base, 0.35)), (0.6, base), (1, darken(base, 0.22))])
    c.fill(all_shape, paint)
    # pale belly
    c.fill(Ellipse(CX, CY + 10, 12, 7.5), with_alpha("#d8f7a8", 0.8), feather=1.5)
    for sx in (-1, 1):
        eye(c, CX + sx * 10, CY - 14, 5.4, look=(0.0, 0.3), pupil=0.6)
    highlight(c, CX - 11, CY - 2, 4, 2.2, 0.35)
    cheeks(c, CX, CY + 3, 15, colour="#ff7f9a", alpha=0.5)
    smile(c, CX, CY + 1.5, 20.0, 5.5, 2.2)
    c.fill(Circle(CX - 2.5, CY - 3, 0.9), darken(base, 0.45))
    c.fill(Circle(CX + 2.5, CY - 3, 0.9), darken(base, 0.45))


def koala(c):
    base = BODY["koala"]
    ears = [Circle(CX - 16.5, CY - 15, 9.5), Circle(CX + 16.5, CY - 15, 9.5)]
    for e in ears:
        drop_shadow(c, e, dy=2.0, alpha=0.2)
        c.fill(Grow(e, OLW), OL)
        c.fill(e, Radial(e.cx - 3, e.cy - 3, 14, [(0, lighten(base, 0.3)), (1, darken(base, 0.15))]))
        c.fill(Circle(e.cx + (3 if e.cx < CX else -3), e.cy + 2, 5.8), "#f1d9e6")
        # fluffy tufts
        for k in range(3):
            import math
            a = math.radians(200 + k * 25) if e.cx < CX else math.radians(-20 - k * 25)
            c.fill(Circle(e.cx + math.cos(a) * 8.5, e.cy + math.sin(a) * 8.5, 2.2), lighten(base, 0.55))
    _body(c, base)
    c.fill(Ellipse(CX, CY + 9, 13, 8), with_alpha("#e6e9f2", 0.55), feather=1.5)
    dot_eye(c, CX - 10, CY - 3, 3.0)
    dot_eye(c, CX + 10, CY - 3, 3.0)
    nose = Ellipse(CX, CY + 3, 6.2, 7.8)
    c.fill(Grow(nose, 1.2), OL)
    c.fill(nose, Linear(0, CY - 5, 0, CY + 11, [(0, "#5a5470"), (1, "#2e2a3d")]))
    c.fill(Ellipse(CX - 2, CY - 1, 2.0, 1.4), with_alpha(WHITE, 0.6))
    cheeks(c, CX, CY + 7, 14, alpha=0.45)
    smile(c, CX, CY + 12, 6.0, 1.8, 1.6)


def cyclops(c):
    base = BODY["cyclops"]
    # two tiny horns
    for sx in (-1, 1):
        horn = Polygon([(CX + sx * 7, CY - 16), (CX + sx * 13, CY - 17), (CX + sx * 12, CY - 26)])
        c.fill(Grow(horn, OLW * 0.8), OL)
        c.fill(horn, "#f3e6c8")
    _body(c, base)
    # the big eye
    c.fill(Circle(CX, CY - 2, 11.8), OL)
    c.fill(Circle(CX, CY - 2, 10.2), WHITE)
    c.fill(Circle(CX, CY - 0.5, 6.2), "#3fb6ff")
    c.fill(Circle(CX, CY - 0.5, 3.6), PUPIL)
    c.fill(Circle(CX - 2.8, CY - 3.8, 2.2), with_alpha(WHITE, 0.95))
    c.fill(Circle(CX + 2.2, CY + 1.2, 1.0), with_alpha(WHITE, 0.8))
    cheeks(c, CX, CY + 9, 13, alpha=0.45)
    smile(c, CX, CY + 11, 9.0, 3.0, 2.0)


def pig(c):
    base = BODY["pig"]
    for sx in (-1, 1):
        ear = Polygon([(CX + sx * 7, CY - 17), (CX + sx * 19, CY - 13), (CX + sx * 17, CY - 27)])
        ear = Grow(ear, 1.5)
        c.fill(Grow(ear, OLW), OL)
        c.fill(ear, darken(base, 0.05))
        c.fill(Grow(Polygon([(CX + sx * 10, CY - 17), (CX + sx * 16, CY - 15), (CX + sx * 15.5, CY - 23)]), 0.5),
               "#ff7f9f")
    _body(c, base)
    eye(c, CX - 9, CY - 5, 3.6, look=(0.0, 0.5))
    eye(c, CX + 9, CY - 5, 3.6, look=(0.0, 0.5))
    snout = Ellipse(CX, CY + 5, 9.5, 6.8)
    c.fill(Grow(snout, 1.6), OL)
    c.fill(snout, Linear(0, CY - 2, 0, CY + 12, [(0, "#ffc3d3"), (1, "#ff8fab")]))
    c.fill(Ellipse(CX - 3.4, CY + 5, 1.7, 2.6), "#b84a6a")
    c.fill(Ellipse(CX + 3.4, CY + 5, 1.7, 2.6), "#b84a6a")
    cheeks(c, CX, CY + 4, 16, colour="#ff6f95", alpha=0.45)
    smile(c, CX, CY + 13, 6.0, 1.8, 1.6)


def robot(c):
    base = BODY["robot"]
    # antenna
    c.fill(Segment(CX, CY - 18, CX, CY - 25, 2.4 + 2 * OLW * 0.8), OL)
    c.fill(Segment(CX, CY - 18, CX, CY - 25, 2.4), "#c9d4e4")
    c.fill(Circle(CX, CY - 26.5, 4.6), OL)
    c.fill(Circle(CX, CY - 26.5, 3.4), Radial(CX - 1, CY - 27.5, 4, [(0, "#ffd0c8"), (1, "#ff4a3a")]))
    # side bolts (ears)
    for sx in (-1, 1):
        bolt = RoundRect(CX + sx * 21 - 3.5, CY - 6, CX + sx * 21 + 3.5, CY + 6, 2)
        c.fill(Grow(bolt, OLW), OL)
        c.fill(bolt, "#7f93b0")
    head = RoundRect(CX - 19, CY - 19, CX + 19, CY + 19, 9)
    drop_shadow(c, head, dy=2.5, alpha=0.28)
    c.fill(Grow(head, OLW), OL)
    c.fill(head, Linear(0, CY - 19, 0, CY + 19, [(0, lighten(base, 0.4)), (0.5, base), (1, darken(base, 0.22))]))
    highlight(c, CX - 9, CY - 14, 6, 2.6, 0.5)
    # visor with two glowing eyes
    visor = RoundRect(CX - 14, CY - 9, CX + 14, CY + 4, 5)
    c.fill(Grow(visor, 1.4), OL)
    c.fill(visor, "#1d2a40")
    for sx in (-1, 1):
        c.fill(Circle(CX + sx * 6.5, CY - 2.5, 4.2), with_alpha("#63e6ff", 0.35), feather=2.0)
        c.fill(Circle(CX + sx * 6.5, CY - 2.5, 2.8), "#7ff0ff")
        c.fill(Circle(CX + sx * 6.5 - 0.9, CY - 3.4, 1.0), WHITE)
    # mouth grille
    c.fill(RoundRect(CX - 7, CY + 8, CX + 7, CY + 13, 2), "#41506a")
    for i in range(3):
        x = CX - 3.5 + i * 3.5
        c.fill(Segment(x, CY + 9, x, CY + 12, 1.0), "#9fb0c8")
    cheeks(c, CX, CY + 6, 14, alpha=0.4)


DRAW = {"rabbit": rabbit, "skeleton": skeleton, "frog": frog, "koala": koala, "cyclops": cyclops,
        "pig": pig, "robot": robot}

# Dash frames (facing right, the direction of angle 0): scale x, scale y.
DASH_FRAMES = [(1.18, 0.86), (1.3, 0.78), (0.82, 1.1)]
DASH_PIVOT = (32.0, 38.0)
