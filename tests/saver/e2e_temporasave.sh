#!/usr/bin/env bash
# The screen saver program on a real X server: "/C" shows its message and ends, other
# command lines end at once, "/S" covers the screen with the map, ignores a two-pixel
# jitter and ends on a three-pixel move, a key or a button; the main program's preview
# command starts it.
source "$(dirname "$0")/../e2e/desktop.sh"
SAVER=$1
# The installer finds the screen saver beside itself, as in an installed copy.
HELPER=$(dirname "$SAVER")/screensaver_install_helper
HOST=$(dirname "$SAVER")/host_window_helper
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

# start_saver ARGUMENT [PROGRAM]: the pointer rests in the middle, the saver starts and
# draws.
start_saver() {
    xdotool mousemove 800 500
    "${2:-$SAVER}" "$1" >"$E2E_DIR/saver.log" 2>&1 &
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

for arguments in "" "/X" "/SS" "/C:1234" "/PX 1234"; do
    # shellcheck disable=SC2086 # each word is an argument
    timeout 5 "$SAVER" $arguments || fail "'$arguments' did not end at once by itself"
done

start_saver /S
geometry=$(xdotool getwindowgeometry "$WINDOW" | tr -d ' ' | grep -E 'Position|Geometry' | tr '\n' ' ')
[[ "$geometry" == "Position:0,0(screen:0) Geometry:1600x1000 " ]] ||
    fail "the window is not the whole screen: $geometry"

# saver_has_seen: the saver has handled every event sent so far. A window put over it
# and taken away again must be drawn again by the saver, which handles its events in
# order: once the uncovered square shows the map, the moves before it were handled.
saver_has_seen() {
    "$HOST" 120 120 40 40 >/dev/null &
    local cover=$!
    wait_until 5 covered_black || fail "the covering window did not show"
    kill "$cover"
    wait "$cover" 2>/dev/null || true
    wait_until 5 uncovered || fail "the saver did not draw the uncovered part again"
}
square_mean() {
    import -window root -crop 100x100+50+50 "$E2E_DIR/square.png" 2>/dev/null
    mean_brightness "$E2E_DIR/square.png" 100x100+0+0
}
covered_black() { awk -v m="$(square_mean)" 'BEGIN { exit !(m == 0) }'; }
uncovered() { awk -v m="$(square_mean)" 'BEGIN { exit !(m > 0.01) }'; }

# Moves count from where the pointer rested when the saver started (800 500), not from
# the first move: two pixels either way, and a jitter, leave it running...
xdotool mousemove 802 500
xdotool mousemove 802 502
xdotool mousemove 798 498
saver_has_seen
kill -0 "$SAVER_PID" 2>/dev/null || fail "a move of two pixels ended it"
# ...and the next three-pixel move from the resting place ends it.
xdotool mousemove 803 500
ended_within "$SAVER_PID" 5 || fail "a move of three pixels from the resting place did not end it"

# The first key ends it, whichever key.
for key in space Escape a; do
    start_saver /s
    xdotool key "$key"
    ended_within "$SAVER_PID" 5 || fail "the first key ($key) did not end it"
done

start_saver /S
xdotool click 1
ended_within "$SAVER_PID" 5 || fail "a mouse button did not end it"

# bounds_of FILE COLOUR: WxH+X+Y of the pixels near COLOUR (the rest made black).
bounds_of() {
    convert "$1" -fuzz 25% -fill black +opaque "$2" -trim -format '%wx%h%X%Y' info:
}

# The map keeps its proportions on the 16:10 screen. The day picture is a blue world
# with a green disc of radius 128 in the middle of the 2048 x 1024 map; without the
# night it shows as it is. Covering, the map is scaled by 1000/1024: the disc is
# 250 x 250 in the middle of the screen (a stretched map made it 200 x 250).
# Letterboxed, it is scaled by 1600/2048: 200 x 200, between black bars of 100 rows.
PROGRAM="$E2E_DIR/program"
mkdir -p "$PROGRAM"
cp -L "$SAVER" "$PROGRAM/temporasave"
cp "$(dirname "$SAVER")"/{citydata.dat,dot.ico,sun1.ico,night.jpg} "$PROGRAM/"
convert -size 2048x1024 xc:'#0000c0' -fill '#00ff00' -draw 'circle 1024,512 1024,384' \
    -quality 95 "$PROGRAM/day.jpg"
CONFIG="$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf"
mkdir -p "$(dirname "$CONFIG")"
disc_drawn() {
    import -window root "$E2E_DIR/fit.png"
    DISC=$(bounds_of "$E2E_DIR/fit.png" '#00ff00')
    [[ "$DISC" != 1x1+* ]]
}
# expect_disc LETTERBOX EXPECTED_SIDE
expect_disc() {
    printf '[Settings]\nShow%%20Shadow=0\nLetterbox%%20Map=%s\n' "$1" >"$CONFIG"
    start_saver /S "$PROGRAM/temporasave"
    wait_until 10 disc_drawn || fail "the disc was not drawn"
    local w h x y
    IFS='x+' read -r w h x y <<<"$DISC"
    echo "letterbox $1: disc $DISC"
    for side in "$w" "$h"; do
        [ $((side - $2)) -le 3 ] && [ $(($2 - side)) -le 3 ] ||
            fail "letterbox $1: the disc is $DISC, not $2 x $2: the map is stretched"
    done
    [ $((x + w / 2 - 800)) -le 2 ] && [ $((800 - x - w / 2)) -le 2 ] ||
        fail "letterbox $1: the disc is not in the middle: $DISC"
    [ $((y + h / 2 - 500)) -le 2 ] && [ $((500 - y - h / 2)) -le 2 ] ||
        fail "letterbox $1: the disc is not in the middle: $DISC"
    xdotool key space
    ended_within "$SAVER_PID" 5 || fail "the key did not end it"
}
expect_disc 0 250
awk -v m="$(mean_brightness "$E2E_DIR/fit.png" 1600x100+0+0)" 'BEGIN { exit !(m > 0.05) }' ||
    fail "covering, the top of the screen is not the map"
expect_disc 1 200
for band in 1600x100+0+0 1600x100+0+900; do
    awk -v m="$(mean_brightness "$E2E_DIR/fit.png" "$band")" 'BEGIN { exit !(m == 0) }' ||
        fail "letterboxed, the band $band is not black"
done
awk -v m="$(mean_brightness "$E2E_DIR/fit.png" 1600x20+0+100)" 'BEGIN { exit !(m > 0.05) }' ||
    fail "letterboxed, the map does not begin at row 100"
rm -f "$CONFIG"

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
