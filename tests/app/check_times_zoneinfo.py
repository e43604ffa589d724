#!/usr/bin/env python3
"""Checks `tempora --times` against Python's zoneinfo, an independent reader of
the system's tz database: for every zone of the city file, every offset change
of 2026-2030, half an hour before and half an hour after it, every city with
a zone must show the local time and offset that
zoneinfo gives.  A rule city (no zone) is only checked for its format.

Usage: check_times_zoneinfo.py TEMPORA HOME_FOR_THE_RUN
"""

import calendar
import datetime
import functools
import os
import re
import subprocess
import sys
import zoneinfo

FIRST_YEAR, LAST_YEAR = 2026, 2030
LINE = re.compile(r"^(.+)\t(\d{4}-\d\d-\d\d \d\d:\d\d)\t([+-]\d\d:\d\d)\t(.*)$")


# ZoneInfo keeps only a few zones loaded; every zone of the city file is used over and over.
zone_info = functools.lru_cache(maxsize=None)(zoneinfo.ZoneInfo)


def offset(tz, t):
    return datetime.datetime.fromtimestamp(t, tz).utcoffset()


# Offsets are compared a day apart, then the change is sought to the second: no zone
# changes its offset twice within a day, and an hourly scan took ten seconds.
STEP = 86400


def changes(zone):
    """UTC seconds of each offset change in the years checked."""
    tz = zone_info(zone)
    t = calendar.timegm((FIRST_YEAR, 1, 1, 0, 0, 0))
    end = calendar.timegm((LAST_YEAR + 1, 1, 1, 0, 0, 0))
    before, found = offset(tz, t), []
    while t < end:
        after = offset(tz, t + STEP)
        if after != before:
            lo, hi = t, t + STEP
            while hi - lo > 1:
                mid = (lo + hi) // 2
                lo, hi = (mid, hi) if offset(tz, mid) == before else (lo, mid)
            found.append(hi)
            before = after
        t += STEP
    return found


def run(tempora, env, moments=()):
    """The lines of one `tempora --times` run, one list a moment asked for
    (one list, for now, when none is asked for)."""
    args = [tempora, "--times"]
    for utc in moments:
        args += ["--utc", utc]
    done = subprocess.run(args, env=env, capture_output=True, text=True,
                          timeout=120)
    if done.returncode != 0:
        sys.exit(f"{' '.join(args[:4])} ...: exit {done.returncode}: "
                 f"{done.stderr}")
    blocks = done.stdout.split("\n\n")
    if len(blocks) != max(1, len(moments)):
        sys.exit(f"{len(blocks)} blocks of lines for {len(moments)} moments")
    return [block.splitlines() for block in blocks]


@functools.lru_cache(maxsize=None)
def expected(zone, t):
    moment = datetime.datetime.fromtimestamp(t, zone_info(zone))
    minutes = int(moment.utcoffset().total_seconds()) // 60
    sign = "-" if minutes < 0 else "+"
    return (moment.strftime("%Y-%m-%d %H:%M"),
            f"{sign}{abs(minutes) // 60:02d}:{abs(minutes) % 60:02d}")


def main():
    tempora, home = sys.argv[1], sys.argv[2]
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"))
    zones = set()
    for line in run(tempora, env)[0]:
        match = LINE.match(line)
        if not match:
            sys.exit(f"badly formed line: {line!r}")
        if match.group(4):
            zones.add(match.group(4))
    instants = set()
    for zone in zones:
        for t in changes(zone):
            instants |= {t - 1800, t + 1800}
    checked, wrong = 0, []
    instants = sorted(instants)
    moments = [datetime.datetime.fromtimestamp(t, datetime.timezone.utc)
               for t in instants]
    # One process for every moment: starting the program per moment took a minute.
    blocks = run(tempora, env, [m.strftime("%Y-%m-%dT%H:%M") for m in moments])
    for t, utc, block in zip(instants, moments, blocks):
        for line in block:
            name, local, off, zone = LINE.match(line).groups()
            if not zone:
                continue
            checked += 1
            want = expected(zone, t)
            if (local, off) != want:
                wrong.append(f"{name} ({zone}) at {utc:%Y-%m-%dT%H:%M}Z: "
                             f"{local} {off}, zoneinfo {want[0]} {want[1]}")
    print(f"{len(zones)} zones, {len(instants)} instants around their changes "
          f"of {FIRST_YEAR}-{LAST_YEAR}: {checked - len(wrong)} of {checked} "
          "city times agree with zoneinfo")
    for line in wrong[:20]:
        print("  " + line)
    sys.exit(1 if wrong or checked == 0 else 0)


if __name__ == "__main__":
    main()
