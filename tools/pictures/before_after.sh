#!/bin/sh
# Puts pictures as they were at a git revision above the same pictures as they are now, on one sheet,
# to look a redrawing over.
#   before_after.sh OUT.png REVISION N...     e.g. before_after.sh build/before-after.png main~5 20 14
set -eu
out=$1
revision=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
mkdir -p "$(dirname "$out")"
thumbs="$(cd "$(dirname "$out")" && pwd)/before-after-thumbnails"
rm -rf "$thumbs"
mkdir -p "$thumbs"
names=""
for n in "$@"; do
    git -C "$root" show "$revision:assets/pictures/$n.svg" > "$thumbs/$n.svg"
    rsvg-convert -w 480 -h 480 -o "$thumbs/$n-before.png" "$thumbs/$n.svg"
    names="$names $n-before"
done
for n in "$@"; do
    rsvg-convert -w 480 -h 480 -o "$thumbs/$n-after.png" "$root/assets/pictures/$n.svg"
    names="$names $n-after"
done
# shellcheck disable=SC2086  # the names are words by design
SHEET_COLUMNS=$# sh "$here/contact_sheet.sh" "$out" "$thumbs" $names
