#!/usr/bin/env python3
"""Builds every file of the program's data folder from the unpacked source packages.

Usage: convert.py [--cache DIR] [--out DIR] [--changes PATH]. The output is deterministic: the same
packages give the same bytes. After writing, the files are read back and checked; any failed check
fails the run. Then the new files are compared with those they replaced: a table of the records
added and removed and the values changed, by file, kind and field, and against a second source
where one has the value, is printed, and every change is listed in PATH (changes.txt beside this
script: not in cache/, which holds the fetched packages only, and not committed).
"""
import argparse
import os
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from orbdata import asterisms, changes, constellations, deepsky, milkyway, openngc, readme, reference, second, stars, usercatalogs, verify  # noqa: E402


FIXTURES = os.path.normpath(os.path.join(HERE, '..', '..', 'tests', 'fixtures', 'reference'))
ZONE_TABLE_HEADER = (
    '# The tz database zone that holds each observing place of Data/Locations/Locations.dat, for the data\n'
    '# converter\'s self-check of the places\' UTC offsets (taken there from the tz database). Made by\n'
    '# tools/data/convert.py with the timezone-boundary-builder polygons of geo-tz 8.1.9; where those\n'
    '# put a place in another country\'s zone (just off a coast, or across a border), the country\'s\n'
    '# zone whose principal place (zone.tab) is nearest.\n'
    '# name as in Locations.dat|zone\n')


def zone_table_text(lines):
    return (ZONE_TABLE_HEADER + ''.join(line + '\n' for line in lines)).encode('utf-8')


def write_files(root, folder, files):
    """Writes each file through a temporary file and a rename, so no half-written file remains."""
    for name, data in files.items():
        path = os.path.join(root, folder, name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        handle, temporary = tempfile.mkstemp(dir=os.path.dirname(path), prefix='.partial-')
        with os.fdopen(handle, 'wb') as f:
            f.write(data)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('--cache', default=os.path.join(HERE, 'cache'))
    parser.add_argument('--out', default=os.path.join(HERE, '..', '..', 'Data'))
    parser.add_argument('--changes', default=os.path.join(HERE, 'changes.txt'),
                        help='where to list every change against the data folder replaced')
    args = parser.parse_args()
    stellarium = os.path.join(args.cache, 'stellarium', 'usr', 'share', 'stellarium')
    kstars = os.path.join(args.cache, 'kstars', 'usr', 'share', 'kstars')
    d3 = os.path.join(args.cache, 'd3', 'package')
    ephem = os.path.join(args.cache, 'ephem')
    tzdata = os.path.join(args.cache, 'tzdata')
    geotz = os.path.join(args.cache, 'geotz')
    cities = os.path.join(args.cache, 'cities')
    for folder in (stellarium, kstars, d3, ephem, tzdata, geotz, cities):
        if not os.path.isdir(folder):
            sys.exit('%s is missing: run fetch.py first' % folder)
    out = os.path.normpath(args.out)
    report = {}
    replaced = changes.snapshot(out)      # the folder as it was, for the report of what changed

    constellation_files = constellations.build(stellarium, kstars, d3, report)
    write_files(out, 'Constellations', constellation_files)
    sides = [(a[0], a[1], b[0], b[1], s1, s2)
             for a, b, s1, s2 in constellations.read_boundaries(stellarium + '/data/constellation_boundaries.dat')]
    print('constellations written', flush=True)

    places, star_files = stars.build(stellarium, kstars, d3, sides, os.path.join(HERE, 'iau_star_names.txt'),
                                    os.path.join(HERE, 'openngc'), os.path.join(HERE, 'bsc5'), report)
    write_files(out, 'Stars', star_files)
    del star_files
    print('stars written', flush=True)

    write_files(out, 'Asterisms', asterisms.build(stellarium, d3, places, report))
    del places
    seconds = second.load(FIXTURES, d3, openngc.read_release(os.path.join(HERE, 'openngc')))
    write_files(out, 'Deep-Sky Objects', deepsky.build(stellarium, os.path.join(HERE, 'openngc'),
                                                       os.path.join(HERE, 'harris'), report,
                                                       reference.star_light(verify.Checker(out)), seconds))
    del seconds
    write_files(out, 'Milky Way', milkyway.build(d3, report))
    tzdir = os.path.join(tzdata, 'usr', 'share', 'zoneinfo')
    tz_files = (os.path.join(HERE, 'zones', 'lookup.js'), geotz,
                (os.path.join(tzdir, 'zone.tab'), os.path.join(tzdir, 'zone1970.tab')),
                os.path.join(tzdir, 'iso3166.tab'), tzdir)
    user_files, zone_lines = usercatalogs.build(kstars, stellarium, ephem, os.path.join(HERE, 'zone1970.tab'),
                                                os.path.join(HERE, 'meteor_showers.txt'), tz_files,
                                                os.path.join(cities, 'package', 'cities.pbf'), report)
    write_files(out, '', user_files)
    write_files(FIXTURES, '', {'place_zones.txt': zone_table_text(zone_lines)})
    print('deep sky, Milky Way, asterisms and user catalogues written', flush=True)

    checker = verify.check_all(out)
    reference.check_all(checker, FIXTURES)
    write_files(out, '', {'README.md': readme.text(report, checker.facts).encode('utf-8')})
    gitkeep = os.path.join(out, '.gitkeep')
    if os.path.exists(gitkeep):
        os.remove(gitkeep)
    for key in sorted(report):
        print('  %s: %s' % (key, report[key]))
    print('%d checks passed, %d failed' % (checker.passed, len(checker.failures)))
    for failure in checker.failures:
        print('FAILED: ' + failure)
    references = changes.load_references(d3, FIXTURES, os.path.join(HERE, 'openngc'))
    for line in changes.report(replaced, changes.snapshot(out), references, args.changes):
        print(line)
    return 1 if checker.failures else 0


if __name__ == '__main__':
    sys.exit(main())
