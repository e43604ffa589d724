# Shared by the end-to-end tests: a private X server with a window manager, a private
# home, and small helpers. Source it; it exits 77 (skipped) when a tool is missing.
set -euo pipefail

for tool in Xvfb openbox xdotool import convert; do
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

start_desktop() {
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
    sleep 1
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

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
