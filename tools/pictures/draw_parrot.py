#!/usr/bin/env python3
"""Writes assets/pictures/28.svg: a parrot perched on a branch among jungle leaves."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "28.svg")


def Leaf(cx, cy, length, width, angle, veins):
    """A pointed leaf along a midrib, with vein pairs that split it into segments."""
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux

    def At(t, s):
        return (cx + ux * length * t + nx * width * s, cy + uy * length * t + ny * width * s)

    def F(p):
        return f"{p[0]:.1f},{p[1]:.1f}"

    outline = (f"M{F(At(0, 0))} C{F(At(0.2, 0.9))} {F(At(0.7, 0.8))} {F(At(1, 0))} "
               f"C{F(At(0.7, -0.8))} {F(At(0.2, -0.9))} {F(At(0, 0))} Z")
    lines = [f"M{F(At(-0.08, 0))} L{F(At(0.92, 0))}"]
    for i in range(1, veins + 1):
        t = i / (veins + 1)
        for s in (1, -1):
            lines.append(f"M{F(At(t * 0.9, 0))} L{F(At(t * 0.9 + 0.12, s * 0.9))}")
    return (f'  <path d="{outline}"/>\n'
            f'  <path d="{" ".join(lines)}" fill="none" stroke-width="5" clip-path="url(#leaf{cx}{cy})"/>\n'
            f'  <clipPath id="leaf{cx}{cy}"><path d="{outline}"/></clipPath>\n'
            f'  <path d="{outline}" fill="none"/>\n'
            f'  <path d="M{F(At(-0.1, 0))} L{F(At(0.02, 0))}" fill="none"/>\n')


def Flower(cx, cy, r):
    petals = "".join(
        f'  <ellipse cx="{cx + r * 0.9 * math.cos(a):.1f}" cy="{cy + r * 0.9 * math.sin(a):.1f}" rx="{r * 0.75:.1f}" '
        f'ry="{r * 0.55:.1f}" transform="rotate({math.degrees(a):.1f} {cx + r * 0.9 * math.cos(a):.1f} '
        f'{cy + r * 0.9 * math.sin(a):.1f})"/>\n'
        for a in (2 * math.pi * i / 5 - math.pi / 2 for i in range(5)))
    return petals + f'  <circle cx="{cx}" cy="{cy}" r="{r * 0.42:.1f}"/>\n'


tail = "".join(
    f'  <path d="M{x0},620 C{x0 - 4},770 {x0 + 10 + dx * 0.4:.0f},880 {x0 + dx},{y1} '
    f'C{x0 + dx + 16},{y1 + 6} {x0 + dx + 34},{y1 - 4} {x0 + dx + 36},{y1 - 14} '
    f'C{x0 + 40 + dx * 0.5:.0f},860 {x0 + 48},760 {x0 + 50},620 Z"/>\n'
    for x0, dx, y1 in ((540, 70, 990), (500, 40, 960), (576, 60, 930)))
wing_rows = "M450,470 C500,450 570,470 612,520 M456,540 C510,520 580,540 620,590 M470,610 C520,590 570,610 606,650"
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<defs>
  <clipPath id="wing"><path d="M446,400 C550,364 650,440 660,560 C666,630 636,690 604,744 C540,700 490,620 446,520 Z"/></clipPath>
</defs>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- jungle -->
{Leaf(1034, 120, 330, 110, 160, 4)}{Leaf(1034, 420, 300, 100, 195, 4)}{Leaf(-10, 300, 320, 105, 20, 4)}{Leaf(-10, 940, 340, 110, -25, 4)}{Leaf(330, 1034, 280, 90, -100, 3)}{Flower(900, 590, 46)}{Flower(170, 560, 40)}  <!-- parrot -->
{tail}  <path d="M420,300 C372,380 372,500 410,590 C440,680 500,740 560,744 C610,744 632,690 626,600 C620,500 580,390 524,300 Z" stroke-width="8"/>
  <path d="M416,560 C432,600 452,628 478,650" fill="none"/>
  <g transform="translate(0,0)">
  <path d="M446,400 C550,364 650,440 660,560 C666,630 636,690 604,744 C540,700 490,620 446,520 Z"/>
  <path d="{wing_rows}" fill="none" clip-path="url(#wing)"/>
  <path d="M506,360 L514,533 M558,360 L568,548" fill="none" clip-path="url(#wing)"/>
  <path d="M446,400 C550,364 650,440 660,560 C666,630 636,690 604,744 C540,700 490,620 446,520 Z" fill="none"/>
  </g>
  <!-- head -->
  <path d="M470,190 C470,160 490,140 510,132 C506,150 508,166 516,180 Z"/>
  <path d="M490,192 C500,166 526,154 548,152 C538,170 536,186 540,200 Z"/>
  <circle cx="472" cy="268" r="88" stroke-width="8"/>
  <ellipse cx="446" cy="262" rx="44" ry="36"/>
  <circle cx="448" cy="258" r="16"/>
  <path d="M404,282 C380,292 372,318 382,336 C400,346 422,324 430,300 Z"/>
  <path d="M398,236 C352,236 326,272 330,316 C334,344 352,352 364,342 C358,320 364,296 392,290 C410,286 420,270 412,252 Z"/>
  <!-- perch and feet -->
  <path d="M-10,712 C200,700 500,720 800,706 C830,704 846,724 840,742 C836,756 818,758 800,752 C500,766 200,750 -10,760 Z"/>
  <path d="M120,720 C140,730 160,732 180,726 M660,722 C680,732 700,734 720,728" fill="none" stroke-width="5"/>
  <path d="M786,710 C792,672 826,646 860,642 C856,676 832,700 806,712 Z"/>
  <path d="M472,706 C478,726 474,744 460,758 M504,708 C512,728 508,748 496,762 M540,708 C548,730 546,750 534,764" fill="none" stroke-width="8"/>
</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
