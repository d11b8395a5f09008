#!/usr/bin/env python3
"""Writes assets/pictures/20.svg: a unicorn's head and neck with a flowing mane, stars and clouds."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "20.svg")


def P(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def Bezier(c, t):
    u = 1 - t
    return tuple(u ** 3 * c[0][k] + 3 * u * u * t * c[1][k] + 3 * u * t * t * c[2][k] + t ** 3 * c[3][k]
                 for k in range(2))


# back of the head and neck, from the poll down to the bottom edge of the page
NECK_BACK = [(590, 270), (700, 330), (790, 560), (860, 1040)]


def Outward(t):
    a, b = Bezier(NECK_BACK, t - 0.01), Bezier(NECK_BACK, t + 0.01)
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = math.hypot(dx, dy)
    return (dy / n, -dx / n), (dx / n, dy / n)  # right-hand normal points away from the face


def Lock(t0, t1, reach, curl):
    a, b = Bezier(NECK_BACK, t0), Bezier(NECK_BACK, t1)
    (nx, ny), (tx, ty) = Outward((t0 + t1) / 2)
    a = (a[0] - nx * 30, a[1] - ny * 30)  # roots sit inside the neck so the lock covers its edge
    b = (b[0] - nx * 30, b[1] - ny * 30)
    mid = Bezier(NECK_BACK, (t0 + t1) / 2)
    tip = (mid[0] + nx * reach + tx * curl, mid[1] + ny * reach + ty * curl)
    c1 = (a[0] + nx * reach * 0.9, a[1] + ny * reach * 0.9)
    c2 = (tip[0] - tx * 60, tip[1] - ty * 60)
    c3 = (tip[0] - nx * 40 + tx * 10, tip[1] - ny * 40 + ty * 10)
    c4 = (b[0] + nx * reach * 0.5, b[1] + ny * reach * 0.5)
    return f'  <path d="M{P(a)} C{P(c1)} {P(c2)} {P(tip)} C{P(c3)} {P(c4)} {P(b)} Z"/>\n'


def Star(cx, cy, r):
    pts = []
    for i in range(10):
        a = math.pi / 5 * i - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.55
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return f'  <path d="M{" L".join(P(p) for p in pts)} Z"/>\n'


# each lock carries a shorter one on top, so the mane reads as layered strands
locks = "".join(Lock(t0, t0 + 0.2, reach, curl) + Lock(t0 + 0.07, t0 + 0.18, reach * 0.6, curl * 0.4)
                for t0, reach, curl in
                ((0.0, 120, 90), (0.16, 150, 110), (0.32, 140, 120), (0.48, 150, 110), (0.64, 130, 110),
                 (0.8, 110, 90)))
stars = "".join(Star(*s) for s in ((66, 66, 36), (250, 400, 34), (880, 150, 48), (720, 90, 30)))
rainbow = "".join(f'  <path d="M-10,{r} A{r + 10},{r + 10} 0 0 0 {r},-10" fill="none"/>\n'
                  for r in (150, 190, 230, 270, 310))


def Flower(cx, cy):
    petals = "".join(f'  <circle cx="{cx + 30 * math.cos(a):.1f}" cy="{cy + 30 * math.sin(a):.1f}" r="24"/>\n'
                     for a in (math.pi * 2 / 5 * i - math.pi / 2 for i in range(5)))
    return petals + f'  <circle cx="{cx}" cy="{cy}" r="20"/>\n'


svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<defs>
  <clipPath id="horn"><path d="M462,312 Q396,130 374,72 C369,58 381,52 389,64 Q430,120 524,286 Z"/></clipPath>
</defs>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
{rainbow}{stars}  <!-- clouds -->
  <path d="M20,840 C10,790 70,760 110,790 C130,740 210,740 230,790 C280,780 310,830 280,860 C300,900 250,930 210,910 C180,940 110,940 90,910 C40,920 0,880 20,840 Z"/>
  <path d="M300,960 C290,925 330,905 360,925 C380,890 440,895 450,930 C490,925 510,960 485,980 C470,1005 420,1000 405,990 C380,1010 320,1005 320,985 C295,990 285,970 300,960 Z"/>
  <!-- ear -->
  <path d="M585,300 C573,230 595,170 635,130 C665,190 675,250 655,310 Z"/>
  <path d="M603,280 C599,230 615,195 633,172 C647,215 651,255 637,290 Z"/>
  <!-- head and neck -->
  <path d="M610,1040 C600,920 540,820 450,740 C410,706 340,694 280,666 C220,640 196,600 208,560 C218,520 252,490 296,470 C356,440 400,384 432,330 C456,292 490,268 540,264 C560,262 578,266 590,270 C700,330 790,560 860,1040 Z" stroke-width="8"/>
  <path d="M240,640 C270,625 300,625 320,640" fill="none"/>
  <path d="M258,548 C270,532 290,530 300,545" fill="none"/>
  <path d="M470,740 C520,700 560,650 580,590" fill="none"/>
  <!-- eye -->
  <path d="M404,440 C429,412 479,412 496,440 C479,470 429,470 404,440 Z"/>
  <circle cx="452" cy="442" r="17"/>
  <path d="M406,436 L388,424 M418,424 L406,406 M436,417 L432,398" fill="none" stroke-width="5"/>
  <!-- horn -->
  <path d="M462,312 Q396,130 374,72 C369,58 381,52 389,64 Q430,120 524,286 Z"/>
  <path d="M360,250 L540,200 M350,190 L520,150 M340,135 L500,100" fill="none" clip-path="url(#horn)"/>
  <path d="M462,312 Q396,130 374,72 C369,58 381,52 389,64 Q430,120 524,286 Z" fill="none"/>
  <!-- mane -->
  <path d="M560,258 C500,246 436,276 428,330 C424,362 442,390 466,402 C474,362 490,336 520,326 C556,314 590,314 612,330 Z"/>
  <path d="M540,276 C505,280 478,305 470,340" fill="none" stroke-width="5"/>
{locks}{Flower(602, 298)}</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
