#!/bin/sh
# Lays the picture thumbnails out on one page, six to a row (or SHEET_COLUMNS) with their names, and
# renders it.
#   contact_sheet.sh OUT.png THUMBNAIL_DIR N...      THUMBNAIL_DIR/N.png for each N
set -eu
out=$1
thumbs=$2
shift 2

cell=320
columns=${SHEET_COLUMNS:-6}
count=$#
rows=$(( (count + columns - 1) / columns ))
width=$(( columns * cell ))
height=$(( rows * (cell + 30) ))

# rsvg-convert only follows image links below the folder of the file it renders, so the sheet's
# SVG is written beside OUT, which must lie above the thumbnail folder, and links them relatively.
base=$(cd "$(dirname "$out")" && pwd)
thumbs=$(cd "$thumbs" && pwd)
case "$thumbs" in
    "$base"/*) link=${thumbs#"$base"/} ;;
    *) echo "contact_sheet.sh: $thumbs is not below $base" >&2; exit 1 ;;
esac
sheet="${out%.png}.svg"
{
    echo "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"$width\" height=\"$height\">"
    echo "<rect width=\"$width\" height=\"$height\" fill=\"#d8d8d8\"/>"
    slot=0
    for n in "$@"; do
        x=$(( (slot % columns) * cell ))
        y=$(( (slot / columns) * (cell + 30) ))
        echo "<image x=\"$(( x + 8 ))\" y=\"$(( y + 30 ))\" width=\"$(( cell - 16 ))\" height=\"$(( cell - 16 ))\" xlink:href=\"$link/$n.png\"/>"
        echo "<text x=\"$(( x + cell / 2 ))\" y=\"$(( y + 24 ))\" font-family=\"DejaVu Sans\" font-size=\"20\" text-anchor=\"middle\">$n</text>"
        slot=$(( slot + 1 ))
    done
    echo "</svg>"
} > "$sheet"
rsvg-convert -o "$out" "$sheet"
