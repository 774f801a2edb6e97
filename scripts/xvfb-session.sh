# Helpers for a private virtual display with a small window manager, sourced
# by scripts/run-tintora, the display tests and the start-up benchmark.
#   xs_start          starts Xvfb on a free display and openbox on it; sets
#                     DISPLAY and XS_DIR (a scratch folder removed by xs_stop);
#                     XS_SCREENS, when set, gives Xvfb's -screen options
#   xs_stop           stops what xs_start started (asked, killed after 5 s)
#   xs_wait_window PID [SECONDS]   prints the id of PID's first visible window
#   xs_frame_pos WID  prints "left top" of the window's outer frame
# Every wait is bounded. Needs bash, Xvfb, openbox, xdotool, xprop, xwininfo.

xs_have_xvfb() { command -v Xvfb >/dev/null 2>&1; }

xs_start() {
  XS_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tintora-x.XXXXXX")
  # Xvfb picks a free display itself and writes its number to the fd.
  # shellcheck disable=SC2086
  Xvfb -displayfd 3 ${XS_SCREENS:--screen 0 1280x800x24} -nolisten tcp -noreset \
    3>"$XS_DIR/display" >"$XS_DIR/xvfb.log" 2>&1 &
  XS_XVFB_PID=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [ -s "$XS_DIR/display" ] && break
    kill -0 "$XS_XVFB_PID" 2>/dev/null || break
    sleep 0.05
  done
  if [ ! -s "$XS_DIR/display" ]; then
    echo "xvfb-session: Xvfb did not start" >&2
    cat "$XS_DIR/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$XS_DIR/display")"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  XS_WM_PID=
  if [ "${XS_NO_WM:-}" != 1 ]; then
    openbox --sm-disable >"$XS_DIR/openbox.log" 2>&1 &
    XS_WM_PID=$!
    # The window manager is ready once it announces itself on the root window.
    for ((i = 0; i < 100; i++)); do
      xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
      sleep 0.05
    done
    echo "xvfb-session: openbox did not start" >&2
    cat "$XS_DIR/openbox.log" >&2
    return 1
  fi
}

# Ends a process started here: asked first, killed after 5 s.
xs_end() {
  local pid=$1 i
  kill "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

xs_stop() {
  [ -n "${XS_WM_PID:-}" ] && xs_end "$XS_WM_PID"
  [ -n "${XS_XVFB_PID:-}" ] && xs_end "$XS_XVFB_PID"
  [ -n "${XS_DIR:-}" ] && rm -rf "$XS_DIR"
  XS_WM_PID= XS_XVFB_PID= XS_DIR=
  return 0
}

xs_wait_window() {
  local pid=$1 seconds=${2:-15} i wid
  for ((i = 0; i < seconds * 20; i++)); do
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n1)
    if [ -n "$wid" ]; then
      echo "$wid"
      return 0
    fi
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# Client position minus the frame extents the window manager reports.
xs_frame_pos() {
  local wid=$1 x y ext left top
  x=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p')
  y=$(xwininfo -id "$wid" | sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p')
  ext=$(xprop -id "$wid" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
  left=0 top=0
  if [ -n "$ext" ]; then
    left=$(echo "$ext" | cut -d, -f1 | tr -d ' ')
    top=$(echo "$ext" | cut -d, -f3 | tr -d ' ')
  fi
  echo "$((x - left)) $((y - top))"
}
