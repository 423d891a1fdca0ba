#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Adjective developers
# SPDX-License-Identifier: GPL-3.0-or-later

# with-wm.sh WM COMMAND...: runs COMMAND on a virtual X server of its own
# (1280x1024) with a session bus and a real window manager, as on a pupil's
# desktop: mutter (GNOME's, X11 mode), kwin (KDE's kwin_x11), openbox, xfwm4
# (Xfce), marco (MATE), metacity, or none. Ends everything it started when
# COMMAND ends and exits with its status; 2 if something it needs is missing
# (scripts/setup.sh installs it all).
set -u
wm=$1; shift
case $wm in
  mutter) run=(mutter --x11 --replace);;
  kwin) run=(env KWIN_COMPOSE=N kwin_x11 --replace);;
  openbox) run=(openbox);;
  xfwm4) run=(xfwm4 --compositor=off);;
  marco) run=(marco --replace --no-composite);;
  metacity) run=(metacity --replace);;
  none) run=();;
  *) echo "with-wm.sh: unknown window manager: $wm" >&2; exit 2;;
esac

manager=${run[0]:-}; [ "$manager" = env ] && manager=kwin_x11
for tool in Xvfb dbus-launch xprop $manager; do
  command -v "$tool" >/dev/null || { echo "with-wm.sh: $tool is missing" >&2; exit 2; }
done

dir=$(mktemp -d); pids=()
cleanup() { for ((i=${#pids[@]}-1; i>=0; i--)); do kill "${pids[i]}" 2>/dev/null; wait "${pids[i]}" 2>/dev/null; done; rm -rf "$dir"; }
trap cleanup EXIT

# The server picks a free display itself and says which.
exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 & pids+=($!)
read -r -t 10 display <&3 || { echo "with-wm.sh: no X server" >&2; exit 2; }
export DISPLAY=:$display GSETTINGS_BACKEND=memory XDG_RUNTIME_DIR=$dir/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A loaded machine may keep the new server from answering for a moment.
for _ in $(seq 100); do xprop -root >/dev/null 2>&1 && break; sleep 0.05; done
eval "$(dbus-launch --sh-syntax)"; pids+=("$DBUS_SESSION_BUS_PID")

managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if [ ${#run[@]} -gt 0 ]; then
  # A manager that gives up at start (it could not reach the server in time)
  # is started again, three times at most.
  for _ in 1 2 3; do
    "${run[@]}" >"$dir/wm.log" 2>&1 & manager_pid=$!
    for _ in $(seq 200); do
      managed && break
      kill -0 "$manager_pid" 2>/dev/null || break
      sleep 0.05
    done
    managed && break
    kill "$manager_pid" 2>/dev/null; wait "$manager_pid" 2>/dev/null
  done
  pids+=("$manager_pid")
  managed || { echo "with-wm.sh: $wm did not start" >&2; cat "$dir/wm.log" >&2; exit 2; }
  sleep 0.5 # the manager settles its own windows
fi
"$@"
