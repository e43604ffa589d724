#!/usr/bin/env bash
# With a tray host running: the icon sits in the tray, and the hot key of the main
# window sends it to the tray and brings it back.
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1
command -v trayer >/dev/null || { echo "SKIP: trayer is not installed"; exit 77; }
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo is not installed"; exit 77; }
start_desktop
trayer --edge top --align right --widthtype pixel --width 120 --height 24 --transparent false \
    >"$E2E_DIR/trayer.log" 2>&1 &
PIDS+=($!)
# Matched in the whole output: with pipefail, `xwininfo | grep -q` fails whenever grep
# stops reading before xwininfo has written everything.
tray_is_up() { [[ $(xwininfo -root -tree) == *'("panel" "trayer")'* ]]; }
wait_until 10 tray_is_up || fail "the tray host did not start"

# Ctrl+Alt+K for the main window (0x4000 Ctrl, 0x8000 Alt, 0x4B the K key).
mkdir -p "$XDG_CONFIG_HOME/Quilvar"
printf '[Settings]\nHot%%20Key%%201=49227\n' >"$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf"

"$TEMPORA" >"$E2E_DIR/tempora.log" 2>&1 &
PIDS+=($!)
wait_for_window "Lumeno Ruriv Avivo Pro" >/dev/null || fail "the main window did not appear"

# The tray icon is a small window of ours embedded in the tray host's panel.
icon_in_tray() { xwininfo -root -tree | grep '("tempora" "tempora")' | grep -Eq ' [0-9]{2}x[0-9]{2}\+'; }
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
