#!/usr/bin/env python3
"""Writes the text tables of all languages and the header of named text ids.

Sources (beside this file):
  entries.tsv        id, key (the TextId name), kind (label | text), English size factor
  lang/<Name>.tsv    id <TAB> text for every id, plus "visit <TAB> text" for the second table;
                     "\\n" in a text is a line break
  filter_entries.tsv the filter names, in the same columns as entries.tsv
  filters/<Name>.tsv id <TAB> name of every filter

Outputs (relative to the repository root):
  assets/text/Lokalizacija/<Name>.xml       the main table of a language
  assets/text/LokalizacijaVisit/<Name>.xml  its second table (one entry)
  assets/text/LokalizacijaFilteri/<Name>.xml  its filter names
  src/core/text/TextIds.h

The app takes the document's first node as the root and an entry's position among the root's
children as its id, so the tables carry no declaration, no comments and no whitespace between
elements: every line break sits inside a tag ("</e\\n><e"), where XML allows it.

  make_tables.py           write the outputs
  make_tables.py --check   exit 1 if any committed output differs from what the sources give
"""

import math
import sys
import unicodedata
from pathlib import Path

HERE = Path(__file__).resolve().parent
ROOT = HERE.parent.parent

# The language list of the app, in its fixed order; the names are the table file names.
LANGUAGES = [
    "Engleski", "Francuski", "Spanski", "Ruski", "Portugalski", "Nemacki", "Arapski", "Holandski",
    "Turski", "Danski", "Italijanski", "Vijetnamski", "Malezijski", "Indonezanski", "Tajlandski",
    "Poljski", "Srpski", "Hrvatski", "Kineski", "Norveski", "Svedski", "Japanski", "Ceski",
    "Koreanski", "Madjarski", "Rumunski",
]
REFERENCE = "Engleski"
VISIT_KEY = "visit"

# Our places are laid out to fit the English text closely, so a longer translation shrinks almost
# at once: the spare room is the English width and one letter.
SLACK = 1.0
PADDING = 1
MIN_FACTOR = 0.4
# Wide (CJK, Hangul) characters take about this many Latin letter widths.
WIDE_CHAR = 1.8


def fail(message):
    sys.exit(f"make_tables: {message}")


def numbered_rows(path, field_count, reserve_gaps=False):
    """The tab-separated rows of a source whose first field is an id running 0, 1, 2 ...; blank lines
    and lines starting with # are skipped. With reserve_gaps the ids only have to increase, and each
    id skipped gives None: a range set aside for entries that are still being written elsewhere."""
    rows = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != field_count:
            fail(f"{path.name}:{number}: expected {field_count} fields")
        entry_id = int(fields[0])
        if entry_id != len(rows) and not (reserve_gaps and entry_id > len(rows)):
            fail(f"{path.name}:{number}: ids must run 0, 1, 2 ... without gaps")
        rows.extend([None] * (entry_id - len(rows)))
        rows.append((number, fields))
    return rows


# The text of a reserved entry: not empty, so the table still reads by position, and invisible.
RESERVED_TEXT = " "


def read_entries(file_name="entries.tsv"):
    entries = []
    for row in numbered_rows(HERE / file_name, 4, reserve_gaps=file_name == "entries.tsv"):
        if row is None:
            entries.append({"key": None, "kind": "label", "factor": 1.0})
            continue
        number, (_, key, kind, factor) = row
        if kind not in ("label", "text", "fitted"):
            fail(f"{file_name}:{number}: unknown kind {kind!r}")
        entries.append({"key": key, "kind": kind, "factor": float(factor)})
    return entries


def read_language(name, count, folder="lang", extra_keys=(VISIT_KEY,), reserved=()):
    path = HERE / folder / f"{name}.tsv"
    if not path.exists():
        fail(f"missing {path.relative_to(ROOT)}")
    texts = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        entry_id, sep, text = line.partition("\t")
        if not sep or not text.strip():
            fail(f"{path.name}:{number}: expected 'id<TAB>text'")
        if entry_id in texts:
            fail(f"{path.name}:{number}: id {entry_id} given twice")
        if entry_id.isdigit() and int(entry_id) in reserved:
            fail(f"{path.name}:{number}: id {entry_id} is reserved: entries.tsv does not list it")
        texts[entry_id] = text.replace("\\n", "\n")
    wanted = {str(i) for i in range(count) if i not in reserved} | set(extra_keys)
    texts.update({str(i): RESERVED_TEXT for i in reserved})
    wanted |= {str(i) for i in reserved}
    if set(texts) != wanted:
        missing = sorted(wanted - set(texts), key=str)
        extra = sorted(set(texts) - wanted, key=str)
        fail(f"{path.name}: missing ids {missing}, unknown ids {extra}")
    return [texts[str(i)] for i in range(count)], texts.get(VISIT_KEY)


def display_width(text):
    text = text.replace("[appname]", "Tinta")
    width = 0.0
    for ch in text:
        if unicodedata.category(ch) in ("Mn", "Me", "Cf"):
            continue  # combining marks (Thai vowels and tones, Arabic harakat) take no width
        width += WIDE_CHAR if unicodedata.east_asian_width(ch) in ("W", "F") else 1.0
    return max(width, 1.0)


def size_factor(kind, english_factor, english_text, text):
    if kind == "fitted":
        return english_factor  # the app shrinks it exactly as far as its box needs
    english_width = display_width(english_text)
    room = max(SLACK * english_width, english_width + PADDING) / display_width(text)
    # A label must fit its width; a wrapped text fills an area, so it shrinks with the square root.
    scale = min(1.0, room if kind == "label" else math.sqrt(room))
    return max(MIN_FACTOR, english_factor * scale)


def xml_escape(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("\n", "&#10;"))


def table_xml(name, rows):
    """rows: (factor, key, text) in id order."""
    lines = [f'<tabela jezik="{name}"']
    for entry_id, (factor, key, text) in enumerate(rows):
        lines.append(f'><e size="{factor:.2f}" id="{entry_id}" key="{key}">{xml_escape(text)}</e')
    lines.append("></tabela>")
    return "\n".join(lines) + "\n"


def header(entries, english, filter_count):
    width = max(len(f"    {e['key']} = {i},") for i, e in enumerate(entries) if e["key"]) + 2
    lines = [
        "// Named ids of the text table entries; an entry's position in its table is its id.",
        "// Written by tools/texttables/make_tables.py from the same sources as the tables.",
        "#pragma once",
        "",
        "namespace tinta {",
        "",
        "// The trailing comment is the English text.",
        "enum class TextId : int {",
    ]
    for entry_id, entry in enumerate(entries):
        if entry["key"] is None:
            continue
        code = f"    {entry['key']} = {entry_id},".ljust(width)
        comment = english[entry_id].replace("\n", " ").replace("\\", "/")
        room = 110 - len(code) - len("// ")
        if len(comment) > room:
            comment = comment[: room - 3].rstrip() + "..."
        lines.append(f"{code}// {comment}")
    lines += [
        "};",
        "",
        "// Every main table holds the entries 0 ... TextEntryCount - 1.",
        f"constexpr int TextEntryCount = {len(entries)};",
        "// A second table (LokalizacijaVisit/) holds one entry: the caption of the website button.",
        "constexpr int VisitTextEntryCount = 1;",
        "// A filter-name table (LokalizacijaFilteri/) holds the name of each filter, filter 0 first.",
        f"constexpr int FilterTextEntryCount = {filter_count};",
        "",
        "constexpr int ToIndex(TextId id) {",
        "    return static_cast<int>(id);",
        "}",
        "",
        "}  // namespace tinta",
    ]
    return "\n".join(lines) + "\n"


def build_outputs():
    entries = read_entries()
    reserved = {i for i, e in enumerate(entries) if e["key"] is None}
    languages = {name: read_language(name, len(entries), reserved=reserved) for name in LANGUAGES}
    english, english_visit = languages[REFERENCE]
    outputs = {}
    for name, (texts, visit) in languages.items():
        rows = [(size_factor(e["kind"], e["factor"], english[i], texts[i]), e["key"] or "Reserved", texts[i])
                for i, e in enumerate(entries)]
        outputs[f"assets/text/Lokalizacija/{name}.xml"] = table_xml(name, rows)
        visit_row = (size_factor("label", 1.0, english_visit, visit), "VisitOurWebsite", visit)
        outputs[f"assets/text/LokalizacijaVisit/{name}.xml"] = table_xml(name, [visit_row])
    filter_entries = read_entries("filter_entries.tsv")
    filter_english = read_language(REFERENCE, len(filter_entries), "filters", ())[0]
    for name in LANGUAGES:
        names = read_language(name, len(filter_entries), "filters", ())[0]
        rows = [(size_factor(e["kind"], e["factor"], filter_english[i], names[i]), e["key"], names[i])
                for i, e in enumerate(filter_entries)]
        outputs[f"assets/text/LokalizacijaFilteri/{name}.xml"] = table_xml(name, rows)
    outputs["src/core/text/TextIds.h"] = header(entries, english, len(filter_entries))
    return outputs


def write_or_check(outputs, script):
    """Writes the outputs that differ; with --check only reports them and exits 1."""
    check = "--check" in sys.argv[1:]
    stale = []
    for relative, content in outputs.items():
        path = ROOT / relative
        current = path.read_text(encoding="utf-8") if path.exists() else None
        if current == content:
            continue
        if check:
            stale.append(relative)
        else:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(content, encoding="utf-8")
            print(f"wrote {relative}")
    if stale:
        fail(f"out of date (run tools/texttables/{script}): " + ", ".join(stale))


def main():
    write_or_check(build_outputs(), "make_tables.py")


if __name__ == "__main__":
    main()
