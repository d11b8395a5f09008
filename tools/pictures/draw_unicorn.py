#!/usr/bin/env python3
"""Writes assets/pictures/20.svg: a smiling unicorn prancing on a meadow under a rainbow."""
from svg_shapes import Band, Circle, Cloud, Ellipse, P, Page, Petal, Polar, Smooth, Star

page = Page(20, "a unicorn prancing under a rainbow")

page.Group("sky")
RAINBOW = (800, 440)
for r in (212, 178, 144, 110):
    page.Line(f"M{RAINBOW[0] - r},{RAINBOW[1]} A{r},{r} 0 0 1 {RAINBOW[0] + r},{RAINBOW[1]}")
page.Line(f"M{RAINBOW[0] - 84},{RAINBOW[1]} A84,84 0 0 1 {RAINBOW[0] + 84},{RAINBOW[1]}")
page.Add(Cloud(546, 470, 210, 96))
page.Add(Cloud(838, 470, 210, 100))
for x, y, r, turn in ((110, 150, 36, -90), (190, 60, 28, -80), (560, 90, 34, -85), (404, 112, 28, -95),
                      (930, 90, 26, -90)):
    page.Add(Star(x, y, r, 0.55, 5, turn))

page.Group("butterfly")
BUTTERFLY = (150, 560)
for a, length, width in ((-150, 78, 70), (-30, 78, 70), (140, 56, 50), (40, 56, 50)):
    page.Add(Petal(BUTTERFLY, a, length, width))
page.Add(Ellipse(*BUTTERFLY, 13, 36, 10))
for dx in (-12, 12):
    page.Line(f"M{BUTTERFLY[0] + dx * 0.4},{BUTTERFLY[1] - 32} Q{BUTTERFLY[0] + dx * 1.6},{BUTTERFLY[1] - 70} "
              f"{BUTTERFLY[0] + dx * 2.6},{BUTTERFLY[1] - 74}", 5)

page.Group("hills and meadow")
page.Add("M-10,770 C120,700 260,700 380,740 C460,766 560,800 660,860 L-10,860 Z")
page.Add("M-10,840 C250,810 520,860 760,832 C880,818 960,830 1034,826 L1034,1034 L-10,1034 Z")

page.Group("tail")
# one long lock curling under, a shorter one over it; the strands only decorate
page.Add(Band([(790, 586), (950, 520), (990, 700), (870, 790)], 100, 34)[0])
page.Add(Band([(800, 630), (880, 640), (910, 740), (840, 800)], 64, 26, round_start=True)[0])
page.Line("M850,580 C920,570 948,640 940,690", 5)
page.Line("M842,668 C872,684 878,720 866,744", 5)


def Leg(ctrl):
    """A leg as a tube from under the body, with a hoof capping its end."""
    d, frames = Band(ctrl, 72, 56, round_end=False)
    c, (nx, ny), w = frames[-1]
    tx, ty = ny, -nx
    corners = [(c[0] + nx * (w + 4) - tx * 6, c[1] + ny * (w + 4) - ty * 6),
               (c[0] + nx * (w + 6) + tx * 34, c[1] + ny * (w + 6) + ty * 34),
               (c[0] - nx * (w + 6) + tx * 34, c[1] - ny * (w + 6) + ty * 34),
               (c[0] - nx * (w + 4) - tx * 6, c[1] - ny * (w + 4) - ty * 6)]
    return d, Smooth(corners, tension=0.45)


page.Group("legs, tucked under the body")
# the near front leg is lifted in a prance, the far hind leg pushes off
for ctrl in ([(530, 660), (510, 740), (486, 790), (474, 826)],
             [(660, 660), (650, 740), (640, 790), (636, 826)],
             [(740, 650), (756, 720), (744, 780), (746, 826)],
             [(490, 630), (380, 630), (300, 680), (334, 770)]):
    leg, hoof = Leg(ctrl)
    page.Add(leg)
    page.Add(hoof)

page.Group("body and neck")
BODY = [(430, 660), (404, 570), (384, 480), (420, 410), (500, 420), (550, 500), (650, 522), (750, 516), (806, 556),
        (818, 620), (780, 680), (650, 706), (500, 700)]
page.Add(Smooth(BODY))
page.Line("M700,690 C690,640 716,600 770,600", 5)  # the hind thigh

page.Group("mane")
# locks fall from the poll down the back of the neck and blow back, each curling up at its tip;
# the upper ones lie over the lower ones
LOCKS = [(450, 250, 84, 1), (482, 322, 78, 1), (500, 390, 72, 1), (530, 448, 58, 0.8)]
for x, y, w, k in reversed(LOCKS):
    page.Add(Band([(x - 20, y), (x + 70 * k, y + 10), (x + 90 * k, y + 90 * k), (x + 40 * k, y + 116 * k)], w, 24,
                  round_start=True)[0])

page.Group("head")
HEAD = [(350, 236), (430, 256), (462, 336), (430, 420), (340, 452), (250, 462), (188, 432), (176, 372), (214, 312),
        (276, 262)]
page.Add(Petal((428, 296), -66, 126, 60))  # ear, behind the head
page.Add(Smooth(HEAD))
page.Line("M430,250 Q412,236 404,216", 5)  # inside of the ear
HORN = ((282, 282), (350, 258), (306, 100))
page.Add(f"M{P(HORN[0])} L{P((HORN[2][0] - 8, HORN[2][1] + 6))} Q{P(HORN[2])} {P((HORN[2][0] + 8, HORN[2][1] + 4))} "
         f"L{P(HORN[1])} Z")
for t in (0.4, 0.6, 0.8):
    a = (HORN[0][0] + (HORN[2][0] - 8 - HORN[0][0]) * t, HORN[0][1] + (HORN[2][1] + 6 - HORN[0][1]) * t)
    b = (HORN[1][0] + (HORN[2][0] + 8 - HORN[1][0]) * (t + 0.08), HORN[1][1] + (HORN[2][1] + 4 - HORN[1][1]) * (t + 0.08))
    page.Line(f"M{P(a)} L{P(b)}", 5)
page.Add(Band([(356, 252), (320, 236), (256, 262), (244, 318)], 62, 24, round_start=True)[0])  # forelock
page.Add(Ellipse(336, 346, 27, 33))
page.Add(Circle(338, 352, 15), 5)
for a in (-160, -132, -104):
    page.Line(f"M{P(Polar((336, 346), 42, a))} L{P(Polar((336, 346), 58, a))}", 5)
page.Add(Circle(394, 404, 20), 5)  # cheek
page.Line("M236,424 Q262,446 292,430", 5)  # smile
page.Line("M196,386 Q206,374 218,384", 5)  # nostril

page.Group("flowers")
for cx, cy in ((120, 930), (560, 940), (900, 950)):
    for a in range(-90, 270, 72):
        page.Add(Petal(Polar((cx, cy), 12, a), a, 50, 46), 5)
    page.Add(Circle(cx, cy, 22), 5)
for x, y in ((300, 900), (380, 960), (700, 900), (780, 980), (40, 860)):
    page.Line(f"M{x - 14},{y} L{x - 20},{y - 26} M{x},{y} L{x},{y - 32} M{x + 14},{y} L{x + 20},{y - 26}", 5)

page.Write()
