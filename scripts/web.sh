#!/usr/bin/env bash
# Builds the web build into build-web/: installs emscripten and what it needs (apt), builds the
# libraries once from Debian's source packages into a cache outside the build tree
# (${XDG_CACHE_HOME:-~/.cache}/tinta-web, so removing build-web/ or a fresh clone does not pay the
# minutes again), builds the native program for its assets, then the app to WebAssembly.
# build-web/tinta-node.js runs the headless runner under node:
#   node --no-experimental-fetch build-web/tinta-node.js --headless --script scripts/tour.txt
# --test then runs the web build's tests (.ci/run does); --serve serves the page (build-web/site/)
# on http://127.0.0.1:8080 for a browser (PORT=N for another port).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
test=0
serve=0
for arg in "$@"; do
    case "$arg" in
        --test) test=1 ;;
        --serve) serve=1 ;;
        *)
            echo "usage: $0 [--test] [--serve]" >&2
            exit 2
            ;;
    esac
done

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
# fontTools, Pillow, optipng and lame make the assets small for the download (scripts/web-assets.py).
packages=(emscripten nodejs dpkg-dev tcl libthai-data python3-fonttools python3-pil optipng lame)
# The browser test drives Debian's Chromium through playwright-core from npm.
[ "$test" = 1 ] && packages+=(chromium npm)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The libraries' sources come from the archive the machine already installs from.
src_list=/etc/apt/sources.list.d/tinta-web-src.sources
if [ ! -f "$src_list" ] && [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
        "${sudo_cmd[@]}" tee "$src_list" >/dev/null
    need_update=1
fi
if [ ${#missing[@]} -gt 0 ] || [ -n "${need_update:-}" ]; then
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q >&2
fi
if [ ${#missing[@]} -gt 0 ]; then
    # node and npm may come from elsewhere; any will do.
    command -v node >/dev/null && missing=("${missing[@]/nodejs/}")
    command -v npm >/dev/null && missing=("${missing[@]/npm/}")
    "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        ${missing[@]} >&2
fi

native=$("$root/scripts/build.sh")

cache="${XDG_CACHE_HOME:-$HOME/.cache}/tinta-web"
"$root/scripts/web-deps.sh" "$cache"
prefix="$cache/prefix"

export NODE_PATH=/usr/share/nodejs NODE_OPTIONS=--no-experimental-fetch
# emconfigure and emcmake point pkg-config at emscripten's own folder, and add this one.
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig" PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
dir=build-web
if [ ! -f "$dir/build.ninja" ]; then
    emcmake cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_FIND_ROOT_PATH="$prefix" -DTINTA_WERROR=ON >&2
fi
# The assets of the native build, made small for the download, with the fonts fontconfig picks there
# and libthai's dictionary; they are in place before the link.
/usr/bin/python3 scripts/web-assets.py "$native/assets" "$dir/assets" "$cache/assets"
# The page packs what its first screen needs and fetches the rest after it; the node program reads
# the whole folder.
python3 scripts/web-delivery.py "$dir/assets" "$dir/packed" "$dir/site"
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 4 ] && jobs=4
cmake --build "$dir" -j "$jobs" >&2
# Beside the page: its manifest and icon for the home screen, and the offline worker named after
# this build's files.
cp src/app/web/manifest.webmanifest "$dir/site/"
cp "$dir/assets/UI/logo.png" "$dir/site/icon.png"
version=$(cat "$dir/site/index.html" "$dir/site/index.js" "$dir/site/index.wasm" "$dir/site/index.data" \
    "$dir/site/manifest.webmanifest" "$dir/site/icon.png" | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" src/app/web/ServiceWorker.js >"$dir/site/sw.js"

if [ "$test" = 1 ]; then
    python3 tests/web/check_node_tour.py "$dir" "$native/tinta"
    /usr/bin/python3 -m unittest tests/web/test_web_assets.py
    /usr/bin/python3 tests/web/check_fonts.py "$dir/assets"
    [ -d "$cache/npm/node_modules/playwright-core" ] ||
        npm install --prefix "$cache/npm" --no-audit --no-fund --silent playwright-core >&2
    # playwright needs node's own fetch, which the emscripten steps turn off.
    NODE_OPTIONS= NODE_PATH="$cache/npm/node_modules" node tests/web/check_browser.js "$dir/site" \
        "$native/assets/Sounds/music.wav"
fi
if [ "$serve" = 1 ]; then
    port=${PORT:-8080}
    echo "Tinta on http://127.0.0.1:$port/ (Ctrl+C stops it)" >&2
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir/site"
fi
