#!/bin/bash
# End to end on a real X server with a window manager and a compositor: an analog
# clock appears at its saved position with transparent corners, moves when dragged,
# and comes back there after a restart. Exit code 77 skips when the tools are missing.
set -u
host=$1

for tool in Xvfb openbox picom xdotool xwininfo dbus-daemon; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit 77
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    exec 3>&- 2>/dev/null
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

export HOME=$work/home TZ=UTC
export XDG_CONFIG_HOME=$HOME/.config XDG_DATA_HOME=$HOME/.local/share XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME/LumenoWorldClock" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

display=
for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then
        display=:$n
        break
    fi
done
[ -n "$display" ] || fail "no free display number"
# A session bus of its own, as every desktop has one: without it the program asks D-Bus
# to launch one, a fork that can deadlock under AddressSanitizer.
bus=$(dbus-daemon --session --fork --print-address=1 --print-pid=1) || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$bus")
pids+=("$(sed -n 2p <<<"$bus")")
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do
    xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.1
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb did not start"

openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
picom --backend xrender --config /dev/null --no-fading-openclose >"$work/picom.log" 2>&1 &
pids+=($!)
sleep 1

# A known colour behind the clock, so its transparent corners can be seen.
"$host" --backdrop '#336699' &
pids+=($!)
timeout 10 xdotool search --sync --name '^backdrop$' >/dev/null || fail "the backdrop did not appear"

program=$work/program/
"$host" --skins "$program" || fail "cannot write the test skins"
crlf=$'\r'
{
    printf '\xEF\xBB\xBF'
    for line in '<?xml version="1.0" encoding="UTF-8" ?>' '<aclocks>' '<aclock>' \
        "<themefile>${program}askins/Blue Steel 1.png</themefile>" \
        '<cityname>Tokyo, Japan</cityname>' '<shortcityname>Tokyo</shortcityname>' \
        '<tzd>0.375</tzd>' '<textcolor>Black</textcolor>' '<textsize>11</textsize>' \
        '<formx>300</formx>' '<formy>200</formy>' '<alwaystop>-1</alwaystop>' \
        '<alphavalue>255</alphavalue>' '<clockwidth>200</clockwidth>' \
        '<clockheight>200</clockheight>' '<clockrad>100</clockrad>' '</aclock>' '</aclocks>'; do
        printf '%s%s\n' "$line" "$crlf"
    done
} >"$XDG_DATA_HOME/LumenoWorldClock/aclocks.dat"

start_clocks() {
    rm -f "$work/control"
    mkfifo "$work/control"
    "$host" --program "$program" <"$work/control" >"$work/host.log" 2>&1 &
    host_pid=$!
    exec 3>"$work/control"
    window=$(timeout 10 xdotool search --sync --name '^Tokyo$' | head -n 1)
    [ -n "$window" ] || fail "the clock window did not appear"
    sleep 1.5 # mapped, composited and drawn
}

stop_clocks() {
    echo quit >&3
    exec 3>&-
    wait "$host_pid" || fail "the clock program failed: $(cat "$work/host.log")"
}

position() {
    xwininfo -id "$window" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

pixel() {
    "$host" --pixel "$work/screen.png" "$1" "$2"
}

near() { # near "r g b" "r g b"
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    [ $(( (r1-r2)*(r1-r2) + (g1-g2)*(g1-g2) + (b1-b2)*(b1-b2) )) -le 300 ]
}

start_clocks
[ "$(position)" = "300 200" ] || fail "the clock is at $(position), not at 300 200"
"$host" --grab "$work/screen.png" || fail "cannot grab the screen"
backdrop=$(pixel 900 650)
near "$backdrop" "51 102 153" || fail "the backdrop is $backdrop"
for corner in "302 202" "497 202" "302 397" "497 397"; do
    near "$(pixel $corner)" "$backdrop" || fail "corner $corner is $(pixel $corner), not transparent"
done
# The face shows around the centre (400 300). Three hands and the city's name can cover
# at most four of eight points spread round it, whatever the time.
face=0 seen=
for spot in "457 300" "440 340" "400 357" "360 340" "343 300" "360 260" "400 243" "440 260"; do
    colour=$(pixel $spot)
    seen+=" [$spot: $colour]"
    near "$colour" "200 200 200" && face=$((face + 1))
done
[ "$face" -ge 4 ] || fail "the face shows at $face of 8 points:$seen"

# Drag it by its face; the window manager moves it.
xdotool mousemove 360 340 sleep 0.2 mousedown 1 sleep 0.2
for step in 1 2 3 4 5; do
    xdotool mousemove $((360 + step * 20)) $((340 + step * 10)) sleep 0.1
done
xdotool mouseup 1
sleep 0.5
moved=$(position)
[ "$moved" = "400 250" ] || fail "after the drag the clock is at $moved, not at 400 250"
stop_clocks
grep -q "<formx>400</formx>$crlf" "$XDG_DATA_HOME/LumenoWorldClock/aclocks.dat" ||
    fail "the new position was not saved"

start_clocks
[ "$(position)" = "400 250" ] || fail "after a restart the clock is at $(position)"
stop_clocks
# Untouched, it keeps its place: what is saved is where the window really stands.
grep -q "<formx>400</formx>$crlf" "$XDG_DATA_HOME/LumenoWorldClock/aclocks.dat" &&
    grep -q "<formy>250</formy>$crlf" "$XDG_DATA_HOME/LumenoWorldClock/aclocks.dat" ||
    fail "a clock that was not moved was saved elsewhere: $(grep -a form "$XDG_DATA_HOME/LumenoWorldClock/aclocks.dat")"
echo "PASS"
