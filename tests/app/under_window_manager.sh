#!/usr/bin/env bash
# Runs a command on a private X display (Xvfb) with the openbox window manager, as a user's
# desktop has one: the command's Qt programs use the xcb platform there.
# Usage: under_window_manager.sh COMMAND [ARG...]
set -euo pipefail
dir=$(mktemp -d)
xvfb="" wm=""
trap 'kill $wm $xvfb 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$dir"' EXIT
# Xvfb names a free display itself once it serves; on a loaded machine that may take long.
Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$dir/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 1200); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$dir/display")"
# openbox with its default keys (Alt+F4 closes the focused window) and its own empty settings
XDG_CONFIG_HOME="$dir/config" openbox >"$dir/openbox.log" 2>&1 &
wm=$!
# openbox manages the screen once it names itself on the root window. Its first start on a
# machine may build the font caches, which under the load of a parallel test run takes long:
# it is given three minutes, unless it ends.
for _ in $(seq 1800); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' \
  || { echo "openbox did not start:" >&2; cat "$dir/openbox.log" >&2; exit 1; }
QT_QPA_PLATFORM=xcb "$@"
