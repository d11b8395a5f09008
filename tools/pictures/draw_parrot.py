#!/usr/bin/env python3
"""Writes assets/pictures/28.svg: a parrot on a jungle branch raising a wing to wave, with big leaves,
flowers and a hanging vine."""
from svg_shapes import Band, Circle, Ellipse, Leaf, P, Page, Petal, Polar, Smooth, Vein

page = Page(28, "a parrot waving a wing on a jungle branch")
HEAD = (430, 300)

page.Group("jungle leaves behind")
for base, a, length, width in (((-20, 120), 20, 260, 120), ((-20, 420), -10, 220, 100), ((1040, 100), 160, 260, 120),
                               ((1040, 380), 190, 230, 110), ((-20, 980), -40, 240, 110), ((1040, 1000), 210, 230, 110)):
    page.Add(Leaf(base, a, length, width))
    page.Line(Vein(base, a, length, 0.78, 10), 5)

for base, a, length, width in (((-20, 590), -8, 190, 86),):
    page.Add(Leaf(base, a, length, width))
    page.Line(Vein(base, a, length, 0.78, 10), 5)

page.Group("vine")
vine, frames = Band([(700, -20), (660, 120), (740, 220), (700, 330)], 16, 14)
page.Add(vine)
for i, side in ((10, 1), (22, -1), (34, 1)):
    c, (nx, ny), w = frames[i]
    page.Add(Leaf((c[0] + nx * side * 4, c[1] + ny * side * 4), 0 if side > 0 else 180, 70, 40), 5)

page.Group("tail")
# three long feathers that fan out and swish to one side, the middle one over the other two
for ctrl, w in (([(530, 610), (500, 720), (440, 800), (380, 870)], 92),
                ([(572, 640), (620, 720), (640, 820), (630, 900)], 92),
                ([(560, 610), (560, 740), (530, 860), (500, 950)], 100)):
    feather, frames = Band(ctrl, w, w * 0.6)
    page.Add(feather)
    page.Line(f"M{P(frames[14][0])} L{P(frames[36][0])}", 5)

page.Group("branch")
branch, _ = Band([(-20, 720), (300, 700), (700, 640), (1040, 600)], 54, 44, round_end=False)
page.Add(branch)
page.Add(Leaf((944, 504), -64, 120, 56))
page.Add(Leaf((900, 530), 10, 100, 50))
page.Add(Band([(820, 620), (870, 560), (900, 530), (950, 500)], 24, 16)[0])  # a twig, over its leaves' stalks
page.Line("M120,716 Q160,706 200,712", 5)
page.Line("M760,642 Q800,630 840,632", 5)

page.Group("body")
page.Add(Smooth([(380, 360), (490, 350), (580, 440), (612, 560), (590, 650), (520, 680), (450, 630), (396, 520),
                 (370, 430)]))
for dy in (0, 54, 108):
    page.Line(f"M{430 + dy * 0.3},{470 + dy} Q{470 + dy * 0.3},{492 + dy} {510 + dy * 0.3},{470 + dy}", 5)

page.Group("feet")
for x in (470, 540):
    for dx in (-18, 2, 22):
        page.Add(Ellipse(x + dx, 694 - (x - 470) * 0.16, 15, 22), 5)

page.Group("wing, raised")
# raised like a waving hand: long round-tipped flight feathers fan out from the wrist, and the arm
# of the wing, with a covert over it, hides their roots
WRIST = (650, 330)
for a, length in ((-104, 220), (-82, 270), (-60, 290), (-38, 270), (-18, 214)):
    page.Add(Petal(Polar(WRIST, -24, a), a, length, 76))
page.Add(Band([(520, 460), (560, 400), (610, 350), (660, 320)], 120, 104, round_start=True)[0])
page.Add(Petal((584, 406), -50, 116, 62), 5)

page.Group("head")
page.Add(Circle(*HEAD, 86))
page.Add(Ellipse(HEAD[0] - 6, HEAD[1] - 14, 42, 36, -10))  # the bare face patch
page.Add(Circle(HEAD[0] - 8, HEAD[1] - 14, 23))
page.Add(Circle(HEAD[0] - 8, HEAD[1] - 14, 11), 5)
# beak: a hooked upper half over a smaller lower half
page.Add(f"M{HEAD[0] - 60},{HEAD[1] + 26} Q{HEAD[0] - 74},{HEAD[1] + 60} {HEAD[0] - 40},{HEAD[1] + 70} "
         f"Q{HEAD[0] - 20},{HEAD[1] + 64} {HEAD[0] - 20},{HEAD[1] + 44} Z")
page.Add(f"M{HEAD[0] - 50},{HEAD[1] - 20} C{HEAD[0] - 110},{HEAD[1] - 20} {HEAD[0] - 136},{HEAD[1] + 30} "
         f"{HEAD[0] - 116},{HEAD[1] + 80} Q{HEAD[0] - 104},{HEAD[1] + 66} {HEAD[0] - 96},{HEAD[1] + 52} "
         f"Q{HEAD[0] - 70},{HEAD[1] + 44} {HEAD[0] - 36},{HEAD[1] + 40} Z")
page.Add(Circle(HEAD[0] + 30, HEAD[1] + 30, 18), 5)  # cheek

page.Group("flowers")
for cx, cy, turn in ((260, 890, 0), (820, 860, 30), (300, 110, 10)):
    for k in range(5):
        a = turn + 72 * k
        page.Add(Petal(Polar((cx, cy), 10, a), a, 64, 60))
    page.Add(Circle(cx, cy, 22), 5)
    for k in range(5):
        a = turn + 72 * k
        page.Line(f"M{P(Polar((cx, cy), 34, a))} L{P(Polar((cx, cy), 52, a))}", 5)

page.Write()
