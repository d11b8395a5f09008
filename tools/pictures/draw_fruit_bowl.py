#!/usr/bin/env python3
"""Writes assets/pictures/26.svg: a bowl of fruit on a striped tablecloth."""
import math
import os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures", "26.svg")


def Apple(x, y, r):
    return (f'  <path d="M{x},{y - r * 0.7:.1f} C{x + r * 0.5:.1f},{y - r * 1.1:.1f} {x + r * 1.15:.1f},{y - r * 0.6:.1f} '
            f'{x + r:.1f},{y + r * 0.25:.1f} C{x + r * 0.9:.1f},{y + r * 0.95:.1f} {x + r * 0.25:.1f},{y + r * 1.05:.1f} '
            f'{x},{y + r * 0.8:.1f} C{x - r * 0.25:.1f},{y + r * 1.05:.1f} {x - r * 0.9:.1f},{y + r * 0.95:.1f} '
            f'{x - r:.1f},{y + r * 0.25:.1f} C{x - r * 1.15:.1f},{y - r * 0.6:.1f} {x - r * 0.5:.1f},{y - r * 1.1:.1f} '
            f'{x},{y - r * 0.7:.1f} Z"/>\n')


# grapes in hexagonal rows, centres 1.5 radii apart so three neighbours never leave a gap between them
GRAPE_R, GRAPE_D = 30, 45
GRAPES_X, GRAPES_Y = 770, 490
grapes = "".join(
    f'  <circle cx="{GRAPES_X + GRAPE_D * (i + row * 0.5):.1f}" cy="{GRAPES_Y + GRAPE_D * 0.866 * row:.1f}" r="{GRAPE_R}"/>\n'
    for row, count in enumerate((3, 3, 2, 1)) for i in range(count))
folds = " ".join(f"M{x},{906 + 14 * ((x // 100) % 2)} L{x},1034" for x in range(100, 1000, 100))
rim = "M212,600 A300,42 0 0 0 812,600"
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<defs><clipPath id="bowl"><path d="{rim} C812,700 700,800 512,800 C324,800 212,700 212,600 Z"/></clipPath></defs>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- wall and tablecloth -->
  <rect x="332" y="40" width="360" height="200" rx="6"/>
  <rect x="356" y="62" width="312" height="156"/>
  <path d="M512,62 L512,218 M356,140 L668,140" fill="none"/>
  <path d="M300,30 C330,100 320,200 280,262 L360,262 C380,200 380,100 360,30 Z"/>
  <path d="M724,30 C694,100 704,200 744,262 L664,262 C644,200 644,100 664,30 Z"/>
  <path d="M270,30 L754,30" fill="none" stroke-width="9"/>
  <path d="M-10,740 L1034,740 L1034,1034 L-10,1034 Z"/>
  <path d="M-10,900 {" ".join(f"Q{x + 50},{936} {x + 100},900" for x in range(-10, 1030, 100))}" fill="none"/>
  <path d="{folds}" fill="none"/>
  <!-- back of the bowl and the fruit in it -->
  <ellipse cx="512" cy="600" rx="300" ry="42"/>
  <path d="M512,420 C516,390 522,370 532,352" fill="none"/>
  <path d="M532,354 C558,326 598,326 618,336 C598,366 558,374 532,354 Z"/>
  <circle cx="512" cy="500" r="100"/>
  <path d="M462,450 L470,456 M556,470 L562,476 M492,550 L498,556" fill="none" stroke-width="5"/>
  <path d="M700,330 C720,330 726,360 730,390 C736,430 790,460 790,540 C790,610 740,640 690,640 C640,640 590,610 590,540 C590,460 660,430 668,390 C672,360 680,330 700,330 Z"/>
  <path d="M700,330 C700,310 706,296 716,286" fill="none"/>
{grapes}  <path d="M800,470 C806,450 818,440 832,436" fill="none"/>
{Apple(350, 520, 92)}  <path d="M350,456 C346,430 340,414 330,402" fill="none"/>
  <path d="M334,408 C354,378 392,372 412,380 C394,408 358,418 334,408 Z"/>
  <path transform="translate(0,-14)" d="M150,520 C210,640 400,660 482,586 C494,574 482,556 466,564 C400,604 262,592 190,500 C176,484 144,500 150,520 Z"/>
  <path transform="translate(0,-14)" d="M158,506 L142,494" fill="none"/>
  <!-- front of the bowl, standing on its foot -->
  <path d="M430,770 L594,770 L610,836 L414,836 Z"/>
  <path d="{rim} C812,700 700,800 512,800 C324,800 212,700 212,600 Z" stroke-width="8"/>
  <path d="M200,690 C380,744 644,744 824,690 M200,750 C400,800 624,800 824,750" fill="none" clip-path="url(#bowl)"/>
  <path d="{rim} C812,700 700,800 512,800 C324,800 212,700 212,600 Z" fill="none" stroke-width="8"/>
  <!-- cherries on the cloth -->
  <path d="M826,846 C836,806 862,784 896,776 C898,800 894,830 884,856" fill="none"/>
  <circle cx="826" cy="852" r="30"/>
  <circle cx="886" cy="862" r="30"/>
  <path d="M892,778 C914,756 944,758 960,770 C940,788 912,792 892,778 Z"/>
  <path d="M150,860 C120,840 126,800 160,792 C190,770 250,776 262,808 C290,820 284,856 256,862 C230,880 176,880 150,860 Z"/>
  <path d="M150,860 L134,868 M262,808 L280,800" fill="none"/>
</g>
</svg>
'''
with open(OUT, "w") as f:
    f.write(svg)
