#!/usr/bin/env python3
"""Writes the text tables of all languages and the header of named text ids.

Sources (beside this file):
  entries.tsv        id, key (the TextId name), kind (label | text | fitted), design size factor
  lang/<Name>.tsv    id <TAB> text for every id, plus "visit <TAB> text" for the second table;
                     "\\n" in a text is a line break
  filter_entries.tsv the filter names, in the same columns as entries.tsv
  filters/<Name>.tsv id <TAB> name of every filter
  places.tsv         the places the screens show each text in: its size and wrap width at factor 1
                     and its box, in pixels; written by the layout audit (tests/layout)

Outputs (relative to the repository root):
  assets/text/Lokalizacija/<Name>.xml       the main table of a language
  assets/text/LokalizacijaVisit/<Name>.xml  its second table (one entry)
  assets/text/LokalizacijaFilteri/<Name>.xml  its filter names
  src/core/text/TextIds.h

The app takes the document's first node as the root and an entry's position among the root's
children as its id, so the tables carry no declaration, no comments and no whitespace between
elements: every line break sits inside a tag ("</e\\n><e"), where XML allows it.

Size factors are measured: the measuring tool (tinta_measure_texts, built with the app's own text
layer) draws every text of every language at the sizes a factor would give it in each boxed place
and answers the largest factor, at most the design factor, at which it fits. An entry shown in
several places takes the largest of their factors: a tighter place is fitted by the app's own
shrink at run time, so no place shows its text smaller than it must. An entry with no boxed place
(not yet shown, or shown without a box) is estimated from letter counts against the English text,
and the generator says which entries these are.

  make_tables.py [--measurer PROGRAM]          write the outputs
  make_tables.py [--measurer PROGRAM] --check  exit 1 if any committed output differs from what
                                               the sources give
PROGRAM defaults to build/tinta_measure_texts (cmake --build build --target tinta_measure_texts).
"""

import math
import subprocess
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
THAI = "Tajlandski"
ARABIC = "Arapski"
THAI_FACE = 2  # FontFace::Thai: the app draws every Thai text in it
APP_NAME_PLACEHOLDER = "[appname]"

# The estimate for an entry without a boxed place. Our places are laid out to fit the English text
# closely, so a longer translation shrinks almost at once: the spare room is the English width and
# one letter.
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


def read_places():
    """Boxed places by (family, id): each a dict of the measurement fields; places.tsv may lack an
    entry (a new one the audit has not seen yet) or hold one without a box, which measures nothing."""
    path = HERE / "places.tsv"
    places = {}
    if not path.exists():
        return places
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 10:
            fail(f"places.tsv:{number}: expected 10 fields")
        family, entry_id, key, place, face, em, wrap, spacing, width, height = fields
        if int(width) <= 0 and int(height) <= 0:
            continue  # 0 leaves a side unlimited, as in TextMesh::box
        places.setdefault((family, int(entry_id)), []).append({
            "key": key, "place": place, "face": int(face), "em": em, "wrap": wrap, "spacing": spacing,
            "width": width, "height": height,
        })
    return places


def measurer_path(arguments):
    if "--measurer" in arguments:
        at = arguments.index("--measurer")
        if at + 1 >= len(arguments):
            fail("--measurer needs the measuring program")
        return Path(arguments[at + 1])
    return ROOT / "build" / "tinta_measure_texts"


def measure(requests, program):
    """Runs the measuring tool once over all requests; returns a factor per request."""
    if not requests:
        return []
    if not program.exists():
        fail(f"no measuring tool at {program}: build it with "
             "'cmake --build build --target tinta_measure_texts' or name it with --measurer")
    result = subprocess.run([str(program)], input="".join(requests), capture_output=True, text=True,
                            encoding="utf-8")
    if result.returncode != 0:
        fail(f"the measuring tool failed: {result.stderr.strip()}")
    factors = [float(line) for line in result.stdout.split()]
    if len(factors) != len(requests):
        fail("the measuring tool answered another number of requests than it was given")
    return factors


class FamilyMeasurement:
    """The size factors of one table family in every language: measured where the entry has a boxed
    place, estimated otherwise."""

    def __init__(self, family, entries, texts_by_language, app_names, places, measurer):
        self.family = family
        self.entries = entries
        self.texts = texts_by_language
        self.unmeasured = []
        self.stale = []  # ids whose places name another key: the entries were renumbered since
        self.too_long = []
        requests = []
        owners = []  # (language, id) of each request
        for entry_id, entry in enumerate(entries):
            if entry["key"] is None:
                continue  # reserved: an invisible placeholder keeps the later ids in place
            entry_places = places.get((family, entry_id), [])
            if any(place["key"] != entry["key"] for place in entry_places):
                self.stale.append(entry_id)
                entry_places = []
            if not entry_places:
                self.unmeasured.append(entry_id)
                continue
            for language, texts in texts_by_language.items():
                text = texts[entry_id].replace(APP_NAME_PLACEHOLDER, app_names.get(language, "Tinta"))
                for place in entry_places:
                    face = THAI_FACE if language == THAI else place["face"]
                    arabic = "1" if language == ARABIC else "0"
                    escaped = text.replace("\n", "\\n")
                    requests.append(f"{face}\t{place['em']}\t{place['wrap']}\t{place['spacing']}\t"
                                    f"{place['width']}\t{place['height']}\t{entry['factor']:.2f}\t{arabic}\t"
                                    f"{escaped}\n")
                    owners.append((language, entry_id))
        self.measured = {}
        for (language, entry_id), factor in zip(owners, measure(requests, measurer)):
            key = (language, entry_id)
            self.measured[key] = max(self.measured.get(key, 0.0), factor)
        for (language, entry_id), factor in self.measured.items():
            if factor < MIN_FACTOR:
                self.too_long.append((language, entry_id))

    def factor(self, language, entry_id):
        if (language, entry_id) in self.measured:
            return max(MIN_FACTOR, self.measured[(language, entry_id)])
        entry = self.entries[entry_id]
        return size_factor(entry["kind"], entry["factor"], self.texts[REFERENCE][entry_id],
                           self.texts[language][entry_id])

    def report(self):
        for entry_id in self.stale:
            print(f"make_tables: {self.family}: places.tsv holds another entry than {entry_id} "
                  f"{self.entries[entry_id]['key']} under its id; write places.tsv anew with the layout "
                  "audit", file=sys.stderr)
        if self.unmeasured:
            keys = ", ".join(f"{i} {self.entries[i]['key']}" for i in self.unmeasured)
            print(f"make_tables: {self.family}: no boxed place known for {len(self.unmeasured)} entries, "
                  f"so their factors are estimated from letter counts: {keys}", file=sys.stderr)
        for language, entry_id in self.too_long:
            print(f"make_tables: {self.family}: {language} entry {entry_id} "
                  f"{self.entries[entry_id]['key']} fits its box only below {MIN_FACTOR}; the app shrinks "
                  "it further at run time", file=sys.stderr)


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


def family_rows(measurement, language):
    texts = measurement.texts[language]
    return [(measurement.factor(language, i), e["key"] or "Reserved", texts[i])
            for i, e in enumerate(measurement.entries)]


def build_outputs(places, measurer):
    entries = read_entries()
    reserved = {i for i, e in enumerate(entries) if e["key"] is None}
    languages = {name: read_language(name, len(entries), reserved=reserved) for name in LANGUAGES}
    app_names = {name: texts[0] for name, (texts, _) in languages.items()}
    main = FamilyMeasurement("main", entries, {name: texts for name, (texts, _) in languages.items()},
                             app_names, places, measurer)
    visit_entries = [{"key": "VisitOurWebsite", "kind": "label", "factor": 1.0}]
    visit = FamilyMeasurement("visit", visit_entries, {name: [v] for name, (_, v) in languages.items()},
                              app_names, places, measurer)
    filter_entries = read_entries("filter_entries.tsv")
    filter_names = {name: read_language(name, len(filter_entries), "filters", ())[0] for name in LANGUAGES}
    filters = FamilyMeasurement("filters", filter_entries, filter_names, app_names, places, measurer)
    outputs = {}
    for name in LANGUAGES:
        outputs[f"assets/text/Lokalizacija/{name}.xml"] = table_xml(name, family_rows(main, name))
        outputs[f"assets/text/LokalizacijaVisit/{name}.xml"] = table_xml(name, family_rows(visit, name))
        outputs[f"assets/text/LokalizacijaFilteri/{name}.xml"] = table_xml(name, family_rows(filters, name))
    outputs["src/core/text/TextIds.h"] = header(entries, main.texts[REFERENCE], len(filter_entries))
    for measurement in (main, visit, filters):
        measurement.report()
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
    write_or_check(build_outputs(read_places(), measurer_path(sys.argv[1:])), "make_tables.py")


if __name__ == "__main__":
    main()
