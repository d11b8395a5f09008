#!/usr/bin/env python3
"""Writes assets/pictures/21.svg: an octopus on the sea floor with shells, weed, fish and bubbles."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "21.svg")


def P(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def Bezier(c, t):
    u = 1 - t
    return tuple(u ** 3 * c[0][k] + 3 * u * u * t * c[1][k] + 3 * u * t * t * c[2][k] + t ** 3 * c[3][k]
                 for k in range(2))


def Band(centre, w0, w1, steps=48):
    """Closed outline of a tapering band around a centre line given as a function of t, with a
    round end; also returns the centre, normal and half width at any t for placing details."""
    left, right = [], []
    frames = []
    for i in range(steps + 1):
        t = i / steps
        a, b = centre(max(t - 0.01, 0)), centre(min(t + 0.01, 1))
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = math.hypot(dx, dy)
        nx, ny = -dy / n, dx / n
        w = (w0 + (w1 - w0) * t) / 2
        c = centre(t)
        left.append((c[0] + nx * w, c[1] + ny * w))
        right.append((c[0] - nx * w, c[1] - ny * w))
        frames.append((c, (nx, ny), w))
    d = "M" + " L".join(P(p) for p in left)
    d += f" A{w1 / 2:.1f},{w1 / 2:.1f} 0 0 0 {P(right[-1])}"
    d += " L" + " L".join(P(p) for p in reversed(right)) + " Z"
    return d, frames


def Tentacle(ctrl, side):
    d, frames = Band(lambda t: Bezier(ctrl, t), 78, 30)
    out = f'  <path d="{d}"/>\n'
    for t in (0.34, 0.5, 0.66):
        c, _, w = frames[round(t * 48)]
        out += f'  <circle cx="{c[0]:.1f}" cy="{c[1]:.1f}" r="{min(15, w * 0.58):.1f}" stroke-width="5"/>\n'

    return out


def Weed(x, height, phase, width):
    d, _ = Band(lambda t: (x + 28 * math.sin(phase + t * 9), 900 - height * t), width, width * 0.55, 60)
    return f'  <path d="{d}"/>\n'


def Fish(cx, cy, s, facing):
    f = facing
    body = (f"M{P((cx - f * 60 * s, cy))} C{P((cx - f * 30 * s, cy - 40 * s))} {P((cx + f * 40 * s, cy - 40 * s))} "
            f"{P((cx + f * 60 * s, cy))} C{P((cx + f * 40 * s, cy + 40 * s))} {P((cx - f * 30 * s, cy + 40 * s))} "
            f"{P((cx - f * 60 * s, cy))} Z")
    tail = (f"M{P((cx - f * 50 * s, cy))} L{P((cx - f * 100 * s, cy - 35 * s))} "
            f"Q{P((cx - f * 112 * s, cy))} {P((cx - f * 100 * s, cy + 35 * s))} Z")
    return (f'  <path d="{tail}"/>\n  <path d="{body}"/>\n'
            f'  <path d="M{P((cx - f * 10 * s, cy - 37 * s))} L{P((cx - f * 10 * s, cy + 37 * s))}" fill="none"/>\n'
            f'  <circle cx="{cx + f * 24 * s:.1f}" cy="{cy - 8 * s:.1f}" r="{11 * s:.1f}"/>\n')


tentacles = [
    ([(440, 500), (330, 560), (170, 560), (150, 720)], 1),
    ([(584, 500), (694, 560), (854, 560), (874, 720)], -1),
    ([(460, 530), (420, 650), (260, 700), (290, 830)], 1),
    ([(564, 530), (604, 650), (764, 700), (734, 830)], -1),
    ([(496, 540), (470, 680), (400, 760), (440, 870)], 1),
    ([(528, 540), (554, 680), (624, 760), (584, 870)], -1),
]
arms = "".join(Tentacle(c, s) for c, s in tentacles)
# ridges fan out from the hinge but start apart, so no sliver forms where they meet
ridges = " ".join(f"M{200 + 9 * k},966 L{200 + 62 * math.cos(a):.1f},{968 - 105 * math.sin(a):.1f}"
                  for k, a in zip(range(2, -3, -1), (math.radians(d) for d in (40, 65, 90, 115, 140))))
starfish = []
for i in range(10):
    a = math.pi / 5 * i - math.pi / 2
    r = 74 if i % 2 == 0 else 30
    starfish.append((430 + r * math.cos(a), 955 + r * math.sin(a)))
def Mid(i):
    a, b = starfish[i % 10], starfish[(i + 1) % 10]
    return ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)


star = f"M{P(Mid(9))} " + " ".join(f"Q{P(starfish[i])} {P(Mid(i))}" for i in range(10)) + " Z"
bubbles = "".join(f'  <circle cx="{x}" cy="{y}" r="{r}"/>\n' for x, y, r in
                  ((300, 120, 26), (340, 60, 16), (700, 140, 22), (740, 80, 14), (660, 70, 18), (250, 400, 20)))

svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- sea floor -->
  <path d="M-10,880 C200,850 400,905 600,872 C800,845 900,882 1034,862 L1034,1034 L-10,1034 Z"/>
{Weed(60, 470, 0.0, 44)}{Weed(165, 330, 1.8, 38)}{Weed(955, 480, 2.6, 44)}{Weed(885, 320, 0.9, 38)}  <!-- shells -->
  <path d="M138,968 C126,900 156,858 200,852 C244,858 274,900 262,968 Z"/>
  <path d="{ridges}" fill="none" stroke-width="5"/>
  <path d="M180,962 L220,962 L226,992 L174,992 Z"/>
  <circle cx="850" cy="950" r="52"/>
  <path d="M850,898 C882,916 888,958 858,966 C830,972 818,940 840,930 C858,922 868,944 852,948" fill="none"/>
  <path d="M800,990 L900,990 C912,990 912,1002 900,1002 L800,1002 C788,1002 788,990 800,990 Z"/>
  <path d="{star}"/>
  <circle cx="430" cy="955" r="12" stroke-width="5"/>
  <!-- fish and bubbles -->
{Fish(190, 210, 1.2, 1)}{Fish(850, 300, 1.1, -1)}{bubbles}  <!-- octopus -->
{arms}  <path d="M512,190 C650,190 700,300 690,420 C684,500 620,560 512,560 C404,560 340,500 334,420 C324,300 374,190 512,190 Z" stroke-width="8"/>
  <circle cx="470" cy="265" r="22"/>
  <circle cx="560" cy="245" r="16"/>
  <circle cx="610" cy="310" r="24"/>
  <ellipse cx="450" cy="420" rx="36" ry="42"/>
  <circle cx="453" cy="424" r="17"/>
  <ellipse cx="574" cy="420" rx="36" ry="42"/>
  <circle cx="571" cy="424" r="17"/>
  <circle cx="392" cy="485" r="22"/>
  <circle cx="632" cy="485" r="22"/>
  <path d="M470,495 C490,520 534,520 554,495" fill="none"/>
</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
