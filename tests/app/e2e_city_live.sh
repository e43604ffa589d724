#!/usr/bin/env bash
# A city added to the city file shows on the running map once the City and Time Zone
# Manager has saved the file, without a restart. The manager writes the file back on
# every close, so opening and closing it is enough to make it save the file as it read it.
source "$(dirname "$0")/../e2e/desktop.sh"
TEMPORA=$1
start_desktop

# "Gotham" is chosen for the map before the city exists.
mkdir -p "$XDG_CONFIG_HOME/Quilvar"
printf '[Settings]\nDisplay%%20Cities=Paris, Gotham\n' >"$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf"
"$TEMPORA" >"$E2E_DIR/tempora.log" 2>&1 &
PIDS+=($!)
WINDOW=$(wait_for_window "Lumeno Ruriv Avivo Pro") || fail "the main window did not appear"
wait_until 20 shows_map "$WINDOW" || fail "no map was drawn ($MAP_LOOK)"

# Gotham lies at 30°S 20°W, in the open South Atlantic: in the Europe view, between the
# equator and the ice, a little left of the window's centre, where nothing else is white
# (the sun's icon keeps to the map's edges, the date and Paris to its upper half).
gotham_region() {
    local width height
    read -r width height <<<"$(identify -format '%w %h' "$1")"
    echo "$((width / 4))x$((height / 5))+$((width / 4))+$((height * 31 / 50))"
}
# white_pixels: how many pixels of the region are white, as a label's letters are.
white_pixels() {
    import -window "$WINDOW" "$E2E_DIR/now.png" 2>/dev/null || return 1
    convert "$E2E_DIR/now.png" -crop "$(gotham_region "$E2E_DIR/now.png")" +repage \
        -colorspace gray -threshold 80% -format '%[fx:round(mean*w*h)]' info:
}
BEFORE=$(white_pixels) || fail "no picture of the window" # the night side's lights count too

CITIES="$XDG_DATA_HOME/LumenoWorldClock/citydata.dat"
[ -f "$CITIES" ] || fail "the city file was not copied on first run"
GOTHAM='<city><name>Gotham, Atlantic</name><offset>-2</offset><lon>-20</lon><lat>-30</lat><dst>0</dst><weekno>0</weekno><dow>0</dow><month>0</month><weekno1>0</weekno1><dow1>0</dow1><month1>0</month1></city>'
# Before the root's closing tag, the last line of the file.
ROOT_END=$(grep -n '</' "$CITIES" | tail -n1 | cut -d: -f1)
sed -i "${ROOT_END}s|</|${GOTHAM}\n</|" "$CITIES"
grep -q 'Gotham, Atlantic' "$CITIES" || fail "the test could not add Gotham to the city file"

xdotool windowactivate --sync "$WINDOW" key --clearmodifiers alt+t Return
MANAGER=$(wait_for_window "City and Time Zone Manager" 10) || fail "the manager did not open"
xdotool windowactivate --sync "$MANAGER" key --clearmodifiers Escape
closed() { ! xdotool search --onlyvisible --name '^City and Time Zone Manager$' >/dev/null 2>&1; }
wait_until 10 closed || fail "the manager did not close"

has_gotham() { AFTER=$(white_pixels) && [ "$AFTER" -ge $((BEFORE + 40)) ]; }
wait_until 10 has_gotham || fail "Gotham's label did not show (white pixels $BEFORE, then $AFTER)"
echo "white pixels where Gotham is: $BEFORE before, $AFTER after the manager saved"
echo "PASS"
