#!/usr/bin/env bash
# Builds and runs every benchmark in build/bench/ (install-deps.sh brings OpenCV's imgproc, the fill
# benchmark's peer). Arguments go to each benchmark program, e.g.
#   ./scripts/bench.sh --benchmark_filter=Fill --benchmark_repetitions=9
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
# Configuring again lets a folder made before OpenCV was installed find it.
cmake -S . -B build -G Ninja -DTINTA_BENCH=ON >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
cmake --build build -j "$jobs"
for program in build/bench/*Bench; do
    echo "== ${program##*/}"
    "$program" "$@"
done
