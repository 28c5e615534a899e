"""A small antialiased rasterizer over signed distance fields, standard library only.

Every shape answers its signed distance (in pixels, negative inside) at a point; a pixel's coverage is
0.5 - distance / feather, clamped to [0, 1], sampled at the pixel centre. That gives smooth edges
with one sample a pixel, soft edges with a larger feather, and free unions, intersections,
differences, outlines and grown/shrunk shapes. Coordinates are pixels, x to the right, y down.

Colours are tuples of floats (r, g, b, a) in [0, 1]; `col("#rrggbb")` and `col("#rrggbbaa")` make
them. A canvas holds premultiplied floats and composites source-over.
"""
import math


# ----------------------------------------------------------------------------------------------
# Colours

def col(spec, alpha=None):
    if isinstance(spec, tuple):
        c = spec if len(spec) == 4 else spec + (1.0,)
    else:
        s = spec.lstrip("#")
        r, g, b = int(s[0:2], 16) / 255.0, int(s[2:4], 16) / 255.0, int(s[4:6], 16) / 255.0
        a = int(s[6:8], 16) / 255.0 if len(s) == 8 else 1.0
        c = (r, g, b, a)
    if alpha is not None:
        c = (c[0], c[1], c[2], alpha)
    return c


def mix(c1, c2, t):
    c1, c2 = col(c1), col(c2)
    return tuple(c1[i] + (c2[i] - c1[i]) * t for i in range(4))


def lighten(c, t):
    c = col(c)
    return mix(c, (1.0, 1.0, 1.0, c[3]), t)


def darken(c, t):
    c = col(c)
    return mix(c, (0.0, 0.0, 0.0, c[3]), t)


def with_alpha(c, a):
    c = col(c)
    return (c[0], c[1], c[2], a)


def hsv(h, s, v, a=1.0):
    """h in degrees, s and v in [0, 1]."""
    h = (h % 360.0) / 60.0
    i = int(h)
    f = h - i
    p, q, t = v * (1 - s), v * (1 - s * f), v * (1 - s * (1 - f))
    r, g, b = [(v, t, p), (q, v, p), (p, v, t), (p, q, v), (t, p, v), (v, p, q)][i % 6]
    return (r, g, b, a)


# ----------------------------------------------------------------------------------------------
# Paints: a colour, or an object with at(x, y) -> colour

class Linear:
    """Linear gradient from (x0, y0) to (x1, y1) through (t, colour) stops."""

    def __init__(self, x0, y0, x1, y1, stops):
        self.x0, self.y0 = x0, y0
        dx, dy = x1 - x0, y1 - y0
        n = dx * dx + dy * dy or 1.0
        self.ux, self.uy = dx / n, dy / n
        self.stops = [(t, col(c)) for t, c in stops]

    def at(self, x, y):
        return _stop(self.stops, (x - self.x0) * self.ux + (y - self.y0) * self.uy)


class Radial:
    """Radial gradient around (cx, cy) out to radius r through (t, colour) stops."""

    def __init__(self, cx, cy, r, stops):
        self.cx, self.cy, self.r = cx, cy, r
        self.stops = [(t, col(c)) for t, c in stops]

    def at(self, x, y):
        return _stop(self.stops, math.hypot(x - self.cx, y - self.cy) / self.r)


def _stop(stops, t):
    if t <= stops[0][0]:
        return stops[0][1]
    for i in range(1, len(stops)):
        if t <= stops[i][0]:
            t0, c0 = stops[i - 1]
            t1, c1 = stops[i]
            f = (t - t0) / (t1 - t0) if t1 > t0 else 1.0
            return tuple(c0[k] + (c1[k] - c0[k]) * f for k in range(4))
    return stops[-1][1]


# ----------------------------------------------------------------------------------------------
# Affine transforms: (a, b, c, d, e, f) maps (x, y) to (a x + b y + c, d x + e y + f)

IDENTITY = (1.0, 0.0, 0.0, 0.0, 1.0, 0.0)


def compose(t2, t1):
    """The transform that applies t1 first, then t2."""
    a2, b2, c2, d2, e2, f2 = t2
    a1, b1, c1, d1, e1, f1 = t1
    return (a2 * a1 + b2 * d1, a2 * b1 + b2 * e1, a2 * c1 + b2 * f1 + c2,
            d2 * a1 + e2 * d1, d2 * b1 + e2 * e1, d2 * c1 + e2 * f1 + f2)


def translate(tx, ty):
    return (1.0, 0.0, tx, 0.0, 1.0, ty)


def rotate(deg, cx=0.0, cy=0.0):
    """Turns by `deg` degrees about (cx, cy); positive turns clockwise on screen (y is down)."""
    r = math.radians(deg)
    c, s = math.cos(r), math.sin(r)
    return compose(translate(cx, cy), compose((c, -s, 0.0, s, c, 0.0), translate(-cx, -cy)))


def scale(sx, sy=None, cx=0.0, cy=0.0):
    sy = sx if sy is None else sy
    return compose(translate(cx, cy), compose((sx, 0.0, 0.0, 0.0, sy, 0.0), translate(-cx, -cy)))


def invert(t):
    a, b, c, d, e, f = t
    det = a * e - b * d
    ia, ib, id_, ie = e / det, -b / det, -d / det, a / det
    return (ia, ib, -(ia * c + ib * f), id_, ie, -(id_ * c + ie * f))


def apply(t, x, y):
    return (t[0] * x + t[1] * y + t[2], t[3] * x + t[4] * y + t[5])


def apply_points(t, pts):
    return [apply(t, x, y) for x, y in pts]


# ----------------------------------------------------------------------------------------------
# Shapes

class Shape:
    bbox = (0.0, 0.0, 0.0, 0.0)

    def d(self, x, y):
        raise NotImplementedError

    def __or__(self, other):
        return Union(self, other)

    def __and__(self, other):
        return Intersect(self, other)

    def __sub__(self, other):
        return Subtract(self, other)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.bbox = (cx - r, cy - r, cx + r, cy + r)

    def d(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.bbox = (cx - rx, cy - ry, cx + rx, cy + ry)

    def d(self, x, y):
        px, py = (x - self.cx) / self.rx, (y - self.cy) / self.ry
        k = math.hypot(px, py)
        if k < 1e-9:
            return -min(self.rx, self.ry)
        g = math.hypot(px / self.rx, py / self.ry)
        return k * (k - 1.0) / g


class RoundRect(Shape):
    def __init__(self, x0, y0, x1, y1, r=0.0):
        self.cx, self.cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        self.hx, self.hy = abs(x1 - x0) / 2.0, abs(y1 - y0) / 2.0
        self.r = min(r, self.hx, self.hy)
        self.bbox = (min(x0, x1), min(y0, y1), max(x0, x1), max(y0, y1))

    def d(self, x, y):
        qx = abs(x - self.cx) - self.hx + self.r
        qy = abs(y - self.cy) - self.hy + self.r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.r


def Rect(x0, y0, x1, y1):
    return RoundRect(x0, y0, x1, y1, 0.0)


class Segment(Shape):
    """A line from (x0, y0) to (x1, y1) of width w with round caps."""

    def __init__(self, x0, y0, x1, y1, w):
        self.x0, self.y0, self.x1, self.y1, self.hw = x0, y0, x1, y1, w / 2.0
        self.dx, self.dy = x1 - x0, y1 - y0
        self.len2 = self.dx * self.dx + self.dy * self.dy or 1e-9
        h = self.hw
        self.bbox = (min(x0, x1) - h, min(y0, y1) - h, max(x0, x1) + h, max(y0, y1) + h)

    def d(self, x, y):
        px, py = x - self.x0, y - self.y0
        t = (px * self.dx + py * self.dy) / self.len2
        t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
        return math.hypot(px - self.dx * t, py - self.dy * t) - self.hw


class Polygon(Shape):
    """A simple polygon (exact distance; either winding)."""

    def __init__(self, pts):
        self.pts = [(float(x), float(y)) for x, y in pts]
        xs = [p[0] for p in self.pts]
        ys = [p[1] for p in self.pts]
        self.bbox = (min(xs), min(ys), max(xs), max(ys))
        n = len(self.pts)
        self.edges = []
        for i in range(n):
            vx, vy = self.pts[i]
            ux, uy = self.pts[i - 1]
            ex, ey = ux - vx, uy - vy
            self.edges.append((vx, vy, ex, ey, ex * ex + ey * ey or 1e-9, uy))

    def d(self, x, y):
        vx0, vy0 = self.pts[0]
        best = (x - vx0) ** 2 + (y - vy0) ** 2
        s = 1.0
        for vx, vy, ex, ey, ee, uy in self.edges:
            wx, wy = x - vx, y - vy
            t = (wx * ex + wy * ey) / ee
            t = 0.0 if t < 0.0 else (1.0 if t > 1.0 else t)
            bx, by = wx - ex * t, wy - ey * t
            dd = bx * bx + by * by
            if dd < best:
                best = dd
            c1 = y >= vy
            c2 = y < uy
            c3 = ex * wy > ey * wx
            if (c1 and c2 and c3) or not (c1 or c2 or c3):
                s = -s
        return s * math.sqrt(best)


class Union(Shape):
    def __init__(self, *shapes):
        self.shapes = shapes
        self.bbox = (min(s.bbox[0] for s in shapes), min(s.bbox[1] for s in shapes),
                     max(s.bbox[2] for s in shapes), max(s.bbox[3] for s in shapes))

    def d(self, x, y):
        return min(s.d(x, y) for s in self.shapes)


class Intersect(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.bbox = (max(a.bbox[0], b.bbox[0]), max(a.bbox[1], b.bbox[1]),
                     min(a.bbox[2], b.bbox[2]), min(a.bbox[3], b.bbox[3]))

    def d(self, x, y):
        return max(self.a.d(x, y), self.b.d(x, y))


class Subtract(Shape):
    def __init__(self, a, b):
        self.a, self.b = a, b
        self.bbox = a.bbox

    def d(self, x, y):
        return max(self.a.d(x, y), -self.b.d(x, y))


class Grow(Shape):
    """The shape grown outwards by `amount` pixels (shrunk when negative)."""

    def __init__(self, shape, amount):
        self.s, self.k = shape, amount
        b = shape.bbox
        g = max(amount, 0.0)
        self.bbox = (b[0] - g, b[1] - g, b[2] + g, b[3] + g)

    def d(self, x, y):
        return self.s.d(x, y) - self.k


class Outline(Shape):
    """A band of width w centred on the shape's edge."""

    def __init__(self, shape, w):
        self.s, self.hw = shape, w / 2.0
        b = shape.bbox
        self.bbox = (b[0] - self.hw, b[1] - self.hw, b[2] + self.hw, b[3] + self.hw)

    def d(self, x, y):
        return abs(self.s.d(x, y)) - self.hw


class Transformed(Shape):
    """The shape moved by an affine transform (distances scaled by the mean scale)."""

    def __init__(self, shape, t):
        self.s, self.inv = shape, invert(t)
        self.k = math.sqrt(abs(t[0] * t[4] - t[1] * t[3]))
        b = shape.bbox
        pts = apply_points(t, [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])])
        self.bbox = (min(p[0] for p in pts), min(p[1] for p in pts),
                     max(p[0] for p in pts), max(p[1] for p in pts))

    def d(self, x, y):
        i = self.inv
        return self.s.d(i[0] * x + i[1] * y + i[2], i[3] * x + i[4] * y + i[5]) * self.k


def Ring(cx, cy, r, w):
    return Outline(Circle(cx, cy, r), w)


def Wedge(cx, cy, r, a0, a1):
    """A pie slice of radius r from angle a0 to a1 (degrees, 0 = right, growing clockwise on
    screen), for spans up to 180 degrees."""
    pts = [(cx, cy)]
    steps = max(2, int(abs(a1 - a0) / 10) + 1)
    for i in range(steps + 1):
        a = math.radians(a0 + (a1 - a0) * i / steps)
        pts.append((cx + math.cos(a) * r / math.cos(math.radians(abs(a1 - a0) / steps / 2)),
                    cy + math.sin(a) * r / math.cos(math.radians(abs(a1 - a0) / steps / 2))))
    return Intersect(Circle(cx, cy, r), Polygon(pts))


def Arc(cx, cy, r, w, a0, a1):
    """A band of width w along a circle of radius r from angle a0 to a1 (degrees, as Wedge), with
    round ends."""
    band = Intersect(Ring(cx, cy, r, w), Wedge(cx, cy, r + w, a0, a1))
    caps = []
    for a in (a0, a1):
        ar = math.radians(a)
        caps.append(Circle(cx + math.cos(ar) * r, cy + math.sin(ar) * r, w / 2.0))
    return Union(band, *caps)


def star_points(cx, cy, r_out, r_in, n=5, rot=-90.0):
    pts = []
    for i in range(n * 2):
        a = math.radians(rot + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def Star(cx, cy, r_out, r_in, n=5, rot=-90.0):
    return Polygon(star_points(cx, cy, r_out, r_in, n, rot))


def RoundedStar(cx, cy, r_out, r_in, rounding, n=5, rot=-90.0):
    """A star with rounded tips: a smaller star grown by `rounding`."""
    k = rounding
    return Grow(Star(cx, cy, r_out - k * 1.6, r_in - k * 0.6, n, rot), k)


# ----------------------------------------------------------------------------------------------
# Canvas

class Canvas:
    def __init__(self, w, h, fill=None):
        self.w, self.h = w, h
        self.px = [0.0] * (w * h * 4)
        self.t = IDENTITY  # design units -> pixels, used by fill, erase and the helpers over them
        if fill is not None:
            self.fill(Rect(0, 0, w, h), fill)

    # -- drawing --------------------------------------------------------------------------------

    def fill(self, shape, paint, feather=1.0, opacity=1.0, wrap=False):
        """Fills `shape` with `paint` (a colour or a gradient). `feather` widens the soft edge.
        With `wrap`, drawing that leaves one side comes back on the other (for seamless tiles).
        Shapes and gradients are in design units, mapped to pixels by the canvas transform `t`."""
        t = self.t
        ident = t == IDENTITY
        b = shape.bbox
        if ident:
            x0, y0, x1, y1 = b
            k = 1.0
        else:
            pts = apply_points(t, [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])])
            x0, y0 = min(p[0] for p in pts), min(p[1] for p in pts)
            x1, y1 = max(p[0] for p in pts), max(p[1] for p in pts)
            k = math.sqrt(abs(t[0] * t[4] - t[1] * t[3]))
            inv = invert(t)
        pad = feather + 1.0
        ix0, iy0 = int(math.floor(x0 - pad)), int(math.floor(y0 - pad))
        ix1, iy1 = int(math.ceil(x1 + pad)), int(math.ceil(y1 + pad))
        if not wrap:
            ix0, iy0, ix1, iy1 = max(ix0, 0), max(iy0, 0), min(ix1, self.w), min(iy1, self.h)
        solid = isinstance(paint, tuple) or isinstance(paint, str)
        if solid:
            c = col(paint)
        w, h, px = self.w, self.h, self.px
        inv_f = k / feather
        dfun = shape.d
        for y in range(iy0, iy1):
            fy = y + 0.5
            wy = y % h
            for x in range(ix0, ix1):
                if ident:
                    sx, sy = x + 0.5, fy
                else:
                    fx = x + 0.5
                    sx = inv[0] * fx + inv[1] * fy + inv[2]
                    sy = inv[3] * fx + inv[4] * fy + inv[5]
                cov = 0.5 - dfun(sx, sy) * inv_f
                if cov <= 0.0:
                    continue
                if cov > 1.0:
                    cov = 1.0
                if not solid:
                    c = paint.at(sx, sy)
                a = c[3] * cov * opacity
                if a <= 0.0:
                    continue
                i = (wy * w + (x % w)) * 4
                q = 1.0 - a
                px[i] = c[0] * a + px[i] * q
                px[i + 1] = c[1] * a + px[i + 1] * q
                px[i + 2] = c[2] * a + px[i + 2] * q
                px[i + 3] = a + px[i + 3] * q

    def erase(self, shape, feather=1.0, amount=1.0):
        """Cuts `shape` out (destination-out), in design units like fill."""
        t = self.t
        b = shape.bbox
        pts = apply_points(t, [(b[0], b[1]), (b[2], b[1]), (b[0], b[3]), (b[2], b[3])])
        k = math.sqrt(abs(t[0] * t[4] - t[1] * t[3]))
        inv = invert(t)
        pad = feather + 1.0
        ix0 = max(int(math.floor(min(p[0] for p in pts) - pad)), 0)
        iy0 = max(int(math.floor(min(p[1] for p in pts) - pad)), 0)
        ix1 = min(int(math.ceil(max(p[0] for p in pts) + pad)), self.w)
        iy1 = min(int(math.ceil(max(p[1] for p in pts) + pad)), self.h)
        px = self.px
        for y in range(iy0, iy1):
            for x in range(ix0, ix1):
                sx, sy = apply(inv, x + 0.5, y + 0.5)
                cov = 0.5 - shape.d(sx, sy) * k / feather
                if cov <= 0.0:
                    continue
                q = 1.0 - min(cov, 1.0) * amount
                i = (y * self.w + x) * 4
                px[i] *= q
                px[i + 1] *= q
                px[i + 2] *= q
                px[i + 3] *= q

    def outlined(self, shape, paint, outline, width, feather=1.0):
        """The usual cartoon look: the shape grown by `width` in `outline`, then the shape."""
        self.fill(Grow(shape, width), outline, feather)
        self.fill(shape, paint, feather)

    def shadow(self, shape, dx=0.0, dy=2.0, blur=3.0, alpha=0.35, colour="#1a1030"):
        self.fill(Transformed(shape, translate(dx, dy)), col(colour, alpha), feather=blur)

    def stroke(self, shape, width, paint, feather=1.0):
        self.fill(Outline(shape, width), paint, feather)

    def sample(self, x, y):
        """Bilinear sample of the premultiplied pixels at a point (pixel centres at +0.5)."""
        x -= 0.5
        y -= 0.5
        ix, iy = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - ix, y - iy
        out = [0.0, 0.0, 0.0, 0.0]
        for oy, wy in ((0, 1.0 - fy), (1, fy)):
            yy = iy + oy
            if yy < 0 or yy >= self.h or wy == 0.0:
                continue
            for ox, wx in ((0, 1.0 - fx), (1, fx)):
                xx = ix + ox
                if xx < 0 or xx >= self.w or wx == 0.0:
                    continue
                wgt = wx * wy
                i = (yy * self.w + xx) * 4
                for k in range(4):
                    out[k] += self.px[i + k] * wgt
        return out

    def draw(self, src, t=IDENTITY, opacity=1.0, samples=2):
        """Composites canvas `src` placed by transform `t` (source pixels to these pixels),
        sampling each target pixel samples x samples times."""
        inv = invert(t)
        pts = apply_points(t, [(0, 0), (src.w, 0), (0, src.h), (src.w, src.h)])
        ix0 = max(int(math.floor(min(p[0] for p in pts))), 0)
        iy0 = max(int(math.floor(min(p[1] for p in pts))), 0)
        ix1 = min(int(math.ceil(max(p[0] for p in pts))), self.w)
        iy1 = min(int(math.ceil(max(p[1] for p in pts))), self.h)
        offs = [(i + 0.5) / samples for i in range(samples)]
        n = float(samples * samples)
        px = self.px
        for y in range(iy0, iy1):
            for x in range(ix0, ix1):
                acc = [0.0, 0.0, 0.0, 0.0]
                for oy in offs:
                    for ox in offs:
                        sx, sy = apply(inv, x + ox, y + oy)
                        s = src.sample(sx, sy)
                        for k in range(4):
                            acc[k] += s[k]
                a = acc[3] / n * opacity
                if a <= 0.0:
                    continue
                i = (y * self.w + x) * 4
                k = 1.0 - a
                for c in range(3):
                    px[i + c] = acc[c] / n * opacity + px[i + c] * k
                px[i + 3] = a + px[i + 3] * k

    def blit(self, src, ox, oy):
        """Composites `src` with its top-left corner at whole pixel (ox, oy)."""
        for y in range(src.h):
            ty = oy + y
            if ty < 0 or ty >= self.h:
                continue
            for x in range(src.w):
                tx = ox + x
                if tx < 0 or tx >= self.w:
                    continue
                si = (y * src.w + x) * 4
                a = src.px[si + 3]
                if a <= 0.0:
                    continue
                i = (ty * self.w + tx) * 4
                k = 1.0 - a
                for c in range(4):
                    self.px[i + c] = src.px[si + c] + self.px[i + c] * k

    def downsample(self, f):
        """A canvas f times smaller, each pixel the mean of an f x f block."""
        out = Canvas(self.w // f, self.h // f)
        n = float(f * f)
        for y in range(out.h):
            for x in range(out.w):
                acc = [0.0, 0.0, 0.0, 0.0]
                for yy in range(y * f, y * f + f):
                    base = (yy * self.w + x * f) * 4
                    for xx in range(f):
                        i = base + xx * 4
                        acc[0] += self.px[i]
                        acc[1] += self.px[i + 1]
                        acc[2] += self.px[i + 2]
                        acc[3] += self.px[i + 3]
                o = (y * out.w + x) * 4
                for k in range(4):
                    out.px[o + k] = acc[k] / n
        return out

    def map_pixels(self, fn):
        """Replaces every pixel (straight colour) by fn(x, y, (r, g, b, a))."""
        for y in range(self.h):
            for x in range(self.w):
                i = (y * self.w + x) * 4
                a = self.px[i + 3]
                c = (self.px[i] / a, self.px[i + 1] / a, self.px[i + 2] / a, a) if a > 0 else (0.0, 0.0, 0.0, 0.0)
                r, g, b, na = fn(x, y, c)
                self.px[i], self.px[i + 1], self.px[i + 2], self.px[i + 3] = r * na, g * na, b * na, na

    # -- output ---------------------------------------------------------------------------------

    def to_bytes(self):
        out = bytearray(self.w * self.h * 4)
        px = self.px
        for i in range(0, len(px), 4):
            a = px[i + 3]
            if a <= 0.0:
                continue
            if a > 1.0:
                a = 1.0
            for k in range(3):
                v = px[i + k] / a
                out[i + k] = 0 if v <= 0.0 else (255 if v >= 1.0 else int(v * 255.0 + 0.5))
            out[i + 3] = int(a * 255.0 + 0.5)
        return out

    def save(self, path):
        from png import write_png
        write_png(path, self.w, self.h, self.to_bytes())


# ----------------------------------------------------------------------------------------------
# Periodic value noise (tiles seamlessly with period `period` lattice cells)

def _hash(ix, iy, seed):
    h = (ix * 374761393 + iy * 668265263 + seed * 1442695040888963407) & 0xFFFFFFFF
    h = ((h ^ (h >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, period, seed=0):
    """Smooth noise in [0, 1] at (x, y) in lattice units, repeating every `period` cells."""
    ix, iy = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    x0, x1 = ix % period, (ix + 1) % period
    y0, y1 = iy % period, (iy + 1) % period
    a, b = _hash(x0, y0, seed), _hash(x1, y0, seed)
    c, d = _hash(x0, y1, seed), _hash(x1, y1, seed)
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy


def fbm(x, y, period, seed=0, octaves=3):
    total, amp, norm = 0.0, 1.0, 0.0
    for o in range(octaves):
        total += value_noise(x, y, period, seed + o * 17) * amp
        norm += amp
        x, y, period, amp = x * 2, y * 2, period * 2, amp * 0.5
    return total / norm
