#!/usr/bin/env bash
# With a tray host running: a middle click on the tray icon shows the balloon of city
# times, in 12- and in 24-hour form; with the time asked for in the icon, the icon's
# pixels show it instead of the program's picture. TEMPORA_E2E_SHOTS names a folder that
# keeps the screenshots.
source "$(dirname "$0")/../e2e/desktop.sh"
source "$(dirname "$0")/tray_host.sh"
TEMPORA=$1
start_desktop
start_tray_host
SHOTS=${TEMPORA_E2E_SHOTS:-$E2E_DIR}
mkdir -p "$SHOTS"

CONF="$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf"
mkdir -p "$(dirname "$CONF")"
# settings TIME_FORMAT TRAY_ICON_TIME: three balloon cities, not in A-Z order.
settings() {
    printf '[Settings]\nMapTimeFormat=%s\nTray%%20Icon%%20Time=%s\n' "$1" "$2" >"$CONF"
    printf 'Balloon%%20Cities="Tokyo, Japan", "London, England", "New York, New York"\n' >>"$CONF"
}

TEMPORA_PID=
start_tempora() {
    "$TEMPORA" >>"$E2E_DIR/tempora.log" 2>&1 &
    TEMPORA_PID=$!
    PIDS+=("$TEMPORA_PID")
    wait_for_window "Lumeno Ruriv Avivo Pro" >/dev/null || fail "the main window did not appear"
    wait_until 10 icon_in_tray || fail "the icon is not in the tray"
}
stop_tempora() {
    kill "$TEMPORA_PID"
    wait "$TEMPORA_PID" 2>/dev/null || true
    wait_until 10 bash -c '! xwininfo -root -tree | grep -q "(\"tempora\" \"tempora\")"' ||
        fail "the program did not end"
}

# snap_icon FILE: the icon as the screen shows it.
snap_icon() {
    import -window root -crop "$(tray_icon_geometry)" +repage "$1" 2>/dev/null
}
# differing FILE FILE: how many pixels of the two pictures differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

visible_windows() { xdotool search --onlyvisible --class '^tempora$' 2>/dev/null | sort || true; }
new_window() { comm -13 <(echo "$BEFORE") <(visible_windows) | head -n1; }
balloon_shows() { [ -n "$(new_window)" ]; }

# middle_click_shows_balloon NAME: middle click on the icon, then a new window of ours,
# with text on it, within five seconds; keeps a screenshot of the screen as NAME.png.
middle_click_shows_balloon() {
    local geometry size place x y
    geometry=$(tray_icon_geometry)
    size=${geometry%%+*}
    place=${geometry#*+}
    x=$((${place%%+*} + ${size%%x*} / 2))
    y=$((${place#*+} + ${size#*x} / 2))
    BEFORE=$(visible_windows)
    xdotool mousemove --sync "$x" "$y" click 2
    wait_until 5 balloon_shows || fail "a middle click on the icon showed no balloon"
    local balloon
    balloon=$(new_window)
    # Drawn: the window holds text, not a blank box.
    balloon_drawn() {
        import -window "$balloon" "$E2E_DIR/balloon.png" 2>/dev/null &&
            awk -v s="$(spread "$E2E_DIR/balloon.png" "$(identify -format '%wx%h+0+0' \
                "$E2E_DIR/balloon.png")")" 'BEGIN { exit !(s > 0.1) }'
    }
    wait_until 5 balloon_drawn || fail "the balloon shows nothing"
    import -window root "$SHOTS/$1.png"
}

# The program's own icon, and the balloon in 12-hour form.
settings "hh:mm AM/PM" 0
start_tempora
snap_icon "$E2E_DIR/plain.png"
plain_is_drawn() { snap_icon "$E2E_DIR/plain.png" && [ "$(spread "$E2E_DIR/plain.png" 100%x100%+0+0)" != 0 ]; }
wait_until 5 plain_is_drawn || fail "the tray shows no icon"
middle_click_shows_balloon balloon-12h
stop_tempora

# The time in the icon, and the balloon in 24-hour form.
settings "HH:mm" 1
start_tempora
icon_shows_time() {
    snap_icon "$E2E_DIR/clock.png" || return 1
    [ "$(differing "$E2E_DIR/plain.png" "$E2E_DIR/clock.png")" -gt 20 ] || return 1
    # Light digits on a dark plate: mostly dark, and a good part nearly white.
    local dark light
    dark=$(convert "$E2E_DIR/clock.png" -colorspace gray -negate -threshold 80% -format '%[fx:mean]' info:)
    light=$(convert "$E2E_DIR/clock.png" -colorspace gray -threshold 80% -format '%[fx:mean]' info:)
    CLOCK_LOOK="dark $dark, light $light"
    awk -v d="$dark" -v l="$light" 'BEGIN { exit !(d > 0.4 && l > 0.1) }'
}
wait_until 5 icon_shows_time || fail "the icon does not show the time (${CLOCK_LOOK:-})"
cp "$E2E_DIR/clock.png" "$SHOTS/tray-icon-time.png"
cp "$E2E_DIR/plain.png" "$SHOTS/tray-icon-plain.png"
middle_click_shows_balloon balloon-24h
stop_tempora
echo "PASS ($CLOCK_LOOK)"
