#!/usr/bin/env bash
# Builds the app and runs it in a window; without a display it says so and renders a headless tour.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(./scripts/build.sh)
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set), so no window can open."
    echo "Rendering the headless tour to screenshots instead:"
    echo "  $dir/tinta --headless --script scripts/tour.txt --data $dir/tour-data --shots $dir/tour"
    rm -rf "$dir/tour-data"
    exec "$dir/tinta" --headless --script scripts/tour.txt --data "$dir/tour-data" --shots "$dir/tour" "$@"
fi
exec "$dir/tinta" "$@"
