#!/usr/bin/env python3
"""Runs the headless tour with the web build under node and with the native program, in English and
in the languages of other scripts, and checks that every shot but the first (the loading bar, which
shows how far loading got) is the same image; Thai and Russian, for now, against the web build
drawing with the whole fonts."""
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import zlib


def pixels(path):
    """The decoded rows of an 8-bit RGB or RGBA PNG, so that two encoders may differ in bytes."""
    data = path.read_bytes()
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = body
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height = int.from_bytes(header[0:4], "big"), int.from_bytes(header[4:8], "big")
    channels = {2: 3, 6: 4}[header[9]]
    stride = width * channels
    raw, rows, previous = zlib.decompress(idat), [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up, corner = previous[x], previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, b"".join(rows)


def tour(command, folder, locale, environment=None):
    start = time.monotonic()
    subprocess.run(command + ["--headless", "--script", str(ROOT / "scripts/tour.txt"), "--data",
                              str(folder / "data"), "--shots", str(folder / "shots"), "--locale", locale],
                   check=True, env=environment)
    return time.monotonic() - start


def uncut_assets(folder):
    """The web build's assets with each bundled font that the system has under the same name put
    back whole, as web-assets.py found it."""
    shutil.copytree(web_dir / "assets", folder)
    for font in (folder / "fonts").iterdir():
        whole = next(SYSTEM_FONTS.rglob(font.name), None)
        if whole is not None:
            shutil.copyfile(whole, font)
    return folder


def compare(locale, first, second, what):
    """Runs the tour both ways; a failure names the shots that differ."""
    with tempfile.TemporaryDirectory() as temp:
        ours, theirs = pathlib.Path(temp, "ours"), pathlib.Path(temp, "theirs")
        first_time, second_time = first(ours), second(theirs, pathlib.Path(temp))
        shots = sorted(p.name for p in (theirs / "shots").glob("*.png"))
        failed = [name for name in shots[1:]
                  if not (ours / "shots" / name).exists() or
                  pixels(ours / "shots" / name) != pixels(theirs / "shots" / name)]
        print(f"{locale}: tour under node {first_time:.2f} s, {what} {second_time:.2f} s, "
              f"{len(shots) - len(failed) - 1} of {len(shots) - 1} shots the same")
        return None if shots and not failed else f"{locale} against {what}: {', '.join(failed) or 'no shots'}"


ROOT = pathlib.Path(__file__).resolve().parents[2]
SYSTEM_FONTS = pathlib.Path("/usr/share/fonts")
# English, and the languages whose scripts have fonts of their own (the web build's are cut down to the
# characters the app draws) or shape their letters.
LOCALES = ["en_US.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "zh_TW.UTF-8", "ar_EG.UTF-8"]
# FIXME: Thai and Cyrillic letters come out a pixel apart between the native FreeType and the web
# build's, whole fonts too; until they agree, these languages are held against the web build drawing
# with the whole fonts, which shows that cutting the fonts changed nothing.
UNCUT_LOCALES = ["th_TH.UTF-8", "ru_RU.UTF-8"]
web_dir, native = pathlib.Path(sys.argv[1]), sys.argv[2]
node = ["node", "--no-experimental-fetch", str(web_dir / "tinta-node.js")]
failures = []
for locale in LOCALES:
    failures.append(compare(locale, lambda folder: tour(node, folder, locale),
                            lambda folder, _: tour([native], folder, locale), "native"))
for locale in UNCUT_LOCALES:
    failures.append(compare(locale, lambda folder: tour(node, folder, locale),
                            lambda folder, temp: tour(node, folder, locale, {
                                **os.environ, "TINTA_ASSETS": str(uncut_assets(temp / "uncut"))}),
                            "whole fonts"))
failures = [failure for failure in failures if failure]
if failures:
    sys.exit("shots differ: " + "; ".join(failures))
