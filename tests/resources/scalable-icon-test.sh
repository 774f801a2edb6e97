#!/usr/bin/env bash
# The scalable icon is the same wheel as the 256-pixel picture: rendered at
# 256 pixels, no more than one pixel in fifty may differ by more than 10 %
# (the seams between the wedges, blended a little differently).
# Usage: scalable-icon-test.sh RESOURCES-FOLDER
set -euo pipefail
resources=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rsvg-convert -w 256 -h 256 -b '#808080' "$resources/tintora.svg" -o "$work/svg.png"
convert "$resources/tintora-256.png" -background '#808080' -flatten "$work/png.png"
differing=$(compare -metric AE -fuzz 10% "$work/svg.png" "$work/png.png" null: 2>&1 || true)
limit=$((256 * 256 / 50))
echo "pixels differing: $differing (at most $limit)"
[[ "$differing" =~ ^[0-9]+$ ]] && ((differing <= limit))
