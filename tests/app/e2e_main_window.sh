#!/usr/bin/env bash
# The main window on a real X server: it draws the map, a second copy warns and ends
# while the first runs on, and closing the window stores its position.
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1
start_desktop

"$TEMPORA" >"$E2E_DIR/first.log" 2>&1 &
FIRST=$!
PIDS+=($FIRST)
WINDOW=$(wait_for_window "Lumeno Ruriv Avivo Pro") || fail "the main window did not appear"
sleep 4 # the first tick shades and draws the map

import -window "$WINDOW" "$E2E_DIR/window.png"
size=$(identify -format '%w %h' "$E2E_DIR/window.png")
read -r width height <<<"$size"
# The lower half of the window is map: bright day, dark night, lights, coasts. It is
# drawn at the real time, so how much of it is day depends on the hour and the season:
# anything but a black window is bright enough; the spread tells a map from a fill.
map="$((width - 40))x$((height / 3))+20+$((height / 2))"
mean=$(mean_brightness "$E2E_DIR/window.png" "$map")
varies=$(spread "$E2E_DIR/window.png" "$map")
echo "map region $map: mean $mean, spread $varies"
awk -v m="$mean" -v s="$varies" 'BEGIN { exit !(m > 0.02 && s > 0.05) }' || fail "no map was drawn"

"$TEMPORA" >"$E2E_DIR/second.log" 2>&1 &
SECOND=$!
PIDS+=($SECOND)
WARNING=$(wait_for_window "Warning!" 10) || fail "the second copy showed no warning"
xdotool windowactivate --sync "$WARNING" key Return || xdotool key --window "$WARNING" Return
for _ in $(seq 50); do kill -0 "$SECOND" 2>/dev/null || break; sleep 0.1; done
kill -0 "$SECOND" 2>/dev/null && fail "the second copy did not end"
kill -0 "$FIRST" 2>/dev/null || fail "the first copy ended too"

xdotool windowactivate --sync "$WINDOW" key --clearmodifiers alt+F4
for _ in $(seq 100); do kill -0 "$FIRST" 2>/dev/null || break; sleep 0.1; done
kill -0 "$FIRST" 2>/dev/null && fail "the window did not close"
grep -q '^Window%20Position=' "$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf" ||
    fail "the window position was not stored"
echo "PASS"
