"""The default user catalogues the first run copies to the user's folder: asteroids, comets,
meteor showers and observing places.

The asteroid and comet files follow the Minor Planet Center's one-line layouts; the columns the
program reads hold what it expects and the other published columns are filled where the source
has them. The text files are ASCII with CR LF line ends, readable in any ANSI code page.
"""
import gzip
import json
import re
import sqlite3
import struct

from . import astro
from .formats import ascii_text, to_ascii

DEFAULT_SLOPE = 0.15            # the standard G where the source has none
GAUSS_DEG = 0.9856076686        # mean daily motion, degrees a day, of a body at 1 AU


def _packed_digit(value):
    """MPC packing of 0..61: digits, then A-Z, then a-z."""
    return '0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'[value]


def packed_number(number):
    if number < 100000:
        return '%05d' % number
    if number < 620000:
        return _packed_digit(number // 10000) + '%04d' % (number % 10000)
    rest, digits = number - 620000, ''
    for _ in range(4):
        rest, d = divmod(rest, 62)
        digits = _packed_digit(d) + digits
    return '~' + digits


def packed_provisional(text):
    """MPC packed form of a provisional designation such as "2022 OH10" (K22O10H); '' otherwise."""
    m = re.match(r'^(\d{2})(\d{2}) ([A-Z])([A-Z])(\d*)$', text)
    if not m:
        return ''
    cycle = int(m.group(5) or 0)
    if cycle >= 620:
        return ''
    return (_packed_digit(int(m.group(1))) + m.group(2) + m.group(3)
            + _packed_digit(cycle // 10) + str(cycle % 10) + m.group(4))


def packed_date(year, month, day):
    return _packed_digit(year // 100) + '%02d' % (year % 100) + _packed_digit(month) + _packed_digit(day)


def readable_designation(full_name):
    """"(1) Ceres" from "     1 Ceres (A801 AA)"; "(3708) 1980 FV12" from "3708 (1980 FV12)"."""
    m = re.match(r'^\s*(\d+)\s*([^()]*?)\s*(?:\(([^)]*)\))?\s*$', full_name)
    if m:
        number, name, provisional = int(m.group(1)), m.group(2), m.group(3) or ''
        return number, '(%d) %s' % (number, name or provisional)
    return None, full_name.strip().strip('()')


def asteroid_lines(path, report):
    source = json.load(open(path, encoding='utf-8'))
    fields = source['fields']
    col = {name: fields.index(name) for name in ('full_name', 'H', 'G', 'epoch_mjd', 'e', 'a', 'i', 'om', 'w', 'ma')}
    lines, incomplete = [], 0
    required = [col[k] for k in ('H', 'epoch_mjd', 'e', 'a', 'i', 'om', 'w', 'ma')]
    for row in source['data']:
        if any(row[i] in (None, '') for i in required):
            incomplete += 1          # an orbit without its mean anomaly cannot be placed
            continue
        number, name = readable_designation(row[col['full_name']])
        a = float(row[col['a']])
        g = float(row[col['G']]) if row[col['G']] not in (None, '') else DEFAULT_SLOPE
        year, month, day = astro.calendar_date(float(row[col['epoch_mjd']]) + 2400000.5)
        line = '%-7s %5.2f %5.2f %s %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %11.8f %11.7f' % (
            packed_number(number) if number is not None else packed_provisional(name), float(row[col['H']]), g,
            packed_date(year, month, day), float(row[col['ma']]), float(row[col['w']]),
            float(row[col['om']]), float(row[col['i']]), float(row[col['e']]),
            GAUSS_DEG / a ** 1.5, a)
        lines.append('%-166s%s' % (line, to_ascii(name)[:28]))
    report['asteroids'] = len(lines)
    report['asteroids left out for an incomplete orbit'] = incomplete
    return lines


def comet_lines(path, report):
    lines = []
    for c in json.load(gzip.open(path, 'rt', encoding='utf-8')):
        number = '%4d' % c['Comet_num'] if 'Comet_num' in c else '    '
        epoch = ('%4d%02d%02d' % (c['Epoch_year'], c['Epoch_month'], c['Epoch_day'])) if 'Epoch_year' in c else ''
        line = '%s%s%-7s  %4d %2d %7.4f %9.6f  %8.6f  %8.4f  %8.4f  %8.4f  %-8s  %4.1f %4.1f  %-56s %s' % (
            number, c['Orbit_type'], c.get('Provisional_packed_desig', ''), c['Year_of_perihelion'],
            c['Month_of_perihelion'], c['Day_of_perihelion'], c['Perihelion_dist'], c['e'], c['Peri'],
            c['Node'], c['i'], epoch, c['H'], c['G'], to_ascii(c['Designation_and_name'])[:56],
            to_ascii(c['Ref'])[:9])
        lines.append(line.rstrip())
    report['comets'] = len(lines)
    return lines


# ---------------------------------------------------------------------------- meteor showers

CALENDAR_YEAR = 2025       # the dates of a shower shift by up to a day over the leap-year cycle
SHOWER_FORMAT = '%-32s %-3s %02d/%02d-%02d/%02d %02d/%02d %06.2f %03d %+03d %02d %3.1f %-8s'
VARIABLE_RATE = 'variable'
MOVING_RADIANTS = frozenset(('ANT',))    # a radiant tied to the Sun has no fixed place


def date_of_solar_longitude(longitude, year=CALENDAR_YEAR):
    """(month, day) on which the Sun reaches a J2000 longitude (degrees) in the given year."""
    start = astro.julian_date(year, 1, 1.0)
    jd = start + (longitude - astro.sun_longitude_j2000(start)) % 360.0 / 0.9856
    for _ in range(4):
        jd += ((longitude - astro.sun_longitude_j2000(jd) + 180.0) % 360.0 - 180.0) / 0.9856
    return astro.calendar_date(jd)[1:]


def meteor_shower_lines(path, report):
    lines = ['----']
    for row in open(path, encoding='utf-8'):
        if row.startswith('#') or not row.strip():
            continue
        f = row.split()
        code, (begin, peak, end, zhr, speed, r, ra, dec) = f[0], map(float, f[2:10])
        name = ' '.join(f[12:])
        if code in MOVING_RADIANTS:
            continue
        b, m, e = (date_of_solar_longitude(x) for x in (begin, peak, end))
        lines.append(SHOWER_FORMAT % (name[:32], code[:3], b[0], b[1], e[0], e[1], m[0], m[1],
                                      peak % 360.0, round(ra) % 360, round(dec), round(speed), r,
                                      VARIABLE_RATE if zhr < 0 else '%d' % zhr))
    report['meteor showers'] = len(lines) - 1
    return lines


# ---------------------------------------------------------------------------- locations

LOCATION_RECORD = struct.Struct('<98s11Bd B'.replace(' ', ''))
assert LOCATION_RECORD.size == 118
NAME_UNITS = 49
UNKNOWN_ELEVATION = -10.0       # the place table's value for "not known"


def _dms(text):
    """(negative, degrees, minutes, seconds) of "-121° 17' 00\"" or of decimal degrees."""
    m = re.match(r'\s*(-?)\s*(\d+)\D+(\d+)\D+(\d+)', text)
    if m:
        return m.group(1) == '-', int(m.group(2)), int(m.group(3)), int(m.group(4))
    value = float(text)
    seconds = int(round(abs(value) * 3600))
    return value < 0, seconds // 3600, seconds // 60 % 60, seconds % 60


def location_name(name, province, country):
    for parts in ((name, province, country), (name, country), (name,)):
        text = ', '.join(p.strip() for p in parts if p and p.strip())
        if len(text) <= NAME_UNITS - 1:
            return text
    return name.strip()[:NAME_UNITS - 1]


def location_records(path, report):
    db = sqlite3.connect('file:%s?mode=ro' % path, uri=True)
    rows = db.execute('SELECT Name, Province, Country, Latitude, Longitude, TZ, Elevation FROM city').fetchall()
    db.close()
    records = []
    for name, province, country, lat, lon, tz, elevation in rows:
        text = location_name(name, province, country)
        lat_south, lat_d, lat_m, lat_s = _dms(lat)
        lon_west, lon_d, lon_m, lon_s = _dms(lon)
        tz_minutes = int(round(abs(tz) * 60))
        if elevation is None or elevation == UNKNOWN_ELEVATION:
            elevation = 0.0
        elevation = round(min(max(elevation, 0.0), 99999.0), 2)    # the range the place dialog accepts
        units = text.encode('utf-16-le')
        records.append((text.casefold(), text, LOCATION_RECORD.pack(
            units + b'\0' * (98 - len(units)), lon_d, lon_m, lon_s, int(lon_west), lat_d, lat_m, lat_s,
            int(lat_south), int(tz < 0), tz_minutes // 60, tz_minutes % 60, elevation, 0)))
    records.sort()
    report['locations'] = len(records)
    return struct.pack('<i', len(records)) + b''.join(r[2] for r in records)


def build(kstars, meteor_list, report):
    return {
        'Asteroids/Asteroids.txt': ascii_text(asteroid_lines(kstars + '/asteroids.dat', report)),
        'Comets/Comets.txt': ascii_text(comet_lines(kstars + '/cometels.json.gz', report)),
        'Meteor Showers/Meteor Showers.txt': ascii_text(meteor_shower_lines(meteor_list, report)),
        'Locations/Locations.dat': location_records(kstars + '/citydb.sqlite', report),
    }
