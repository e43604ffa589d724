#!/usr/bin/env bash
# With the real XScreenSaver: the main program's "Enable" makes the screensaver its one
# display mode, XScreenSaver runs it in its own window when it blanks the screen and ends
# it on unblanking, and "Disable" gives the user's preferences back byte for byte.
source "$(dirname "$0")/../e2e/desktop.sh"
SAVER=$1
# The installer finds the screen saver beside itself, as in an installed copy.
HELPER=$(dirname "$SAVER")/screensaver_install_helper
FIXTURE=$(cd "$(dirname "$0")" && pwd)/fixtures/xscreensaver-settings-6.06.txt
for tool in xscreensaver xscreensaver-command pgrep; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

# XScreenSaver runs no display modes for root: then it and the commands run as nobody.
AS=(env)
if [ "$(id -u)" -eq 0 ]; then
    command -v setpriv >/dev/null || { echo "SKIP: setpriv is not installed"; exit 77; }
    AS=(setpriv --reuid=65534 --regid=65534 --clear-groups env)
    "${AS[@]}" test -x "$SAVER" || { echo "SKIP: nobody cannot run $SAVER"; exit 77; }
    chmod 755 "$E2E_DIR"
    chmod 777 "$HOME"
    mkdir -p "$E2E_DIR/nobody-runtime"
    chown 65534 "$E2E_DIR/nobody-runtime"
    chmod 700 "$E2E_DIR/nobody-runtime"
    AS+=(XDG_RUNTIME_DIR="$E2E_DIR/nobody-runtime")
fi
cp "$FIXTURE" "$HOME/.xscreensaver"
chmod 666 "$HOME/.xscreensaver"
start_desktop

stop_xscreensaver() {
    "${AS[@]}" xscreensaver-command -exit >/dev/null 2>&1 || true
}
trap 'stop_xscreensaver; cleanup' EXIT

saver_running() {
    pgrep -f "^$SAVER --root" >/dev/null
}

"${AS[@]}" "$HELPER" enable || fail "enabling did not work"
grep -q "temporasave --root" "$HOME/.xscreensaver" || fail "no display mode in ~/.xscreensaver"

"${AS[@]}" xscreensaver --no-splash >"$E2E_DIR/xscreensaver.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do
    "${AS[@]}" xscreensaver-command -version >/dev/null 2>&1 && break
    sleep 0.2
done
"${AS[@]}" xscreensaver-command -activate >/dev/null || fail "XScreenSaver did not blank"
for _ in $(seq 100); do
    saver_running && break
    sleep 0.2
done
saver_running || { cat "$E2E_DIR/xscreensaver.log"; fail "XScreenSaver did not run the screensaver"; }

# Its window covers the screen once the fade is over; the map is drawn into it.
screen_covered() {
    import -window root "$E2E_DIR/screen.png"
    local quarter mean
    for quarter in 800x500+0+0 800x500+800+0 800x500+0+500 800x500+800+500; do
        mean=$(mean_brightness "$E2E_DIR/screen.png" "$quarter")
        awk -v m="$mean" 'BEGIN { exit !(m > 0.01) }' || return 1
    done
}
wait_until 15 screen_covered || fail "the map does not cover the screen under XScreenSaver"

# The first key unblanks and ends it: the screen saver takes no key from XScreenSaver.
xdotool key space
wait_until 10 bash -c "! pgrep -f '^$SAVER --root' >/dev/null" ||
    fail "the first key did not end the screensaver under XScreenSaver"
"${AS[@]}" xscreensaver-command -activate >/dev/null || fail "XScreenSaver did not blank again"
wait_until 20 saver_running || fail "XScreenSaver did not run the screensaver again"
wait_until 15 screen_covered || fail "the map does not cover the screen the second time"

"${AS[@]}" xscreensaver-command -deactivate >/dev/null || fail "XScreenSaver did not unblank"
for _ in $(seq 50); do
    saver_running || break
    sleep 0.2
done
saver_running && fail "the screensaver outlived the blanking"
stop_xscreensaver

"${AS[@]}" "$HELPER" disable || fail "disabling did not work"
cmp -s "$FIXTURE" "$HOME/.xscreensaver" || fail "the preferences did not come back as they were"
echo "PASS"
