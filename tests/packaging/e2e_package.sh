#!/usr/bin/env bash
# The Debian package, as a user gets it: built with CPack from this build, installed with
# apt-get, the installed programs run from their installed paths (so they find their data
# under the prefix, not in the build tree), then removed again.
#   e2e_package.sh BUILD_DIR VERSION
source "$(dirname "$0")/../e2e/desktop.sh"
BUILD=$1
VERSION=$2
APP_ID=org.tempora.Tempora
for tool in cpack apt-get dpkg-deb dpkg-shlibdeps file appstreamcli desktop-file-validate; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
AS_ROOT=()
if [ "$(id -u)" -ne 0 ]; then
    sudo -n true 2>/dev/null || { echo "SKIP: installing a package needs root"; exit 77; }
    AS_ROOT=(sudo -n)
fi
if dpkg-query -W -f '${Status}' tempora 2>/dev/null | grep -q "ok installed"; then
    fail "a tempora package is installed already; this test installs and removes its own"
fi
APT=("${AS_ROOT[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 -y -q)
remove_package() {
    if dpkg-query -W -f '${Status}' tempora 2>/dev/null | grep -q "ok installed"; then
        "${APT[@]}" purge tempora >"$E2E_DIR/purge.log" 2>&1 || cat "$E2E_DIR/purge.log" >&2
    fi
}
trap 'remove_package; cleanup' EXIT

# apt reads the package as its own unprivileged user.
chmod 755 "$E2E_DIR"
cpack --config "$BUILD/CPackConfig.cmake" -B "$E2E_DIR/package" >"$E2E_DIR/cpack.log" 2>&1 ||
    { cat "$E2E_DIR/cpack.log"; fail "cpack did not build the package"; }
DEB="$E2E_DIR/package/tempora_${VERSION}_amd64.deb"
[ -f "$DEB" ] || { ls "$E2E_DIR/package"; fail "no tempora_${VERSION}_amd64.deb"; }
chmod -R a+rX "$E2E_DIR/package"

# Its dependencies come from the programs' libraries.
depends=$(dpkg-deb -f "$DEB" Depends)
echo "Depends: $depends"
for library in libqt6widgets6 libqt6multimedia6 libjpeg62-turbo libpugixml1v5 libc6; do
    grep -q "$library" <<<"$depends" || fail "Depends lacks $library"
done
contents=$(dpkg-deb -c "$DEB" | awk '{ print $6 }')
for file in ./usr/bin/tempora ./usr/bin/temporasave ./usr/share/tempora/citydata.dat \
    ./usr/share/tempora/day.jpg ./usr/share/applications/$APP_ID.desktop \
    ./usr/share/metainfo/$APP_ID.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$APP_ID.svg \
    ./usr/share/icons/hicolor/16x16/apps/$APP_ID.png \
    ./usr/share/icons/hicolor/48x48/apps/$APP_ID.png \
    ./usr/share/icons/hicolor/256x256/apps/$APP_ID.png \
    ./usr/share/man/man1/tempora.1.gz ./usr/share/man/man1/temporasave.1.gz \
    ./usr/lib/tempora/libtempora_sound.so; do
    grep -qxF "$file" <<<"$contents" || fail "the package lacks $file"
done

"${APT[@]}" install "$DEB" >"$E2E_DIR/install.log" 2>&1 ||
    { cat "$E2E_DIR/install.log"; fail "apt-get install did not install the package"; }
[ -x /usr/bin/tempora ] && [ -x /usr/bin/temporasave ] || fail "the programs are not in /usr/bin"

[ "$(/usr/bin/tempora --version)" = "tempora $VERSION" ] || fail "tempora --version"
# The sound player is a module loaded when a sound plays: the program itself starts
# without Qt Multimedia and its audio libraries.
# ldd's output is taken whole first: with pipefail, `ldd | grep -q` fails whenever grep
# stops reading before ldd has written everything.
program_libraries=$(ldd /usr/bin/tempora)
sound_libraries=$(ldd /usr/lib/tempora/libtempora_sound.so)
grep -q libQt6Multimedia <<<"$program_libraries" && fail "the installed tempora links Qt Multimedia"
grep -q libQt6Multimedia <<<"$sound_libraries" ||
    fail "the installed sound module does not link Qt Multimedia"
[ "$(/usr/bin/temporasave --version)" = "temporasave $VERSION" ] || fail "temporasave --version"
appstreamcli validate --no-net --strict "/usr/share/metainfo/$APP_ID.metainfo.xml" ||
    fail "the installed metainfo does not validate"
desktop-file-validate "/usr/share/applications/$APP_ID.desktop" ||
    fail "the installed desktop entry does not validate"
grep -qx 'Categories=Utility;Clock;' "/usr/share/applications/$APP_ID.desktop" ||
    fail "the desktop entry is not in Utility;Clock;"
for size in 16 22 24 32 48 64 128 256; do
    identify -format '%w %h' "/usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png" |
        grep -qx "$size $size" || fail "the ${size}px icon is not ${size}x${size}"
done
for page in tempora temporasave; do
    zcat "/usr/share/man/man1/$page.1.gz" | grep -q "^\.TH ${page^^} 1" || fail "man page $page.1"
done

# The installed renderer draws the map from the installed data, with no display at all.
(cd / && env -u DISPLAY /usr/bin/tempora --render "$E2E_DIR/map.png" --size 800x400 \
    --utc 2026-06-21T12:00) || fail "the installed tempora --render failed"
[ "$(identify -format '%w %h' "$E2E_DIR/map.png")" = "800 400" ] || fail "the map is not 800x400"
mean=$(mean_brightness "$E2E_DIR/map.png" 800x400+0+0)
varies=$(spread "$E2E_DIR/map.png" 800x400+0+0)
echo "rendered map: mean $mean, spread $varies"
awk -v m="$mean" -v s="$varies" 'BEGIN { exit !(m > 0.05 && s > 0.05) }' ||
    fail "the installed tempora --render drew no map"

# The installed screensaver shows its configuration message and ends.
start_desktop
(cd / && /usr/bin/temporasave /C) >"$E2E_DIR/configure.log" 2>&1 &
SAVER=$!
PIDS+=($SAVER)
BOX=$(wait_for_window "Message" 10) || fail "the installed temporasave /C showed no message"
xdotool windowactivate --sync "$BOX" key Return || xdotool key --window "$BOX" Return
status=0
wait "$SAVER" || status=$?
[ "$status" = 0 ] || fail "the installed temporasave /C ended with status $status"

remove_package
[ -e /usr/bin/tempora ] && fail "removing the package left /usr/bin/tempora"
[ -e /usr/share/tempora ] && fail "removing the package left /usr/share/tempora"
echo "PASS"
