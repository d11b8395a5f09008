#!/usr/bin/env bash
# Runs the fuzz harnesses (fuzz/*Fuzz.cpp) with libFuzzer, built with clang, ASan and UBSan in build-fuzz/.
#   scripts/fuzz.sh NAME SECONDS   one harness: Png, TextTable, ColorValue, Preferences, HeadlessScript, ImageFile
#   scripts/fuzz.sh all SECONDS    every harness at once, each in its own process
# Each run starts from the seeds in fuzz/corpus/NAME and keeps what it finds in build-fuzz/corpus/NAME;
# crashing inputs land in build-fuzz/findings/NAME/ (add one to fuzz/corpus/NAME once it is fixed), the
# run's output in build-fuzz/logs/NAME.log. Prints executions and findings per harness at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
    echo "usage: scripts/fuzz.sh NAME|all SECONDS" >&2
    exit 2
fi
all_names=()
for source in fuzz/*Fuzz.cpp; do
    name=$(basename "$source" Fuzz.cpp)
    all_names+=("$name")
done
if [ "$1" = all ]; then
    names=("${all_names[@]}")
elif [ -f "fuzz/$1Fuzz.cpp" ]; then
    names=("$1")
else
    echo "no harness $1; the harnesses are: ${all_names[*]}" >&2
    exit 2
fi
seconds=$2

"$PWD/scripts/install-deps.sh" >&2
# libFuzzer comes with clang's runtime libraries; Debian 12 ships them for clang 14.
fuzz_packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${fuzz_packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}" >&2
fi

dir=build-fuzz
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
[ -f "$dir/build.ninja" ] || cmake -S . -B "$dir" -G Ninja -DCMAKE_C_COMPILER=clang-14 \
    -DCMAKE_CXX_COMPILER=clang++-14 -DTINTA_FUZZ=ON -DTINTA_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
targets=()
for name in "${names[@]}"; do targets+=("${name}Fuzz"); done
cmake --build "$dir" -j "$jobs" --target "${targets[@]}" >&2

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/logs"
started=$(date +%s)
pids=()
for name in "${names[@]}"; do
    mkdir -p "$dir/corpus/$name" "$dir/findings/$name"
    # -timeout: one execution running this long counts as a hang; -rss_limit_mb: as a memory blow-up.
    "$dir/fuzz/${name}Fuzz" "$dir/corpus/$name" "fuzz/corpus/$name" -max_total_time="$seconds" \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$dir/findings/$name/" \
        >"$dir/logs/$name.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done

# Findings of this run only: earlier ones stay in the folder until someone has looked at them.
printf '%-16s %14s %9s\n' harness executions findings
for name in "${names[@]}"; do
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/logs/$name.log" | tail -1)
    findings=$(find "$dir/findings/$name" -type f -newermt "@$started" | wc -l)
    printf '%-16s %14s %9s\n' "$name" "${runs:-?}" "$findings"
done
exit $status
