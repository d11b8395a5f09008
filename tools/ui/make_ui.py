#!/usr/bin/env python3
"""Draws the app's UI art as SVG and rasterises it with rsvg-convert: icons, button backgrounds, the
dialog panel, corner ornaments, pen and slot looks, page dots, shade strips, tutorial hands and
mouse hints, the pictures of the how-to-play pages, the completion badge, the loading bar and the
logo. The colour wheel is computed per pixel and written as PNG directly.

usage: make_ui.py --list            prints the output files, relative to the asset folder
       make_ui.py ASSET_DIR SVG_DIR RSVG_CONVERT
"""
import math
import os
import struct
import subprocess
import sys
import zlib

# One palette for everything: a dark plum ink for outlines, white bodies, soft accents.
INK = "#3D2C5E"
WHITE = "#FFFFFF"
CREAM = "#FFF8EE"
CORAL = "#FF8A7A"
SUN = "#FFD166"
MINT = "#6ED3A8"
SKY = "#6EC1F5"
LILAC = "#B59CF0"
PINK = "#FF9CC8"
SHADE = "#E6E1F0"  # light shading on white bodies; survives tinting as a slightly darker tone

OUTLINE = 7  # ink rim around every glyph, in pixels of a 160 px icon


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}"><defs>{defs}</defs>{body}</svg>\n')


# Stickers ---------------------------------------------------------------------------------------
# A glyph is a list of parts. ("line", d, width) is a stroked path; ("shape", element) a filled
# SVG element (its colour defaults to white); ("ink", element) a detail drawn in ink on top. The
# outline pass draws every line and shape fatter in ink first, so overlapping parts share one rim.


def line(d, width=18, colour=WHITE):
    return ("line", d, width, colour)


def shape(element, colour=WHITE):
    return ("shape", element, colour)


def ink(element):
    return ("ink", element)


def sticker(parts, outline=OUTLINE):
    under, over = [], []
    for part in parts:
        if part[0] == "line":
            _, d, width, colour = part
            common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
            under.append(f'<path d="{d}" {common} stroke="{INK}" stroke-width="{width + 2 * outline}"/>')
            over.append(f'<path d="{d}" {common} stroke="{colour}" stroke-width="{width}"/>')
        elif part[0] == "shape":
            _, element, colour = part
            under.append(element.replace("/>", f' fill="{INK}" stroke="{INK}" stroke-width="{2 * outline}" '
                                         'stroke-linejoin="round"/>'))
            over.append(element.replace("/>", f' fill="{colour}"/>'))
        else:
            over.append(part[1])
    return "".join(under) + "".join(over)


def circle(cx, cy, r):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}"/>'


def rect(x, y, w, h, r=0, transform=""):
    t = f' transform="{transform}"' if transform else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}"{t}/>'


def path(d, transform=""):
    t = f' transform="{transform}"' if transform else ""
    return f'<path d="{d}"{t}/>'


def ink_line(d, width=6):
    return ink(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{width}" stroke-linecap="round" '
               'stroke-linejoin="round"/>')


def ink_dot(cx, cy, r):
    return ink(f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{INK}"/>')


def gear_path(cx, cy, teeth, outer, inner):
    points = []
    for k in range(teeth * 2):
        for edge in (-0.22, 0.22):
            a = (k + 0.5 + edge) * math.pi / teeth
            r = outer if k % 2 == 0 else inner
            points.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(points) + " Z"


def star_path(cx, cy, outer, inner, spikes=5, turn=-90):
    points = []
    for k in range(spikes * 2):
        a = math.radians(turn + k * 180 / spikes)
        r = outer if k % 2 == 0 else inner
        points.append(f"{cx + r * math.cos(a):.1f},{cy + r * math.sin(a):.1f}")
    return "M" + " L".join(points) + " Z"


def music_note():
    return [
        shape(path("M58,42 L118,30 L118,104 L106,104 L106,52 L70,60 L70,114 L58,114 Z")),
        shape(f'<ellipse cx="54" cy="114" rx="18" ry="14" transform="rotate(-18 54 114)"/>'),
        shape(f'<ellipse cx="102" cy="104" rx="18" ry="14" transform="rotate(-18 102 104)"/>'),
    ]


def arrow_head(x, y, angle, size=26):
    """A rounded triangle pointing along angle (degrees, 0 = right) with its tip at (x, y)."""
    a = math.radians(angle)
    back = (x - size * math.cos(a), y - size * math.sin(a))
    side = (-math.sin(a) * size * 0.85, math.cos(a) * size * 0.85)
    return shape(path(f"M{x:.1f},{y:.1f} L{back[0] + side[0]:.1f},{back[1] + side[1]:.1f} "
                      f"L{back[0] - side[0]:.1f},{back[1] - side[1]:.1f} Z"))


def crayon(x, y, colour, angle):
    return [
        shape(path(f"M{x - 13},{y + 30} L{x - 13},{y - 18} L{x},{y - 44} L{x + 13},{y - 18} L{x + 13},{y + 30} Z",
                   f"rotate({angle} {x} {y})"), colour),
        ink(f'<path d="M{x - 13},{y - 10} L{x + 13},{y - 10} M{x - 13},{y + 16} L{x + 13},{y + 16}" '
            f'stroke="{INK}" stroke-width="5" transform="rotate({angle} {x} {y})"/>'),
    ]


def palette_shape():
    return path("M80,28 C118,28 146,52 146,82 C146,102 132,108 118,104 C104,100 98,112 104,124 "
                "C110,136 100,142 84,142 C46,142 16,116 16,84 C16,52 44,28 80,28 Z")


ICONS = {
    "back": [line("M112,80 L48,80 M76,50 L46,80 L76,110", 20)],
    "next": [line("M48,80 L112,80 M84,50 L114,80 L84,110", 20)],
    # A play sign inside a clock's hand sweeping round: the colouring played again.
    "timelapse": [line("M80,26 A54,54 0 1 1 30,60", 14), arrow_head(30, 60, 110, 22),
                  shape(path("M66,56 L110,80 L66,104 Z"))],
    "arrow_left": [line("M96,40 L56,80 L96,120", 24)],
    "arrow_right": [line("M64,40 L104,80 L64,120", 24)],
    "settings": [shape(path(gear_path(80, 80, 8, 58, 44))),
                 ink(f'<circle cx="80" cy="80" r="18" fill="{SKY}" stroke="{INK}" stroke-width="6"/>')],
    "music_on": music_note(),
    "vision": [shape(path("M14,80 C42,34 118,34 146,80 C118,126 42,126 14,80 Z")), shape(circle(80, 80, 28), SKY),
               ink(f'<circle cx="80" cy="80" r="12" fill="{INK}"/>')],
    "music_off": music_note() + [line("M36,36 L124,124", 14, CORAL)],
    "undo": [line("M54,64 L96,64 C118,64 130,80 130,96 C130,114 116,126 96,126 L66,126", 18),
             arrow_head(28, 64, 180, 30)],
    "reset": [line("M113.7,55.7 A44,44 0 1 1 72.4,40.7", 18), arrow_head(102, 35, -10, 30)],
    "share": [line("M52,80 L108,48 M52,80 L108,112", 12),
              shape(circle(50, 80, 20), SKY), shape(circle(110, 46, 20), PINK), shape(circle(110, 114, 20), MINT)],
    "pipette": [shape(path("M96,30 C106,20 124,20 134,30 C144,40 144,56 132,66 L118,80 L84,46 Z"), CORAL),
                shape(path("M84,46 L118,80 L62,136 L44,140 L28,132 L24,118 L30,102 Z")),
                ink_line("M78,52 L112,86", 6), shape(path("M28,132 L36,124 L44,132 L36,148 Z"), SKY)],
    "cancel": [line("M50,50 L110,110 M110,50 L50,110", 22)],
    "close": [shape(circle(80, 80, 60), LILAC), line("M58,58 L102,102 M102,58 L58,102", 16)],
    "done": [line("M40,84 L68,112 L122,50", 22)],
    "yes": [shape(circle(80, 80, 60), MINT), line("M52,82 L72,102 L110,60", 16)],
    "no": [shape(circle(80, 80, 60), CORAL), line("M58,58 L102,102 M102,58 L58,102", 16)],
    "plus": [line("M80,36 L80,124 M36,80 L124,80", 24)],
    "home": [shape(path("M80,28 L140,80 L124,80 L124,132 L36,132 L36,80 L20,80 Z")),
             shape(rect(66, 94, 28, 38, 8), SUN), ink(f'<rect x="66" y="94" width="28" height="38" rx="8" '
                                                       f'fill="none" stroke="{INK}" stroke-width="5"/>')],
    "delete": [shape(rect(40, 36, 80, 16, 8)), shape(rect(66, 24, 28, 16, 6)),
               shape(path("M46,60 L114,60 L106,138 L54,138 Z")), ink_line("M68,76 L70,122 M92,76 L90,122", 7)],
    "palette_chooser": [shape(circle(62, 64, 30), CORAL), shape(circle(98, 64, 30), SUN),
                        shape(circle(80, 98, 30), SKY),
                        ink(f'<circle cx="62" cy="64" r="30" fill="none" stroke="{INK}" stroke-width="5"/>'),
                        ink(f'<circle cx="98" cy="64" r="30" fill="none" stroke="{INK}" stroke-width="5"/>')],
    "mode_standard": crayon(50, 88, CORAL, -22) + crayon(80, 80, SUN, 0) + crayon(110, 88, SKY, 22),
    "mode_shades": [shape(rect(28, 28, 104, 104, 22)),
                    ink(f'<rect x="34" y="34" width="23" height="92" rx="10" fill="#D8ECFB"/>'),
                    ink(f'<rect x="57" y="34" width="23" height="92" fill="#9FD3F7"/>'),
                    ink(f'<rect x="80" y="34" width="23" height="92" fill="#4FA9E8"/>'),
                    ink(f'<rect x="103" y="34" width="23" height="92" rx="10" fill="#2A6FB2"/>'),
                    ink(f'<rect x="28" y="28" width="104" height="104" rx="22" fill="none" stroke="{INK}" '
                        f'stroke-width="6"/>')],
    "mode_own": [shape(palette_shape()), shape(circle(52, 74, 11), CORAL), shape(circle(76, 54, 11), SUN),
                 shape(circle(106, 60, 11), MINT), shape(circle(58, 108, 11), LILAC),
                 ink(f'<circle cx="52" cy="74" r="11" fill="none" stroke="{INK}" stroke-width="4"/>'),
                 ink(f'<circle cx="76" cy="54" r="11" fill="none" stroke="{INK}" stroke-width="4"/>'),
                 ink(f'<circle cx="106" cy="60" r="11" fill="none" stroke="{INK}" stroke-width="4"/>'),
                 ink(f'<circle cx="58" cy="108" r="11" fill="none" stroke="{INK}" stroke-width="4"/>')],
    "service_share": [line("M52,78 L52,128 L108,128 L108,78", 14), line("M80,98 L80,34 M58,54 L80,32 L102,54", 14)],
    "service_gallery": [shape(rect(24, 34, 112, 92, 16)),
                        ink(f'<path d="M34,116 L66,78 L88,102 L102,88 L126,116 Z" fill="{MINT}" stroke="{INK}" '
                            f'stroke-width="5" stroke-linejoin="round"/>'),
                        ink(f'<circle cx="106" cy="60" r="10" fill="{SUN}" stroke="{INK}" stroke-width="5"/>'),
                        line("M80,108 L80,146", 10, SKY), arrow_head(80, 152, 90, 18)],
    "folder": [shape(path("M22,50 C22,42 28,36 36,36 L62,36 L76,50 L124,50 C132,50 138,56 138,64 L138,118 "
                          "C138,126 132,132 124,132 L36,132 C28,132 22,126 22,118 Z"), SUN),
               ink_line("M22,70 L138,70", 6)],
    "service_mail": [shape(rect(22, 40, 116, 82, 14)), ink_line("M30,50 L80,88 L130,50", 7),
                     ink_line("M30,112 L64,80 M130,112 L96,80", 5)],
    "service_message": [shape(path("M30,36 L130,36 C138,36 142,40 142,48 L142,100 C142,108 138,112 130,112 "
                                   "L70,112 L40,136 L46,112 L30,112 C22,112 18,108 18,100 L18,48 C18,40 22,36 30,36 Z")),
                        ink_dot(54, 74, 8), ink_dot(80, 74, 8), ink_dot(106, 74, 8)],
    "tab_library": [shape(path("M80,44 C64,32 40,30 18,34 L18,124 C40,120 64,122 80,134 Z")),
                    shape(path("M80,44 C96,32 120,30 142,34 L142,124 C120,120 96,122 80,134 Z")),
                    ink_line("M80,48 L80,128", 6), ink_line("M34,56 C48,54 60,56 68,62 M34,78 C48,76 60,78 68,84", 5),
                    ink_line("M126,56 C112,54 100,56 92,62 M126,78 C112,76 100,78 92,84", 5)],
    "tab_my_works": [shape(rect(26, 26, 108, 108, 16)), shape(rect(42, 42, 76, 76, 6), CREAM),
                     shape(path("M80,108 C58,92 48,82 48,70 C48,60 56,54 64,54 C72,54 78,60 80,64 C82,60 88,54 96,54 "
                                "C104,54 112,60 112,70 C112,82 102,92 80,108 Z"), PINK)],
    "info": [shape(circle(80, 80, 60), SKY), line("M80,74 L80,114", 16), shape(circle(80, 46, 10))],
}

# Shapes that are not square icons -----------------------------------------------------------------


def button(width, height, fill, pressed):
    r = height / 2 - 6
    shade = "#000000" if pressed else "#FFFFFF"
    opacity = 0.12 if pressed else 0.35
    drop = 0 if pressed else 6  # a pressed button sits down on its shadow
    body_y = 6 + (6 if pressed else 0)
    h = height - 18
    return svg(width, height,
               f'<rect x="6" y="{6 + drop + (6 if pressed else 0)}" width="{width - 12}" height="{h}" rx="{h / 2}" '
               f'fill="{INK}" opacity="0.25"/>'
               f'<rect x="6" y="{body_y}" width="{width - 12}" height="{h}" rx="{h / 2}" fill="{fill}" '
               f'stroke="{INK}" stroke-width="8"/>'
               f'<rect x="{h / 2}" y="{body_y + 10}" width="{width - 12 - h}" height="{h * 0.22:.1f}" '
               f'rx="{h * 0.11:.1f}" fill="{shade}" opacity="{opacity}"/>') if width != height else svg(
        width, height,
        f'<circle cx="{width / 2}" cy="{height / 2 + 5}" r="{r - 4}" fill="{INK}" opacity="{0 if pressed else 0.25}"/>'
        f'<circle cx="{width / 2}" cy="{height / 2 + (3 if pressed else 0)}" r="{r - 4}" fill="{fill}" '
        f'stroke="{INK}" stroke-width="8"/>'
        f'<ellipse cx="{width / 2}" cy="{height / 2 - r * 0.45:.1f}" rx="{r * 0.55:.1f}" ry="{r * 0.2:.1f}" '
        f'fill="{shade}" opacity="{opacity}"/>')


def dialog_panel():
    # Even border all round and corners inside 80 px, so the panel stretches as a 9-slice.
    return svg(256, 256,
               f'<rect x="8" y="14" width="240" height="236" rx="56" fill="{INK}" opacity="0.22"/>'
               f'<rect x="8" y="6" width="240" height="236" rx="56" fill="{CREAM}" stroke="{INK}" stroke-width="10"/>'
               f'<rect x="22" y="20" width="212" height="208" rx="44" fill="none" stroke="{SUN}" stroke-width="6" '
               f'stroke-dasharray="2 14" stroke-linecap="round"/>')


def corner(transform):
    # Drawn for the top-left corner: a flower tucked into the corner with vines along both edges.
    leaf = lambda x, y, a: (f'<path d="M0,0 C10,-14 30,-14 40,0 C30,14 10,14 0,0 Z" fill="{MINT}" stroke="{INK}" '
                            f'stroke-width="5" transform="translate({x} {y}) rotate({a})"/>')
    vines = ("M40,34 C100,12 140,54 200,32 C240,18 270,30 312,20",
             "M34,40 C12,100 54,140 32,200 C18,240 30,270 20,312")
    petals = "".join(
        f'<ellipse cx="0" cy="-70" rx="26" ry="38" fill="{CORAL}" stroke="{INK}" stroke-width="6" '
        f'transform="rotate({a})"/>' for a in range(95, 190, 22))
    body = (f'<g transform="{transform}">'
            + "".join(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="14" stroke-linecap="round"/>'
                      f'<path d="{d}" fill="none" stroke="{MINT}" stroke-width="6" stroke-linecap="round"/>'
                      for d in vines)
            + leaf(120, 36, -30) + leaf(190, 34, 200) + leaf(250, 22, -20)
            + leaf(36, 120, 120) + leaf(34, 190, -70) + leaf(22, 250, 110)
            + petals
            + f'<circle cx="0" cy="0" r="62" fill="{SUN}" stroke="{INK}" stroke-width="7"/>'
            f'<circle cx="24" cy="24" r="9" fill="{INK}" opacity="0.25"/>'
            f'<path d="{star_path(112, 112, 28, 12)}" fill="{SUN}" stroke="{INK}" stroke-width="6" '
            'stroke-linejoin="round"/>'
            f'<path d="{star_path(178, 84, 15, 7)}" fill="{PINK}" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round"/>'
            f'<path d="{star_path(84, 178, 15, 7)}" fill="{LILAC}" stroke="{INK}" stroke-width="5" '
            'stroke-linejoin="round"/>'
            f'<circle cx="150" cy="150" r="8" fill="{SKY}" stroke="{INK}" stroke-width="5"/>'
            f'<circle cx="232" cy="58" r="7" fill="{PINK}" stroke="{INK}" stroke-width="4"/>'
            f'<circle cx="58" cy="232" r="7" fill="{SKY}" stroke="{INK}" stroke-width="4"/>'
            '</g>')
    return svg(320, 320, body)


def pen(selected):
    # White body and pale shading, so the sprite tint gives the pen its colour.
    lift = -30 if selected else 0
    rim = 12 if selected else 8
    crayon_d = "M24,300 L24,110 L50,40 Q60,20 70,40 L96,110 L96,300 Z"
    body = (f'<g transform="translate(0 {lift + 24})">'
            f'<path d="{crayon_d}" fill="{WHITE}" stroke="{INK}" stroke-width="{rim}" stroke-linejoin="round"/>'
            f'<path d="M24,110 L96,110 L96,126 L24,126 Z M24,236 L96,236 L96,252 L24,252 Z" fill="{SHADE}"/>'
            f'<path d="M24,110 L96,110 M24,126 L96,126 M24,236 L96,236 M24,252 L96,252" stroke="{INK}" '
            f'stroke-width="5"/>'
            f'<rect x="76" y="132" width="10" height="96" rx="5" fill="{SHADE}"/>'
            f'<rect x="34" y="136" width="8" height="60" rx="4" fill="#FFFFFF" opacity="0.9"/>'
            '</g>')
    if selected:
        body += (f'<path d="M22,40 L8,30 M98,40 L112,30 M16,70 L4,70 M104,70 L116,70" stroke="{INK}" stroke-width="6" '
                 'stroke-linecap="round"/>')
    return svg(120, 340, body)


def slot(kind):
    if kind == "empty":
        body = (f'<circle cx="70" cy="70" r="56" fill="{WHITE}" stroke="{INK}" stroke-width="6" '
                f'stroke-dasharray="14 10" stroke-linecap="round" opacity="0.85"/>'
                f'<path d="M70,48 L70,92 M48,70 L92,70" stroke="#B9B2C8" stroke-width="10" stroke-linecap="round"/>')
    elif kind == "filled":
        body = (f'<circle cx="70" cy="74" r="56" fill="{INK}" opacity="0.2"/>'
                f'<circle cx="70" cy="70" r="56" fill="{WHITE}" stroke="{INK}" stroke-width="8"/>'
                f'<ellipse cx="54" cy="50" rx="16" ry="9" fill="#FFFFFF" transform="rotate(-30 54 50)"/>')
    else:
        body = (f'<circle cx="70" cy="70" r="64" fill="{WHITE}" stroke="{INK}" stroke-width="6"/>'
                f'<circle cx="70" cy="70" r="48" fill="{WHITE}" stroke="{INK}" stroke-width="8"/>')
    return svg(140, 140, body)


def dot(on):
    fill = INK if on else WHITE
    r = 17 if on else 13
    return svg(48, 48, f'<circle cx="24" cy="24" r="{r}" fill="{fill}" stroke="{INK}" stroke-width="5"/>')


def strip(kind):
    stops = {"light": ("#FFFFFF", 1, "#FFFFFF", 0), "dark": ("#000000", 0, "#000000", 1)}
    if kind == "base":
        return svg(1024, 64, f'<rect width="1024" height="64" fill="#FFFFFF"/>')
    c0, o0, c1, o1 = stops[kind]
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{c0}" '
            f'stop-opacity="{o0}"/><stop offset="1" stop-color="{c1}" stop-opacity="{o1}"/></linearGradient>')
    return svg(1024, 64, '<rect width="1024" height="64" fill="url(#g)"/>', defs)


# Tutorial hands -----------------------------------------------------------------------------------


def hand(x, y, angle=0, scale=1.0, pinch=False):
    """A pointing hand whose index fingertip sits at (x, y); angle turns it about the tip."""
    thumb = (rect(-78, 86, 40, 98, 20, "rotate(-62 -58 135)") if pinch
             else rect(-48, 110, 38, 62, 19, "rotate(-40 -29 141)"))
    outline_parts = [rect(-20, 0, 40, 140, 20), rect(-26, 90, 112, 110, 34), rect(14, 64, 36, 70, 18),
                     rect(42, 76, 32, 62, 16), rect(66, 92, 26, 54, 13), thumb, rect(-16, 190, 96, 54, 10)]
    under = "".join(e.replace("/>", f' fill="{INK}" stroke="{INK}" stroke-width="16" stroke-linejoin="round"/>')
                    for e in outline_parts)
    fine = f'stroke="{INK}" stroke-width="5"'
    over = (rect(-26, 90, 112, 110, 34).replace("/>", f' fill="{WHITE}"/>')
            + thumb.replace("/>", f' fill="{WHITE}" {fine}/>')
            + rect(66, 92, 26, 54, 13).replace("/>", f' fill="{WHITE}" {fine}/>')
            + rect(42, 76, 32, 62, 16).replace("/>", f' fill="{WHITE}" {fine}/>')
            + rect(14, 64, 36, 70, 18).replace("/>", f' fill="{WHITE}" {fine}/>')
            + rect(-20, 0, 40, 140, 20).replace("/>", f' fill="{WHITE}" {fine}/>')
            + f'<path d="M-8,14 Q0,8 8,14" fill="none" stroke="{SHADE}" stroke-width="5" stroke-linecap="round"/>'
            + rect(-16, 190, 96, 54, 10).replace("/>", f' fill="{SKY}"/>')
            + rect(-26, 90, 112, 110, 34).replace("/>", ' fill="none"/>'))
    return f'<g transform="translate({x} {y}) rotate({angle}) scale({scale})">{under}{over}</g>'


def ripples(x, y, colour=SUN):
    return "".join(
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{INK}" stroke-width="{w + 8}" opacity="0.9"/>'
        f'<circle cx="{x}" cy="{y}" r="{r}" fill="none" stroke="{colour}" stroke-width="{w}"/>'
        for r, w in ((30, 8), (52, 6)))


def fat_arrow(d, head_x, head_y, angle, colour=CORAL):
    head = arrow_head(head_x, head_y, angle, 34)
    return sticker([line(d, 18, colour), (head[0], head[1], colour)], 6)


SWIPE_ARROWS = {  # arrow path, head x, head y, head angle; the fingertip or pointer's tip
    "left": ("M250,70 L100,70", 64, 70, 180, (150, 110)),
    "right": ("M70,70 L220,70", 256, 70, 0, (170, 110)),
    "up": ("M64,250 L64,100", 64, 64, -90, (180, 90)),
    "down": ("M64,70 L64,220", 64, 256, 90, (180, 80)),
}


def hint(kind):
    if kind == "tap":
        body = ripples(150, 80) + hand(150, 80, scale=0.8)
    elif kind == "long_tap":
        body = (f'<circle cx="150" cy="80" r="58" fill="none" stroke="{INK}" stroke-width="18"/>'
                f'<circle cx="150" cy="80" r="58" fill="none" stroke="{WHITE}" stroke-width="8"/>'
                f'<path d="M150,22 A58,58 0 1 1 92,80" fill="none" stroke="{CORAL}" stroke-width="8" '
                f'stroke-linecap="round"/>'
                f'<circle cx="150" cy="80" r="30" fill="none" stroke="{INK}" stroke-width="16"/>'
                f'<circle cx="150" cy="80" r="30" fill="none" stroke="{SUN}" stroke-width="8"/>'
                + hand(150, 80, scale=0.8))
    elif kind == "pinch":
        body = (hand(186, 70, 20, 0.8, pinch=True)
                + fat_arrow("M210,70 L250,34", 268, 18, -45)
                + fat_arrow("M92,150 L60,182", 42, 200, 135))
    else:
        d, hx, hy, a, tip = SWIPE_ARROWS[kind.split("_")[1]]
        body = fat_arrow(d, hx, hy, a) + hand(tip[0], tip[1], scale=0.8)
    return svg(320, 320, body)


def cursor(x, y, scale=1.0):
    """The mouse pointer's arrow with its tip at (x, y)."""
    d = "M0,0 L0,150 L38,116 L62,170 L88,158 L64,106 L112,104 Z"
    return (f'<g transform="translate({x} {y}) scale({scale})">'
            f'<path d="{d}" fill="{INK}" stroke="{INK}" stroke-width="22" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="{WHITE}"/></g>')


def mouse(x, y, scale=1.0, wheel=True):
    """A mouse seen from above, centred on (x, y); its wheel is lit when the hint is about the wheel."""
    wheel_colour = CORAL if wheel else SHADE
    body = (f'<rect x="-70" y="-100" width="140" height="200" rx="70" fill="{WHITE}" stroke="{INK}" '
            f'stroke-width="16"/>'
            f'<path d="M-70,-20 L70,-20 M0,-100 L0,-20" stroke="{INK}" stroke-width="10"/>'
            f'<rect x="-14" y="-78" width="28" height="46" rx="14" fill="{wheel_colour}" stroke="{INK}" '
            f'stroke-width="8"/>')
    return f'<g transform="translate({x} {y}) scale({scale})">{body}</g>'


def mouse_hint(kind):
    """The mouse user's hints, shaped like the hands' so both sit alike on the screen: the pointer's
    tip where the fingertip is."""
    if kind == "click":
        body = ripples(150, 80) + cursor(150, 80, 0.9)
    elif kind == "wheel":
        body = (mouse(160, 190, 0.9)
                + fat_arrow("M160,66 L160,34", 160, 18, -90)
                + fat_arrow("M266,150 L266,182", 266, 200, 90, MINT))
    else:  # drag_left, drag_up, drag_down
        d, hx, hy, a, (tx, ty) = SWIPE_ARROWS[kind.split("_")[1]]
        body = fat_arrow(d, hx, hy, a) + ripples(tx, ty, LILAC) + cursor(tx, ty, 0.9)
    return svg(320, 320, body)


def badge():
    # A rosette: a scalloped disc with a star, two ribbon tails below.
    scallop = star_path(160, 140, 118, 100, spikes=16)
    tails = (f'<path d="M112,200 L84,304 L118,286 L138,316 L158,214 Z" fill="{CORAL}" stroke="{INK}" '
             f'stroke-width="10" stroke-linejoin="round"/>'
             f'<path d="M208,200 L236,304 L202,286 L182,316 L162,214 Z" fill="{SKY}" stroke="{INK}" '
             f'stroke-width="10" stroke-linejoin="round"/>')
    disc = (f'<path d="{scallop}" fill="{SUN}" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>'
            f'<circle cx="160" cy="140" r="78" fill="{WHITE}" stroke="{INK}" stroke-width="10"/>'
            f'<circle cx="160" cy="140" r="64" fill="none" stroke="{SUN}" stroke-width="8" '
            f'stroke-dasharray="10 10"/>'
            f'<path d="{star_path(160, 144, 50, 21)}" fill="{CORAL}" stroke="{INK}" stroke-width="9" '
            f'stroke-linejoin="round"/>')
    return svg(320, 330, tails + disc)


# How to play: one small scene per page, with room for the gesture's hand or mouse over it ---------


def howto(kind):
    card = f'<rect x="12" y="12" width="456" height="296" rx="36" fill="{CREAM}" stroke="{INK}" stroke-width="10"/>'
    if kind == "fill":
        petals = "".join(
            f'<ellipse cx="{240 + 62 * math.cos(math.radians(a)):.1f}" cy="{160 + 62 * math.sin(math.radians(a)):.1f}" '
            f'rx="44" ry="30" transform="rotate({a} {240 + 62 * math.cos(math.radians(a)):.1f} '
            f'{160 + 62 * math.sin(math.radians(a)):.1f})" fill="{c}" stroke="{INK}" stroke-width="8"/>'
            for a, c in ((-90, PINK), (-18, PINK), (54, WHITE), (126, WHITE), (198, PINK)))
        body = (f'<path d="M240,200 C236,250 228,280 220,300" fill="none" stroke="{INK}" stroke-width="10"/>'
                + petals + f'<circle cx="240" cy="160" r="34" fill="{SUN}" stroke="{INK}" stroke-width="8"/>'
                f'<circle cx="84" cy="80" r="30" fill="{PINK}" stroke="{INK}" stroke-width="8"/>')
    elif kind == "zoom":
        house = (f'<path d="M70,250 L70,170 L130,120 L190,170 L190,250 Z" fill="{WHITE}" stroke="{INK}" '
                 f'stroke-width="8" stroke-linejoin="round"/>'
                 f'<rect x="112" y="200" width="36" height="50" fill="{MINT}" stroke="{INK}" stroke-width="7"/>')
        lens = (f'<circle cx="310" cy="150" r="96" fill="{WHITE}" stroke="{INK}" stroke-width="12"/>'
                f'<rect x="258" y="118" width="80" height="120" fill="{MINT}" stroke="{INK}" stroke-width="12"/>'
                f'<circle cx="322" cy="182" r="9" fill="{INK}"/>'
                f'<path d="M378,222 L440,288" stroke="{INK}" stroke-width="34" stroke-linecap="round"/>'
                f'<path d="M378,222 L440,288" stroke="{LILAC}" stroke-width="18" stroke-linecap="round"/>')
        body = f'<path d="M40,250 L440,250" stroke="{INK}" stroke-width="8"/>' + house + lens
    elif kind == "pages":
        pens = "".join(
            f'<g transform="translate({110 + 52 * k} 70)"><path d="M0,170 L0,60 L18,20 Q24,8 30,20 L48,60 L48,170 Z" '
            f'fill="{c}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/></g>'
            for k, c in enumerate((CORAL, SUN, MINT, SKY, LILAC)))
        dots = "".join(f'<circle cx="{200 + 20 * k}" cy="272" r="{8 if k == 1 else 6}" '
                       f'fill="{INK if k == 1 else WHITE}" stroke="{INK}" stroke-width="4"/>' for k in range(5))
        body = (pens + dots + sticker([line("M76,160 L48,130 L76,100", 16, WHITE)], 6)
                + sticker([line("M404,100 L432,130 L404,160", 16, WHITE)], 6))
    elif kind == "shades":
        tones = ("#FFE3DE", "#FFC2B8", "#FF9F8F", "#F26F5C", "#C94A38", "#8F2E20")
        strip_ = "".join(f'<rect x="{70 + 56 * k}" y="150" width="56" height="110" fill="{c}"/>'
                         for k, c in enumerate(tones))
        body = (strip_ + f'<rect x="70" y="150" width="336" height="110" rx="14" fill="none" stroke="{INK}" '
                f'stroke-width="10"/>' + fat_arrow("M110,120 L110,60", 110, 42, -90)
                + fat_arrow("M370,60 L370,120", 370, 138, 90, MINT))
    else:  # undo
        body = (f'<circle cx="240" cy="160" r="96" fill="none" stroke="{INK}" stroke-width="26"/>'
                f'<path d="M240,64 A96,96 0 1 1 144,160" fill="none" stroke="{CORAL}" stroke-width="12" '
                f'stroke-linecap="round"/>'
                f'<circle cx="240" cy="160" r="62" fill="{SKY}" stroke="{INK}" stroke-width="10"/>'
                f'<g transform="translate(160 80)">{sticker(ICONS["undo"])}</g>')
    return svg(480, 320, card + body)


# Loading bar and logo ----------------------------------------------------------------------------


def loading(kind):
    if kind == "frame":
        return svg(800, 80, f'<rect x="6" y="6" width="788" height="68" rx="34" fill="none" stroke="{INK}" '
                            f'stroke-width="12"/>')
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="{CORAL}"/>'
            f'<stop offset="0.5" stop-color="{SUN}"/><stop offset="1" stop-color="{MINT}"/></linearGradient>'
            f'<pattern id="p" width="40" height="80" patternUnits="userSpaceOnUse" patternTransform="skewX(-30)">'
            f'<rect width="18" height="80" fill="#FFFFFF" opacity="0.25"/></pattern>')
    return svg(800, 80, '<rect x="6" y="6" width="788" height="68" rx="34" fill="url(#g)"/>'
                        '<rect x="6" y="6" width="788" height="68" rx="34" fill="url(#p)"/>'
                        '<rect x="40" y="16" width="720" height="12" rx="6" fill="#FFFFFF" opacity="0.45"/>', defs)


def logo_mark():
    """The logo's palette and brush on their own: the app's mark where it stands beside other UI."""
    splash = ("M256,120 C300,120 318,150 352,150 C392,150 410,190 396,226 C384,258 410,280 396,318 "
              "C382,356 340,356 316,384 C290,414 232,414 206,386 C180,360 130,366 116,326 C102,286 130,262 "
              "120,226 C110,190 140,150 178,152 C208,154 220,120 256,120 Z")
    blobs = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{c}" stroke="{INK}" stroke-width="8"/>'
                    for x, y, r, c in ((176, 236, 34, CORAL), (256, 200, 34, SUN), (336, 236, 34, MINT),
                                       (300, 314, 34, SKY), (212, 314, 34, PINK)))
    brush = (f'<g transform="rotate(-35 256 256)">'
             f'<rect x="238" y="250" width="36" height="180" rx="18" fill="{SUN}" stroke="{INK}" stroke-width="10"/>'
             f'<rect x="232" y="230" width="48" height="34" rx="6" fill="#D9D4E6" stroke="{INK}" stroke-width="10"/>'
             f'<path d="M232,232 C232,190 244,160 256,130 C268,160 280,190 280,232 Z" fill="{CORAL}" '
             f'stroke="{INK}" stroke-width="10" stroke-linejoin="round"/></g>')
    return (f'<path d="{splash}" fill="{WHITE}" stroke="{INK}" stroke-width="10" stroke-linejoin="round"/>'
            + blobs + f'<g transform="translate(70 40)">{brush}</g>')


def logo():
    defs = (f'<linearGradient id="bg" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY}"/>'
            f'<stop offset="1" stop-color="{LILAC}"/></linearGradient>')
    body = (f'<rect x="16" y="24" width="480" height="480" rx="112" fill="{INK}" opacity="0.25"/>'
            f'<rect x="16" y="12" width="480" height="480" rx="112" fill="url(#bg)" stroke="{INK}" stroke-width="14"/>'
            + logo_mark() +
            f'<path d="{star_path(110, 110, 34, 14)}" fill="{SUN}" stroke="{INK}" stroke-width="8" stroke-linejoin="round"/>'
            f'<path d="{star_path(112, 404, 24, 10)}" fill="{WHITE}" stroke="{INK}" stroke-width="7" stroke-linejoin="round"/>')
    return svg(512, 512, body, defs)


def header_mark():
    # No tile and no shadow: in a header beside round buttons, the tiled icon would pass for one.
    return svg(512, 512, f'<g transform="translate(-30 -40) scale(1.12)">{logo_mark()}</g>')


# Colour wheel ------------------------------------------------------------------------------------


def write_png(path_name, width, height, rgba_rows):
    raw = b"".join(b"\0" + row for row in rgba_rows)

    def chunk(tag, data):
        return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)

    with open(path_name, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def colour_wheel(path_name, size=512):
    # Hue runs around the circle, saturation from white at the centre to the full hue at the rim.
    # The rim is anti-aliased over one pixel; outside it the image is fully transparent, which is
    # what the wheel picker tests to ignore touches off the wheel.
    centre = size / 2
    radius = size / 2 - 2
    rows = []
    for y in range(size):
        row = bytearray()
        dy = centre - (y + 0.5)
        for x in range(size):
            dx = x + 0.5 - centre
            d = math.hypot(dx, dy)
            alpha = max(0.0, min(1.0, radius - d + 0.5))
            if alpha <= 0:
                row += b"\0\0\0\0"
                continue
            hue = (math.degrees(math.atan2(dy, dx)) + 360) % 360
            sat = min(1.0, d / radius)
            sector = hue / 60
            k = int(sector) % 6
            f = sector - int(sector)
            full = [(1, f, 0), (1 - f, 1, 0), (0, 1, f), (0, 1 - f, 1), (f, 0, 1), (1, 0, 1 - f)][k]
            row += bytes(int(round(255 * (1 - sat + sat * c))) for c in full) + bytes([int(round(255 * alpha))])
        rows.append(bytes(row))
    write_png(path_name, size, size, rows)


# Catalogue ---------------------------------------------------------------------------------------


def catalogue():
    """(file name, width, height, svg text) of every rasterised piece."""
    items = [(f"icon_{name}", 160, 160, svg(160, 160, sticker(parts))) for name, parts in ICONS.items()]
    # Redo is undo's mirror image, so the pair reads as one control turned either way.
    items.append(("icon_redo", 160, 160,
                  svg(160, 160, f'<g transform="translate(160 0) scale(-1 1)">{sticker(ICONS["undo"])}</g>')))
    for name, w, h, colour in (("round", 160, 160, SKY), ("pill", 420, 160, SKY)):
        items.append((f"button_{name}", w, h, button(w, h, colour, False)))
        items.append((f"button_{name}_pressed", w, h, button(w, h, "#4FA3DB", True)))
    items.append(("dialog_panel", 256, 256, dialog_panel()))
    for name, t in (("top_left", ""), ("top_right", "translate(320 0) scale(-1 1)"),
                    ("bottom_left", "translate(0 320) scale(1 -1)"), ("bottom_right", "translate(320 320) scale(-1 -1)")):
        items.append((f"corner_{name}", 320, 320, corner(t)))
    items += [("pen_normal", 120, 340, pen(False)), ("pen_selected", 120, 340, pen(True))]
    items += [(f"slot_{k}", 140, 140, slot(k)) for k in ("empty", "selected", "filled")]
    items += [("dot_on", 48, 48, dot(True)), ("dot_off", 48, 48, dot(False))]
    items += [(f"shade_strip_{k}", 1024, 64, strip(k)) for k in ("light", "dark", "base")]
    items += [(f"hint_{k}", 320, 320, hint(k))
              for k in ("tap", "long_tap", "pinch", "swipe_left", "swipe_right", "swipe_up", "swipe_down")]
    items += [(f"hint_mouse_{k}", 320, 320, mouse_hint(k))
              for k in ("click", "wheel", "drag_left", "drag_up", "drag_down")]
    items.append(("badge_complete", 320, 330, badge()))
    items += [(f"howto_{k}", 480, 320, howto(k)) for k in ("fill", "zoom", "pages", "shades", "undo")]
    items += [("loading_frame", 800, 80, loading("frame")), ("loading_fill", 800, 80, loading("fill"))]
    items.append(("logo", 512, 512, logo()))
    items.append(("logo_mark", 512, 512, header_mark()))
    return items


def main():
    if sys.argv[1:] == ["--list"]:
        for name, *_ in catalogue():
            print(f"UI/{name}.png")
        print("UI/color_wheel.png")
        return
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    asset_dir, svg_dir, rsvg = sys.argv[1:]
    out_dir = os.path.join(asset_dir, "UI")
    os.makedirs(out_dir, exist_ok=True)
    os.makedirs(svg_dir, exist_ok=True)
    for name, w, h, text in catalogue():
        svg_path = os.path.join(svg_dir, name + ".svg")
        with open(svg_path, "w") as f:
            f.write(text)
        subprocess.run([rsvg, "-w", str(w), "-h", str(h), "-o", os.path.join(out_dir, name + ".png"), svg_path],
                       check=True)
    colour_wheel(os.path.join(out_dir, "color_wheel.png"))


if __name__ == "__main__":
    main()
