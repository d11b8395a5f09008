#!/usr/bin/env python3
"""Writes assets/pictures/29.svg: a heart mandala of nested hearts, a petal ring and a flower."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "29.svg")
CX, CY, SIZE = 512, 520, 430

# unit heart: width 2, tip at y = 1; the top notch is kept wider than 60 degrees so the
# bands around it never pinch into slivers
HEART = [[(0, -0.45), (0.3, -0.92), (0.98, -0.95), (1.0, -0.3)],
         [(1.0, -0.3), (1.02, 0.15), (0.6, 0.5), (0, 1.0)],
         [(0, 1.0), (-0.6, 0.5), (-1.02, 0.15), (-1.0, -0.3)],
         [(-1.0, -0.3), (-0.98, -0.95), (-0.3, -0.92), (0, -0.45)]]


def Bezier(c, t):
    u = 1 - t
    return tuple(u ** 3 * c[0][k] + 3 * u * u * t * c[1][k] + 3 * u * t * t * c[2][k] + t ** 3 * c[3][k]
                 for k in range(2))


def Point(s, p, cx=CX, cy=CY, size=SIZE):
    return (cx + p[0] * size * s, cy + p[1] * size * s)


def F(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def HeartPath(s, cx=CX, cy=CY, size=SIZE):
    d = "M" + F(Point(s, HEART[0][0], cx, cy, size))
    for seg in HEART:
        d += " C" + " ".join(F(Point(s, p, cx, cy, size)) for p in seg[1:])
    return d + " Z"


def Contour(n, offset=0.5):
    """n points spread evenly by arc length along the unit heart, with outward normals; offset 0
    puts the first point on the top notch."""
    samples = []
    for seg in HEART:
        for i in range(200):
            samples.append(Bezier(seg, i / 200))
    lengths = [0.0]
    for a, b in zip(samples, samples[1:] + samples[:1]):
        lengths.append(lengths[-1] + math.hypot(b[0] - a[0], b[1] - a[1]))
    total = lengths[-1]
    out, j = [], 0
    for k in range(n):
        target = total * (k + offset) / n
        while lengths[j + 1] < target:
            j += 1
        p, q = samples[j], samples[(j + 1) % len(samples)]
        tx, ty = q[0] - p[0], q[1] - p[1]
        m = math.hypot(tx, ty)
        out.append((p, (ty / m, -tx / m)))
    return out


def Petal(centre, normal, length, width):
    nx, ny = normal
    tx, ty = -ny, nx
    base = (centre[0] - nx * length / 2, centre[1] - ny * length / 2)
    tip = (centre[0] + nx * length / 2, centre[1] + ny * length / 2)
    c1 = (base[0] + nx * length * 0.2 + tx * width, base[1] + ny * length * 0.2 + ty * width)
    c2 = (tip[0] - nx * length * 0.3 + tx * width * 0.8, tip[1] - ny * length * 0.3 + ty * width * 0.8)
    c3 = (tip[0] - nx * length * 0.3 - tx * width * 0.8, tip[1] - ny * length * 0.3 - ty * width * 0.8)
    c4 = (base[0] + nx * length * 0.2 - tx * width, base[1] + ny * length * 0.2 - ty * width)
    return f'  <path d="M{F(base)} C{F(c1)} {F(c2)} {F(tip)} C{F(c3)} {F(c4)} {F(base)} Z"/>\n'


# band between the two outer hearts, split along lines through the centre
dividers = []
for p, _ in Contour(22):
    a, b = Point(0.86, p), Point(1.0, p)
    dx, dy = b[0] - a[0], b[1] - a[1]
    m = math.hypot(dx, dy)
    dividers.append(f"M{F((a[0] - dx / m * 6, a[1] - dy / m * 6))} L{F((b[0] + dx / m * 6, b[1] + dy / m * 6))}")

petals = ""
dots = ""
ring = Contour(16)
# the ring leaves out the top notch, where the hearts come too close for a petal
for k, (p, n) in enumerate(ring):
    if k in (0, 15):
        continue
    centre = Point(0.7, p)
    petals += Petal(centre, n, 78, 24)
for k in range(15):
    (p, _), (q, _) = ring[k], ring[(k + 1) % 16]
    mid = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
    dots += f'  <circle cx="{Point(0.74, mid)[0]:.1f}" cy="{Point(0.74, mid)[1]:.1f}" r="13"/>\n'

fx, fy = CX, CY + 40
flower = "".join(
    f'  <ellipse cx="{fx + 62 * math.cos(a):.1f}" cy="{fy + 62 * math.sin(a):.1f}" rx="44" ry="22" '
    f'transform="rotate({math.degrees(a):.1f} {fx + 62 * math.cos(a):.1f} {fy + 62 * math.sin(a):.1f})"/>\n'
    for a in (math.pi / 4 * i for i in range(8)))
flower += f'  <circle cx="{fx}" cy="{fy}" r="40"/>\n  <circle cx="{fx}" cy="{fy}" r="18"/>\n'

# a beaded rim outside the big heart; the notch itself gets no bead
beads = "".join(f'  <circle cx="{Point(1.0, p)[0]:.1f}" cy="{Point(1.0, p)[1]:.1f}" r="22"/>\n'
                for k, (p, _) in enumerate(Contour(36, 0.0)) if k != 0)
corners = "".join(
    f'  <path d="{HeartPath(1.0, x, y, 46)}"/>\n  <circle cx="{x}" cy="{y + 6}" r="14"/>\n'
    for x, y in ((90, 90), (934, 90), (90, 960), (934, 960)))

svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<defs><clipPath id="outer"><path d="{HeartPath(1.0)}"/></clipPath></defs>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
{corners}{beads}  <path d="{HeartPath(1.0)}" stroke-width="8"/>
  <path d="{" ".join(dividers)}" fill="none" clip-path="url(#outer)"/>
  <path d="{HeartPath(0.86)}"/>
{petals}{dots}  <path d="{HeartPath(0.5)}"/>
{flower}</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
