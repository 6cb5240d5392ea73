#!/usr/bin/env bash
# Runs a command on a private X display (Xvfb) with the openbox window manager, as a user's
# desktop has one: the command's Qt programs use the xcb platform there.
# Usage: under_window_manager.sh COMMAND [ARG...]
set -euo pipefail
dir=$(mktemp -d)
xvfb="" wm=""
stop() {
  kill $wm $xvfb 2>/dev/null || true
  wait 2>/dev/null || true
  xvfb="" wm=""
}
trap 'stop; rm -rf "$dir"' EXIT

# Starts Xvfb on a display number drawn at random from a wide range. A server that ends removes
# the socket and lock files of its number by name, and may do so after another server has taken
# that number again: numbers handed out in order (as -displayfd alone does, from 0) are taken
# again at once when tests run side by side, and the new server is left without its socket.
# A number in use makes Xvfb end at once; another is drawn. Xvfb writes the number to fd 3 once
# it serves; on a loaded machine that may take long.
start_xvfb() {
  local n
  for _ in $(seq 50); do
    n=$(((RANDOM * 32768 + RANDOM) % 50000 + 1000))
    rm -f "$dir/display"
    Xvfb ":$n" -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
    xvfb=$!
    for _ in $(seq 1200); do
      [ -s "$dir/display" ] && break
      kill -0 "$xvfb" 2>/dev/null || break
      sleep 0.1
    done
    if [ -s "$dir/display" ]; then
      export DISPLAY=":$(head -n1 "$dir/display")"
      return 0
    fi
    stop
  done
  return 1
}

# openbox with its default keys (Alt+F4 closes the focused window) and its own empty settings.
# openbox manages the screen once it names itself on the root window. Its first start on a
# machine may build the font caches, which under the load of a parallel test run takes long:
# it is given three minutes, unless it ends.
start_openbox() {
  XDG_CONFIG_HOME="$dir/config" openbox >"$dir/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 1800); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# A display lost all the same (its files removed by another server's end) is started again.
for attempt in 1 2 3; do
  start_xvfb || { echo "Xvfb did not start" >&2; exit 1; }
  start_openbox && break
  if [ "$attempt" = 3 ]; then
    echo "openbox did not start:" >&2
    cat "$dir/openbox.log" >&2
    exit 1
  fi
  stop
done
QT_QPA_PLATFORM=xcb "$@"
