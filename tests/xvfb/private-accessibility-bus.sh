#!/bin/sh
# Runs COMMAND on a private session bus with a runtime folder of its own: the
# accessibility bus that activation starts there puts its socket in that
# folder (not in the user's ~/.cache/at-spi), where no other session's bus
# replaces or removes it. Usage: private-accessibility-bus.sh COMMAND...
runtime=$(mktemp -d "${TMPDIR:-/tmp}/tintora-runtime.XXXXXX") || exit 1
XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@"
status=$?
rm -rf "$runtime"
exit $status
