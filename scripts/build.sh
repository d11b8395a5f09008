#!/usr/bin/env bash
# Configures and builds the project into build/ (or build-asan/ with --sanitize). Used by run.sh and
# test.sh: everything it prints goes to stderr, and its one line on stdout is the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh" >&2

dir=build
flags=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-asan
    flags=(-DTINTA_SANITIZE=ON -DTINTA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g")
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja "${flags[@]}" >&2
cmake --build "$dir" -j "$jobs" >&2
echo "$dir"
