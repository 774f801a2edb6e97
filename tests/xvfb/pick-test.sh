#!/usr/bin/env bash
# Picking a colour from the screen in the real program under a virtual display
# with a window manager: the root window is painted with a known pattern, the
# pick is started from the sample's context menu, and the code is read back
# through the clipboard; or the program starts picking itself (--pick), with
# the mouse or the keyboard, and prints the colour or shows it in the window.
# The portal cases run as in a Wayland session, under dbus-run-session, with
# or without the fake portal; the grab cases with another client holding the
# keyboard or the pointer (tintora-hold-grab).
# Usage: pick-test.sh CASE PROGRAM [FAKE_PORTAL | HOLD_GRAB]
# Exit 77 (skipped) only when Xvfb is missing.
set -uo pipefail
case_name=$1
program=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
# Two X screens without Xinerama, the second of another depth.
[ "$case_name" == pick-second-screen ] && XS_SCREENS="-screen 0 1280x800x24 -screen 1 800x600x16"
. "$here/test-harness.sh"
portal_pid=
stop_portal() { [ -n "$portal_pid" ] && kill -KILL "$portal_pid" 2>/dev/null && wait "$portal_pid" 2>/dev/null; }
stop_helpers() {
  stop_portal
  [ -n "${HOLD_PID-}" ] && kill -KILL "$HOLD_PID" 2>/dev/null
  return 0
}
extra_cleanup=stop_helpers

# The root window tiled with a 2 x 2 pattern from its origin: #3366cc at
# even columns of even rows, white elsewhere.
printf '#define dot_width 2\n#define dot_height 2\nstatic char dot_bits[] = {\n   0x01, 0x00};\n' >"$XS_DIR/dot.xbm"
xsetroot -bitmap "$XS_DIR/dot.xbm" -fg '#3366cc' -bg '#ffffff'

# Device pixels per layout pixel; the pick must take the device pixel under
# the pointer whatever it is.
scale=1
case $case_name in pick-scaled | start-pick-scaled | loupe-jump-scaled | loupe-zoom-scaled | pick-area-scaled) scale=2 ;; esac
session=()
case $case_name in
portal | no-portal | start-pick-portal* | start-pick-no-portal) session=(env WAYLAND_DISPLAY=wayland-test) ;;
esac

# The program's visible windows titled Tintora: the window, and over it the
# sample's menu or a note.
tintora_windows() { xdotool search --onlyvisible --pid "$pid" --name '^Tintora$' 2>/dev/null | wc -l; }
window_covered() { [ "$(tintora_windows)" -ge 2 ]; }
window_alone() { [ "$(tintora_windows)" -eq 1 ]; }
window_active() { [ "$(xdotool getactivewindow 2>/dev/null)" == "$wid" ]; }
# The magnified view of a pick under X11, while it is shown (found by its
# title alone: with --pid, xdotool also gives the program's other windows).
loupe() { xdotool search --onlyvisible --name '^Pick a colour' 2>/dev/null | head -n1; }
loupe_shown() { [ -n "$(loupe)" ]; }
loupe_gone() { ! loupe_shown; }
# The pointer on X screen SCREEN at X Y.
pointer_at() { # screen x y
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell 2>/dev/null)"
  [ "${SCREEN-}" == "$1" ] && [ "${X-}" == "$2" ] && [ "${Y-}" == "$3" ]
}
# One pixel of the screen as it shows now, as six hex digits.
screen_pixel() { # x y
  import -window root -crop "1x1+$1+$2" -depth 8 rgb:- 2>/dev/null | od -An -v -tx1 | tr -d ' \n'
}

start() {
  QT_SCALE_FACTOR=$scale "${session[@]}" "$app/tintora" >"$app/log" 2>&1 &
  pid=$!
  wid=$(xs_wait_window "$pid" 20) || die "the window did not come up"
  xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
  wait_until 100 window_active || die "the window did not become active"
}

# Right click on the sample panel beside its caption, then the fifth item of
# the menu, "Pick from screen", from the keyboard. Under X11 the magnified
# view is up on return.
start_pick() {
  xdotool mousemove --window "$wid" $((125 * scale)) $((124 * scale)) click 3
  wait_until 100 window_covered || die "the menu did not open"
  xdotool key Down Down Down Down Down Return
  [ "${#session[@]}" -gt 0 ] || wait_until 100 loupe_shown || die "picking did not start"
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
# The clipboard's text as another program reads it.
clipboard() { timeout 5 xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" == "$1" ]; }
# The code field's text, read through the copy button's accelerator.
code() { clipboard_after alt+c; }

holder=
case $case_name in grab-*) holder=$(realpath "$3") ;; esac
# Another client's grab: "$holder" WHAT under coproc HOLD, once it is held.
hold_grab() { # keyboard|pointer
  local line
  coproc HOLD { "$holder" "$1"; }
  read -r -t 10 line <&"${HOLD[0]}"
  [ "$line" == held ] || die "the $1 could not be held"
}
stop_holding() {
  [ -n "${HOLD_PID-}" ] || return 0
  kill "$HOLD_PID" 2>/dev/null
  wait "$HOLD_PID" 2>/dev/null
}

portal_answer=()
case $case_name in
portal | start-pick-portal) portal_answer=(color 0.2 0.4 0.8) ;;
start-pick-portal-cancel) portal_answer=(cancel) ;;
esac
if [ "${#portal_answer[@]}" -gt 0 ]; then
  "$3" "${portal_answer[@]}" >"$XS_DIR/portal.log" 2>&1 &
  portal_pid=$!
  for ((i = 0; i < 100; i++)); do
    grep -q ready "$XS_DIR/portal.log" && break
    sleep 0.05
  done
  grep -q ready "$XS_DIR/portal.log" || die "the fake portal did not start"
fi

# The end of every case: the checks' verdict, with the program's messages.
report() {
  [ "$failures" -eq 0 ] || { sed 's/^/  program: /' "$app/log"; exit 1; }
  echo "PASS"
  exit 0
}

# The program's first visible window titled Tintora, once it is up.
wait_main_window() {
  local i found
  for ((i = 0; i < 400; i++)); do
    found=$(xdotool search --onlyvisible --pid "$pid" --name '^Tintora$' 2>/dev/null | head -n1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# The program started picking itself: tintora --pick ARGS with the pointer at
# X Y, what it prints in $app/out. Under X11 the magnifier is up on return.
start_picking() { # x y args...
  xdotool mousemove "$1" "$2"
  shift 2
  QT_SCALE_FACTOR=$scale "${session[@]}" "$app/tintora" --pick "$@" >"$app/out" 2>"$app/log" &
  pid=$!
  [ "${#session[@]}" -gt 0 ] || xs_wait_window "$pid" 20 >/dev/null || die "picking did not start"
}
# Ends a program that is still there.
stop_program() {
  [ -n "$pid" ] || return 0
  kill -TERM "$pid" 2>/dev/null
  wait_exit 400
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  pid=
}
# The user's part of a pick: "click", "right-click", or keys for xdotool.
user_picks() { # [action...]
  [ $# -gt 0 ] || return 0
  case $1 in
  click) xdotool click 1 ;;
  right-click) xdotool click 3 ;;
  *) xdotool key --delay 50 "$@" ;;
  esac
}
# tintora --pick --print=hash from X Y: its status and what it printed.
check_printed_pick() { # x y expected-status expected-output action...
  local x=$1 y=$2 status=$3 out=$4
  shift 4
  local what="from $x,$y after ${*:-nothing done}"
  start_picking "$x" "$y" --print=hash
  user_picks "$@"
  wait_exit 400
  check_eq "status $what" "$status" "$exit_status"
  check_eq "printed $what" "$out" "$(cat "$app/out")"
  stop_program
}
# tintora --pick --color 112233: the code the window shows and the clipboard
# once it is up.
check_window_pick() { # x y expected-code expected-clipboard action...
  local x=$1 y=$2 code_wanted=$3 clip_wanted=$4
  shift 4
  local what="after ${*:-nothing done}"
  printf 'nothing' | xclip -selection clipboard -i
  start_picking "$x" "$y" --color 112233
  user_picks "$@"
  wid=$(wait_main_window) || die "the window did not come up $what"
  check_eq "clipboard when the window is up $what" "$clip_wanted" "$(clipboard)"
  check_eq "code field $what" "$code_wanted" "$(code)"
  stop_program
}

# The root window tiled from its origin with a 2 x 2 pattern of bits, FG
# where they are set, BG elsewhere.
tiled_root() { # bits-of-row-0 bits-of-row-1 fg bg
  printf '#define tile_width 2\n#define tile_height 2\nstatic char tile_bits[] = {\n   %s, %s};\n' "$1" "$2" \
    >"$XS_DIR/tile.xbm"
  xsetroot -bitmap "$XS_DIR/tile.xbm" -fg "$3" -bg "$4"
}

# Only the top left pixel of each 32 x 32 square is #3366cc, the rest white:
# a key press that moves the pointer by any other distance than the one
# asked for ends on white. 800, 608 is such a pixel.
marked_root() {
  {
    printf '#define mark_width 32\n#define mark_height 32\nstatic char mark_bits[] = {\n  0x01'
    for ((i = 1; i < 128; i++)); do printf ', 0x00'; done
    printf '};\n'
  } >"$XS_DIR/mark.xbm"
  xsetroot -bitmap "$XS_DIR/mark.xbm" -fg '#3366cc' -bg '#ffffff'
}

case $case_name in
start-pick | start-pick-scaled)
  marked_root
  #                  x   y   status printed  user
  check_printed_pick 800 608 0 '#3366CC' click
  check_printed_pick 801 608 0 '#FFFFFF' click
  check_printed_pick 799 608 0 '#3366CC' Right Return
  check_printed_pick 801 608 0 '#3366CC' Left space
  check_printed_pick 800 607 0 '#3366CC' Down KP_Enter
  check_printed_pick 800 609 0 '#3366CC' Up Return
  check_printed_pick 790 608 0 '#3366CC' shift+Right Return
  check_printed_pick 810 608 0 '#3366CC' shift+Left Return
  check_printed_pick 800 598 0 '#3366CC' shift+Down Return
  check_printed_pick 800 618 0 '#3366CC' shift+Up Return
  check_printed_pick 800 608 0 '#FFFFFF' Right Return
  check_printed_pick 800 608 0 '#FFFFFF' shift+Down Return
  check_printed_pick 750 608 0 '#3366CC' ctrl+Right Return
  check_printed_pick 850 608 0 '#3366CC' ctrl+Left Return
  check_printed_pick 800 558 0 '#3366CC' ctrl+Down Return
  check_printed_pick 800 658 0 '#3366CC' ctrl+Up Return
  check_printed_pick 800 608 0 '#FFFFFF' ctrl+Right Return
  # 200 device pixels in four presses.
  check_printed_pick 600 608 0 '#3366CC' ctrl+Right ctrl+Right ctrl+Right ctrl+Right Return
  # The screen's edges hold the pointer.
  check_printed_pick 3 0 0 '#3366CC' shift+Left Return
  check_printed_pick 0 5 0 '#3366CC' shift+Up Return
  check_printed_pick 30 0 0 '#3366CC' ctrl+Left Return
  # A cancel prints nothing.
  check_printed_pick 800 608 1 '' Escape
  check_printed_pick 800 608 1 '' right-click
  # So does a signal while picking.
  start_picking 800 608 --print=hash
  kill -TERM "$pid"
  wait_exit 400
  check_eq "status after a signal while picking" 1 "$exit_status"
  check_eq "printed after a signal while picking" "" "$(cat "$app/out")"
  report
  ;;
start-pick-window)
  marked_root
  # A signal while picking ends the program before the window shows: the
  # user changed nothing, nothing is written.
  start_picking 800 608
  kill -TERM "$pid"
  wait_exit 400
  check_eq "status after a signal while picking" 0 "$exit_status"
  [ -e "$ini" ] && fail "settings written after a signal while picking"
  #                 x   y   code   clipboard user
  check_window_pick 800 608 3366CC '#3366CC' click
  check_window_pick 799 608 3366CC '#3366CC' Right Return
  check_window_pick 800 608 112233 nothing Escape
  check_window_pick 800 608 112233 nothing right-click
  printf '[Option]\r\nRGB LowerCase=1\r\n' >"$ini"
  check_window_pick 800 608 3366cc '#3366cc' click
  report
  ;;
loupe-jump | loupe-jump-scaled)
  # The pointer in one jump into the place the magnified view had, onto a
  # #3366cc pixel: the view shows that pixel, not itself, and a click takes
  # it. Around 816, 624 everything is white.
  marked_root
  start_picking 816 624 --print=hash
  wait_until 100 loupe_shown || die "no magnified view"
  eval "$(xdotool getwindowgeometry --shell "$(loupe)")"
  from_x=$X
  to_x=$(((X + WIDTH / 2) / 32 * 32))
  to_y=$(((Y + HEIGHT / 2) / 32 * 32))
  xdotool mousemove "$to_x" "$to_y"
  moved() {
    eval "$(xdotool getwindowgeometry --shell "$(loupe)" 2>/dev/null)"
    [ "$X" != "$from_x" ]
  }
  wait_until 100 moved || die "the magnified view did not follow the pointer"
  # The middle of the magnified view's middle pixel, the one a click takes:
  # five magnified pixels of eight layout pixels on each side of it.
  middle=$(((5 * 8 + 8 / 2) * scale))
  shows() { [ "$(screen_pixel $((X + middle)) $((Y + middle)))" == 3366cc ]; }
  wait_until 40 shows
  check_eq "magnified view's middle after the jump to $to_x,$to_y" 3366cc "$(screen_pixel $((X + middle)) $((Y + middle)))"
  user_picks click
  wait_exit 400
  check_eq "status of the pick after the jump" 0 "$exit_status"
  check_eq "printed after the jump" '#3366CC' "$(cat "$app/out")"
  report
  ;;
pick-area | pick-area-scaled)
  # ] makes the area sampled 3 x 3 pixels, twice 5 x 5: the colour picked is
  # the mean of its pixels in linear light (the means worked out from the
  # sRGB transfer function, as in the model's table), cut where the screen
  # ends.
  while read -r pattern x y want keys; do
    case $pattern in
    uniform) xsetroot -solid '#3366cc' ;;
    checkerboard) tiled_root 0x01 0x02 '#000000' '#ffffff' ;; # black where x + y is even
    dots) tiled_root 0x01 0x00 '#3366cc' '#ffffff' ;;         # #3366cc at even x of even y
    esac
    # shellcheck disable=SC2086
    check_printed_pick "$x" "$y" 0 "$want" $keys Return
  done <<'TABLE'
uniform      800 608 #3366CC bracketright
uniform      800 608 #3366CC bracketright bracketright
checkerboard 800 608 #000000
checkerboard 800 608 #B2B2B2 bracketright
checkerboard 801 608 #C5C5C5 bracketright
checkerboard 800 608 #B8B8B8 bracketright bracketright
checkerboard 801 608 #BFBFBF bracketright bracketright
checkerboard 800 608 #B2B2B2 bracketright bracketright bracketleft
checkerboard 0   0   #BCBCBC bracketright
dots         800 608 #F3F4FA bracketright
dots         800 608 #D3D8EE bracketright bracketright
TABLE
  report
  ;;
loupe-zoom | loupe-zoom-scaled)
  # The magnified view over the one #3366cc pixel among white ones: its
  # magnified pixel is ZOOM x ZOOM layout pixels, from 4 to 16, changed by -
  # and + and by the wheel (button 4 away from the user, 5 towards).
  marked_root
  start_picking 800 608 --print=hash
  wait_until 100 loupe_shown || die "no magnified view"
  blue_in_loupe() {
    eval "$(xdotool getwindowgeometry --shell "$(loupe)" 2>/dev/null)"
    import -window root -crop "${WIDTH}x${HEIGHT}+$X+$Y" -depth 8 rgb:- 2>/dev/null | od -An -v -tx1 |
      tr -d ' \n' | fold -w6 | grep -c 3366cc
  }
  zoom_is() { [ "$(blue_in_loupe)" == $(($1 * $1 * scale * scale)) ]; }
  while read -r want keys; do
    for key in $keys; do
      case $key in
      wheel-away) xdotool click 4 ;;
      wheel-towards) xdotool click 5 ;;
      *) xdotool key "$key" ;;
      esac
    done
    wait_until 100 zoom_is "$want"
    check_eq "device pixels of the picked pixel's magnified pixel, zoom $want after ${keys:-nothing}" \
      $((want * want * scale * scale)) "$(blue_in_loupe)"
  done <<'TABLE'
8
6  minus
4  minus
4  minus
6  plus
8  wheel-away
16 wheel-away wheel-away
16 wheel-away
12 wheel-towards
TABLE
  user_picks Return
  wait_exit 400
  check_eq "printed after zooming" '#3366CC' "$(cat "$app/out")"
  report
  ;;
grab-held)
  # Another client keeps the keyboard (a shortcut daemon while its key is
  # down) or the pointer: the pick ends with the reason, on standard error and
  # status 1 when printing, in a note over the window otherwise.
  marked_root
  for what in keyboard pointer; do
    hold_grab "$what"
    start_picking 800 608 --print=hash
    wait_exit 400
    check_eq "status with the $what held" 1 "$exit_status"
    check_eq "printed with the $what held" "" "$(cat "$app/out")"
    grep -q '^tintora: Another program holds the pointer or the keyboard' "$app/log" &&
      echo "ok: the reason on standard error with the $what held" ||
      fail "no reason on standard error with the $what held"
    stop_program
    start_picking 800 608
    wid=$(wait_main_window) || die "the window did not come up with the $what held"
    wait_until 100 window_covered
    check_eq "windows titled Tintora with the $what held (the window and the note)" 2 "$(tintora_windows)"
    stop_program
    stop_holding
  done
  report
  ;;
grab-released)
  # The grab let go soon after the pick started, as a shortcut daemon's at
  # the key's release: the pick takes it and works.
  marked_root
  for what in keyboard pointer; do
    hold_grab "$what"
    start_picking 800 608 --print=hash
    echo release >&"${HOLD[1]}"
    read -r -t 15 line <&"${HOLD[0]}" && read -r -t 15 line <&"${HOLD[0]}"
    check_eq "the $what after its release" taken "$line"
    stop_holding
    if [ "$what" == keyboard ]; then user_picks Return; else user_picks click; fi
    wait_exit 400
    check_eq "status with the $what released" 0 "$exit_status"
    check_eq "printed with the $what released" '#3366CC' "$(cat "$app/out")"
    stop_program
  done
  report
  ;;
start-pick-portal)
  # The portal picks; the program neither grabs nor reads the screen.
  check_printed_pick 0 0 0 '#3366CC'
  check_window_pick 0 0 3366CC '#3366CC'
  report
  ;;
start-pick-portal-cancel)
  check_printed_pick 0 0 1 ''
  check_window_pick 0 0 112233 nothing
  report
  ;;
start-pick-no-portal)
  # No portal answers: the reason on standard error and status 1, or the
  # window with the reason over it.
  check_printed_pick 0 0 1 ''
  grep -q '^tintora: No colour picker answered' "$app/log" && echo "ok: the reason on standard error" ||
    fail "no reason on standard error"
  start_picking 0 0
  wid=$(wait_main_window) || die "the window did not come up without a portal"
  wait_until 100 window_covered
  check_eq "windows titled Tintora (the window and the message)" 2 "$(tintora_windows)"
  report
  ;;
esac

start
case $case_name in
pick | pick-scaled)
  # A coloured and a white device pixel side by side, whatever the scale.
  # The pick puts its code on the clipboard by itself.
  printf 'nothing' | xclip -selection clipboard -i
  start_pick
  xdotool mousemove 800 600 click 1
  wait_until 100 loupe_gone
  wait_until 100 clipboard_is '#3366CC'
  check_eq "clipboard after picking a #3366cc pixel" '#3366CC' "$(clipboard)"
  check_eq "code after picking a #3366cc pixel" 3366CC "$(code)"
  start_pick
  xdotool mousemove 801 600 click 1
  wait_until 100 loupe_gone
  check_eq "code after picking the white pixel beside it" FFFFFF "$(code)"
  # From the keyboard: one device pixel to the right of a white one.
  start_pick
  xdotool mousemove 799 600 key Right Return
  wait_until 100 loupe_gone
  check_eq "code after Right and Return from the white pixel" 3366CC "$(code)"
  ;;
pick-second-screen)
  # The program on screen 0, the pick on screen 1: screen 1's pixel, not the
  # one of screen 0 at the same place.
  xsetroot -display "$DISPLAY.1" -solid '#ff0000'
  start_pick
  xdotool mousemove --screen 1 400 300
  wait_until 100 pointer_at 1 400 300 || fail "the pointer did not reach screen 1"
  xdotool click 1
  wait_until 100 loupe_gone
  check_eq "code after picking on screen 1" FF0000 "$(code)"
  start_pick
  xdotool mousemove --screen 0 400 300
  wait_until 100 pointer_at 0 400 300 || fail "the pointer did not come back to screen 0"
  xdotool click 1
  wait_until 100 loupe_gone
  check_eq "code after picking on screen 0 again" 3366CC "$(code)"
  ;;
cancel)
  start_pick
  xdotool mousemove 800 600 key Escape
  wait_until 100 loupe_gone
  xdotool click 1
  check_eq "code after Escape and a later click" 000000 "$(code)"
  start_pick
  xdotool mousemove 800 600 click 3
  wait_until 100 loupe_gone
  check_eq "code after a right click" 000000 "$(code)"
  ;;
portal)
  # The portal picks; the program neither grabs nor reads the screen.
  start_pick
  check_eq "code after the portal's pick" 3366CC "$(code)"
  ;;
no-portal)
  start_pick
  wait_until 40 window_covered
  check_eq "windows titled Tintora (the window and the message)" 2 "$(tintora_windows)"
  xdotool key Return
  wait_until 100 window_alone || fail "the message stayed"
  check_eq "code after no pick" 000000 "$(code)"
  ;;
menu-keys)
  # The Menu key and Shift+F10 on the focused copy button open the menu once;
  # its copy items put their texts on the clipboard.
  xdotool mousemove --window "$wid" $((30 * scale)) $((156 * scale)) click 1
  check_eq "Menu key, second item" "rgb(0, 0, 0)" "$(clipboard_after Menu Down Down Return)"
  check_eq "Shift+F10, first item" "#000000" "$(clipboard_after shift+F10 Down Return)"
  ;;
direct-keys)
  # From the row of tabs, where the focus is first: the Menu key opens the
  # menu, whose R copies the rgb() code; Ctrl+Shift+C copies #RRGGBB; P
  # picks, and Return takes the pixel under the pointer, onto the clipboard.
  check_eq "Menu key on the tab row, then R" "rgb(0, 0, 0)" "$(clipboard_after Menu r)"
  check_eq "Ctrl+Shift+C on the tab row" "#000000" "$(clipboard_after ctrl+shift+c)"
  printf 'nothing' | xclip -selection clipboard -i
  xdotool mousemove 800 600 key p
  wait_until 100 loupe_shown || die "P did not start picking"
  xdotool key Return
  wait_until 100 loupe_gone
  wait_until 100 clipboard_is '#3366CC'
  check_eq "clipboard after P and Return on a #3366cc pixel" '#3366CC' "$(clipboard)"
  check_eq "code after P and Return" 3366CC "$(code)"
  ;;
*)
  die "unknown case $case_name"
  ;;
esac
kill -0 "$pid" 2>/dev/null || fail "the program ended"
report
