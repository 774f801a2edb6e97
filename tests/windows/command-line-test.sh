#!/usr/bin/env bash
# The shipped tintora.exe's command line, driven from outside under the
# Wine of the Windows lane (scripts/with-wine): what it writes to standard
# output and standard error and its exit status for a table of arguments, in
# the user's language; the colour printed after the window is closed; and
# --pick before the window shows, answered by a key that send-key.exe presses
# once the picker is in the foreground, over a root window of one colour.
# Usage: command-line-test.sh WINE TINTORA.EXE SEND-KEY.EXE VERSION
set -uo pipefail
wine=$1
exe=$2
send_key=$3
version=$4
here=$(dirname "$0")
. "$here/../xvfb/wait-until.sh"
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: run under scripts/with-wine"; exit 1; }

usage='Usage: tintora [--help] [--version] [--color CODE] [--pick] [--print[=FORMAT]] [--background CODE] [--fix-contrast LEVEL] [--simulate=VISION] [--no-window]'
help_last='picked nothing or --fix-contrast found no colour; 2 for a bad command line.'
color_error='tintora: --color expects a colour: RRGGBB, #RRGGBB, #RGB, rgb(R, G, B), hsl(H, S%, L%) or a name'
level_error='tintora: --fix-contrast expects AA, AAA or AA-large'
nl=$'\n'

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { # what expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1 = $3"; else fail "$1: expected '$2', got '$3'"; fi
}

# A folder of its own, so that the settings file beside the program is new.
app=$(mktemp -d "${TMPDIR:-/tmp}/tintora-cli.XXXXXX")
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  rm -rf "$app"
}
trap cleanup EXIT
cp "$exe" "$app/tintora.exe"

# expect [LANG=...] STATUS STDOUT STDERR -- ARGUMENTS...   (texts compared
# exactly)
expect() {
  local language=C.UTF-8
  if [[ $1 == LANG=* ]]; then
    language=${1#LANG=}
    shift
  fi
  local want_status=$1 want_out=$2 want_err=$3
  shift 4
  LANG=$language LC_ALL=$language "$wine" "$app/tintora.exe" "$@" </dev/null >"$app/out" 2>"$app/err"
  local status=$? out err name ok=1
  out=$(cat "$app/out")
  err=$(cat "$app/err")
  name="tintora.exe$(printf ' %q' "$@") ($language)"
  [ "$status" == "$want_status" ] || { fail "$name: status $status, expected $want_status"; ok=; }
  [ "$out" == "$want_out" ] || { fail "$name: standard output"; diff <(echo "$want_out") <(echo "$out") | sed 's/^/  /'; ok=; }
  [ "$err" == "$want_err" ] || { fail "$name: standard error"; diff <(echo "$want_err") <(echo "$err") | sed 's/^/  /'; ok=; }
  [ -n "$ok" ] && echo "ok: $name"
}

# Printed at once without a window: the colour after --fix-contrast against
# the background (white without one), then as --simulate's vision sees it.
# 4A90E2 on white at AA is 3C76CD (the published example of the model's
# tests); 3366CC passes AA on white (5.37:1) and prints as it is; red as a
# protanope sees it is 6D5F00. No colour reaches AAA against 808080.
#      status stdout            stderr                                      arguments
expect 0 '3C76CD'               ''                                       -- --color 4a90e2 --fix-contrast AA --no-window --print
expect 0 '#3366CC'              ''                                       -- --color 3366cc --fix-contrast=AA --no-window --print=hash
expect 0 '#3C76CD'              ''                                       -- --color 4a90e2 --background white --fix-contrast AA --no-window --print=hash
expect 0 '6D5F00'               ''                                       -- --color red --simulate=protanopia --no-window --print
expect 0 'rgb(127, 127, 127)'   ''                                       -- --color red --simulate achromatopsia --no-window --print=rgb
expect 0 '000000'               ''                                       -- --no-window --print
expect 0 'hsl(215, 65%, 53%)'   ''                                       -- --no-window --print=hsl --color '#3A7BD5'
expect 1 ''                     'tintora: no colour reaches AAA (7:1) against #808080' -- --color 4a90e2 --background 808080 --fix-contrast=AAA --no-window --print
expect LANG=de_DE.UTF-8 1 ''    'tintora: keine Farbe erreicht AAA (7:1) gegen #808080' -- --background 808080 --fix-contrast=AAA --no-window --print
expect LANG=ja_JP.UTF-8 1 ''    'tintora: #808080 に対して AAA (7:1) に達する色はありません' -- --background 808080 --fix-contrast=AAA --no-window --print
# A bad command line: status 2, nothing on standard output, the error (and
# for what the options' reader cannot read, the usage) on standard error.
expect 2 ''                     "tintora: Unknown option 'bogus'.$nl$usage"        -- --bogus
expect 2 ''                     "tintora: Unknown options: p, r, i, n, t.$nl$usage" -- -print
expect 2 ''                     "tintora: Missing value after '--color'.$nl$usage" -- --color
expect 2 ''                     "tintora: Unexpected value after '--pick'.$nl$usage" -- --pick=hash
expect 2 ''                     "tintora: unexpected argument 'hash'$nl$usage"     -- --print hash
expect 2 ''                     "$color_error"                           -- --color 3366c --print
expect 2 ''                     "$level_error"                           -- --fix-contrast=aa --no-window --print
expect 2 ''                     'tintora: --no-window needs --print'     -- --no-window
expect 2 ''                     'tintora: --pick needs a display: it cannot go with --no-window' -- --pick --print --no-window
expect LANG=de_DE.UTF-8 2 ''    "tintora: Unknown option 'bogus'.$nl$usage"        -- --bogus

# The help: the usage, every option Windows reads, nothing of Qt's.
LANG=C.UTF-8 "$wine" "$app/tintora.exe" --help </dev/null >"$app/help" 2>"$app/help-errors"
check_eq "--help: status" 0 "$?"
check_eq "--help: first line" "$usage" "$(head -n1 "$app/help")"
check_eq "--help: last line" "$help_last" "$(tail -n1 "$app/help")"
for option in '-h, --help' --version '--color CODE' --pick '--print[=FORMAT]' '--background CODE' \
  '--fix-contrast LEVEL' '--simulate=VISION' --no-window; do
  grep -q -F -- "  $option " "$app/help" || grep -q -x -F -- "  $option" "$app/help" || fail "--help does not list $option"
done
! grep -q -e Qt -e -platform "$app/help" || fail "--help on Windows names Qt's options"
check_eq "--help: standard error" "" "$(cat "$app/help-errors")"

"$wine" "$app/tintora.exe" --pick --version </dev/null >"$app/out" 2>"$app/err"
check_eq "--pick --version: status" 0 "$?"
check_eq "--pick --version" "Tintora $version" "$(head -n1 "$app/out")"

# Standard output that cannot be written: status 1 and why on standard error.
"$wine" "$app/tintora.exe" --version </dev/null >/dev/full 2>"$app/err"
check_eq "--version to a full device: status" 1 "$?"
grep -q '^tintora: cannot write to standard output: error ' "$app/err" || fail "--version to a full device: $(cat "$app/err")"

# The window: its colour printed after a close by the user (Alt+F4), made
# to pass AA first.
window() { xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | head -n1; }
shown() { test -n "$(window)"; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
close_window() { # what
  local wid
  wid=$(window)
  xdotool windowactivate "$wid" 2>/dev/null
  active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$wid" ]; }
  wait_until 100 active || fail "$1: the window did not become active"
  xdotool key --clearmodifiers alt+F4
  if wait_until 200 ended; then
    wait "$pid"
    status=$?
    pid=
  else
    fail "$1: Alt+F4 did not end the program"
  fi
}
LANG=C.UTF-8 "$wine" "$app/tintora.exe" --color 4a90e2 --fix-contrast AA --print </dev/null >"$app/out" 2>"$app/err" &
pid=$!
if wait_until 600 shown; then
  close_window "--fix-contrast AA --print"
  check_eq "--fix-contrast AA --print after the close: status" 0 "$status"
  check_eq "--fix-contrast AA --print after the close" 3C76CD "$(cat "$app/out")"
else
  fail "--fix-contrast AA --print: no window"
fi

# --pick: the pixel under the pointer, over a root window of 3366CC; Return
# picks, Escape cancels.
xsetroot -solid '#3366cc'
xdotool mousemove 640 700
pick() { # KEY ARGUMENTS...
  local key=$1
  shift
  LANG=C.UTF-8 "$wine" "$app/tintora.exe" "$@" </dev/null >"$app/out" 2>"$app/err" &
  pid=$!
  "$wine" "$send_key" "$key" 60 </dev/null || fail "tintora.exe $*: the picker did not come to the foreground"
}
for row in "Return 0 3366CC --pick --print" "Return 0 #3366CC --pick --print=hash" "Escape 1 - --print --pick" \
  "space 0 rgb(51,_102,_204) --pick --print=rgb"; do
  read -r key want_status want_out arguments <<<"$row"
  want_out=${want_out//_/ }
  [ "$want_out" == - ] && want_out=
  # shellcheck disable=SC2086
  pick "$key" $arguments
  if wait_until 200 ended; then
    wait "$pid"
    check_eq "$arguments, $key: status" "$want_status" "$?"
    pid=
    check_eq "$arguments, $key: printed" "$want_out" "$(cat "$app/out")"
    check_eq "$arguments, $key: standard error" "" "$(cat "$app/err")"
  else
    fail "$arguments, $key: the program did not end"
  fi
  shown && fail "$arguments, $key: a window showed"
done

# --pick without --print: the window shows the picked colour, and #3366CC
# is on the clipboard as a pick in the window puts it there.
printf 'before' | xclip -selection clipboard >/dev/null 2>&1
pick Return --pick
if wait_until 600 shown; then
  clipboard() { xclip -o -selection clipboard 2>/dev/null; }
  picked() { test "$(clipboard)" = '#3366CC'; }
  wait_until 100 picked
  check_eq "--pick: the clipboard" '#3366CC' "$(clipboard)"
  xdotool windowactivate "$(window)" 2>/dev/null
  xdotool key --clearmodifiers alt+c
  copied() { test "$(clipboard)" = 3366CC; }
  wait_until 100 copied
  check_eq "--pick: the window's code, copied" 3366CC "$(clipboard)"
  close_window "--pick"
else
  fail "--pick: no window"
fi

exit $((failures > 0))
