#!/usr/bin/env bash
# Start-up under Wine: time from exec of `wine PROGRAM.exe` to the first
# painted frame of tintora.exe beside a bare Win32 window of the same size
# holding the same controls (bench/windows-startup/BareWindow.cpp), on the
# Windows lane's Wine (scripts/with-wine: its prefix, one Wine server kept up,
# a virtual display with openbox). Both are measured the same way from
# outside by the Linux build's startup-watch (bench/startup), both stripped
# as shipped; one start of each first is not counted (the server's and the
# file cache's warm-up), then the runs alternate. Goal: tintora.exe at most
# 1.10x the bare window, by the medians; the status says whether it is met.
# Usage: bench/windows-startup.sh [BUILD] (WINDOWS_BUILD=build-windows, RUNS=21)
set -euo pipefail
self=$(realpath "$0")
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
windows=${WINDOWS_BUILD:-build-windows}
runs=${RUNS:-21}
goal=1.10

if [ -z "${TINTORA_STARTUP_UNDER_WINE:-}" ]; then
  for f in "$windows/tintora.exe" "$windows/bare-window.exe"; do
    if [ ! -f "$f" ]; then
      echo "windows-startup: $f is missing (make bench builds it when MinGW-w64 and Wine are installed); skipped"
      exit 0
    fi
  done
  if [ ! -x "$build/startup-watch" ]; then
    echo "windows-startup: $build/startup-watch is missing (a build with Qt makes it); skipped"
    exit 0
  fi
  command -v Xvfb >/dev/null || { echo "windows-startup: Xvfb is not installed; skipped"; exit 0; }
  TINTORA_STARTUP_UNDER_WINE=1 exec scripts/with-wine "$windows" "$self" "$build"
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/tintora-wine-startup.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Each in a folder of its own: tintora.exe reads settings beside itself
# (none here; the watch kills it once the frame is seen, before any write).
mkdir "$scratch/tintora" "$scratch/bare"
x86_64-w64-mingw32-strip -o "$scratch/tintora/tintora.exe" "$windows/tintora.exe"
x86_64-w64-mingw32-strip -o "$scratch/bare/bare-window.exe" "$windows/bare-window.exe"
wine=$(command -v wine)

# One start of PROGRAM.exe: prints the nanoseconds from exec to first frame.
measure() {
  local out frame_ns
  out=$(LANG=C.UTF-8 timeout 40 "$build/startup-watch" "$wine" "$1" 2>/dev/null) || true
  frame_ns=$(awk '$1=="frame_ns"{print $2}' <<<"$out")
  if [ -z "$frame_ns" ]; then
    echo "windows-startup: $1 gave no measurement" >&2
    return 1
  fi
  echo "$frame_ns"
}
median() { sort -n | awk '{a[NR]=$1} END{if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

measure "$scratch/tintora/tintora.exe" >/dev/null
measure "$scratch/bare/bare-window.exe" >/dev/null
: >"$scratch/tintora.runs"
: >"$scratch/bare.runs"
for ((i = 0; i < runs; i++)); do # interleaved, so drift hits both alike
  measure "$scratch/tintora/tintora.exe" >>"$scratch/tintora.runs"
  measure "$scratch/bare/bare-window.exe" >>"$scratch/bare.runs"
done
t=$(median <"$scratch/tintora.runs")
b=$(median <"$scratch/bare.runs")
awk -v runs="$runs" -v t="$t" -v b="$b" -v goal="$goal" \
    -v tmin="$(sort -n "$scratch/tintora.runs" | head -n1)" -v tmax="$(sort -n "$scratch/tintora.runs" | tail -n1)" \
    -v bmin="$(sort -n "$scratch/bare.runs" | head -n1)" -v bmax="$(sort -n "$scratch/bare.runs" | tail -n1)" 'BEGIN {
  printf "windows-startup: median of %d interleaved runs under Wine, Xvfb + openbox\n", runs
  printf "  %-12s %12s %18s\n", "", "exec->paint", "fastest..slowest"
  printf "  %-12s %9.1f ms %8.1f..%.1f ms\n", "tintora.exe", t / 1e6, tmin / 1e6, tmax / 1e6
  printf "  %-12s %9.1f ms %8.1f..%.1f ms\n", "bare window", b / 1e6, bmin / 1e6, bmax / 1e6
  printf "  ratio        %9.2fx; goal <= %.2fx: %s\n", t / b, goal, t / b <= goal ? "met" : "missed"
  exit t / b <= goal ? 0 : 1
}' || { echo "windows-startup: FAIL: tintora.exe takes more than ${goal}x the bare window to its first frame"; exit 1; }
