"""Shared drawing helpers for the line-art page generators (draw_*.py).

Shapes come back as SVG path data built from cubic Bézier segments; a Page collects elements in
drawing order (later ones are filled white and hide what lies behind) and writes the file in the
house conventions.
"""
import math
import os

PICTURES = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets",
                                         "pictures"))
INK = "#1e1e1e"


def P(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def Rotate(p, centre, degrees):
    a = math.radians(degrees)
    dx, dy = p[0] - centre[0], p[1] - centre[1]
    return (centre[0] + dx * math.cos(a) - dy * math.sin(a), centre[1] + dx * math.sin(a) + dy * math.cos(a))


def Polar(centre, radius, degrees):
    a = math.radians(degrees)
    return (centre[0] + radius * math.cos(a), centre[1] + radius * math.sin(a))


def Smooth(points, closed=True, tension=1.0):
    """A curve through every point: Catmull-Rom turned into cubic Bézier segments."""
    n = len(points)
    out = [f"M{P(points[0])}"]
    last = n if closed else n - 1
    for i in range(last):
        p0 = points[(i - 1) % n] if closed or i > 0 else points[0]
        p1 = points[i]
        p2 = points[(i + 1) % n]
        p3 = points[(i + 2) % n] if closed or i + 2 < n else points[-1]
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        out.append(f"C{P(c1)} {P(c2)} {P(p2)}")
    return " ".join(out) + (" Z" if closed else "")


def Bezier(c, t):
    """The point at t on the cubic Bézier with control points c[0] … c[3]."""
    u = 1 - t
    return tuple(u ** 3 * c[0][k] + 3 * u * u * t * c[1][k] + 3 * u * t * t * c[2][k] + t ** 3 * c[3][k]
                 for k in range(2))


def Band(ctrl, w0, w1, steps=40, round_end=True, round_start=False):
    """A tube along the cubic Bézier `ctrl` whose width goes from w0 to w1, closed with round ends
    (legs, tails, trunks, stalks, locks); also returns (centre, normal, half width) per step for details."""
    left, right, frames = [], [], []
    for i in range(steps + 1):
        t = i / steps
        a, b = Bezier(ctrl, max(t - 0.01, 0)), Bezier(ctrl, min(t + 0.01, 1))
        n = math.hypot(b[0] - a[0], b[1] - a[1])
        nx, ny = -(b[1] - a[1]) / n, (b[0] - a[0]) / n
        w = (w0 + (w1 - w0) * t) / 2
        c = Bezier(ctrl, t)
        left.append((c[0] + nx * w, c[1] + ny * w))
        right.append((c[0] - nx * w, c[1] - ny * w))
        frames.append((c, (nx, ny), w))
    d = "M" + " L".join(P(p) for p in left)
    d += f" A{w1 / 2:.1f},{w1 / 2:.1f} 0 0 0 {P(right[-1])}" if round_end else f" L{P(right[-1])}"
    d += " L" + " L".join(P(p) for p in reversed(right))
    d += f" A{w0 / 2:.1f},{w0 / 2:.1f} 0 0 0 {P(left[0])} Z" if round_start else " Z"
    return d, frames


def _Along(base, degrees, forward, sideways):
    return Polar(Polar(base, forward, degrees), sideways, degrees + 90)


def Petal(base, degrees, length, width):
    """A rounded petal from its base, pointing at `degrees`: the tip is a half round, never a point."""
    tip = Polar(base, length, degrees)
    return (f"M{P(base)} C{P(_Along(base, degrees, length * 0.2, width * 0.68))} "
            f"{P(_Along(tip, degrees, 0, width * 0.62))} {P(tip)} "
            f"C{P(_Along(tip, degrees, 0, -width * 0.62))} {P(_Along(base, degrees, length * 0.2, -width * 0.68))} "
            f"{P(base)} Z")


def Leaf(base, degrees, length, width):
    """A leaf from its stalk end with a narrow but blunt tip, so it never ends in a sliver."""
    tip = Polar(base, length, degrees)
    return (f"M{P(base)} C{P(_Along(base, degrees, length * 0.15, width * 0.62))} "
            f"{P(_Along(tip, degrees, -length * 0.3, width * 0.5))} "
            f"{P(_Along(tip, degrees, -length * 0.02, width * 0.07))} "
            f"Q{P(_Along(tip, degrees, length * 0.03, 0))} {P(_Along(tip, degrees, -length * 0.02, -width * 0.07))} "
            f"C{P(_Along(tip, degrees, -length * 0.3, -width * 0.5))} "
            f"{P(_Along(base, degrees, length * 0.15, -width * 0.62))} {P(base)} Z")


def Vein(base, degrees, length, reach=0.72, bend=6):
    """A midrib from the stalk end that stops short of the tip, so it decorates without splitting."""
    end = Polar(base, length * reach, degrees)
    mid = Polar(Polar(base, length * reach / 2, degrees), bend, degrees + 90)
    return f"M{P(base)} Q{P(mid)} {P(end)}"


def Cloud(x, y, w, h):
    """A cloud of four bumps on a flat base; (x, y) is its lower left corner. The bumps leave the
    valleys at a wide angle so the sky between two of them stays a blunt notch, not a sliver."""
    valleys = [(x, y), (x + w * 0.08, y - h * 0.55), (x + w * 0.4, y - h * 0.78), (x + w * 0.72, y - h * 0.7),
               (x + w, y)]
    heights = [h * 0.5, h * 0.6, h * 0.55, h * 0.5]
    d = f"M{P(valleys[0])}"
    for i in range(4):
        a, c = valleys[i], valleys[i + 1]
        dx, dy = c[0] - a[0], c[1] - a[1]
        n = math.hypot(dx, dy)
        ux, uy = dx / n, dy / n
        nx, ny = uy, -ux
        k = heights[i] * 1.25
        c1 = (a[0] + (nx * 0.85 - ux * 0.1) * k, a[1] + (ny * 0.85 - uy * 0.1) * k)
        c2 = (c[0] + (nx * 0.85 + ux * 0.1) * k, c[1] + (ny * 0.85 + uy * 0.1) * k)
        if i == 0:
            c1 = (a[0] - w * 0.12, a[1] - h * 0.05)
        if i == 3:
            c2 = (c[0] + w * 0.12, c[1] - h * 0.05)
        d += f" C{P(c1)} {P(c2)} {P(c)}"
    return d + f" C{P((x + w * 0.7, y + h * 0.12))} {P((x + w * 0.3, y + h * 0.12))} {P((x, y))} Z"


def Star(cx, cy, r, inner=0.5, points=5, turn=-90):
    """A star with rounded points: each point is a short cubic so the tips stay fingertip-wide."""
    d = []
    for i in range(points):
        a = turn + 360 / points * i
        tip = Polar((cx, cy), r, a)
        left = Polar((cx, cy), r * inner, a - 180 / points)
        right = Polar((cx, cy), r * inner, a + 180 / points)
        t1 = Polar(tip, r * 0.12, a - 90)
        t2 = Polar(tip, r * 0.12, a + 90)
        if i == 0:
            d.append(f"M{P(left)}")
        d.append(f"L{P(t1)} Q{P(Polar(tip, r * 0.08, a))} {P(t2)} L{P(right)}")
    return " ".join(d) + " Z"


def Circle(cx, cy, r):
    k = 0.5523 * r
    return (f"M{P((cx + r, cy))} C{P((cx + r, cy + k))} {P((cx + k, cy + r))} {P((cx, cy + r))} "
            f"C{P((cx - k, cy + r))} {P((cx - r, cy + k))} {P((cx - r, cy))} "
            f"C{P((cx - r, cy - k))} {P((cx - k, cy - r))} {P((cx, cy - r))} "
            f"C{P((cx + k, cy - r))} {P((cx + r, cy - k))} {P((cx + r, cy))} Z")


def Ellipse(cx, cy, rx, ry, degrees=0):
    kx, ky = 0.5523 * rx, 0.5523 * ry
    raw = [(rx, 0), (rx, ky), (kx, ry), (0, ry), (-kx, ry), (-rx, ky), (-rx, 0), (-rx, -ky), (-kx, -ry), (0, -ry),
           (kx, -ry), (rx, -ky), (rx, 0)]
    pts = [Rotate((cx + x, cy + y), (cx, cy), degrees) for x, y in raw]
    d = f"M{P(pts[0])}"
    for i in range(1, 13, 3):
        d += f" C{P(pts[i])} {P(pts[i + 1])} {P(pts[i + 2])}"
    return d + " Z"


class Page:
    """Elements in drawing order; `Write` puts them on a white 1024² page."""

    def __init__(self, number, title):
        self.number = number
        self.title = title
        self.items = []
        self.clips = []

    def Add(self, d, width=7, fill="#ffffff", clip=None, extra=""):
        attrs = f' d="{d}"'
        if fill != "#ffffff":
            attrs += f' fill="{fill}"'
        if width != 7:
            attrs += f' stroke-width="{width}"'
        if clip is not None:
            attrs += f' clip-path="url(#{clip})"'
        self.items.append(f"  <path{attrs}{extra}/>")

    def Line(self, d, width=7):
        self.Add(d, width, fill="none")

    def Clip(self, d):
        """Registers a clip shape and returns its id, for patterns that must stay inside a shape."""
        name = f"c{len(self.clips)}"
        self.clips.append(f'  <clipPath id="{name}"><path d="{d}"/></clipPath>')
        return name

    def Raw(self, element):
        self.items.append("  " + element)

    def Group(self, name):
        self.items.append(f"  <!-- {name} -->")

    def Write(self):
        path = os.path.join(PICTURES, f"{self.number}.svg")
        with open(path, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">\n')
            f.write(f"<!-- {self.title}; written by tools/pictures/{self.Script()} -->\n")
            f.write('<rect width="1024" height="1024" fill="#ffffff"/>\n')
            if self.clips:
                f.write("<defs>\n" + "\n".join(self.clips) + "\n</defs>\n")
            f.write(f'<g fill="#ffffff" stroke="{INK}" stroke-width="7" stroke-linejoin="round" '
                    'stroke-linecap="round">\n')
            f.write("\n".join(self.items) + "\n</g>\n</svg>\n")
        return path

    def Script(self):
        import __main__
        return os.path.basename(getattr(__main__, "__file__", "draw.py"))


def StoutLeg(x, top, bottom, width, lean=0, nail_half=10, nail_depth=38):
    """A stout leg, a little wider at the foot, with three toenails; `lean` moves the foot forward.
    The toenails only decorate: their ends stay clear of the sole so they pinch off nothing."""
    h = width / 2
    x2 = x + lean
    leg = Smooth([(x - h, top), (x + h, top), (x2 + h + 2, bottom - 40), (x2 + h + 6, bottom - 8), (x2 + h - 4, bottom),
                  (x2 - h + 4, bottom), (x2 - h - 6, bottom - 8), (x2 - h - 2, bottom - 40)], tension=0.6)
    nails = [f"M{P((x2 + dx * h * 0.6 - nail_half, bottom - 14))} Q{P((x2 + dx * h * 0.6, bottom - nail_depth))} "
             f"{P((x2 + dx * h * 0.6 + nail_half, bottom - 14))}" for dx in (-1, 0, 1)]
    return leg, nails
