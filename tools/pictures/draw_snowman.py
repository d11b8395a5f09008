#!/usr/bin/env python3
"""Writes assets/pictures/27.svg: a snowman with a top hat and a striped scarf in a snowy garden."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "27.svg")


def Flake(cx, cy, r):
    arms = []
    for i in range(6):
        a = math.pi / 3 * i
        ex, ey = cx + r * math.cos(a), cy + r * math.sin(a)
        arms.append(f"M{cx},{cy} L{ex:.1f},{ey:.1f}")
        for side in (-1, 1):
            bx, by = cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a)
            tx, ty = bx + r * 0.3 * math.cos(a + side * 0.8), by + r * 0.3 * math.sin(a + side * 0.8)
            arms.append(f"M{bx:.1f},{by:.1f} L{tx:.1f},{ty:.1f}")
    return f'  <path d="{" ".join(arms)}" fill="none" stroke-width="5"/>\n'


def Pine(x, base, h, w):
    tiers = ""
    for top, bottom, half in ((0.44, 0.9, 0.5), (0.22, 0.66, 0.4), (0.0, 0.42, 0.3)):
        y0, y1 = base - h + h * top, base - h + h * bottom
        tiers += (f'  <path d="M{x},{y0:.0f} L{x + w * half:.0f},{y1:.0f} Q{x},{y1 + 22:.0f} '
                  f'{x - w * half:.0f},{y1:.0f} Z"/>\n')
    return f'  <rect x="{x - 16}" y="{base - h * 0.14:.0f}" width="32" height="{h * 0.16:.0f}"/>\n' + tiers


flakes = "".join(Flake(*f) for f in ((120, 110, 40), (300, 200, 28), (760, 90, 34), (920, 240, 42), (90, 420, 30)))
mouth = "".join(f'  <circle cx="{512 + 50 * math.sin(a):.1f}" cy="{346 + 30 * math.cos(a):.1f}" r="11" stroke-width="5"/>\n'
                for a in (math.radians(d) for d in (-64, -32, 0, 32, 64)))


def Tube(a, b, w):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * w / 2, dx / n * w / 2
    r = w / 2
    return (f'  <path d="M{a[0] + nx:.1f},{a[1] + ny:.1f} L{b[0] + nx:.1f},{b[1] + ny:.1f} '
            f'A{r},{r} 0 0 0 {b[0] - nx:.1f},{b[1] - ny:.1f} L{a[0] - nx:.1f},{a[1] - ny:.1f} '
            f'A{r},{r} 0 0 0 {a[0] + nx:.1f},{a[1] + ny:.1f} Z"/>\n')


def Arm(sign):
    def X(x):
        return 512 + sign * (x - 512)
    # twigs leave the branch at wide angles so no thin wedge forms at the fork
    return (Tube((X(240), 418), (X(214), 348), 16) + Tube((X(240), 418), (X(168), 404), 16)
            + Tube((X(400), 520), (X(236), 416), 24))


arms = Arm(1) + Arm(-1)
buttons = "".join(f'  <circle cx="512" cy="{y}" r="18"/>\n' for y in (480, 550, 620))
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<defs>
  <clipPath id="carrot"><path d="M510,312 L600,336 C604,338 604,344 600,346 L510,342 C500,338 500,316 510,312 Z"/></clipPath>
  <clipPath id="band"><path d="M410,382 C470,410 554,410 614,382 L620,430 C556,460 468,460 404,430 Z"/></clipPath>
</defs>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
{flakes}  <!-- garden -->
{Pine(140, 820, 420, 230)}{Pine(880, 770, 380, 210)}  <path d="M-10,800 C200,770 400,810 600,790 C800,770 900,800 1034,785 L1034,1034 L-10,1034 Z"/>
  <path d="M-10,930 C200,905 420,940 640,915 C820,895 920,925 1034,910" fill="none"/>
  <!-- arms -->
{arms}  <!-- body -->
  <circle cx="512" cy="790" r="190" stroke-width="8"/>
  <circle cx="512" cy="540" r="136" stroke-width="8"/>
{buttons}  <circle cx="512" cy="320" r="100" stroke-width="8"/>
  <circle cx="474" cy="296" r="14"/>
  <circle cx="550" cy="296" r="14"/>
  <path d="M510,312 L600,336 C604,338 604,344 600,346 L510,342 C500,338 500,316 510,312 Z"/>
  <path d="M536,310 L544,350 M562,318 L568,352" fill="none" stroke-width="5" clip-path="url(#carrot)"/>
{mouth}  <!-- scarf -->
  <path d="M536,420 C550,480 560,540 556,596 L610,592 C614,540 600,470 580,414 Z"/>
  <path d="M545,482 L595,476 M551,526 L603,521 M555,566 L608,562" fill="none"/>
  <path d="M556,596 L552,618 M574,595 L572,617 M592,594 L594,616 M610,592 L614,614" fill="none" stroke-width="5"/>
  <path d="M410,382 C470,410 554,410 614,382 L620,430 C556,460 468,460 404,430 Z"/>
  <path d="M462,380 L450,480 M520,380 L518,480 M576,380 L588,480" fill="none" clip-path="url(#band)"/>
  <!-- hat -->
  <path d="M440,236 L440,120 C440,110 584,110 584,120 L584,236 Z"/>
  <path d="M440,206 L584,206" fill="none"/>
  <path d="M440,180 L584,180" fill="none"/>
  <ellipse cx="512" cy="238" rx="120" ry="22"/>
  <path d="M590,194 C610,170 640,170 650,184 C636,204 606,208 590,194 Z"/>
  <circle cx="586" cy="194" r="12"/>
</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
