#!/usr/bin/env bash
# Runs a test program on the X11 platform of a private virtual display with
# a window manager. Usage: on-display.sh PROGRAM [ARGUMENTS]
# Exit 77 (skipped) only when Xvfb is missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../../scripts/xvfb-session.sh"
xs_have_xvfb || { echo "SKIP: Xvfb is not installed"; exit 77; }
trap xs_stop EXIT
xs_start || { echo "FAIL: no virtual display"; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
status=$?
trap - EXIT
xs_stop
exit "$status"
