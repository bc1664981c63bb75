#!/usr/bin/env bash
# Renders the tile pictures of data/Bmps from their drawings in data/Bmps/src,
# and the toolbar drawings of the program into data/Bmps as well, large enough
# to stay crisp when a tile scales them down. Needs rsvg-convert (librsvg2-bin)
# and ImageMagick.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
for drawing in "$repo"/data/Bmps/src/*.svg; do
    rsvg-convert -w 128 -h 128 "$drawing" -o "$repo/data/Bmps/$(basename "${drawing%.svg}").png"
done
for drawing in "$repo"/src/tiles/resources/icons/record-*.svg; do
    rsvg-convert -w 64 -h 64 "$drawing" -o "$repo/data/Bmps/$(basename "${drawing%.svg}").png"
done
# The Run button of the Lists tab names its pictures as an icon and two
# bitmaps; they keep their transparency (32-bit). Needs ImageMagick (convert).
drawings="$repo/data/Bmps/src/run-button"
convert -background none "$drawings/Stop.svg" -define icon:auto-resize=48,32,16 "$repo/data/Bmps/Stop.ICO"
for name in VCRPlay VCRPLAY; do
    convert -background none "$drawings/$name.svg" -resize 32x32 -define bmp:format=bmp4 \
        "BMP:$repo/data/Bmps/$name.Bmp"
done
