#!/usr/bin/env python3
"""Writes assets/pictures/25.svg: a sitting fox among pine trees, mushrooms and grass."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "25.svg")


def Pine(x, base, h, w):
    """Three stacked tiers and a trunk, drawn bottom up so each tier lies over the one below."""
    trunk = f'  <rect x="{x - w * 0.09:.0f}" y="{base - h * 0.16:.0f}" width="{w * 0.18:.0f}" height="{h * 0.2:.0f}"/>\n'
    tiers = ""
    for top, bottom, half in ((0.44, 0.88, 0.5), (0.22, 0.66, 0.42), (0.0, 0.42, 0.34)):
        y0, y1 = base - h + h * top, base - h + h * bottom
        tiers += (f'  <path d="M{x},{y0:.0f} C{x + w * 0.08:.0f},{y0 + (y1 - y0) * 0.3:.0f} {x + w * half * 0.8:.0f},'
                  f'{y1 - 20:.0f} {x + w * half:.0f},{y1:.0f} Q{x},{y1 + 24:.0f} {x - w * half:.0f},{y1:.0f} '
                  f'C{x - w * half * 0.8:.0f},{y1 - 20:.0f} {x - w * 0.08:.0f},{y0 + (y1 - y0) * 0.3:.0f} {x},{y0:.0f} Z"/>\n')
    return trunk + tiers


def Mushroom(x, base, s):
    return (f'  <path d="M{x - 18 * s:.0f},{base} C{x - 14 * s:.0f},{base - 40 * s:.0f} {x - 12 * s:.0f},{base - 60 * s:.0f} '
            f'{x - 14 * s:.0f},{base - 70 * s:.0f} L{x + 14 * s:.0f},{base - 70 * s:.0f} C{x + 12 * s:.0f},{base - 60 * s:.0f} '
            f'{x + 14 * s:.0f},{base - 40 * s:.0f} {x + 18 * s:.0f},{base} Z"/>\n'
            f'  <path d="M{x - 60 * s:.0f},{base - 62 * s:.0f} C{x - 60 * s:.0f},{base - 130 * s:.0f} {x + 60 * s:.0f},{base - 130 * s:.0f} '
            f'{x + 60 * s:.0f},{base - 62 * s:.0f} C{x + 30 * s:.0f},{base - 72 * s:.0f} {x - 30 * s:.0f},{base - 72 * s:.0f} '
            f'{x - 60 * s:.0f},{base - 62 * s:.0f} Z"/>\n'
            f'  <circle cx="{x - 26 * s:.0f}" cy="{base - 80 * s:.0f}" r="{11 * s:.0f}"/>\n'
            f'  <circle cx="{x + 16 * s:.0f}" cy="{base - 90 * s:.0f}" r="{12 * s:.0f}"/>\n')


def Mirror(d):
    """Mirrors an absolute M/L/C/Q path about the page's vertical centre line."""
    out = []
    for token in d.split():
        head = token[0] if token[0].isalpha() else ""
        body = token[len(head):]
        if body and "," in body:
            x, y = body.split(",")
            body = f"{1024 - float(x):g},{y}"
        out.append(head + body)
    return " ".join(out)


# the tail leaves the body on the right, sweeps round the front and ends in a tip on the left
TAIL = ("M600,690 C720,680 800,780 760,860 C720,940 520,950 370,928 C300,916 276,864 306,832 "
        "C328,810 370,808 402,818 C470,828 570,824 620,796 C650,776 640,740 600,730 Z")
EAR = "M404,300 L372,160 C420,182 452,226 466,262 Z"
INNER_EAR = "M414,284 L392,196 C418,212 438,238 448,262 Z"
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<defs>
  <clipPath id="tail"><path d="{TAIL}"/></clipPath>
</defs>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- forest -->
  <circle cx="512" cy="110" r="58"/>
{Pine(345, 860, 380, 190)}{Pine(680, 860, 360, 190)}{Pine(125, 885, 580, 260)}{Pine(900, 885, 620, 260)}  <path d="M-10,870 C200,850 400,885 600,862 C800,842 900,872 1034,858 L1034,1034 L-10,1034 Z"/>
{Mushroom(110, 990, 1.3)}{Mushroom(915, 1000, 1.15)}  <!-- body, paws and the tail wrapped round them -->
  <path d="M430,450 C378,520 356,640 376,760 C388,824 440,852 512,852 C584,852 636,824 648,760 C668,640 646,520 594,450 Z" stroke-width="8"/>
  <path d="M446,470 C460,560 478,630 512,700 C546,630 564,560 578,470 Z"/>
  <path d="M462,640 C452,700 452,760 458,812 M562,640 C572,700 572,760 566,812" fill="none"/>
  <ellipse cx="466" cy="818" rx="40" ry="22"/>
  <ellipse cx="558" cy="818" rx="40" ry="22"/>
  <path d="{TAIL}" stroke-width="8"/>
  <path d="M400,790 C424,840 424,890 404,940" fill="none" clip-path="url(#tail)"/>
  <!-- head -->
  <path d="{EAR}"/>
  <path d="{INNER_EAR}"/>
  <path d="{Mirror(EAR)}"/>
  <path d="{Mirror(INNER_EAR)}"/>
  <path d="M512,484 C480,484 440,464 410,434 L346,412 C358,380 368,340 390,310 C412,272 460,250 512,250 C564,250 612,272 634,310 C656,340 666,380 678,412 L614,434 C584,464 544,484 512,484 Z" stroke-width="8"/>
  <path d="M346,412 C410,404 450,394 480,372 C494,362 504,368 512,378 C520,368 530,362 544,372 C574,394 614,404 678,412" fill="none"/>
  <path d="M420,336 C436,312 472,312 488,336 M536,336 C552,312 588,312 604,336" fill="none" stroke-width="8"/>
  <path d="M424,326 L410,314 M536,326 L522,314 M488,326 L502,314 M600,326 L614,314" fill="none" stroke-width="5"/>
  <ellipse cx="512" cy="446" rx="24" ry="16"/>
  <path d="M512,462 L512,474 M488,474 C500,482 524,482 536,474" fill="none" stroke-width="5"/>
</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
