#!/usr/bin/env python3
"""Installs the build into a fresh prefix, checks that a desktop finds the program (binary, desktop
entry, icons in the hicolor sizes) and that the installed program runs on the installed assets.

usage: check_install.py BUILD_DIR
"""

import configparser
import os
import subprocess
import sys
import tempfile
from pathlib import Path


def main():
    build = Path(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="tinta-install-") as tmp:
        prefix = Path(tmp) / "prefix"
        subprocess.run(["cmake", "--install", str(build), "--prefix", str(prefix)], check=True,
                       stdout=subprocess.DEVNULL)
        expected = [
            "bin/tinta",
            "share/applications/tinta.desktop",
            "share/icons/hicolor/scalable/apps/tinta.svg",
            "share/tinta/assets/UI/logo.png",
            "share/tinta/assets/Lokalizacija/Engleski.xml",
        ] + [f"share/icons/hicolor/{s}x{s}/apps/tinta.png" for s in (48, 64, 128, 256, 512)]
        missing = [f for f in expected if not (prefix / f).is_file()]
        if missing:
            sys.exit(f"not installed: {', '.join(missing)}")

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(prefix / "share/applications/tinta.desktop", encoding="utf-8")
        desktop = entry["Desktop Entry"]
        for key, value in (("Type", "Application"), ("Exec", "tinta"), ("Icon", "tinta")):
            if desktop.get(key) != value:
                sys.exit(f"tinta.desktop: {key} is {desktop.get(key)!r}, not {value!r}")

        # Moved elsewhere, the program still finds the assets beside its own folder: drawing the start
        # screen once with the installed logo and once without it shows which assets it reads (the
        # build's own folder is still on disk and must not be what it uses).
        moved = Path(tmp) / "moved"
        prefix.rename(moved)
        script = Path(tmp) / "script.txt"
        script.write_text("wait 1\nshot start.png\n")
        env = {k: v for k, v in os.environ.items() if k != "TINTA_ASSETS"}

        def start_screen(name):
            shots = Path(tmp) / name
            result = subprocess.run([str(moved / "bin/tinta"), "--headless", "--script", str(script), "--data",
                                     str(Path(tmp) / "data" / name), "--shots", str(shots)],
                                    env=env, capture_output=True, text=True)
            if result.returncode != 0:
                sys.exit(f"the installed program failed: {result.stderr}")
            return (shots / "start.png").read_bytes()

        with_logo = start_screen("with-logo")
        (moved / "share/tinta/assets/UI/logo.png").unlink()
        if start_screen("without-logo") == with_logo:
            sys.exit("the installed program does not read the installed assets")
        print("installed and ran from", moved)


if __name__ == "__main__":
    main()
