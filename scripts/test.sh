#!/usr/bin/env bash
# Builds everything and runs every test; --sanitize does it in build-asan/ with ASan and UBSan,
# --clang with clang 14 instead of GCC, --werror builds with warnings as errors (all are passed on to
# build.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(./scripts/build.sh "$@")
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
