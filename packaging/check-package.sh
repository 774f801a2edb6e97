#!/usr/bin/env bash
# Checks a built Debian package of Tintora without installing it on this
# machine: its contents, the desktop entry, the AppStream metainfo (validated,
# and composed with its icon), lintian, and a run of the packaged program as
# an unprivileged user from a read-only unpacked tree under a virtual display,
# whose first close must leave the settings in that user's ~/.config/tintora/.
# Usage: check-package.sh PACKAGE.deb
set -uo pipefail
deb=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../scripts/xvfb-session.sh"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tintora-package.XXXXXX")
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  xs_stop
  chmod -R u+w "$work" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
chmod 755 "$work"
root="$work/root"
mkdir "$root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: cannot unpack $deb"; exit 1; }

echo "== contents"
for f in usr/bin/tintora usr/share/applications/tintora.desktop \
         usr/share/metainfo/io.github.tintora.Tintora.metainfo.xml \
         usr/share/man/man1/tintora.1.gz usr/share/doc/tintora/copyright \
         usr/share/doc/tintora/changelog.gz usr/share/icons/hicolor/scalable/apps/tintora.svg; do
  [ -f "$root/$f" ] && pass "$f" || fail "$f is missing"
done
for size in 16 22 24 32 48 64 128 256; do
  icon="usr/share/icons/hicolor/${size}x${size}/apps/tintora.png"
  [ "$(identify -format '%wx%h' "$root/$icon" 2>/dev/null)" == "${size}x${size}" ] &&
    pass "$icon" || fail "$icon is missing or not ${size}x${size}"
done
file "$root/usr/bin/tintora" | grep -q ', stripped' && pass "usr/bin/tintora is stripped" ||
  fail "usr/bin/tintora is not stripped"
depends=$(dpkg-deb -f "$deb" Depends)
for d in libqt6widgets6 fonts-ipafont-gothic fonts-liberation; do
  [[ "$depends" == *"$d"* ]] && pass "Depends: $d" || fail "Depends lacks $d: $depends"
done
echo "package size: $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/tintora.desktop" && pass "desktop entry" ||
  fail "desktop entry"

echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.tintora.Tintora.metainfo.xml" &&
  pass "metainfo" || fail "metainfo"
appstreamcli compose --no-net --origin=tintora --result-root="$work/compose" "$root" >/dev/null &&
  zcat "$work/compose/usr/share/swcatalog/xml/tintora.xml.gz" | grep -q '<icon type="cached"' &&
  pass "appstreamcli compose finds the icon" || fail "appstreamcli compose finds no icon"

echo "== lintian"
lintian --fail-on error "$deb" 2>&1 | grep -v 'running with root privileges'
[ "${PIPESTATUS[0]}" -eq 0 ] && pass "lintian reports no errors" || fail "lintian reports errors"

echo "== the packaged program, run by an unprivileged user from a read-only tree"
if ! xs_have_xvfb; then
  fail "Xvfb is not installed"
else
  chmod -R a-w "$root"
  home="$work/home"
  mkdir -p "$home/runtime"
  chmod 700 "$home/runtime"
  runner=()
  if [ "$(id -u)" -eq 0 ]; then
    # As root every folder is writable: run as nobody, with a home of its own.
    # setpriv runs the program in its own process, so its id is the window's.
    chown -R nobody "$home"
    runner=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  fi
  xs_start || fail "no virtual display"
  chmod 755 "$XS_DIR"
  "${runner[@]}" env -u XDG_CONFIG_HOME HOME="$home" XDG_RUNTIME_DIR="$home/runtime" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
    "$root/usr/bin/tintora" >"$work/log" 2>&1 &
  pid=$!
  if ! wid=$(xs_wait_window "$pid" 20); then
    fail "the window did not come up"
  else
    pass "the window came up"
    # Alt+F4: the window manager's close, as a user closes it.
    xdotool windowactivate --sync "$wid" 2>/dev/null || xdotool windowfocus --sync "$wid"
    xdotool key alt+F4
    for ((i = 0; i < 100; i++)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
      fail "the program did not end when its window was closed;" \
        "windows open: $(xdotool search --onlyvisible --pid "$pid" --name . 2>/dev/null |
          while read -r w; do printf '"%s" ' "$(xdotool getwindowname "$w")"; done)"
    else
      wait "$pid"
      status=$?
      pid=
      [ "$status" -eq 0 ] && pass "closed, exit status 0" || fail "exit status $status"
    fi
    ini="$home/.config/tintora/tintora.ini"
    if [ -f "$ini" ]; then
      pass "settings written to ~/.config/tintora/tintora.ini"
      tr -d '\r' <"$ini" | sed 's/^/  /'
    else
      fail "no settings file in ~/.config/tintora/"
    fi
  fi
  sed 's/^/  program: /' "$work/log"
fi

if ((failures)); then
  echo "check-package: $failures check(s) failed"
  exit 1
fi
echo "check-package: passed"
