"""Names that follow the comma in the shipped city names but are no longer the ones
assets/dialcodes.dat writes: a former name of the country, or a short form, with the
country's current ISO 3166 short name.  The program keeps the same table
(src/tools/countrynames.cpp) so that a city saved with the old name finds its code.
"""
import unicodedata

FORMER_NAMES = {
    "Bosnia-Herzegovina": "Bosnia and Herzegovina",
    "BVI": "Virgin Islands (British)",
    "Cape Verde": "Cabo Verde",
    "Central African Rep.": "Central African Republic",
    "Christmas Is.": "Christmas Island",
    "Cocos Islands": "Cocos (Keeling) Islands",
    "Czech Republic": "Czechia",
    "Dominican Rep.": "Dominican Republic",
    "Macau": "Macao",
    "Macedonia": "North Macedonia",
    "N. Mariana Islands": "Northern Mariana Islands",
    "Saint Vincent": "Saint Vincent and the Grenadines",
    "St. Kitts and Nevis": "Saint Kitts and Nevis",
    "St. Pierre & Miquelon": "Saint Pierre and Miquelon",
    "Swaziland": "Eswatini",
    "Trinidad & Tobago": "Trinidad and Tobago",
    "Turkey": "Türkiye",
    "Turks and Caicos": "Turks and Caicos Islands",
    "UAE": "United Arab Emirates",
    "USA": "United States of America",
    "USVI": "Virgin Islands (U.S.)",
    "Vatican City": "Holy See",
}


def current_name(name):
    """The name the dial code list gives a country named `name` in a city name."""
    return FORMER_NAMES.get(name, name)


def sort_key(name):
    """The order of the list: accents and letter case aside."""
    decomposed = unicodedata.normalize("NFD", name)
    return "".join(c for c in decomposed if not unicodedata.combining(c)).casefold()


def rename_list(path):
    """Rewrites the list at `path` with the current names, in list order."""
    text = path.read_bytes().decode("utf-8-sig")
    lines = [line.split("\t", 1) for line in text.split("\r\n") if line]
    renamed = sorted(((current_name(name), code) for name, code in lines),
                     key=lambda line: sort_key(line[0]))
    out = "".join(f"{name}\t{code}\r\n" for name, code in renamed)
    path.write_bytes(("\ufeff" + out).encode("utf-8"))


if __name__ == "__main__":
    from pathlib import Path
    rename_list(Path(__file__).resolve().parents[2] / "assets" / "dialcodes.dat")
