#!/usr/bin/env bash
# The lane's launcher against a stand-in for Wine that fails as Wine does
# (a start with no output at all; the exit handlers' abort after a passed
# run) or as a program does (a reported failure): only Wine's own faults
# are run again, once, and the program's verdict always stands.
# Usage: wine-test-run-test.sh <scripts/wine-test-run>
set -uo pipefail
launcher=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The stand-in: the first run behaves as CASE says, later runs pass.
cat >"$work/wine" <<'STAND_IN'
#!/usr/bin/env bash
count=$(cat "$RUNS" 2>/dev/null || echo 0)
echo $((count + 1)) >"$RUNS"
if [ "$count" -gt 0 ]; then echo "[  PASSED  ] 1 test."; exit 0; fi
case "$1" in
  silent) exit 1 ;;
  abort-after-pass) echo "[  PASSED  ] 1 test."
    echo "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion failed!" >&2; exit 127 ;;
  abort-after-failure) echo "[  FAILED  ] 1 test."
    echo "Inconsistency detected by ld.so: dl-fini.c: 87: _dl_fini: Assertion failed!" >&2; exit 127 ;;
  failure) echo "[  FAILED  ] 1 test."; exit 1 ;;
  crash) echo "wine: Unhandled page fault" >&2; exit 5 ;;
  pass) echo "[  PASSED  ] 1 test."; exit 0 ;;
esac
STAND_IN
chmod +x "$work/wine"
export RUNS="$work/runs"

# case | status | runs | what stdout ends with
while IFS='|' read -r case status runs last; do
  rm -f "$RUNS"
  out=$("$launcher" "$work/wine" "$case" 2>"$work/err")
  got=$?
  [ "$got" -eq "$status" ] || fail "$case: status $got, expected $status"
  [ "$(cat "$RUNS")" -eq "$runs" ] || fail "$case: $(cat "$RUNS") runs, expected $runs"
  [ "$(tail -n1 <<<"$out")" = "$last" ] || fail "$case: printed '$out', expected '$last' last"
  if [ "$runs" -eq 2 ]; then
    grep -q '^wine-test-run: .*run again$' "$work/err" || fail "$case: the second run is not said"
  fi
done <<'TABLE'
silent|0|2|[  PASSED  ] 1 test.
abort-after-pass|0|2|[  PASSED  ] 1 test.
abort-after-failure|127|1|[  FAILED  ] 1 test.
failure|1|1|[  FAILED  ] 1 test.
crash|5|1|
pass|0|1|[  PASSED  ] 1 test.
TABLE

[ "$failures" -eq 0 ] || { echo "wine-test-run: $failures check(s) failed"; exit 1; }
echo "wine-test-run: every case as expected"
