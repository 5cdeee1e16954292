#!/usr/bin/env python3
"""Writes the reference values of the almanac tests.

    tools/make_almanac_reference.py [OUTPUT]

Runs the Swiss Ephemeris command-line program `swetest` (Debian packages
swetest and swe-basic-data; it shares no code with the program) for one place
and writes (OUTPUT, by default tests/fixtures/almanac/almanac_reference.txt):

- basics.BODY.ra, basics.BODY.dec: the topocentric apparent place of the
  Sun, the Moon and the planets at 2024-08-13 05:00:00 UT (degrees);
- events.BODY.rise, .transit, .set: their rise, meridian transit and set on
  the local date 2024-08-12 (zone -7 h), without refraction, as universal
  Julian dates ("none" when the event does not happen that day); rise and set
  are those of the upper limb, as swetest times them;
- twilight.DATE.KIND.dawn, .dusk: the instants at which the Sun's centre
  crosses -6 (civil), -12 (nautical) and -18 degrees (astronomical) of true
  topocentric altitude on three local dates, from swetest's altitudes minute
  by minute, interpolated linearly ("none" when it does not cross).

Place: 104.99 W, 39.74 N, elevation 0 m. Standard library only.
"""

import pathlib
import re
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUTPUT = ROOT / "tests" / "fixtures" / "almanac" / "almanac_reference.txt"

LONGITUDE, LATITUDE, ELEVATION = -104.99, 39.74, 0.0
ZONE = -7.0
INSTANT = ("13.08.2024", "05:00:00")
EVENT_DATE = (2024, 8, 12)
TWILIGHT_DATES = [(2024, 3, 20), (2024, 6, 20), (2024, 12, 21)]
BODIES = [("sun", "0"), ("mercury", "2"), ("venus", "3"), ("moon", "1"), ("mars", "4"),
          ("jupiter", "5"), ("saturn", "6"), ("uranus", "7"), ("neptune", "8"), ("pluto", "9")]
TWILIGHTS = [("civil", -6.0), ("nautical", -12.0), ("astronomical", -18.0)]
MINUTES_PER_DAY = 1440
GEOPOS = "%s,%s,%s" % (LONGITUDE, LATITUDE, ELEVATION)


def julian_date(year, month, day, hours):
    """Universal Julian date of a Gregorian calendar date and time."""
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return (int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + b - 1524.5
            + hours / 24.0)


def local_day(date):
    """The universal Julian dates at which the local date begins and ends."""
    start = julian_date(*date, -ZONE)
    return start, start + 1.0


def swetest(*options):
    command = ["swetest", *options, "-head", "-eswe"]
    return subprocess.run(command, check=True, capture_output=True, text=True).stdout


def basics(body):
    line = swetest("-b" + INSTANT[0], "-ut" + INSTANT[1], "-p" + body, "-fad", "-g,", "-topo" + GEOPOS)
    ra, dec = (float(field) for field in line.strip().split(","))
    return ra, dec


def event(body, kind, date):
    start, end = local_day(date)
    option = "-metr" if kind == "mtransit" else "-rise"
    output = swetest("-bj%.9f" % (start - 1.0), "-ut", "-p" + body, option, "-n4", "-norefrac",
                     "-geopos" + GEOPOS)
    for match in re.finditer(r"(rise|set|mtransit)\s+(\d+)\.(\d+)\.(\d+)\s+(\d+):(\d+):([\d.]+)", output):
        name, day, month, year, hour, minute, second = match.groups()
        if name != kind:
            continue
        jd = julian_date(int(year), int(month), int(day),
                         int(hour) + int(minute) / 60.0 + float(second) / 3600.0)
        if start <= jd < end:
            return jd
    return None


def sun_altitudes(date):
    """(JD UT, true topocentric altitude of the Sun's centre) every minute of the local date."""
    start, _ = local_day(date)
    output = swetest("-bj%.9f" % start, "-ut", "-p0", "-n%d" % (MINUTES_PER_DAY + 1), "-s1m", "-fJh", "-g,",
                     "-topo" + GEOPOS, "-geopos" + GEOPOS)
    rows = []
    for line in output.splitlines():
        if line.strip():
            jd, altitude = (float(field) for field in line.split(","))
            rows.append((jd, altitude))
    return rows


def crossings(rows, depth):
    dawn = dusk = None
    for (jd0, alt0), (jd1, alt1) in zip(rows, rows[1:]):
        if alt0 < depth <= alt1 and dawn is None:
            dawn = jd0 + (jd1 - jd0) * (depth - alt0) / (alt1 - alt0)
        if alt0 >= depth > alt1 and dusk is None:
            dusk = jd0 + (jd1 - jd0) * (alt0 - depth) / (alt0 - alt1)
    return dawn, dusk


def value(number):
    return "none" if number is None else "%.6f" % number


def main():
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUTPUT
    lines = [
        "# Reference values of the almanac tests, by tools/make_almanac_reference.py",
        "# (swetest 2.10.03, DE431): place 104.99 W 39.74 N 0 m, zone -7 h. Places at",
        "# 2024-08-13 05:00:00 UT (degrees); events of the local date 2024-08-12 without",
        "# refraction and twilight crossings, as universal Julian dates.",
    ]
    for name, body in BODIES:
        ra, dec = basics(body)
        lines.append("basics.%s.ra %.7f" % (name, ra))
        lines.append("basics.%s.dec %.7f" % (name, dec))
    for name, body in BODIES:
        for kind, key in (("rise", "rise"), ("mtransit", "transit"), ("set", "set")):
            lines.append("events.%s.%s %s" % (name, key, value(event(body, kind, EVENT_DATE))))
    for date in TWILIGHT_DATES:
        rows = sun_altitudes(date)
        tag = "%04d-%02d-%02d" % date
        for kind, depth in TWILIGHTS:
            dawn, dusk = crossings(rows, depth)
            lines.append("twilight.%s.%s.dawn %s" % (tag, kind, value(dawn)))
            lines.append("twilight.%s.%s.dusk %s" % (tag, kind, value(dusk)))
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
