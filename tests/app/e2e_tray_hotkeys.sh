#!/usr/bin/env bash
# With a tray host running: the icon sits in the tray, and the hot key of the main
# window sends it to the tray and brings it back.
source "$(dirname "$0")/../e2e/desktop.sh"
source "$(dirname "$0")/tray_host.sh"
TEMPORA=$1
start_desktop
start_tray_host

# Ctrl+Alt+K for the main window (0x4000 Ctrl, 0x8000 Alt, 0x4B the K key).
mkdir -p "$XDG_CONFIG_HOME/Quilvar"
printf '[Settings]\nHot%%20Key%%201=49227\n' >"$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf"

"$TEMPORA" >"$E2E_DIR/tempora.log" 2>&1 &
PIDS+=($!)
wait_for_window "Lumeno Ruriv Avivo Pro" >/dev/null || fail "the main window did not appear"

wait_until 10 icon_in_tray || fail "the icon is not in the tray"

# The main window, not the icon that bears the same title.
main_window() {
    for id in $(xdotool search --name '^Lumeno Ruriv Avivo Pro$'); do
        width=$(xwininfo -id "$id" | awk '/Width:/ { print $2 }')
        if [ "${width:-0}" -ge 300 ]; then echo "$id"; return; fi
    done
}
viewable() { [[ $(xwininfo -id "$1") == *'Map State: IsViewable'* ]]; }
WINDOW=$(main_window)
[ -n "$WINDOW" ] || fail "cannot tell the main window"
viewable "$WINDOW" || fail "the main window is not shown"

xdotool key --clearmodifiers ctrl+alt+k
for _ in $(seq 30); do viewable "$WINDOW" || break; sleep 0.1; done
viewable "$WINDOW" && fail "the hot key did not send the window to the tray"

xdotool key --clearmodifiers ctrl+alt+k
for _ in $(seq 30); do viewable "$WINDOW" && break; sleep 0.1; done
viewable "$WINDOW" || fail "the hot key did not bring the window back"
echo "PASS"
