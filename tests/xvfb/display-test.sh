#!/usr/bin/env bash
# The real program under a virtual display with a window manager, started as a
# user starts it. Usage: display-test.sh CASE PROGRAM
# Each run has its own display and its own copy of the program in a scratch
# folder, because the settings file lives beside the executable.
# Exit 77 (skipped) only when Xvfb is missing.
set -uo pipefail
case_name=$1
program=$(realpath "$2")
clipboard_owner=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/test-harness.sh"

# The program's own arguments for start; what it prints goes to $app/out.
program_args=()
start() {
  "$@" "$app/tintora" "${program_args[@]}" >"$app/out" 2>"$app/log" &
  pid=$!
  if ! wid=$(xs_wait_window "$pid" 20); then
    local how="still running"
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; how="ended with status $?"; pid=; }
    die "the window did not come up (the program $how)"
  fi
  main_wid=$wid
}

# Whether the window manager has framed the window: only then does it take
# Alt+F4 for it.
framed() { xprop -id "$main_wid" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

# Asks the window to close as the window manager does when the user asks it
# (Alt+F4 sends WM_DELETE_WINDOW).
ask_to_close() {
  wait_until 100 framed
  xdotool windowactivate --sync "$main_wid" 2>/dev/null || xdotool windowfocus --sync "$main_wid"
  xdotool key alt+F4
}

# Asks the window to close and waits for the program to end. A request the
# window manager let go by (the window not yet active on a loaded machine) is
# made once more.
close_and_wait_exit() {
  ask_to_close
  wait_exit 100
  [ "$exit_status" == "still running" ] || return 0
  ask_to_close
  wait_exit 300
}

# Waits (COUNT times 50 ms at most, 5 s by default) until COMPARISON NUMBER
# holds for the program's windows titled Tintora: "-ge 2" while an error box
# stands beside the window.
wait_titled_windows() { # comparison number [count]
  local i
  for ((i = 0; i < ${3:-100}; i++)); do
    [ "$(titled_windows)" "$1" "$2" ] && return
    sleep 0.05
  done
}

# Asks the window to close when the close is to be refused, and waits for the
# error box; a request the window manager let go by is made once more.
close_and_wait_box() {
  ask_to_close
  wait_titled_windows -ge 2
  [ "$(titled_windows)" -ge 2 ] && return
  ask_to_close
  wait_titled_windows -ge 2 300
}

# Closes the window, waits for the end and checks what was printed.
close_and_check_printed() { # expected-output
  close_and_wait_exit
  check_eq "exit status" 0 "$exit_status"
  check_eq "printed" "$1" "$(cat "$app/out")"
  check_eq "printed lines" 1 "$(wc -l <"$app/out")"
}

# Makes the settings file and its folder read-only for the program, which then
# runs as an ordinary user when the test runs as root (root may write anything).
make_settings_read_only() {
  chmod 444 "$ini"
  chmod 555 "$app"
  chmod 755 "$XS_DIR"
  runner=()
  [ "$(id -u)" -eq 0 ] && runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
}

has_above() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE && echo yes || echo no; }
above_is() { [ "$(has_above "$main_wid")" == "$1" ]; } # yes|no
map_state() { xwininfo -id "$1" | sed -n 's/.*Map State: *//p'; }

# Whether COMPARISON COUNT holds for the program's visible windows.
windows_shown() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" "$1" "$2" ]; }

# Visible windows titled exactly Tintora that belong to the program.
titled_windows() { xdotool search --onlyvisible --pid "$pid" --name '^Tintora$' 2>/dev/null | wc -l; }

# The position must be right from the moment the window is seen, not only
# after the window manager has settled.
check_position_over_time() { # left top
  local i pos
  for ((i = 0; i < 10; i++)); do
    pos=$(xs_frame_pos "$main_wid")
    [ "$pos" == "$1 $2" ] || { fail "frame at '$pos' after $((i * 100)) ms, expected '$1 $2'"; return; }
    sleep 0.1
  done
  echo "ok: frame stays at $1 $2"
}

# Pixels of the window as "R G B" lines, row by row; size in $shot_w x $shot_h.
take_shot() {
  import_drawn "$XS_DIR/shot.png"
  read -r shot_w shot_h < <(identify -format '%w %h\n' "$XS_DIR/shot.png")
  mapfile -t px < <(convert "$XS_DIR/shot.png" -depth 8 rgb:- | od -An -v -tu1 -w3 | awk '{print $1" "$2" "$3}')
}
pixel() { echo "${px[$(( $2 * shot_w + $1 ))]}"; }

# Whether the picture FILE shows the window drawn: the inside of the sample
# panel (at 150, 130) white, which it is in every case that looks at pixels.
drawn_in() { # file
  [ "$(convert "$1" -crop 1x1+150+130 -depth 8 rgb:- 2>/dev/null | od -An -tu1 | tr -s ' ')" == " 255 255 255" ]
}
# The window's picture in FILE once its first frame is drawn (5 s at most).
import_window() { import -window "$main_wid" "$1" && drawn_in "$1"; }
import_drawn() { wait_until 100 import_window "$1"; } # file

# The clipboard as another process reads it, once it equals EXPECTED
# (5 s at most); prints what it holds then.
clipboard_when() { # expected
  local i got=
  for ((i = 0; i < 100; i++)); do
    got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$got" == "$1" ] && break
    sleep 0.05
  done
  printf '%s' "$got"
}

# Offers TEXT on the clipboard from another process, pastes it into the
# window with KEYS, then copies the code field with Alt+C and checks it.
paste_and_check() { # text keys expected-code
  printf '%s' "$1" | xclip -selection clipboard -i
  clipboard_when "$1" >/dev/null
  xdotool windowactivate --sync "$main_wid" 2>/dev/null || xdotool windowfocus --sync "$main_wid"
  xdotool key --clearmodifiers "$2"
  xdotool key --clearmodifiers alt+c
  check_eq "code after pasting '${1:0:40}' with $2" "$3" "$(clipboard_when "$3")"
}

# Another program holding the clipboard (the test helper given as the
# third argument) in MODE; it ends when the program takes the clipboard.
owner_log="$app/owner.log"
start_clipboard_owner() { # mode [argument]
  start
  "$clipboard_owner" "$@" >"$owner_log" &
  owner_pid=$!
  extra_cleanup=stop_clipboard_owner
  wait_owner_line owner
}
stop_clipboard_owner() { kill "$owner_pid" 2>/dev/null; wait "$owner_pid" 2>/dev/null; }
# Waits (5 s at most) for the holder to print LINE (a basic regular expression).
wait_owner_line() { # line
  local i
  for ((i = 0; i < 100; i++)); do
    grep -qx "$1" "$owner_log" 2>/dev/null && return 0
    sleep 0.05
  done
  die "the clipboard's holder never printed '$1'"
}
activate_main() {
  xdotool windowactivate --sync "$main_wid" 2>/dev/null || xdotool windowfocus --sync "$main_wid"
}

case $case_name in
first-start)
  # No settings file: the window opens at left 10, top 10, on top.
  start
  check_position_over_time 10 10
  check_eq "stay on top" yes "$(has_above "$main_wid")"
  check_eq "title" Tintora "$(xdotool getwindowname "$main_wid")"
  read -r w h < <(xwininfo -id "$main_wid" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w, h}')
  check_eq "client size" "297 173" "$w $h"
  ;;
restored-position)
  printf '[Window Position]\r\nLeft=123\r\nTop=77\r\n[Option]\r\nStay on Top=0\r\n' >"$ini"
  start
  check_position_over_time 123 77
  ;;
copy)
  # Alt+C copies the code; another process reads exactly those characters.
  start
  xdotool windowactivate --sync "$main_wid" 2>/dev/null || xdotool windowfocus --sync "$main_wid"
  printf 'something else' | xclip -selection clipboard -i
  xdotool key --clearmodifiers alt+c
  got=
  for ((i = 0; i < 40; i++)); do
    got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
    [ "$got" == 000000 ] && break
    sleep 0.05
  done
  check_eq "clipboard" 000000 "$got"
  check_eq "clipboard bytes" 6 "$(timeout 5 xclip -o -selection clipboard | wc -c)"
  ;;
stay-on-top-off)
  # Off in the settings: never on top, not even in the first moments.
  printf '[Option]\r\nStay on Top=0\r\n' >"$ini"
  start
  for ((i = 0; i < 10; i++)); do
    [ "$(has_above "$main_wid")" == no ] || { fail "on top $((i * 100)) ms after showing"; break; }
    sleep 0.1
  done
  check_eq "stay on top" no "$(has_above "$main_wid")"
  ;;
stay-on-top-toggle)
  # Through the window itself: settings tab, untick, update; then tick again.
  start
  check_eq "stay on top at start" yes "$(has_above "$main_wid")"
  before=$(xs_frame_pos "$main_wid")
  xdotool windowactivate --sync "$main_wid" 2>/dev/null || xdotool windowfocus --sync "$main_wid"
  # The first focus is on the row of tabs: two steps right is the settings tab;
  # then CheckStayOnTop, and ButtonUpdate three Tab steps further.
  xdotool key --delay 80 Right Right Tab space Tab Tab Tab space
  wait_until 100 above_is no
  check_eq "stay on top after unticking" no "$(has_above "$main_wid")"
  check_eq "map state" IsViewable "$(map_state "$main_wid")"
  check_eq "position unchanged" "$before" "$(xs_frame_pos "$main_wid")"
  xdotool key --delay 80 shift+Tab shift+Tab shift+Tab space Tab Tab Tab space
  wait_until 100 above_is yes
  check_eq "stay on top after ticking" yes "$(has_above "$main_wid")"
  check_eq "position unchanged" "$before" "$(xs_frame_pos "$main_wid")"
  ;;
sigterm)
  # SIGTERM is a request to close: the settings are written and the program ends.
  start
  kill -TERM "$pid"
  wait_exit 400
  check_eq "exit status" 0 "$exit_status"
  [ -f "$ini" ] || die "no settings file written"
  check_eq "settings" "[Window Position]|Left=10|Top=10|[Option]|Stay on Top=1|RGB Hex=1|RGB LowerCase=0|Window Position=1" \
    "$(tr -d '\r' <"$ini" | grep -v '^$' | paste -sd'|')"
  ;;
read-only-settings)
  # A refused write shows the error box; the window stays open.
  printf '[Window Position]\r\nLeft=40\r\nTop=50\r\n' >"$ini"
  make_settings_read_only
  start "${runner[@]}"
  check_position_over_time 40 50
  close_and_wait_box
  check_eq "windows titled Tintora" 2 "$(titled_windows)"
  check_eq "main window still viewable" IsViewable "$(map_state "$main_wid")"
  kill -0 "$pid" 2>/dev/null && echo "ok: the program still runs" || fail "the program ended"
  check_eq "settings file unchanged" "[Window Position]|Left=40|Top=50" "$(tr -d '\r' <"$ini" | paste -sd'|')"
  ;;
screenshot)
  start
  take_shot
  check_eq "screenshot size" "297 173" "$shot_w $shot_h"
  # The hue strip: 200 columns stretched to 5 rows, with its fixed columns
  # as the picture's generator draws them.
  offsets=()
  colours=()
  while read -r column red green blue; do
    offsets+=("$column")
    colours+=("$red $green $blue")
  done < <(sed -n 's/^ *{\([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\)},.*/\1 \2 \3 \4/p' \
             "$here/../../resources/HueStripColumns.h")
  check_eq "fixed columns of the hue strip" 7 "${#offsets[@]}"
  found=
  for ((y = 0; y < 60; y++)); do
    [ -n "$found" ] && break
    for ((x = 0; x < 100; x++)); do
      # Indexed in place: a subshell per pixel would take half a minute.
      [ "${px[y * shot_w + x]}" == "${colours[0]}" ] || continue
      ok=1
      for ((k = 1; k < ${#offsets[@]}; k++)); do
        [ "${px[y * shot_w + x + offsets[k]]}" == "${colours[k]}" ] || { ok=; break; }
      done
      [ -n "$ok" ] && { found="$x $y"; break; }
    done
  done
  if [ -z "$found" ]; then
    fail "no row shows the hue strip's fixed columns"
  else
    read -r sx sy <<<"$found"
    echo "ok: hue strip found at $sx $sy"
    # It lies on the HSV tab at 75, 8 of the sheet, inside the page control at 2, 2.
    ((sx >= 2 + 75 && sx <= 2 + 75 + 8)) || fail "hue strip at x $sx, expected a little right of 77"
    for ((r = 0; r < 5; r++)); do
      for k in "${!offsets[@]}"; do
        check_eq "strip row $r column ${offsets[k]}" "${colours[k]}" "$(pixel $((sx + offsets[k])) $((sy + r)))"
      done
    done
    [ "$(pixel $((sx - 1)) $sy)" != "${colours[0]}" ] || fail "strip wider than 200 columns on the left"
    [ "$(pixel $((sx + 200)) $sy)" != "${colours[-1]}" ] || fail "strip wider than 200 columns on the right"
  fi
  # The sample panel at 120, 120, 169 x 49 is white inside its bevel, and the
  # label "Text Color" at 32, 13 of the panel draws black letters on white.
  for p in "122 122" "286 166" "125 160" "280 125" "150 130" "260 160"; do
    check_eq "panel pixel $p" "255 255 255" "$(pixel $p)"
  done
  black=0 white=0
  for ((y = 133; y < 157; y++)); do
    for ((x = 152; x < 256; x++)); do
      case "${px[y * shot_w + x]}" in
        "0 0 0") black=$((black + 1)) ;;
        "255 255 255") white=$((white + 1)) ;;
      esac
    done
  done
  ((black > 150)) && echo "ok: caption has $black black pixels" || fail "caption has only $black black pixels"
  ((white > 1000)) && echo "ok: caption stands on white ($white pixels)" || fail "caption area has only $white white pixels"
  ;;
dark-theme)
  # Under a dark desktop theme the window's system colours follow the theme's
  # palette: the face, the fields and the captions dark and light as the
  # theme has them, while the sample keeps the colours the program gives it
  # (black on white), and every text stands out from its background by at
  # least 4.5:1 (WCAG 2.x). Without a theme the window is the classic light one.
  dpkg-query -W -f='${Status}' qt6-gtk-platformtheme 2>/dev/null | grep -q 'install ok installed' ||
    { echo "SKIP: qt6-gtk-platformtheme is not installed"; exit 77; }
  start
  import_drawn "$XS_DIR/plain.png"
  kill -TERM "$pid"; wait_exit 400
  for theme in "QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark" "XDG_CURRENT_DESKTOP=GNOME GTK_THEME=Adwaita:dark"; do
    # shellcheck disable=SC2086
    start env $theme
    import_drawn "$XS_DIR/themed.png"
    contrast=$("$here/text-contrast.py" "$XS_DIR/plain.png" "$XS_DIR/themed.png") ||
      fail "under $theme: $contrast"
    echo "$contrast" | sed 's/^/  /'
    kill -TERM "$pid"; wait_exit 400
  done
  ;;
no-display)
  # Not Qt's abort: one line naming the display, and a non-zero status.
  dead=":$(( ${DISPLAY#:} + 100 ))"
  for setting in "DISPLAY=$dead" "WAYLAND_DISPLAY=wayland-none XDG_RUNTIME_DIR=$XS_DIR" ""; do
    # shellcheck disable=SC2086
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $setting "$app/tintora" >"$app/out" 2>"$app/err"
    status=$?
    [ "$status" -ne 0 ] && [ "$status" -ne 134 ] && echo "ok: status $status with '$setting'" ||
      fail "status $status with '$setting'"
    check_eq "lines on stderr with '$setting'" 1 "$(wc -l <"$app/err")"
    echo "  stderr: $(cat "$app/err")"
  done
  grep -q "\"$dead\"" <(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=$dead "$app/tintora" 2>&1) &&
    echo "ok: the display tried is named" || fail "the display tried is not named"
  ;;
signal-refused)
  # A refused write on SIGTERM, SIGHUP or SIGINT: the message goes to stderr,
  # no box comes up, and the program ends with status 0.
  printf '[Window Position]\r\nLeft=40\r\nTop=50\r\n' >"$ini"
  make_settings_read_only
  for sig in TERM HUP INT; do
    start "${runner[@]}"
    kill -"$sig" "$pid"
    wait_exit 400
    check_eq "SIG$sig: exit status" 0 "$exit_status"
    check_eq "SIG$sig: lines on stderr naming the file" 1 "$(grep -c 'tintora.ini' "$app/log")"
  done
  check_eq "settings file unchanged" "[Window Position]|Left=40|Top=50" "$(tr -d '\r' <"$ini" | paste -sd'|')"
  ;;
signal-during-box)
  # The box of a refused close stays until it is answered; a signal while it
  # is open writes once more (to stderr) and ends the program.
  printf '[Window Position]\r\nLeft=40\r\nTop=50\r\n' >"$ini"
  make_settings_read_only
  start "${runner[@]}"
  close_and_wait_box
  check_eq "box shown" 2 "$(titled_windows)"
  # Not a wait: the box must stand for this long by itself.
  sleep 1.5
  check_eq "box still shown after 1.5 s" 2 "$(titled_windows)"
  kill -TERM "$pid"
  wait_exit 400
  check_eq "exit status" 0 "$exit_status"
  check_eq "lines on stderr naming the file" 1 "$(grep -c 'tintora.ini' "$app/log")"
  ;;
refused-write-languages)
  # The refused write in the desktop's language, as a screen reader reads the
  # error box (AT-SPI, on this test's own session bus), and on stderr when a
  # signal ends the program while the box is open. Only the file is
  # read-only (which binds root as well): the program runs as the user whose
  # session bus it is.
  while IFS='|' read -r desktop message; do
    printf '[Window Position]\r\nLeft=40\r\nTop=50\r\n' >"$ini"
    chmod 444 "$ini"
    expected=$(printf "$message" "$ini")
    start env LANG="$desktop" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    close_and_wait_box
    box=$("$here/accessible-texts.py" tintora alert 30) || fail "$desktop: no error box read"
    check_eq "$desktop: the box's text" "label: $expected" "$(grep '^label: ' <<<"$box")"
    check_eq "$desktop: the box's button" "push button: OK" "$(grep '^push button: ' <<<"$box")"
    kill -TERM "$pid"
    wait_exit 400
    check_eq "$desktop: exit status" 0 "$exit_status"
    check_eq "$desktop: stderr" "tintora: $expected" "$(grep 'tintora.ini' "$app/log")"
    rm -f "$ini"
  done <<'TABLE'
en_US.UTF-8|Cannot write %s.
de_DE.UTF-8|%s kann nicht geschrieben werden.
C.UTF-8|%s に書き込めません.
TABLE
  ;;
accessible-values)
  # What a screen reader is told of the controls (AT-SPI, on this test's own
  # session bus) in the desktop's language: every slider a slider read in its
  # unit (hue in degrees, S and V in percent, R in 0 to 255), the read-only
  # fields read-only and not editable and read without their blanks, the
  # degree mark named; a paste that takes a colour announced as a
  # notification, not as an alert.
  # The red field shows the component in hexadecimal, as the window starts.
  while IFS='|' read -r desktop code hue saturation value red redField hueText saturationText valueText \
      hueName saturationName valueName redName codeName degreeName pasted announced; do
    program_args=(--color "$code")
    start env LANG="$desktop" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    read_out=$("$here/accessible-values.py" tintora 10) || fail "$desktop: the window was not read"
    for row in "slider|$hueName||$hue|$hueText|" "slider|$saturationName||$saturation|$saturationText|" \
               "slider|$valueName||$value|$valueText|" \
               "text|$hueName|read only|||$hue" "text|$saturationName|read only|||$saturation" \
               "text|$codeName|read only|||${code#\#}" "label|$degreeName|read only|||"; do
      grep -qxF "$row" <<<"$read_out" && echo "ok: $desktop: $row" || fail "$desktop: no '$row'"
    done
    check_eq "$desktop: scroll bars" 0 "$(grep -c '^scroll bar|' <<<"$read_out")"
    check_eq "$desktop: editable objects" 0 "$(grep -c '|editable' <<<"$read_out")"
    # The RGB tab's sliders and fields take the colour when it is shown.
    activate_main
    xdotool key --clearmodifiers ctrl+Tab
    red_read() { grep -qxF "$1" <<<"$("$here/accessible-values.py" tintora 10)"; }
    for row in "slider|$redName||$red||" "text|$redName|read only|||$redField"; do
      wait_until 100 red_read "$row" && echo "ok: $desktop: $row" || fail "$desktop: no '$row'"
    done
    printf '%s' "$pasted" | xclip -selection clipboard -i
    clipboard_when "$pasted" >/dev/null
    activate_main
    xdotool key --clearmodifiers ctrl+v
    "$here/accessible-values.py" tintora 10 notification "$announced" >/dev/null &&
      echo "ok: $desktop: '$announced' announced" || fail "$desktop: no notification '$announced'"
    check_eq "$desktop: alerts after the paste" "" "$("$here/accessible-texts.py" tintora alert 0)"
    kill -TERM "$pid"
    wait_exit 400
  done <<'TABLE'
en_US.UTF-8|#3366CC|220|75|80|51|33|220 degrees|75 %|80 %|Hue|Saturation|Value|Red|Colour code|degrees|#C87D7D|Colour #C87D7D
de_DE.UTF-8|#C87D7D|0|37.5|78.5|200|C8|0 Grad|37,5 %|78,5 %|Farbton|Sättigung|Hellwert|Rot|Farbcode|Grad|#3366cc|Farbe #3366CC
ja_JP.UTF-8|#C87D7D|0|37.5|78.5|200|C8|0 度|37.5 %|78.5 %|色相|彩度|明度|赤|カラーコード|度|#3366CC|色 #3366CC
TABLE
  ;;
signal-storm)
  # A storm of signals: one write pass, and the late ones during the shut-down
  # change nothing (status 0 every time).
  bad=0
  for ((run = 0; run < 10; run++)); do
    rm -f "$ini"
    start
    for ((k = 0; k < 30; k++)); do
      case $((k % 3)) in 0) s=TERM ;; 1) s=HUP ;; 2) s=INT ;; esac
      kill -"$s" "$pid" 2>/dev/null || break
    done
    wait_exit 400
    [ "$exit_status" == 0 ] || { bad=$((bad + 1)); echo "  run $run: status $exit_status"; }
    [ -f "$ini" ] || fail "run $run: no settings written"
  done
  check_eq "runs not ending with status 0" 0 "$bad"
  ;;
wayland-only)
  # Only a Wayland compositor (weston, headless): the program runs on it
  # natively, and the close keeps the stored position, which the compositor
  # neither reports nor honours.
  command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
  runtime="$XS_DIR/runtime"
  mkdir -m 700 "$runtime"
  XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=wayland-test --idle-time=0 \
    >"$XS_DIR/weston.log" 2>&1 &
  weston_pid=$!
  for ((i = 0; i < 100; i++)); do [ -S "$runtime/wayland-test" ] && break; sleep 0.05; done
  printf '[Window Position]\r\nLeft=123\r\nTop=77\r\n' >"$ini"
  env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-test WAYLAND_DEBUG=1 \
    "$app/tintora" >"$app/log" 2>&1 &
  pid=$!
  for ((i = 0; i < 100; i++)); do grep -q 'xdg_toplevel' "$app/log" && break; sleep 0.05; done
  grep -q 'xdg_toplevel' "$app/log" && echo "ok: a Wayland window came up" || fail "no Wayland window"
  # Shown once the program has taken the compositor's first configure.
  wait_until 100 grep -q 'xdg_surface@[0-9]*\.ack_configure' "$app/log" ||
    fail "the window took no configure"
  kill -TERM "$pid"
  wait_exit 400
  kill "$weston_pid" 2>/dev/null; wait "$weston_pid" 2>/dev/null
  check_eq "exit status" 0 "$exit_status"
  check_eq "settings" "[Window Position]|Left=123|Top=77|[Option]|Stay on Top=1|RGB Hex=1|RGB LowerCase=0|Window Position=1" \
    "$(tr -d '\r' <"$ini" | grep -v '^$' | paste -sd'|')"
  grep -v '^\[' "$app/log" >"$app/log.short"; mv "$app/log.short" "$app/log"
  ;;
display-lost)
  # The X server goes away under the program: the position it last had and
  # the options are written before it ends.
  printf '[Option]\r\nStay on Top=0\r\n' >"$ini"
  start
  xdotool windowmove --sync "$main_wid" 200 150 2>/dev/null
  # The program takes its events in order: once the sample's menu, asked for
  # after the move, has opened (and closed again), it knows where the window
  # is.
  xdotool mousemove --window "$main_wid" 125 125 click 3
  wait_until 100 windows_shown -ge 2 || fail "the sample's menu did not open"
  xdotool key Escape
  wait_until 100 windows_shown -eq 1 || fail "the sample's menu did not close"
  pos=$(xs_frame_pos "$main_wid")
  echo "frame at $pos before the server goes"
  kill -KILL "$XS_XVFB_PID"
  wait "$XS_XVFB_PID" 2>/dev/null
  XS_XVFB_PID=
  wait_exit 400
  echo "exit status after losing the display: $exit_status"
  [ "$exit_status" != "still running" ] || fail "the program did not end"
  read -r left top <<<"$pos"
  check_eq "settings" "[Option]|Stay on Top=0|RGB Hex=1|RGB LowerCase=0|Window Position=1|[Window Position]|Left=$left|Top=$top" \
    "$(tr -d '\r' <"$ini" | grep -v '^$' | paste -sd'|')"
  ;;
mouse-*)
  # Real clicks at the layout's places (window pixels at scale 1): the sheet
  # starts at 6, 26 of the window, the tabs are 71 wide from x 4.
  activate() { xdotool windowactivate --sync "$main_wid" 2>/dev/null || xdotool windowfocus --sync "$main_wid"; }
  # No pause between clicks: the program takes them in the order given, and
  # the checks wait for the outcome.
  click() { xdotool mousemove --window "$main_wid" "$1" "$2" click "$3"; }
  case $case_name in
  mouse-check-box)
    # The strip right of CheckStayOnTop's caption unticks it; the update
    # button applies it: the window leaves the top layer.
    start
    activate
    click 181 12 1                # the settings tab
    click $((6 + 8 + 100)) $((26 + 12 + 8)) 1
    click $((6 + 170 + 50)) $((26 + 55 + 12)) 1
    wait_until 100 above_is no
    check_eq "stay on top after a click right of the caption" no "$(has_above "$main_wid")"
    ;;
  mouse-no-focus)
    # With the hue slider focused, clicks on "H", the hue strip and the
    # sheet's empty space leave it the focus: Right then moves the hue by one.
    program_args=(--color ff0000 --print)
    start
    activate
    xdotool key Tab
    for p in "16 48" "181 36" "10 105"; do
      # shellcheck disable=SC2086
      click $p 1
    done
    xdotool key Right
    close_and_check_printed FF0400
    ;;
  mouse-other-buttons)
    # Middle and right clicks in the hue channel, the saturation trough and
    # on COPY change nothing (a menu they open is closed with Escape).
    program_args=(--color 3366cc --print)
    start
    activate
    for b in 2 3; do
      for p in "236 53" "231 73" "58 156"; do
        # shellcheck disable=SC2086
        click $p $b
        xdotool key Escape
      done
    done
    close_and_check_printed 3366CC
    ;;
  esac
  ;;
scaled-dpi-* | scaled-factor-*)
  # At a fractional scale the stored position is in the screen's pixels: the
  # first start opens at 10, 10, start and close without a move leave the
  # file byte for byte, and a move is saved and restored to the pixel.
  scale=()
  case $case_name in
    scaled-dpi-*) printf 'Xft.dpi: %s\n' "${case_name#scaled-dpi-}" | xrdb -merge ;;
    scaled-factor-*) scale=(env QT_SCALE_FACTOR="${case_name#scaled-factor-}") ;;
  esac
  start "${scale[@]}"
  read -r w < <(xwininfo -id "$main_wid" | awk '/Width:/{print $2}')
  ((w > 297)) && echo "ok: scaled, client width $w" || fail "not scaled: client width $w"
  check_position_over_time 10 10
  close_and_wait_exit
  check_eq "first close" 0 "$exit_status"
  check_eq "first position saved" "Left=10|Top=10" "$(tr -d '\r' <"$ini" | grep -E '^(Left|Top)=' | paste -sd'|')"
  cp "$ini" "$XS_DIR/first.ini"
  for ((run = 1; run <= 5; run++)); do
    start "${scale[@]}"
    check_eq "frame at start $run" "10 10" "$(xs_frame_pos "$main_wid")"
    close_and_wait_exit
    cmp -s "$ini" "$XS_DIR/first.ini" && echo "ok: start $run left the file as it was" ||
      fail "start $run changed the file to $(tr -d '\r' <"$ini" | paste -sd'|')"
  done
  start "${scale[@]}"
  # Moved as the window manager moves it; corrected until the frame stands
  # at 100, 100 whatever the window manager makes of the request.
  rx=100 ry=100
  for ((i = 0; i < 4; i++)); do
    before=$(xs_frame_pos "$main_wid")
    xdotool windowmove "$main_wid" "$rx" "$ry"
    for ((k = 0; k < 40; k++)); do [ "$(xs_frame_pos "$main_wid")" != "$before" ] && break; sleep 0.05; done
    read -r fx fy <<<"$(xs_frame_pos "$main_wid")"
    [ "$fx $fy" == "100 100" ] && break
    rx=$((rx + 100 - fx)) ry=$((ry + 100 - fy))
  done
  check_eq "frame after the move" "100 100" "$(xs_frame_pos "$main_wid")"
  close_and_wait_exit
  check_eq "moved position saved" "Left=100|Top=100" "$(tr -d '\r' <"$ini" | grep -E '^(Left|Top)=' | paste -sd'|')"
  start "${scale[@]}"
  check_position_over_time 100 100
  ;;
print-code)
  # Started with a colour, closed through the window manager: the code as the
  # code field shows it, after the settings were written.
  program_args=(--color 3366cc --print)
  start
  take_shot
  caption=0
  for ((y = 133; y < 157; y++)); do
    for ((x = 152; x < 256; x++)); do
      [ "${px[y * shot_w + x]}" == "51 102 204" ] && caption=$((caption + 1))
    done
  done
  ((caption > 150)) && echo "ok: caption drawn in 3366CC ($caption pixels)" || fail "caption has only $caption pixels of 3366CC"
  close_and_check_printed 3366CC
  [ -f "$ini" ] && echo "ok: settings written" || fail "no settings file written"
  ;;
print-lower-case)
  printf '[Option]\r\nRGB LowerCase=1\r\n' >"$ini"
  program_args=(--color 3366CC --print=code)
  start
  close_and_check_printed 3366cc
  ;;
print-hash)
  program_args=(--color '#3366cc' --print=hash)
  start
  close_and_check_printed '#3366CC'
  ;;
print-rgb)
  # Qt's own options mixed in are Qt's.
  program_args=(--print=rgb -style Fusion --color 3366cc -name tintora)
  start
  close_and_check_printed 'rgb(51, 102, 204)'
  ;;
print-after-signal)
  # A signal ends the program without a choice of the user: nothing printed.
  program_args=(--color 3366cc --print)
  start
  kill -TERM "$pid"
  wait_exit 400
  check_eq "exit status" 0 "$exit_status"
  check_eq "printed" "" "$(cat "$app/out")"
  [ -f "$ini" ] && echo "ok: settings written" || fail "no settings file written"
  ;;
print-after-refused-write)
  # A refused write keeps the window open and prints nothing; once the write
  # succeeds, the close prints.
  printf '[Window Position]\r\nLeft=40\r\nTop=50\r\n' >"$ini"
  make_settings_read_only
  program_args=(--color 3366cc --print)
  start "${runner[@]}"
  close_and_wait_box
  check_eq "windows titled Tintora" 2 "$(titled_windows)"
  check_eq "printed while the window stays" "" "$(cat "$app/out")"
  box=$(xdotool search --onlyvisible --pid "$pid" --name '^Tintora$' 2>/dev/null | grep -vx "$main_wid" | head -n1)
  # Writable for the runner alone: a folder others may write in is shared,
  # and would send the settings elsewhere.
  [ "$(id -u)" -eq 0 ] && chown nobody:nogroup "$app"
  chmod 755 "$app"
  chmod 666 "$ini"
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
  xdotool key Return
  wait_titled_windows -eq 1
  check_eq "windows titled Tintora after OK" 1 "$(titled_windows)"
  close_and_check_printed 3366CC
  ;;
closed-descriptors)
  # Started with standard descriptors closed, as a desktop launcher or a
  # script may: the window comes up, the close writes the settings and ends
  # the program, and the colour reaches standard output when it is open;
  # when standard output is closed the print fails, with status 1.
  for closed in out-err in-err all; do
    rm -f "$ini" "$app/out"
    : >"$app/out"
    case $closed in
      out-err) "$app/tintora" --color 3366cc --print=hash >&- 2>&- & ;;
      in-err) "$app/tintora" --color 3366cc --print=hash <&- 2>&- >"$app/out" & ;;
      all) "$app/tintora" --color 3366cc --print=hash <&- >&- 2>&- & ;;
    esac
    pid=$!
    wid=$(xs_wait_window "$pid" 20) || { fail "$closed closed: the window did not come up"; kill -KILL "$pid"; wait "$pid"; pid=; continue; }
    main_wid=$wid
    close_and_wait_exit
    check_eq "$closed closed: exit status" "$([ "$closed" == in-err ] && echo 0 || echo 1)" "$exit_status"
    [ "$exit_status" == "still running" ] && { kill -KILL "$pid"; wait "$pid"; pid=; }
    [ -f "$ini" ] && echo "ok: $closed closed: settings written" || fail "$closed closed: no settings file written"
    [ "$closed" == in-err ] && check_eq "$closed closed: printed" '#3366CC' "$(cat "$app/out")"
  done
  ;;
lock-of-another-user)
  # Another user who may read the settings holds a lock on them for as long
  # as they like: the close still writes the settings and ends the program.
  [ "$(id -u)" -eq 0 ] || { echo "SKIP: needs another user (run as root)"; exit 77; }
  printf '[Window Position]\r\nLeft=40\r\nTop=50\r\n' >"$ini"
  chmod 644 "$ini"
  chmod 755 "$XS_DIR" "$app"
  # One process that opens the file read-only, locks it and sleeps on.
  # shellcheck disable=SC2016
  setpriv --reuid=nobody --regid=nogroup --clear-groups -- \
    bash -c 'exec 9<"$1" && flock --exclusive 9 && exec sleep 60' holder "$ini" &
  holder=$!
  stop_holder() { kill "$holder" 2>/dev/null; wait "$holder" 2>/dev/null; }
  extra_cleanup=stop_holder
  for ((i = 0; i < 100; i++)); do
    flock --exclusive --nonblock "$ini" true 2>/dev/null || break
    sleep 0.05
  done
  flock --exclusive --nonblock "$ini" true 2>/dev/null && die "the other user holds no lock"
  echo "ok: another user holds a lock on the settings"
  start
  close_and_wait_exit
  check_eq "exit status" 0 "$exit_status"
  check_eq "settings" "[Window Position]|Left=40|Top=50|[Option]|Stay on Top=1|RGB Hex=1|RGB LowerCase=0|Window Position=1" \
    "$(tr -d '\r' <"$ini" | grep -v '^$' | paste -sd'|')"
  ;;
program-in-bin)
  # The program in an install prefix's bin, writable for whoever runs it
  # (root when the tests run as root): the settings go to the user's own
  # folder, never into bin.
  mkdir -p "$app/prefix/bin" "$XS_DIR/home"
  mv "$app/tintora" "$app/prefix/bin/tintora"
  env -u XDG_CONFIG_HOME HOME="$XS_DIR/home" "$app/prefix/bin/tintora" >"$app/out" 2>"$app/log" &
  pid=$!
  main_wid=$(xs_wait_window "$pid" 20) || die "the window did not come up"
  kill -TERM "$pid"
  wait_exit 400
  check_eq "exit status" 0 "$exit_status"
  [ -e "$app/prefix/bin/tintora.ini" ] && fail "settings written into bin/" || echo "ok: nothing written into bin/"
  [ -f "$XS_DIR/home/.config/tintora/tintora.ini" ] && echo "ok: settings in ~/.config/tintora/" ||
    fail "no settings in ~/.config/tintora/"
  ;;
paste)
  # Every form through the real clipboard, read back through the code
  # field, each giving another code than the one before; a refused text
  # leaves the code as it was.
  start
  paste_and_check '3a7bd5' ctrl+v 3A7BD5
  paste_and_check '#102030' shift+Insert 102030
  paste_and_check '#abc' ctrl+v AABBCC
  paste_and_check '#3A7BD580' ctrl+v 3A7BD5
  paste_and_check 'rgb(1 2 3)' ctrl+v 010203
  paste_and_check 'rgb(58, 123, 213)' ctrl+v 3A7BD5
  paste_and_check 'rgb(100%, 50%, 0%)' ctrl+v FF8000
  paste_and_check ' RebeccaPurple ' ctrl+v 663399
  paste_and_check 'rgba(58, 123, 213, 0.5)' ctrl+v 3A7BD5
  paste_and_check 'hsl(270, 50%, 40%)' ctrl+v 663399
  paste_and_check 'rgb(256, 0, 0)' ctrl+v 663399
  paste_and_check 'red;' shift+Insert 663399
  # Ten megabytes: refused, and the window goes on at once.
  head -c 10485760 /dev/zero | tr '\0' a | xclip -selection clipboard -i
  xdotool windowactivate --sync "$main_wid" 2>/dev/null || xdotool windowfocus --sync "$main_wid"
  xdotool key --clearmodifiers ctrl+v
  xdotool key --clearmodifiers alt+c
  check_eq "code after pasting ten megabytes" 663399 "$(clipboard_when 663399)"
  paste_and_check 'navy' ctrl+v 000080
  kill -0 "$pid" 2>/dev/null && echo "ok: still running" || fail "the program ended"
  ;;
paste-huge-incr)
  # A holder announcing three gigabytes in an INCR transfer: refused from
  # the announced size, never asked for the data, and the window goes on.
  start_clipboard_owner incr 3221225472
  activate_main
  xdotool key --clearmodifiers ctrl+v
  wait_owner_line request
  xdotool key --clearmodifiers alt+c
  check_eq "code after the refused paste" 000000 "$(clipboard_when 000000)"
  check_eq "times the holder was asked for the data" 0 "$(grep -c '^data$' "$owner_log")"
  kill -0 "$pid" 2>/dev/null && echo "ok: still running" || fail "the program ended"
  ;;
paste-silent-owner)
  # A holder that never answers: three presses ask it once, and SIGTERM
  # still closes the window at once, writing the settings.
  start_clipboard_owner silent
  activate_main
  xdotool key --clearmodifiers ctrl+v ctrl+v shift+Insert
  wait_owner_line '\(request\|targets\)'
  kill -TERM "$pid"
  wait_exit 40
  check_eq "exit status" 0 "$exit_status"
  check_eq "settings written" "Window Position=1" "$(tr -d '\r' 2>/dev/null <"$ini" | tail -n1)"
  check_eq "times the holder was asked" 1 "$(grep -c '^request$' "$owner_log")"
  ;;
print-hsl)
  program_args=(--color 'rgb(58, 123, 213)' --print=hsl)
  start
  close_and_check_printed 'hsl(215, 65%, 53%)'
  ;;
print-round-trip)
  # What one run prints, the next takes with --color, exactly.
  program_args=(--color 'hsl(215, 65%, 53%)' --print=rgb)
  start
  close_and_check_printed 'rgb(57, 122, 213)'
  program_args=(--color "$(cat "$app/out")" --print=hash)
  start
  close_and_check_printed '#397AD5'
  program_args=(--color "$(cat "$app/out")" --print=rgb)
  start
  close_and_check_printed 'rgb(57, 122, 213)'
  ;;
*)
  die "unknown case $case_name"
  ;;
esac

if ((failures)); then
  echo "$case_name: $failures check(s) failed"
  sed 's/^/  program: /' "$app/log"
  sed 's/^/  printed: /' "$app/out"
  exit 1
fi
echo "$case_name: passed"
