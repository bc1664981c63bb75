#!/usr/bin/env bash
# Renders the tile pictures of data/Bmps from their drawings in data/Bmps/src,
# and the toolbar drawings of the program into data/Bmps as well, large enough
# to stay crisp when a tile scales them down. Needs rsvg-convert (librsvg2-bin).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
for drawing in "$repo"/data/Bmps/src/*.svg; do
    rsvg-convert -w 128 -h 128 "$drawing" -o "$repo/data/Bmps/$(basename "${drawing%.svg}").png"
done
for drawing in "$repo"/src/tiles/resources/icons/record-*.svg; do
    rsvg-convert -w 64 -h 64 "$drawing" -o "$repo/data/Bmps/$(basename "${drawing%.svg}").png"
done
