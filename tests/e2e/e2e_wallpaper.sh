#!/usr/bin/env bash
# Wallpaper mode on a plain X11 desktop: the map becomes the root window's picture and
# stays after the program ends; leaving gives back what was there before, whether that
# was the server's own background or another program's picture, however many times
# the map was written in between.
source "$(dirname "$0")/desktop.sh"
PROBE=$1
command -v xprop >/dev/null || { echo "SKIP: xprop is not installed"; exit 77; }
start_desktop
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION
export TMPDIR="$E2E_DIR/tmp"
mkdir -p "$TMPDIR"
CONFIG="$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf"

shot() { import -window root "$E2E_DIR/$1.png"; }
# differing FILE1 FILE2: how many pixels differ.
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
root_pixmap() { xprop -root _XROOTPMAP_ID | sed -n 's/.*# //p'; }

# The root window shows the wallpaper file centred: a 1600x800 band on 1600x1000.
expect_map_on_root() {
    local bmp=$1
    [ "$(identify -format '%w %h' "$bmp")" = "1600 800" ] || fail "wallpaper file is $(identify "$bmp")"
    shot map
    convert "$E2E_DIR/map.png" -crop 1600x800+0+100 +repage "$E2E_DIR/band.png"
    local off
    off=$(differing "$E2E_DIR/band.png" "$bmp")
    [ "$off" = 0 ] || fail "the root window does not show the wallpaper file ($off pixels differ)"
    awk -v s="$(spread "$E2E_DIR/band.png" 1600x800+0+0)" 'BEGIN { exit !(s > 0.05) }' ||
        fail "the wallpaper shows no map"
    awk -v m="$(mean_brightness "$E2E_DIR/map.png" 1600x100+0+0)" 'BEGIN { exit !(m == 0) }' ||
        fail "the screen above the map is not black"
}

service=$("$PROBE" current | head -n1)
[ "$service" = "X11 root window" ] || fail "plain X11 got the service '$service'"

# 1. The server's own background, written twice, then given back at exit.
shot before
BMP=$("$PROBE" write) || fail "the first write failed"
[ "$(head -c2 "$BMP")" = BM ] || fail "$BMP is no bitmap"
[ "$(od -An -tu2 -j28 -N2 "$BMP" | tr -d ' ')" = 24 ] || fail "$BMP is not 24 bits a pixel"
expect_map_on_root "$BMP"
FIRST_MAP=$(root_pixmap)
"$PROBE" write >/dev/null || fail "the second write failed"
expect_map_on_root "$BMP"
SECOND_MAP=$(root_pixmap)
grep -q '^OldWall=$' "$CONFIG" || fail "OldWall is not empty: $(grep OldWall "$CONFIG")"
"$PROBE" exit
shot after
[ "$(differing "$E2E_DIR/before.png" "$E2E_DIR/after.png")" = 0 ] ||
    fail "exit did not give back the server's own background"
[ -z "$(root_pixmap)" ] || fail "_XROOTPMAP_ID still names a pixmap"
# Our replaced pictures were freed: asked to show them again, the service finds none.
for map in "$FIRST_MAP" "$SECOND_MAP"; do
    "$PROBE" set "x11-root-pixmap:$map" || fail "showing $map failed"
    [ -z "$(root_pixmap)" ] || fail "the map's pixmap $map was never freed"
done

# 2. Another program's picture, named in _XROOTPMAP_ID as feh and hsetroot do.
convert -size 1600x1000 gradient:orange-navy -depth 8 "$E2E_DIR/user.png"
"$PROBE" set "$E2E_DIR/user.png" || fail "the user's picture could not be set"
xprop -root -remove _TEMPORA_WALLPAPER_PMAP
xprop -root -remove _TEMPORA_WALLPAPER_FILE
USER_PIXMAP=$(root_pixmap)
shot user
"$PROBE" current | tail -n1 | grep -q '^x11-root-pixmap:' || fail "the user's picture has no name"
"$PROBE" write >/dev/null || fail "the first write over the user's picture failed"
"$PROBE" write >/dev/null || fail "the second write over the user's picture failed"
expect_map_on_root "$BMP"
[ "$(root_pixmap)" != "$USER_PIXMAP" ] || fail "_XROOTPMAP_ID still names the user's picture"
"$PROBE" exit
shot restored
[ "$(differing "$E2E_DIR/user.png" "$E2E_DIR/restored.png")" = 0 ] ||
    fail "exit did not give back the user's picture"
[ "$(root_pixmap)" = "$USER_PIXMAP" ] || fail "_XROOTPMAP_ID does not name the user's picture again"
echo "PASS"
