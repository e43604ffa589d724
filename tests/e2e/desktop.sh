# Shared by the end-to-end tests: a private X server with a window manager, a private
# home, and small helpers. Source it; it exits 77 (skipped) when a tool is missing.
set -euo pipefail

for tool in Xvfb openbox xdotool xprop import convert dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

E2E_DIR=$(mktemp -d)
export HOME="$E2E_DIR/home"
export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
export XDG_CACHE_HOME="$HOME/.cache" XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$E2E_DIR"
}
trap cleanup EXIT

# A session bus of the test's own, as every desktop has one. Without it each program
# asks D-Bus to launch one, which forks a child that under AddressSanitizer can deadlock
# before it runs anything, and the program waits on it for ever.
start_session_bus() {
    local started
    started=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        fail "no session bus could be started"
    export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$started")
    PIDS+=("$(sed -n 2p <<<"$started")")
}

start_desktop() {
    start_session_bus
    exec 3<> "$E2E_DIR/displayfd"
    Xvfb -displayfd 3 -screen 0 1600x1000x24 -noreset -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 50); do
        [ -s "$E2E_DIR/displayfd" ] && break
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$E2E_DIR/displayfd")"
    openbox >"$E2E_DIR/openbox.log" 2>&1 &
    PIDS+=($!)
    wait_for_window_manager
}

# The window manager has taken over once it names its check window on the root.
wait_for_window_manager() {
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.05
    done
    fail "no window manager within 5 s"
}

# wait_until SECONDS COMMAND...: polls the command every 0.1 s until it succeeds.
wait_until() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# wait_for_window NAME [SECONDS]: prints the window id once a window of that title shows.
wait_for_window() {
    local name=$1 seconds=${2:-20}
    for _ in $(seq $((seconds * 5))); do
        local id
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n1 || true)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.2
    done
    echo "no window named '$name' within ${seconds}s" >&2
    return 1
}

# mean_brightness FILE GEOMETRY: the mean of a region, 0..1.
mean_brightness() {
    convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:mean]' info:
}

# spread FILE GEOMETRY: the standard deviation of a region, 0..1 (a drawn map varies).
spread() {
    convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:standard_deviation]' info:
}

# saturation FILE GEOMETRY: the mean colour saturation of a region, 0 (greys) to 1.
saturation() {
    convert "$1" -crop "$2" +repage -colorspace HSL -channel G -separate +channel \
        -format '%[fx:mean]' info:
}

# shows_map WINDOW: the window's lower half shows the drawn map (in MAP_LOOK: what was
# measured). It is drawn at the real time, so how much of it is day depends on the hour
# and the season: anything but a black window is bright enough; the spread tells a map
# from a fill, and colour (half the earth is always in daylight) tells it from the
# white-on-black loading text.
shows_map() {
    import -window "$1" "$E2E_DIR/shows_map.png" 2>/dev/null || return 1
    local width height
    read -r width height <<<"$(identify -format '%w %h' "$E2E_DIR/shows_map.png")"
    local map="$((width - 40))x$((height / 3))+20+$((height / 2))"
    local mean varies colour
    mean=$(mean_brightness "$E2E_DIR/shows_map.png" "$map")
    varies=$(spread "$E2E_DIR/shows_map.png" "$map")
    colour=$(saturation "$E2E_DIR/shows_map.png" "$map")
    MAP_LOOK="region $map: mean $mean, spread $varies, colour $colour"
    awk -v m="$mean" -v s="$varies" -v c="$colour" 'BEGIN { exit !(m > 0.02 && s > 0.05 && c > 0.1) }'
}

# tokyo_clock_file PROGRAM_FOLDER: a clock file with one analog clock, Tokyo, 150 pixels
# wide at 300 200, in the skin "Blue Steel 1" of that program folder.
tokyo_clock_file() {
    printf '\xEF\xBB\xBF<?xml version="1.0" encoding="UTF-8" ?>\r\n<aclocks>\r\n<aclock>\r\n'
    printf '<themefile>%s/askins/Blue Steel 1.png</themefile>\r\n' "$1"
    printf '<cityname>Tokyo, Japan</cityname>\r\n<shortcityname>Tokyo</shortcityname>\r\n'
    printf '<tzd>0.375</tzd>\r\n<formx>300</formx>\r\n<formy>200</formy>\r\n'
    printf '<clockwidth>150</clockwidth>\r\n<clockheight>150</clockheight>\r\n'
    printf '<clockrad>70</clockrad>\r\n<alphavalue>255</alphavalue>\r\n</aclock>\r\n</aclocks>\r\n'
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
