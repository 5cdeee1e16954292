#!/usr/bin/env python3
"""Writes the reference values of the object-information tests.

    tools/make_object_reference.py [OUTPUT]

For one place and one instant the tests fill the properties of nine objects
(Sirius, M 31, the Sun, the Moon, Jupiter, Io, Ceres, 1P/Halley and the
Perseids' radiant) and compare the numbers they show with what the Swiss
Ephemeris command-line program `swetest` computes for the same objects
(Debian packages swetest, swe-basic-data, swe-standard-data and
swe-sat-data). swetest shares no code with the program.

Place: 104.99 deg W, 39.74 deg N, elevation 0 m (the tests use the time zone
-7 h without daylight saving). Instant: 2024-08-13 05:00:00 UT, that is
2024-08-12 22:00 local time; events are those of the local date 2024-08-12.

Ceres and Halley are the program's shipped elements (Data/Asteroids,
Data/Comets), given to swetest as "fictitious bodies" in a seorbel.txt of our
own, so that swetest's Kepler solution and apparent-place chain are compared
with the program's for the same orbit. M 31 and the Perseids' radiant are the
program's catalogue places at J2000.0, given as stars of our own without
proper motion; the program keeps their places as mean places of date
(precession only), so swetest is asked for the same (-nonut -noaberr -nodefl).

Output lines: "object.key value". Angles in degrees, distances in AU, times
as universal Julian dates; azimuths from the north through the east. Standard
library only.
"""

import math
import os
import pathlib
import re
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
DEFAULT_OUTPUT = ROOT / "tests" / "fixtures" / "objects" / "properties_reference.txt"
EPHE = pathlib.Path("/usr/share/libswe/ephe")

LONGITUDE, LATITUDE, ELEVATION = -104.99, 39.74, 0.0
INSTANT = ("13.08.2024", "05:00:00")
JD_UT = 2460535.7083333335
# The local date 2024-08-12 (zone -7) runs from 07:00 UT to 07:00 UT next day.
DAY_START, DAY_END = 2460534.7916666665, 2460535.7916666665
KM_PER_AU = 149597870.691

# seorbel.txt: epoch, equinox, mean anomaly, a, e, argument of perihelion, node, inclination, name.
# Ceres: Data/Asteroids/Asteroids.txt, epoch K2289 (2022-08-09.0 TT).
# Halley: Data/Comets/Comets.txt, perihelion 1986-02-22.6950 TT, q = 0.598630 AU, e = 0.966503.
HALLEY_Q, HALLEY_E = 0.598630, 0.966503



def orbits():
    ceres_epoch = julian_date(2022, 8, 9, 0.0)
    halley_perihelion = julian_date(1986, 2, 22, 0.6950 * 24.0)
    return [
        "%.6f, J2000, 334.32717, 2.7666190, 0.0786358, 73.53163, 80.26644, 10.58680, OrbCeres" % ceres_epoch,
        "%.6f, J2000, 0.0, %.9f, %.6f, 112.1408, 59.2191, 162.1946, OrbHalley"
        % (halley_perihelion, HALLEY_Q / (1.0 - HALLEY_E), HALLEY_E),
    ]


# sefstars.txt: name, nomenclature, equinox, RA h m s, Dec d m s, proper motions (mas/yr), radial
# velocity, parallax (mas), V. M 31: the catalogue's J2000.0 place (Data/Deep-Sky Objects, 0h 42m
# 44.33s +41 16' 07.5"). Perseids: the radiant of Data/Meteor Showers (48 deg, +58 deg).
STARS = [
    "OrbM31,M31,ICRS,00,42,44.330,+41,16,07.50,0,0,0,0,3.4",
    "OrbPerseids,PER,ICRS,03,12,00.000,+58,00,00.00,0,0,0,0,0",
]

BODIES = {
    "sun": ["-p0"],
    "moon": ["-p1"],
    "jupiter": ["-p5"],
    "io": ["-pv", "-xv9501"],
    "ceres": ["-pz", "-xz1"],
    "halley": ["-pz", "-xz2"],
    "sirius": ["-pf", "-xfSirius"],
    "m31": ["-pf", "-xfOrbM31"],
    "perseids": ["-pf", "-xfOrbPerseids"],
}
MEAN_PLACES = {"m31", "perseids"}
WITH_SUN_DISTANCE = {"jupiter", "ceres", "halley"}
WITH_PHASES = {"sun", "moon", "jupiter"}
# swetest's own rise and set search does not handle fictitious bodies and
# planetary moons; their events come from the altitudes minute by minute.
SAMPLED_EVENTS = {"io", "ceres", "halley"}


class Swetest:
    def __init__(self, folder):
        self.folder = folder

    def run(self, body, *options, when=None):
        date = ["-bj%.9f" % when, "-ut"] if when is not None else ["-b" + INSTANT[0], "-ut" + INSTANT[1]]
        flags = ["-nonut", "-noaberr", "-nodefl"] if body in MEAN_PLACES else []
        command = ["swetest", *date, *BODIES[body], *options, *flags, "-head", "-eswe", "-g,",
                   "-edir" + str(self.folder)]
        return subprocess.run(command, check=True, capture_output=True, text=True).stdout

    def numbers(self, body, fmt, *options, when=None):
        line = [ln for ln in self.run(body, "-f" + fmt, *options, when=when).splitlines() if ln.strip()][0]
        return [parse_number(field) for field in line.split(",")]

    def altitudes(self, body):
        """(JD UT, azimuth from the north, true altitude) every minute of the day."""
        command = ["swetest", "-bj%.9f" % DAY_START, "-ut", *BODIES[body], "-n%d" % (MINUTES_PER_DAY + 1),
                   "-s1m", "-fJih", "-topo%s,%s,%s" % (LONGITUDE, LATITUDE, ELEVATION),
                   "-geopos%s,%s,%s" % (LONGITUDE, LATITUDE, ELEVATION), "-head", "-eswe", "-g,",
                   "-edir" + str(self.folder)]
        output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
        rows = []
        for line in output.splitlines():
            if line.strip():
                jd, azimuth, altitude = (parse_number(field) for field in line.split(","))
                rows.append((jd, north_azimuth(azimuth), altitude))
        return rows

    def events(self, body, kind):
        """Universal Julian dates of the body's events kind ('rise', 'set', 'mtransit') on the day."""
        option = "-metr" if kind == "mtransit" else "-rise"
        begin = "-bj%.9f" % (DAY_START - 1.0)
        command = ["swetest", begin, "-ut", *BODIES[body], option, "-n3", "-norefrac",
                   "-geopos%s,%s,%s" % (LONGITUDE, LATITUDE, ELEVATION), "-head", "-eswe",
                   "-edir" + str(self.folder)]
        if body in MEAN_PLACES:
            command += ["-nonut", "-noaberr", "-nodefl"]
        result = subprocess.run(command, capture_output=True, text=True)
        found = []
        for match in re.finditer(r"(rise|set|mtransit)\s+(\d+)\.(\d+)\.(\d+)\s+(\d+):(\d+):([\d.]+)",
                                 result.stdout):
            name, day, month, year, hour, minute, second = match.groups()
            if name != kind:
                continue
            jd = julian_date(int(year), int(month), int(day),
                             int(hour) + int(minute) / 60.0 + float(second) / 3600.0)
            if DAY_START <= jd < DAY_END:
                found.append(jd)
        return found[0] if found else None


MINUTES_PER_DAY = 1440


def parse_number(field):
    """A number of swetest's output; degrees, minutes and seconds become degrees."""
    dms = re.match(r"\s*(-?)(\d+)°\s*(\d+)'\s*([\d.]+)", field)
    if dms:
        sign, d, m, sec = dms.groups()
        value = int(d) + int(m) / 60.0 + float(sec) / 3600.0
        return -value if sign else value
    return float(re.sub(r"[^0-9eE+\-.]", "", field))


def sampled_events(rows):
    """Rise, transit and set of a body from its altitudes minute by minute: the
    crossings of altitude zero and of the meridian in the south (azimuth 180),
    each interpolated linearly between the two minutes around it."""
    found = {}
    for (jd0, az0, alt0), (jd1, az1, alt1) in zip(rows, rows[1:]):
        if alt0 < 0.0 <= alt1 and "rise" not in found:
            found["rise"] = jd0 + (jd1 - jd0) * (-alt0) / (alt1 - alt0)
        if alt0 >= 0.0 > alt1 and "set" not in found:
            found["set"] = jd0 + (jd1 - jd0) * alt0 / (alt0 - alt1)
        if 90.0 < az0 < 180.0 <= az1 < 270.0 and "mtransit" not in found:
            found["mtransit"] = jd0 + (jd1 - jd0) * (180.0 - az0) / (az1 - az0)
    return found


def julian_date(year, month, day, hours):
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return int(365.25 * (year + 4716)) + int(30.6001 * (month + 1)) + day + b - 1524.5 + hours / 24.0


def north_azimuth(south_azimuth):
    """swetest counts azimuths from the south through the west."""
    return (south_azimuth + 180.0) % 360.0


def prepare_folder(folder):
    for entry in EPHE.iterdir():
        if entry.name not in ("seorbel.txt", "sefstars.txt"):
            os.symlink(entry, folder / entry.name)
    (folder / "seorbel.txt").write_text("\n".join(orbits()) + "\n")
    (folder / "sefstars.txt").write_text((EPHE / "sefstars.txt").read_text() + "\n".join(STARS) + "\n")


def reference_lines(swe):
    topo = "-topo%s,%s,%s" % (LONGITUDE, LATITUDE, ELEVATION)
    geo = "-geopos%s,%s,%s" % (LONGITUDE, LATITUDE, ELEVATION)
    lines = []
    # The local apparent sidereal time, degrees.
    lst = local_sidereal_time(swe)
    lines.append("place.lst %.9f" % lst)
    for body in BODIES:
        out = {}
        ra, dec, distance = swe.numbers(body, "adR", topo)
        out["ra"], out["dec"] = ra, dec
        if body in MEAN_PLACES:
            # swetest turns a place to the horizon as a true place of date; a
            # mean place is turned here, with swetest's local sidereal time.
            out["azimuth"], out["altitude"] = horizontal(ra, dec, lst)
        else:
            azimuth, altitude = swe.numbers(body, "ih", topo, geo)
            out["azimuth"], out["altitude"] = north_azimuth(azimuth), altitude
        if body not in ("sirius", "m31", "perseids"):
            lon, lat, geo_distance = swe.numbers(body, "lbR")
            out["ecliptic_lon"], out["ecliptic_lat"], out["distance"] = lon, lat, geo_distance
            # The geometric distance, without the light time's displacement.
            out["true_distance"] = swe.numbers(body, "R", "-true")[0]
        if body == "io":
            # The moons' ecliptic places are turned from their topocentric places.
            lon, lat = swe.numbers(body, "lb", topo)
            out["ecliptic_topo_lon"], out["ecliptic_topo_lat"] = lon, lat
        if body in WITH_SUN_DISTANCE:
            out["sun_distance"] = swe.numbers(body, "R", "-hel")[0]
        if body in ("ceres", "halley"):
            out["elongation"] = swe.numbers(body, "*")[0]
        if body in WITH_PHASES:
            phase_angle, phase, elongation = swe.numbers(body, "+-*")
            out["phase_angle"], out["illuminated"], out["elongation"] = phase_angle, 100.0 * phase, elongation
            text = swe.run(body, "-f/").strip()
            d, m, s = re.match(r"\s*(\d+)°\s*(\d+)'\s*([\d.]+)", text).groups()
            out["diameter"] = int(d) + int(m) / 60.0 + float(s) / 3600.0
            out["magnitude"] = swe.numbers(body, "=")[0]
        if body == "io":
            # Io's distance from Jupiter's centre, from the two geocentric equatorial vectors.
            io = swe.numbers("io", "x")[:3]
            jupiter = swe.numbers("jupiter", "x")[:3]
            out["planet_distance_km"] = math.dist(io, jupiter) * KM_PER_AU
            jupiter_ra, jupiter_dec, jupiter_distance = swe.numbers("jupiter", "adR", topo)
            out["jupiter_distance"] = jupiter_distance
            out["separation"] = math.degrees(angular_distance(math.radians(ra), math.radians(dec),
                                                              math.radians(jupiter_ra), math.radians(jupiter_dec)))
        sampled = sampled_events(swe.altitudes(body)) if body in SAMPLED_EVENTS else None
        for kind, key in (("rise", "rise"), ("mtransit", "transit"), ("set", "set")):
            jd = sampled.get(kind) if sampled is not None else swe.events(body, kind)
            if jd is None:
                out[key] = "none"
                continue
            out[key] = jd
            azimuth, altitude = swe.numbers(body, "ih", topo, geo, when=jd)
            out[key + "_angle"] = altitude if key == "transit" else north_azimuth(azimuth)
        for key, value in out.items():
            lines.append("%s.%s %s" % (body, key, value if isinstance(value, str) else "%.9f" % value))
    return lines


def local_sidereal_time(swe):
    command = ["swetest", "-b" + INSTANT[0], "-ut" + INSTANT[1], "-px", "-fl", "-geopos%s,%s,%s"
               % (LONGITUDE, LATITUDE, ELEVATION), "-head", "-eswe", "-g,", "-edir" + str(swe.folder)]
    output = subprocess.run(command, check=True, capture_output=True, text=True).stdout
    return parse_number(output.strip().split(",")[0])


def horizontal(ra, dec, lst):
    """Azimuth from the north through the east and altitude of a place of date."""
    h = math.radians(lst - ra)
    d = math.radians(dec)
    phi = math.radians(LATITUDE)
    altitude = math.asin(math.sin(phi) * math.sin(d) + math.cos(phi) * math.cos(d) * math.cos(h))
    azimuth = math.atan2(-math.cos(d) * math.sin(h), math.sin(d) * math.cos(phi) - math.cos(d) * math.cos(h) * math.sin(phi))
    return math.degrees(azimuth) % 360.0, math.degrees(altitude)


def angular_distance(ra1, dec1, ra2, dec2):
    c = (math.sin(dec1) * math.sin(dec2) + math.cos(dec1) * math.cos(dec2) * math.cos(ra1 - ra2))
    return math.acos(max(-1.0, min(1.0, c)))


def main():
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else DEFAULT_OUTPUT
    with tempfile.TemporaryDirectory() as name:
        folder = pathlib.Path(name)
        prepare_folder(folder)
        lines = reference_lines(Swetest(folder))
    header = [
        "# Reference values of the object-information tests, by tools/make_object_reference.py",
        "# (swetest 2.10.03, DE431): place 104.99 W 39.74 N 0 m, 2024-08-13 05:00:00 UT;",
        "# events of the local date 2024-08-12 (zone -7 h) as universal Julian dates, without",
        "# refraction. Degrees, AU; azimuths from the north through the east.",
    ]
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("\n".join(header + lines) + "\n")


if __name__ == "__main__":
    main()
