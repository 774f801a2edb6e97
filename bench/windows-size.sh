#!/usr/bin/env bash
# The Windows downloads' sizes: tintora.exe as the zip and the installer ship
# it (one static file, stripped; goal at most 2 MB), the zip and the
# installer. They come from `make windows`, in its own build folder.
# Usage: bench/windows-size.sh [BUILD] (WINDOWS_BUILD=build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
windows=${WINDOWS_BUILD:-build-windows}
exe=$windows/packaging/windows/Tintora/tintora.exe
if [ ! -f "$exe" ]; then
  echo "windows-size: $exe is missing; run make windows first; skipped"
  exit 0
fi
size() { stat -c %s "$1"; }
limit=$((2 * 1024 * 1024))
printf '  tintora.exe shipped: %d bytes (%.2f MB); goal <= 2 MB: %s\n' "$(size "$exe")" \
  "$(awk -v b="$(size "$exe")" 'BEGIN { print b / 1048576 }')" \
  "$([ "$(size "$exe")" -le "$limit" ] && echo met || echo missed)"
for f in "$windows"/tintora-*-windows-x64.zip "$windows"/tintora-*-windows-x64-setup.exe; do
  [ -f "$f" ] && printf '  %s: %d bytes\n' "$(basename "$f")" "$(size "$f")"
done
[ "$(size "$exe")" -le "$limit" ]
