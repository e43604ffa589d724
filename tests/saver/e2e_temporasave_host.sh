#!/usr/bin/env bash
# The screen saver program inside XScreenSaver's conventions on a real X server: it draws
# into the window named by XSCREENSAVER_WINDOW or --window-id at that window's size,
# draws again what was covered, ends when the window goes, and draws on the root window
# with a bare --root.
source "$(dirname "$0")/../e2e/desktop.sh"
SAVER=$1
HOST=$2
start_desktop

# open_host NAME W H X Y: a window like XScreenSaver's; sets HOST_PID and HOST_ID.
open_host() {
    "$HOST" "$2" "$3" "$4" "$5" >"$E2E_DIR/$1.id" &
    HOST_PID=$!
    PIDS+=($HOST_PID)
    for _ in $(seq 50); do
        [ -s "$E2E_DIR/$1.id" ] && break
        sleep 0.1
    done
    HOST_ID=$(head -n1 "$E2E_DIR/$1.id")
    [ -n "$HOST_ID" ] || fail "no host window"
}

# drawn WINDOW: every quarter of the window shows the map, not its black background.
drawn() {
    timeout 10 import -window "$1" "$E2E_DIR/host.png" 2>/dev/null || return 1
    local w h
    read -r w h <<<"$(identify -format '%w %h' "$E2E_DIR/host.png")"
    local qw=$((w / 2)) qh=$((h / 2)) quarter mean
    for quarter in "${qw}x${qh}+0+0" "${qw}x${qh}+${qw}+0" "${qw}x${qh}+0+${qh}" \
        "${qw}x${qh}+${qw}+${qh}"; do
        mean=$(mean_brightness "$E2E_DIR/host.png" "$quarter")
        awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' || return 1
    done
    awk -v s="$(spread "$E2E_DIR/host.png" "${w}x${h}+0+0")" 'BEGIN { exit !(s > 0.1) }'
}

wait_drawn() {
    for _ in $(seq 40); do
        drawn "$1" && return 0
        sleep 0.25
    done
    return 1
}

ended_within() {
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

# XScreenSaver's own way: the window in the variable, --root on the command line.
open_host first 640 400 100 100
FIRST_HOST_PID=$HOST_PID
FIRST_ID=$HOST_ID
XSCREENSAVER_WINDOW=$HOST_ID "$SAVER" --root >"$E2E_DIR/first.log" 2>&1 &
SAVER_PID=$!
PIDS+=($SAVER_PID)
wait_drawn "$HOST_ID" || fail "nothing drawn into the window of XSCREENSAVER_WINDOW"

# A window put over part of it and taken away: that part is drawn again.
open_host cover 200 150 300 250
COVER_PID=$HOST_PID
sleep 0.5
kill "$COVER_PID"
sleep 1
drawn "$FIRST_ID" || fail "the window lost its map"
uncovered=$(mean_brightness "$E2E_DIR/host.png" 200x150+200+150)
awk -v m="$uncovered" 'BEGIN { exit !(m > 0.01) }' || fail "the uncovered part was not drawn again"

kill "$FIRST_HOST_PID"
ended_within "$SAVER_PID" 5 || fail "it did not end when its window went away"

# The preview pane's way: --window-id wins over the variable.
open_host second 320 200 50 600
XSCREENSAVER_WINDOW=0x1 "$SAVER" --root --window-id "$HOST_ID" >"$E2E_DIR/second.log" 2>&1 &
SAVER_PID=$!
PIDS+=($SAVER_PID)
wait_drawn "$HOST_ID" || fail "nothing drawn into the window of --window-id"
kill "$SAVER_PID"

# The preview pane's "/p ID" and "/p:ID", in hexadecimal or decimal: the map, in its own
# colours, drawn into that window at its size.
coloured() {
    drawn "$1" || return 1
    awk -v c="$(saturation "$E2E_DIR/host.png" 320x200+0+0)" 'BEGIN { exit !(c > 0.1) }'
}
for style in hex decimal; do
    open_host preview 320 200 700 600
    form=("/p" "$HOST_ID")
    [ "$style" = hex ] || form=("/P:$((HOST_ID))")
    "$SAVER" "${form[@]}" >"$E2E_DIR/preview.log" 2>&1 &
    SAVER_PID=$!
    PIDS+=($SAVER_PID)
    wait_until 10 coloured "$HOST_ID" || fail "${form[*]} drew no map into the window"
    cp "$E2E_DIR/host.png" "$E2E_DIR/preview-$style.png"
    kill "$HOST_PID"
    ended_within "$SAVER_PID" 5 || fail "${form[*]} did not end when its window went away"
done

# A bad id: said plainly, and a failure for whoever started it.
refused() {
    local status=0
    "$SAVER" "$@" >"$E2E_DIR/refused.log" 2>&1 || status=$?
    [ "$status" -ne 0 ] || fail "'$*' succeeded"
    grep -q "$REFUSAL" "$E2E_DIR/refused.log" || fail "'$*' said: $(cat "$E2E_DIR/refused.log")"
}
REFUSAL='/p needs the id of the window to draw into' refused /p preview
REFUSAL='/p needs the id of the window to draw into' refused /p
REFUSAL='there is no window 0x7ffff0' refused /p 0x7ffff0
REFUSAL='there is no window 0x7ffff0' refused "/p:$((0x7ffff0))"

# A bare --root draws on the root window.
"$SAVER" -root >"$E2E_DIR/root.log" 2>&1 &
SAVER_PID=$!
PIDS+=($SAVER_PID)
ROOT=$(xwininfo -root | awk '/Window id:/ { print $4 }')
wait_drawn "$ROOT" || fail "nothing drawn on the root window"
kill "$SAVER_PID"
echo "PASS"
