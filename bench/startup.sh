#!/usr/bin/env bash
# Start-up: time from exec to the first painted frame, and peak memory, of the
# program beside a plain Qt Widgets window of the same size holding the same
# kinds of widgets (bench/startup/BaselineWindow.cpp), under a virtual
# display with a window manager. The goals are against that window; the same
# window drawing the program's faces (--program-faces) shows how much of the
# difference the faces alone make. All are measured from outside: the watch sees the
# window's first non-uniform frame on the display.
# Usage: bench/startup.sh [BUILD] (RUNS=11)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
runs=${RUNS:-11}
for f in tintora baseline-window startup-watch; do
  [ -x "$build/$f" ] || { echo "startup: $build/$f is missing; build first" >&2; exit 1; }
done
. scripts/xvfb-session.sh
xs_have_xvfb || { echo "startup: Xvfb is not installed; skipped"; exit 0; }
xs_start
trap 'xs_stop' EXIT
# A scratch copy: the program reads settings beside itself (it writes none here,
# the watch kills it once the frame is seen).
cp "$build/tintora" "$XS_DIR/tintora"
cp "$build/baseline-window" "$XS_DIR/baseline-window"

# One start of PROGRAM [ARGS...]: prints "<ns from exec to first painted
# frame> <peak RSS kB>".
measure() {
  local out frame_ns hwm
  out=$(timeout 40 "$build/startup-watch" "$@" 2>/dev/null) || true
  frame_ns=$(awk '$1=="frame_ns"{print $2}' <<<"$out")
  hwm=$(awk '$1=="vmhwm_kb"{print $2}' <<<"$out")
  if [ -z "$frame_ns" ] || [ -z "$hwm" ]; then
    echo "startup: $* gave no measurement" >&2
    return 1
  fi
  echo "$frame_ns $hwm"
}
median() { sort -n | awk '{a[NR]=$1} END{if (NR%2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

# One start each to warm the file cache and the font caches, not counted.
measure "$XS_DIR/tintora" >/dev/null
measure "$XS_DIR/baseline-window" >/dev/null
measure "$XS_DIR/baseline-window" --program-faces >/dev/null
: >"$XS_DIR/tintora.runs"
: >"$XS_DIR/baseline.runs"
: >"$XS_DIR/faces.runs"
for ((i = 0; i < runs; i++)); do  # interleaved, so drift hits all alike
  measure "$XS_DIR/tintora" >>"$XS_DIR/tintora.runs"
  measure "$XS_DIR/baseline-window" >>"$XS_DIR/baseline.runs"
  measure "$XS_DIR/baseline-window" --program-faces >>"$XS_DIR/faces.runs"
done
t_time=$(cut -d' ' -f1 "$XS_DIR/tintora.runs" | median)
t_mem=$(cut -d' ' -f2 "$XS_DIR/tintora.runs" | median)
b_time=$(cut -d' ' -f1 "$XS_DIR/baseline.runs" | median)
b_mem=$(cut -d' ' -f2 "$XS_DIR/baseline.runs" | median)
f_time=$(cut -d' ' -f1 "$XS_DIR/faces.runs" | median)
f_mem=$(cut -d' ' -f2 "$XS_DIR/faces.runs" | median)
awk -v runs="$runs" -v tt="$t_time" -v tm="$t_mem" -v bt="$b_time" -v bm="$b_mem" \
    -v ft="$f_time" -v fm="$f_mem" 'BEGIN {
  printf "startup: median of %d runs under Xvfb + openbox\n", runs
  printf "  %-16s %10s %14s\n", "", "exec->paint", "peak RSS"
  printf "  %-16s %8.1f ms %11.0f kB\n", "tintora", tt / 1e6, tm
  printf "  %-16s %8.1f ms %11.0f kB\n", "baseline window", bt / 1e6, bm
  printf "  %-16s %8.1f ms %11.0f kB\n", "same faces", ft / 1e6, fm
  rt = tt / bt; rm = tm / bm
  printf "  ratio            %8.2fx    %10.2fx\n", rt, rm
  printf "  same faces / baseline %5.2fx    %10.2fx  (the faces alone)\n", ft / bt, fm / bm
  printf "  tintora / same faces  %5.2fx    %10.2fx  (the program beyond its faces)\n", tt / ft, tm / fm
  printf "  goals: time <= 1.00x (%s), memory <= 1.05x (%s)\n",
         rt <= 1.00 ? "met" : "missed", rm <= 1.05 ? "met" : "missed"
}'
