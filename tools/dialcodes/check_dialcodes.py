#!/usr/bin/env python3
"""Checks the dial code list that ships with the program (assets/dialcodes.dat).

The list is kept by hand: country calling codes are assigned by the ITU (Recommendation
E.164 and its list of assigned country codes) and change rarely. This script checks its
form and that it covers every country named in the shipped city file:

  python3 tools/dialcodes/check_dialcodes.py

Rules checked:
  - UTF-8 with a byte-order mark, CR LF line ends;
  - every line is a name, one tab, and a code of at most 7 characters: "+", the country
    code, and for North American Numbering Plan members their area code ("+1 264");
  - no name twice, names in order (accents and letter case aside);
  - every name that follows the comma in assets/citydata.dat has a line (under the
    country's current name for the former names in former_names.py), except the US
    states and the Canadian provinces and territories, whose cities share "+1", the code
    the program shows for a country without a line.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from former_names import current_name, sort_key

TOP = Path(__file__).resolve().parents[2]
DIAL_CODES = TOP / "assets" / "dialcodes.dat"
CITY_FILE = TOP / "assets" / "citydata.dat"

CODE = re.compile(r"^\+[0-9]{1,3}( [0-9]{3})?$")

# Written after the comma in the city names of the United States and Canada. Georgia is
# a state and a country; the country has its line.
US_STATES = {
    "Alabama", "Alaska", "Arizona", "Arkansas", "California", "Colorado", "Connecticut",
    "Delaware", "District of Columbia", "Florida", "Georgia", "Hawaii", "Idaho", "Illinois",
    "Indiana", "Iowa", "Kansas", "Kentucky", "Louisiana", "Maine", "Maryland",
    "Massachusetts", "Michigan", "Minnesota", "Mississippi", "Missouri", "Montana",
    "Nebraska", "Nevada", "New Hampshire", "New Jersey", "New Mexico", "New York",
    "North Carolina", "North Dakota", "Ohio", "Oklahoma", "Oregon", "Pennsylvania",
    "Rhode Island", "South Carolina", "South Dakota", "Tennessee", "Texas", "Utah",
    "Vermont", "Virginia", "Washington", "West Virginia", "Wisconsin", "Wyoming",
}
CANADIAN_PROVINCES = {
    "Alberta", "British Columbia", "Labrador", "Manitoba", "New Brunswick", "Newfoundland",
    "Nova Scotia", "Nunavut", "NWT", "Ontario", "PEI", "Quebec", "Saskatchewan", "Yukon",
}


def main():
    problems = []
    raw = DIAL_CODES.read_bytes()
    if not raw.startswith(b"\xef\xbb\xbf"):
        problems.append("no UTF-8 byte-order mark")
    text = raw.decode("utf-8-sig")
    if re.search(r"(?<!\r)\n", text):
        problems.append("a line that does not end in CR LF")
    codes = {}
    for number, line in enumerate(text.splitlines(), start=1):
        name, tab, code = line.partition("\t")
        if not tab or "\t" in code or name != name.strip() or not name:
            problems.append(f"line {number}: not a name, a tab and a code: {line!r}")
        elif not CODE.match(code):
            problems.append(f"line {number}: code {code!r} is not of the form +NNN or +1 NNN")
        elif name in codes:
            problems.append(f"line {number}: {name} twice")
        codes[name] = code
    if list(codes) != sorted(codes, key=sort_key):
        problems.append("the names are not in order")

    cities = ElementTree.parse(CITY_FILE).getroot()
    for city in cities:
        name = city.findtext("name") or ""
        if name.count(",") != 1:
            continue
        country = name.split(",", 1)[1].strip()
        if current_name(country) in codes or country in US_STATES or country in CANADIAN_PROVINCES:
            continue
        problems.append(f"no code for {country} ({name})")

    for problem in sorted(set(problems)):
        print(problem)
    print(f"{len(codes)} countries, {len(set(problems))} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
