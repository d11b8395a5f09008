#!/usr/bin/env python3
"""Writes assets/pictures/23.svg: a striped lighthouse on rocks above the waves."""
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "23.svg")
TOP_Y, BASE_Y = 274, 770
TOP_HALF, BASE_HALF = 82, 128


def HalfWidth(y):
    return TOP_HALF + (BASE_HALF - TOP_HALF) * (y - TOP_Y) / (BASE_Y - TOP_Y)


def Band(y0, y1):
    return (f"M{512 - HalfWidth(y0):.1f},{y0} L{512 + HalfWidth(y0):.1f},{y0} "
            f"L{512 + HalfWidth(y1):.1f},{y1} L{512 - HalfWidth(y1):.1f},{y1} Z")


def Wave(y, amp, n, close):
    step = 1044 / n
    d = f"M-10,{y}"
    for i in range(n):
        x0 = -10 + i * step
        d += f" C{x0 + step * 0.3:.1f},{y - amp} {x0 + step * 0.7:.1f},{y - amp} {x0 + step:.1f},{y}"
    if close:
        d += " L1034,1034 L-10,1034 Z"
    return d


stripes = "".join(f'  <path d="{Band(y0, y1)}"/>\n' for y0, y1 in ((390, 470), (550, 630)))
posts = " ".join(f"M{x},206 L{x},242" for x in range(478, 560, 34))
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- sky -->
  <path transform="translate(-10,330)" d="M90,120 C80,90 120,72 145,92 C160,60 215,64 222,100 C255,98 265,135 240,148 C232,170 190,172 178,158 C150,172 108,165 110,145 C88,145 80,128 90,120 Z"/>
  <path transform="translate(20,320)" d="M780,90 C772,66 804,52 824,68 C838,42 882,46 888,76 C914,74 922,104 902,114 C896,132 862,134 852,122 C830,134 796,128 798,112 C780,112 772,98 780,90 Z"/>
  <path d="M150,600 Q170,580 190,600 Q210,580 230,600 M820,560 Q838,542 856,560 Q874,542 892,560 M110,680 Q126,664 142,680 Q158,664 174,680" fill="none" stroke-width="5"/>
  <!-- light beams -->
  <path d="M444,180 L40,60 Q20,195 40,330 L444,202 Z"/>
  <path d="M580,180 L984,60 Q1004,195 984,330 L580,202 Z"/>
  <!-- sea -->
  <path d="{Wave(900, 26, 8, True)}"/>
  <path d="{Wave(960, 22, 6, False)}" fill="none"/>
  <path d="M80,1000 Q100,985 120,1000 M380,1010 Q400,995 420,1010 M700,1000 Q720,985 740,1000" fill="none" stroke-width="5"/>
  <!-- rocks -->
  <path d="M240,930 L280,790 L350,760 L420,770 L440,830 L430,930 Z"/>
  <path d="M560,780 L650,750 L730,770 L770,830 L750,935 L600,935 L570,840 Z"/>
  <path d="M370,935 L400,810 L470,770 L560,772 L620,820 L640,935 Z"/>
  <path d="M150,935 L180,850 L240,835 L300,860 L310,935 Z"/>
  <path d="M430,840 L470,860 M560,830 L600,850 M200,880 L230,890" fill="none" stroke-width="5"/>
  <!-- tower -->
  <path d="{Band(TOP_Y, BASE_Y)}" stroke-width="8"/>
{stripes}  <path d="M478,770 L478,700 C478,660 546,660 546,700 L546,770 Z"/>
  <path d="M490,532 L490,500 C490,476 534,476 534,500 L534,532 Z"/>
  <path d="M490,372 L490,340 C490,316 534,316 534,340 L534,372 Z"/>
  <!-- gallery and lantern -->
  <rect x="444" y="150" width="136" height="60"/>
  <path d="M490,158 L490,206 M534,158 L534,206" fill="none"/>
  <path d="M424,158 L600,158 L566,100 L458,100 Z"/>
  <path d="M470,100 C470,60 554,60 554,100 Z"/>
  <circle cx="512" cy="50" r="18"/>
  <rect x="444" y="206" width="136" height="36"/>
  <path d="{posts}" fill="none"/>
  <rect x="392" y="242" width="240" height="34" rx="6"/>
  <!-- boat -->
  <path d="M858,866 L858,720 L950,856 L858,856" fill="none"/>
  <path d="M846,742 L780,856 L846,856 Z"/>
  <path d="M772,866 L972,866 L936,916 L808,916 Z"/>
</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
