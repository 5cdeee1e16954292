"""The deep-sky catalogue, its common names and outlines, from the stellarium DSO catalogue.

The source holds 94,663 objects with numbers in 29 catalogues; every object with a designation
other than PGC, UGC or ESO (NGC, IC, Messier, Caldwell, Barnard, Sharpless, ...), with a common
name or with an outline is kept. No source has star counts, brightest-star magnitudes,
descriptions or notes: those fields stay empty. The surface brightness follows from the
magnitude spread over the object's elliptical area.
"""
import gzip
import math
import re
import struct

from . import astro
from .formats import FLAGGED_POINT, fixed_text, name_list, pack_flagged, pack_radec, to_ascii

RECORD = struct.Struct('<8shhhchchb12shh56s87s19s19s')
assert RECORD.size == 218
NAME_SLOTS = 255
OUTLINE_SLOTS = 127
NO_MAGNITUDE = 1000
NONE = -1

# Catalogues in the order their number becomes the object's designation; the label and the
# spelling of the number follow common usage.
CATALOGUES = (
    ('M', 'M %s'), ('NGC', 'NGC %s'), ('IC', 'IC %s'), ('C', 'C %s'), ('B', 'B %s'),
    ('Sh2', 'Sh 2-%s'), ('VdB', 'vdB %s'), ('RCW', 'RCW %s'), ('LDN', 'LDN %s'), ('LBN', 'LBN %s'),
    ('Cr', 'Cr %s'), ('Mel', 'Mel %s'), ('Ced', 'Ced %s'), ('Arp', 'Arp %s'), ('VV', 'VV %s'),
    ('PK', 'PK %s'), ('PNG', 'PN G%s'), ('SNRG', 'SNR G%s'), ('ACO', 'Abell %s'), ('HCG', 'HCG %s'),
    ('DWB', 'DWB %s'), ('Tr', 'Tr %s'), ('St', 'St %s'), ('Ru', 'Ru %s'), ('VdBH', 'vdBH %s'),
    ('VdBHa', 'vdB-Ha %s'), ('ESO', 'ESO %s'), ('UGC', 'UGC %s'), ('PGC', 'PGC %s'),
)
WEAK_CATALOGUES = frozenset(('ESO', 'UGC', 'PGC'))
NUMBER_FIELDS = ('NGC', 'IC', 'M', 'C', 'B', 'Sh2', 'VdB', 'RCW', 'LDN', 'LBN', 'Cr', 'Mel', 'PGC', 'UGC')
TEXT_FIELDS_1 = ('Ced',)
NUMBER_FIELDS_2 = ('Arp', 'VV')
TEXT_FIELDS_2 = ('PK', 'PNG', 'SNRG', 'ACO', 'HCG', 'ESO', 'VdBH')
NUMBER_FIELDS_3 = ('DWB', 'Tr', 'St', 'Ru', 'VdBHa')

# The stellarium object types, by their code, to the program's DsoType.
GALAXY, QUASAR, OPEN_CLUSTER, GLOBULAR, BRIGHT_NEBULA, PLANETARY, DARK_NEBULA = 5, 17, 15, 6, 1, 16, 3
CLUSTER_NEBULA, SNR, ONE_STAR, TWO_STARS, GALAXY_CLUSTER, NONEXISTENT = 2, 22, 23, 24, 4, 14
NEBULA_IN_GALAXY = 8
TYPE_FROM_SOURCE = {
    0: GALAXY, 1: GALAXY, 2: GALAXY, 3: GALAXY, 4: QUASAR, 5: OPEN_CLUSTER, 6: OPEN_CLUSTER,
    7: GLOBULAR, 8: OPEN_CLUSTER, 9: OPEN_CLUSTER, 10: BRIGHT_NEBULA, 11: PLANETARY, 12: DARK_NEBULA,
    13: BRIGHT_NEBULA, 14: BRIGHT_NEBULA, 15: BRIGHT_NEBULA, 16: CLUSTER_NEBULA, 17: BRIGHT_NEBULA,
    18: SNR, 19: BRIGHT_NEBULA, 20: BRIGHT_NEBULA, 21: QUASAR, 22: QUASAR, 23: DARK_NEBULA,
    24: ONE_STAR, 25: QUASAR, 26: PLANETARY, 27: PLANETARY, 28: ONE_STAR, 29: ONE_STAR, 30: ONE_STAR,
    31: SNR, 32: SNR, 33: GALAXY_CLUSTER, 34: NEBULA_IN_GALAXY, 35: OPEN_CLUSTER, 36: NONEXISTENT,
}
# Clusters and nebulae inside the Magellanic Clouds and inside other galaxies have types of their own.
IN_LMC = {CLUSTER_NEBULA: 10, BRIGHT_NEBULA: 11, GLOBULAR: 12, OPEN_CLUSTER: 13}
IN_SMC = {CLUSTER_NEBULA: 18, BRIGHT_NEBULA: 19, GLOBULAR: 20, OPEN_CLUSTER: 21}
IN_GALAXY = {CLUSTER_NEBULA: 7, BRIGHT_NEBULA: 8, GLOBULAR: 9}
LMC = (math.radians(80.894), math.radians(-69.756), math.radians(5.5))
SMC = (math.radians(13.187), math.radians(-72.829), math.radians(2.5))
MAGELLANIC_KPC = (30.0, 80.0)      # distances that place an object in one of the Clouds
EXTRAGALACTIC_KPC = 250.0          # beyond the Milky Way's globular clusters
DOUBLE_STARS = {40}                # Messier numbers of double stars the source calls stars


class Source:
    """One object of the source catalogue."""


def read_catalogue(path):
    """All objects of the gzip-compressed Qt data stream (big-endian, UTF-16BE strings)."""
    data = gzip.decompress(open(path, 'rb').read())
    pos = 0

    def take(fmt):
        nonlocal pos
        value = struct.unpack_from(fmt, data, pos)
        pos += struct.calcsize(fmt)
        return value

    def text():
        nonlocal pos
        (size,) = take('>I')
        if size == 0xFFFFFFFF:
            return ''
        if size > 4096 or pos + size > len(data):
            raise ValueError('DSO catalogue string of %d bytes' % size)
        value = data[pos:pos + size].decode('utf-16-be')
        pos += size
        return value

    version, edition = text(), text()
    if version != '3.16':
        raise ValueError('unexpected DSO catalogue version %r' % version)
    objects = []
    while pos < len(data):
        o = Source()
        o.id, o.ra, o.dec, o.bmag, o.vmag, o.kind = take('>Iddddi')
        o.morphology = text()
        o.major, o.minor, o.pa = take('>ddi')
        o.redshift, _, _, _, o.distance, _ = take('>6d')
        numbers = dict(zip(NUMBER_FIELDS, take('>14I')))
        numbers['Ced'] = text()
        numbers.update(zip(NUMBER_FIELDS_2, take('>2I')))
        for field in TEXT_FIELDS_2:
            numbers[field] = text()
        numbers.update(zip(NUMBER_FIELDS_3, take('>5I')))
        o.numbers = {k: str(v).strip() for k, v in numbers.items() if v not in (0, '')}
        objects.append(o)
    return objects


def designations(o):
    """The object's designations, most familiar catalogue first."""
    return [fmt % o.numbers[field] for field, fmt in CATALOGUES if field in o.numbers]


def _key(prefix, ident):
    """A lookup key for a designation as the name and outline files write it ("SH2 275", "SH 2-275")."""
    prefix = prefix.upper().replace(' ', '')
    ident = ident.strip().upper()
    if prefix == 'SH' and ident.startswith('2-'):
        prefix, ident = 'SH2', ident[2:]
    return prefix + ' ' + ident


def lookup_keys(o):
    keys = [_key(field, value) for field, value in o.numbers.items()]
    keys.append(str(o.id))
    return keys


def read_names(path):
    """(key, name, popularity) for each name line; popularity is the count of sources listed."""
    out = []
    for line in open(path, encoding='utf-8'):
        if line.startswith('#') or len(line) < 21:
            continue
        prefix, ident, rest = line[0:5].strip(), line[5:20].strip(), line[20:]
        m = re.match(r'\s*_\("(.*?)"\)\s*(?:#\s*(.*))?$', rest)
        if not m:
            continue
        sources = [s for s in (m.group(2) or '').split(',') if s.strip()]
        key = _key(prefix, ident) if prefix else ident
        out.append((key, m.group(1), len(sources)))
    return out


def read_outlines(path):
    """Outlines as (key, [(ra, dec)...]) with RA in hours and Dec in degrees, J2000."""
    outlines, current = [], None
    for line in open(path, encoding='ascii'):
        fields = line.split()
        if len(fields) < 3 or line.startswith('#'):
            continue
        point = (math.radians(float(fields[0]) * 15.0), math.radians(float(fields[1])))
        if fields[2] == 'start':
            label = ' '.join(fields[3:])
            prefix, _, ident = label.rpartition(' ')
            current = (_key(prefix, ident) if prefix else ident, [point])
            outlines.append(current)
        elif current is not None:
            current[1].append(point)
    return outlines


def _inside(o, cloud):
    ra, dec, radius = cloud
    return astro.angular_distance(o.ra, o.dec, ra, dec) < radius


def program_type(o):
    kind = TYPE_FROM_SOURCE.get(o.kind, NONEXISTENT)
    if o.numbers.get('M') and int(o.numbers['M']) in DOUBLE_STARS:
        return TWO_STARS
    magellanic = o.distance == 0 or MAGELLANIC_KPC[0] < o.distance < MAGELLANIC_KPC[1]
    if magellanic and kind in IN_LMC and _inside(o, LMC):
        return IN_LMC[kind]
    if magellanic and kind in IN_SMC and _inside(o, SMC):
        return IN_SMC[kind]
    if o.distance > EXTRAGALACTIC_KPC and kind in IN_GALAXY:
        return IN_GALAXY[kind]
    return kind


def _magnitude(o):
    for mag in (o.vmag, o.bmag):
        if -30 < mag < 50:
            return mag
    return None


def _axis(degrees):
    """(value x 10, unit): arcseconds below 1', arcminutes below 5 degrees, else degrees."""
    if degrees <= 0:
        return NONE, b'm'
    if degrees < 1 / 60.0:
        return int(math.floor(degrees * 36000 + 0.5)), b's'
    if degrees < 5:
        return int(math.floor(degrees * 600 + 0.5)), b'm'
    return int(math.floor(degrees * 10 + 0.5)), b'd'


def surface_brightness(magnitude, major_deg, minor_deg):
    """Mean surface brightness, magnitudes per square arcminute, of an elliptical object."""
    minor_deg = minor_deg if minor_deg > 0 else major_deg
    area = math.pi / 4.0 * (major_deg * 60.0) * (minor_deg * 60.0)
    return magnitude + 2.5 * math.log10(area)


def _classification(morphology):
    text = to_ascii(morphology).strip()
    if len(text) > 11:
        text = text[:11].rstrip(' ,;+')
    return text


def record(o):
    mag = _magnitude(o)
    kind = program_type(o)
    major, major_unit = _axis(o.major)
    minor, minor_unit = _axis(o.minor if o.minor > 0 else 0)
    sb = NONE
    if mag is not None and o.major > 0 and kind != DARK_NEBULA:
        sb = int(math.floor(surface_brightness(mag, o.major, o.minor) * 10 + 0.5))
    pa = o.pa % 360 if o.major > 0 and 0 < o.minor < o.major else NONE
    names = designations(o)
    return RECORD.pack(pack_radec(o.ra, o.dec),
                       NO_MAGNITUDE if mag is None else int(math.floor(mag * 10 + 0.5)),
                       sb, major, major_unit, minor, minor_unit, pa, kind,
                       fixed_text(_classification(o.morphology), 12), NONE, NONE,
                       fixed_text('', 56), fixed_text('', 87),
                       fixed_text(names[0] if names else '', 19),
                       fixed_text(names[1] if len(names) > 1 else '', 19))


def _sort_key(o):
    names = [(i, field) for i, (field, _) in enumerate(CATALOGUES) if field in o.numbers]
    if not names:
        return (len(CATALOGUES), 0, '', o.id)
    rank, field = names[0]
    value = o.numbers[field]
    return (rank, int(value) if value.isdigit() else 1 << 30, value, o.id)


ELLIPSE_MIN_DEG = 20 / 60.0      # galaxies this large get their ellipse as an outline
ELLIPSE_POINTS = 36


def ellipse(o):
    """The outline of a galaxy that the source gives none: its catalogue ellipse, closed."""
    a, b = math.radians(o.major) / 2, math.radians(o.minor if o.minor > 0 else o.major) / 2
    theta = math.radians(o.pa)
    centre = astro.unit_vector(o.ra, o.dec)
    east = (-math.sin(o.ra), math.cos(o.ra), 0.0)
    north = (-math.sin(o.dec) * math.cos(o.ra), -math.sin(o.dec) * math.sin(o.ra), math.cos(o.dec))
    points = []
    for k in range(ELLIPSE_POINTS + 1):
        t = 2 * math.pi * (k % ELLIPSE_POINTS) / ELLIPSE_POINTS
        x = a * math.cos(t) * math.sin(theta) + b * math.sin(t) * math.cos(theta)     # east
        y = a * math.cos(t) * math.cos(theta) - b * math.sin(t) * math.sin(theta)     # north
        points.append(astro.vector_radec(tuple(centre[i] + x * east[i] + y * north[i] for i in range(3))))
    return points


def build(stellarium, report):
    folder = stellarium + '/nebulae/default/'
    objects = read_catalogue(folder + 'catalog.dat')
    names = read_names(folder + 'names.dat')
    outlines = read_outlines(folder + 'outlines.dat')
    by_key = {}
    for o in objects:
        for key in lookup_keys(o):
            by_key.setdefault(key, o)
    named_ids = {id(by_key[k]) for k, _, _ in names if k in by_key}
    outlined_ids = {id(by_key[k]) for k, _ in outlines if k in by_key}
    kept = [o for o in objects
            if any(f not in WEAK_CATALOGUES for f in o.numbers) or id(o) in named_ids or id(o) in outlined_ids]
    kept.sort(key=_sort_key)
    index = {id(o): i for i, o in enumerate(kept)}
    if len(kept) > 32767:
        raise ValueError('outline headers hold a 16-bit object index')

    # Common names: per object the name most sources use; objects without any designation first,
    # as the name is all the chart can call them, then by that popularity and brightness.
    best = {}
    for key, name, popularity in names:
        o = by_key.get(key)
        if o is not None and id(o) in index and len(name) <= 127:
            i = index[id(o)]
            if i not in best or popularity > best[i][1]:
                best[i] = (name, popularity)

    def name_rank(i):
        mag = _magnitude(kept[i])
        return (bool(designations(kept[i])), -best[i][1], 99 if mag is None else mag, i)

    chosen = sorted(sorted(best, key=name_rank)[:NAME_SLOTS])

    # Outlines: the blocks of one object become one outline, each block a new line.
    merged = {}
    for key, points in outlines:
        o = by_key.get(key)
        if o is None:
            continue
        if points[0] != points[-1]:
            points = points + [points[0]]       # the source draws each block as a closed loop
        merged.setdefault(index[id(o)], []).append(points)
    derived = 0
    for o in sorted((o for o in kept if program_type(o) == GALAXY and o.major >= ELLIPSE_MIN_DEG
                     and index[id(o)] not in merged), key=lambda o: (-o.major, index[id(o)])):
        if len(merged) >= OUTLINE_SLOTS:
            break
        merged[index[id(o)]] = [ellipse(o)]
        derived += 1
    outline_blocks = []
    for i in sorted(merged):
        pts = [pack_flagged(0 if k == 0 else 1, ra, dec)
               for block in merged[i] for k, (ra, dec) in enumerate(block)]
        header1 = FLAGGED_POINT.pack(0, 0, 0, i, 0, 0, 0)
        header2 = FLAGGED_POINT.pack(0, 0, 0, len(pts), 0, 0, 0)
        outline_blocks.append(header1 + header2 + b''.join(pts))

    report['deep-sky objects'] = len(kept)
    report['deep-sky objects with NGC, IC, M or C'] = sum(1 for o in kept if any(f in o.numbers for f in ('NGC', 'IC', 'M', 'C')))
    report['deep-sky common names'] = len(chosen)
    report['deep-sky outlines'] = len(outline_blocks)
    report['deep-sky outlines drawn from the axes'] = derived
    report['deep-sky outline points'] = sum((len(b) - 18) // 9 for b in outline_blocks)
    return {
        'Deep-Sky Objects.dat': struct.pack('<i', len(kept)) + b''.join(record(o) for o in kept),
        'Names.txt': name_list([(i, best[i][0]) for i in chosen]),
        'Outlines.dat': b''.join(outline_blocks),
    }
