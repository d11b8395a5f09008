#!/usr/bin/env python3
"""Writes assets/pictures/11.svg: a bouquet of daisies, tulips and blossoms in a patterned vase on a table."""
import math

from svg_shapes import Circle, Ellipse, Leaf, P, Page, Petal, Polar, Rotate, Smooth, Vein

page = Page(11, "a flower bouquet in a vase")
MOUTH = (512, 640)

page.Group("wall and table")
page.Add("M-10,820 C300,810 724,810 1034,820 L1034,1034 L-10,1034 Z")
hem = "M-10,940"
for i in range(8):
    x0 = -10 + i * 131
    hem += f" C{x0 + 30},{996} {x0 + 100},{996} {x0 + 131},{940}"
page.Add(hem + " L1034,1034 L-10,1034 Z")
for i in range(1, 8):
    page.Add(Circle(-10 + i * 131, 962, 14), 5)

page.Group("stems and leaves")
HEADS = {"daisy": (512, 300), "tulip_l": (290, 390), "tulip_r": (738, 372), "small_l": (220, 590),
         "small_r": (812, 580), "bloom_l": (313, 185), "bloom_r": (711, 185), "bloom_m": (512, 520)}
for name, (x, y) in HEADS.items():
    if name.startswith("small"):
        continue
    if name in ("bloom_l", "bloom_r"):
        # starts under the daisy and leaves it along a petal's axis, never through a notch
        page.Line(f"M{P(HEADS['daisy'])} L{x},{y}")
        continue
    page.Line(f"M{MOUTH[0] + (x - MOUTH[0]) * 0.1:.1f},{MOUTH[1] + 10} "
              f"Q{MOUTH[0] + (x - MOUTH[0]) * 0.45:.1f},{(y + MOUTH[1]) / 2 + 60:.1f} {x},{y}")
# the small daisies sit at the ends of two long leaves rising from the mouth, whose rim hides the stalks
for base, name in (((470, 650), "small_l"), ((554, 650), "small_r")):
    x, y = HEADS[name]
    a = math.degrees(math.atan2(y - base[1], x - base[0]))
    length = math.dist(base, (x, y)) + 30
    page.Add(Leaf(base, a, length, 70))
    page.Line(Vein(base, a, length, 0.5), 5)

page.Group("blossoms")
for name in ("bloom_l", "bloom_r", "bloom_m"):
    c = HEADS[name]
    for k in range(5):
        page.Add(Petal(c, 72 * k - 90, 74, 66), 5)
    page.Add(Circle(*c, 24), 5)

page.Group("small daisies")
for name in ("small_l", "small_r"):
    c = HEADS[name]
    for k in range(8):
        page.Add(Petal(c, 45 * k + 10, 84, 46), 5)
    page.Add(Circle(*c, 30))

page.Group("tulips")
for name, tilt in (("tulip_l", -18), ("tulip_r", 16)):
    cx, cy = HEADS[name]
    base = Rotate((cx, cy + 66), (cx, cy), tilt)
    page.Add(Petal(base, -90 + tilt, 150, 100))
    page.Add(Petal(base, -90 + tilt - 20, 134, 80))
    page.Add(Petal(base, -90 + tilt + 20, 134, 80))

page.Group("big daisy")
c = HEADS["daisy"]
for k in range(12):
    page.Add(Petal(c, 30 * k, 140, 58))
page.Add(Circle(*c, 54))
page.Add(Circle(*c, 28), 5)

page.Group("vase")
BODY = Smooth([(430, 650), (420, 690), (356, 750), (340, 830), (380, 900), (512, 926), (644, 900), (684, 830),
               (668, 750), (604, 690), (594, 650)])
page.Add(BODY, 8)
vase = page.Clip(BODY)
page.Add("M300,760 C420,780 604,780 724,760 L724,830 C604,850 420,850 300,830 Z", clip=vase)
zig = "M344,815"
for i in range(8):
    x = 344 + i * 42
    zig += f" L{x + 21:.1f},{776 + (i % 2) * 4} L{x + 42:.1f},{815 + ((i + 1) % 2) * 4}"
page.Add(zig, 5, fill="none", clip=vase)
for x, y in ((446, 878), (512, 888), (578, 878)):
    page.Add(Circle(x, y, 14), 5)
page.Add(BODY, 8, fill="none")
page.Add(Ellipse(512, 650, 82, 18), 8)

page.Group("fallen petals")
page.Add(Petal((200, 880), -160, 70, 44), 5)
page.Add(Leaf((790, 890), -15, 100, 44), 5)
page.Line(Vein((790, 890), -15, 100), 5)

page.Write()
