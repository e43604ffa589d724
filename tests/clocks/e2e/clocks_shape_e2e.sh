#!/bin/bash
# On an X desktop without a compositing manager every analog clock is cut to its face:
# the desktop's own colour shows round each shipped skin, not a black square. When a
# compositor starts the clocks give up the cut (it blends them), and when it stops they
# are cut again. New clocks open in a cascade from the last one, on the screen.
# Arguments: the clockhost program and the installation folder with the shipped skins.
# SHOTS_DIR, when set, keeps the screenshots there.
host=$1
program=$2
source "$(dirname "$0")/../../e2e/desktop.sh"
for tool in picom xsetroot xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

themes=("Blue Steel 1" "Blue Steel 2" "Retro Green" "Retro Red" "Fresh" "Stylish Red"
        "Simple Blue" "Vibrant" "Blue Gray" "Black Gray" "Gray" "Gray Orange" "Deep Pink"
        "Forest Green" "Orange" "Violet" "Classic" "Wooden")
root_colour="58 122 58" # #3a7a3a, a colour no face has
size=200

clock_x() { echo $((10 + ($1 % 7) * 215)); }
clock_y() { echo $((10 + ($1 / 7) * 240)); }

# Every shipped theme, Large, on a grid; the clock of theme i is titled "Skin i".
clock_file() {
    local crlf=$'\r' i
    printf '\xEF\xBB\xBF<?xml version="1.0" encoding="UTF-8" ?>%s\n<aclocks>%s\n' "$crlf" "$crlf"
    for i in "${!themes[@]}"; do
        local line
        for line in '<aclock>' "<themefile>${program}askins/${themes[$i]}.png</themefile>" \
            "<cityname>Skin $i</cityname>" "<shortcityname>Skin $i</shortcityname>" \
            '<tzd>0</tzd>' '<textcolor>Black</textcolor>' '<textsize>11</textsize>' \
            "<formx>$(clock_x "$i")</formx>" "<formy>$(clock_y "$i")</formy>" \
            '<alwaystop>0</alwaystop>' '<alphavalue>255</alphavalue>' \
            "<clockwidth>$size</clockwidth>" "<clockheight>$size</clockheight>" \
            "<clockrad>100</clockrad>" '</aclock>'; do
            printf '%s%s\n' "$line" "$crlf"
        done
    done
    printf '</aclocks>%s\n' "$crlf"
}

near() { # near "r g b" "r g b"
    local r1 g1 b1 r2 g2 b2
    read -r r1 g1 b1 <<<"$1"
    read -r r2 g2 b2 <<<"$2"
    [ $(((r1 - r2) ** 2 + (g1 - g2) ** 2 + (b1 - b2) ** 2)) -le 300 ]
}

shaped() {
    local info
    info=$(xwininfo -shape -id "$1") || return 1
    [[ $info != *"No window shape defined"* ]]
}

all_shaped() {
    local id
    for id in "${windows[@]}"; do shaped "$id" || return 1; done
}

none_shaped() {
    local id
    for id in "${windows[@]}"; do ! shaped "$id" || return 1; done
}

# The screen shows every clock cut round: the desktop's colour (as a free spot of the
# screen shows it: a compositor paints a root window without a picture grey) at its four
# corners, and the face, not the desktop, at its centre and at least three of four points
# halfway to its rim (hands and texts can hide one). LOOK says what was seen.
looks_cut() {
    import -window root "$E2E_DIR/screen.png" 2>/dev/null || return 1
    LOOK=""
    local points=(1590 990) colours i
    for i in "${!themes[@]}"; do
        local x y
        x=$(clock_x "$i") y=$(clock_y "$i")
        points+=($((x + 2)) $((y + 2)) $((x + size - 3)) $((y + 2)) $((x + 2)) $((y + size - 3))
                 $((x + size - 3)) $((y + size - 3)) $((x + 100)) $((y + 100))
                 $((x + 50)) $((y + 100)) $((x + 150)) $((y + 100)) $((x + 100)) $((y + 50))
                 $((x + 100)) $((y + 150)))
    done
    mapfile -t colours < <("$host" --pixels "$E2E_DIR/screen.png" "${points[@]}")
    [ "${#colours[@]}" -eq $((1 + 9 * ${#themes[@]})) ] || { LOOK="no pixels"; return 1; }
    local desktop_colour=${colours[0]}
    [ -z "${1:-}" ] || near "$desktop_colour" "$1" || { LOOK="the desktop is $desktop_colour"; return 1; }
    for i in "${!themes[@]}"; do
        local seen=("${colours[@]:$((1 + 9 * i)):9}") corner spot face=0
        for corner in 0 1 2 3; do
            near "${seen[$corner]}" "$desktop_colour" ||
                { LOOK="${themes[$i]}: corner $corner is ${seen[$corner]}"; return 1; }
        done
        near "${seen[4]}" "$desktop_colour" &&
            { LOOK="${themes[$i]}: the desktop shows at the centre"; return 1; }
        for spot in 5 6 7 8; do
            near "${seen[$spot]}" "$desktop_colour" || face=$((face + 1))
        done
        [ "$face" -ge 3 ] || { LOOK="${themes[$i]}: the face shows at $face of 4 points"; return 1; }
    done
}

keep_shot() {
    [ -n "${SHOTS_DIR:-}" ] && cp "$E2E_DIR/screen.png" "$SHOTS_DIR/$1.png"
    return 0
}

fail_with_shot() {
    keep_shot failed
    fail "$@"
}

position() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x, y}'
}

at() { [ "$(position "$1")" = "$2" ]; }

start_desktop
xsetroot -solid '#3a7a3a'
mkdir -p "$XDG_DATA_HOME/LumenoWorldClock"
clock_file >"$XDG_DATA_HOME/LumenoWorldClock/aclocks.dat"

mkfifo "$E2E_DIR/control"
"$host" --program "$program" <"$E2E_DIR/control" >"$E2E_DIR/host.log" 2>&1 &
PIDS+=($!)
exec 4>"$E2E_DIR/control"

windows=()
for i in "${!themes[@]}"; do
    windows+=("$(wait_for_window "Skin $i")") || fail "the clock of ${themes[$i]} did not show"
done

wait_until 10 all_shaped || fail "without a compositor the clocks are not cut to their faces"
wait_until 10 looks_cut "$root_colour" || fail_with_shot "without a compositor: $LOOK"
keep_shot uncomposited

picom --backend xrender --config /dev/null --no-fading-openclose >"$E2E_DIR/picom.log" 2>&1 &
picom=$!
PIDS+=($picom)
wait_until 15 none_shaped || fail "under a compositor the clocks kept their cut"
wait_until 10 looks_cut || fail_with_shot "under a compositor: $LOOK"
keep_shot composited

kill "$picom"
wait "$picom" 2>/dev/null || true
wait_until 15 all_shaped || fail "after the compositor stopped the clocks were not cut again"
wait_until 10 looks_cut "$root_colour" || fail_with_shot "after the compositor stopped: $LOOK"
keep_shot compositor_stopped

# Three new clocks, analog, digital, analog: each a step from the one before, the first a
# step from the last clock opened.
last="$(clock_x 17) $(clock_y 17)"
for kind in analog digital analog; do
    echo "$kind" >&4
done
for n in 1 2 3; do
    id=$(wait_for_window "New $n") || fail "new clock $n did not show"
    read -r lx ly <<<"$last"
    expected="$((lx + 32)) $((ly + 32))"
    wait_until 5 at "$id" "$expected" ||
        fail "new clock $n is at $(position "$id"), not at $expected"
    last=$expected
done
import -window root "$E2E_DIR/screen.png" && keep_shot new_clocks

echo quit >&4
exec 4>&-
echo "PASS"
