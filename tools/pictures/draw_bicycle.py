#!/usr/bin/env python3
"""Writes assets/pictures/24.svg: a bicycle with a flower basket on a park path, trees and bushes behind."""
import math

from svg_shapes import Circle, Cloud, Ellipse, Leaf, P, Page, Petal, Polar, Smooth

page = Page(24, "a bicycle in the park")
REAR, FRONT, CRANK = (260, 700), (790, 700), (500, 712)
SEAT, HEAD_TOP, HEAD_LOW = (430, 470), (676, 470), (704, 528)

page.Group("sky")
page.Add(Circle(900, 110, 54))
for a in range(0, 360, 40):
    page.Line(f"M{P(Polar((900, 110), 74, a))} L{P(Polar((900, 110), 98, a))}")
page.Add(Cloud(330, 150, 150, 70))
page.Add(Cloud(570, 110, 120, 56))

page.Group("trees")
for x, top, w, fruit in ((140, 120, 250, ((-60, 80), (30, 60), (-10, 160), (70, 150))),
                         (860, 230, 220, ((-50, 70), (30, 50), (70, 140)))):
    page.Add(f"M{x - 26},640 C{x - 20},560 {x - 16},480 {x - 12},{top + 200} L{x + 12},{top + 200} "
             f"C{x + 16},480 {x + 20},560 {x + 26},640 Z")
    crown = [(x - w / 2, top + 190), (x - w / 2 - 10, top + 110), (x - w / 3, top + 30), (x - w / 10, top - 10),
             (x + w / 5, top), (x + w / 2 - 10, top + 60), (x + w / 2 + 6, top + 150), (x + w / 3, top + 220),
             (x, top + 236), (x - w / 3, top + 228)]
    page.Add(Smooth(crown))
    for dx, dy in fruit:
        page.Add(Circle(x + dx * w / 250, top + dy, 15), 5)

page.Group("bushes and lawn")
page.Add("M-10,640 C200,620 400,650 600,632 C800,618 900,640 1034,630 L1034,1034 L-10,1034 Z")
# bush tops stay low where they pass behind a wheel, so they cross its tyre steeply
page.Add(Smooth([(-20, 650), (10, 590), (60, 566), (110, 550), (160, 570), (230, 650), (210, 672), (0, 672)]))
page.Add(Smooth([(540, 650), (560, 604), (608, 572), (660, 590), (720, 618), (860, 618), (930, 586), (980, 552),
                 (1040, 560), (1060, 650), (1020, 672), (560, 672)]))

page.Group("path")
page.Add("M-10,790 C300,770 700,800 1034,776 L1034,900 C700,920 300,890 -10,910 Z")
for x, y in ((80, 860), (930, 852)):
    page.Add(Ellipse(x, y, 44, 18))

page.Group("wheels")
for c in (REAR, FRONT):
    page.Add(Circle(*c, 150), 8)
    page.Add(Circle(*c, 126))
    # six spokes, two of them hidden under the stays or the fork, so none runs close beside a tube
    for a in range(3 if c == REAR else 4, 360, 60):
        page.Line(f"M{P(Polar(c, 16, a))} L{P(Polar(c, 126, a))}", 5)

page.Group("chain")


def Belt(a, ra, b, rb):
    """The outline of a chain around two sprockets: both outer tangents and the two arcs."""
    theta = math.atan2(b[1] - a[1], b[0] - a[0])
    alpha = math.acos((ra - rb) / math.dist(a, b))
    up, down = theta - alpha, theta + alpha
    pa, pb = (a[0] + ra * math.cos(up), a[1] + ra * math.sin(up)), (b[0] + rb * math.cos(up), b[1] + rb * math.sin(up))
    qa, qb = (a[0] + ra * math.cos(down), a[1] + ra * math.sin(down)), (b[0] + rb * math.cos(down), b[1] + rb * math.sin(down))
    return f"M{P(pa)} L{P(pb)} A{rb},{rb} 0 0 1 {P(qb)} L{P(qa)} A{ra},{ra} 0 1 1 {P(pa)} Z"


page.Add(Belt(REAR, 30, CRANK, 52))

# Frame tubes: a wide ink line under a narrow white one, so the joints merge into one frame.
TUBES = [(REAR, CRANK), (REAR, SEAT), (SEAT, CRANK), (SEAT, HEAD_TOP), (HEAD_LOW, CRANK), (HEAD_TOP, FRONT),
         ((420, 440), SEAT), (HEAD_TOP, (662, 420))]
BAR = "M662,420 C648,396 620,392 598,398"


def Tubes(width, colour):
    d = " ".join(f"M{P(a)} L{P(b)}" for a, b in TUBES) + " " + BAR
    page.Raw(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}"/>')


page.Group("frame")
Tubes(26, "#1e1e1e")
Tubes(12, "#ffffff")
page.Add(Circle(*CRANK, 52))
page.Add(Circle(*CRANK, 18), 5)
for c in (REAR, FRONT):
    page.Add(Circle(*c, 18))

page.Group("saddle, crank and pedal")
page.Add("M376,436 C380,416 430,412 476,420 C490,424 490,440 470,446 C440,452 400,452 376,436 Z")
page.Add("M494,716 L538,796 C544,808 530,814 522,804 L482,724 Z")
page.Add("M500,796 L564,796 C574,796 574,818 564,818 L500,818 C490,818 490,796 500,796 Z")
page.Add("M590,392 C604,384 630,386 638,394 C636,410 608,414 590,406 Z")

page.Group("basket")
page.Add("M712,420 L842,420 L828,520 L726,520 Z")
for x in (746, 778, 810):
    page.Line(f"M{x},{420 + 4} L{x - (x - 777) * 0.1:.1f},{520 - 4}", 5)
page.Line("M719,470 L835,470", 5)
page.Add("M704,412 L850,412 C858,412 858,428 850,428 L704,428 C696,428 696,412 704,412 Z")
for cx, cy in ((738, 380), (818, 374)):
    for i in range(5):
        page.Add(Petal((cx, cy), 72 * i - 54, 40, 28), 5)
    page.Add(Circle(cx, cy, 14), 5)

page.Group("flower bed along the path")
for x in (220, 500, 780):
    for a in (-115, -65):
        page.Add(Leaf((x, 1040), a, 76, 28), 5)
for i, x in enumerate((90, 360, 640, 920)):
    y = 962 + (i % 2) * 14
    for k in range(5):
        page.Add(Petal((x, y), 72 * k - 90 + i * 17, 46, 32), 5)
    page.Add(Circle(x, y, 17), 5)

page.Write()
