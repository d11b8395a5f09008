#!/usr/bin/env python3
"""Writes assets/pictures/19.svg: a tiled pattern of eight-point stars linked by rings."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "19.svg")
INNER = 84  # inner edge of the frame band
CELL = (940 - INNER) / 3
R = 116  # star tip radius
R_IN = 0.65 * R  # keeps the tips wider than 60 degrees so they survive small-screen hardening


def P(x, y):
    return f"{x:.1f},{y:.1f}"


def Star(cx, cy):
    tips = []
    for i in range(16):
        a = math.pi / 8 * i - math.pi / 2
        r = R if i % 2 == 0 else R_IN
        tips.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    outline = "M" + " L".join(P(*p) for p in tips) + " Z"
    octagon = []
    spokes = []
    for i in range(8):
        a = math.pi / 4 * i - math.pi / 2 + math.pi / 8
        o = (cx + 44 * math.cos(a), cy + 44 * math.sin(a))
        octagon.append(o)
        v = tips[2 * i + 1]
        spokes.append(f"M{P(*o)} L{P(*v)}")
    hub = "M" + " L".join(P(*p) for p in octagon) + " Z"
    return (f'  <path d="{outline}" stroke-width="8"/>\n'
            f'  <path d="{" ".join(spokes)}" fill="none"/>\n'
            f'  <path d="{hub}"/>\n')


centres = [INNER + CELL * (i + 0.5) for i in range(3)]
body = []
# rings that join neighbouring star tips, drawn first so the stars lie on top
for y in centres:
    for x0, x1 in zip(centres, centres[1:]):
        body.append(f'  <circle cx="{(x0 + x1) / 2:.1f}" cy="{y:.1f}" r="38"/>\n')
for x in centres:
    for y0, y1 in zip(centres, centres[1:]):
        body.append(f'  <circle cx="{x:.1f}" cy="{(y0 + y1) / 2:.1f}" r="38"/>\n')
for cy in centres:
    for cx in centres:
        body.append(Star(cx, cy))
# diamonds where four cells meet
for y in (INNER + CELL, INNER + 2 * CELL):
    for x in (INNER + CELL, INNER + 2 * CELL):
        d = 46
        body.append(f'  <path d="M{P(x, y - d)} L{P(x + d, y)} L{P(x, y + d)} L{P(x - d, y)} Z"/>\n'
                    f'  <circle cx="{x:.1f}" cy="{y:.1f}" r="14"/>\n')
# quarter fans in the frame corners
for (x, y, sx, sy) in ((INNER, INNER, 1, 1), (940, INNER, -1, 1), (INNER, 940, 1, -1), (940, 940, -1, -1)):
    r = 70
    sweep = 1 if sx * sy > 0 else 0
    body.append(f'  <path d="M{P(x + sx * r, y)} A{r},{r} 0 0 {sweep} {P(x, y + sy * r)}" fill="none"/>\n')

svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <rect x="56" y="56" width="912" height="912" rx="12" stroke-width="8"/>
  <rect x="{INNER}" y="{INNER}" width="{940 - INNER}" height="{940 - INNER}"/>
{"".join(body)}</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
