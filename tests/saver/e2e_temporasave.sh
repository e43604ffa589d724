#!/usr/bin/env bash
# The screen saver program on a real X server: "/C" shows its message and ends, other
# command lines end at once, "/S" covers the screen with the map, ignores a two-pixel
# jitter and ends on a three-pixel move, a key or a button; the main program's preview
# command starts it.
source "$(dirname "$0")/../e2e/desktop.sh"
SAVER=$1
# The installer finds the screen saver beside itself, as in an installed copy.
HELPER=$(dirname "$SAVER")/screensaver_install_helper
start_desktop

# ended_within PID SECONDS
ended_within() {
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# Every quarter of the screen shows the map, not the black root window behind it.
screen_covered() {
    import -window root "$E2E_DIR/screen.png"
    local quarter mean
    for quarter in 800x500+0+0 800x500+800+0 800x500+0+500 800x500+800+500; do
        mean=$(mean_brightness "$E2E_DIR/screen.png" "$quarter")
        awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' || return 1
    done
    awk -v s="$(spread "$E2E_DIR/screen.png" 1600x1000+0+0)" 'BEGIN { exit !(s > 0.1) }'
}

# start_saver ARGUMENT: the pointer rests in the middle, the saver starts and draws.
start_saver() {
    xdotool mousemove 800 500
    "$SAVER" "$1" >"$E2E_DIR/saver.log" 2>&1 &
    SAVER_PID=$!
    PIDS+=($SAVER_PID)
    WINDOW=$(wait_for_window "Lumeno Ruriv Avivo") || fail "$1: no screensaver window"
    for _ in $(seq 40); do
        screen_covered && return 0
        sleep 0.25
    done
    fail "$1: the map does not cover the screen"
}

"$SAVER" /C >"$E2E_DIR/configure.log" 2>&1 &
PID=$!
PIDS+=($PID)
BOX=$(wait_for_window "Message" 10) || fail "/C showed no message"
xdotool search --onlyvisible --name "^Lumeno Ruriv Avivo\$" >/dev/null && fail "/C showed the map"
xdotool windowactivate --sync "$BOX" key Return || xdotool key --window "$BOX" Return
ended_within "$PID" 5 || fail "/C did not end after its message"

for arguments in "" "/X" "/SS" "/C:1234" "/P 1234"; do
    # shellcheck disable=SC2086 # each word is an argument
    timeout 5 "$SAVER" $arguments || fail "'$arguments' did not end at once by itself"
done

start_saver /S
geometry=$(xdotool getwindowgeometry "$WINDOW" | tr -d ' ' | grep -E 'Position|Geometry' | tr '\n' ' ')
[[ "$geometry" == "Position:0,0(screen:0) Geometry:1600x1000 " ]] ||
    fail "the window is not the whole screen: $geometry"
# The first move only records where the mouse is; the later ones count from there.
xdotool mousemove 801 500
sleep 0.3
xdotool mousemove 803 502
sleep 0.3
xdotool mousemove 799 498
sleep 0.3
xdotool mousemove 801 501
sleep 0.5
kill -0 "$SAVER_PID" 2>/dev/null || fail "a jitter of two pixels ended it"
xdotool mousemove 804 500
ended_within "$SAVER_PID" 5 || fail "a move of three pixels did not end it"

start_saver /s
xdotool key space
ended_within "$SAVER_PID" 5 || fail "a key did not end it"

start_saver /S
xdotool click 1
ended_within "$SAVER_PID" 5 || fail "a mouse button did not end it"

# The main program's "Preview Screensaver" starts it without waiting for it.
xdotool mousemove 800 500
timeout 10 "$HELPER" preview || fail "the preview did not start"
PREVIEW=$(wait_for_window "Lumeno Ruriv Avivo") || fail "the preview shows no window"
sleep 1
xdotool key Escape
for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^Lumeno Ruriv Avivo\$" >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name "^Lumeno Ruriv Avivo\$" >/dev/null 2>&1 &&
    fail "the preview did not end on a key"
echo "PASS (window $PREVIEW)"
