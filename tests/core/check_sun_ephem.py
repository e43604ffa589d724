#!/usr/bin/env python3
"""Checks the program's sunrise and sunset against PyEphem, an independent
implementation of the sun's apparent place: for a table of places and dates
(both solstices, an equinox, both sides of the date line, the Arctic with its
polar day and night, the southern hemisphere), sun_probe's first rising and last
setting of the local date must lie within a minute of PyEphem's, with the sun's
centre 50 arc minutes below an airless horizon (the 0.833 degrees of the tables).

Usage: check_sun_ephem.py SUN_PROBE
"""

import datetime
import subprocess
import sys
import zoneinfo

import ephem

TOLERANCE = 60  # seconds

PLACES = {
    "London": (51.5074, -0.1278, "Europe/London"),
    "Tromso": (69.6492, 18.9553, "Europe/Oslo"),
    "Longyearbyen": (78.2232, 15.6267, "Arctic/Longyearbyen"),
    "Reykjavik": (64.1466, -21.9426, "Atlantic/Reykjavik"),
    "Sydney": (-33.8688, 151.2093, "Australia/Sydney"),
    "Auckland": (-36.8485, 174.7633, "Pacific/Auckland"),
    "Apia": (-13.8333, -171.7500, "Pacific/Apia"),
    "Honolulu": (21.3069, -157.8583, "Pacific/Honolulu"),
    "Quito": (-0.1807, -78.4678, "America/Guayaquil"),
    "Kathmandu": (27.7172, 85.3240, "Asia/Kathmandu"),
    "McMurdo": (-77.8463, 166.6683, "Antarctica/McMurdo"),
}
DATES = ["2026-03-20", "2026-06-21", "2026-09-23", "2026-12-21", "2027-03-28",
         "2030-06-21"]


def reference(lat, lon, zone, text):
    """(kind, rise, set) in Unix seconds from PyEphem; rise/set None when missing."""
    tz = zoneinfo.ZoneInfo(zone)
    day = datetime.date.fromisoformat(text)
    start = datetime.datetime(day.year, day.month, day.day, tzinfo=tz)
    end = start + datetime.timedelta(days=1)  # wall-clock midnight after
    t0, t1 = start.timestamp(), end.timestamp()
    obs = ephem.Observer()
    obs.lat, obs.lon = str(lat), str(lon)
    obs.elevation, obs.pressure, obs.horizon = 0, 0, "-0:50"
    sun = ephem.Sun()

    def unix(d):
        return (d.datetime() - datetime.datetime(1970, 1, 1)).total_seconds()

    def attempt(method, at):
        obs.date = ephem.Date(datetime.datetime.fromtimestamp(at, datetime.timezone.utc)
                              .replace(tzinfo=None))
        try:
            return unix(method(sun, use_center=True))
        except (ephem.AlwaysUpError, ephem.NeverUpError):
            return None

    rise = attempt(obs.next_rising, t0)
    rise = rise if rise is not None and rise < t1 else None
    sset = attempt(obs.previous_setting, t1)
    sset = sset if sset is not None and sset > t0 else None
    kind = "ordinary"
    if rise is None and sset is None:
        obs.date = ephem.Date(datetime.datetime.fromtimestamp((t0 + t1) / 2, datetime.timezone.utc)
                              .replace(tzinfo=None))
        sun.compute(obs)
        kind = "polarday" if float(sun.alt) > ephem.degrees("-0:50") else "polarnight"
    return kind, rise, sset


def main():
    cases = [(name, date) for name in PLACES for date in DATES]
    lines = [f"{PLACES[n][0]} {PLACES[n][1]} {PLACES[n][2]} {d}" for n, d in cases]
    done = subprocess.run([sys.argv[1]], input="\n".join(lines) + "\n",
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"sun_probe: exit {done.returncode}: {done.stderr}")
    answers = done.stdout.splitlines()
    if len(answers) != len(cases):
        sys.exit(f"{len(answers)} answers for {len(cases)} cases")
    worst, wrong, kinds = 0.0, [], set()
    for (name, date), answer in zip(cases, answers):
        kind, rise, sset, _ = answer.split()
        ours = (kind, None if rise == "-" else int(rise), None if sset == "-" else int(sset))
        want = reference(*PLACES[name], date)
        kinds.add(want[0])
        if ours[0] != want[0] or (ours[1] is None) != (want[1] is None) or \
                (ours[2] is None) != (want[2] is None):
            wrong.append(f"{name} {date}: {answer}, PyEphem {want}")
            continue
        for mine, theirs in zip(ours[1:], want[1:]):
            if mine is not None:
                error = abs(mine - theirs)
                worst = max(worst, error)
                if error > TOLERANCE:
                    wrong.append(f"{name} {date}: off by {error:.0f} s ({answer}, {want})")
    print(f"{len(cases)} place-days, kinds {sorted(kinds)}: largest difference from "
          f"PyEphem {worst:.1f} s")
    for line in wrong:
        print("  " + line)
    # The table must reach both polar kinds, or it no longer tests them.
    sys.exit(1 if wrong or kinds != {"ordinary", "polarday", "polarnight"} else 0)


if __name__ == "__main__":
    main()
