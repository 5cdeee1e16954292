"""The time zone of each observing place and its standard offset, from the tz database.

The zone that holds a place comes from the zone boundaries of timezone-boundary-builder (the geo-tz
package, run with node); where that zone belongs to another country than the place's (a place
just off the coast, or one the place table puts across a border), the country's own zones decide. The standard
offset is the zone's offset in force outside daylight saving time in REFERENCE_YEAR.
"""
import datetime
import math
import os
import re
import subprocess
import zoneinfo

REFERENCE_YEAR = 2026

# Country names of the place table that the tz database spells otherwise, or that stand for
# several of its countries (territories listed under the country that governs them).
COUNTRY_ALIASES = {
    'usa': {'US', 'PR', 'VI', 'GU', 'MP', 'AS', 'UM'},
    'us territory': {'US', 'PR', 'VI', 'GU', 'MP', 'AS', 'UM', 'IO'},
    'united kingdom': {'GB', 'GI', 'FK', 'SH', 'BM', 'KY', 'IM', 'JE', 'GG', 'VG', 'MS', 'AI', 'TC', 'IO'},
    'france': {'FR', 'YT', 'PM', 'RE', 'GF', 'GP', 'MQ', 'PF', 'NC', 'BL', 'MF', 'WF', 'TF'},
    'china': {'CN', 'HK', 'MO'},
    'denmark': {'DK', 'FO', 'GL'},
    'norway': {'NO', 'SJ'},
    'netherlands': {'NL', 'AW', 'CW', 'SX', 'BQ'},
    'australia': {'AU', 'NF', 'CX', 'CC'},
    'new zealand': {'NZ', 'CK', 'NU', 'TK'},
    'ivory coast': {'CI'}, 'pitcairn islands': {'PN'}, 'south korea': {'KR'}, 'north korea': {'KP'},
    'guinea bissau': {'GW'}, 'central african republic': {'CF'}, 'yugoslavia': {'RS', 'ME'},
    'congo': {'CG'}, 'congo (democratic republic)': {'CD'}, 'dem rep of congo': {'CD'},
    'st. lucia': {'LC'}, 'turks and caicos islands': {'TC'}, 'bénin': {'BJ'}, 'ascension island': {'SH'},
    'myanmar': {'MM'}, 'swaziland': {'SZ'}, 'samoa': {'WS', 'AS'}, 'trinidad and tobago': {'TT'},
    'czechia': {'CZ'}, 'bosnia and herzegovina': {'BA'}, 'macedonia': {'MK'}, 'virgin islands': {'VI', 'VG'},
    'antigua and barbuda': {'AG'}, 'vatican': {'VA'},
}


def country_codes(name, iso3166):
    """The ISO 3166 codes a country name of the place table stands for (empty if unknown)."""
    key = name.strip().casefold()
    if key in COUNTRY_ALIASES:
        return COUNTRY_ALIASES[key]
    return {iso3166[key]} if key in iso3166 else set()


def read_iso3166(path):
    out = {}
    for line in open(path, encoding='utf-8'):
        if not line.startswith('#') and line.strip():
            code, name = line.rstrip('\n').split('\t')[:2]
            out[name.casefold()] = code
    return out


def _iso6709(text):
    m = re.match(r'^([+-])(\d\d)(\d\d)(\d\d)?([+-])(\d{3})(\d\d)(\d\d)?$', text)
    lat = int(m.group(2)) + int(m.group(3)) / 60.0 + int(m.group(4) or 0) / 3600.0
    lon = int(m.group(6)) + int(m.group(7)) / 60.0 + int(m.group(8) or 0) / 3600.0
    return (-lat if m.group(1) == '-' else lat), (-lon if m.group(5) == '-' else lon)


def read_zone_tables(*paths):
    """zone -> (set of country codes, (latitude, longitude) of its principal place), from
    zone.tab (one country a line) and zone1970.tab (the countries a zone serves)."""
    zones = {}
    for path in paths:
        for line in open(path, encoding='utf-8'):
            if line.startswith('#') or not line.strip():
                continue
            codes, where, zone = line.rstrip('\n').split('\t')[:3]
            entry = zones.setdefault(zone, (set(), _iso6709(where)))
            entry[0].update(codes.split(','))
    return zones


def standard_offset(zone, tzdir=None):
    """The zone's standard offset in hours: the smaller of its January and July offsets (a zone
    whose winter time is the negative saving of the tz database, as Ireland's, still comes out
    right), or None if the zone is unknown."""
    try:
        if tzdir:
            with open(os.path.join(tzdir, zone), 'rb') as f:
                info = zoneinfo.ZoneInfo.from_file(f, key=zone)
        else:
            info = zoneinfo.ZoneInfo(zone)
    except (OSError, ValueError, zoneinfo.ZoneInfoNotFoundError):
        return None
    return min(datetime.datetime(REFERENCE_YEAR, month, 15, 12, tzinfo=datetime.timezone.utc)
               .astimezone(info).utcoffset().total_seconds() / 3600.0 for month in (1, 7))


def lookup(points, script, install):
    """The zone the boundary polygons put each (latitude, longitude) in: one run of node with the
    lookup script and the folder geo-tz is installed in. '' where no zone holds the point."""
    text = ''.join('%.6f %.6f\n' % p for p in points)
    done = subprocess.run(['node', os.path.abspath(script), os.path.abspath(install)], input=text,
                          capture_output=True, text=True, check=True)
    zones = done.stdout.split('\n')[:len(points)]
    if len(zones) != len(points):
        raise ValueError('the zone lookup answered %d of %d places' % (len(zones), len(points)))
    return zones


def _km(a, b):
    la1, lo1, la2, lo2 = (math.radians(x) for x in (a[0], a[1], b[0], b[1]))
    c = math.sin(la1) * math.sin(la2) + math.cos(la1) * math.cos(la2) * math.cos(lo1 - lo2)
    return 6371.0 * math.acos(max(-1.0, min(1.0, c)))


def zone_of(found, point, codes, zones, hint, tzdir=None):
    """The place's zone: the boundary lookup's, if it is one of the country's zones; else (a place
    just off the coast or across a border) the country's zone whose principal place is nearest,
    among those whose standard offset is the `hint` of the place table if any is. Returns (zone,
    whether it was replaced)."""
    if not codes or found in zones and zones[found][0] & codes:
        return found, False
    candidates = [(_km(point, where), zone) for zone, (cc, where) in zones.items() if cc & codes]
    if not candidates:
        return found, False
    agreeing = [c for c in candidates if abs((standard_offset(c[1], tzdir) or 99.0) - hint) < 1e-6]
    return min(agreeing or candidates)[1], True
