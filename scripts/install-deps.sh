#!/usr/bin/env bash
# Installs the Debian 12 packages that building, running and testing Tempora need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
    cmake ninja-build g++ pkg-config clang-format python3 \
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev \
    libjpeg62-turbo-dev libpugixml-dev libxcb1-dev libxcb-keysyms1-dev libxcb-composite0-dev libxcb-xfixes0-dev \
    libbenchmark-dev tzdata fonts-liberation g++-mingw-w64-x86-64-posix \
    gsettings-desktop-schemas libglib2.0-bin \
    xvfb xauth openbox picom trayer x11-utils x11-xserver-utils xdotool imagemagick dbus-daemon \
    >/dev/null
# The references the tests check against: PyEphem for sunrise and sunset (zoneinfo
# comes with python3).
$SUDO apt-get install -y -qq --no-install-recommends python3-ephem >/dev/null
# A compiler cache (the build, the sanitizer build and the fuzz build share what they can,
# and a machine that builds again recompiles only what changed) and a fast linker.
$SUDO apt-get install -y -qq --no-install-recommends ccache mold >/dev/null
# The Debian package and its checks, a Wayland compositor with Qt's Wayland platform,
# a sound server to play reminders into, and XScreenSaver to host the screensaver.
$SUDO apt-get install -y -qq --no-install-recommends \
    dpkg-dev file appstream desktop-file-utils qt6-wayland weston \
    pulseaudio pulseaudio-utils xscreensaver procps \
    >/dev/null
# The map's PNG writer: zlib, and ISA-L's faster deflate.
$SUDO apt-get install -y -qq --no-install-recommends zlib1g-dev libisal-dev >/dev/null
# The fuzz targets: clang with libFuzzer and the sanitizer runtimes.
$SUDO apt-get install -y -qq --no-install-recommends clang libclang-rt-14-dev llvm >/dev/null
