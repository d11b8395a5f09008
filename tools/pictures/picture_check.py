#!/usr/bin/env python3
"""Checks line-art pictures the way the colouring engine will see them.

Renders each SVG with rsvg-convert at 1024 and 512 pixels and reports, per picture: the number of
enclosed regions, the smallest ones (with their place, so a gap or a sliver can be found and
fixed), the region count at 512 and the near-white pixels left after filling every region a finger
can reach. Exits with 1 when a picture misses the bar that tests/content/PictureRegionsTest.cpp holds.

  tools/pictures/picture_check.py                 all assets/pictures/*.svg
  tools/pictures/picture_check.py 3 7 12          only those numbers
  tools/pictures/picture_check.py --map 3         also writes /tmp/regions-3.png (and -512.png), regions in colours
"""
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from collections import deque

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
PICTURES = os.path.join(ROOT, "assets", "pictures")

MIN_REGIONS, MAX_REGIONS = 25, 120
MIN_AREA_1024 = 150  # pixels; smaller than a fingertip at full zoom
SMALL_COUNT_TOLERANCE = 0.10
MAX_NEAR_WHITE = 20  # the app's completion bar
# A pixel is part of a region when (r+g+b)/3/255 > 0.3, i.e. r+g+b >= 230.
REGION_SUM = 230
# The app hardens its line art before filling: mean <= 0.4 (large screens) or 0.85 (small) goes black.
HARDEN = {1024: 0.4, 512: 0.85}


def decode_png(path):
    """Returns (width, height, list of r+g+b per pixel, top-down) for 8-bit RGB/RGBA PNGs."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path
    pos, idat, width = 8, [], 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
            assert depth == 8 and ctype in (2, 6) and interlace == 0, "unsupported PNG " + path
            bpp = 4 if ctype == 6 else 3
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    prev = bytearray(stride)
    sums = []
    for y in range(height):
        start = y * (stride + 1)
        ftype = raw[start]
        row = bytearray(raw[start + 1:start + 1 + stride])
        if ftype == 1:
            for i in range(bpp, stride):
                row[i] = (row[i] + row[i - bpp]) & 255
        elif ftype == 2:
            for i in range(stride):
                row[i] = (row[i] + prev[i]) & 255
        elif ftype == 3:
            for i in range(stride):
                left = row[i - bpp] if i >= bpp else 0
                row[i] = (row[i] + ((left + prev[i]) >> 1)) & 255
        elif ftype == 4:
            for i in range(stride):
                a = row[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                row[i] = (row[i] + pred) & 255
        sums.extend(row[i] + row[i + 1] + row[i + 2] for i in range(0, stride, bpp))
        prev = row
    return width, height, sums


def label(width, height, inside):
    """4-connected labels of the pixels where inside[i] is true; returns (labels, areas)."""
    labels = [-1] * (width * height)
    areas = []
    for seed in range(width * height):
        if not inside[seed] or labels[seed] >= 0:
            continue
        region = len(areas)
        labels[seed] = region
        queue = deque([seed])
        area = 0
        while queue:
            i = queue.popleft()
            area += 1
            x = i % width
            for n in (i - 1 if x > 0 else -1, i + 1 if x + 1 < width else -1, i - width, i + width):
                if 0 <= n < width * height and inside[n] and labels[n] < 0:
                    labels[n] = region
                    queue.append(n)
        areas.append(area)
    return labels, areas


def analyse(png, size):
    width, height, sums = decode_png(png)
    assert (width, height) == (size, size), f"{png} is {width}x{height}"
    plain_labels, plain_areas = label(width, height, [s >= REGION_SUM for s in sums])
    # As the app sees it: hardened line art bounds the fill, a tappable region is filled with a
    # mid colour, and whatever stays near white counts against completion.
    limit = HARDEN[size] * 3 * 255
    hard_labels, hard_areas = label(width, height, [s > limit for s in sums])
    tappable = MIN_AREA_1024 * size * size // (1024 * 1024)
    near_white = sum(1 for i, s in enumerate(sums)
                     if s >= 753 and (hard_labels[i] < 0 or hard_areas[hard_labels[i]] < tappable))
    untappable = [(a, b) for a, b in small_regions(hard_labels, hard_areas, width, tappable) if a > 0]
    return plain_labels, plain_areas, near_white, untappable, hard_labels


def small_regions(labels, areas, width, limit):
    boxes = {}
    for i, r in enumerate(labels):
        if r >= 0 and areas[r] < limit:
            x, y = i % width, i // width
            b = boxes.setdefault(r, [x, y, x, y])
            b[0], b[1], b[2], b[3] = min(b[0], x), min(b[1], y), max(b[2], x), max(b[3], y)
    return [(areas[r], b) for r, b in sorted(boxes.items(), key=lambda kv: areas[kv[0]])]


def write_map(path, labels, width):
    """Writes the regions as a PNG, each in its own colour, lines dark."""
    palette = [((r * 97) % 200 + 40, (r * 57) % 200 + 40, (r * 151) % 200 + 40) for r in range(max(labels) + 1)]
    rows = bytearray()
    for y in range(len(labels) // width):
        rows.append(0)
        for r in labels[y * width:(y + 1) * width]:
            rows.extend((20, 20, 20) if r < 0 else palette[r])

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", width, len(labels) // width, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
        f.write(chunk(b"IEND", b""))


def check(svg, number, want_map):
    with tempfile.TemporaryDirectory() as tmp:
        renders = {}
        for size in (1024, 512):
            out = os.path.join(tmp, f"{size}.png")
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o", out, svg], check=True)
            renders[size] = analyse(out, size)
    labels, areas, white_big, untappable_big, _ = renders[1024]
    _, areas_small, white_small, untappable_small, hard_small = renders[512]
    problems = []
    if not MIN_REGIONS <= len(areas) <= MAX_REGIONS:
        problems.append(f"{len(areas)} regions")
    tiny = small_regions(labels, areas, 1024, MIN_AREA_1024)
    if tiny:
        problems.append("small regions " + ", ".join(f"{a}px@({b[0]},{b[1]})-({b[2]},{b[3]})" for a, b in tiny[:8]))
    if abs(len(areas_small) - len(areas)) > SMALL_COUNT_TOLERANCE * len(areas):
        problems.append(f"{len(areas_small)} regions at 512")
    if white_big > MAX_NEAR_WHITE or white_small > MAX_NEAR_WHITE:
        problems.append(f"near-white left {white_big} (1024) / {white_small} (512)")
        for size, regions in ((1024, untappable_big), (512, untappable_small)):
            if regions:
                problems.append(f"untappable at {size}: " + ", ".join(
                    f"{a}px@({b[0]},{b[1]})-({b[2]},{b[3]})" for a, b in regions[:8]))
    smallest = min(areas)
    print(f"{number:>3}: {len(areas):3} regions (512: {len(areas_small):3}), smallest {smallest:5}px, "
          f"near-white left {white_big}/{white_small}  {'OK' if not problems else 'FAIL: ' + '; '.join(problems)}")
    if want_map:
        write_map(f"/tmp/regions-{number}.png", labels, 1024)
        write_map(f"/tmp/regions-{number}-512.png", hard_small, 512)
    return not problems


def main(args):
    want_map = "--map" in args
    numbers = [a for a in args if a != "--map"]
    if not numbers:
        numbers = sorted((f[:-4] for f in os.listdir(PICTURES) if f.endswith(".svg") and f[:-4].isdigit()), key=int)
    ok = True
    for n in numbers:
        ok &= check(os.path.join(PICTURES, f"{n}.svg"), int(n), want_map)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
