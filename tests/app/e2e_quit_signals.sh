#!/usr/bin/env bash
# A logout (SIGTERM), Ctrl+C (SIGINT) or a closed terminal (SIGHUP) ends the program on a
# real X server as its "Exit" does: promptly, with a desktop clock moved a moment before
# saved although its delayed save had not run yet, and with the wallpaper of wallpaper
# mode given back to the desktop.
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1
PROGRAM_FOLDER=$(dirname "$TEMPORA")
# How long the program may take to end; the sanitizer build runs several times slower.
BUDGET_MS=${TEMPORA_STOP_BUDGET_MS:-1000}
start_desktop
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION # the plain X11 root window's wallpaper
export TMPDIR="$E2E_DIR/tmp"
mkdir -p "$TMPDIR"

DATA="$XDG_DATA_HOME/LumenoWorldClock"
CONF_DIR="$XDG_CONFIG_HOME/Quilvar"
mkdir -p "$DATA" "$CONF_DIR"
printf '[Settings]\nDesktop%%20Wallpaper=1\n' >"$CONF_DIR/Ruriv Avivo 1.0.conf"
tokyo_clock_file "$PROGRAM_FOLDER" >"$DATA/aclocks.dat"

root_pixmap() { xprop -root _XROOTPMAP_ID | sed -n 's/.*# //p'; }
wallpaper_shown() { [ -n "$(root_pixmap)" ]; }
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

window_of() { # PID TITLE MIN_WIDTH: the id of its window of that title, once shown
    xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null |
        while read -r id; do
            w=$(xdotool getwindowgeometry "$id" 2>/dev/null |
                awk '/Geometry/ { split($2, s, "x"); print s[1] }' || true)
            [ "${w:-0}" -ge "$3" ] && echo "$id"
        done | head -n1 || true
}

window_at() { # WINDOW X Y
    [ "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}')" = "$2 $3" ]
}

clock_saved_at() { # X Y
    grep -q -a "<formx>$1</formx>" "$DATA/aclocks.dat" && grep -q -a "<formy>$2</formy>" "$DATA/aclocks.dat"
}

# stop_with SIGNAL X Y: one run of the program, ended by the signal right after its clock
# was moved to X Y.
stop_with() {
    local signal=$1 x=$2 y=$3 pid main="" clock=""
    import -window root "$E2E_DIR/before.png"
    # A shell starts a background job with SIGINT ignored, and the program keeps it so;
    # run from a terminal in the foreground, as Ctrl+C finds it, it has the usual action.
    env --default-signal=INT "$TEMPORA" >"$E2E_DIR/$signal.log" 2>&1 &
    pid=$!
    PIDS+=("$pid")
    for _ in $(seq 150); do
        main=$(window_of "$pid" 'Lumeno Ruriv Avivo Pro' 700)
        clock=$(window_of "$pid" Tokyo 1)
        [ -n "$main" ] && [ -n "$clock" ] && break
        sleep 0.2
    done
    [ -n "$main" ] && [ -n "$clock" ] || fail "$signal: no main window and clock: $(cat "$E2E_DIR/$signal.log")"
    wait_until 30 wallpaper_shown || fail "$signal: the map did not become the wallpaper"

    # The signal comes while the move's delayed save is still waiting. Should the save
    # have run first (a slow machine), the clock is moved again.
    local moved=""
    for try in 0 1 2; do
        local unsaved
        unsaved=$(md5sum <"$DATA/aclocks.dat")
        xdotool windowmove "$clock" $((x + try)) "$y"
        wait_until 5 window_at "$clock" $((x + try)) "$y" || fail "$signal: the clock did not move"
        if [ "$(md5sum <"$DATA/aclocks.dat")" = "$unsaved" ]; then
            moved=$((x + try))
            local start
            start=$(date +%s%N)
            kill -s "$signal" "$pid"
            break
        fi
    done
    [ -n "$moved" ] || fail "$signal: the delayed save always ran before the signal could be sent"

    while kill -0 "$pid" 2>/dev/null; do
        [ $((($(date +%s%N) - start) / 1000000)) -lt 20000 ] || fail "$signal: the program is still running after 20 s"
        sleep 0.02
    done
    local took=$((($(date +%s%N) - start) / 1000000)) status=0
    wait "$pid" || status=$?
    echo "$signal: ended after $took ms with status $status"
    [ "$status" = 0 ] || fail "$signal: the program ended with status $status: $(tail -5 "$E2E_DIR/$signal.log")"
    [ "$took" -le "$BUDGET_MS" ] || fail "$signal: the program took $took ms to end (at most $BUDGET_MS)"
    clock_saved_at "$moved" "$y" ||
        fail "$signal: the moved clock was not saved: $(grep -a form "$DATA/aclocks.dat")"
    [ -z "$(root_pixmap)" ] || fail "$signal: _XROOTPMAP_ID still names the map's pixmap"
    import -window root "$E2E_DIR/after.png"
    local off
    off=$(differing "$E2E_DIR/before.png" "$E2E_DIR/after.png")
    [ "$off" = 0 ] || fail "$signal: the desktop's own background was not given back ($off pixels differ)"
}

stop_with TERM 500 300
stop_with INT 620 340
stop_with HUP 380 420
echo "PASS"
