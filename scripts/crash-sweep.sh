#!/usr/bin/env bash
# The crash-point test at every write-class call of its session rather than a sample of them: kills
# and failed writes at each call (about 270 runs of the app each; several minutes). --sanitize runs
# it on the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(./scripts/build.sh "$@")
TINTA_CRASH_SWEEP=1 "$dir/tests/crash_tests"
