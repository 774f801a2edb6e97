#!/usr/bin/env bash
# The per-user installation, as `make install` and `make uninstall` do it,
# into a scratch home whose name holds a blank and a "$": the program in
# lib/tintora/ with a link in bin/, the desktop entry starting the real
# executable without bin/ on PATH, the settings written beside the real
# executable, and an uninstall that removes exactly the installed files and
# keeps the settings. Usage: per-user-install.sh BUILD-FOLDER SOURCE-FOLDER
# Exit 77 (skipped) only when Xvfb is missing.
set -uo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
. "$source/scripts/xvfb-session.sh"
xs_have_xvfb || { echo "SKIP: Xvfb is not installed"; exit 77; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tintora-install.XXXXXX")
manifest="$build/install_manifest.txt"
# The installation writes its manifest into the build folder: keep the one of
# a real installation there.
[ -f "$manifest" ] && cp "$manifest" "$work/kept-manifest"
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  xs_stop
  if [ -f "$work/kept-manifest" ]; then cp "$work/kept-manifest" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
trap cleanup EXIT

prefix="$work/my \$home/.local"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log"; echo "FAIL: the installation failed"; exit 1; }
cp "$manifest" "$work/manifest"

echo "== layout"
[ -f "$prefix/lib/tintora/tintora" ] && [ -x "$prefix/lib/tintora/tintora" ] &&
  pass "program in lib/tintora/" || fail "no program in lib/tintora/"
[ "$(readlink "$prefix/bin/tintora")" == ../lib/tintora/tintora ] &&
  pass "bin/tintora links to ../lib/tintora/tintora" || fail "bin/tintora: '$(readlink "$prefix/bin/tintora")'"
for f in share/applications/tintora.desktop share/man/man1/tintora.1.gz \
         share/metainfo/io.github.tintora.Tintora.metainfo.xml \
         share/doc/tintora/README.md.gz share/icons/hicolor/scalable/apps/tintora.svg; do
  [ -f "$prefix/$f" ] && pass "$f" || fail "$f is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/tintora.png" ] ||
    fail "no ${size}x${size} icon"
done
grep -qx "$prefix/bin/tintora" "$work/manifest" && pass "the link is in the manifest" ||
  fail "the link is not in the manifest"

echo "== desktop entry"
entry="$prefix/share/applications/tintora.desktop"
desktop-file-validate "$entry" && pass "desktop-file-validate" || fail "desktop-file-validate"
# The Exec values, the program's and its pick action's: their string escapes
# first, then the quoting of their arguments, which for these characters is
# the shell's inside double quotes.
mapfile -t exec_values < <(sed -n 's/^Exec=//p' "$entry" | sed 's/\\\\/\\/g')
[ "${#exec_values[@]}" -eq 2 ] && pass "two Exec lines" || fail "${#exec_values[@]} Exec lines"
exec_value=${exec_values[0]-}
eval "command=($exec_value)"
[ "${#command[@]}" -eq 1 ] && [ "${command[0]}" == "$prefix/lib/tintora/tintora" ] &&
  pass "Exec names the real executable: $exec_value" || fail "Exec=$exec_value"
pick_value=${exec_values[1]-}
eval "pick_command=($pick_value)"
[ "${#pick_command[@]}" -eq 2 ] && [ "${pick_command[0]}" == "$prefix/lib/tintora/tintora" ] &&
  [ "${pick_command[1]}" == --pick ] &&
  pass "the pick action's Exec names the real executable: $pick_value" || fail "the action's Exec=$pick_value"

echo "== started from its desktop entry, without bin/ on PATH"
xs_start || { echo "FAIL: no virtual display"; exit 1; }
PATH=/usr/bin:/bin "${command[@]}" >"$work/log" 2>&1 &
pid=$!
if wid=$(xs_wait_window "$pid" 20); then
  pass "the window came up"
  kill -TERM "$pid"  # a request to close: the settings are written
  for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  wait "$pid"
  status=$?
  pid=
  [ "$status" -eq 0 ] && pass "ended with status 0" || fail "ended with status $status"
else
  fail "the window did not come up"
  sed 's/^/  program: /' "$work/log"
fi
[ -f "$prefix/lib/tintora/tintora.ini" ] && pass "settings beside the real executable" ||
  fail "no settings in lib/tintora/"
[ -e "$prefix/bin/tintora.ini" ] && fail "settings written into bin/"

echo "== uninstall"
cp "$work/manifest" "$work/manifest-to-remove"  # the uninstall removes its manifest
cmake -DMANIFEST="$work/manifest-to-remove" -P "$source/packaging/Uninstall.cmake" >"$work/uninstall.log" 2>&1 ||
  { cat "$work/uninstall.log"; fail "the uninstall failed"; }
left=0
while IFS= read -r f; do
  if [ -e "$f" ] || [ -L "$f" ]; then fail "still there: $f"; left=1; fi
done <"$work/manifest"
((left)) || pass "all $(grep -c "" "$work/manifest") installed files removed"
[ -f "$prefix/lib/tintora/tintora.ini" ] && pass "the settings file stays" || fail "the settings file was removed"
[ ! -e "$prefix/share/doc/tintora" ] && pass "the README's folder is gone" ||
  fail "left behind: $(find "$prefix/share/doc/tintora" | tr '\n' ' ')"

if ((failures)); then
  echo "per-user-install: $failures check(s) failed"
  exit 1
fi
echo "per-user-install: passed"
