#!/usr/bin/env python3
"""Builds the reference table of apparent geocentric places used by the
engine's accuracy test, from the Swiss Ephemeris command-line tool (Debian
packages swetest, swe-basic-data, swe-standard-data), which integrates the
JPL DE431 ephemeris and is independent of our own series.

Usage: tools/make_ephemeris_reference.py > tests/fixtures/ephemeris/apparent_places.txt
"""
import subprocess
import sys

EPHE = "/usr/share/libswe/ephe"
BODIES = "0123456789"  # Sun, Moon, Mercury ... Pluto
NAMES = {"Sun": "Sun", "Moon": "Moon", "Mercury": "Mercury", "Venus": "Venus", "Mars": "Mars",
         "Jupiter": "Jupiter", "Saturn": "Saturn", "Uranus": "Uranus", "Neptune": "Neptune",
         "Pluto": "Pluto"}


def main():
    print("# Apparent geocentric places (true equator and equinox of date, with light time,")
    print("# light deflection, aberration and nutation) from the Swiss Ephemeris (DE431).")
    print("# columns: JDE(TT) body ra_deg dec_deg distance_au")
    for k in range(101):
        jde = 2415020.5 + k * 730.48 + k * 0.137
        out = subprocess.run(
            ["swetest", f"-bj{jde:.5f}", f"-p{BODIES}", "-fPad", "-ep", "-head", "-eswe",
             f"-edir{EPHE}"], check=True, capture_output=True, text=True).stdout
        dist = subprocess.run(
            ["swetest", f"-bj{jde:.5f}", f"-p{BODIES}", "-fPR", "-head", "-eswe",
             f"-edir{EPHE}", "-true"], check=True, capture_output=True, text=True).stdout
        for line, dline in zip(out.strip().splitlines(), dist.strip().splitlines()):
            parts = line.split()
            name = parts[0]
            if name not in NAMES:
                sys.exit(f"unexpected body line: {line!r}")
            ra, dec = float(parts[1]), float(parts[2])
            au = float(dline.split()[1])
            print(f"{jde:.5f} {NAMES[name]} {ra:.8f} {dec:.8f} {au:.9f}")


if __name__ == "__main__":
    main()
