#!/usr/bin/env bash
# The Windows program's icon, as ImageMagick's own ICO reader sees it: the
# five sizes Windows asks for, 16 and 32 with 16 colours, 256 stored as PNG,
# and every image the theme's picture of its size, pixel for pixel.
# Usage: windows-icon-test.sh RESOURCES-FOLDER
set -euo pipefail
resources=$1
ico=$resources/windows/tintora.ico
expected="ICO 16x16 4-bit|ICO 24x24 8-bit|ICO 32x32 4-bit|ICO 48x48 8-bit|PNG 256x256 8-bit"
found=$(identify -format '%m %wx%h %z-bit\n' "$ico" | paste -sd'|')
if [ "$found" != "$expected" ]; then
  echo "images: $found"
  echo "wanted: $expected"
  exit 1
fi
index=0
for size in 16 24 32 48 256; do
  differing=$(compare -metric AE "$ico[$index]" "$resources/tintora-$size.png" null: 2>&1 || true)
  echo "$size x $size: $differing pixels differ from tintora-$size.png"
  [ "$differing" = 0 ]
  index=$((index + 1))
done
