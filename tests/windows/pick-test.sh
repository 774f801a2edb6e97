#!/usr/bin/env bash
# The shipped tintora.exe picking from the screen, driven from outside under
# the lane's Wine (scripts/with-wine: its prefix, its virtual display with
# openbox), with X's own tools: the root window tiled with a checkerboard of
# black and white pixels from its origin (black where x + y is even), P in
# the window, the pointer moved by X. The magnified view beside the pointer
# shows each pixel as 8 x 8 screen pixels; ] makes the area 3 x 3 and Return
# puts the mean of its pixels in linear light on the X clipboard (4/9 white
# encodes to #B2B2B2, 5/9 to #C5C5C5, by the sRGB transfer function); the
# area stays for the next pick; Ctrl+Right moves the pointer 50 pixels;
# Escape takes nothing. Each pick's text differs from the one before, where
# the pick takes one.
# Usage: pick-test.sh WINE TINTORA.EXE SEND-KEY.EXE
set -uo pipefail
wine=$1
exe=$2
send_key=$3
here=$(dirname "$0")
. "$here/../xvfb/wait-until.sh"
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: run under scripts/with-wine"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { # what expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1 = $3"; else fail "$1: expected '$2', got '$3'"; fi
}

app=$(mktemp -d "${TMPDIR:-/tmp}/tintora-pick.XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  xsetroot -solid black 2>/dev/null
  rm -rf "$app"
}
trap cleanup EXIT
cp "$exe" "$app/tintora.exe"

printf '#define tile_width 2\n#define tile_height 2\nstatic char tile_bits[] = {\n   0x01, 0x02};\n' >"$app/tile.xbm"
xsetroot -bitmap "$app/tile.xbm" -fg '#000000' -bg '#ffffff'

LANG=C.UTF-8 "$wine" "$app/tintora.exe" </dev/null >"$app/log" 2>&1 &
pid=$!
window() { xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | head -n1; }
shown() { test -n "$(window)"; }
wait_until 600 shown || { fail "no window"; exit 1; }
wid=$(window)
# A window an earlier test closed by Alt+F4 never saw Alt go up, and Wine
# still holds it down: the first Return would come as a system key.
xdotool windowactivate "$wid" 2>/dev/null
"$wine" "$send_key" release 60 </dev/null || fail "the modifiers could not be let go"

# Bounded: an owner that never answers (a Wine process an earlier test left
# without its server) would hold xclip for good.
clipboard() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
# One pixel of the screen as it shows now, as six hex digits.
screen_pixel() { # x y
  import -window root -crop "1x1+$1+$2" -depth 8 rgb:- 2>/dev/null | od -An -v -tx1 | tr -d ' \n'
}
# The view stands 24 pixels below and right of the pointer at 96 dpi; at
# zoom 8 it shows 5 pixels on each side of the pointer's, so the pointer's
# pixel is the square from 40 to 47 and its right neighbour from 48 to 55,
# of the checkerboard's two colours.
view_shows() { # x y: the pointer
  local here=000000 right=ffffff
  if ((($1 + $2) % 2)); then here=ffffff right=000000; fi
  [ "$(screen_pixel $(($1 + 24 + 44)) $(($2 + 24 + 44)))" == "$here" ] &&
    [ "$(screen_pixel $(($1 + 24 + 52)) $(($2 + 24 + 44)))" == "$right" ]
}

# One pick: the pointer at X Y, P in the window, then the keys.
pick() { # x y want keys...
  local x=$1 y=$2 want=$3
  shift 3
  # Only a pick that must take nothing starts from a text put on the
  # clipboard from X: Wine takes in another client's text some time after
  # it changed hands, and a late take-in could come after a pick's copy and
  # win over it. Each pick that takes a colour expects a text other than the
  # one before it instead. (xclip stays to serve the text: not on the
  # test's output, which the test runner waits on.)
  [ "$want" = before ] && printf 'before' | xclip -selection clipboard >/dev/null 2>&1
  xdotool windowactivate "$wid" 2>/dev/null
  active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
  wait_until 100 active || fail "the window did not become active"
  xdotool mousemove "$x" "$y"
  xdotool key --clearmodifiers p
  # shellcheck disable=SC2317
  view_here() { view_shows "$x" "$y"; }
  if wait_until 100 view_here; then
    echo "ok: the magnified view beside $x,$y shows its pixels"
  else
    fail "no magnified view beside $x,$y"
  fi
  xdotool key --clearmodifiers "$@"
  # The pick is over, taken or not, when the view has gone.
  # shellcheck disable=SC2317
  view_gone() { ! view_shows "$x" "$y"; }
  wait_until 100 view_gone || fail "the magnified view stays after $*"
  # shellcheck disable=SC2317
  taken() { [ "$(clipboard)" == "$want" ]; }
  wait_until 100 taken
  check_eq "clipboard after $x,$y $*" "$want" "$(clipboard)"
}

# The clipboard first taken by the program itself (COPY puts the code
# field's 000000 there), so it starts from this Wine's own text, whoever
# held the clipboard before.
# A setup step, not a check (the smoke test checks COPY): in a lane just
# made, Wine's bridge to X may let the first copy go by, so COPY is pressed
# again, at most three times.
copied() { [ "$(clipboard)" == 000000 ]; }
for attempt in 1 2 3; do
  xdotool windowactivate "$wid" 2>/dev/null
  xdotool key --clearmodifiers alt+c
  wait_until 60 copied && break
  echo "note: COPY's text not on the X clipboard after try $attempt"
done
pick 800 608 '#000000' Return
pick 800 608 '#B2B2B2' bracketright Return
# The area stays 3 x 3.
pick 801 608 '#C5C5C5' Return
pick 750 608 '#B2B2B2' ctrl+Right Return
pick 800 608 before Escape

xdotool key --clearmodifiers alt+F4
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until 200 ended && pid=

[ "$failures" -eq 0 ] || sed 's/^/  program: /' "$app/log"
exit $((failures > 0))
