#!/usr/bin/env bash
# Launch to first map: starts `tempora` five times on a private Xvfb + openbox desktop
# with twenty cities on an 800 x 400 map and prints each time from the launch until the
# map is on the screen (pixels read by build/bin/firstmap), the processor time it had
# used by then and the part of that its main thread used, then the medians.
#   bench/launch_to_map.sh [BUILD_DIR] [RUNS] [PROGRAM]
# PROGRAM (default BUILD_DIR/bin/tempora) must sit beside the installation data.
# The home folder is prepared once and kept between the runs, as a user's is; only the
# first run of a fresh home copies the city file.
set -euo pipefail
BUILD=${1:-build}
RUNS=${2:-5}
TEMPORA=$(realpath "${3:-$BUILD/bin/tempora}")
FIRSTMAP=$(realpath "$BUILD/bin/firstmap")

WORK=$(mktemp -d)
PIDS=()
trap 'for p in "${PIDS[@]}"; do kill "$p" 2>/dev/null || true; done; wait 2>/dev/null; rm -rf "$WORK"' EXIT
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_DATA_HOME="$WORK/home/.local/share"
export XDG_CACHE_HOME="$WORK/home/.cache" XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME/Quilvar" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

cities=("New York, New York" "London, England" "Paris, France" "Tokyo, Japan"
    "Sydney, Australia" "Moscow, Russia" "Cairo, Egypt" "Beijing, China" "Mumbai, India"
    "Rio de Janeiro, Brazil" "Los Angeles, California" "Chicago, Illinois"
    "Mexico City, Mexico" "Buenos Aires, Argentina" "Johannesburg, South Africa"
    "Singapore, Singapore" "Istanbul, Turkey" "Berlin, Germany" "Honolulu, Hawaii" "Lima, Peru")
list=$(printf '"%s", ' "${cities[@]}")
cat >"$XDG_CONFIG_HOME/Quilvar/Ruriv Avivo 1.0.conf" <<CONF
[Settings]
Display%20Cities=${list%, }
Window%20Size=3
CONF

exec 3<>"$WORK/displayfd"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 50); do [ -s "$WORK/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$WORK/displayfd")"
openbox >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
sleep 1

# The window is centred on the 1600 x 1000 screen; this strip lies inside its 800 x 400
# map, below the loading text.
"$FIRSTMAP" 700 560 200 100 "$TEMPORA" >/dev/null 2>&1 || true # fills the fresh home
times=()
cpu=()
maincpu=()
for run in $(seq "$RUNS"); do
    result=$("$FIRSTMAP" 700 560 200 100 "$TEMPORA" 2>"$WORK/run$run.log") ||
        { cat "$WORK/run$run.log" >&2; exit 1; }
    read -r ms cpums mainms <<<"$result"
    echo "run $run: ${ms} ms (processor ${cpums} ms, main thread ${mainms} ms)"
    times+=("$ms")
    cpu+=("$cpums")
    maincpu+=("$mainms")
    sleep 0.5
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "launch to first map, median of $RUNS: $(median "${times[@]}") ms" \
    "(processor time by then: $(median "${cpu[@]}") ms, main thread $(median "${maincpu[@]}") ms;" \
    "load $(cut -d' ' -f1 /proc/loadavg))"
