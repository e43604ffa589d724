#!/usr/bin/env python3
"""Checks the program's sunrise and sunset against PyEphem, an independent
implementation of the sun's apparent place: for a table of places and dates
(both solstices, an equinox, both sides of the date line, the Arctic with its
polar day and night, the southern hemisphere), sun_probe's first rising and last
setting of the local date must lie within a minute of PyEphem's, with the sun's
centre 50 arc minutes below an airless horizon (the 0.833 degrees of the tables).

Then the same for every shipped city (its decimal position and zone from the city
file) on dates spread over 2026-2030, one every 97 days, so that each city meets
several seasons.

Usage: check_sun_ephem.py SUN_PROBE CITY_FILE
"""

import datetime
import subprocess
import sys
import xml.etree.ElementTree as ElementTree
import zoneinfo

import ephem

TOLERANCE = 60  # seconds
HORIZON = 50 / 60  # degrees below the horizon at sunrise and sunset
GRAZING = 0.01  # degrees of the sun's height, where a grazing sun makes time meaningless
grazing = []  # the moments allowed by height, not time, for the report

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


def altitude_at(lat, lon, unix_seconds):
    """PyEphem's altitude of the sun's centre, airless, in degrees."""
    obs = ephem.Observer()
    obs.lat, obs.lon = str(lat), str(lon)
    obs.elevation, obs.pressure = 0, 0
    obs.date = ephem.Date(datetime.datetime.fromtimestamp(unix_seconds, datetime.timezone.utc)
                          .replace(tzinfo=None))
    sun = ephem.Sun()
    sun.compute(obs)
    return float(sun.alt) * 180 / 3.141592653589793


def shipped_cities(path):
    """{name: (lat, lon, zone)} of every city of the file with a position and a zone."""
    cities = {}
    for city in ElementTree.parse(path).getroot().iter("city"):
        zone = city.findtext("zone")
        lat, lon = city.findtext("latitude"), city.findtext("longitude")
        if zone and lat and lon:
            cities[city.findtext("name")] = (float(lat), float(lon), zone)
    return cities


def compare(places, dates, probe):
    """(cases, worst difference in seconds, problems, kinds met) for every place and date."""
    cases = [(name, date) for name in places for date in dates]
    lines = [f"{places[n][0]} {places[n][1]} {places[n][2]} {d}" for n, d in cases]
    done = subprocess.run([probe], input="\n".join(lines) + "\n",
                          capture_output=True, text=True, timeout=240)
    if done.returncode != 0:
        sys.exit(f"sun_probe: exit {done.returncode}: {done.stderr}")
    answers = done.stdout.splitlines()
    if len(answers) != len(cases):
        sys.exit(f"{len(answers)} answers for {len(cases)} cases")
    worst, wrong, kinds = 0.0, [], set()
    for (name, date), answer in zip(cases, answers):
        kind, rise, sset, _ = answer.split()
        ours = (kind, None if rise == "-" else int(rise), None if sset == "-" else int(sset))
        want = reference(*places[name], date)
        kinds.add(want[0])
        if ours[0] != want[0] or (ours[1] is None) != (want[1] is None) or \
                (ours[2] is None) != (want[2] is None):
            wrong.append(f"{name} {date}: {answer}, PyEphem {want}")
            continue
        for mine, theirs in zip(ours[1:], want[1:]):
            if mine is not None:
                error = abs(mine - theirs)
                # Where the sun only grazes the horizon its height hardly changes, and a
                # hundredth of a degree moves the crossing by minutes: there the moment
                # must have the sun at the horizon by PyEphem's reckoning.
                if error > TOLERANCE and \
                        abs(altitude_at(*places[name][:2], mine) + HORIZON) <= GRAZING:
                    grazing.append(f"{name} {date} ({error:.0f} s)")
                    continue
                worst = max(worst, error)
                if error > TOLERANCE:
                    wrong.append(f"{name} {date}: off by {error:.0f} s ({answer}, {want})")
    return len(cases), worst, wrong, kinds


def main():
    probe, city_file = sys.argv[1], sys.argv[2]
    count, worst, wrong, kinds = compare(PLACES, DATES, probe)
    print(f"{count} place-days, kinds {sorted(kinds)}: largest difference from "
          f"PyEphem {worst:.1f} s")
    # The table must reach both polar kinds, or it no longer tests them.
    if kinds != {"ordinary", "polarday", "polarnight"}:
        wrong.append(f"the table no longer reaches every kind of day: {sorted(kinds)}")

    cities = shipped_cities(city_file)
    first = datetime.date(2026, 1, 1)
    spread = [str(first + datetime.timedelta(days=97 * n)) for n in range(19)]
    count, worst, city_wrong, kinds = compare(cities, spread, probe)
    print(f"{len(cities)} shipped cities x {len(spread)} dates of {spread[0]}..{spread[-1]} "
          f"({count} city-days, kinds {sorted(kinds)}): largest difference from PyEphem "
          f"{worst:.1f} s")
    if grazing:
        print(f"  grazing, within {GRAZING} degrees of the horizon: {', '.join(grazing)}")
    if len(cities) < 1000:
        wrong.append(f"only {len(cities)} cities with a position and a zone in {city_file}")
    wrong += city_wrong
    for line in wrong:
        print("  " + line)
    sys.exit(1 if wrong else 0)


if __name__ == "__main__":
    main()
