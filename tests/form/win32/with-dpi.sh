#!/usr/bin/env bash
# Runs a command in a Wine prefix of its own whose screen is at the given dpi:
# the user's LogPixels (HKCU\Control Panel\Desktop), which Wine 8 reads when
# a program starts and answers GetDpiForWindow and LOGPIXELSY with. The
# prefix is made once (as scripts/with-wine makes the lane's, on the same
# display) and kept beside the lane's; its server is ended after the command.
# Usage: with-dpi.sh DPI PREFIX COMMAND [ARGUMENT ...]
set -euo pipefail
dpi=$1
export WINEPREFIX=$2
shift 2
[ -n "${DISPLAY:-}" ] || { echo "with-dpi.sh: run under scripts/with-wine" >&2; exit 1; }

ready="$WINEPREFIX/.tintora-ready"
if [ ! -e "$ready" ]; then
  rm -rf "$WINEPREFIX"
  mkdir -p "$WINEPREFIX"
  wineboot -i >"$WINEPREFIX/wineboot.log" 2>&1 || { cat "$WINEPREFIX/wineboot.log"; exit 1; }
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
  touch "$ready"
fi
trap 'wineserver -k 2>/dev/null || true' EXIT
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
"$@"
