#!/usr/bin/env bash
# Checks a built Debian package of Tintora without installing it on this
# machine: its contents (the README among them), Depends and Recommends, the
# hardening of the program, the desktop entry and its keywords, the AppStream
# metainfo (validated, and composed with its icon), one identity (homepage,
# contact, copyright) wherever the package states it, the manual page rendered
# without warnings, lintian (pedantic: no tag at all), and a run of the
# packaged program as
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
         usr/share/doc/tintora/changelog.gz usr/share/doc/tintora/README.md.gz \
         usr/share/doc/tintora/docs/screenshot.png usr/share/doc/tintora/docs/screenshot-menu.png \
         usr/share/doc/tintora/docs/screenshot-picker.png \
         usr/share/icons/hicolor/scalable/apps/tintora.svg; do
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
recommends=$(dpkg-deb -f "$deb" Recommends)
for r in qt6-wayland xdg-desktop-portal qt6-translations-l10n; do
  [[ ", $recommends," == *", $r,"* ]] && pass "Recommends: $r" || fail "Recommends lacks $r: $recommends"
done
description=$(dpkg-deb -f "$deb" Description)
for w in picker eyedropper contrast WCAG "command line" "#RRGGBB" Paste --pick hsl; do
  [[ "$description" == *"$w"* ]] && pass "Description names $w" || fail "Description does not name $w"
done

echo "== hardening of usr/bin/tintora"
# As hardening-check judges it, from the ELF headers and the dynamic symbols.
exe="$root/usr/bin/tintora"
header=$(readelf -hW "$exe")
segments=$(readelf -lW "$exe")
dynamic=$(readelf -dW "$exe")
symbols=$(readelf --dyn-syms -W "$exe")
grep -q 'Type: *DYN' <<<"$header" && grep -q 'FLAGS_1.*PIE' <<<"$dynamic" &&
  pass "position-independent executable" || fail "not a position-independent executable"
grep -q GNU_RELRO <<<"$segments" && pass "RELRO" || fail "no RELRO segment"
grep -Eq 'BIND_NOW|FLAGS.* NOW' <<<"$dynamic" && pass "bound at start (BIND_NOW)" ||
  fail "not bound at start (-z now)"
grep -Eq ' __[a-z_]+_chk@' <<<"$symbols" && pass "fortified libc calls (_FORTIFY_SOURCE)" ||
  fail "no fortified libc call"
grep -q ' __stack_chk_fail@' <<<"$symbols" && pass "stack protector" || fail "no stack protector"
echo "package size: $(stat -c %s "$deb") bytes, installed $(dpkg-deb -f "$deb" Installed-Size) KiB"

echo "== desktop-file-validate"
desktop-file-validate "$root/usr/share/applications/tintora.desktop" && pass "desktop entry" ||
  fail "desktop entry"

keywords=$(sed -n 's/^Keywords=//p' "$root/usr/share/applications/tintora.desktop")
for k in picker eyedropper colour color contrast WCAG hex rgb; do
  [[ ";$keywords" == *";$k;"* ]] && pass "desktop Keywords: $k" || fail "desktop Keywords lack $k: $keywords"
done
grep -qx 'Actions=pick;' "$root/usr/share/applications/tintora.desktop" &&
  grep -qx 'Exec=tintora --pick' "$root/usr/share/applications/tintora.desktop" &&
  pass "desktop action: pick" || fail "no desktop action that picks"
for lang in de ja; do
  grep -q "^Comment\[$lang\]=" "$root/usr/share/applications/tintora.desktop" && pass "Comment[$lang]" ||
    fail "no Comment[$lang]"
done

echo "== appstreamcli validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/io.github.tintora.Tintora.metainfo.xml" &&
  pass "metainfo" || fail "metainfo"
# Pedantic notes: only the one about the id's capitals, which cannot change.
notes=$(appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/io.github.tintora.Tintora.metainfo.xml" |
  grep -E '^[EWIP]: ' | grep -v 'cid-contains-uppercase-letter')
[ -z "$notes" ] && pass "metainfo: no pedantic note but the id's capitals" || fail "metainfo notes:$(printf '\n%s' "$notes")"
appstreamcli compose --no-net --origin=tintora --result-root="$work/compose" "$root" >/dev/null &&
  zcat "$work/compose/usr/share/swcatalog/xml/tintora.xml.gz" | grep -q '<icon type="cached"' &&
  pass "appstreamcli compose finds the icon" || fail "appstreamcli compose finds no icon"

metainfo="$root/usr/share/metainfo/io.github.tintora.Tintora.metainfo.xml"
for k in picker eyedropper contrast WCAG hex rgb; do
  grep -q "<keyword>$k</keyword>" "$metainfo" && pass "metainfo keyword $k" || fail "metainfo lacks the keyword $k"
done
for w in Paste --pick hsl; do
  grep -q -- "$w" "$metainfo" && pass "metainfo names $w" || fail "metainfo does not name $w"
done

echo "== one identity"
# The program's own texts (--version, the information tab), the package's
# fields, the copyright file, the metainfo and the manual page.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$exe" --version)
copyright=$(sed -n 2p <<<"$version")
homepage=$(sed -n 3p <<<"$version")
maintainer=$(dpkg-deb -f "$deb" Maintainer)
contact=${maintainer##*<}
contact=${contact%>}
manual=$(zcat "$root/usr/share/man/man1/tintora.1.gz")
[[ "$homepage" == https://* && "$homepage" != *example.* ]] && pass "homepage $homepage" ||
  fail "--version names no real homepage: $homepage"
[[ "$contact" == *@* && "$contact" != *example.* ]] && pass "contact $contact" || fail "no real contact: $contact"
[ "$(dpkg-deb -f "$deb" Homepage)" == "$homepage" ] && pass "Homepage field" ||
  fail "Homepage field $(dpkg-deb -f "$deb" Homepage)"
grep -q "^Source: $homepage\$" "$root/usr/share/doc/tintora/copyright" && pass "copyright: Source" ||
  fail "copyright: Source is not $homepage"
grep -q "^Upstream-Contact: .*<$contact>\$" "$root/usr/share/doc/tintora/copyright" &&
  pass "copyright: Upstream-Contact" || fail "copyright: Upstream-Contact is not $contact"
grep -q "^Copyright: ${copyright#Copyright (?) }\$" "$root/usr/share/doc/tintora/copyright" &&
  pass "copyright: the holder of --version" || fail "copyright: the holder is not that of '$copyright'"
grep -q "<url type=\"homepage\">$homepage</url>" "$metainfo" && pass "metainfo homepage" ||
  fail "metainfo homepage differs"
grep -q "<update_contact>$contact</update_contact>" "$metainfo" && pass "metainfo contact" ||
  fail "metainfo contact differs"
grep -qF ".UR $homepage" <<<"$manual" && grep -qF ".MT $contact" <<<"$manual" &&
  grep -qF "$copyright" <<<"$manual" && pass "manual page: homepage, contact, copyright" ||
  fail "the manual page names another homepage, contact or copyright"
# The information tab shows the homepage without its scheme.
for text in "${homepage#*://}" "$contact" "$copyright"; do
  grep -qaF "$text" "$exe" && pass "the information tab's text: $text" || fail "the program lacks '$text'"
done
grep -qaE 'example\.(org|com)' "$exe" "$metainfo" && fail "an example address is left" ||
  pass "no example address"

echo "== manual page"
warnings=$(zcat "$root/usr/share/man/man1/tintora.1.gz" | LC_ALL=C.UTF-8 groff -ww -man -Tutf8 -z 2>&1)
[ -z "$warnings" ] && pass "groff -ww: no warning" || fail "groff -ww warns: $warnings"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l "$root/usr/share/man/man1/tintora.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] && pass "man -l: no warning" || fail "man -l warns: $warnings"

echo "== lintian"
# Every tag counts, the informational and pedantic ones too.
tags=$(lintian --pedantic -I --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges')
[ -n "$tags" ] && printf '%s\n' "$tags"
[ -z "$tags" ] && pass "lintian --pedantic -I shows no tag" || fail "lintian shows tags"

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
