#!/usr/bin/env python3
"""Writes assets/pictures/14.svg: a baby elephant spraying water from its trunk beside a pond, with a
palm tree, a bird on its back and the sun."""
from svg_shapes import Band, Circle, Cloud, Ellipse, Leaf, P, Page, Petal, Polar, Smooth, StoutLeg, Vein

page = Page(14, "a baby elephant splashing by a pond")

page.Group("sky")
SUN = (430, 110)
page.Add(Circle(*SUN, 50))
for a in range(0, 360, 45):
    page.Line(f"M{P(Polar(SUN, 68, a))} L{P(Polar(SUN, 92, a))}")
page.Add(Cloud(560, 170, 170, 76))
page.Add(Cloud(30, 250, 140, 62))

page.Group("hills")
page.Add("M-10,640 C160,560 330,560 470,620 C600,560 820,540 1034,600 L1034,820 L-10,820 Z")

page.Group("palm tree")
trunk, frames = Band([(130, 800), (120, 650), (150, 500), (190, 400)], 58, 38, round_end=False)
page.Add(trunk)
for i in range(4, 40, 6):
    c, (nx, ny), w = frames[i]
    page.Line(f"M{P((c[0] + nx * w, c[1] + ny * w))} Q{P((c[0] + 6, c[1] + 12))} {P((c[0] - nx * w, c[1] - ny * w))}", 5)
CROWN = (192, 392)
for a, length in ((-176, 150), (-132, 140), (-60, 150), (-20, 150), (20, 120), (160, 120)):
    page.Add(Leaf(CROWN, a, length, 56))
    page.Line(Vein(CROWN, a, length, 0.7, 8), 5)
page.Add(Circle(*CROWN, 24))  # covers where the leaves meet, so no speck is left between them
for dx, dy in ((-20, 18), (16, 22)):
    page.Add(Circle(CROWN[0] + dx, CROWN[1] + dy, 20))

page.Group("ground and pond")
page.Add("M-10,796 C300,776 600,806 1034,782 L1034,1034 L-10,1034 Z")
POND = (770, 900)
page.Add(Ellipse(*POND, 210, 64))
page.Line(f"M{POND[0] - 120},{POND[1] - 6} Q{POND[0] - 80},{POND[1] - 22} {POND[0] - 40},{POND[1] - 6}", 5)
page.Line(f"M{POND[0] + 30},{POND[1] + 22} Q{POND[0] + 70},{POND[1] + 6} {POND[0] + 110},{POND[1] + 22}", 5)
page.Add(Ellipse(POND[0] + 100, POND[1] - 24, 46, 20))  # a lily pad
page.Line(f"M{POND[0] + 100},{POND[1] - 24} L{POND[0] + 136},{POND[1] - 36}", 5)
for x, h in ((960, 150), (996, 120)):
    page.Add(Band([(x, 880), (x - 4, 880 - h * 0.4), (x + 4, 880 - h * 0.7), (x, 880 - h)], 12, 12)[0], 5)
    page.Add(Ellipse(x, 880 - h, 15, 36), 5)
for x, y in ((40, 820), (340, 880), (560, 990), (960, 990)):
    page.Line(f"M{x - 14},{y} L{x - 22},{y - 28} M{x},{y} L{x},{y - 36} M{x + 14},{y} L{x + 22},{y - 28}", 5)

page.Group("far legs and tail")
page.Add(Band([(300, 600), (250, 620), (230, 660), (236, 700)], 14, 14)[0], 5)
page.Add(Petal((236, 690), 95, 44, 34), 5)


page.Group("legs, under the body")
# the front leg steps forward, the others stand
for x, bottom, width, lean in ((444, 788, 80, 0), (566, 786, 80, 6), (356, 806, 94, -4), (630, 800, 94, 36)):
    leg, nails = StoutLeg(x, 640, bottom, width, lean, nail_half=11, nail_depth=40)
    page.Add(leg)
    for nail in nails:
        page.Line(nail, 5)

page.Group("body")
BODY = [(272, 600), (296, 500), (370, 436), (470, 412), (580, 420), (650, 480), (668, 590), (640, 680), (540, 718),
        (400, 720), (300, 688)]
page.Add(Smooth(BODY))

page.Group("bird on the back")
BIRD = (420, 404)
page.Add(Ellipse(BIRD[0], BIRD[1], 44, 32, -10))
page.Add(Circle(BIRD[0] + 40, BIRD[1] - 36, 26))
page.Add(f"M{BIRD[0] + 56},{BIRD[1] - 50} L{BIRD[0] + 94},{BIRD[1] - 38} L{BIRD[0] + 58},{BIRD[1] - 24} Z", 5)
page.Add(Petal((BIRD[0] - 10, BIRD[1] - 2), 170, 70, 40), 5)
page.Line(f"M{BIRD[0] + 34},{BIRD[1] - 42} Q{BIRD[0] + 42},{BIRD[1] - 50} {BIRD[0] + 50},{BIRD[1] - 42}", 5)

page.Group("head")
HEAD = (690, 440)
page.Add(Smooth([(560, 380), (520, 300), (560, 240), (640, 250), (690, 330), (660, 470), (620, 560), (560, 560),
                 (520, 500)]))  # ear, flapping
page.Add(Smooth([(580, 390), (556, 320), (584, 284), (632, 296), (656, 360), (630, 460), (600, 520), (566, 500),
                 (550, 450)]), 5)
TRUNK, trunk_frames = Band([(740, 470), (850, 520), (900, 420), (860, 320)], 86, 44)
page.Add(TRUNK)
page.Add(Smooth([(600, 390), (626, 324), (690, 300), (764, 320), (806, 400), (790, 490), (724, 540), (650, 534),
                 (604, 476)]))
for i in (12, 18, 24, 30):
    c, (nx, ny), w = trunk_frames[i]
    page.Line(f"M{P((c[0] + nx * (w - 14), c[1] + ny * (w - 14)))} L{P((c[0] + nx * (w - 34), c[1] + ny * (w - 34)))}", 5)
page.Add(Ellipse(700, 404, 24, 30))
page.Add(Circle(702, 412, 12), 5)
page.Line("M672,366 Q700,352 724,366", 5)  # brow
page.Add(Circle(664, 470, 18), 5)  # cheek
page.Line("M690,494 Q716,516 740,506", 5)  # smile

page.Group("flowers and pebbles")
for cx, cy in ((110, 900), (250, 946)):
    for a in range(-90, 270, 72):
        page.Add(Petal(Polar((cx, cy), 12, a), a, 46, 44), 5)
    page.Add(Circle(cx, cy, 20), 5)
for x, y, rx, ry in ((396, 928, 40, 22), (494, 966, 28, 16)):
    page.Add(Ellipse(x, y, rx, ry))

page.Group("water spray")
for x, y, r in ((860, 250, 22), (910, 214, 18), (820, 200, 18), (950, 280, 20), (880, 150, 16), (960, 180, 16),
                (780, 260, 16)):
    page.Add(Circle(x, y, r), 5)

page.Write()
