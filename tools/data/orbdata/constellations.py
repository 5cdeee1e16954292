"""Constellation boundaries, figures, English names and label points.

Boundaries come as interpolated J2000 points along each side; the program wants the corners at
B1875.0, the equinox the boundaries were drawn in. Precessed back, every corner lands within
0.05 s of time and 0.04" of a whole second, so the corners are rounded to those published values
and the sides become exact meridians and parallels again.
"""
import json
import math
import struct

from . import astro
from .formats import pack_radec, unicode_text

# Index order: alphabetical by Latin name, Serpens in two parts (75 Caput, 76 Cauda).
ABBREVIATIONS = (
    'And Ant Aps Aqr Aql Ara Ari Aur Boo Cae Cam Cnc CVn CMa CMi Cap Car Cas Cen Cep Cet Cha Cir Col '
    'Com CrA CrB Crv Crt Cru Cyg Del Dor Dra Equ Eri For Gem Gru Her Hor Hya Hyi Ind Lac Leo LMi Lep '
    'Lib Lup Lyn Lyr Men Mic Mon Mus Nor Oct Oph Ori Pav Peg Per Phe Pic Psc PsA Pup Pyx Ret Sge Sgr '
    'Sco Scl Sct Ser Ser Sex Tau Tel Tri TrA Tuc UMa UMi Vel Vir Vol Vul').split()
assert len(ABBREVIATIONS) == 89
COUNT = 89
SERPENS_CAPUT = 75
SERPENS_CAUDA = 76
ZODIAC = frozenset((3, 6, 11, 15, 37, 45, 48, 65, 71, 72, 78, 86))
FIGURE_ZODIAC_FLAG = 0x31     # any value but '0' keeps the line in zodiac-only mode
FIGURE_OTHER_FLAG = 0x30      # '0': hidden in zodiac-only mode

BOUNDARY_RECORD = struct.Struct('<ddddBB')

# English names: the English meaning of every Latin name that is a common noun (the source leaves
# a few in Latin); the names of mythological persons stay as they are.
ENGLISH_NAME_FIXES = {
    'UMa': 'Great Bear', 'UMi': 'Little Bear', 'Cir': 'Compasses', 'Pyx': 'Compass',
    'Aqr': 'Water Bearer', 'Cap': 'Sea Goat', 'Cha': 'Chameleon', 'Eri': 'River',
    'Hyi': 'Little Water Snake', 'Men': 'Table Mountain', 'Oph': 'Serpent Bearer',
}
SERPENS_ENGLISH = {SERPENS_CAPUT: "Serpent's Head", SERPENS_CAUDA: "Serpent's Tail"}

# Serpens Caput lies west of Ophiuchus, Cauda east of it; no part of either comes near 17h.
SERPENS_SPLIT_RA = math.radians(17 * 15)

_INDEX_BY_ABBREV = {a.upper(): i for i, a in enumerate(ABBREVIATIONS) if a != 'Ser'}


def is_abbreviation(abbrev):
    return abbrev.upper() in _INDEX_BY_ABBREV or abbrev.upper() == 'SER'


def index_of(abbrev, ra=None):
    """ConstellationIndex of an abbreviation; Serpens needs the J2000 right ascension to split."""
    key = abbrev.upper()
    if key == 'SER':
        if ra is None:
            raise ValueError('Serpens needs a position')
        return SERPENS_CAPUT if astro.normalize(ra) < SERPENS_SPLIT_RA else SERPENS_CAUDA
    return _INDEX_BY_ABBREV[key]


# ---------------------------------------------------------------------------- boundaries

def _round_corner(ra, dec):
    """A B1875 corner rounded to whole seconds of time and of arc."""
    ra_s = math.floor(ra * 12.0 / math.pi * 3600.0 + 0.5) % 86400
    dec_s = math.floor(math.degrees(dec) * 3600.0 + 0.5)
    return ra_s * math.pi / 43200.0, math.radians(dec_s / 3600.0)


def read_boundaries(path):
    """Boundary sides from the interpolated J2000 file: ((ra1, dec1), (ra2, dec2), side1, side2).

    Each record is "n ra dec ... 2 NAME1 NAME2" with n points, RA in hours and Dec in degrees;
    SER1 and SER2 name the two parts of Serpens.
    """
    tokens = open(path, encoding='ascii').read().split()
    to_1875 = astro.precession_matrix(astro.J2000, astro.B1875)
    names = {a.upper(): i for i, a in enumerate(ABBREVIATIONS) if a != 'Ser'}
    names['SER1'] = SERPENS_CAPUT
    names['SER2'] = SERPENS_CAUDA
    sides, p = [], 0
    while p < len(tokens):
        n = int(tokens[p])
        if not 2 <= n <= 1000:
            raise ValueError('boundary record with %d points' % n)
        pts = [(float(tokens[p + 1 + 2 * i]), float(tokens[p + 2 + 2 * i])) for i in range(n)]
        p += 1 + 2 * n
        if tokens[p] != '2':
            raise ValueError('boundary record without two neighbours')
        side1, side2 = names[tokens[p + 1]], names[tokens[p + 2]]
        p += 3
        ends = []
        for ra_h, dec_d in (pts[0], pts[-1]):
            ends.append(_round_corner(*astro.apply_matrix(to_1875, math.radians(ra_h * 15), math.radians(dec_d))))
        (ra1, dec1), (ra2, dec2) = ends
        if ra1 != ra2 and dec1 != dec2:
            raise ValueError('boundary side %s-%s is neither a meridian nor a parallel' % (tokens[p - 2], tokens[p - 1]))
        sides.append(((ra1, dec1), (ra2, dec2), side1, side2))
    return sides


def boundaries_file(sides):
    out = [struct.pack('<i', len(sides))]
    for (ra1, dec1), (ra2, dec2), s1, s2 in sides:
        out.append(BOUNDARY_RECORD.pack(ra1, dec1, ra2, dec2, s1, s2))
    return b''.join(out)


def read_boundaries_file(data):
    count = struct.unpack_from('<i', data, 0)[0]
    if count < 0 or 4 + count * BOUNDARY_RECORD.size != len(data):
        raise ValueError('boundary file size does not match its count')
    return [BOUNDARY_RECORD.unpack_from(data, 4 + k * BOUNDARY_RECORD.size) for k in range(count)]


def _ra_offset(a, b):
    """How far b lies east of a, in [0, 2 pi)."""
    return astro.normalize(b - a)


def constellation_at(sides, ra, dec):
    """ConstellationIndex of a B1875 position, found from the boundary sides alone.

    Rays go north, south, east and west from the point; the first side each ray crosses separates
    the point's constellation from a neighbour, and the second crossing names that neighbour, so
    what the first crossing has beyond the second is the point's own. The rays' answers must agree.
    Returns None when they do not (which the checks report).
    """
    crossings = {'n': [], 's': [], 'e': [], 'w': []}
    for ra1, dec1, ra2, dec2, s1, s2 in sides:
        if dec1 == dec2:
            width = _ra_offset(ra1, ra2)
            start, span = (ra1, width) if width <= math.pi else (ra2, 2 * math.pi - width)
            if _ra_offset(start, ra) < span:
                if dec1 > dec:
                    crossings['n'].append((dec1 - dec, {s1, s2}))
                elif dec1 < dec:
                    crossings['s'].append((dec - dec1, {s1, s2}))
        elif min(dec1, dec2) <= dec < max(dec1, dec2):
            east = _ra_offset(ra, ra1)
            if east > 0:
                crossings['e'].append((east, {s1, s2}))
                crossings['w'].append((2 * math.pi - east, {s1, s2}))
    answer = None
    for hits in crossings.values():
        if not hits:
            continue
        hits.sort(key=lambda h: h[0])
        mine = set(hits[0][1])
        if len(hits) > 1 and len(mine - hits[1][1]) == 1:
            mine -= hits[1][1]
        answer = mine if answer is None else answer & mine
    return answer.pop() if answer and len(answer) == 1 else None


# ---------------------------------------------------------------------------- figures, names, labels

def _d3_features(path):
    return json.load(open(path, encoding='utf-8'))['features']


def _lonlat(point):
    lon, lat = point
    return astro.normalize(math.radians(lon)), math.radians(lat)


def _feature_index(feature, ra):
    return index_of(feature['id'], ra)


def read_figures(path):
    """Figure lines from the d3 line file: (index, (ra1, dec1), (ra2, dec2)) in constellation order."""
    segments = []
    for feature in _d3_features(path):
        lines = feature['geometry']['coordinates']
        points = [_lonlat(p) for line in lines for p in line]
        mean_ra = astro.vector_radec(tuple(sum(c) for c in zip(*(astro.unit_vector(*p) for p in points))))[0]
        index = _feature_index(feature, mean_ra)
        for line in lines:
            for a, b in zip(line, line[1:]):
                segments.append((index, _lonlat(a), _lonlat(b)))
    segments.sort(key=lambda s: s[0])     # stable: file order within a constellation
    return segments


def figures_file(segments):
    out = [struct.pack('<i', len(segments))]
    for index, a, b in segments:
        flag = FIGURE_ZODIAC_FLAG if index in ZODIAC else FIGURE_OTHER_FLAG
        out.append(pack_radec(*a) + pack_radec(*b) + bytes([flag]))
    return b''.join(out)


def read_english_names(path):
    names = [None] * COUNT
    for feature in _d3_features(path):
        ra = _lonlat(feature['geometry']['coordinates'])[0]
        index = _feature_index(feature, ra)
        name = ENGLISH_NAME_FIXES.get(feature['id'], feature['properties']['en']).replace('\u2005', ' ')
        names[index] = SERPENS_ENGLISH.get(index, name)
    if None in names:
        raise ValueError('constellation without an English name: %d' % names.index(None))
    return names


def _sexagesimal(text):
    return int(text[0:2]) + int(text[2:4]) / 60.0 + int(text[4:6]) / 3600.0


def read_label_points(path):
    """Label points of the western sky culture: RA hhmmss, Dec sddmmss, abbreviation, name."""
    points = [None] * COUNT
    serpens = {'SCP': SERPENS_CAPUT, 'SCD': SERPENS_CAUDA}
    culture = None
    for line in open(path, encoding='utf-8'):
        if line.startswith('C '):
            culture = line[2:].strip()
            continue
        if culture != 'Western' or len(line) < 16:
            continue
        ra = math.radians(15 * _sexagesimal(line[0:6]))
        dec = math.radians(_sexagesimal(line[7:13]) * (-1 if line[6] == '-' else 1))
        abbrev = line[13:16].strip().upper()
        if abbrev in serpens:
            points[serpens[abbrev]] = (ra, dec)
        elif abbrev in _INDEX_BY_ABBREV:
            points[_INDEX_BY_ABBREV[abbrev]] = (ra, dec)
    if None in points:
        raise ValueError('constellation without a label point: %d' % points.index(None))
    return points


LABEL_GRID_DEG = 0.5


def inside_label_point(sides, index):
    """A J2000 label point well inside constellation `index`: of the points of a half-degree grid
    (B1875) that lie in it, the one farthest from its boundary."""
    own = [(ra1, dec1, ra2, dec2) for ra1, dec1, ra2, dec2, s1, s2 in sides if index in (s1, s2)]
    ref = own[0][0]
    ras = [ref + (astro.normalize(r - ref + math.pi) - math.pi) for a in own for r in (a[0], a[2])]
    decs = [d for a in own for d in (a[1], a[3])]
    edge = []
    for ra1, dec1, ra2, dec2 in own:
        span = astro.normalize(ra2 - ra1 + math.pi) - math.pi
        steps = max(1, int(max(abs(span) * math.cos(dec1), abs(dec2 - dec1)) / math.radians(LABEL_GRID_DEG / 2)))
        edge += [(ra1 + span * k / steps, dec1 + (dec2 - dec1) * k / steps) for k in range(steps + 1)]
    step = math.radians(LABEL_GRID_DEG)
    best = None
    dec = min(decs) + step / 2
    while dec < max(decs):
        ra = min(ras) + step / 2
        while ra < max(ras):
            if constellation_at(sides, astro.normalize(ra), dec) == index:
                clearance = min(astro.angular_distance(ra, dec, e_ra, e_dec) for e_ra, e_dec in edge)
                if best is None or clearance > best[0]:
                    best = (clearance, astro.normalize(ra), dec)
            ra += step / max(math.cos(dec), 0.1)
        dec += step
    if best is None:
        raise ValueError('no grid point inside constellation %d' % index)
    return astro.apply_matrix(astro.precession_matrix(astro.B1875, astro.J2000), best[1], best[2])


def labels_inside(points, sides, report):
    """The label points, each moved inside its own constellation where the source puts it outside
    (the source's Serpens Cauda label lies in Ophiuchus)."""
    to_1875 = astro.precession_matrix(astro.J2000, astro.B1875)
    out, moved = [], []
    for k, (ra, dec) in enumerate(points):
        if constellation_at(sides, *astro.apply_matrix(to_1875, ra, dec)) != k:
            ra, dec = inside_label_point(sides, k)
            moved.append(ABBREVIATIONS[k] + (' Cauda' if k == SERPENS_CAUDA else ' Caput' if k == SERPENS_CAPUT else ''))
        out.append((ra, dec))
    report['constellation labels moved inside their constellation'] = ', '.join(moved) or 'none'
    return out


def coordinate_lines(points):
    """Label points in fixed columns: "hhh mmm sdd° mm′" rounded to whole minutes."""
    lines = []
    for ra, dec in points:
        ra_min = math.floor(astro.normalize(ra) * 12.0 / math.pi * 60.0 + 0.5) % 1440
        dec_min = math.floor(abs(math.degrees(dec)) * 60.0 + 0.5)
        sign = '-' if dec < 0 and dec_min else '+'
        lines.append('%02dh %02dm %s%02d\u00b0 %02d\u2032' % (ra_min // 60, ra_min % 60, sign, dec_min // 60, dec_min % 60))
    return lines


def read_coordinate_lines(lines):
    points = []
    for line in lines:
        ra = (int(line[0:2]) + int(line[4:6]) / 60.0) * math.pi / 12.0
        dec = math.radians(int(line[9:11]) + int(line[13:15]) / 60.0)
        points.append((ra, -dec if line[8] == '-' else dec))
    return points


def build(stellarium, kstars, d3, report):
    """All four constellation files: name -> bytes; also the boundary sides for later checks."""
    sides = read_boundaries(stellarium + '/data/constellation_boundaries.dat')
    figures = read_figures(d3 + '/data/constellations.lines.json')
    names = read_english_names(d3 + '/data/constellations.json')
    flat = [(a[0], a[1], b[0], b[1], s1, s2) for a, b, s1, s2 in sides]
    labels = labels_inside(read_label_points(kstars + '/cnames.dat'), flat, report)
    files = {
        'Boundaries.dat': boundaries_file(sides),
        'Figures.dat': figures_file(figures),
        'Names.txt': unicode_text(names),
        'Coordinates.txt': unicode_text(coordinate_lines(labels)),
    }
    return files
