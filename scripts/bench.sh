#!/usr/bin/env bash
# Builds and runs every benchmark in build/bench/, after installing OpenCV's imgproc, the fill's peer
# (it is never needed to build or test the app). Arguments go to each benchmark program, e.g.
#   ./scripts/bench.sh --benchmark_filter=Fill --benchmark_repetitions=9
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
if ! dpkg-query -W -f='${Status}' libopencv-imgproc-dev 2>/dev/null | grep -q "install ok installed"; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        libopencv-imgproc-dev
fi
# Configuring again lets a folder made before OpenCV was installed find it.
cmake -S . -B build -G Ninja -DTINTA_BENCH=ON >/dev/null
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
cmake --build build -j "$jobs"
for program in build/bench/*Bench; do
    echo "== ${program##*/}"
    "$program" "$@"
done
