#!/usr/bin/env bash
# Under a real Wayland compositor (weston, headless, drawing with pixman): the program
# draws its map on the screen and keeps running; driven through its commands, a desktop
# clock opens and ticks, every tool window opens, wallpaper mode and a global hot key
# say plainly that this session does not allow them, and a changed option is there at
# the next start.
#   e2e_wayland.sh WAYLAND_SESSION_HELPER TEMPORA
source "$(dirname "$0")/../e2e/desktop.sh"
HELPER=$1
TEMPORA=$2
for tool in weston weston-screenshooter compare; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

cat >"$E2E_DIR/weston.ini" <<'INI'
[core]
idle-time=0
[shell]
background-color=0xff000000
panel-position=none
animation=none
startup-animation=none
close-effect=none
INI
weston --config="$E2E_DIR/weston.ini" --backend=headless-backend.so --use-pixman \
    --width=1600 --height=1000 --socket=tempora-e2e --debug >"$E2E_DIR/weston.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/tempora-e2e" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/tempora-e2e" ] || { cat "$E2E_DIR/weston.log"; fail "weston did not start"; }
export WAYLAND_DISPLAY=tempora-e2e XDG_SESSION_TYPE=wayland
unset DISPLAY
# The headless compositor has no seat (no keyboard, no pointer). Qt 6.4's Wayland text
# input then dereferences the missing input device as soon as a text field draws its
# cursor; a desktop session always has a seat. Qt's compose input context, which needs no
# seat, stands in for it here.
export QT_IM_MODULE=compose

# screenshot NAME: the compositor's whole output, in $E2E_DIR/NAME.png
mkdir "$E2E_DIR/shots"
screenshot() {
    rm -f "$E2E_DIR"/shots/*.png
    (cd "$E2E_DIR/shots" && weston-screenshooter) || fail "weston-screenshooter failed"
    mv "$E2E_DIR"/shots/*.png "$E2E_DIR/$1.png"
}
# coloured FILE: the share of clearly coloured pixels (a drawn map; not black, grey or white)
coloured() {
    convert "$1" -colorspace HCL -channel G -separate +channel -threshold 12% \
        -format '%[fx:mean]' info:
}

# The shipped program: its window shows the drawn map, and it keeps running.
"$TEMPORA" >"$E2E_DIR/tempora.log" 2>&1 &
TEMPORA_PID=$!
PIDS+=($TEMPORA_PID)
share=0
for _ in $(seq 30); do
    sleep 0.5
    screenshot program
    share=$(coloured "$E2E_DIR/program.png")
    awk -v s="$share" 'BEGIN { exit !(s > 0.04) }' && break
done
echo "tempora on Wayland: coloured share of the screen $share"
awk -v s="$share" 'BEGIN { exit !(s > 0.04) }' || { cat "$E2E_DIR/tempora.log"; fail "no map on the screen"; }
kill -0 "$TEMPORA_PID" 2>/dev/null || { cat "$E2E_DIR/tempora.log"; fail "tempora ended"; }
kill "$TEMPORA_PID"
wait "$TEMPORA_PID" 2>/dev/null || true

# The tour of the commands.
SYNC="$E2E_DIR/screenshots-taken"
coproc TOUR { "$HELPER" run "$SYNC" 2>"$E2E_DIR/tour.err"; }
TOUR_HELPER=$TOUR_PID
# Bash unsets TOUR (and closes its descriptor) the moment the helper ends, which may
# come before the last of its output has been read: read through a copy of our own.
exec {TOUR_OUT}<&"${TOUR[0]}"
PIDS+=($TOUR_HELPER)
: >"$E2E_DIR/tour.log"
while IFS= read -r -t 60 line <&"$TOUR_OUT"; do
    echo "$line" | tee -a "$E2E_DIR/tour.log"
    [ "$line" = "waiting for screenshots" ] && break
done
grep -qx "waiting for screenshots" "$E2E_DIR/tour.log" ||
    { cat "$E2E_DIR/tour.err"; fail "the map and a clock did not come up"; }
# The map is on the screen, and the clock's second hand moves between two screenshots.
screenshot first
share=$(coloured "$E2E_DIR/first.png")
ticked() {
    screenshot second
    changed=$(compare -metric AE "$E2E_DIR/first.png" "$E2E_DIR/second.png" null: 2>&1 || true)
    awk -v c="$changed" 'BEGIN { exit !(c > 0) }'
}
wait_until 5 ticked || true
echo "coloured share $share, pixels changed within five seconds: $changed"
awk -v s="$share" 'BEGIN { exit !(s > 0.04) }' || fail "the map is not on the screen"
awk -v c="$changed" 'BEGIN { exit !(c > 0) }' || fail "nothing ticks on the screen"
touch "$SYNC"
while IFS= read -r line <&"$TOUR_OUT"; do echo "$line" | tee -a "$E2E_DIR/tour.log"; done
status=0
wait "$TOUR_HELPER" || status=$?
[ "$status" = 0 ] || { cat "$E2E_DIR/tour.err"; fail "the tour ended with status $status"; }

expect() {
    grep -q "$1" "$E2E_DIR/tour.log" || fail "$2"
}
expect "^platform: wayland" "Qt did not use its Wayland platform"
expect "^clock ticks" "no ticking desktop clock"
[ "$(grep -c '^opened: ' "$E2E_DIR/tour.log")" = 11 ] || fail "not every tool window opened"
expect "^wallpaper: This Wayland desktop does not let programs set its wallpaper" \
    "wallpaper mode did not say that Wayland does not allow it"
expect "^hot keys: This desktop session does not let programs use global hot keys" \
    "a hot key did not say that this session does not allow it"
expect "^closed" "the window did not close"

# The next start finds the changed option.
stored=$(grep '^date line: ' "$E2E_DIR/tour.log")
again=$("$HELPER" check 2>>"$E2E_DIR/tour.err") || fail "the second start failed"
[ "$again" = "$stored" ] || fail "the option did not persist: '$stored', then '$again'"
echo "PASS"
