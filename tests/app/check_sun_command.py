#!/usr/bin/env python3
"""Runs `tempora --sun` as a user would: the line format, polar day and night at
Tromso, a London midsummer day as the tables give it (sunrise 04:43 and sunset
21:21 BST on 21 June 2026, 16 h 38 min, as timeanddate.com lists it and PyEphem
gives it with the sun's centre 50' below the horizon; a minute either way is
allowed for the city file's position), and the errors (exit 2, one line on
stderr).

Usage: check_sun_command.py TEMPORA HOME_FOR_THE_RUN
"""

import os
import re
import subprocess
import sys

# Near the polar circles a date can have a sunrise and no sunset (the sun sets after
# midnight) or the reverse: the missing one is "--:--".
LINE = re.compile(r"^(.+)\t(\d{4}-\d\d-\d\d)\t(\d\d:\d\d\t\d\d:\d\d|\d\d:\d\d\t--:--|--:--\t\d\d:\d\d"
                  r"|polar day|polar night)\t(\d\d:\d\d)$")


def run(tempora, env, *args):
    done = subprocess.run([tempora, "--sun", *args], env=env, capture_output=True, text=True,
                          timeout=120)
    return done.returncode, done.stdout.splitlines(), done.stderr.strip()


def minutes(text):
    hours, mins = text.split(":")
    return int(hours) * 60 + int(mins)


def main():
    tempora, home = sys.argv[1], sys.argv[2]
    env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
               XDG_CONFIG_HOME=os.path.join(home, "config"))
    problems = []

    def expect(condition, what):
        if not condition:
            problems.append(what)

    # Today, and dates on which Arctic cities pass into and out of the midnight sun.
    for args in ([], ["--date", "2026-05-16"], ["--date", "2026-07-27"]):
        code, lines, _ = run(tempora, env, *args)
        expect(code == 0 and len(lines) > 1000, f"every city {args}: exit {code}, {len(lines)} lines")
        bad = [line for line in lines if not LINE.match(line)]
        expect(not bad, f"badly formed lines for every city {args}: {bad[:3]}")

    for date, kind, length in (("2026-06-21", "polar day", "24:00"),
                               ("2026-12-21", "polar night", "00:00")):
        code, lines, _ = run(tempora, env, "--date", date, "--cities", "Tromsø")
        expect(code == 0 and lines == [f"Tromsø, Norway\t{date}\t{kind}\t{length}"],
               f"Tromsø on {date}: {lines}")

    # PyEphem: the sun rises at 01:31 on 16 May 2026 in Tromsø and sets next at 00:02 on
    # the 17th, so the 16th has no sunset.
    code, lines, _ = run(tempora, env, "--date", "2026-05-16", "--cities", "Tromsø")
    match = LINE.match(lines[0]) if code == 0 and len(lines) == 1 else None
    expect(match is not None and match.group(3).endswith("\t--:--"), f"Tromsø on 2026-05-16: {lines}")
    if match:
        expect(abs(minutes(match.group(3)[:5]) - minutes("01:31")) <= 2,
               f"Tromsø sunrise on 2026-05-16: {lines}")

    code, lines, _ = run(tempora, env, "--date", "2026-06-21", "--cities", "London, England")
    match = LINE.match(lines[0]) if code == 0 and len(lines) == 1 else None
    expect(match is not None, f"London: {lines}")
    if match:
        rise, sset = match.group(3).split("\t")
        expect(abs(minutes(rise) - minutes("04:43")) <= 2, f"London sunrise {rise}")
        expect(abs(minutes(sset) - minutes("21:21")) <= 2, f"London sunset {sset}")
        expect(abs(minutes(match.group(4)) - minutes("16:38")) <= 3,
               f"London day length {match.group(4)}")

    for args, what in ((["--cities", "Atlantis"], "unknown city"),
                       (["--date", "2026-13-01"], "bad date")):
        code, lines, error = run(tempora, env, *args)
        expect(code == 2 and not lines and error and "\n" not in error,
               f"{what}: exit {code}, {lines}, {error!r}")

    for line in problems:
        print(line)
    print(f"{len(problems)} problems")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
