#!/usr/bin/env bash
# Picking a colour from the screen in the real program under a virtual display
# with a window manager: the root window is painted with a known pattern, the
# pick is started from the sample's context menu, and the code is read back
# through the clipboard. The portal cases run as in a Wayland session, under
# dbus-run-session, with or without the fake portal.
# Usage: pick-test.sh CASE PROGRAM [FAKE_PORTAL]
# Exit 77 (skipped) only when Xvfb is missing.
set -uo pipefail
case_name=$1
program=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/test-harness.sh"
portal_pid=
stop_portal() { [ -n "$portal_pid" ] && kill -KILL "$portal_pid" 2>/dev/null && wait "$portal_pid" 2>/dev/null; }
extra_cleanup=stop_portal

# The root window tiled with a 2 x 2 pattern from its origin: #3366cc at
# even columns of even rows, white elsewhere.
printf '#define dot_width 2\n#define dot_height 2\nstatic char dot_bits[] = {\n   0x01, 0x00};\n' >"$XS_DIR/dot.xbm"
xsetroot -bitmap "$XS_DIR/dot.xbm" -fg '#3366cc' -bg '#ffffff'

# Device pixels per layout pixel; the pick must take the device pixel under
# the pointer whatever it is.
scale=1
[ "$case_name" == pick-scaled ] && scale=2
session=()
case $case_name in portal | no-portal) session=(env WAYLAND_DISPLAY=wayland-test) ;; esac
start() {
  QT_SCALE_FACTOR=$scale "${session[@]}" "$app/tintora" >"$app/log" 2>&1 &
  pid=$!
  wid=$(xs_wait_window "$pid" 20) || die "the window did not come up"
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  sleep 0.3
}

# Right click on the sample panel beside its caption, then the fourth item of
# the menu, "Pick from screen", from the keyboard.
start_pick() {
  xdotool mousemove --window "$wid" $((125 * scale)) $((124 * scale)) click 3
  sleep 0.4
  xdotool key Down Down Down Down Return
  sleep 0.4
}

# The clipboard's text once the keys given have put something there.
clipboard_after() {
  local i got=
  printf 'nothing' | xclip -selection clipboard -i
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  xdotool key --clearmodifiers --delay 150 "$@"
  for ((i = 0; i < 40; i++)); do
    got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$got" != nothing ] && break
    sleep 0.05
  done
  echo "$got"
}
# The code field's text, read through the copy button's accelerator.
code() { clipboard_after alt+c; }

if [ "$case_name" == portal ]; then
  "$3" color 0.2 0.4 0.8 >"$XS_DIR/portal.log" 2>&1 &
  portal_pid=$!
  for ((i = 0; i < 100; i++)); do
    grep -q ready "$XS_DIR/portal.log" && break
    sleep 0.05
  done
  grep -q ready "$XS_DIR/portal.log" || die "the fake portal did not start"
fi

start
case $case_name in
pick | pick-scaled)
  # A coloured and a white device pixel side by side, whatever the scale.
  start_pick
  xdotool mousemove 800 600 click 1
  sleep 0.3
  check_eq "code after picking a #3366cc pixel" 3366CC "$(code)"
  start_pick
  xdotool mousemove 801 600 click 1
  sleep 0.3
  check_eq "code after picking the white pixel beside it" FFFFFF "$(code)"
  ;;
cancel)
  start_pick
  xdotool mousemove 800 600 key Escape
  sleep 0.3
  xdotool click 1
  sleep 0.3
  check_eq "code after Escape and a later click" 000000 "$(code)"
  start_pick
  xdotool mousemove 800 600 click 3
  sleep 0.3
  check_eq "code after a right click" 000000 "$(code)"
  ;;
portal)
  # The portal picks; the program neither grabs nor reads the screen.
  start_pick
  check_eq "code after the portal's pick" 3366CC "$(code)"
  ;;
no-portal)
  start_pick
  boxes=0
  for ((i = 0; i < 40; i++)); do
    boxes=$(xdotool search --onlyvisible --pid "$pid" --name '^Tintora$' 2>/dev/null | wc -l)
    [ "$boxes" -ge 2 ] && break
    sleep 0.05
  done
  check_eq "windows titled Tintora (the window and the message)" 2 "$boxes"
  xdotool key Return
  sleep 0.3
  check_eq "code after no pick" 000000 "$(code)"
  ;;
menu-keys)
  # The Menu key and Shift+F10 on the focused copy button open the menu once;
  # its copy items put their texts on the clipboard.
  xdotool mousemove --window "$wid" $((30 * scale)) $((156 * scale)) click 1
  check_eq "Menu key, second item" "rgb(0, 0, 0)" "$(clipboard_after Menu Down Down Return)"
  check_eq "Shift+F10, first item" "#000000" "$(clipboard_after shift+F10 Down Return)"
  ;;
*)
  die "unknown case $case_name"
  ;;
esac
kill -0 "$pid" 2>/dev/null || fail "the program ended"
[ "$failures" -eq 0 ] || { sed 's/^/  program: /' "$app/log"; exit 1; }
echo "PASS"
