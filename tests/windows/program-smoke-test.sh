#!/usr/bin/env bash
# The shipped tintora.exe driven from outside, as a user starts it: under the
# Wine of the Windows lane (scripts/with-wine: its prefix, its virtual display
# with openbox), with only X's own tools. It prints its version; its window
# appears, on top; COPY (Alt+C) puts the code on the X clipboard; Alt+F4
# closes it and leaves the first close's settings file, byte for byte; so
# does the end of the session (wineboot --end-session), which ends it.
# Its title bar and task bar show the program's icon: the 32-pixel picture
# Wine gives X is the theme's PNG of that size, pixel for pixel. It is of one
# size: neither resized nor maximised by the window manager.
# Usage: program-smoke-test.sh WINE TINTORA.EXE VERSION ICON-32.PNG
set -uo pipefail
wine=$1
exe=$2
version=$3
icon=$4
here=$(dirname "$0")
. "$here/../xvfb/wait-until.sh"
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: run under scripts/with-wine"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { # what expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1 = $3"; else fail "$1: expected '$2', got '$3'"; fi
}

# A folder of its own, so that the settings file beside the program is new.
app=$(mktemp -d "${TMPDIR:-/tmp}/tintora-exe.XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$app"
}
trap cleanup EXIT
cp "$exe" "$app/tintora.exe"

"$wine" "$app/tintora.exe" --version </dev/null >"$app/version" 2>"$app/version-errors"
check_eq "--version" "Tintora $version" "$(head -n1 "$app/version" | tr -d '\r')"
[ -s "$app/version" ] || sed 's/^/  standard error: /' "$app/version-errors"

# The window as designed: the settings are read from an empty folder.
LANG=C.UTF-8 "$wine" "$app/tintora.exe" </dev/null >"$app/log" 2>&1 &
pid=$!
window() { xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | head -n1; }
shown() { test -n "$(window)"; }
wait_until 600 shown || { fail "no window"; exit 1; }
wid=$(window)
echo "ok: window $wid"

above() { xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
wait_until 100 above && echo "ok: stay on top: _NET_WM_STATE_ABOVE" || fail "not on top: $(xprop -id "$wid" _NET_WM_STATE)"

# Of one size: Wine's Motif hints offer the window manager neither resizing
# nor maximising, but minimising and closing (MWM_FUNC_RESIZE 0x2, MINIMIZE
# 0x8, MAXIMIZE 0x10, CLOSE 0x20), the window manager allows the same, and a
# double click on the title bar (openbox: ToggleMaximize) leaves the size.
read -r _ _ mwm_flags mwm_functions _ < <(xprop -id "$wid" -notype _MOTIF_WM_HINTS | tr -d ,)
if (( (mwm_flags & 1) && !(mwm_functions & 0x12) && (mwm_functions & 0x28) == 0x28 )); then
  echo "ok: Motif functions $mwm_functions: no resize or maximise, minimise and close"
else
  fail "Motif hints: $(xprop -id "$wid" _MOTIF_WM_HINTS)"
fi
actions=$(xprop -id "$wid" _NET_WM_ALLOWED_ACTIONS)
if ! grep -qE '_NET_WM_ACTION_(MAXIMIZE_HORZ|MAXIMIZE_VERT|RESIZE)' <<<"$actions" &&
  grep -q _NET_WM_ACTION_MINIMIZE <<<"$actions" && grep -q _NET_WM_ACTION_CLOSE <<<"$actions"; then
  echo "ok: allowed actions without maximise or resize"
else
  fail "allowed actions: $actions"
fi
size() { xwininfo -id "$wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w "x" h}'; }
size_before=$(size)
frame=$(xwininfo -id "$wid" -children | awk '/Parent window id/{print $4}')
read -r frame_x frame_y < <(xwininfo -id "$frame" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4} END{print x, y}')
xdotool mousemove $((frame_x + 60)) $((frame_y + 8)) click --repeat 2 --delay 80 1
maximised() { xprop -id "$wid" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED || [ "$(size)" != "$size_before" ]; }
# Nothing to wait for when it holds: a second (bounded) for the window
# manager to act.
if wait_until 20 maximised; then
  fail "maximised by a double click on the title bar: $(size), $(xprop -id "$wid" _NET_WM_STATE)"
else
  echo "ok: a double click on the title bar leaves it at $size_before"
fi

# Each picture as ARGB numbers, one a line: the window's from its
# _NET_WM_ICON (width, height, pixels, then the next size), the PNG's by
# ImageMagick.
window_icon() { # size
  xprop -id "$wid" -notype -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON | tr -d , |
    awk -v size="$1" '{ for (i = 2; i < NF; i += 2 + $i * $(i + 1))
                          if ($i == size && $(i + 1) == size) for (k = 0; k < size * size; k++) print $(i + 2 + k) }'
}
png_argb() {
  convert "$1" -depth 8 rgba:- | od -An -v -tu1 |
    awk '{ for (i = 1; i <= NF; i++) b[n++] = $i }
         END { for (i = 0; i < n; i += 4) printf "%.0f\n", b[i + 3] * 16777216 + b[i] * 65536 + b[i + 1] * 256 + b[i + 2] }'
}
if [ -n "$(window_icon 32)" ] && [ "$(window_icon 32)" == "$(png_argb "$icon")" ]; then
  echo "ok: the window's icon is tintora-32.png"
else
  fail "the window's 32-pixel icon is not tintora-32.png: $(xprop -id "$wid" _NET_WM_ICON | head -n 12)"
fi

printf 'before' | xclip -selection clipboard
xdotool windowactivate "$wid" 2>/dev/null
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
wait_until 100 active || fail "the window did not become active"
xdotool key --clearmodifiers alt+c
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
copied() { test "$(clipboard)" = 000000; }
wait_until 100 copied
check_eq "COPY on the clipboard" 000000 "$(clipboard)"

# End on the hue, saturation and value sliders (Tab from the tabs) gives red.
xdotool key --clearmodifiers Tab End Tab End Tab End alt+c
red() { test "$(clipboard)" = FF0000; }
wait_until 100 red
check_eq "End on H, S and V, COPY" FF0000 "$(clipboard)"

xdotool key --clearmodifiers alt+F4
ended() { ! kill -0 "$pid" 2>/dev/null; }
if wait_until 200 ended; then
  wait "$pid"
  check_eq "status after Alt+F4" 0 "$?"
  pid=
else
  fail "Alt+F4 did not end the program"
fi
printf '%s\r\n' "[Window Position]" "Left=10" "Top=10" "[Option]" "Stay on Top=1" "RGB Hex=1" \
  "RGB LowerCase=0" "Window Position=1" >"$app/expected.ini"
check_first_settings() { # what
  if cmp -s "$app/expected.ini" "$app/tintora.ini"; then
    echo "ok: $1: tintora.ini is the eight lines of the first close"
  else
    fail "$1: tintora.ini: expected"
    od -c "$app/expected.ini"
    echo "got:"
    od -c "$app/tintora.ini"
  fi
}
check_first_settings "Alt+F4"

# Log-off as Wine stands in for it: the session asks, the program writes
# its settings and ends.
rm -f "$app/tintora.ini"
"$wine" "$app/tintora.exe" </dev/null >>"$app/log" 2>&1 &
pid=$!
wait_until 600 shown || { fail "no window the second time"; exit 1; }
wineboot --end-session </dev/null >/dev/null 2>&1
if wait_until 200 ended; then
  wait "$pid"
  pid=
  check_first_settings "session's end"
else
  fail "the session's end did not end the program"
fi

[ "$failures" -eq 0 ] || sed 's/^/  program: /' "$app/log"
exit $((failures > 0))
