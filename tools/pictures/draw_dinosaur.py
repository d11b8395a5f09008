#!/usr/bin/env python3
"""Writes assets/pictures/12.svg: a long-necked baby dinosaur reaching up to nibble a palm tree, with a
smoking volcano, a flying reptile and a nest of eggs, one of them hatching."""
import math

from svg_shapes import Band, Circle, Cloud, Ellipse, Leaf, P, Page, Petal, Polar, Smooth, StoutLeg, Vein

page = Page(12, "a dinosaur reaching up to a palm tree by a volcano")

page.Group("sky")
page.Add(Cloud(860, 130, 140, 62))
FLYER = (500, 110)
page.Add(f"M{FLYER[0]},{FLYER[1]} C{FLYER[0] - 60},{FLYER[1] - 70} {FLYER[0] - 130},{FLYER[1] - 40} "
         f"{FLYER[0] - 170},{FLYER[1] - 10} C{FLYER[0] - 110},{FLYER[1] - 10} {FLYER[0] - 60},{FLYER[1] + 10} "
         f"{FLYER[0]},{FLYER[1] + 24} Z")
page.Add(f"M{FLYER[0]},{FLYER[1]} C{FLYER[0] + 60},{FLYER[1] - 70} {FLYER[0] + 130},{FLYER[1] - 40} "
         f"{FLYER[0] + 170},{FLYER[1] - 10} C{FLYER[0] + 110},{FLYER[1] - 10} {FLYER[0] + 60},{FLYER[1] + 10} "
         f"{FLYER[0]},{FLYER[1] + 24} Z")
page.Add(Ellipse(FLYER[0], FLYER[1] + 6, 22, 40))
page.Add(f"M{FLYER[0] - 14},{FLYER[1] - 24} Q{FLYER[0]},{FLYER[1] - 70} {FLYER[0] + 14},{FLYER[1] - 24} Z")

page.Group("volcano")
page.Add("M560,700 L720,330 C740,300 800,300 820,330 L1040,700 Z")
page.Add("M716,340 C740,380 760,350 772,400 C786,360 800,380 824,338 C800,300 740,300 716,340 Z", 5)  # lava
for x, y, w, h in ((690, 300, 130, 60), (760, 230, 120, 56), (700, 170, 110, 50)):
    page.Add(Cloud(x, y, w, h))

page.Group("ground")
page.Add("M-10,800 C300,780 700,810 1034,790 L1034,1034 L-10,1034 Z")

page.Group("palm tree")
trunk, frames = Band([(120, 820), (110, 640), (140, 440), (200, 300)], 64, 44, round_end=False)
page.Add(trunk)
for i in range(4, 40, 6):
    c, (nx, ny), w = frames[i]
    page.Line(f"M{P((c[0] + nx * w, c[1] + ny * w))} Q{P((c[0] + 6, c[1] + 12))} {P((c[0] - nx * w, c[1] - ny * w))}", 5)
CROWN = (204, 290)
for a, length in ((-178, 160), (-140, 150), (-96, 130), (-50, 150), (150, 130)):
    page.Add(Leaf(CROWN, a, length, 60))
    page.Line(Vein(CROWN, a, length, 0.7, 8), 5)
page.Add(Circle(*CROWN, 26))
for dx, dy in ((-22, 26), (18, 30)):
    page.Add(Circle(CROWN[0] + dx, CROWN[1] + dy, 21))

page.Group("tail")
tail, tail_frames = Band([(780, 640), (920, 680), (1000, 600), (960, 500)], 120, 30)
page.Add(tail)


page.Group("legs")
# the near front leg steps forward off the ground
for x, top, bottom, width, lean in ((560, 680, 806, 82, 0), (740, 680, 806, 82, 0), (470, 680, 780, 96, -30),
                                    (680, 690, 826, 96, 0)):
    leg, nails = StoutLeg(x, top, bottom, width, lean)
    page.Add(leg)
    for nail in nails:
        page.Line(nail, 5)

page.Group("back plates, peeking over the outline")
_, neck_frames = Band([(500, 620), (400, 540), (380, 400), (340, 300)], 140, 84, round_end=False)
plates = []
for i in (20, 28, 36):
    c, (nx, ny), w = neck_frames[i]
    plates.append(((c[0] + nx * (w - 20), c[1] + ny * (w - 20)), math.degrees(math.atan2(ny, nx)), 44))
plates += [((560, 510), -84, 56), ((650, 514), -92, 58), ((740, 540), -62, 54), ((796, 590), -34, 48)]
for base, a, size in plates:
    page.Add(Petal(base, a, size + 20, size))

page.Group("neck and body")
# one outline, so the neck flows out of the chest and the back; its top end hides under the head
front = [(c[0] - nx * w, c[1] - ny * w) for c, (nx, ny), w in neck_frames[40:14:-5]]
back = [(c[0] + nx * w, c[1] + ny * w) for c, (nx, ny), w in neck_frames[18:41:5]]
page.Add(Smooth(front + [(410, 640), (430, 710), (520, 742), (680, 742), (800, 700), (826, 606), (760, 526),
                         (640, 496), (540, 486)] + back))
for x, y, rx, ry in ((560, 560, 34, 22), (650, 540, 30, 20), (730, 580, 28, 20), (620, 620, 26, 18)):
    page.Add(Ellipse(x, y, rx, ry), 5)
for i in (10, 20, 28):
    c, _, w = tail_frames[i]
    page.Add(Ellipse(c[0], c[1], w * 0.5, w * 0.34), 5)

page.Group("head")
HEAD = (320, 262)
page.Add(Smooth([(250, 220), (310, 190), (380, 200), (420, 240), (410, 300), (350, 330), (270, 330), (220, 310),
                 (214, 260)]))
page.Add(Ellipse(340, 236, 24, 28))
page.Add(Circle(338, 240, 12), 5)
page.Add(Circle(380, 290, 16), 5)  # cheek
page.Line("M250,300 Q282,322 316,304", 5)  # smile
page.Line("M232,250 Q240,242 248,250", 5)  # nostril
for i in (10, 20, 30):
    c, (nx, ny), w = neck_frames[i]
    page.Line(f"M{P((c[0] + nx * (w - 40), c[1] + ny * (w - 40)))} Q{P(c)} {P((c[0] - nx * (w - 40), c[1] - ny * (w - 40)))}", 5)

page.Group("nest with eggs")
for x, y, a in ((790, 850, -14), (870, 836, 4), (950, 852, 16)):
    page.Add(Ellipse(x, y, 42, 56, a))
page.Line("M846,824 L860,840 L874,822 L888,840", 5)  # a crack: this one is hatching
page.Add(Smooth([(720, 870), (1010, 870), (990, 960), (740, 960)], tension=0.6))
for y in (896, 926):
    page.Line(f"M760,{y} Q865,{y + 14} 975,{y}", 5)

page.Group("plants and pebbles")
for x, blades in ((40, ((-110, 130), (-90, 160), (-70, 120))), (560, ((-120, 110), (-90, 140), (-62, 110)))):
    for a, length in blades:
        page.Add(Leaf((x, 940), a, length, 34))
    page.Add(Ellipse(x, 940, 40, 16))
for x, y, rx, ry in ((300, 900, 44, 22), (400, 950, 30, 16)):
    page.Add(Ellipse(x, y, rx, ry))

page.Write()
