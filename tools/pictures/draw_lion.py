#!/usr/bin/env python3
"""Writes assets/pictures/17.svg: a lion's head framed by two rings of swirled mane tufts."""
import math
import os
cx, cy = 512, 480
def pt(r, a):
    return (cx + r*math.cos(a), cy + r*math.sin(a))
def f(p): return '%.1f,%.1f' % p
def tufts(n, rv, bulge, off, swirl):
    step = 2*math.pi/n
    angles = [off + step*i - math.pi/2 for i in range(n)]
    d = 'M' + f(pt(rv, angles[0]))
    for i in range(n):
        a0 = angles[i]; a1 = a0 + step
        at = a0 + step*(0.5 + swirl)
        tip = pt(rv + bulge, at)
        tx, ty = -math.sin(at), math.cos(at)  # angular direction
        L = 0.16*(rv+bulge)*step
        c1 = pt(rv + bulge*0.55, a0 - step*0.08)
        c2 = (tip[0] - tx*L*1.6, tip[1] - ty*L*1.6)
        c3 = (tip[0] + tx*L*0.7, tip[1] + ty*L*0.7)
        c4 = pt(rv + bulge*0.45, a1 + step*0.02)
        d += ' C%s %s %s C%s %s %s' % (f(c1), f(c2), f(tip), f(c3), f(c4), f(pt(rv, a1)))
    return d + ' Z', [pt(rv, a) for a in angles]
def seps(pts, rin):
    out = []
    for (x, y) in pts:
        a = math.atan2(y-cy, x-cx); r = math.hypot(x-cx, y-cy)
        out.append('M%s Q%s %s' % (f((x, y)), f(pt((r+rin)/2, a-0.05)), f(pt(rin, a-0.08))))
    return ' '.join(out)
n = 16
ringA, va = tufts(n, 318, 72, 0, 0.18)
ringB, vb = tufts(n, 252, 58, math.pi/n, 0.18)
sepA = seps(va, 240)
sepB = seps(vb, 190)
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- savanna ground -->
  <path d="M-10,915 C200,890 380,925 560,905 C740,885 880,915 1034,900 L1034,1034 L-10,1034 Z"/>
  <path d="M-10,975 C150,950 300,960 420,985 C560,955 800,950 1034,975" fill="none"/>
  <path d="M20,910 L34,850 L52,902 L70,836 L86,902 L106,858 L114,912 C80,922 50,922 20,910 Z"/>
  <path d="M900,905 L914,845 L932,898 L952,830 L966,898 L988,852 L996,908 C960,918 930,918 900,905 Z"/>
  <!-- mane -->
  <path d="{ringA}" stroke-width="8"/>
  <path d="{sepA}" fill="none"/>
  <path d="{ringB}"/>
  <path d="{sepB}" fill="none"/>
  <!-- ears -->
  <circle cx="372" cy="300" r="62"/>
  <circle cx="376" cy="306" r="30"/>
  <circle cx="652" cy="300" r="62"/>
  <circle cx="648" cy="306" r="30"/>
  <!-- face -->
  <path d="M512,272 C630,272 700,340 712,430 C726,530 700,610 640,660 C600,696 560,712 512,712 C464,712 424,696 384,660 C324,610 298,530 312,430 C324,340 394,272 512,272 Z" stroke-width="8"/>
  <path d="M472,292 C484,330 494,350 512,368 C530,350 540,330 552,292" fill="none"/>
  <path d="M392,400 C414,380 448,378 472,394" fill="none"/>
  <path d="M632,400 C610,380 576,378 552,394" fill="none"/>
  <ellipse cx="432" cy="452" rx="34" ry="42"/>
  <circle cx="434" cy="458" r="18"/>
  <ellipse cx="592" cy="452" rx="34" ry="42"/>
  <circle cx="590" cy="458" r="18"/>
  <ellipse cx="512" cy="662" rx="48" ry="30"/>
  <circle cx="464" cy="604" r="54"/>
  <circle cx="560" cy="604" r="54"/>
  <path d="M512,560 L512,626 C500,644 480,648 464,640 M512,626 C524,644 544,648 560,640" fill="none"/>
  <path d="M462,526 C462,502 562,502 562,526 C562,552 534,572 512,578 C490,572 462,552 462,526 Z"/>
  <path d="M416,590 L336,570 M414,612 L326,614 M420,634 L342,660 M608,590 L688,570 M610,612 L698,614 M604,634 L682,660" fill="none" stroke-width="5"/>
</g>
</svg>
'''
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'pictures', '17.svg'), 'w').write(svg)
