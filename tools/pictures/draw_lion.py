#!/usr/bin/env python3
"""Writes assets/pictures/17.svg: a lion sitting in the savanna and waving a paw at a butterfly, with an
acacia tree, the sun and grass."""
import math

from svg_shapes import Band, Circle, Cloud, Ellipse, Leaf, P, Page, Petal, Polar, Smooth

page = Page(17, "a lion waving at a butterfly in the savanna")
HEAD = (500, 340)

page.Group("sky")
SUN = (880, 140)
page.Add(Circle(*SUN, 62))
for a in range(0, 360, 30):
    page.Line(f"M{P(Polar(SUN, 80, a))} L{P(Polar(SUN, 104, a))}")
page.Add(Cloud(620, 150, 150, 66))
for x, y in ((140, 90), (220, 130)):
    page.Line(f"M{x - 26},{y} Q{x - 13},{y - 16} {x},{y} Q{x + 13},{y - 16} {x + 26},{y}", 5)

page.Group("acacia tree")
page.Add("M130,840 C140,700 150,560 170,430 L146,360 L170,352 L196,410 L240,350 L262,364 L214,440 "
         "C200,560 196,700 206,840 Z")
page.Add(Smooth([(-20, 330), (40, 270), (150, 250), (260, 262), (370, 290), (350, 350), (200, 370), (60, 372),
                 (-20, 360)]))

page.Group("savanna")
page.Add("M-10,700 C200,680 360,690 520,700 C700,712 860,690 1034,700 L1034,1034 L-10,1034 Z")

page.Group("tail")
page.Add(Band([(620, 830), (820, 870), (900, 780), (860, 700)], 30, 22)[0])
page.Add(Petal((864, 716), -100, 80, 56))

page.Group("haunches and hind paws")
for side in (-1, 1):
    page.Add(Ellipse(HEAD[0] + side * 150, 770, 96, 86, side * 10))
for side in (-1, 1):
    page.Add(Ellipse(HEAD[0] + side * 196, 848, 70, 34))
    for k in (-1, 1):
        page.Line(f"M{HEAD[0] + side * 196 + k * 20},{872} L{HEAD[0] + side * 196 + k * 20},{852}", 5)

page.Group("body")
page.Add(Smooth([(410, 500), (590, 500), (660, 620), (680, 760), (630, 850), (370, 850), (320, 760), (340, 620)]))

page.Group("front legs")
# the left paw stands; the right one waves
page.Add(Band([(450, 530), (440, 660), (436, 760), (436, 840)], 74, 70, round_end=False)[0])
page.Add(Ellipse(436, 856, 54, 32))
for k in (-1, 1):
    page.Line(f"M{436 + k * 16},{880} L{436 + k * 16},{860}", 5)
ARM = [(556, 540), (590, 650), (690, 670), (730, 580)]
page.Add(Band(ARM, 74, 66, round_end=False)[0])
PAW = (738, 546)
page.Add(Ellipse(*PAW, 46, 56, 20))
page.Add(Ellipse(PAW[0] - 2, PAW[1] + 12, 22, 18, 20), 5)  # the pad
for a in (-120, -80):
    # the toes are parted by lines from the edge that stop short of the pad
    page.Line(f"M{P(Polar(PAW, 50, a + 20))} L{P(Polar(PAW, 28, a + 20))}", 5)

page.Group("mane")
# a fluffy edge of small tufts; curved lines swirl out from the face and part it into locks of two
# or three tufts each
TUFTS = 24
valleys = [(-90 + 360 / TUFTS * k, 190 + 10 * math.sin(k * 1.9)) for k in range(TUFTS)]
d = f"M{P(Polar(HEAD, valleys[0][1], valleys[0][0]))}"
for k in range(TUFTS):
    a0, r0 = valleys[k]
    a1, r1 = valleys[(k + 1) % TUFTS]
    a1 += 360 if a1 < a0 else 0
    bulge = 40 + 10 * math.sin(k * 2.3)
    c1 = Polar(HEAD, r0 + bulge, a0 + (a1 - a0) * 0.1)
    c2 = Polar(HEAD, r1 + bulge * 1.1, a0 + (a1 - a0) * 1.05)
    d += f" C{P(c1)} {P(c2)} {P(Polar(HEAD, r1, a1))}"
page.Add(d + " Z")
for k in (0, 3, 5, 8, 11, 13, 16, 19, 21):
    a, r = valleys[k]
    page.Line(f"M{P(Polar(HEAD, 100, a - 22))} C{P(Polar(HEAD, 130, a - 18))} {P(Polar(HEAD, 150, a - 6))} "
              f"{P(Polar(HEAD, r + 4, a))}")

page.Group("face")
for side in (-1, 1):
    page.Add(Circle(HEAD[0] + side * 80, HEAD[1] - 84, 34))
    page.Add(Circle(HEAD[0] + side * 80, HEAD[1] - 84, 17), 5)
page.Add(Smooth([Polar(HEAD, 112 - 6 * math.cos(math.radians(2 * a)), a) for a in range(0, 360, 30)]))
for side in (-1, 1):
    page.Add(Ellipse(HEAD[0] + side * 42, HEAD[1] - 20, 20, 26))
    page.Add(Circle(HEAD[0] + side * 42, HEAD[1] - 18, 11), 5)
    page.Line(f"M{HEAD[0] + side * 24},{HEAD[1] - 62} Q{HEAD[0] + side * 42},{HEAD[1] - 72} {HEAD[0] + side * 60},"
              f"{HEAD[1] - 64}", 5)
page.Add(Ellipse(HEAD[0], HEAD[1] + 70, 24, 18))  # tongue
for side in (-1, 1):
    page.Add(Ellipse(HEAD[0] + side * 28, HEAD[1] + 44, 32, 26))
    for dy in (-8, 8):
        page.Line(f"M{HEAD[0] + side * 66},{HEAD[1] + 40 + dy} L{HEAD[0] + side * 92},{HEAD[1] + 34 + dy * 2}", 5)
page.Add(f"M{HEAD[0] - 22},{HEAD[1] + 14} Q{HEAD[0]},{HEAD[1] + 4} {HEAD[0] + 22},{HEAD[1] + 14} "
         f"Q{HEAD[0] + 4},{HEAD[1] + 40} {HEAD[0]},{HEAD[1] + 40} Q{HEAD[0] - 4},{HEAD[1] + 40} {HEAD[0] - 22},"
         f"{HEAD[1] + 14} Z")  # nose

page.Group("butterfly")
FLY = (840, 440)
for a, length, width in ((-160, 74, 66), (-20, 74, 66), (140, 54, 48), (40, 54, 48)):
    page.Add(Petal(FLY, a, length, width))
page.Add(Ellipse(*FLY, 12, 34, 20))
for dx in (-1, 1):
    page.Line(f"M{FLY[0] + 12},{FLY[1] - 30} Q{FLY[0] + 12 + dx * 2},{FLY[1] - 74} {FLY[0] + 12 + dx * 20},{FLY[1] - 88}", 5)

page.Group("tall grass")
for x, blades in ((40, ((-100, 150), (-80, 190), (-60, 140))), (980, ((-120, 140), (-100, 180), (-76, 150)))):
    for a, length in blades:
        page.Add(Leaf((x, 900), a, length, 34))
    page.Add(Ellipse(x - 8, 900, 44, 16))  # the clump's foot hides where the blades meet

page.Group("grass")
for x, y in ((300, 930), (600, 960), (760, 910), (180, 980), (860, 990)):
    page.Line(f"M{x - 16},{y} L{x - 24},{y - 30} M{x},{y} L{x},{y - 40} M{x + 16},{y} L{x + 24},{y - 30}", 5)

page.Write()
