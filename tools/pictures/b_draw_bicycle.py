#!/usr/bin/env python3
"""Writes assets/pictures/24.svg: a bicycle standing on a park path."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "24.svg")
REAR, FRONT, R = (250, 620), (774, 620), 168
BB = (480, 640)  # bottom bracket
SPROCKET = 34
SEAT_JOINT, HEAD_TOP, HEAD_LOW = (432, 400), (690, 380), (706, 450)


def P(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def Tube(a, b, w):
    """A tube between two points, drawn as a band with round ends."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * w / 2, dx / n * w / 2
    r = w / 2
    return (f'  <path d="M{P((a[0] + nx, a[1] + ny))} L{P((b[0] + nx, b[1] + ny))} '
            f'A{r},{r} 0 0 0 {P((b[0] - nx, b[1] - ny))} L{P((a[0] - nx, a[1] - ny))} '
            f'A{r},{r} 0 0 0 {P((a[0] + nx, a[1] + ny))} Z"/>\n')


def FlatTube(a, b, w):
    """A tube with square ends, for one whose ends hide under other parts."""
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    nx, ny = -dy / n * w / 2, dx / n * w / 2
    return (f'  <path d="M{P((a[0] + nx, a[1] + ny))} L{P((b[0] + nx, b[1] + ny))} '
            f'L{P((b[0] - nx, b[1] - ny))} L{P((a[0] - nx, a[1] - ny))} Z"/>\n')


def Wheel(c, spokeTurn):
    # spokeTurn lets a spoke hide under a frame tube instead of leaving a sliver beside it
    x, y = c
    spokes = " ".join(f"M{P(c)} L{P((x + (R - 30) * math.cos(a), y + (R - 30) * math.sin(a)))}"
                      for a in (math.pi / 4 * i + spokeTurn for i in range(8)))
    return (f'  <circle cx="{x}" cy="{y}" r="{R}" stroke-width="8"/>\n'
            f'  <circle cx="{x}" cy="{y}" r="{R - 26}"/>\n'
            f'  <path d="{spokes}" fill="none" stroke-width="5"/>\n')


def Hub(c):
    return f'  <circle cx="{c[0]}" cy="{c[1]}" r="16"/>\n'



svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- park -->
  <circle cx="880" cy="130" r="64"/>
  <path d="M960,130 L988,130 M949,170 L974,184 M920,199 L934,224 M880,210 L880,238 M840,199 L826,224 M811,170 L786,184 M800,130 L772,130 M811,90 L786,76 M840,61 L826,36 M880,50 L880,22 M920,61 L934,36 M949,90 L974,76" fill="none"/>
  <path d="M120,150 C110,120 150,100 175,120 C190,88 245,92 252,128 C285,126 295,165 270,178 C262,200 220,202 208,188 C180,202 138,195 140,175 C118,175 110,158 120,150 Z"/>
  <path d="M520,110 C512,86 544,72 564,88 C578,62 622,66 628,96 C654,94 662,124 642,134 C636,152 602,154 592,142 C570,154 536,148 538,132 C520,132 512,118 520,110 Z"/>
  <path d="M-10,745 C300,725 700,735 1034,720 L1034,1034 L-10,1034 Z"/>
  <path d="M-10,880 C300,850 700,870 1034,845" fill="none"/>
  <path d="M60,960 C90,940 130,940 160,960 Z M480,950 C520,928 570,930 600,950 Z M860,960 C890,940 930,940 960,960 Z" />
  <!-- wheels -->
{Wheel(REAR, math.atan2(SEAT_JOINT[1] - REAR[1], SEAT_JOINT[0] - REAR[0]))}{Wheel(FRONT, math.pi / 8)}  <!-- chain and frame -->
  <path d="M{P((BB[0], BB[1] - 56))} L{P((REAR[0], REAR[1] - SPROCKET))} A{SPROCKET},{SPROCKET} 0 0 0 {P((REAR[0], REAR[1] + SPROCKET))} L{P((BB[0], BB[1] + 56))} A56,56 0 0 0 {P((BB[0], BB[1] - 56))} Z"/>
  <circle cx="{REAR[0]}" cy="{REAR[1]}" r="{SPROCKET}"/>
{Tube(REAR, SEAT_JOINT, 22)}{Tube(REAR, BB, 24)}{Tube(BB, (418, 330), 26)}{Tube(SEAT_JOINT, HEAD_TOP, 28)}{Tube(BB, HEAD_LOW, 30)}{Tube(HEAD_TOP, FRONT, 24)}{FlatTube((694, 344), (708, 452), 34)}{Hub(REAR)}{Hub(FRONT)}  <circle cx="{SEAT_JOINT[0]}" cy="{SEAT_JOINT[1]}" r="19"/>
  <circle cx="{HEAD_LOW[0]}" cy="{HEAD_LOW[1]}" r="20"/>
  <circle cx="{BB[0]}" cy="{BB[1]}" r="56"/>
  <circle cx="{BB[0]}" cy="{BB[1]}" r="22"/>
{Tube(BB, (540, 740), 20)}  <rect x="505" y="728" width="70" height="24" rx="6"/>
  <!-- saddle and handlebar -->
  <path d="M668,356 C684,292 740,280 782,284 L782,310 C750,306 728,316 724,362 Z"/>
  <path d="M350,318 C380,300 450,296 490,310 C498,318 494,332 480,334 C440,340 400,346 364,344 C344,342 338,326 350,318 Z"/>
  <path d="M780,282 L840,286 C856,288 856,318 840,318 L780,316 Z"/>
</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
