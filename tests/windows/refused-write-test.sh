#!/usr/bin/env bash
# A refused write of the settings as an ordinary user meets it, with the
# shipped tintora.exe driven from outside under the lane's Wine and display
# (scripts/with-wine). The program lies in a folder the user may not write,
# as an administrator installs it, so its settings go to the user's
# %APPDATA%\Tintora; there the write is refused, once by the system (the
# folder is read-only to the user: no file can be made in it) and once by
# the file's read-only attribute. Each time the close shows the error box,
# titled Tintora with the path in the message, and the window stays; after OK the
# problem is put right, and the next close writes the first close's eight
# lines and ends the program.
# Root may write anything, under Wine too: run by root, the program runs as
# nobody, in a Wine prefix of that user's own made for this run inside
# WORK-FOLDER. Without such a user (or when nobody cannot reach WORK-FOLDER)
# the test is skipped with status 77.
# Usage: refused-write-test.sh WINE TINTORA.EXE WORK-FOLDER
set -uo pipefail
wine=$1
exe=$2
work=$3
here=$(dirname "$0")
. "$here/../xvfb/wait-until.sh"
[ -n "${DISPLAY:-}" ] && [ -n "${WINEPREFIX:-}" ] || { echo "FAIL: run under scripts/with-wine"; exit 1; }
skip() { echo "SKIP: $*"; exit 77; }

# As whom the program runs: root's refusals would be no refusals.
as_user=()
user=$(id -un)
group=$(id -gn)
if [ "$(id -u)" -eq 0 ]; then
  command -v setpriv >/dev/null || skip "setpriv is missing: no way to run the program as an ordinary user"
  getent passwd nobody >/dev/null || skip "there is no user nobody to run the program as"
  group=$(id -gn nobody)
  as_user=(setpriv --reuid=nobody --regid="$group" --clear-groups --)
  user=nobody
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { # what expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1 = $3"; else fail "$1: expected '$2', got '$3'"; fi
}

mkdir -p "$work"
work=$(cd "$work" && pwd)
run=$(mktemp -d "$work/refused-write.XXXXXX")
chmod 755 "$run"
pid=
# Everything Wine needs of its own, owned by the user it runs as.
mkdir "$run/prefix" "$run/home"
chown "$user:$group" "$run/prefix" "$run/home"
as() { # command... : run as the program's user in its own prefix
  "${as_user[@]}" env HOME="$run/home" USER="$user" LOGNAME="$user" WINEPREFIX="$run/prefix" "$@"
}
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  as wineserver -k 2>/dev/null
  chmod -R u+w "$run" 2>/dev/null
  rm -rf "$run"
}
trap cleanup EXIT
as test -w "$run/prefix" || skip "$user cannot reach $run"

as wineboot -i >"$run/wineboot.log" 2>&1 || { cat "$run/wineboot.log"; fail "no Wine prefix for $user"; exit 1; }
as "$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
# One server for the whole run; its services started before the program, so
# that they hold none of its output open.
as wineserver -p
as wineboot </dev/null >/dev/null 2>&1

# The program's folder: not the user's to write.
mkdir "$run/Tintora"
cp "$exe" "$run/Tintora/tintora.exe"
chmod 555 "$run/Tintora"
appdata_windows=$(as "$wine" cmd /c 'echo %APPDATA%' </dev/null 2>/dev/null | tr -d '\r')
appdata=$(as winepath -u "$appdata_windows" 2>/dev/null)
if [ -z "$appdata_windows" ] || [ ! -d "$appdata" ]; then
  fail "no %APPDATA% in the prefix: '$appdata_windows' -> '$appdata'"
  exit 1
fi
settings="$appdata/Tintora/tintora.ini"
message="Cannot write $appdata_windows\\Tintora\\tintora.ini."

printf '%s\r\n' "[Window Position]" "Left=10" "Top=10" "[Option]" "Stay on Top=1" "RGB Hex=1" \
  "RGB LowerCase=0" "Window Position=1" >"$run/expected.ini"

window() { xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | head -n1; }
shown() { test -n "$(window)"; }
# The program's other visible window titled Tintora: the error box.
box() { xdotool search --onlyvisible --name '^Tintora$' 2>/dev/null | grep -vx "$wid" | head -n1; }
box_shown() { test -n "$(box)"; }
box_gone() { test -z "$(box)"; }
active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
activate() { # window
  xdotool windowactivate "$1" 2>/dev/null
  wait_until 100 active "$1" || fail "window $1 did not become active"
}
ended() { ! kill -0 "$pid" 2>/dev/null; }
# The text the message box was made with, as Wine's trace of it shows
# (Wine's boxes take no Ctrl+C): "\\" stands for one backslash there.
box_message() { sed -n 's/.*:trace:msgbox:MSGBOX_OnInit L"\(.*\)"$/\1/p' | sed 's/\\\\/\\/g'; }
map_state() { xwininfo -id "$1" 2>/dev/null | sed -n 's/.*Map State: *//p'; }

# What refuses the write, and how the user puts it right.
refuse_by_folder() { mkdir -p "$appdata/Tintora" && chmod 555 "$appdata/Tintora"; }
allow_by_folder() { chmod 755 "$appdata/Tintora"; }
refuse_by_file() { mkdir -p "$appdata/Tintora" && : >"$settings" && chmod 444 "$settings"; }
allow_by_file() { chmod 644 "$settings"; }

for refusal in folder file; do
  echo "== the write refused by the $refusal"
  # A fresh start: the user's folder as the program first finds it.
  rm -rf "$appdata/Tintora"
  "refuse_by_$refusal"
  chown -R "$user:$group" "$appdata/Tintora"
  WINEDEBUG=-all,+msgbox LANG=C.UTF-8 as "$wine" "$run/Tintora/tintora.exe" </dev/null >"$run/log" 2>&1 &
  pid=$!
  wait_until 600 shown || { fail "no window"; break; }
  wid=$(window)
  activate "$wid"
  xdotool key --clearmodifiers alt+F4
  if ! wait_until 200 box_shown; then
    fail "no error box after the close"
    ended && fail "the program ended on a refused write"
    break
  fi
  box=$(box)
  echo "ok: error box $box"
  check_eq "the box's message" "$message" "$(box_message <"$run/log")"
  check_eq "main window kept" IsViewable "$(map_state "$wid")"
  kill -0 "$pid" 2>/dev/null && echo "ok: the program runs on" || fail "the program ended with the box"

  xdotool key --clearmodifiers Return
  wait_until 100 box_gone || fail "OK did not close the box"
  # The window stays after the box, the settings as they were.
  if ended || [ "$(map_state "$wid")" != IsViewable ]; then
    fail "the window went after OK"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    pid=
    continue
  fi
  echo "ok: the window stays after OK"
  if [ "$refusal" == file ]; then
    check_eq "the read-only file after the refusal" 0 "$(stat -c %s "$settings")"
  else
    [ -e "$settings" ] && fail "a file was written in the read-only folder"
  fi

  "allow_by_$refusal"
  activate "$wid"
  xdotool key --clearmodifiers alt+F4
  if wait_until 200 ended; then
    wait "$pid"
    check_eq "status after the second close" 0 "$?"
    pid=
  else
    fail "the second close did not end the program"
    box_shown && fail "  an error box again: $(xdotool getwindowname "$(box)")"
    break
  fi
  if cmp -s "$run/expected.ini" "$settings"; then
    echo "ok: the second close wrote the eight lines of the first close"
  else
    fail "$settings after the second close: expected"
    od -c "$run/expected.ini"
    echo "got:"
    od -c "$settings" 2>&1
  fi
done

[ "$failures" -eq 0 ] || sed 's/^/  program: /' "$run/log"
exit $((failures > 0))
