#!/usr/bin/python3
"""Checks that the web build's bundled fonts can draw every character of every text table: a letter
of Arabic, Thai or CJK script must be in its own face (the one the app draws that script with), an
Arabic letter with the joining forms it is drawn with, any other character in at least one face. Fonts are cut down to what the app draws, so a translation
whose characters the cut or the fonts miss would otherwise show boxes without a word.
Usage: check_fonts.py WEB_ASSETS (Debian's python3, for fontTools)"""
import pathlib
import re
import sys
import unicodedata
import xml.etree.ElementTree

from fontTools import unicodedata as scripts
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
FINDER = ROOT / "src/platform/text/internal/BundledFontFinder.cpp"
FACES = ["Latin", "Arabic", "Thai", "Cjk"]  # FontFace's order, which the finder's table follows
DEDICATED = {"Arab": "Arabic", "Thai": "Thai", "Hani": "Cjk", "Hira": "Cjk", "Kana": "Cjk", "Hang": "Cjk",
             "Bopo": "Cjk"}


def bundled_fonts(folder):
    """The character map of each face, from the files and face indices BundledFontFinder opens."""
    files = re.findall(r'\{"([^"]+)", (\d+)\}', FINDER.read_text(encoding="utf-8"))
    if len(files) != len(FACES):
        sys.exit(f"expected {len(FACES)} faces in {FINDER.name}, found {len(files)}")
    return {face: set(TTFont(folder / name, fontNumber=int(index)).getBestCmap())
            for face, (name, index) in zip(FACES, files)}


def joining_forms(c):
    """The presentation forms FriBidi may draw an Arabic letter with: those Unicode decomposes to it."""
    return [chr(code) for code in [*range(0xFB50, 0xFC00), *range(0xFE70, 0xFF00)]
            if unicodedata.decomposition(chr(code)).split()[1:] == [f"{ord(c):04X}"]]


def table_characters(path):
    characters = set()
    for element in xml.etree.ElementTree.parse(path).iter():
        characters.update(element.text or "")
    return {c for c in characters if not c.isspace() and unicodedata.category(c) not in ("Cc", "Cf")}


def main():
    assets = pathlib.Path(sys.argv[1])
    fonts = bundled_fonts(assets / "fonts")
    tables = sorted(assets.rglob("*.xml"))
    problems = []
    for table in tables:
        drawn = table_characters(table)
        drawn |= {form for c in drawn if scripts.script(c) == "Arab" for form in joining_forms(c)}
        for c in sorted(drawn):
            face = DEDICATED.get(scripts.script(c))
            if face is not None and ord(c) not in fonts[face]:
                problems.append(f"{table.relative_to(assets)}: {c} (U+{ord(c):04X}) is not in the {face} face")
            elif face is None and not any(ord(c) in cmap for cmap in fonts.values()):
                problems.append(f"{table.relative_to(assets)}: {c} (U+{ord(c):04X}) is in no bundled face")
    if not tables:
        sys.exit(f"no text tables in {assets}")
    if problems:
        sys.exit("characters the web build would draw as boxes:\n" + "\n".join(problems))
    print(f"every character of {len(tables)} text tables is in its bundled face")


if __name__ == "__main__":
    main()
