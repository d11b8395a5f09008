#!/usr/bin/env python3
"""Writes the colour-name tables of all languages and the header of their reference colours.

Sources (beside this file):
  colournames.tsv          id, key, the sRGB reference colour (RRGGBB) the name stands for
  colournames/<Name>.tsv   id <TAB> name, for every id, as a speaker of the language says it

Outputs (relative to the repository root):
  assets/text/ColourNames/<Name>.xml   the names of a language, in the main tables' format
  src/core/text/ColourNameColours.h    the reference colours by id

  make_colour_names.py           write the outputs
  make_colour_names.py --check   exit 1 if any committed output differs from what the sources give
"""

from make_tables import HERE, LANGUAGES, fail, numbered_rows, read_language, table_xml, write_or_check


def read_references():
    references = []
    for number, (_, key, rgb) in numbered_rows(HERE / "colournames.tsv", 3):
        if len(rgb) != 6:
            fail(f"colournames.tsv:{number}: expected the colour as RRGGBB")
        references.append((key, int(rgb, 16)))
    return references


def read_names(language, count):
    path = HERE / "colournames" / f"{language}.tsv"
    names = read_language(language, count, "colournames", ())[0]
    if len(set(names)) != count:
        fail(f"{path.name}: two colours share a name")
    return names


def header(references, english):
    lines = [
        "// The colour each entry of the colour-name tables (ColourNames/) stands for, by entry id.",
        "// Written by tools/texttables/make_colour_names.py from the same sources as the tables.",
        "#pragma once",
        "",
        "#include <array>",
        "#include <cstdint>",
        "",
        "namespace tinta {",
        "",
        "// 0xRRGGBB, sRGB; the trailing comment is the English name.",
        f"inline constexpr std::array<uint32_t, {len(references)}> ColourNameColours = {{",
    ]
    for (key, rgb), name in zip(references, english):
        lines.append(f"    0x{rgb:06X},  // {name}")
    lines += ["};", "", "}  // namespace tinta"]
    return "\n".join(lines) + "\n"


def build_outputs():
    references = read_references()
    outputs = {}
    english = None
    for language in LANGUAGES:
        names = read_names(language, len(references))
        if english is None:
            english = names
        rows = [(1.0, key, name) for (key, _), name in zip(references, names)]
        outputs[f"assets/text/ColourNames/{language}.xml"] = table_xml(language, rows)
    outputs["src/core/text/ColourNameColours.h"] = header(references, english)
    return outputs


def main():
    write_or_check(build_outputs(), "make_colour_names.py")


if __name__ == "__main__":
    main()
