#!/usr/bin/env python3
"""Writes the rise and set reference of the event-search tests.

    tools/make_rise_set_reference.py [OUTPUT]

Runs the Swiss Ephemeris command-line program `swetest` (Debian packages
swetest and swe-basic-data) for a year of Sun and Moon risings and
settings at two places, once with its standard refraction and once without,
and writes one event per line (OUTPUT, by default
tests/fixtures/events/rise_set_2024.txt):

    place body refraction event jd_ut

place 0 or 1 (the PLACES below), body "sun" or "moon", refraction 1 or 0,
event "rise" or "set", jd_ut the universal Julian date of the event. swetest
times the appearance of the upper limb of the topocentric disc at an altitude
of zero; with refraction on it takes the refraction of its standard atmosphere
(1013.25 hPa, 15 degrees C) at the horizon. Standard library only.
"""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUTPUT = ROOT / "tests" / "fixtures" / "events" / "rise_set_2024.txt"

# (longitude east, latitude north, elevation m): a mid-northern place seven
# hours west of Greenwich and a southern one twelve hours east of it.
PLACES = [(-104.99, 39.74, 0.0), (174.78, -41.29, 0.0)]
BODIES = [("sun", "0"), ("moon", "1")]
# From 2023-12-30 over enough days to cover 2024 in every time zone.
FIRST_DAY = "30.12.2023"
DAYS = 370

EVENT = re.compile(r"(rise|set)\s+(\d+)\.(\d+)\.(-?\d+)\s+(\d+):(\d+):([\d.]+)")


def julian_date(year, month, day, hours):
    """Universal Julian date of a Gregorian calendar date and time."""
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return (int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + b - 1524.5
            + hours / 24.0)


def events(place, body, refraction):
    longitude, latitude, elevation = place
    command = ["swetest", "-rise", f"-p{body}", f"-b{FIRST_DAY}", f"-n{DAYS}", "-ut", "-head",
               f"-geopos{longitude},{latitude},{elevation}"]
    if not refraction:
        command.append("-norefrac")
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    found = set()
    for match in EVENT.finditer(output):
        kind, day, month, year, hour, minute, second = match.groups()
        hours = int(hour) + int(minute) / 60.0 + float(second) / 3600.0
        # Each row searches from its own day, so one event can be listed twice.
        found.add((kind, round(julian_date(int(year), int(month), int(day), hours), 6)))
    return sorted(found, key=lambda event: event[1])


def main():
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUTPUT
    lines = ["# Sun and Moon risings and settings from swetest (Swiss Ephemeris); see README.md.",
             "# place body refraction event jd_ut"]
    for index, place in enumerate(PLACES):
        for name, body in BODIES:
            for refraction in (1, 0):
                for kind, jd in events(place, body, refraction):
                    lines.append(f"{index} {name} {refraction} {kind} {jd:.6f}")
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"wrote {len(lines) - 2} events to {output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
