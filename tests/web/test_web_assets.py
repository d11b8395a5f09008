#!/usr/bin/python3
"""The web build's asset preparation (scripts/web-assets.py): what it makes smaller must load, shape and
loop as the original does. Run with Debian's python3: python3 -m unittest tests/web/test_web_assets.py"""
import importlib.util
import io
import pathlib
import tempfile
import unittest
import wave

from fontTools.ttLib import TTFont
from PIL import Image

ROOT = pathlib.Path(__file__).resolve().parents[2]
script = importlib.util.spec_from_file_location("web_assets", ROOT / "scripts/web-assets.py")
web_assets = importlib.util.module_from_spec(script)
script.loader.exec_module(web_assets)


def png(mode, pixels, size=(16, 16), **info):
    out = io.BytesIO()
    Image.new(mode, size, pixels).save(out, "PNG", **info)
    return out.getvalue()


class Pngs(unittest.TestCase):
    def test_the_texture_stays_the_same(self):
        striped = Image.new("RGB", (64, 64), (200, 200, 200))
        for x in range(0, 64, 4):
            striped.paste((x * 4, x * 4, x * 4), (x, 0, x + 2, 64))
        grey = io.BytesIO()
        striped.save(grey, "PNG", compress_level=0)
        cases = {
            "grey picture in RGB": grey.getvalue(),
            "opaque RGBA keeps its alpha channel": png("RGBA", (10, 20, 30, 255)),
            "RGBA with see-through pixels": png("RGBA", (10, 20, 30, 0)),
            "RGB with a transparent colour": png("RGB", (10, 20, 30), transparency=(10, 20, 30)),
        }
        for name, data in cases.items():
            with self.subTest(name):
                smaller = web_assets.optimise_png(data)
                self.assertEqual(web_assets.loaded_texture(smaller), web_assets.loaded_texture(data))
                self.assertLessEqual(len(smaller), len(data))
        self.assertLess(len(web_assets.optimise_png(grey.getvalue())), len(grey.getvalue()) / 2)


class Characters(unittest.TestCase):
    def test_the_forms_the_shapers_may_pick_come_along(self):
        cases = [
            ("e\u0301", "\u00E9"),  # HarfBuzz composes a decomposed accent where the font has both
            ("\u00E9", "\u0301"),  # and decomposes one the font lacks
            ("\u0E33", "\u0E4D\u0E32"),  # Thai's sara am is drawn as nikhahit and sara aa
            ("\u0628", "\uFE8F\uFE90\uFE91\uFE92"),  # FriBidi's joining forms of beh
            ("\u0644\u0627", "\uFEFB\uFEFC"),  # and the lam-alef ligature
        ]
        for text, expected in cases:
            with self.subTest(text):
                self.assertLessEqual(set(expected), web_assets.with_forms(set(text)))

    def test_every_table_and_the_code_are_read(self):
        with tempfile.TemporaryDirectory() as temp:
            tables = pathlib.Path(temp, "assets", "ColourNames")
            tables.mkdir(parents=True)
            (tables / "Novi.xml").write_text('<tabela jezik="Novi"><e id="0">&#x263A; Ω</e></tabela>',
                                              encoding="utf-8")
            source = pathlib.Path(temp, "src")
            source.mkdir()
            (source / "Label.cpp").write_text('const char* arrow = "\\u2192"; // ▼\n', encoding="utf-8")
            drawn = web_assets.drawn_characters(tables.parent, source)
        self.assertLessEqual({0x263A, 0x03A9, 0x2192, 0x25BC, ord("A"), 0xFF}, drawn)
        self.assertNotIn(ord("\n"), drawn)


class Fonts(unittest.TestCase):
    def test_a_ligature_keeps_its_code_point(self):
        # The auto-hinter hints a glyph by its code point's script: a fi without one came out blurred.
        source = web_assets.SYSTEM_FONTS / web_assets.FONTS[0][0]
        font = TTFont(io.BytesIO(web_assets.subset_font(source, 0, {ord("f"), ord("i")})))
        self.assertIn(0xFB01, font.getBestCmap())
        self.assertNotIn(ord("x"), font.getBestCmap())


class Sounds(unittest.TestCase):
    def test_the_clip_is_wrapped_in_its_own_ends(self):
        for count in (5, 3 * web_assets.WRAP_SAMPLES):
            with self.subTest(samples=count):
                samples = [i.to_bytes(2, "little") for i in range(count)]
                clip = io.BytesIO()
                with wave.open(clip, "wb") as out:
                    out.setparams((1, 2, 44100, 0, "NONE", "not compressed"))
                    out.writeframes(b"".join(samples))
                with wave.open(io.BytesIO(web_assets.wrapped_wav(clip.getvalue()))) as wrapped:
                    frames = wrapped.readframes(wrapped.getnframes())
                wrap = web_assets.WRAP_SAMPLES
                got = [frames[i * 2:i * 2 + 2] for i in range(len(frames) // 2)]
                self.assertEqual(len(got), count + 2 * wrap)
                self.assertEqual(got[wrap:wrap + count], samples)
                # Read round the loop, the wrapped clip never jumps: each sample follows the one before.
                self.assertEqual(got, [samples[(i - wrap) % count] for i in range(len(got))])


if __name__ == "__main__":
    unittest.main()
