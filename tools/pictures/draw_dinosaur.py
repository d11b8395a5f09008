#!/usr/bin/env python3
"""Writes assets/pictures/12.svg: a long-necked dinosaur by a smoking volcano, with a palm and a nest."""
from svg_shapes import Circle, Cloud, Ellipse, Leaf, P, Page, Polar, Smooth, Vein

page = Page(12, "a dinosaur by a volcano")

# --- sky and far land
page.Group("sun")
page.Add(Circle(930, 92, 50))
for a in range(0, 360, 45):
    page.Line(f"M{P(Polar((930, 92), 68, a))} L{P(Polar((930, 92), 92, a))}")

page.Group("volcano")
page.Add("M110,700 C210,560 260,420 290,318 C310,300 390,300 410,318 C440,420 500,560 620,700 Z")
page.Add("M286,326 C306,306 394,306 414,326 C420,352 412,372 400,370 C388,368 388,350 374,352 "
         "C358,354 364,392 346,394 C328,396 336,356 322,358 C308,360 312,380 298,378 C282,376 278,350 286,326 Z")
page.Add(Ellipse(350, 318, 62, 13))
page.Add(Cloud(302, 272, 96, 58))
page.Add(Cloud(240, 186, 130, 70))
page.Add(Cloud(340, 98, 120, 62))
page.Add(Cloud(620, 150, 120, 58))
page.Add(Cloud(60, 150, 120, 60))

page.Group("hills and ground")
page.Add("M660,680 C760,580 830,470 900,456 C950,448 990,500 1034,540 L1034,720 L660,720 Z")
page.Add("M-10,650 C120,610 240,640 340,660 C500,620 700,600 860,640 C930,655 990,640 1034,630 L1034,1034 "
         "L-10,1034 Z")
page.Add("M-10,770 C200,750 420,780 620,765 C800,752 940,770 1034,760 L1034,1034 L-10,1034 Z")

page.Group("palm")
page.Add("M4,780 C14,690 10,560 58,440 L98,448 C62,560 70,690 70,780 Z")
for y, dx in ((710, -4), (640, -4), (570, 2), (500, 14)):
    page.Line(f"M{10 + dx},{y} C{26 + dx},{y + 14} {50 + dx},{y + 14} {66 + dx * 0.6},{y}", 5)
for a, length in ((192, 100), (242, 120), (292, 130), (342, 160), (32, 140)):
    page.Add(Leaf((80, 440), a, length, 60))
    page.Line(Vein((80, 440), a, length, 0.7, 4), 5)
page.Add(Circle(80, 442, 34))
for x, y in ((60, 472), (100, 474)):
    page.Add(Circle(x, y, 17))

# --- the dinosaur
page.Group("far legs")
HIND = [(372, 560), (420, 520), (480, 525), (518, 570), (516, 640), (506, 710), (502, 760), (516, 796), (500, 808),
        (450, 810), (396, 808), (382, 796), (392, 760), (390, 700), (376, 630)]
FORE = [(604, 590), (640, 548), (684, 552), (704, 600), (698, 700), (694, 760), (708, 798), (692, 810), (646, 812),
        (600, 810), (590, 798), (602, 760), (606, 700), (600, 640)]
for leg in (HIND, FORE):
    page.Add(Smooth([(x - 50, y - 24) for x, y in leg]))

page.Group("body")
OUTLINE = [(150, 716), (142, 728), (160, 736),  # tail tip
           (260, 704), (350, 664), (430, 650), (530, 662), (636, 646), (702, 590),  # belly
           (730, 510), (752, 430), (772, 355), (790, 300),  # neck front
           (830, 298), (878, 290), (904, 262), (892, 222), (846, 200), (790, 206), (752, 236),  # head
           (726, 296), (700, 362), (650, 410), (560, 380), (460, 382), (372, 424),  # back
           (300, 490), (236, 590), (186, 680)]  # tail top
BODY = Smooth(OUTLINE)
body = page.Clip(BODY)
page.Add(BODY, 8)

# the pale belly: its outer edge lies beyond the body and is clipped away
BAND = [(744, 348), (731, 390), (708, 470), (676, 536), (630, 580), (556, 606), (470, 608), (400, 612), (330, 630)]
page.Add(Smooth([(800, 318)] + BAND + [(290, 700), (700, 760), (900, 420)]), clip=body)
for (x, y), (dx, dy) in zip(BAND[1:4] + BAND[5:6] + BAND[8:9], ((70, 20), (72, 22), (64, 36), (4, 80), (0, 80))):
    page.Add(f"M{x},{y} L{x + dx},{y + dy}", 5, fill="none", clip=body)
for x, y, rx, ry, a in ((480, 450, 40, 26, -4), (580, 440, 32, 20, 8), (660, 470, 22, 30, 30),
                        (370, 478, 30, 20, -35), (300, 580, 24, 16, -55), (540, 530, 30, 20, 4),
                        (450, 560, 22, 16, 0), (236, 660, 18, 12, -50), (712, 390, 15, 24, 22)):
    page.Add(Ellipse(x, y, rx, ry, a), 5)
page.Add(BODY, 8, fill="none")

page.Group("face")
page.Add(Circle(850, 238, 6), 12)
page.Line("M822,272 C842,280 862,278 878,270", 5)
page.Line("M892,236 C896,234 898,236 898,240", 5)
page.Add(Ellipse(808, 256, 14, 10), 5)

page.Group("near legs")
for leg, toes in ((HIND, (420, 452, 484)), (FORE, (618, 650, 682))):
    page.Add(Smooth(leg), 8)
    for x in toes:
        page.Add(f"M{x - 15},809 C{x - 15},786 {x + 15},786 {x + 15},809 Z", 5)

page.Group("foreground")
for x, y, rx, ry in ((860, 870, 60, 30), (930, 890, 40, 22), (560, 900, 44, 20)):
    page.Add(Ellipse(x, y, rx, ry))
page.Group("nest")
for x, a in ((170, -10), (220, 0), (268, 12)):
    page.Add(Ellipse(x, 890, 30, 40, a))
page.Add(Smooth([(96, 916), (130, 904), (215, 912), (300, 904), (334, 916), (318, 958), (215, 978), (112, 958)]))
page.Line("M140,936 C180,948 240,948 290,936", 5)
page.Group("ferns")
for base, angles in (((760, 990), (-145, -118, -90, -62, -35)), ((420, 990), (-138, -105, -75, -42))):
    for a in angles:
        page.Add(Leaf(base, a, 110, 34), 5)
    page.Add(Ellipse(base[0], base[1] + 8, 50, 26))

page.Write()
