#!/usr/bin/env bash
# Writes the text tables anew once their sources or the screens changed (a merge, a new entry, a
# moved box): the tables from the sources, then the places the layout audit finds each text in
# (tools/texttables/places.tsv), then the size factors measured against those places. Builds in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
./scripts/install-deps.sh >&2
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja >&2
# The measuring tool needs only the engine layer, so it builds before the generated ids are current.
cmake --build "$dir" -j "$jobs" --target tinta_measure_texts >&2
tables() {
    python3 tools/texttables/make_tables.py --measurer "$dir/tinta_measure_texts"
    python3 tools/texttables/make_colour_names.py
}
tables
cmake --build "$dir" -j "$jobs" >&2
# The audit maps each shown text to its entry through the built tables, so it runs on the new texts;
# its other findings are for the last run below.
TINTA_WRITE_PLACES="$PWD/tools/texttables/places.tsv" "$dir/tests/layout_tests" >/dev/null || true
tables
cmake --build "$dir" -j "$jobs" >&2
"$dir/tests/layout_tests" --gtest_brief=1
