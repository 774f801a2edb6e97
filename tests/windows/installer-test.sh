#!/usr/bin/env bash
# The Windows downloads, under the Wine of the Windows lane
# (scripts/with-wine): the portable zip holds the program, the README and the
# licence in one folder; the installer is a 64-bit program that asks for no
# administrator, installs silently (/S) into %LOCALAPPDATA%\Programs\Tintora
# with a Start-menu entry and an entry in Apps & features, and the silent
# uninstall (the entry's QuietUninstallString) takes all of it away again.
# Usage: installer-test.sh WINE ZIP SETUP.EXE VERSION
set -uo pipefail
wine=$1
zip=$2
setup=$3
version=$4
here=$(dirname "$0")
. "$here/../xvfb/wait-until.sh"
[ -n "${WINEPREFIX:-}" ] || { echo "FAIL: run under scripts/with-wine"; exit 1; }

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check_eq() { # what expected actual
  if [ "$2" == "$3" ]; then echo "ok: $1 = $3"; else fail "$1: expected '$2', got '$3'"; fi
}
work=$(mktemp -d "${TMPDIR:-/tmp}/tintora-setup.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The portable zip.
check_eq "zip" "Tintora/LICENSE.txt Tintora/README.txt Tintora/tintora.exe" \
  "$(cd "$work" && cmake -E tar tf "$zip" | sort | paste -sd' ')"
(cd "$work" && cmake -E tar xf "$zip")
check_eq "the zip's program --version" "Tintora $version" \
  "$("$wine" "$work/Tintora/tintora.exe" --version </dev/null 2>&1 | head -n1 | tr -d '\r')"

# The installer: 64-bit, run with the rights of whoever starts it.
file -b "$setup" | grep -q '^PE32+ executable (GUI) x86-64' && echo "ok: a 64-bit program" ||
  fail "not a 64-bit program: $(file -b "$setup")"
check_eq "the installer's manifest" 'requestedExecutionLevel level="asInvoker"' \
  "$(grep -a -o 'requestedExecutionLevel level="[A-Za-z]*"' "$setup")"

folder() { winepath -u "$("$wine" cmd /c echo "%$1%" </dev/null 2>/dev/null | tr -d '\r')"; }
dir=$(folder LOCALAPPDATA)/Programs/Tintora
menu="$(folder APPDATA)/Microsoft/Windows/Start Menu/Programs/Tintora.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tintora'
rm -rf "$dir"

"$wine" "$setup" /S </dev/null >"$work/setup.log" 2>&1
check_eq "silent installation's status" 0 "$?"
for name in tintora.exe README.txt LICENSE.txt uninstall.exe; do
  [ -f "$dir/$name" ] && echo "ok: installed $name" || fail "not installed: $name"
done
cmp -s "$dir/tintora.exe" "$work/Tintora/tintora.exe" && echo "ok: the zip's program installed" ||
  fail "the installed program differs from the zip's"
[ -f "$menu" ] && echo "ok: Start-menu entry" || fail "no Start-menu entry at $menu"
check_eq "the installed program --version" "Tintora $version" \
  "$("$wine" "$dir/tintora.exe" --version </dev/null 2>&1 | head -n1 | tr -d '\r')"

# Apps & features: each value as "type value".
value() { "$wine" reg query "$key" /v "$1" </dev/null 2>/dev/null | tr -d '\r' |
  awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }'; }
installdir=$("$wine" cmd /c echo "%LOCALAPPDATA%\\Programs\\Tintora" </dev/null 2>/dev/null | tr -d '\r')
check_eq DisplayName "REG_SZ Tintora" "$(value DisplayName)"
check_eq DisplayVersion "REG_SZ $version" "$(value DisplayVersion)"
check_eq Publisher "REG_SZ The Tintora developers" "$(value Publisher)"
check_eq DisplayIcon "REG_SZ $installdir\\tintora.exe,0" "$(value DisplayIcon)"
check_eq UninstallString "REG_SZ \"$installdir\\uninstall.exe\"" "$(value UninstallString)"
check_eq QuietUninstallString "REG_SZ \"$installdir\\uninstall.exe\" /S" "$(value QuietUninstallString)"
check_eq NoModify "REG_DWORD 0x1" "$(value NoModify)"
check_eq NoRepair "REG_DWORD 0x1" "$(value NoRepair)"
# In KiB: the program, the uninstaller and the texts.
size=$(value EstimatedSize | sed -n 's/^REG_DWORD 0x//p')
expected=$(($(cat "$dir"/* | wc -c) / 1024))
[ -n "$size" ] && (($((16#$size)) >= expected - 4 && $((16#$size)) <= expected + 4)) &&
  echo "ok: EstimatedSize $((16#$size)) KiB" || fail "EstimatedSize '$size', the files hold $expected KiB"

# The silent uninstall, as Apps & features starts it: the uninstaller runs
# from a copy of itself and is done when its files are gone.
"$wine" "$dir/uninstall.exe" /S </dev/null >"$work/uninstall.log" 2>&1
gone() { [ ! -e "$dir" ] && [ ! -e "$menu" ]; }
wait_until 300 gone && echo "ok: uninstalled, folder and Start-menu entry gone" ||
  fail "left after the uninstall: $(ls -A "$dir" 2>/dev/null) $([ -e "$menu" ] && echo "$menu")"
unregistered() { ! "$wine" reg query "$key" </dev/null >/dev/null 2>&1; }
wait_until 100 unregistered && echo "ok: the entry of Apps & features gone" || fail "the uninstall key stays"

exit $((failures > 0))
