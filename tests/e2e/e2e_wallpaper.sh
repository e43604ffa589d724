#!/usr/bin/env bash
# Wallpaper mode on a plain X11 desktop: the map becomes the root window's picture and
# stays after the program ends; leaving gives back what was there before, whether that
# was the server's own background, another program's picture, or a picture set without
# naming it anywhere, however many times the map was written in between.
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

# The root window shows the wallpaper file: the whole 1600x1000 screen, which the map
# covers (the 2:1 map cut at east and west, never stretched).
expect_map_on_root() {
    local bmp=$1
    [ "$(identify -format '%w %h' "$bmp")" = "1600 1000" ] || fail "wallpaper file is $(identify "$bmp")"
    shot map
    local off
    off=$(differing "$E2E_DIR/map.png" "$bmp")
    [ "$off" = 0 ] || fail "the root window does not show the wallpaper file ($off pixels differ)"
    awk -v s="$(spread "$E2E_DIR/map.png" 1600x1000+0+0)" 'BEGIN { exit !(s > 0.05) }' ||
        fail "the wallpaper shows no map"
    for band in 1600x100+0+0 1600x100+0+900; do
        awk -v m="$(mean_brightness "$E2E_DIR/map.png" "$band")" 'BEGIN { exit !(m > 0) }' ||
            fail "the wallpaper leaves a black band at $band"
    done
}

service=$("$PROBE" current | head -n1)
[ "$service" = "X11 root window" ] || fail "plain X11 got the service '$service'"

# 1. The server's own background, written twice, then given back at exit.
shot before
BMP=$("$PROBE" write) || fail "the first write failed"
# The picture tells where the user is and when: it goes to a folder of the user's own.
[ "$BMP" = "$XDG_CACHE_HOME/tempora/wcwallpaper.bmp" ] || fail "the wallpaper was written to $BMP"
[ "$(stat -c %a "$XDG_CACHE_HOME/tempora")" = 700 ] || fail "its folder is open to others"
[ -z "$(ls -A "$TMPDIR")" ] || fail "something was written to the temporary folder: $(ls "$TMPDIR")"
[ "$(head -c2 "$BMP")" = BM ] || fail "$BMP is no bitmap"
[ "$(od -An -tu2 -j28 -N2 "$BMP" | tr -d ' ')" = 24 ] || fail "$BMP is not 24 bits a pixel"
expect_map_on_root "$BMP"
FIRST_MAP=$(root_pixmap)
"$PROBE" write >/dev/null || fail "the second write failed"
expect_map_on_root "$BMP"
SECOND_MAP=$(root_pixmap)
# Nothing names the server's background: a copy of it is kept.
grep -q '^OldWall=x11-root-copy:0x' "$CONFIG" || fail "OldWall keeps no copy: $(grep OldWall "$CONFIG")"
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

# 3. A picture that nothing names: ImageMagick's display sets the root window's
# background and no property. Given back as it was: the same pixels, still unnamed.
unnamed_background() {
    xprop -root -remove _XROOTPMAP_ID
    xprop -root -remove ESETROOT_PMAP_ID
    display -window root "$1" || true
    shot unnamed
    [ -z "$(root_pixmap)" ] || fail "display named its picture; the case is not tested"
    [ "$(differing "$1" "$E2E_DIR/unnamed.png")" = 0 ] || fail "display did not show $1"
}
round_trip_unnamed() {
    "$PROBE" write >/dev/null || fail "the first write over the unnamed picture failed"
    "$PROBE" write >/dev/null || fail "the second write over the unnamed picture failed"
    expect_map_on_root "$BMP"
    "$PROBE" exit
    shot restored
    local off
    off=$(differing "$E2E_DIR/unnamed.png" "$E2E_DIR/restored.png")
    [ "$off" = 0 ] || fail "exit did not give back the unnamed picture ($off pixels differ)"
    [ -z "$(root_pixmap)" ] || fail "the unnamed picture came back named"
}
convert -size 1600x1000 gradient:green-purple -depth 8 "$E2E_DIR/unnamed-user.png"
unnamed_background "$E2E_DIR/unnamed-user.png"
round_trip_unnamed
# Twice more, the second time with another picture: each round gives back its own.
round_trip_unnamed
convert -size 1600x1000 plasma:fractal -seed 7 -depth 8 "$E2E_DIR/unnamed-second.png"
unnamed_background "$E2E_DIR/unnamed-second.png"
round_trip_unnamed
# 4. Letterboxed on request: the whole map, 1600x800, between black bands of 100 rows.
sed -i 's/^\[Settings\]$/&\nLetterbox%20Map=1/' "$CONFIG"
grep -q '^Letterbox%20Map=1$' "$CONFIG" || fail "the letterbox setting could not be stored"
BMP=$("$PROBE" write) || fail "the letterboxed write failed"
[ "$(identify -format '%w %h' "$BMP")" = "1600 1000" ] || fail "wallpaper file is $(identify "$BMP")"
for band in 1600x100+0+0 1600x100+0+900; do
    awk -v m="$(mean_brightness "$BMP" "$band")" 'BEGIN { exit !(m == 0) }' ||
        fail "letterboxed, the band $band is not black"
done
awk -v s="$(spread "$BMP" 1600x800+0+100)" 'BEGIN { exit !(s > 0.05) }' ||
    fail "letterboxed, the map is not between the bands"
"$PROBE" exit
echo "PASS"
