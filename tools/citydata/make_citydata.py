#!/usr/bin/env python3
"""Build assets/citydata.dat, the world clock's city database.

Reads cities.tsv (written by make_city_list.py) and the IANA time zone
database through Python's zoneinfo.  For every zone it looks at the real
UTC offsets of one year and turns them into what the program understands:
a standard offset plus, for zones with daylight saving time, a start and an
end day written as "n-th weekday of a month".

How the program applies such a rule (and so how it is derived here):
  * daylight saving time always adds exactly one hour;
  * the city is on daylight time for the whole calendar day of the start
    date and of the end date, dates taken in the city's standard time;
  * weekno 1-4 is the first to fourth such weekday of the month, 5 the
    last one; if the end month is before the start month the period runs
    over the turn of the year.

A zone whose year cannot be said that way (a half-hour shift, more than two
offsets, two separate daylight periods, a permanent change during the year)
is left out, and reported.

Before writing, the program's clock is simulated for every hour of the year
and compared with the real local time; the agreement is printed, as is any
disagreement that falls outside a day on which the clocks change.

Usage: make_citydata.py [--input cities.tsv] [--output citydata.dat]
                        [--year YYYY]
"""

import argparse
import calendar
import collections
import datetime
import decimal
import hashlib
import os
import sys
import zoneinfo
from dataclasses import dataclass
from xml.sax.saxutils import escape

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_INPUT = os.path.join(HERE, "cities.tsv")
DEFAULT_OUTPUT = os.path.join(HERE, "..", "..", "assets", "citydata.dat")
YEAR = 2027                  # the year whose clock changes are read; --year
HOUR = 3600
DAY = 86400
MAX_NAME = 32
TSV_HEADER = ["city", "region", "zone", "lat", "lon"]
WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"]
ORDINALS = ["1st", "2nd", "3rd", "4th", "last"]

# Offsets a world clock should show; the report names any that are missing.
EXPECTED_OFFSETS = [
    -11, -10, -9.5, -9, -8, -7, -6, -5, -4, -3.5, -3, -2, -1, 0, 1, 2, 3,
    3.5, 4, 4.5, 5, 5.5, 5.75, 6, 6.5, 7, 8, 8.75, 9, 9.5, 10, 10.5, 11, 12,
    12.75, 13, 14,
]


@dataclass(frozen=True)
class DayRule:
    """n-th (5 = last) weekday (1 = Monday) of a month."""
    weekno: int
    dow: int
    month: int

    def date_in(self, year):
        if self.weekno == 5:
            last = calendar.monthrange(year, self.month)[1]
            back = (datetime.date(year, self.month, last).isoweekday()
                    - self.dow) % 7
            return datetime.date(year, self.month, last - back)
        first = datetime.date(year, self.month, 1).isoweekday()
        day = 1 + (self.dow - first) % 7 + 7 * (self.weekno - 1)
        return datetime.date(year, self.month, day)

    def __str__(self):
        return (f"{ORDINALS[self.weekno - 1]} {WEEKDAYS[self.dow - 1]} "
                f"{calendar.month_abbr[self.month]}")


@dataclass(frozen=True)
class ZoneRule:
    """What the program stores for a city's clock."""
    std: int                   # standard offset, seconds east of UTC
    start: DayRule = None      # None: no daylight saving time
    end: DayRule = None

    @property
    def dst(self):
        return self.start is not None


@dataclass
class Derivation:
    """Outcome of reading one zone's year."""
    rule: ZoneRule                 # None when it cannot be expressed
    changes: list                  # [(utc seconds, old offset, new offset)]
    problem: str = ""
    usual_offset: int = 0          # offset in force for most of the year


# --------------------------------------------------------------------------
# Reading the real offsets
# --------------------------------------------------------------------------

def utc_seconds(year, month=1, day=1):
    return calendar.timegm((year, month, day, 0, 0, 0))


def utc_offset(tz, t):
    moment = datetime.datetime.fromtimestamp(t, tz)
    return int(moment.utcoffset().total_seconds())


def find_changes(tz, start, end):
    """Offset changes in [start, end): hourly steps, then bisection."""
    changes = []
    before = utc_offset(tz, start)
    t = start
    while t < end:
        after = utc_offset(tz, t + HOUR)
        if after != before:
            lo, hi = t, t + HOUR
            while hi - lo > 1:
                mid = (lo + hi) // 2
                if utc_offset(tz, mid) == before:
                    lo = mid
                else:
                    hi = mid
            changes.append((hi, before, after))
            before = after
        t += HOUR
    return changes


def local_date(t, offset):
    return datetime.date(1970, 1, 1) + datetime.timedelta(
        days=(t + offset) // DAY)


def usual_offset(tz, year=None):
    year = year or YEAR
    hours = collections.Counter(utc_offset(tz, utc_seconds(year) + h * HOUR)
                                for h in range(hours_in_year(year)))
    return hours.most_common(1)[0][0]


def hours_in_year(year=None):
    year = year or YEAR
    return (utc_seconds(year + 1) - utc_seconds(year)) // HOUR


# --------------------------------------------------------------------------
# Turning a year of offsets into a rule
# --------------------------------------------------------------------------

def day_rule(date):
    """Weekday rule for a date; 'last' when no later same weekday exists,
    so that rules like 'last Sunday of October' hold in other years too."""
    month_length = calendar.monthrange(date.year, date.month)[1]
    weekno = 5 if date.day + 7 > month_length else (date.day - 1) // 7 + 1
    rule = DayRule(weekno, date.isoweekday(), date.month)
    assert rule.date_in(date.year) == date, (date, rule)
    return rule


def describe(changes):
    return ", ".join(
        f"{format_offset(old)} -> {format_offset(new)} on "
        f"{local_date(t, min(old, new)).strftime('%d %b')}"
        for t, old, new in changes)


def derive(zone, year=None):
    year = year or YEAR
    tz = zoneinfo.ZoneInfo(zone)
    # Standard-time days of the year can start 14 h before UTC midnight
    # and end 12 h after it.
    first = utc_seconds(year) - 14 * HOUR
    last = utc_seconds(year + 1) + 12 * HOUR
    initial = utc_offset(tz, first)
    changes = find_changes(tz, first, last)
    offsets = {initial} | {new for _, _, new in changes}
    if len(offsets) == 1:
        return Derivation(ZoneRule(initial), [], usual_offset=initial)
    std, dst = min(offsets), max(offsets)
    changes = [c for c in changes if local_date(c[0], std).year == year]
    problem = inexpressible(offsets, changes, year)
    if problem:
        return Derivation(None, changes, problem, usual_offset(tz, year))
    (t_on,) = [t for t, _, new in changes if new == dst]
    (t_off,) = [t for t, _, new in changes if new == std]
    rule = ZoneRule(std, day_rule(local_date(t_on, std)),
                    day_rule(local_date(t_off, std)))
    if rule.start.month == rule.end.month:
        return Derivation(None, changes, "starts and ends in the same month",
                          usual_offset(tz, year))
    return Derivation(rule, changes)


def inexpressible(offsets, changes, year):
    """Why a year of offsets does not fit the program's rule, or ''."""
    if len(offsets) > 2:
        return f"{len(offsets)} different offsets: {describe(changes)}"
    if max(offsets) - min(offsets) != HOUR:
        return ("daylight saving shift of "
                f"{(max(offsets) - min(offsets)) / HOUR:g} h: "
                f"{describe(changes)}")
    if len(changes) != 2:
        noun = "change" if len(changes) == 1 else "changes"
        return f"{len(changes)} {noun} in {year}: {describe(changes)}"
    return ""


# --------------------------------------------------------------------------
# Checking a rule against the real clock
# --------------------------------------------------------------------------

def program_offset(rule, t):
    """The offset the program shows at UTC time t."""
    if not rule.dst:
        return rule.std
    day = local_date(t, rule.std)
    start, end = rule.start.date_in(day.year), rule.end.date_in(day.year)
    if rule.end.month < rule.start.month:
        on_dst = day >= start or day <= end
    else:
        on_dst = start <= day <= end
    return rule.std + HOUR if on_dst else rule.std


def change_days(rule, derivation):
    """Standard-time dates on which the clocks change, really or by rule."""
    days = {local_date(t, rule.std) for t, _, _ in derivation.changes}
    if rule.dst:
        for year in (YEAR - 1, YEAR, YEAR + 1):
            days |= {rule.start.date_in(year), rule.end.date_in(year)}
    return days


def verify(zone, rule, derivation):
    """(hours that agree, hours checked, dates of unexpected mismatches)."""
    tz = zoneinfo.ZoneInfo(zone)
    allowed = change_days(rule, derivation)
    agree, stray = 0, set()
    for hour in range(hours_in_year()):
        t = utc_seconds(YEAR) + hour * HOUR
        if program_offset(rule, t) == utc_offset(tz, t):
            agree += 1
        elif local_date(t, rule.std) not in allowed:
            stray.add(local_date(t, rule.std))
    return agree, hours_in_year(), sorted(stray)


# --------------------------------------------------------------------------
# Cities in, XML out
# --------------------------------------------------------------------------

@dataclass
class City:
    name: str
    zone: str
    lat: float
    lon: float
    rule: ZoneRule = None


def read_cities(path):
    with open(path, encoding="utf-8", newline="") as f:
        lines = f.read().split("\n")
    if lines[0].split("\t") != TSV_HEADER:
        sys.exit(f"{path}: first line must be {' '.join(TSV_HEADER)}")
    cities = []
    for number, line in enumerate(lines[1:], start=2):
        if not line:
            continue
        fields = line.split("\t")
        if len(fields) != len(TSV_HEADER):
            sys.exit(f"{path}:{number}: expected {len(TSV_HEADER)} fields")
        city, region, zone, lat, lon = fields
        cities.append(City(f"{city}, {region}", zone, float(lat), float(lon)))
    return cities


def format_offset(seconds):
    """Hours, shortest form, explicit '+': '+5.75', '-3.5', '0', '-5'."""
    if seconds % 900:
        raise ValueError(f"offset {seconds} s is not whole quarter hours")
    if seconds == 0:
        return "0"
    hours = decimal.Decimal(seconds) / decimal.Decimal(HOUR)
    text = format(hours.normalize(), "f")
    return "+" + text if seconds > 0 else text


def format_degrees(value):
    """Decimal degrees, rounded to 4 places (about 11 m), trailing zeros
    dropped down to 2 places: '51.50', '-0.1167', '0.00'."""
    whole, _, places = f"{value:.4f}".rstrip("0").partition(".")
    text = f"{whole}.{places:0<2}"
    return "0.00" if text == "-0.00" else text


def city_fields(city):
    rule = city.rule
    lat, lon = format_degrees(city.lat), format_degrees(city.lon)
    # The whole degrees for older readers are the written decimals rounded (half
    # to even, as the program rounds), so the two can never disagree.
    values = [city.name, format_offset(rule.std),
              str(round(float(lon))), str(round(float(lat)))]
    if rule.dst:
        values.append("1")
        for day in (rule.start, rule.end):
            values += [str(day.weekno), str(day.dow), str(day.month)]
    else:
        values += ["0"] * 7
    values += [city.zone, lat, lon]
    tags = ["name", "offset", "lon", "lat", "dst", "weekno", "dow", "month",
            "weekno1", "dow1", "month1", "zone", "latitude", "longitude"]
    return zip(tags, values)


def render(cities):
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', "<citydata>"]
    for city in cities:
        lines.append("  <city>")
        for tag, value in city_fields(city):
            lines.append(f"    <{tag}>{escape(value)}</{tag}>")
        lines.append("  </city>")
    lines.append("</citydata>")
    return "\n".join(lines) + "\n"


def sort_key(city):
    return (city.name.casefold(), city.name)


def check_names(cities):
    problems = []
    seen = collections.Counter(c.name for c in cities)
    problems += [f"name used twice: {n}" for n, k in seen.items() if k > 1]
    problems += [f"name longer than {MAX_NAME}: {c.name}"
                 for c in cities if len(c.name) > MAX_NAME]
    # Plain lower-casing must give the same order as case folding, so any
    # reader comparing case-insensitively agrees that the file is sorted.
    problems += [f"name with unusual case folding: {c.name}" for c in cities
                 if c.name.casefold() != c.name.lower()]
    return problems


# --------------------------------------------------------------------------
# Report
# --------------------------------------------------------------------------

def rule_text(rule):
    if not rule.dst:
        return "no DST"
    return f"DST {rule.start} .. {rule.end}"


def country_codes():
    """zone -> ISO country code, and code -> name, from zone.tab."""
    zones, names = {}, {}
    for base in zoneinfo.TZPATH:
        tab = os.path.join(base, "zone.tab")
        iso = os.path.join(base, "iso3166.tab")
        if os.path.exists(tab) and os.path.exists(iso):
            zones = {cols[2]: cols[0] for cols in read_tab(tab)}
            names = {cols[0]: cols[1] for cols in read_tab(iso)}
            break
    return zones, names


def read_tab(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f
                if line.strip() and not line.startswith("#")]


def report_fallbacks(fallbacks):
    print(f"Cities whose {YEAR} clock cannot be expressed by a yearly rule "
          f"(they keep their zone; the rule is a fallback): {len(fallbacks)}")
    for city, derivation, how in fallbacks:
        print(f"  {city.name} ({city.zone}): {derivation.problem}; "
              f"fallback: {how}")


def report_coverage(cities, dropped):
    zone_cc, cc_names = country_codes()
    kept = {zone_cc.get(c.zone) for c in cities} - {None}
    lost = {zone_cc.get(c.zone) for c, _ in dropped} - kept - {None}
    print(f"Countries covered (ISO code of each city's zone): {len(kept)}")
    for cc in sorted(lost):
        print(f"  no city left for {cc_names.get(cc, cc)} ({cc})")
    offsets = sorted({c.rule.std for c in cities})
    print(f"Standard offsets covered ({len(offsets)}): "
          + " ".join(format_offset(o) for o in offsets))
    missing = [o for o in EXPECTED_OFFSETS if round(o * HOUR) not in offsets]
    if missing:
        print("  expected but missing: "
              + " ".join(format_offset(round(o * HOUR)) for o in missing))


def report_rules(cities):
    dst = [c for c in cities if c.rule.dst]
    print(f"Cities: {len(cities)}; with DST: {len(dst)}; "
          f"without: {len(cities) - len(dst)}")
    counts = collections.Counter(rule_text(c.rule)
                                 for c in cities if c.rule.dst)
    for text, n in counts.most_common():
        print(f"  {n:4d}  {text}")


def report_agreement(cities, results, tolerated):
    """Print the simulation's outcome; True when it is good enough.
    Zones in `tolerated` were kept knowingly and do not fail the check."""
    agree = sum(results[c.zone][0] for c in cities)
    total = sum(results[c.zone][1] for c in cities)
    print(f"Program clock vs real local time, every hour of {YEAR}: "
          f"{agree}/{total} = {100 * agree / total:.3f}% agree")

    def share(city):
        return results[city.zone][0] / results[city.zone][1]

    worst = min(cities, key=share)
    print(f"  lowest for one city: {100 * share(worst):.3f}% ({worst.name})")
    stray = [c for c in cities if results[c.zone][2]]
    for city in stray:
        days = ", ".join(d.isoformat() for d in results[city.zone][2][:5])
        print(f"  disagrees outside clock-change days: {city.name} "
              f"({city.zone}, {100 * share(city):.1f}%): {days}")
    if not stray:
        print("  no disagreement outside clock-change days")
    checked = [c for c in cities if c.zone not in tolerated]
    return all(share(c) >= 0.995 and not results[c.zone][2] for c in checked)


# --------------------------------------------------------------------------
# Main
# --------------------------------------------------------------------------

FALLBACK_YEARS = 4  # later years searched for a regular rule


def fallback_rule(zone, derivation):
    """The rule kept for a zone whose year cannot be expressed.  The program
    shows such a city from its zone; the rule only serves a system that does
    not know the zone.  A regular rule of a later year is best when the
    irregular year was a one-off (a permanent change settling, as in Cuba);
    otherwise the offset in force for most of the year, without DST."""
    for year in range(YEAR + 1, YEAR + 1 + FALLBACK_YEARS):
        later = derive(zone, year)
        if later.rule is not None:
            return later.rule, f"the rule of {year}"
    offsets = {new for _, _, new in derivation.changes}
    if len(offsets) == 2 and max(offsets) - min(offsets) < HOUR:
        # A shift smaller than an hour (Lord Howe's half hour): standard time.
        return ZoneRule(min(offsets)), "no DST, the standard offset"
    return ZoneRule(derivation.usual_offset), "no DST, the usual offset"


def assign_rules(cities):
    """Give each city its rule; every city is kept.
    Returns (fallbacks, derivations): fallbacks lists (city, derivation,
    how) for the cities whose year needed a fallback rule."""
    derivations = {z: derive(z) for z in sorted({c.zone for c in cities})}
    fallbacks = []
    for city in cities:
        derivation = derivations[city.zone]
        if derivation.rule is not None:
            city.rule = derivation.rule
            continue
        city.rule, how = fallback_rule(city.zone, derivation)
        fallbacks.append((city, derivation, how))
    return fallbacks, derivations


def parse_args():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--input", default=DEFAULT_INPUT)
    ap.add_argument("--output", default=os.path.normpath(DEFAULT_OUTPUT))
    ap.add_argument("--year", type=int, default=YEAR,
                    help=f"year whose clock changes to read (default {YEAR})")
    return ap.parse_args()


def main():
    global YEAR
    args = parse_args()
    YEAR = args.year
    cities = read_cities(args.input)
    print(f"Read {len(cities)} cities from {args.input}; "
          f"tz database {zoneinfo_version()}")
    fallbacks, derivations = assign_rules(cities)
    kept = sorted(cities, key=sort_key)
    report_fallbacks(fallbacks)
    report_rules(kept)
    report_coverage(kept, [])
    rules = {c.zone: c.rule for c in kept}
    results = {zone: verify(zone, rule, derivations[zone])
               for zone, rule in sorted(rules.items())}
    good = report_agreement(kept, results, {c.zone for c, _, _ in fallbacks})
    problems = check_names(kept)
    for line in problems:
        print("error:", line, file=sys.stderr)
    if problems or not good:
        sys.exit("not written: the checks above failed")
    data = render(kept).encode("utf-8")
    os.makedirs(os.path.dirname(args.output), exist_ok=True)
    with open(args.output, "wb") as f:
        f.write(data)
    print(f"Wrote {len(kept)} cities to {args.output} "
          f"(sha256 {hashlib.sha256(data).hexdigest()[:16]})")


def zoneinfo_version():
    for base in zoneinfo.TZPATH:
        path = os.path.join(base, "tzdata.zi")
        if os.path.exists(path):
            with open(path, encoding="utf-8") as f:
                return f.readline().split()[-1]
    return "(version unknown)"


if __name__ == "__main__":
    main()
