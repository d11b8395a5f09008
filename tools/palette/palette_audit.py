#!/usr/bin/env python3
"""Prints, for normal and each simulated colour vision, the pairs of pens on one palette page that fall below
ΔE00 3 (one colour to that eye), and how many pens have such a near-twin on their page.

The pens come from src/paintscreen/PaletteColors.cpp: 22 pages of standard pens, then 12 pages of
shades, ten pens a page.

  palette_audit.py            counts per simulation and every pair
  palette_audit.py --counts   the counts only
  palette_audit.py --whole    also across the whole palette: pairs clearly apart in normal vision
                              (ΔE00 ≥ 10) that fall below 3
"""

import re
import sys
from pathlib import Path

from colour_science import SIMULATIONS, ciede2000, lab, simulate

ROOT = Path(__file__).resolve().parent.parent.parent
PER_PAGE = 10
THRESHOLD = 3.0
CLEARLY_APART = 10.0


def read_pages():
    source = (ROOT / "src/paintscreen/PaletteColors.cpp").read_text(encoding="utf-8")
    tables = re.findall(r"std::array<Color32, (\w+)> (\w+) = \{\{(.*?)\}\};", source, re.S)
    pages = []
    for _, name, body in tables:
        colours = [int(h, 16) for h in re.findall(r"Rgb\(0x([0-9A-Fa-f]{6})\)", body)]
        rgb = [(c >> 16, (c >> 8) & 255, c & 255) for c in colours]
        family = "standard" if name.startswith("standard") else "shades"
        for start in range(0, len(rgb), PER_PAGE):
            pages.append((f"{family} page {start // PER_PAGE}", rgb[start:start + PER_PAGE]))
    if not pages:
        sys.exit("palette_audit: no palette tables found in PaletteColors.cpp")
    return pages


def audit(pages, matrix):
    pairs, twinned = [], set()
    for title, pens in pages:
        seen = [lab(simulate(matrix, p)) for p in pens]
        for i in range(len(pens)):
            for j in range(i + 1, len(pens)):
                d = ciede2000(seen[i], seen[j])
                if d < THRESHOLD:
                    pairs.append((title, i, j, pens[i], pens[j], d))
                    twinned.update({(title, i), (title, j)})
    return pairs, len(twinned)


def audit_whole(pages, matrix):
    pens = [p for _, page in pages for p in page]
    normal = [lab(p) for p in pens]
    seen = [lab(simulate(matrix, p)) for p in pens]
    pairs, twinned = 0, set()
    for i in range(len(pens)):
        for j in range(i + 1, len(pens)):
            if ciede2000(seen[i], seen[j]) < THRESHOLD and ciede2000(normal[i], normal[j]) >= CLEARLY_APART:
                pairs += 1
                twinned.update({i, j})
    return pairs, len(twinned)


def hex_of(rgb):
    return "#%02X%02X%02X" % rgb


def main():
    counts_only = "--counts" in sys.argv[1:]
    whole = "--whole" in sys.argv[1:]
    pages = read_pages()
    pens = sum(len(p) for _, p in pages)
    print(f"{pens} pens on {len(pages)} pages; pairs on one page below ΔE00 {THRESHOLD:g}")
    # Normal vision first, as the baseline the simulations add to.
    identity = [[1, 0, 0], [0, 1, 0], [0, 0, 1]]
    for name, matrix in [("normal", identity), *SIMULATIONS.items()]:
        pairs, twinned = audit(pages, matrix)
        print(f"{name}: {len(pairs)} pairs, {twinned} pens with a near-twin")
        if whole and matrix is not identity:
            across, lost = audit_whole(pages, matrix)
            print(f"  whole palette: {across} pairs apart in normal vision, {lost} pens with a near-twin")
        if counts_only:
            continue
        for title, i, j, a, b, d in pairs:
            print(f"  {title}: pen {i} {hex_of(a)} ~ pen {j} {hex_of(b)}  ΔE00 {d:.2f}")


if __name__ == "__main__":
    main()
