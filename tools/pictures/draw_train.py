#!/usr/bin/env python3
"""Writes assets/pictures/18.svg: a steam locomotive pulling two carriages along a track."""
import os

def wheel(x, y, r):
    return f'<circle cx="{x}" cy="{y}" r="{r}"/>\n  <circle cx="{x}" cy="{y}" r="14"/>\n'
def carriage(x0):
    w = 240
    s = f'  <path d="M{x0-10},{528} Q{x0+w/2},{466} {x0+w+10},{528} Z"/>\n'
    s += f'  <rect x="{x0}" y="520" width="{w}" height="190" rx="8"/>\n'
    for i in range(3):
        s += f'  <rect x="{x0+22+i*72}" y="556" width="52" height="70" rx="6"/>\n'
    s += f'  <path d="M{x0},660 L{x0+w},660 M{x0},676 L{x0+w},676" fill="none"/>\n'
    s += f'  <rect x="{x0-8}" y="706" width="{w+16}" height="26" rx="4"/>\n'
    s += wheel(x0+60, 745, 36) + wheel(x0+w-60, 745, 36)
    return s
sleepers = ''.join(f'  <rect x="{x}" y="792" width="44" height="34" rx="3"/>\n' for x in range(-20, 1040, 86))
svg = f'''<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1024 1024" width="1024" height="1024">
<rect width="1024" height="1024" fill="#ffffff"/>
<g fill="#ffffff" stroke="#1e1e1e" stroke-width="7" stroke-linejoin="round" stroke-linecap="round">
  <!-- landscape -->
  <circle cx="150" cy="150" r="70"/>
  <path d="M238,150 L270,150 M226,194 L254,210 M194,226 L210,254 M150,238 L150,270 M106,226 L90,254 M74,194 L46,210 M62,150 L30,150 M74,106 L46,90 M106,74 L90,46 M150,62 L150,30 M194,74 L210,46 M226,106 L254,90" fill="none"/>
  <path d="M-10,620 C150,520 330,520 480,600 C620,510 820,500 1034,590 L1034,1034 L-10,1034 Z"/>
  <path d="M-10,780 L1034,780 L1034,1034 L-10,1034 Z"/>
  <path d="M90,930 L104,880 L120,922 L136,868 L150,922 L170,886 L176,934 C146,944 116,944 90,930 Z"/>
  <path d="M470,960 L484,910 L500,952 L516,898 L530,952 L550,916 L556,964 C526,974 496,974 470,960 Z"/>
  <path d="M820,920 L834,870 L850,912 L866,858 L880,912 L900,876 L906,924 C876,934 846,934 820,920 Z"/>
  <path d="M250,980 C280,960 320,962 340,980 Z M660,890 C690,872 730,874 750,890 Z"/>
  <!-- track -->
{sleepers}  <rect x="-10" y="776" width="1044" height="18"/>
  <!-- smoke -->
  <path d="M820,390 C800,370 820,340 850,350 C860,320 905,322 910,352 C935,352 945,385 920,398 C905,415 860,412 850,400 C835,408 815,402 820,390 Z"/>
  <path d="M700,300 C680,270 710,240 745,255 C760,220 815,225 820,260 C850,262 860,300 830,312 C815,335 760,330 748,316 C725,326 695,318 700,300 Z"/>
  <path d="M540,210 C520,180 555,150 590,165 C610,130 670,138 672,175 C705,178 712,218 680,228 C665,250 610,246 598,232 C572,242 535,232 540,210 Z"/>
  <!-- carriages -->
{carriage(30)}{carriage(318)}  <rect x="272" y="708" width="44" height="20" rx="4"/>
  <rect x="560" y="708" width="46" height="20" rx="4"/>
  <!-- locomotive -->
  <rect x="838" y="418" width="64" height="26" rx="5"/>
  <path d="M846,444 L894,444 L882,536 L858,536 Z"/>
  <path d="M752,534 C752,482 812,482 812,534 Z"/>
  <path d="M710,530 L905,530 C940,530 940,700 905,700 L710,700 Z" stroke-width="8"/>
  <path d="M770,530 L770,700 M840,530 L840,700" fill="none"/>
  <circle cx="928" cy="575" r="20"/>
  <rect x="600" y="432" width="120" height="278" rx="6" stroke-width="8"/>
  <rect x="584" y="410" width="152" height="32" rx="10"/>
  <rect x="624" y="470" width="72" height="82" rx="6"/>
  <path d="M600,600 L720,600" fill="none"/>
  <path d="M942,700 L996,772 L942,772 Z"/>
  <rect x="600" y="700" width="348" height="34" rx="4"/>
{wheel(660, 740, 44)}{wheel(770, 740, 44)}{wheel(880, 740, 44)}  <rect x="650" y="732" width="240" height="16" rx="8"/>
</g>
</svg>
'''
open(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'assets', 'pictures', '18.svg'), 'w').write(svg)
