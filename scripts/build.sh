#!/usr/bin/env bash
# Configures and builds the project into build/ (or build-asan/ with --sanitize; --clang builds with
# clang 14 instead of GCC into build-clang/ or build-asan-clang/; --werror makes warnings errors). Used by run.sh and test.sh: everything it prints goes to stderr, and its one line on stdout
# is the build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
"$PWD/scripts/install-deps.sh" >&2

dir=build
flags=()
werror=OFF
clang=0
for arg in "$@"; do
    case "$arg" in
        --sanitize)
            dir=build-asan
            flags+=(-DTINTA_SANITIZE=ON -DTINTA_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g")
            ;;
        --clang) clang=1 ;;
        --werror) werror=ON ;;
        *)
            echo "usage: $0 [--sanitize] [--clang] [--werror]" >&2
            exit 2
            ;;
    esac
done
if [ "$clang" = 1 ]; then
    dir="$dir-clang"
    flags+=(-DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_C_COMPILER=clang-14)
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja "${flags[@]}" "-DTINTA_WERROR=$werror" >&2
elif [ "$werror" = ON ] && ! grep -qx 'TINTA_WERROR:BOOL=ON' "$dir/CMakeCache.txt"; then
    # An existing folder keeps its settings; --werror only switches the option on there. Without
    # --werror the folder stays as configured, so a plain run after CI does not rebuild everything.
    cmake -S . -B "$dir" -DTINTA_WERROR=ON >&2
fi
cmake --build "$dir" -j "$jobs" >&2
echo "$dir"
