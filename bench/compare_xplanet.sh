#!/usr/bin/env bash
# Renders the same 2048x1024 world map with `tempora --render` and with xplanet, each as a
# whole process, alternating the two, and prints the median wall time, the median peak
# memory (max RSS) and the size of the PNG file of each, and tempora's share of xplanet's.
#
#   bench/compare_xplanet.sh [path/to/tempora]      (default: build/bin/tempora)
#   RUNS=7 SIZE=2048x1024 UTC=2026-06-21T12:00 bench/compare_xplanet.sh
#   XPLANET_MAP=own bench/compare_xplanet.sh   (xplanet's own pictures, package xplanet-images)
#
# By default xplanet is given our day and night pictures, so both programs draw the same
# map. Without pictures xplanet draws a plain blue globe, whose PNG is far smaller and
# cheaper: a run where xplanet warns that it cannot find a picture is refused.
#
# Needs xplanet (Debian package xplanet) and GNU time (package time); skips without them.
set -euo pipefail
cd "$(dirname "$0")/.."

TEMPORA=${1:-build/bin/tempora}
RUNS=${RUNS:-7}
SIZE=${SIZE:-2048x1024}
UTC=${UTC:-2026-06-21T12:00}
GNU_TIME=/usr/bin/time

if ! command -v xplanet >/dev/null; then
    echo "xplanet is not installed (apt-get install xplanet): nothing to compare, skipped."
    exit 0
fi
if [ ! -x "$GNU_TIME" ]; then
    echo "GNU time is not installed (apt-get install time): skipped."
    exit 0
fi
if [ ! -x "$TEMPORA" ]; then
    echo "no tempora program at $TEMPORA: build first (scripts/build.sh)." >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Neither program may see the user's own settings or display.
mkdir -p "$work/home" "$work/config" "$work/data"
run_env=(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" XDG_CONFIG_HOME="$work/config"
    XDG_DATA_HOME="$work/data")

xp_date=$(echo "$UTC" | sed -E 's/^([0-9]{4})-([0-9]{2})-([0-9]{2})T([0-9]{2}):([0-9]{2})$/\1\2\3.\4\50000/')
tempora_cmd=("$TEMPORA" --render "$work/tempora.png" --size "$SIZE" --utc "$UTC")
xplanet_cmd=(xplanet -num_times 1 -output "$work/xplanet.png" -geometry "$SIZE"
    -projection rectangular -date "$xp_date")
case ${XPLANET_MAP:-ours} in
ours)
    printf '[earth]\nimage=%s\nnight_map=%s\n' "$PWD/assets/day.jpg" "$PWD/assets/night.jpg" \
        >"$work/xplanet.conf"
    xplanet_cmd+=(-config "$work/xplanet.conf")
    ;;
own) ;;
*)
    echo "XPLANET_MAP is 'ours' or 'own'." >&2
    exit 1
    ;;
esac

# One whole-process run: appends "wall_ms rss_kib" to the file $1.
measure() {
    local out=$1
    shift
    local start end
    start=$(date +%s%N)
    "${run_env[@]}" "$GNU_TIME" -o "$work/rss" -f %M "$@" >/dev/null 2>"$work/stderr" || {
        echo "failed: $*" >&2
        cat "$work/stderr" >&2
        exit 1
    }
    end=$(date +%s%N)
    if grep -q "Can't find" "$work/stderr"; then
        echo "xplanet drew without its pictures, which is not the same map:" >&2
        cat "$work/stderr" >&2
        exit 1
    fi
    echo "$(((end - start) / 1000)) $(tail -n 1 "$work/rss")" >>"$out"
}

median() { # column $2 of file $1
    sort -n -k "$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print v[int((NR + 1) / 2)] }'
}

# One untimed run of each fills the page cache.
measure "$work/warm" "${tempora_cmd[@]}"
measure "$work/warm" "${xplanet_cmd[@]}"
for ((i = 0; i < RUNS; i++)); do
    measure "$work/tempora" "${tempora_cmd[@]}"
    measure "$work/xplanet" "${xplanet_cmd[@]}"
done

t_wall=$(median "$work/tempora" 1)
x_wall=$(median "$work/xplanet" 1)
t_rss=$(median "$work/tempora" 2)
x_rss=$(median "$work/xplanet" 2)
t_size=$(stat -c %s "$work/tempora.png")
x_size=$(stat -c %s "$work/xplanet.png")
echo "$SIZE, $UTC, xplanet with ${XPLANET_MAP:-ours} pictures, median of $RUNS alternating runs; load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %10s %14s %12s\n' "" "wall ms" "peak RSS MiB" "file KiB"
awk -v tw="$t_wall" -v xw="$x_wall" -v tr="$t_rss" -v xr="$x_rss" -v ts="$t_size" -v xs="$x_size" 'BEGIN {
    printf "%-8s %10.1f %14.1f %12.1f\n", "tempora", tw / 1000, tr / 1024, ts / 1024
    printf "%-8s %10.1f %14.1f %12.1f\n", "xplanet", xw / 1000, xr / 1024, xs / 1024
    printf "%-8s %10.3f %14.3f %12.3f\n", "ratio", tw / xw, tr / xr, ts / xs
}'
