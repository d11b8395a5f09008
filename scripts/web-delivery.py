#!/usr/bin/env python3
"""Splits the web build's assets into what the first screen needs and what the page fetches after it.

Usage: web-delivery.py ASSETS PACKED SITE

PACKED becomes ASSETS without the later folders (the page packs it into index.data), SITE/assets
holds the files of the later folders, and PACKED/delivery.tsv lists them (path, content hash) in
the order the page fetches them: the short
sounds, then each picture at both sizes in the library's order, the filters' previews, the music
and the full filters. A screen that waits for a file has it fetched first.
"""
import hashlib
import re
import shutil
import sys
from pathlib import Path

LATER = ("Sounds", "SmallImages", "Images", "photoEffectsPreview", "photoEffects")


def number(path):
    match = re.match(r"(\d+)", path.stem)
    return int(match.group(1)) if match else 1 << 30


def rank(assets, relative):
    folder = relative.parts[0]
    if folder == "Sounds":
        return (3, 0, 0) if relative.stem == "music" else (0, (assets / relative).stat().st_size, 0)
    if folder in ("SmallImages", "Images"):
        return (1, number(relative), folder != "SmallImages")
    return (2 if folder == "photoEffectsPreview" else 4, number(relative), 0)


def main():
    assets, packed, site = (Path(arg) for arg in sys.argv[1:4])
    later_dir = site / "assets"
    for folder in (packed, later_dir):
        shutil.rmtree(folder, ignore_errors=True)
    shutil.copytree(assets, packed, ignore=lambda folder, names: LATER if Path(folder) == assets else ())
    files = [p.relative_to(assets) for folder in LATER for p in (assets / folder).rglob("*") if p.is_file()]
    files.sort(key=lambda p: (rank(assets, p), str(p)))
    lines = []
    for relative in files:
        source = assets / relative
        digest = hashlib.sha256(source.read_bytes()).hexdigest()[:16]
        target = later_dir / relative
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(source, target)
        lines.append(f"{relative.as_posix()}\t{digest}\n")
    (packed / "delivery.tsv").write_text("".join(lines))


if __name__ == "__main__":
    main()
