#!/usr/bin/env python3
"""Builds the reference table of apparent geocentric places of Saturn and its
eight classical moons used by the engine's Saturn-moon test, from the Swiss
Ephemeris command-line tool (Debian packages swetest, swe-basic-data,
swe-standard-data and swe-sat-data). The moons come from the JPL satellite
ephemerides that swe-sat-data packs; nothing is shared with our own theory.

Usage: tools/make_saturn_moons_reference.py > tests/fixtures/ephemeris/saturn_moons.txt
"""
import subprocess
import sys

EPHE = "/usr/share/libswe/ephe"
# Swiss Ephemeris numbers of Saturn's moons: 9600 + the Roman numeral.
MOONS = ["Mimas", "Enceladus", "Tethys", "Dione", "Rhea", "Titan", "Hyperion", "Iapetus"]


def place(jde, body_args):
    out = subprocess.run(["swetest", f"-bj{jde:.5f}", *body_args, "-fPad", "-head", "-eswe",
                          f"-edir{EPHE}"], check=True, capture_output=True, text=True).stdout
    lines = out.strip().splitlines()
    if len(lines) != 1:
        sys.exit(f"unexpected output at {jde}: {out!r}")
    parts = lines[0].rsplit(None, 2)
    return parts[0].strip(), float(parts[1]), float(parts[2])


def main():
    print("# Apparent geocentric places (true equator and equinox of date) of Saturn and its")
    print("# moons from the Swiss Ephemeris with the JPL satellite ephemerides (swe-sat-data).")
    print("# columns: JDE(TT) body ra_deg dec_deg")
    for k in range(61):
        # About every 585 days from 1950 to 2047 (the end of the moons' files), so
        # the moons sample their orbits and Saturn its ring-opening cycle.
        jde = 2433282.5 + k * 583.75 + k * 1.613
        name, ra, dec = place(jde, ["-p6"])
        if name != "Saturn":
            sys.exit(f"unexpected body {name!r}")
        print(f"{jde:.5f} Saturn {ra:.8f} {dec:.8f}")
        for i, moon in enumerate(MOONS):
            name, ra, dec = place(jde, ["-pv", f"-xv{9601 + i}"])
            if not name.startswith(moon):
                sys.exit(f"unexpected body {name!r} for {moon}")
            print(f"{jde:.5f} {moon} {ra:.8f} {dec:.8f}")


if __name__ == "__main__":
    main()
