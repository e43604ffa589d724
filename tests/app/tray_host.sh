# Shared by the tray's end-to-end tests, after desktop.sh: a tray host (trayer) in the
# top right corner of the screen, and where our icon sits in it.
command -v trayer >/dev/null || { echo "SKIP: trayer is not installed"; exit 77; }
command -v xwininfo >/dev/null || { echo "SKIP: xwininfo is not installed"; exit 77; }

# Matched in the whole output: with pipefail, `xwininfo | grep -q` fails whenever grep
# stops reading before xwininfo has written everything.
tray_is_up() { [[ $(xwininfo -root -tree) == *'("panel" "trayer")'* ]]; }

start_tray_host() {
    trayer --edge top --align right --widthtype pixel --width 120 --height 24 \
        --transparent false >"$E2E_DIR/trayer.log" 2>&1 &
    PIDS+=($!)
    wait_until 10 tray_is_up || fail "the tray host did not start"
}

# The tray icon is a small window of ours embedded in the tray host's panel: prints its
# line of `xwininfo -root -tree`, whose last field is its place on the screen.
tray_icon_line() {
    local tree
    tree=$(xwininfo -root -tree)
    grep '("tempora" "tempora")' <<<"$tree" | grep -E ' [0-9]{2}x[0-9]{2}\+' | head -n1
}
icon_in_tray() { [ -n "$(tray_icon_line)" ]; }

# tray_icon_geometry: WxH+X+Y of the icon on the screen.
tray_icon_geometry() {
    local line size place
    line=$(tray_icon_line)
    size=$(grep -oE ' [0-9]+x[0-9]+\+' <<<"$line" | head -n1 | tr -d ' +')
    place=$(awk '{ print $NF }' <<<"$line")
    echo "${size}${place}"
}
