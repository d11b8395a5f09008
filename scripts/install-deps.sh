#!/usr/bin/env bash
# Installs the Debian packages the build, the app and the tests need; does nothing when all are present.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config git clang-format clang-14 libclang-rt-14-dev
    libsdl2-dev libsdl2-mixer-dev libpng-dev zlib1g-dev libsqlite3-dev libpugixml-dev
    libfontconfig-dev libfreetype-dev libharfbuzz-dev libfribidi-dev libthai-dev
    libwebp-dev libgif-dev
    libopencv-imgproc-dev librsvg2-dev libturbojpeg0-dev
    librsvg2-bin python3
    fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-thai-tlwg fonts-wqy-microhei
    libgtest-dev libbenchmark-dev
    xvfb libx11-dev libxtst-dev
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
