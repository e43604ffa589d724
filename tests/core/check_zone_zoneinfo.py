#!/usr/bin/env python3
"""Checks a city's next clock change and its difference to the user's own time
against Python's zoneinfo, an independent reader of the tz database: for a table
of zones (with and without daylight saving, half-hour and 45-minute offsets, the
southern hemisphere, zones that gave up daylight saving) at several moments, the
next change within a year (its second and both offsets), its text and the
difference text must be what zoneinfo gives.

Usage: check_zone_zoneinfo.py ZONE_PROBE
"""

import datetime
import subprocess
import sys
import zoneinfo

ZONES = ["Europe/London", "America/New_York", "Australia/Sydney", "Pacific/Auckland",
         "Asia/Kolkata", "Asia/Kathmandu", "Australia/Adelaide", "Australia/Lord_Howe",
         "America/St_Johns", "Asia/Tokyo", "Pacific/Apia", "Asia/Tehran",
         "Europe/Istanbul", "America/Sao_Paulo", "Pacific/Kiritimati", "Pacific/Pago_Pago",
         "Pacific/Chatham", "UTC"]
OWN_ZONES = ["Europe/Berlin", "America/Los_Angeles", "Asia/Kolkata"]
MOMENTS = ["2026-01-15T12:00", "2026-03-29T00:59", "2026-03-29T01:00", "2026-07-01T20:30",
           "2026-10-25T00:30", "2026-11-01T23:00"]
DAY = 86400
YEAR = 366 * DAY


def offset(tz, t):
    return int(datetime.datetime.fromtimestamp(t, tz).utcoffset().total_seconds())


def next_change(zone, t):
    tz = zoneinfo.ZoneInfo(zone)
    before = offset(tz, t)
    for day in range(1, YEAR // DAY + 1):
        hi = t + day * DAY
        if offset(tz, hi) != before:
            lo = hi - DAY
            while hi - lo > 1:
                mid = (lo + hi) // 2
                lo, hi = (mid, hi) if offset(tz, mid) == before else (lo, mid)
            return hi, before, offset(tz, hi)
    return None


def span(seconds, spell_minutes):
    minutes = abs(seconds) // 60
    if minutes % 60 == 0:
        return f"{minutes // 60} h"
    if minutes < 60 and spell_minutes:
        return f"{minutes} min"
    return f"{minutes // 60}:{minutes % 60:02d} h"


def change_text(change):
    if change is None:
        return "none"
    at, before, after = change
    wall = datetime.datetime.fromtimestamp(at + before, datetime.timezone.utc)
    way = "forward" if after > before else "back"
    return (f"clocks go {way} {span(after - before, True)} on "
            f"{wall:%a} {wall.day} {wall:%b %Y, %H:%M}")


def difference_text(zone, own, t):
    city, mine = offset(zoneinfo.ZoneInfo(zone), t), offset(zoneinfo.ZoneInfo(own), t)
    if city == mine:
        return "same time"
    text = ("+" if city > mine else "\u2212") + span(city - mine, False)
    city_day = datetime.datetime.fromtimestamp(t, zoneinfo.ZoneInfo(zone)).date()
    own_day = datetime.datetime.fromtimestamp(t, zoneinfo.ZoneInfo(own)).date()
    if city_day > own_day:
        text += ", tomorrow"
    elif city_day < own_day:
        text += ", yesterday"
    return text


def main():
    cases = []
    for moment in MOMENTS:
        t = int(datetime.datetime.fromisoformat(moment + "+00:00").timestamp())
        for zone in ZONES:
            for own in OWN_ZONES:
                cases.append((zone, t, own))
    done = subprocess.run([sys.argv[1]], input="".join(f"{z} {t} {o}\n" for z, t, o in cases),
                          capture_output=True, text=True, timeout=120)
    if done.returncode != 0:
        sys.exit(f"zone_probe: exit {done.returncode}: {done.stderr}")
    answers = done.stdout.splitlines()
    if len(answers) != len(cases):
        sys.exit(f"{len(answers)} answers for {len(cases)} cases")
    wrong, changes, none = [], 0, 0
    for (zone, t, own), answer in zip(cases, answers):
        change = next_change(zone, t)
        fields = "-" if change is None else " ".join(map(str, change))
        want = f"{fields}\t{change_text(change)}\t{difference_text(zone, own, t)}"
        changes += change is not None
        none += change is None
        if answer != want:
            wrong.append(f"{zone} at {t} for {own}: {answer!r}, zoneinfo {want!r}")
    print(f"{len(cases)} cases ({changes} with a change within a year, {none} without): "
          f"{len(cases) - len(wrong)} agree with zoneinfo")
    for line in wrong[:20]:
        print("  " + line)
    sys.exit(1 if wrong or not changes or not none else 0)


if __name__ == "__main__":
    main()
