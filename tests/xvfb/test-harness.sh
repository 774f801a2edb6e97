# What every display test script shares, sourced after CASE and PROGRAM are
# known: a private virtual display with a window manager, a scratch copy of
# the program in $app (its settings file beside it), the checks and their
# count, and a clean-up that stops the program and the display. A script sets
# extra_cleanup to stop what else it started.
. "$here/../../scripts/xvfb-session.sh"
xs_have_xvfb || { echo "SKIP: Xvfb is not installed"; exit 77; }

pid=
failures=0
extra_cleanup=:
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  "$extra_cleanup"
  xs_stop
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { # what expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1 = $3"; else fail "$1: expected '$2', got '$3'"; fi
}
# Waits (bounded: COUNT times 50 ms) for the program to end by itself; sets
# exit_status. The bounds the cases give are generous, for a loaded machine:
# the wait ends as soon as the program does.
wait_exit() { # [COUNT]
  local i
  exit_status="still running"
  for ((i = 0; i < ${1:-100}; i++)); do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid"
      exit_status=$?
      pid=
      return 0
    fi
    sleep 0.05
  done
}
. "$here/wait-until.sh"
die() { echo "FAIL: $*"; [ -f "$app/log" ] && sed 's/^/  program: /' "$app/log"; exit 1; }

# The window as designed, whatever the language of the desktop the tests
# run on; a case that wants another language sets it for its program.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8

xs_start || die "no virtual display"
app="$XS_DIR/app"
mkdir -p "$app"
cp "$program" "$app/tintora"
# The recent colours go to a state folder of the tests' own.
export XDG_STATE_HOME="$XS_DIR/state"
ini="$app/tintora.ini"
