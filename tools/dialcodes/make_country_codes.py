#!/usr/bin/env python3
"""Writes assets/countrycodes.dat: the dial code of each country by its ISO 3166
code, so that a city with a time zone finds its dial code through the zone's
country (the tz database's zone.tab), not through the words after the comma in
its name ("Atlanta, Georgia" is in the US, not in the country Georgia).

  python3 tools/dialcodes/make_country_codes.py

Each country's code is taken from assets/dialcodes.dat through the shipped
cities of that country (their name after the comma is a line of the list); the
United States and Canada, whose cities name a state or province there, share
"+1".  A zone can serve places with codes of their own (Kosovo keeps +383 on
Serbia's zone): such a country gets one line per code, the code of most of its
cities first, and a city whose name gives one of them keeps it.  A city that names
its country by a former name (former_names.py) counts under the current one.  The script
stops when a country of the city file gets no code.  Output: UTF-8 with a BOM,
CR LF, "ISO<TAB>code" lines sorted by country.
"""
import collections
import re
import sys
from pathlib import Path

from former_names import current_name

TOP = Path(__file__).resolve().parents[2]
DIAL_CODES = TOP / "assets" / "dialcodes.dat"
CITY_FILE = TOP / "assets" / "citydata.dat"
OUTPUT = TOP / "assets" / "countrycodes.dat"
ZONE_TAB = Path("/usr/share/zoneinfo/zone.tab")
SHARED_PLUS_ONE = {"US", "CA"}


def dial_codes():
    text = DIAL_CODES.read_text(encoding="utf-8-sig")
    return dict(line.split("\t", 1) for line in text.splitlines() if "\t" in line)


def zone_countries():
    countries = {}
    for line in ZONE_TAB.read_text(encoding="utf-8").splitlines():
        if line and not line.startswith("#"):
            iso, _, zone = line.split("\t")[:3]
            countries[zone] = iso
    return countries


def main():
    codes = dial_codes()
    countries = zone_countries()
    text = CITY_FILE.read_text(encoding="utf-8")
    cities = re.findall(r"<name>([^<]+)</name>.*?<zone>([^<]+)</zone>", text, re.S)
    found = collections.defaultdict(collections.Counter)
    for name, zone in cities:
        iso = countries.get(zone)
        if iso is None:
            sys.exit(f"{name}: zone {zone} is not in {ZONE_TAB}")
        if iso in SHARED_PLUS_ONE:
            found[iso]["+1"] += 1
            continue
        country = current_name(name.split(",", 1)[1].strip().replace("&amp;", "&"))
        if country in codes:
            found[iso][codes[country].strip()] += 1
    missing = sorted({countries[z] for _, z in cities} - set(found))
    if missing:
        sys.exit("no code for: " + ", ".join(missing))
    lines = [f"{iso}\t{code}" for iso in sorted(found)
             for code, _ in sorted(found[iso].items(), key=lambda c: (-c[1], c[0]))]
    OUTPUT.write_bytes(("\ufeff" + "\r\n".join(lines) + "\r\n").encode("utf-8"))
    print(f"{len(found)} countries, {len(lines)} lines written to {OUTPUT}")


if __name__ == "__main__":
    main()
