#!/usr/bin/python3
"""Prepares the browser build's assets from the native build's, smaller but drawing and playing the
same: the bundled fonts keep only the characters the app can draw, the PNGs are recompressed
losslessly and the sounds are encoded as MP3. The slow results are kept by content hash in a cache
outside the tree, so a second run, or a fresh clone on the same machine, only copies.

Usage: web-assets.py NATIVE_ASSETS OUT_ASSETS [CACHE_DIR]
(Debian's python3: fontTools and Pillow come from its packages.)"""
import concurrent.futures
import hashlib
import io
import logging
import os
import pathlib
import re
import subprocess
import sys
import tempfile
import time
import unicodedata
import wave
import xml.etree.ElementTree

import fontTools
from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont
from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[1]
SYSTEM_FONTS = pathlib.Path("/usr/share/fonts")
THAI_DICTIONARY = pathlib.Path("/usr/share/libthai/thbrk.tri")

# The files fontconfig picks on the desktop, and the names BundledFontFinder opens them by. Of the CJK
# collection the app only ever opens the Traditional Chinese face, so that face goes alone.
FONTS = [
    ("truetype/dejavu/DejaVuSans-Bold.ttf", 0, "DejaVuSans-Bold.ttf"),
    ("truetype/noto/NotoSansArabic-Bold.ttf", 0, "NotoSansArabic-Bold.ttf"),
    ("truetype/tlwg/Loma-Bold.ttf", 0, "Loma-Bold.ttf"),
    ("opentype/noto/NotoSansCJK-Bold.ttc", 3, "NotoSansCJKtc-Bold.otf"),
]

# FreeType's auto-hinter (light hinting of TrueType outlines) measures a face's blue zones and stem
# widths on these characters of each script; without them every glyph of that script would be hinted
# differently.
AUTOHINTER_CHARACTERS = (
    "THEZOCQSLUfijkdbhuvxzoesnrcpqgyO0"
    "БВЕПЗОСЭШхпншезосруфО"
    "ΓΒΕΖΘΟΩΔΞβθδζλξαειοπστωγημρφχψ"
    "اإلكطظتثـح"
    "บเแอกาปษฯยฮฝฟโใไฎฏฤฦญฐ๐๑๓ๅ"
)
# Characters the shapers may put in on their own: HarfBuzz's dotted circle for a stray mark, the
# Thai fonts' shifted marks, the Arabic-Indic digits the Arabic tables' numbers are drawn with.
SHAPER_CHARACTERS = "\u25CC" + "".join(map(chr, range(0xF700, 0xF721))) + "".join(map(chr, range(0x0660, 0x066A)))
ARABIC_PRESENTATION_FORMS = [*range(0xFB50, 0xFC00), *range(0xFE70, 0xFF00)]

MP3_OPTIONS = ["-V", "2", "--noreplaygain"]
# Each clip is encoded with this many samples of its own end before it and of its start after it, so
# the encoder sees a loop as one seamless signal; the page plays the window between them.
WRAP_SAMPLES = 2304

PNG_OPTIONS = ["-o2", "-strip", "all"]

CACHE_VERSION = "2"


def log(text):
    print(f"web-assets: {text}", file=sys.stderr)


# Characters

def table_text(path):
    """Every text and attribute value of an XML table, entities resolved."""
    parts = []
    for element in xml.etree.ElementTree.parse(path).iter():
        parts.append(element.text or "")
        parts.append(element.tail or "")
        parts.extend(element.attrib.values())
    return "".join(parts)


def source_characters(source):
    """The non-ASCII characters the code writes itself, as UTF-8 or as \\u escapes."""
    found = set()
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        text = path.read_text(encoding="utf-8")
        found.update(c for c in text if ord(c) > 0x7E)
        for escape in re.findall(r"\\u([0-9A-Fa-f]{4})|\\U([0-9A-Fa-f]{8})", text):
            found.add(chr(int(escape[0] or escape[1], 16)))
    return found


def with_forms(characters):
    """The characters and what the shapers may turn them into: the composed and decomposed forms
    HarfBuzz picks between (and Thai's sara am split), and the Arabic presentation forms of the
    letters FriBidi joins."""
    text = "".join(sorted(characters))
    found = set(text)
    for form in ("NFC", "NFD", "NFKD"):
        found.update(unicodedata.normalize(form, text))
    for code in ARABIC_PRESENTATION_FORMS:
        parts = unicodedata.decomposition(chr(code)).split()
        letters = [chr(int(part, 16)) for part in parts if not part.startswith("<")]
        if letters and all(letter in found for letter in letters):
            found.add(chr(code))
    return found


def drawn_characters(assets, source):
    """Every character the app can draw: all of its text tables, printable ASCII and Latin-1, what the
    code writes itself, and what the shapers and the hinter need beside them."""
    characters = {chr(c) for c in range(0x20, 0x7F)} | {chr(c) for c in range(0xA0, 0x100)}
    for table in sorted(assets.rglob("*.xml")):
        characters.update(table_text(table))
    characters |= source_characters(source)
    characters.update(AUTOHINTER_CHARACTERS + SHAPER_CHARACTERS)
    return {ord(c) for c in with_forms(characters) if unicodedata.category(c) != "Cc"}


# Cached work

def cache_key(kind, *parts):
    digest = hashlib.sha256(f"{kind} {CACHE_VERSION}".encode())
    for part in parts:
        digest.update(hashlib.sha256(part).digest())
    return digest.hexdigest()


def cached(cache, key, suffix, make):
    """The bytes made for key, from the cache when they are there; made and kept otherwise."""
    path = cache / f"{key}{suffix}"
    if path.exists():
        return path.read_bytes(), True
    data = make()
    cache.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=cache, delete=False) as temp:
        temp.write(data)
    os.replace(temp.name, path)
    return data, False


# Fonts

def load_face(source, index):
    if source.suffix == ".ttc":
        return TTCollection(str(source), lazy=False).fonts[index]
    return TTFont(str(source), lazy=False)


def cut(font, codepoints):
    """The font cut down to the code points, with its hinting and every layout feature kept."""
    # Tables no browser font reader uses (FontForge's time stamp) go without a word.
    logging.getLogger("fontTools.subset").setLevel(logging.ERROR)
    options = subset.Options()
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.legacy_kern = True
    options.prune_unicode_ranges = False
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codepoints)
    subsetter.subset(font)
    return font


def subset_font(source, index, codepoints):
    """The face with the code points and the glyphs their shaping reaches. A reached glyph that has a
    code point of its own (a ligature such as fi, an Arabic presentation form) keeps it: the
    auto-hinter hints a glyph by the script its code point belongs to, and one without any
    differently."""
    reverse = {}
    for code, glyph in load_face(source, index).getBestCmap().items():
        reverse.setdefault(glyph, set()).add(code)
    while True:
        font = cut(load_face(source, index), codepoints)
        reached = set().union(*(reverse.get(glyph, set()) for glyph in font.getGlyphOrder()))
        if reached <= codepoints:
            break
        codepoints = codepoints | reached
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def prepare_font(cache, source, index, codepoints):
    key = cache_key("font", source.read_bytes(), str(index).encode(), fontTools.version.encode(),
                    ",".join(map(str, sorted(codepoints))).encode())
    return cached(cache, key, ".font", lambda: subset_font(source, index, codepoints))


# PNGs

def loaded_texture(data):
    """What the app's decoder makes of a PNG: 8-bit RGB, or RGBA where the file has alpha or tRNS."""
    image = Image.open(io.BytesIO(data))
    alpha = image.mode in ("RGBA", "LA", "PA") or "transparency" in image.info
    image = image.convert("RGBA" if alpha else "RGB")
    return image.mode, image.size, image.tobytes()


def optimise_png(data):
    """The smaller of the file and optipng's lossless rewrite of it that loads as the same texture.
    A fully opaque RGBA picture would lose its alpha channel, so it keeps its colour type."""
    texture = loaded_texture(data)
    with tempfile.TemporaryDirectory() as temp:
        source, out = pathlib.Path(temp, "in.png"), pathlib.Path(temp, "out.png")
        source.write_bytes(data)
        for extra in ([], ["-nc"]):
            out.unlink(missing_ok=True)
            subprocess.run(["optipng", "-quiet", *PNG_OPTIONS, *extra, "-out", str(out), str(source)],
                           check=True)
            smaller = out.read_bytes()
            if loaded_texture(smaller) == texture:
                return smaller if len(smaller) < len(data) else data
    return data


def prepare_png(cache, data):
    return cached(cache, cache_key("png", data, " ".join(PNG_OPTIONS).encode()), ".png",
                  lambda: optimise_png(data))


# Sounds

def wrapped_wav(data):
    """The WAV with WRAP_SAMPLES of its own end before it and of its start after it."""
    with wave.open(io.BytesIO(data)) as clip:
        params = clip.getparams()
        frames = clip.readframes(params.nframes)
    size = params.nchannels * params.sampwidth
    count = len(frames) // size
    if count == 0:
        raise ValueError("the clip has no samples")
    sample = lambda i: frames[(i % count) * size:(i % count + 1) * size]
    before = b"".join(sample(i) for i in range(-WRAP_SAMPLES, 0))
    after = b"".join(sample(i) for i in range(WRAP_SAMPLES))
    out = io.BytesIO()
    with wave.open(out, "wb") as wrapped:
        wrapped.setparams(params)
        wrapped.writeframes(before + frames + after)
    return out.getvalue()


def encode_mp3(data):
    with tempfile.TemporaryDirectory() as temp:
        source, out = pathlib.Path(temp, "in.wav"), pathlib.Path(temp, "out.mp3")
        source.write_bytes(wrapped_wav(data))
        subprocess.run(["lame", "--quiet", *MP3_OPTIONS, str(source), str(out)], check=True)
        return out.read_bytes()


def prepare_sound(cache, data):
    key = cache_key("mp3", data, " ".join(MP3_OPTIONS).encode(), str(WRAP_SAMPLES).encode())
    return cached(cache, key, ".mp3", lambda: encode_mp3(data))


# The folder

def copy_file(_cache, data):
    return data, True


def plan(native, codepoints):
    """(output name, job) for every file of the web build's assets; a job takes the cache and gives
    the file's bytes and whether they came from the cache."""
    jobs = []
    for path in sorted(p for p in native.rglob("*") if p.is_file()):
        name = path.relative_to(native).as_posix()
        if path.suffix == ".png":
            jobs.append((name, (prepare_png, path.read_bytes())))
        elif path.suffix == ".wav":
            jobs.append((name[:-4] + ".mp3", (prepare_sound, path.read_bytes())))
        else:
            jobs.append((name, (copy_file, path.read_bytes())))
    for source, index, name in FONTS:
        jobs.append((f"fonts/{name}", (prepare_font, SYSTEM_FONTS / source, index, codepoints)))
    jobs.append(("libthai/thbrk.tri", (copy_file, THAI_DICTIONARY.read_bytes())))
    return jobs


def run_job(cache, job):
    function, *arguments = job
    return function(cache, *arguments)


def write_folder(out, files):
    """Makes out hold exactly these files; an unchanged file is not rewritten, so the page's data
    file is only packed again when something in it changed."""
    for name, data in files.items():
        path = out / name
        if path.is_file() and path.stat().st_size == len(data) and path.read_bytes() == data:
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
    for path in sorted(out.rglob("*"), reverse=True):
        relative = path.relative_to(out).as_posix()
        if path.is_file() and relative not in files:
            path.unlink()
        elif path.is_dir() and not any(path.iterdir()):
            path.rmdir()


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    native, out = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    cache = pathlib.Path(sys.argv[3]) if len(sys.argv) == 4 else pathlib.Path(
        os.environ.get("XDG_CACHE_HOME", pathlib.Path.home() / ".cache"), "tinta-web", "assets")
    if not native.is_dir():
        sys.exit(f"web-assets: no assets folder at {native}")
    start = time.monotonic()
    jobs = plan(native, drawn_characters(native, ROOT / "src"))
    workers = min(4, len(os.sched_getaffinity(0)))
    files, made = {}, 0
    with concurrent.futures.ProcessPoolExecutor(workers) as pool:
        # The CJK face takes longest: started first, it runs beside everything else.
        order = sorted(jobs, key=lambda job: not job[0].endswith(".otf"))
        results = pool.map(run_job, [cache] * len(order), [job for _, job in order])
        for (name, _), (data, from_cache) in zip(order, results):
            files[name] = data
            made += 0 if from_cache else 1
    out.mkdir(parents=True, exist_ok=True)
    write_folder(out, files)
    log(f"{len(files)} files in {out}, {made} made anew, {time.monotonic() - start:.1f} s")


if __name__ == "__main__":
    main()
