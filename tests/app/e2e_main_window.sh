#!/usr/bin/env bash
# The main window on a real X server: it draws the map, a second copy warns and ends
# while the first runs on, and closing the window stores its position.
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1
start_desktop

# The stored map size is 2000 x 1000, which no window on this 1600 x 1000 screen can hold:
# the largest that fits, 1200 x 600, is shown instead.
mkdir -p "$XDG_CONFIG_HOME/Quilvar"
printf '[Settings]\nWindow%%20Size=8\n' >"$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf"

"$TEMPORA" >"$E2E_DIR/first.log" 2>&1 &
FIRST=$!
PIDS+=($FIRST)
WINDOW=$(wait_for_window "Lumeno Ruriv Avivo Pro") || fail "the main window did not appear"
# The first tick shades and draws the map.
wait_until 20 shows_map "$WINDOW" || fail "no map was drawn ($MAP_LOOK)"
echo "map drawn: $MAP_LOOK"
read -r WIDTH HEIGHT <<<"$(xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ { sub("x", " ", $2); print $2 }')"
[ "$WIDTH" -ge 1200 ] && [ "$WIDTH" -lt 1600 ] && [ "$HEIGHT" -lt 1000 ] ||
    fail "a 2000-pixel map on a 1600 x 1000 screen gave a ${WIDTH} x ${HEIGHT} window"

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
grep -q '^Window%20Size=8$' "$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf" ||
    fail "the size asked for was not kept for a larger screen"
echo "PASS"
