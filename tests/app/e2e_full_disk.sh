#!/usr/bin/env bash
# A full disk for real: the program's data and settings live on a small file system that
# is then filled. A clock is moved, a reminder fires and the window's place is stored on
# closing; the program says once that the changes could not be saved, and every file is
# afterwards the old version, whole, with nothing left beside it. Then the same on a
# read-only file system.
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1

DISK="$E2E_DIR/disk"
mkdir -p "$DISK"
if ! mount -t tmpfs -o size=8m,mode=0700 tmpfs "$DISK" 2>/dev/null; then
    echo "SKIP: no file system can be mounted here (the test needs root)"
    exit 77
fi
trap 'umount -l "$DISK" 2>/dev/null || true; cleanup' EXIT
export XDG_CONFIG_HOME="$DISK/config" XDG_DATA_HOME="$DISK/data"
DATA="$XDG_DATA_HOME/LumenoWorldClock"
mkdir -p "$DATA" "$XDG_CONFIG_HOME"
start_desktop

# Closes the main window and waits for the program to end.
close_program() { # PID WINDOW
    for _ in $(seq 20); do
        kill -0 "$1" 2>/dev/null || break
        for box in $(xdotool search --onlyvisible --pid "$1" --name '^Warning$' 2>/dev/null || true); do
            xdotool windowactivate "$box" 2>/dev/null || true
            xdotool windowfocus --sync "$box" key Return 2>/dev/null || true
        done
        xdotool windowactivate "$2" 2>/dev/null || true
        xdotool windowfocus --sync "$2" key --clearmodifiers alt+F4 2>/dev/null || true
        sleep 1
    done
    kill -0 "$1" 2>/dev/null && fail "the program did not end after its window was closed"
    wait "$1" || fail "the program ended with an error: $(tail -5 "$E2E_DIR/run.log")"
}


# Due this minute and the next in a city on UTC, so one fires at the first check.
reminder_file() {
    printf '\xEF\xBB\xBF<?xml version="1.0" encoding="UTF-8" ?>\r\n<reminders>\r\n'
    for when in now '+1 min'; do
        printf '<reminder>\r\n<remdate>%s</remdate>\r\n<remtime>%s</remtime>\r\n' \
            "$(date -u -d "$when" +%d.%m.%Y)" "$(date -u -d "$when" '+%I:%M %p')"
        printf '<remcity>Accra, Ghana</remcity>\r\n<remmsg>disk full</remmsg>\r\n'
        printf '<remplay></remplay>\r\n<remshow>0</remshow>\r\n</reminder>\r\n'
    done
    printf '</reminders>\r\n'
}

# A first run with room makes the data and the settings files.
tokyo_clock_file "$(dirname "$TEMPORA")" >"$DATA/aclocks.dat"
"$TEMPORA" >"$E2E_DIR/run.log" 2>&1 &
PID=$!
PIDS+=($PID)
MAIN=$(wait_for_window "Lumeno Ruriv Avivo Pro" 60) || fail "the main window did not appear"
echo "at $SECONDS s: closing" >&2
close_program "$PID" "$MAIN"
echo "at $SECONDS s: closed" >&2
[ -s "$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf" ] || fail "the first run stored no settings"
reminder_file >"$DATA/reminders.dat"

sums() { (cd "$DISK" && find . -type f ! -name fill -exec sha256sum {} + | sort); }
sums >"$E2E_DIR/before.sums"
echo "at $SECONDS s: filling the disk" >&2
dd if=/dev/zero of="$DISK/fill" bs=4k 2>/dev/null || true
[ "$(df --output=avail "$DISK" | tail -1)" -eq 0 ] || fail "the disk is not full"

"$TEMPORA" >"$E2E_DIR/run.log" 2>&1 &
PID=$!
PIDS+=($PID)
MAIN=$(wait_for_window "Lumeno Ruriv Avivo Pro" 60) || fail "the main window did not appear on a full disk"
CLOCK=$(wait_for_window "Tokyo" 20) || fail "the desktop clock did not appear"
eval "$(xdotool getwindowgeometry --shell "$CLOCK")"
xdotool mousemove $((X + 75)) $((Y + 110)) sleep 0.2 mousedown 1 sleep 0.2
for step in 1 2 3 4 5; do xdotool mousemove $((X + 75 + step * 20)) $((Y + 110 + step * 10)) sleep 0.1; done
xdotool mouseup 1
wait_for_window "Warning" 20 >/dev/null || fail "no message that nothing can be saved"
# The reminder fires at the first check, ten seconds after the start, and cannot be saved.
wait_for_window "Reminder" 30 >/dev/null || fail "the reminder did not fire"
echo "at $SECONDS s: the reminder fired" >&2
xdotool windowmove "$MAIN" 40 40 # a new place to store on closing
echo "at $SECONDS s: closing" >&2
close_program "$PID" "$MAIN"
echo "at $SECONDS s: closed" >&2

told=$(grep -cE "could not be saved|cannot be saved" "$E2E_DIR/run.log" || true)
[ "$told" -eq 1 ] || fail "the failure was told $told times: $(cat "$E2E_DIR/run.log")"
grep -q "no space left on the disk" "$E2E_DIR/run.log" || fail "the reason was not said: $(cat "$E2E_DIR/run.log")"
sums >"$E2E_DIR/after.sums"
diff "$E2E_DIR/before.sums" "$E2E_DIR/after.sums" >"$E2E_DIR/diff" ||
    fail "files changed on the full disk: $(cat "$E2E_DIR/diff") LOG: $(cat "$E2E_DIR/run.log"); $(ls -la "$DISK"/config/Quilvar "$DISK"/data/LumenoWorldClock)"

# The same files on a file system that is read-only: said once at the start, and the
# program idles rather than trying again without end.
rm -f "$DISK/fill"
mount -o remount,ro "$DISK" || fail "cannot make the disk read-only"
"$TEMPORA" >"$E2E_DIR/run.log" 2>&1 &
PID=$!
PIDS+=($PID)
MAIN=$(wait_for_window "Lumeno Ruriv Avivo Pro" 60) || fail "the main window did not appear on a read-only disk"
sleep 3 # the first minute's work is done
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$PID/stat"; }
before=$(cpu_ticks)
sleep 10
used=$(( $(cpu_ticks) - before ))
[ "$used" -lt 300 ] || fail "the program kept busy: $used of 1000 ticks in 10 s"
echo "at $SECONDS s: closing" >&2
close_program "$PID" "$MAIN"
echo "at $SECONDS s: closed" >&2
told=$(grep -c "cannot be saved: the folder is read-only" "$E2E_DIR/run.log" || true)
[ "$told" -eq 1 ] || fail "a read-only folder was told $told times: $(cat "$E2E_DIR/run.log")"
[ "$(grep -cE "could not be saved|cannot be saved" "$E2E_DIR/run.log")" -eq 1 ] ||
    fail "more was told after the start: $(cat "$E2E_DIR/run.log")"
sums >"$E2E_DIR/after.sums"
diff "$E2E_DIR/before.sums" "$E2E_DIR/after.sums" >/dev/null || fail "files changed on a read-only disk"
echo "PASS"
