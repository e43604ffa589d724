#!/usr/bin/env python3
"""Pick the world clock's cities from the libgweather gazetteer.

Reads Locations.xml (Debian package libgweather-4-common), applies the
hand-chosen tables in city_tables.py and writes cities.tsv beside this
script: one row per city with its label parts, IANA time zone and the
gazetteer's coordinates.  make_citydata.py turns that list into the
program's data file.

Selection, in order:
  * countries named in MAJOR_CITIES keep only the cities listed there
    (plus their capital); every other country keeps all its <city> entries
    except the airfields and hamlets named in EXCLUDE;
  * every distinct local-time behaviour of a country (e.g. Arizona without
    DST, the Azores, Fernando de Noronha) gets at least one city, adding
    the first gazetteer city that has it if the lists above missed it;
  * EXTRA_CITIES adds places the gazetteer lacks.

Usage: make_city_list.py [--gazetteer PATH] [--output PATH]
"""

import argparse
import collections
import datetime
import os
import sys
import unicodedata
import xml.etree.ElementTree as ET
import zoneinfo
from dataclasses import dataclass

sys.dont_write_bytecode = True    # keep the source tree free of __pycache__
import city_tables as tables      # noqa: E402  (hand-chosen tables)

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_GAZETTEER = "/usr/share/libgweather-4/Locations.xml"
DEFAULT_OUTPUT = os.path.join(HERE, "cities.tsv")
MAX_LABEL = 32                                   # the program's limit
SUBDIVIDED = ("United States", "Canada")         # labelled "City, State"
YEAR = 2026                                      # year used to compare clocks
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
TSV_HEADER = ("city", "region", "zone", "lat", "lon")


@dataclass
class Place:
    """One <city> of the gazetteer."""
    country: str
    state: str          # None for cities listed directly under a country
    name: str
    lat: str
    lon: str
    zone: str
    capital: bool

    @property
    def area(self):
        if self.country in SUBDIVIDED:
            return f"{self.country}/{self.state}"
        return self.country


@dataclass
class Row:
    """One line of cities.tsv, plus the gazetteer country it covers."""
    city: str
    region: str
    zone: str
    lat: str
    lon: str
    country: str
    source: str

    @property
    def label(self):
        return f"{self.city}, {self.region}"


# --------------------------------------------------------------------------
# Time zone helpers
# --------------------------------------------------------------------------

def tz_file(name):
    for base in zoneinfo.TZPATH:
        path = os.path.join(base, name)
        if os.path.exists(path):
            return path
    return None


def load_zone_tab():
    """Zone names listed in zone.tab: the per-country names people expect."""
    path = tz_file("zone.tab")
    if path is None:
        return None
    names = set()
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.strip() and not line.startswith("#"):
                names.add(line.split("\t")[2].strip())
    return names


def load_links():
    """Backward-compatible aliases ('L target alias') from tzdata.zi."""
    links = {}
    path = tz_file("tzdata.zi")
    if path is not None:
        with open(path, encoding="utf-8") as f:
            for line in f:
                parts = line.split()
                if len(parts) == 3 and parts[0] == "L":
                    links[parts[2]] = parts[1]
    return links


class ZoneNames:
    """Maps old zone names (America/Godthab) to current ones (America/Nuuk)."""

    def __init__(self):
        self.listed = load_zone_tab()
        self.links = load_links()

    def current(self, zone):
        if self.listed is None:
            return zone
        seen = set()
        while zone not in self.listed and zone in self.links:
            if zone in seen:
                break
            seen.add(zone)
            zone = self.links[zone]
        return zone


_signatures = {}


def behaviour(zone):
    """UTC offsets on the 1st and 15th of each month: equal means same clock."""
    if zone not in _signatures:
        tz = zoneinfo.ZoneInfo(zone)
        samples = []
        for month in range(1, 13):
            for day in (1, 15):
                moment = datetime.datetime(YEAR, month, day, 12,
                                           tzinfo=datetime.timezone.utc)
                samples.append(moment.astimezone(tz).utcoffset())
        _signatures[zone] = tuple(samples)
    return _signatures[zone]


def standard_offset(zone):
    return min(behaviour(zone)).total_seconds() / 3600


# --------------------------------------------------------------------------
# Reading the gazetteer
# --------------------------------------------------------------------------

def element_name(el):
    """English name: <_name>, else the first <name> without a language."""
    node = el.find("_name")
    if node is None:
        names = el.findall("name")
        plain = [n for n in names if n.get(XML_LANG) is None]
        node = (plain or names)[0]
    return unicodedata.normalize("NFC", " ".join(node.text.split()))


def is_capital(city_el):
    return any(child.tag is ET.Comment and "apital of" in (child.text or "")
               for child in city_el)


def majority_hint(state_el):
    hints = collections.Counter(c.findtext("tz-hint")
                                for c in state_el.findall("city")
                                if c.findtext("tz-hint"))
    return hints.most_common(1)[0][0] if hints else None


def default_zone(country_el, state_el, country, state):
    """Zone for cities that carry no hint of their own."""
    key = f"{country}/{state}"
    if state_el is not None:
        zone = (tables.STATE_ZONES.get(key) or state_el.findtext("tz-hint")
                or majority_hint(state_el))
        if zone:
            return zone
    zone = country_el.findtext("tz-hint")
    if zone:
        return zone
    zones = country_el.find("timezones").findall("timezone")
    return zones[0].get("id") if len(zones) == 1 else None


def read_country(country_el, names):
    country = element_name(country_el)
    groups = [(None, country_el)] + [(s, s) for s in country_el.findall("state")]
    for state_el, parent in groups:
        state = element_name(state_el) if state_el is not None else None
        fallback = default_zone(country_el, state_el, country, state)
        for city_el in parent.findall("city"):
            coords = city_el.findtext("coordinates", "").split()
            place = Place(country, state, element_name(city_el),
                          coords[0] if coords else "",
                          coords[1] if coords else "",
                          city_el.findtext("tz-hint") or fallback,
                          is_capital(city_el))
            fixed = tables.ZONE_FIXES.get((place.area, place.name))
            place.zone = names.current(fixed or place.zone or "")
            yield place


def read_gazetteer(path, names):
    """All <city> entries, and the list of all gazetteer countries."""
    parser = ET.XMLParser(target=ET.TreeBuilder(insert_comments=True))
    root = ET.parse(path, parser=parser).getroot()
    places, countries, seen = [], [], set()
    for country_el in root.iter("country"):
        countries.append(element_name(country_el))
        for place in read_country(country_el, names):
            key = (place.area, place.name)
            if key in seen:          # a few entries are listed twice
                continue
            seen.add(key)
            places.append(place)
    return places, countries


def valid_zone(zone):
    try:
        zoneinfo.ZoneInfo(zone)
        return True
    except (zoneinfo.ZoneInfoNotFoundError, ValueError):
        return False


# --------------------------------------------------------------------------
# Checking the hand-made tables against the gazetteer
# --------------------------------------------------------------------------

def excluded_keys():
    return {(area, name) for area, names in tables.EXCLUDE.items()
            for name in names}


def check_tables(places):
    """Names in the tables that the gazetteer does not have (typos)."""
    known = {(p.area, p.name) for p in places}
    states = {f"{p.country}/{p.state}" for p in places if p.state}
    wanted = set(tables.RENAMES) | set(tables.ZONE_FIXES) | set(tables.POSITION_FIXES)
    wanted |= set(tables.REGION_BY_CITY) | excluded_keys()
    wanted |= {(area, name) for area, names in tables.MAJOR_CITIES.items()
               for name in names}
    problems = [f"no gazetteer city {name!r} in {area!r}"
                for area, name in sorted(wanted - known)]
    problems += [f"no gazetteer state {key!r}"
                 for key in sorted(set(tables.STATE_ZONES) - states)]
    return problems


# --------------------------------------------------------------------------
# Selection
# --------------------------------------------------------------------------

def pick_listed_and_rest(places):
    """Apply MAJOR_CITIES / EXCLUDE; returns [(place, why)]."""
    listed_countries = {a.split("/")[0] for a in tables.MAJOR_CITIES}
    excluded = excluded_keys()
    chosen = []
    for p in places:
        if p.country in listed_countries:
            if p.name in tables.MAJOR_CITIES.get(p.area, ()):
                chosen.append((p, "major-city list"))
            elif p.capital:
                chosen.append((p, "capital"))
        elif (p.area, p.name) not in excluded:
            chosen.append((p, "whole country"))
    return chosen


def add_zone_coverage(places, chosen):
    """One city for each local-time behaviour found in a country."""
    excluded = excluded_keys()
    covered = {(p.country, behaviour(p.zone)) for p, _ in chosen}
    added = []
    for p in places:
        if (p.area, p.name) in excluded or not valid_zone(p.zone):
            continue
        key = (p.country, behaviour(p.zone))
        if key not in covered:
            covered.add(key)
            added.append((p, "zone coverage"))
    return chosen + added


# --------------------------------------------------------------------------
# Labels
# --------------------------------------------------------------------------

def region_label(p):
    special = tables.REGION_BY_CITY.get((p.area, p.name))
    if special:
        return special
    if p.country == "United Kingdom":
        return tables.UK_NATIONS[p.state]
    if p.country in SUBDIVIDED:
        return tables.STATE_NAMES.get(p.area, p.state)
    return tables.COUNTRY_NAMES.get(p.country, p.country)


def to_row(p, why):
    city = tables.RENAMES.get((p.area, p.name), p.name)
    lat, lon = tables.POSITION_FIXES.get((p.area, p.name), (p.lat, p.lon))
    return Row(city, region_label(p), p.zone, lat, lon, p.country, why)


def extra_rows(names):
    rows = []
    for country, city, region, zone, lat, lon in tables.EXTRA_CITIES:
        rows.append(Row(city, region, names.current(zone), lat, lon,
                        country or region, "added by hand"))
    return rows


def shorten_regions(rows):
    """Use a region's short form when any of its labels is too long."""
    too_long = {r.region for r in rows if len(r.label) > MAX_LABEL}
    for r in rows:
        if r.region in too_long and r.region in tables.SHORT_REGION_NAMES:
            r.region = tables.SHORT_REGION_NAMES[r.region]


def check_rows(rows):
    problems = []
    counts = collections.Counter(r.label for r in rows)
    problems += [f"label used twice: {label}"
                 for label, n in sorted(counts.items()) if n > 1]
    for r in rows:
        if len(r.label) > MAX_LABEL:
            problems.append(f"label longer than {MAX_LABEL}: {r.label}")
        if not valid_zone(r.zone):
            problems.append(f"{r.label}: unknown zone {r.zone!r}")
        if not r.lat or not r.lon:
            problems.append(f"{r.label}: no coordinates")
        fields = (r.city, r.region, r.zone, r.lat, r.lon)
        if any("\t" in f or "\n" in f for f in fields):
            problems.append(f"{r.label}: tab or newline in a field")
    labels = set(counts)
    problems += [f"required city missing: {name}"
                 for name in tables.REQUIRED_NAMES if name not in labels]
    return problems


# --------------------------------------------------------------------------
# Output and report
# --------------------------------------------------------------------------

def write_tsv(rows, path):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(TSV_HEADER) + "\n")
        for r in rows:
            f.write("\t".join((r.city, r.region, r.zone, r.lat, r.lon)) + "\n")


def format_hours(hours):
    return f"{hours:+g}" if hours else "0"


def report(places, countries, rows, output):
    with_cities = {p.country for p in places}
    covered = {r.country for r in rows}
    sources = collections.Counter(r.source for r in rows)
    print(f"Gazetteer: {len(places)} cities in {len(with_cities)} of "
          f"{len(countries)} countries.")
    print(f"Selected {len(rows)} cities: " + ", ".join(
        f"{n} {why}" for why, n in sorted(sources.items())) + ".")
    missing = sorted(with_cities - covered)
    print(f"Gazetteer countries with cities covered: "
          f"{len(with_cities & covered)} of {len(with_cities)}"
          + (f"; left out: {', '.join(missing)}" if missing else "; none left out."))
    bonus = sorted(c for c in covered - with_cities)
    print(f"Countries added by hand (no gazetteer city): {len(bonus)}: "
          + ", ".join(bonus))
    for r in rows:
        if r.source == "zone coverage":
            print(f"  added for its time zone: {r.label} ({r.zone})")
    offsets = sorted({standard_offset(r.zone) for r in rows})
    print(f"{len({r.zone for r in rows})} zones; {len(offsets)} standard "
          f"offsets: " + " ".join(format_hours(o) for o in offsets))
    print(f"Wrote {output}")


def parse_args():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--gazetteer", default=DEFAULT_GAZETTEER)
    ap.add_argument("--output", default=DEFAULT_OUTPUT)
    return ap.parse_args()


def fail(problems):
    for line in problems:
        print("error:", line, file=sys.stderr)
    sys.exit(1)


def main():
    args = parse_args()
    names = ZoneNames()
    places, countries = read_gazetteer(args.gazetteer, names)
    problems = check_tables(places)
    if problems:
        fail(problems)
    chosen = add_zone_coverage(places, pick_listed_and_rest(places))
    rows = [to_row(p, why) for p, why in chosen] + extra_rows(names)
    shorten_regions(rows)
    problems = check_rows(rows)
    if problems:
        fail(problems)
    rows.sort(key=lambda r: (r.label.casefold(), r.label))
    write_tsv(rows, args.output)
    report(places, countries, rows, args.output)


if __name__ == "__main__":
    main()
