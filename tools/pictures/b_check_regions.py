#!/usr/bin/env python3
"""Measures the colourable regions of rendered line-art pictures.

For each SVG it renders 1024 and 512 px PNGs with rsvg-convert and reports, per size, the
number of 4-connected areas of pixels whose mean grey is above the fill boundary (0.3) and the
smallest of them. It also labels the page after the hardening the painting engine applies (every
pixel with mean grey at most 0.4, or 0.85 on small screens, becomes a line): acute corners then
leave islands smaller than a fingertip, and their near-white pixels must not keep a fully
coloured page from counting as complete. Exit status 1 when a picture misses the bar.

Usage: b_check_regions.py [--keep DIR] FILE.svg ...
"""
import os
import re
import struct
import subprocess
import sys
import tempfile
import zlib

MIN_REGIONS, MAX_REGIONS = 25, 120
MIN_REGION_PIXELS = 150
# A picture is complete with at most this many pixels of r+g+b >= NEAR_WHITE_SUM left.
MAX_WHITE_LEFT = 20
NEAR_WHITE_SUM = 753
LARGE_SCREEN_HARDENING = 0.4
FILL_BOUNDARY = 0.3
SMALL_SCREEN_HARDENING = 0.85


def DecodePng(path):
    """Returns (width, height, rows) of an 8-bit RGB(A) PNG; each row lists the r+g+b sums."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
        pos += 12 + length
    width, height, depth, colourType, _, _, interlace = header
    if depth != 8 or colourType not in (2, 6) or interlace:
        raise ValueError(f"{path}: unsupported PNG layout")
    bpp = 4 if colourType == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind = raw[start]
        line = bytearray(raw[start + 1:start + 1 + stride])
        if kind == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, prev))
        elif kind == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif kind == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        # The opaque white page rectangle must leave no see-through pixel.
        if bpp == 4 and line[3::4].count(255) != width:
            raise ValueError(f"{path}: transparent pixels in row {y}; is the white page missing?")
        rows.append([r + g + b for r, g, b in zip(line[0::bpp], line[1::bpp], line[2::bpp])])
        prev = line
    return width, height, rows


def LabelRegions(rows, threshold):
    """Returns (pixel count, near-white pixel count, (x, y) of a pixel), largest first, of the
    4-connected areas above threshold."""
    # Open pixel: (r+g+b)/3/255 > threshold, i.e. r+g+b > threshold*765.
    limit = threshold * 765
    parent, sizes, whites, where, prevRuns = [], [], [], [], []

    def Find(a):
        while parent[a] != a:
            parent[a] = parent[parent[a]]
            a = parent[a]
        return a

    openRun = re.compile(b"\x01+")
    for y, row in enumerate(rows):
        mask = bytes(1 if s > limit else 0 for s in row)
        white = bytes(1 if s >= NEAR_WHITE_SUM else 0 for s in row)
        runs, j = [], 0
        for m in openRun.finditer(mask):
            s, e = m.start(), m.end()
            label = len(parent)
            parent.append(label)
            sizes.append(e - s)
            whites.append(white.count(1, s, e))
            where.append((s, y))
            while j < len(prevRuns) and prevRuns[j][1] <= s:
                j += 1
            k = j
            while k < len(prevRuns) and prevRuns[k][0] < e:
                ra, rb = Find(prevRuns[k][2]), Find(label)
                if ra != rb:
                    parent[rb] = ra
                k += 1
            runs.append((s, e, label))
        prevRuns = runs
    totals = {}
    for label, size in enumerate(sizes):
        root = Find(label)
        total = totals.setdefault(root, [0, 0])
        total[0] += size
        total[1] += whites[label]
    return sorted(((size, white, where[root]) for root, (size, white) in totals.items()), reverse=True)


def Render(svg, size, outDir):
    png = os.path.join(outDir, f"{os.path.splitext(os.path.basename(svg))[0]}_{size}.png")
    subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), svg, "-o", png], check=True)
    return png


def Measure(svg, outDir):
    report, ok = [], True
    counts = {}
    for size in (1024, 512):
        _, _, rows = DecodePng(Render(svg, size, outDir))
        regions = LabelRegions(rows, FILL_BOUNDARY)
        inner = regions[1:]
        count = len(inner)
        counts[size] = count
        smallest = inner[-1][0] if inner else 0
        report.append(f"{size}: {count} regions, smallest {smallest}")
        if size == 1024:
            if not MIN_REGIONS <= count <= MAX_REGIONS:
                ok = False
                report.append("region count out of range")
            tiny = [f"{s}@{x},{y}" for s, _, (x, y) in inner if s < MIN_REGION_PIXELS]
            if tiny:
                ok = False
                report.append(f"{len(tiny)} regions below {MIN_REGION_PIXELS} px: {tiny[:8]}")
        else:
            if abs(count - counts[1024]) > 0.1 * counts[1024]:
                ok = False
                report.append("512 px count differs by more than 10 %")
        # islands below a fingertip (corner slivers left by hardening) are never filled
        hardened = LabelRegions(rows, LARGE_SCREEN_HARDENING if size == 1024 else SMALL_SCREEN_HARDENING)
        tap = MIN_REGION_PIXELS * size * size // (1024 * 1024)
        left = sum(r[1] for r in hardened if r[0] < tap)
        report.append(f"{left} near-white px out of reach")
        if left > MAX_WHITE_LEFT:
            ok = False
            report.append("too many near-white pixels no tap can reach")
    return ok, "; ".join(report)


def main(argv):
    keep = None
    if len(argv) > 2 and argv[1] == "--keep":
        keep = argv[2]
        argv = argv[2:]
    files = argv[1:]
    if not files:
        print(__doc__)
        return 2
    allOk = True
    with tempfile.TemporaryDirectory() as tmp:
        outDir = keep or tmp
        os.makedirs(outDir, exist_ok=True)
        for svg in files:
            ok, text = Measure(svg, outDir)
            allOk &= ok
            print(f"{'ok  ' if ok else 'FAIL'} {os.path.basename(svg)}: {text}")
    return 0 if allOk else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
