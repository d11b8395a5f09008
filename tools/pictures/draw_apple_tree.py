#!/usr/bin/env python3
"""Writes assets/pictures/22.svg: an apple tree with a swing, a basket of apples and grass."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "22.svg")


def P(p):
    return f"{p[0]:.1f},{p[1]:.1f}"


def Crown(cx, cy, rx, ry, n):
    """Cloud-like outline: n round bumps laid around an ellipse."""
    pts = [(cx + rx * math.cos(2 * math.pi * i / n), cy + ry * math.sin(2 * math.pi * i / n)) for i in range(n)]
    d = "M" + P(pts[0])
    for i in range(1, n + 1):
        a, b = pts[i - 1], pts[i % n]
        r = math.hypot(b[0] - a[0], b[1] - a[1]) * 0.62
        d += f" A{r:.1f},{r:.1f} 0 0 1 {P(b)}"
    return d + " Z"


def Apple(x, y, r=30, withLeaf=True):
    body = (f"M{x},{y - r * 0.7:.1f} C{x + r * 0.5:.1f},{y - r * 1.1:.1f} {x + r * 1.15:.1f},{y - r * 0.6:.1f} "
            f"{x + r:.1f},{y + r * 0.25:.1f} C{x + r * 0.9:.1f},{y + r * 0.95:.1f} {x + r * 0.25:.1f},{y + r * 1.05:.1f} "
            f"{x},{y + r * 0.8:.1f} C{x - r * 0.25:.1f},{y + r * 1.05:.1f} {x - r * 0.9:.1f},{y + r * 0.95:.1f} "
            f"{x - r:.1f},{y + r * 0.25:.1f} C{x - r * 1.15:.1f},{y - r * 0.6:.1f} {x - r * 0.5:.1f},{y - r * 1.1:.1f} "
            f"{x},{y - r * 0.7:.1f} Z")
    top = y - r * 0.85
    leaf = (f"M{x + 2},{top:.1f} C{x + 10},{top - 30:.1f} {x + 38},{top - 32:.1f} {x + 50},{top - 20:.1f} "
            f"C{x + 38},{top - 2:.1f} {x + 16},{top + 2:.1f} {x + 2},{top:.1f} Z")
    return (f'  <path d="M{x},{y - r * 0.6:.1f} C{x - 2},{y - r * 1.0:.1f} {x - 6},{y - r * 1.2:.1f} {x - 10},{y - r * 1.4:.1f}" '
            f'fill="none"/>\n' + (f'  <path d="{leaf}"/>\n' if withLeaf else "") + f'  <path d="{body}"/>\n')


apples_on_tree = "".join(Apple(x, y) for x, y in (
    (250, 230), (400, 160), (560, 130), (720, 190), (820, 330), (640, 300), (470, 320), (300, 400),
    (170, 340), (740, 440), (560, 450), (390, 490)))
basket_apples = Apple(128, 834, 28, False) + Apple(252, 834, 28, False) + Apple(190, 818, 28)
GROUND = [[(-10, 920), (200, 895), (400, 935), (600, 912)], [(600, 912), (800, 890), (900, 920), (1034, 905)]]


def GroundY(x):
    for seg in GROUND:
        if seg[0][0] <= x <= seg[3][0]:
            lo, hi = 0.0, 1.0
            for _ in range(40):
                mid = (lo + hi) / 2
                lo, hi = (mid, hi) if Bezier(seg, mid)[0] < x else (lo, mid)
            return Bezier(seg, lo)[1]
    raise ValueError(x)


def Bezier(c, t):
    u = 1 - t
    return tuple(u ** 3 * c[0][k] + 3 * u * u * t * c[1][k] + 3 * u * t * t * c[2][k] + t ** 3 * c[3][k]
                 for k in range(2))


def Tuft(x):
    # the notches between blades stay above the ground line so no sliver is cut off below them
    y = round(GroundY(x + 40)) + 4
    return (f'  <path d="M{x},{y} L{x + 12},{y - 52} L{x + 28},{y - 16} L{x + 42},{y - 64} L{x + 56},{y - 16} '
            f'L{x + 74},{y - 50} L{x + 82},{y + 2} C{x + 54},{y + 14} {x + 26},{y + 14} {x},{y} Z"/>\n')


tufts = "".join(Tuft(x) for x in (340, 880))

svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- ground -->
  <path d="M-10,920 C200,895 400,935 600,912 C800,890 900,920 1034,905 L1034,1034 L-10,1034 Z"/>
  <path d="M-10,985 C200,965 380,990 560,978 C760,962 900,985 1034,975" fill="none"/>
  <!-- swing ropes, branch and trunk, back to front -->
  <path d="M700,592 L700,820 M820,578 L820,820" fill="none" stroke-width="5"/>
  <path d="M500,640 C620,600 740,570 880,556 C892,556 896,586 884,588 C760,600 640,626 500,690 Z"/>
  <path d="M430,935 C470,900 478,800 472,700 C468,620 462,560 452,500 L572,500 C562,560 556,620 554,700 C550,800 560,900 612,935 Z" stroke-width="8"/>
  <path d="M500,780 C510,740 506,700 498,660 M528,870 C540,840 540,810 534,780" fill="none" stroke-width="5"/>
  <ellipse cx="512" cy="620" rx="14" ry="20"/>
  <!-- crown -->
  <path d="{Crown(512, 300, 390, 230, 18)}" stroke-width="8"/>
  <path d="M330,250 C360,230 400,232 420,250 M600,230 C630,212 670,216 690,236 M640,400 C670,382 710,384 730,402 M250,470 C280,452 318,452 336,470" fill="none" stroke-width="5"/>
{apples_on_tree}  <!-- swing -->
  <rect x="670" y="816" width="180" height="26" rx="6"/>
  <!-- basket of apples -->
{basket_apples}  <path d="M80,850 L300,850 L282,950 L98,950 Z"/>
  <path d="M86,885 L294,885 M92,918 L288,918 M150,850 L152,950 M230,850 L228,950" fill="none" stroke-width="5"/>
  <rect x="70" y="836" width="240" height="24" rx="8"/>
  <!-- windfall and grass -->
{Apple(720, 938, 26, False)}{tufts}</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
