#!/usr/bin/env bash
# A picture in docs/ shows what the program draws now: the window is drawn
# again on a virtual display (in the desktop language LANG, on the tab PAGE,
# with the sample's menu open or while picking from the screen, as
# scripts/take-screenshot takes them) and compared with the committed
# picture pixel for pixel.
# Usage: committed-screenshot.sh PROGRAM COMMITTED.png [LANG [PAGE|menu|picker]]
# Exit 77 (skipped) only when Xvfb is missing.
set -uo pipefail
program=$1
committed=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null 2>&1 || { echo "SKIP: Xvfb is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/../../scripts/take-screenshot" "$program" "$work/now.png" "$@" || { echo "FAIL: no screenshot"; exit 1; }
size_now=$(identify -format '%wx%h' "$work/now.png")
size_committed=$(identify -format '%wx%h' "$committed") || { echo "FAIL: cannot read $committed"; exit 1; }
if [ "$size_now" != "$size_committed" ]; then
  echo "FAIL: the window is $size_now, the committed picture $size_committed; run make screenshot"
  exit 1
fi
differing=$(compare -metric AE "$work/now.png" "$committed" null: 2>&1)
if [ "$differing" != 0 ]; then
  echo "FAIL: $differing pixels differ from what the program draws; run make screenshot"
  exit 1
fi
echo "ok: the committed picture is what the program draws"
