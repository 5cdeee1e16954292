"""What a conversion changes in the data folder it replaces, record by record and value by value.

The converter reads the folder's files into memory before it writes (`snapshot`) and, once the
new files are written, compares the two (`compare`): deep-sky objects matched by designation,
stars by Hipparcos number or by place and magnitude, the other files by their records. Every
member of a record is compared as stored, not as the listing writes it, so that no changed value
goes unlisted (DSO_RECORD_MEMBERS: NGC 172's minor axis of 23.2" and 23.5" are 0.39' both). Each
changed value that a second source has (a source the converter takes no value from; it may keep a
record's own value that one supports, second.py) is judged against it: "better" where the new
value lies nearer to it than the old one by more than the tolerance, "worse" where it lies farther
by more, "same" otherwise. The report never refuses a
change by itself: a reviewer reads the changes it calls worse. `summary_lines` gives the counts
by file, kind and field; `listing_text` one change per line, the worse ones first.

Deep-sky magnitudes and sizes are judged against the published tables of the reference fixtures
first, then against Steinicke's Revised NGC and IC Catalogue (revised_ngcic.txt: an independent
compilation of every NGC object's B, V and size; a component's row only where it is the galaxy
OpenNGC gives that letter), then RC3 for the galaxies the converter judges with it, then
d3-celestial's Messier list and SAC. A galaxy's B from the revised catalogue allows for the
galaxy's colour: a V up to 1.0 brighter than the B is as near to it as the B itself. A galaxy's
shape, its axis ratio (minor / major), is judged against the Revised NGC/IC's and RC3's.
"""
import collections
import fractions
import json
import math
import os
import struct
import sys

from . import astro, constellations, dsorecord, galaxies, openngc, reference, second, stars, verify
from .formats import read_name_list, read_unicode_lines, unpack_flagged, unpack_radec
from .usercatalogs import LOCATION_RECORD

MAGNITUDE_TOLERANCE = 0.3         # mag: a change this much nearer to or farther from the second source is none
GALAXY_MAGNITUDE_TOLERANCE = 0.5  # galaxies' total magnitudes differ so much between the catalogues' photometry
SIZE_TOLERANCE = math.log(1.5)    # a factor of 1.5 in a size, likewise (catalogues' sizes of one object differ so)
GALAXY_SIZE_TOLERANCE = math.log(1.15)   # and in a galaxy's major axis, as far as two catalogues' D25 of one galaxy
                                         # differ (the converter takes OpenNGC's where the Revised NGC/IC agrees so)
SHAPE_TOLERANCE = math.log(1.25)  # a factor of 1.25 in a galaxy's axis ratio (minor / major), as far as two
                                  # catalogues' ratios of one galaxy differ
DSO_PLACE_ARCSEC = 1.0            # records that no designation pairs are one object's within this (a move of any size
                                  # of a paired record is listed)
STAR_MATCH_ARCSEC = 1.0           # a star without a Hipparcos number is the same star within this
STAR_MATCH_MAG = 0.5              # and within this in V
STAR_SAME_PLACE_ARCSEC = 0.1      # or at this place, whatever its V
COMPONENT_ARCSEC = 60.0           # components of one Hipparcos entry are paired by place within this
REFERENCE_STAR_ARCSEC = 3.0       # a reference star is the record's within this (the photometry check's reach)
PHOTOMETRY_LIMIT = 8.0            # the photometry reference holds the stars brighter than V 8
RECORD_JUDGED_LIMIT = PHOTOMETRY_LIMIT - STAR_MATCH_MAG   # a record added or removed is judged only where its
                                  # star would be in the reference with any light it may have
SAME_BAND_MAG = 0.05              # a new magnitude this close to OpenNGC's J, H or K (and not its V or B) is one
FAR_FROM_VISUAL_MAG = 1.5         # a new magnitude farther than this from both OpenNGC's V and B is of another
                                  # kind, or is one of the older values that the release corrects
GALAXY_B_ALLOWANCE = 1.0          # mag: a galaxy's V lies up to this much brighter than its B (B-V of galaxies
                                  # 0.5-1.0), so a V that much brighter than a second source's B is no farther
                                  # from it than the B

STARS = 'Stars'
DEEP_SKY = 'Deep-Sky Objects'
STAR_FILES = ('Stars/Stars.dat', 'Stars/Hipparcos Numbers.dat', 'Stars/Henry Draper Numbers.dat',
              'Stars/Spectral Types.dat', 'Stars/Names.txt', 'Stars/Bayer Letters.dat', 'Stars/Flamsteed Numbers.dat')
DSO_FILES = ('Deep-Sky Objects/Deep-Sky Objects.dat', 'Deep-Sky Objects/Names.txt', 'Deep-Sky Objects/Outlines.dat')

# The fields compared, in the order of the table and the listing, with their column heads.
DSO_FIELDS = (('kind', 'retyped'), ('magnitude', 'mag'), ('surface brightness', 'SB'), ('major axis', 'major'),
              ('minor axis', 'minor'), ('axis ratio', 'ratio'),
              ('position angle', 'PA'), ('place', 'place'), ('designations', 'desig'),
              ('classification', 'class'), ('notes', 'notes'), ('star count', 'stars'), ('star magnitude', 'star'),
              ('description', 'descr'), ('common name', 'name'), ('outline', 'outline'))
# The members of a deep-sky record (dsorecord.RECORD's, by their place in it) that each field of the
# listing shows. Every member belongs to a field, so that no changed value of a record goes unlisted;
# the axis ratio follows from the axes, the common name and the outline from the side files.
DSO_RECORD_MEMBERS = {'place': (0,), 'magnitude': (1,), 'surface brightness': (2,), 'major axis': (3, 4),
                      'minor axis': (5, 6), 'position angle': (7,), 'kind': (8,), 'classification': (9,),
                      'star count': (10,), 'star magnitude': (11,), 'description': (12,), 'notes': (13,),
                      'designations': (14, 15)}
DSO_TEXT_MEMBERS = frozenset((9, 12, 13, 14, 15))     # texts to their closing zero
assert sorted(i for members in DSO_RECORD_MEMBERS.values() for i in members) == list(
    range(len(dsorecord.RECORD.unpack(bytes(dsorecord.RECORD.size))))), 'a record member no field lists'
assert set(DSO_RECORD_MEMBERS) <= {field for field, _ in DSO_FIELDS}
AXIS_UNITS = {b's': '"', b'm': "'", b'd': '\N{DEGREE SIGN}'}     # the units a record's axes are stored in
STAR_FIELDS = (('V', 'V'), ('B-V', 'B-V'), ('place', 'place'), ('proper motion', 'motion'), ('parallax', 'plx'),
               ('HIP', 'HIP'), ('HD', 'HD'), ('spectral type', 'spectral'), ('name', 'name'), ('Bayer', 'Bayer'),
               ('Flamsteed', 'Flamst'))
RECORD_FIELD = 'record'           # the field of a record added or removed
JUDGED_FIELDS = {DEEP_SKY: ('magnitude', 'major axis', 'minor axis', 'axis ratio', 'position angle', 'classification'),
                 STARS: ('V', 'B-V', RECORD_FIELD)}
VERDICTS = ('better', 'same', 'worse')


class Change:
    """One changed value: the file group, the record's kind and key, the field, the old and new
    value as text ('-' for none), the second source's value as text ('' without one) and the
    verdict ('better', 'same', 'worse' or ''); `band` what OpenNGC's release says of a new deep-sky
    magnitude: the infrared band (J, H or K) it is, 'far' where it lies far from both its V and B,
    else ''. `order` sorts the listing."""
    __slots__ = ('group', 'kind', 'key', 'field', 'old', 'new', 'reference', 'verdict', 'band', 'order')

    def __init__(self, group, kind, key, field, old, new, reference='', verdict='', order=()):
        self.group, self.kind, self.key, self.field = group, kind, key, field
        self.old, self.new, self.reference, self.verdict, self.order = old, new, reference, verdict, order
        self.band = ''

    def line(self):
        return ' | '.join((self.verdict or '-', self.group, self.kind or '-', self.key, self.field, self.old, self.new,
                           self.reference or '-'))


class Result:
    """What `compare` found: the changes, the deep-sky objects' and stars' record counts (old, new)
    where they changed, the groups and files found unchanged, and whether there was an earlier
    folder to compare with."""
    def __init__(self):
        self.changes = []
        self.counts = {}
        self.unchanged = []
        self.compared = False


# ---------------------------------------------------------------------------- reading the folders

def snapshot(root):
    """relative path -> bytes of every file below `root` (none when the folder does not exist),
    so the folder can be compared after the converter has replaced it. Hidden files are left out."""
    files = {}
    if not os.path.isdir(root):
        return files
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith('.'))
        for name in sorted(names):
            if name.startswith('.'):
                continue
            path = os.path.join(folder, name)
            with open(path, 'rb') as f:
                files[os.path.relpath(path, root).replace(os.sep, '/')] = f.read()
    return files


def _arcsec(ra1, dec1, ra2, dec2):
    return math.degrees(astro.angular_distance(ra1, dec1, ra2, dec2)) * 3600.0


def _place_text(ra, dec):
    return '%.5f %+.5f' % (math.degrees(ra), math.degrees(dec))


# ---------------------------------------------------------------------------- second sources

class References:
    """The second sources. `deep_sky` maps a designation as the catalogue writes it to a dict of
    field -> (value, text[, band[, rank]]) for 'magnitude', 'major axis' and 'minor axis' (axes in
    arcmin; band REVISED_B or REVISED_GALAXY_B for a magnitude that is a B of the revised NGC, rank
    the source's place in the order of preference, 0 when not given);
    `openngc` maps a designation to OpenNGC's release entry, shown beside a magnitude for its
    bands; `photometry` holds (ra, dec, V, B-V or None) of the reference stars (radians)."""

    def __init__(self, deep_sky=None, photometry=(), openngc_entries=None):
        self.deep_sky = deep_sky or {}
        self.openngc = openngc_entries or {}
        self.star_values = list(photometry)
        self.star_grid = reference.PlaceGrid((k, s[0], s[1]) for k, s in enumerate(self.star_values))

    def star_near(self, ra, dec):
        """(V, B-V or None, distance) of the reference star nearest the place within 3", or None."""
        found = self.star_grid.near(ra, dec, REFERENCE_STAR_ARCSEC)
        if not found:
            return None
        d, k = found[0]
        s = self.star_values[k]
        return s[2], s[3], d


# The catalogue's designations as d3-celestial writes them.
D3_LABELS = (('Sh 2-', 'Sh2 '), ('vdB-Ha ', 'VdBHa '), ('vdBH ', 'VdBH '), ('vdB ', 'VdB '), ('Abell ', 'ACO '),
             ('PN G', 'PN G '), ('SNR G', 'SNR G '))
D3_GALAXY_TYPES = frozenset(('g', 's', 's0', 'sd', 'i', 'e', 'gg'))
D3_NO_MAGNITUDE = '999'


def d3_designation(designation):
    """'Sh 2-275' -> 'Sh2 275', 'vdB 23' -> 'VdB 23', 'Abell 426' -> 'ACO 426'; others as they are."""
    for ours, theirs in D3_LABELS:
        if designation.startswith(ours):
            return theirs + designation[len(ours):]
    return designation


def deep_sky_references(d3_folder, fixtures, entries=None):
    """designation -> {field: (value, text, band, rank)} from the published tables of
    published_objects.txt (the Caldwell table, SEDS, Harris, the NGC/IC Project: V and size) and
    deep_sky.txt (V), Steinicke's Revised NGC and IC Catalogue (revised_ngcic.txt: V, else B, the
    major axis and the axis ratio), RC3 (rc3.txt: D25 and axis ratio of the galaxies the converter
    judges with it, position angle and type), the Revised NGC/IC's position angle and type, the
    Messier list of d3-celestial (messier.json, visual magnitudes and sizes)
    and d3-celestial's dsos.20.json, in that order of preference (the rank). The last is labelled
    SAC 8.1, but most of its values are those of the stellarium catalogue the converter starts
    from: it can tell a J magnitude from a visual one, not an old visual magnitude from a
    corrected one."""
    out = collections.defaultdict(dict)

    def source(rank):
        def put(designation, field, value, text, band=''):
            if designation and value is not None and field not in out[designation]:
                out[designation][field] = (value, text, band, rank)
        return put
    _published_objects(os.path.join(fixtures, 'published_objects.txt'), source(0))
    _published_values(os.path.join(fixtures, 'deep_sky.txt'), source(1))
    _revised_ngcic_values(os.path.join(fixtures, REVISED_NGCIC), source(2), entries)
    _rc3_values(os.path.join(fixtures, second.RC3), source(3))
    _revised_types(os.path.join(fixtures, REVISED_NGCIC), source(3.5), entries)
    messier_numbers = _messier_values(os.path.join(d3_folder, 'data', 'messier.json'), source(4))
    _sac_values(os.path.join(d3_folder, 'data', 'dsos.20.json'), messier_numbers, source(5))
    return dict(out)


# Steinicke's Revised NGC and IC Catalogue (version of 2009) as Observation Manager ships it, the
# NGC part: one row per entry, fields separated by ";", decimal commas. The fields read: N or I, the
# number, the component's letter and number, "*" on the main entry of a number, the status code,
# B, V, major and minor axis (arcmin).
REVISED_NGCIC = 'revised_ngcic.txt'
REVISED_FIELDS = {'catalogue': 0, 'number': 1, 'letter': 2, 'component': 3, 'main': 4, 'status': 5,
                  'B': 15, 'V': 16, 'major': 18, 'minor': 19, 'angle': 20, 'type': 21}
REVISED_ROW_FIELDS = 34             # every row of the file has this many fields
REVISED_GALAXY_STATUS = ('1', '6')  # a galaxy, a part of a galaxy (its H II region or knot)
REVISED_B, REVISED_GALAXY_B = 'B', 'galaxy B'   # a B of the revised catalogue, and a galaxy's B there
REVISED_GALAXY_VB = 'galaxy V and B'            # a galaxy's V and B there: a visual magnitude is V, else B
REVISED_NGCIC_HEADER = """\
# Wolfgang Steinicke's Revised NGC and IC Catalogue, version of 2009, as Observation Manager ships
# it (github.com/capape/observation-manager, Apache 2.0: observation-manager/observation-manager-app/
# src/main/static-resources/catalog/deepSky/NGC2009 at commit
# c1387bcbe8c6548a046cf3ef005f7b980e5cf6db, 980,958 characters, 8,448 rows, SHA-256
# 1812f3af7f7796b20856a58f8c04a3dfd16c31c1ba630082deb0adff0f738573). The file holds the NGC
# part of the catalogue only (NGC 1-7840), no IC entry. The data converter takes no value from it:
# it keeps a galaxy's own size where this catalogue supports it and not OpenNGC's, gives a galaxy
# OpenNGC's size where this catalogue agrees with OpenNGC's, holds a near-round galaxy to OpenNGC's
# position angle where this catalogue's agrees with it, and refuses a galaxy's magnitude that this
# catalogue and OpenNGC both put far fainter (tools/data/orbdata/second.py, which pins this file by
# SHA-256); the change report judges deep-sky magnitudes, major axes, position angles and galaxies'
# classifications against it, after the published tables of published_objects.txt and deep_sky.txt.
# A component's row stands for the galaxy OpenNGC gives its letter only where it can be that
# galaxy (second.same_galaxy). Written by revised_ngcic_reference in tools/data/orbdata/changes.py
# from that file.
#
# One row per main entry of an NGC number (the row the catalogue marks "*"), and one per other row
# that has a B or a V of its own (a component or a duplicate entry). Designations as the catalogue
# writes them: "NGC 224", a component by its letter ("NGC 61A") and by its number after the
# letter ("NGC 1796B-1", "NGC 61-2"). A main entry that the catalogue gives a letter is written with
# it ("NGC 2957B", main entry of NGC 2957): the record named by the bare number is not matched to
# it, as the catalogues differ on which component the number names.
#
# designation|status|B|V|major|minor axis (arcmin)|position angle (degrees)|type; a value not
# given is empty. Status: 1 galaxy, 2 bright nebula (emission, reflection, supernova remnant), 3
# planetary nebula, 4 open cluster (with or without nebula), 5 globular cluster, 6 part of a galaxy
# (H II region, knot), 7 duplicate entry (the values of the object it repeats), 8 a component that
# is an IC object, 9 star or stars, 10 not found. B and V: blue (photographic) and visual
# magnitudes; the only magnitude of a nebula, and of some clusters and stars, stands in the B
# column. Type: a galaxy's Hubble type ("SBbc", "E-S0", "S0-a"), a cluster's Trumpler class, or the
# kind of object ("PN", "OCL+EN", "*2" for a pair of stars).
"""


def _revised_number(text):
    """A number of the file ('1,70' -> '1.70'), '' for none."""
    return text.strip().replace(',', '.')


def revised_ngcic_reference(path):
    """The text of tests/fixtures/reference/revised_ngcic.txt from the catalogue file at `path`
    (NGC2009 as Observation Manager ships it): the main entries and the other rows with a B or a V,
    each designation once."""
    f = REVISED_FIELDS
    lines, seen = [], set()
    for row in open(path, encoding='utf-8').read().split('\n'):
        if not row:
            continue
        r = row.split(';')
        if len(r) != REVISED_ROW_FIELDS or r[f['catalogue']] not in ('N', 'I'):
            raise ValueError('not a row of the revised NGC/IC: %r' % row[:80])
        main = r[f['main']] == '*'
        if not main and not (r[f['B']] or r[f['V']]):
            continue
        designation = '%s %s%s%s' % ('NGC' if r[f['catalogue']] == 'N' else 'IC', r[f['number']], r[f['letter']],
                                     '-' + r[f['component']] if r[f['component']] and not main else '')
        if designation in seen:
            raise ValueError('the revised NGC/IC gives %s twice' % designation)
        seen.add(designation)
        if '|' in r[f['type']]:
            raise ValueError('a type with a "|" in the revised NGC/IC: %r' % row[:80])
        lines.append('|'.join([designation, r[f['status']]] +
                              [_revised_number(r[f[k]]) for k in ('B', 'V', 'major', 'minor', 'angle')] +
                              [r[f['type']].strip()]))
    return REVISED_NGCIC_HEADER + ''.join(line + '\n' for line in lines)


def revised_magnitude(status, b, v):
    """(value, text, band) of a row of revised_ngcic.txt for the change report: its V where it has
    one, else its B (REVISED_GALAXY_B for a galaxy, whose V may lie up to 1.0 brighter; REVISED_B
    for any other row, which the report takes as a galaxy's where the record it judges is a
    galaxy: a duplicate entry's status does not say what it repeats); for a galaxy with both, the
    pair (V, B) as REVISED_GALAXY_VB: the catalogue's visual magnitude is its V, else its B, so a
    value anywhere between the two agrees with it. None without either."""
    if v is not None and b is not None and status in REVISED_GALAXY_STATUS and b > v:
        return (v, b), 'Revised NGC/IC V %s B %s (a galaxy: anywhere from its V to its B is as near)' % (
            openngc.number_text(v), openngc.number_text(b)), REVISED_GALAXY_VB
    if v is not None:
        return v, 'Revised NGC/IC V %s' % openngc.number_text(v), ''
    if b is None:
        return None
    if status in REVISED_GALAXY_STATUS:
        return b, 'Revised NGC/IC B %s (a galaxy\'s B: a V up to %g brighter is as near)' % (
            openngc.number_text(b), GALAXY_B_ALLOWANCE), REVISED_GALAXY_B
    return b, 'Revised NGC/IC B %s (its B column; no V)' % openngc.number_text(b), REVISED_B


def _revised_rows(path, entries=None):
    """The rows of revised_ngcic.txt by designation; with OpenNGC's `entries` (designation -> entry),
    a component's under the designation of the galaxy OpenNGC gives it (second.component_rows)."""
    rows = second.read_revised_ngcic(path)
    if entries is None:
        return rows
    return dict({d: row for d, row in rows.items() if not second.is_component(d)}, **second.component_rows(rows, entries))


def _revised_ngcic_values(path, put, entries=None):
    """The magnitudes (V, else B with its band) and major axes of revised_ngcic.txt; with OpenNGC's
    `entries` (designation -> entry), a component's under the designation of the galaxy OpenNGC
    gives it (second.component_rows: the catalogues letter NGC 7436's components the other way
    round)."""
    for designation, (status, b, v, major, minor, _angle, _type) in _revised_rows(path, entries).items():
        found = revised_magnitude(status, b, v)
        if found:
            put(designation, 'magnitude', found[0], found[1], found[2])
        if major:
            put(designation, 'major axis', major, "Revised NGC/IC %s'" % openngc.number_text(major))
        if major and minor:
            ratio = openngc.axis_ratio(major, minor)
            put(designation, 'axis ratio', ratio, "Revised NGC/IC %s' x %s' (ratio %s)" % (
                openngc.number_text(major), openngc.number_text(minor), openngc.number_text(ratio)))


def _revised_types(path, put, entries=None):
    """The position angles and the galaxies' families (of a type that names one family) of
    revised_ngcic.txt, judges after RC3's: a galaxy's row under the designation of the galaxy OpenNGC
    gives it, as _revised_ngcic_values reads them."""
    for designation, row in _revised_rows(path, entries).items():
        if row.status not in second.REVISED_GALAXY_ROWS:
            continue
        if row.pa is not None and row.major:
            put(designation, 'position angle', int(row.pa), 'Revised NGC/IC %d' % row.pa)
        named = galaxies.families(row.type) - {galaxies.CLUSTER}
        if len(named) == 1:
            put(designation, 'classification', next(iter(named)), 'Revised NGC/IC %s' % row.type)


def _rc3_values(path, put):
    """The D25, axis ratios, position angles and families of rc3.txt (RC3), under the designation of
    each galaxy it has."""
    for designation, r in second.read_rc3(path).items():
        if r is None:
            continue
        if r.d25:
            put(designation, 'major axis', r.d25, "RC3 %s'" % openngc.number_text(r.d25))
        if r.d25 and r.ratio:
            put(designation, 'axis ratio', r.ratio, "RC3 ratio %s" % openngc.number_text(r.ratio))
        if r.pa is not None:
            put(designation, 'position angle', r.pa, 'RC3 %d' % r.pa)
        family = galaxies.rc3_type_family(r.type)
        if family:
            put(designation, 'classification', family, 'RC3 %s' % r.type)


def _published_objects(path, put):
    """The V magnitudes and major axes of published_objects.txt, under the designation of each row
    that has one; the sources column names the table of each value."""
    if not os.path.exists(path):
        return
    for line in open(path, encoding='utf-8'):
        fields = line.rstrip('\n').split('|')
        if line.startswith('#') or len(fields) < 12 or not fields[0]:
            continue
        source = fields[11].strip()
        try:
            put(fields[0], 'magnitude', float(fields[4]), 'published V %s (%s)' % (fields[4], source))
        except ValueError:
            pass
        try:
            put(fields[0], 'major axis', float(fields[6]), "published %s' (%s)" % (fields[6], source))
        except ValueError:
            pass


def _published_values(path, put):
    """The V magnitudes of deep_sky.txt (SEDS, RC3, Harris); its "-" and "none" are no value."""
    if not os.path.exists(path):
        return
    for line in open(path, encoding='utf-8'):
        fields = line.rstrip('\n').split('|')
        if line.startswith('#') or len(fields) < 4:
            continue
        try:
            put(fields[0], 'magnitude', float(fields[3]), 'published V %s (deep_sky.txt)' % fields[3])
        except ValueError:
            pass


def _messier_values(path, put):
    """The magnitudes and sizes of d3-celestial's Messier list, under the Messier number and the
    object's NGC or IC number; returns NGC or IC number -> Messier number."""
    numbers = {}
    if not os.path.exists(path):
        return numbers
    for f in json.load(open(path, encoding='utf-8'))['features']:
        p = f['properties']
        label = 'M %s' % f['id'][1:]
        other = p.get('desig', '').split('/')[0].strip()       # "NGC 5194/5" is M 51
        if other:
            numbers[other] = label
        major, minor = second.d3_axes(p.get('dim', ''))
        for designation in (label, other):
            put(designation, 'magnitude', float(p['mag']), 'Messier list %s (visual)' % p['mag'])
            put(designation, 'major axis', major or None, "Messier list %s'" % openngc.number_text(major))
            put(designation, 'minor axis', minor or None, "Messier list %s'" % openngc.number_text(minor))
    return numbers


def _sac_values(path, messier_numbers, put):
    """The magnitudes and sizes of d3-celestial's dsos.20.json, under its designations and the
    Messier number of the object. Dark nebulae have no magnitude there (the number is their opacity)."""
    if not os.path.exists(path):
        return
    for f in json.load(open(path, encoding='utf-8'))['features']:
        p = f['properties']
        names = [f['id']] + ([p['desig']] if p.get('desig') and p['desig'] != f['id'] else [])
        names += [messier_numbers[n] for n in names if n in messier_numbers]
        major, minor = second.d3_axes(p.get('dim', ''))
        band = 'photographic for many galaxies' if p.get('type') in D3_GALAXY_TYPES else 'visual'
        for designation in names:
            if p.get('type') != 'dn' and str(p.get('mag', D3_NO_MAGNITUDE)) != D3_NO_MAGNITUDE:
                put(designation, 'magnitude', float(p['mag']), 'SAC %s (%s; mostly the source catalogue\'s own value)' % (p['mag'], band))
            put(designation, 'major axis', major or None, "SAC %s'" % openngc.number_text(major))
            put(designation, 'minor axis', minor or None, "SAC %s'" % openngc.number_text(minor))


def reference_stars(fixtures):
    """(ra, dec, V, B-V or None) in radians of the Hipparcos photometry reference, as the
    self-check reads it (reference.read_photometry_reference: its B-V 0.00 is no colour)."""
    path = os.path.join(fixtures, 'hipparcos_photometry.txt')
    if not os.path.exists(path):
        return []
    return [s[:4] for s in reference.read_photometry_reference(path)]


def load_references(d3_folder, fixtures, openngc_folder):
    """The second sources from d3-celestial's package, the reference fixtures and the pinned
    OpenNGC release (its bands shown beside a magnitude; not a judge, the converter reads it)."""
    entries = {}
    if os.path.isdir(openngc_folder):
        entries = openngc.read_release(openngc_folder)
    return References(deep_sky_references(d3_folder, fixtures, entries or None), reference_stars(fixtures), entries)


def verdict(old, new, reference, distance, tolerance):
    """'better', 'worse' or 'same' for a value that changes from old to new (None for none) against
    the second source's value; '' without one. A value where there was none is better within the
    tolerance of the second source and worse beyond it; a value removed is worse where it lay
    within the tolerance, better where it did not."""
    if reference is None or (old is None and new is None):
        return ''
    if old is None:
        return 'better' if distance(new, reference) <= tolerance else 'worse'
    if new is None:
        return 'worse' if distance(old, reference) <= tolerance else 'better'
    d_old, d_new = distance(old, reference), distance(new, reference)
    if d_new > d_old + tolerance + 1e-9:
        return 'worse'
    if d_old > d_new + tolerance + 1e-9:
        return 'better'
    return 'same'


def family_verdict(old, new, family):
    """'better', 'worse' or 'same' for a galaxy's classification that changes from old to new,
    against the family (galaxies.ELLIPTICAL, ...) RC3's type gives it: better where only the new one
    names that family, worse where only the old one did. A bare number counts as the stage it
    names."""
    def names_it(text):
        text = galaxies.stage_name(text) or text
        return family in galaxies.families(text)
    if names_it(new) == names_it(old):
        return 'same'
    return 'better' if names_it(new) else 'worse'


def magnitude_distance(a, b):
    return abs(a - b)


def galaxy_b_distance(a, b):
    """How far a galaxy's magnitude `a` lies from a B `b`: none from B - 1.0 to B (its V may lie so
    much brighter), otherwise to the nearer end of that range."""
    return max(0.0, a - b, (b - GALAXY_B_ALLOWANCE) - a)


def galaxy_vb_distance(a, vb):
    """How far a galaxy's magnitude `a` lies from the range of a second source's V and B `vb`:
    none between them (a visual magnitude is the V, else the B), otherwise to the nearer end."""
    v, b = vb
    return max(0.0, a - b, v - a)


def galaxy_vb_verdict(old, new, vb):
    """The verdict on a galaxy's magnitude against a second source that gives its V and B: worse
    only where the new value leaves the range from V to B farther than the old (a record showing
    the B where no V is at hand agrees), better where it comes nearer the V, else the same; within
    GALAXY_MAGNITUDE_TOLERANCE, the spread of the catalogues' galaxy photometry."""
    against_range = verdict(old, new, vb, galaxy_vb_distance, GALAXY_MAGNITUDE_TOLERANCE)
    if against_range == 'worse' or old is None or new is None:
        return against_range
    return 'better' if verdict(old, new, vb[0], magnitude_distance, GALAXY_MAGNITUDE_TOLERANCE) == 'better' else 'same'


def size_distance(a, b):
    return abs(math.log(a / b))


# ---------------------------------------------------------------------------- deep-sky objects

class _DsoRecord:
    """A deep-sky record with its name and outline, its values as the listing writes them and its
    members as the record stores them (`members`, texts to their closing zero)."""
    __slots__ = ('index', 'designations', 'kind', 'magnitude', 'major', 'minor', 'ra', 'dec', 'outline', 'values',
                 'members')


def _axis_text(tenths, unit):
    """An axis as the record stores it, in its own unit ('23.2"', "2.6'"): the exact value."""
    if tenths < 0:
        return '-'
    return openngc.number_text(tenths / 10.0) + AXIS_UNITS.get(unit, '"')


def _axis_ratio(r):
    """The exact axis ratio (minor / major) of a record's stored axes; None without a major axis."""
    major, minor = (round(dsorecord.axis_arcmin(*r[k:k + 2]) * 600) for k in (3, 5))     # 0.1" each
    if major <= 0:
        return None
    return fractions.Fraction(min(minor, major), major) if minor > 0 else fractions.Fraction(1)


def distinct_texts(old, new, write, places=2, most=8):
    """(old text, new text) of two numbers that differ, written with `write(value, places)` to as
    many decimal places from `places` on as tell them apart: a change is never listed as "0.39 ->
    0.39"."""
    if old is None or new is None or old == new:
        return write(old, places), write(new, places)
    while places < most and write(old, places) == write(new, places):
        places += 1
    return write(old, places), write(new, places)


def _ratio_text(ratio, places=2):
    if ratio is None:
        return '-'
    return ('%.*f' % (places, ratio)).rstrip('0').rstrip('.') if places > 2 else openngc.number_text(float(ratio))


def _place_texts(o, n):
    """The old and new places as the listing writes them, to as many decimals as tell them apart."""
    def write(r, digits):
        return '%.*f %+.*f' % (digits, math.degrees(r.ra), digits, math.degrees(r.dec))
    return distinct_texts(o, n, write, places=5, most=9)


def _dso_records(files):
    """The deep-sky records of a folder's files, or None without the object file."""
    data = files.get(DSO_FILES[0])
    if data is None:
        return None
    count = struct.unpack_from('<i', data)[0]
    names = dict(read_name_list(files[DSO_FILES[1]])) if files.get(DSO_FILES[1]) else {}
    outlines = {i: points for i, points in verify.read_outlines(files.get(DSO_FILES[2], b''))}
    out = []
    for i in range(count):
        r = dsorecord.RECORD.unpack_from(data, 4 + dsorecord.RECORD.size * i)
        o = _DsoRecord()
        o.index = i
        o.designations = tuple(dsorecord.record_designations(r))
        o.kind = r[8]
        o.magnitude = None if r[1] >= dsorecord.NO_MAGNITUDE else r[1] / 10.0
        o.major, o.minor = dsorecord.axis_arcmin(r[3], r[4]), dsorecord.axis_arcmin(r[5], r[6])
        o.ra, o.dec = unpack_radec(r[0])
        o.outline = outlines.get(i)
        o.members = tuple(m.split(b'\0', 1)[0] if k in DSO_TEXT_MEMBERS else m for k, m in enumerate(r))
        o.values = {
            'kind': openngc.TYPE_NAMES[r[8]] if 0 <= r[8] < len(openngc.TYPE_NAMES) else str(r[8]),
            'magnitude': '%.1f' % o.magnitude if o.magnitude is not None else '-',
            'surface brightness': '%.1f' % (r[2] / 10.0) if r[2] != dsorecord.NONE else '-',
            'major axis': _axis_text(r[3], r[4]),
            'minor axis': _axis_text(r[5], r[6]),
            'axis ratio': _ratio_text(_axis_ratio(r)),
            'position angle': '%d' % r[7] if r[7] >= 0 else '-',
            'designations': ', '.join(o.designations) or '-',
            'classification': o.members[9].decode('ascii') or '-',
            'notes': o.members[13].decode('ascii') or '-',
            'star count': '%d' % r[10] if r[10] >= 0 else '-',
            'star magnitude': '%.1f' % (r[11] / 10.0) if r[11] >= 0 else '-',
            'description': o.members[12].decode('ascii') or '-',
            'common name': names.get(i, '-'),
            'outline': '%d points' % len(o.outline) if o.outline else '-',
        }
        out.append(o)
    return out


def _dso_key(o):
    """How the listing names a deep-sky record: its first designation, else its place."""
    return o.designations[0] if o.designations else 'at ' + _place_text(o.ra, o.dec)


def match_deep_sky(old, new):
    """([(old, new)], removed, added): the records of one object paired, each record in one pair at
    most. Records that share designations pair first, those sharing both before those sharing one,
    the nearest first (a number given to the star beside a galaxy leaves the galaxy's record paired
    with the galaxy's, by its other number); then records at one place within 1"."""
    holders = collections.defaultdict(list)
    for n in new:
        for d in n.designations:
            holders[d].append(n)
    candidates = {}
    for o in old:
        for d in o.designations:
            for n in holders.get(d, ()):
                candidates[o.index, n.index] = (o, n)
    ranked = sorted((-len(set(o.designations) & set(n.designations)), _arcsec(o.ra, o.dec, n.ra, n.dec),
                     o.index, n.index) for o, n in candidates.values())
    old_by_index, new_by_index = {o.index: o for o in old}, {n.index: n for n in new}
    pairs, used_old, used_new = [], set(), set()

    def take(ranked_pairs):
        for *_, i, j in ranked_pairs:
            if i not in used_old and j not in used_new:
                pairs.append((old_by_index[i], new_by_index[j]))
                used_old.add(i)
                used_new.add(j)
    take(ranked)
    grid = reference.PlaceGrid((n.index, n.ra, n.dec) for n in new if n.index not in used_new)
    take(sorted((d, o.index, j) for o in old if o.index not in used_old
                for d, j in grid.near(o.ra, o.dec, DSO_PLACE_ARCSEC)))
    removed = [o for o in old if o.index not in used_old]
    added = [n for n in new if n.index not in used_new]
    return sorted(pairs, key=lambda p: p[1].index), removed, added


def _dso_reference(o, field, refs):
    """(value, text[, band, rank]) of the second source for a record's field: of the values its
    designations find, the one of the preferred source (the lowest rank), the first designation's
    among equals; None where the second sources list none."""
    best = None
    for d in o.designations:
        found = refs.deep_sky.get(d) or refs.deep_sky.get(d3_designation(d))
        if found and field in found and (best is None or _rank(found[field]) < _rank(best)):
            best = found[field]
    return best


def _rank(found):
    return found[3] if len(found) > 3 else 0


def _band(found):
    return found[2] if len(found) > 2 else ''


def _openngc_bands(o, new_magnitude, refs):
    """(text, band): OpenNGC's magnitudes by band for the object ('' where the release has no entry
    or no magnitude), and the infrared band (J, H or K) that the new magnitude is, where it is none
    of OpenNGC's V and B, or 'far' where it lies more than 1.5 from both ('' otherwise)."""
    e = next((refs.openngc[d] for d in o.designations if d in refs.openngc), None)
    if e is None:
        return '', ''
    bands = [(b, m) for b, m in (('V', e.vmag), ('B', e.bmag), ('J', e.jmag), ('H', e.hmag), ('K', e.kmag))
             if m is not None]
    if not bands:
        return '', ''
    text = 'OpenNGC %s %s' % (e.designation, ' '.join('%s %s' % (b, openngc.number_text(m)) for b, m in bands))
    if new_magnitude is None:
        return text, ''
    near = [b for b, m in bands if abs(m - new_magnitude) <= SAME_BAND_MAG]
    if near and near[0] in 'JHK':
        return text + ': the new value is its %s' % near[0], near[0]
    visual = [abs(new_magnitude - m) for b, m in bands if b in 'VB']
    if visual and min(visual) > FAR_FROM_VISUAL_MAG:
        return text + ': the new value lies %.1f from its V and B' % min(visual), 'far'
    return text, ''


def _dso_changes(old, new, refs):
    """The changes of the deep-sky records: values of matched records, records added and removed."""
    pairs, removed, added = match_deep_sky(old, new)
    keys = collections.Counter()
    out = []

    def key_of(o):
        k = _dso_key(o)
        keys[k] += 1
        return k if keys[k] == 1 else '%s #%d' % (k, keys[k])

    for o, n in pairs:
        key = key_of(n)
        for f, (field, _) in enumerate(DSO_FIELDS):
            if not dso_field_changed(o, n, field):
                continue
            if field == 'place':
                old_text, new_text = _place_texts(o, n)
                out.append(Change(DEEP_SKY, n.values['kind'], key, field, old_text, '%s (%s" away)' % (
                    new_text, openngc.number_text(_arcsec(o.ra, o.dec, n.ra, n.dec)) or '0'), order=(1, n.index, f)))
                continue
            old_text, new_text = o.values[field], n.values[field]
            if field == 'outline' and old_text == new_text:
                new_text += ' (other points)'
            elif field == 'axis ratio':
                old_text, new_text = distinct_texts(_axis_ratio(o.members), _axis_ratio(n.members), _ratio_text)
            c = Change(DEEP_SKY, n.values['kind'], key, field, old_text, new_text, order=(1, n.index, f))
            _judge_dso(c, o, n, field, refs)
            out.append(c)
    for o in removed:
        out.append(Change(DEEP_SKY, o.values['kind'], key_of(o), RECORD_FIELD, _dso_summary(o), '-',
                          order=(0, o.index, 0)))
    for n in added:
        out.append(Change(DEEP_SKY, n.values['kind'], key_of(n), RECORD_FIELD, '-', _dso_summary(n),
                          order=(2, n.index, 0)))
    return out


def dso_field_changed(o, n, field):
    """Whether a field of two records of one object differs: any record member it shows (the
    stored value, not its text: a minor axis of 23.2" and one of 23.5" differ, though both are
    0.39'), the exact axis ratio, the common name or the outline's points."""
    if field in DSO_RECORD_MEMBERS:
        return any(o.members[k] != n.members[k] for k in DSO_RECORD_MEMBERS[field])
    if field == 'axis ratio':
        return _axis_ratio(o.members) != _axis_ratio(n.members)
    if field == 'outline':
        return o.outline != n.outline
    return o.values[field] != n.values[field]


def _judge_dso(c, o, n, field, refs):
    """Sets the change's second-source value and verdict for a magnitude or an axis."""
    if field == 'magnitude':
        if dsorecord.DARK_NEBULA in (o.kind, n.kind):
            return
        found = _dso_reference(n, field, refs) or _dso_reference(o, field, refs)
        bands, c.band = _openngc_bands(n, n.magnitude, refs)
        if found:
            galaxy_b = _band(found) == REVISED_GALAXY_B or (
                _band(found) == REVISED_B and dsorecord.GALAXY in (o.kind, n.kind))
            if _band(found) == REVISED_GALAXY_VB:
                c.reference, c.verdict = found[1], galaxy_vb_verdict(o.magnitude, n.magnitude, found[0])
            else:
                c.reference, c.verdict = found[1], verdict(o.magnitude, n.magnitude, found[0],
                                                           galaxy_b_distance if galaxy_b else magnitude_distance,
                                                           MAGNITUDE_TOLERANCE)
        c.reference = '; '.join(t for t in (c.reference, bands) if t)
    elif field == 'axis ratio':
        found = _dso_reference(n, field, refs) or _dso_reference(o, field, refs)
        if found:
            value = (lambda r: openngc.axis_ratio(r.major, r.minor) if r.major > 0 else None)
            c.reference, c.verdict = found[1], verdict(value(o), value(n), found[0], size_distance, SHAPE_TOLERANCE)
    elif field == 'position angle':
        found = _dso_reference(n, field, refs) or _dso_reference(o, field, refs)
        if found:
            def angle(text):
                return int(text) if text != '-' else None
            c.reference, c.verdict = found[1], verdict(angle(o.values[field]), angle(n.values[field]), found[0],
                                                       openngc.angle_between, openngc.ANGLE_SUPPORT_DEG)
    elif field == 'classification':
        found = _dso_reference(n, field, refs) or _dso_reference(o, field, refs)
        if found:
            c.reference, c.verdict = found[1], family_verdict(o.values[field], n.values[field], found[0])
    elif field in ('major axis', 'minor axis'):
        found = _dso_reference(n, field, refs) or _dso_reference(o, field, refs)
        if found:
            value = (lambda x: x if x > 0 else None)
            before, after = (o.major, n.major) if field == 'major axis' else (o.minor, n.minor)
            galaxy = n.kind == dsorecord.GALAXY and field == 'major axis'
            tolerance = GALAXY_SIZE_TOLERANCE if galaxy else SIZE_TOLERANCE
            c.reference, c.verdict = found[1], verdict(value(before), value(after), found[0], size_distance, tolerance)


def _dso_summary(o):
    v = o.values
    return '%s, %s, %s x %s, at %s%s' % (v['designations'], v['magnitude'], v['major axis'], v['minor axis'],
                                        _place_text(o.ra, o.dec),
                                        ', "%s"' % v['common name'] if v['common name'] != '-' else '')


# ---------------------------------------------------------------------------- stars

class _StarTable:
    """A folder's stars: the records and, by record index, the side files' values."""

    def __init__(self, files):
        data = files['Stars/Stars.dat']
        self.count = struct.unpack_from('<i', data)[0]
        self.records = [data[4 + 24 * i:28 + 24 * i] for i in range(self.count)]

        def numbers(name):
            raw = files.get(name, b'')
            values = list(struct.unpack('<%di' % (len(raw) // 4), raw[:len(raw) // 4 * 4]))
            return values + [0] * (self.count - len(values))
        self.hip = numbers('Stars/Hipparcos Numbers.dat')
        self.hd = numbers('Stars/Henry Draper Numbers.dat')
        raw = files.get('Stars/Spectral Types.dat', b'')
        size = stars.SPECTRAL_RECORD.size
        self.spectral = {}
        for k in range(len(raw) // size):
            i, text = stars.SPECTRAL_RECORD.unpack_from(raw, size * k)
            self.spectral[i] = text.split(b'\0', 1)[0].decode('ascii')
        self.names = dict(read_name_list(files['Stars/Names.txt'])) if files.get('Stars/Names.txt') else {}
        raw = files.get('Stars/Bayer Letters.dat', b'')
        size = stars.BAYER_RECORD.size
        self.bayer = {}
        for k in range(len(raw) // size):
            i, letter, index, const = stars.BAYER_RECORD.unpack_from(raw, size * k)
            self.bayer[i] = '%s%s %s' % (chr(letter), chr(index) if index else '', _abbreviation(const))
        raw = files.get('Stars/Flamsteed Numbers.dat', b'')
        size = stars.FLAMSTEED_RECORD.size
        self.flamsteed = {}
        for k in range(len(raw) // size):
            i, number, const = stars.FLAMSTEED_RECORD.unpack_from(raw, size * k)
            self.flamsteed[i] = '%d %s' % (number, _abbreviation(const))

    def fields(self, i):
        return stars.STAR_RECORD.unpack(self.records[i])

    def place(self, i):
        """The record's place as stored (J1991.25)."""
        return unpack_radec(self.records[i])

    def place2000(self, i):
        _, _, pm_ra, pm_dec, _, _ = self.fields(i)
        ra, dec = self.place(i)
        return ra + pm_ra / 1e5 * astro.ARCSEC * stars.YEARS_BACK, dec + pm_dec / 1e5 * astro.ARCSEC * stars.YEARS_BACK

    def v(self, i):
        return self.fields(i)[5] / 1000.0

    def side(self, i):
        return (self.hip[i], self.hd[i], self.spectral.get(i), self.names.get(i), self.bayer.get(i),
                self.flamsteed.get(i))

    def key(self, i, component):
        if self.hip[i]:
            return 'HIP %d' % self.hip[i] + (' #%d' % component if component > 1 else '')
        return 'star at %s' % _place_text(*self.place2000(i))


def _abbreviation(index):
    return constellations.ABBREVIATIONS[index] if 0 <= index < len(constellations.ABBREVIATIONS) else str(index)


def _pair_components(old, new, olds, news, pairs):
    """Pairs the records of one Hipparcos entry: one with one, else by place, nearest first."""
    if len(olds) == 1 and len(news) == 1:
        pairs.append((olds[0], news[0]))
        return set(olds), set(news)
    candidates = sorted((_arcsec(*old.place(i), *new.place(j)), i, j) for i in olds for j in news)
    used_old, used_new = set(), set()
    for d, i, j in candidates:
        if d <= COMPONENT_ARCSEC and i not in used_old and j not in used_new:
            pairs.append((i, j))
            used_old.add(i)
            used_new.add(j)
    return used_old, used_new


def match_stars(old, new):
    """[(old index, new index)] of the records of one star, and the old and new indices left:
    Hipparcos stars by their number (the records of one entry by place), the others, and those
    whose number came or went, by their bytes, then by place within 1" and V within 0.5, then by
    place alone within 0.1" (a star whose light changed more: lambda Ari B 6.60 to its published
    7.40)."""
    groups_old, groups_new = collections.defaultdict(list), collections.defaultdict(list)
    for i, h in enumerate(old.hip[:old.count]):
        if h:
            groups_old[h].append(i)
    for j, h in enumerate(new.hip[:new.count]):
        if h:
            groups_new[h].append(j)
    pairs, used_old, used_new = [], set(), set()
    for h in sorted(set(groups_old) & set(groups_new)):
        a, b = _pair_components(old, new, groups_old[h], groups_new[h], pairs)
        used_old |= a
        used_new |= b
    waiting = collections.defaultdict(collections.deque)
    for j in range(new.count):
        if j not in used_new:
            waiting[new.records[j]].append(j)
    left_old = []
    for i in range(old.count):
        if i in used_old:
            continue
        queue = waiting.get(old.records[i])
        if queue:
            j = queue.popleft()
            pairs.append((i, j))
            used_new.add(j)
        else:
            left_old.append(i)
    left_new = [j for j in range(new.count) if j not in used_new]
    grid = reference.PlaceGrid((j, *new.place(j)) for j in left_new)
    candidates = sorted((d, i, j) for i in left_old for d, j in grid.near(*old.place(i), STAR_MATCH_ARCSEC)
                        if abs(old.v(i) - new.v(j)) <= STAR_MATCH_MAG)
    matched_old, matched_new = set(), set()
    for d, i, j in candidates:
        if i not in matched_old and j not in matched_new:
            pairs.append((i, j))
            matched_old.add(i)
            matched_new.add(j)
    same_place = sorted((d, i, j) for i in left_old if i not in matched_old
                        for d, j in grid.near(*old.place(i), STAR_SAME_PLACE_ARCSEC) if j not in matched_new)
    for d, i, j in same_place:
        if i not in matched_old and j not in matched_new:
            pairs.append((i, j))
            matched_old.add(i)
            matched_new.add(j)
    return (sorted(pairs, key=lambda p: p[1]), [i for i in left_old if i not in matched_old],
            [j for j in left_new if j not in matched_new])


def _component_numbers(table):
    """Record index -> its rank (1, 2...) among the records of its Hipparcos entry, in file order."""
    seen = collections.Counter()
    out = {}
    for i, h in enumerate(table.hip[:table.count]):
        if h:
            seen[h] += 1
            out[i] = seen[h]
    return out


def _bv(fields):
    _, _, _, _, b1000, v1000 = fields
    return None if b1000 == stars.NO_B_MAGNITUDE else (b1000 - v1000) / 1000.0


def _star_kind(*hips):
    return 'Hipparcos' if any(hips) else 'other'


def _text(value):
    """A side file's value as the listing writes it: '-' for none (the number files write 0)."""
    return '-' if value in (None, 0, '') else str(value)


def _colour_text(bv):
    return 'no colour' if bv is None else '%.3f' % bv


def _star_values(old, i, new, j):
    """[(field, old text, new text)] of the values that differ between two records of one star."""
    a, b = old.fields(i), new.fields(j)
    out = []
    if a[5] != b[5]:
        out.append(('V', '%.3f' % (a[5] / 1000.0), '%.3f' % (b[5] / 1000.0)))
    if _bv(a) != _bv(b):
        out.append(('B-V', _colour_text(_bv(a)), _colour_text(_bv(b))))
    if a[0] != b[0]:
        d = _arcsec(*old.place(i), *new.place(j))
        out.append(('place', _place_text(*old.place2000(i)),
                    '%s (%.2f" away at 1991.25)' % (_place_text(*new.place2000(j)), d)))
    if a[2:4] != b[2:4]:
        out.append(('proper motion', '%.2f %.2f' % (a[2] / 100, a[3] / 100), '%.2f %.2f' % (b[2] / 100, b[3] / 100)))
    if a[1] != b[1]:
        out.append(('parallax', '%.2f' % (a[1] / 100), '%.2f' % (b[1] / 100)))
    for field, before, after in zip(('HIP', 'HD', 'spectral type', 'name', 'Bayer', 'Flamsteed'),
                                    old.side(i), new.side(j)):
        if before != after:
            out.append((field, _text(before), _text(after)))
    return out


def _star_changes(old, new, refs):
    """The changes of the star records: values of matched records, records added and removed. A
    record counts as a Hipparcos star where it has a number before or after the change."""
    pairs, removed, added = match_stars(old, new)
    rank_old, rank_new = _component_numbers(old), _component_numbers(new)
    field_order = [f for f, _ in STAR_FIELDS]
    out = []
    for i, j in pairs:
        if old.records[i] == new.records[j] and old.side(i) == new.side(j):
            continue
        kind = _star_kind(old.hip[i], new.hip[j])
        key = new.key(j, rank_new.get(j, 0)) if new.hip[j] else old.key(i, rank_old.get(i, 0))
        a, b = old.fields(i), new.fields(j)
        for field, before, after in _star_values(old, i, new, j):
            c = Change(STARS, kind, key, field, before, after, order=(1, j, field_order.index(field)))
            if field in ('V', 'B-V') and min(a[5], b[5]) / 1000.0 < PHOTOMETRY_LIMIT:
                _judge_star(c, field, a, b, new.place2000(j), refs)
            out.append(c)
    for i in removed:
        out.append(_star_record_change(old, i, rank_old.get(i, 0), refs, removed=True))
    for j in added:
        out.append(_star_record_change(new, j, rank_new.get(j, 0), refs, removed=False))
    return out


def _judge_star(c, field, a, b, place, refs):
    found = refs.star_near(*place)
    if found is None:
        return
    v, bv, d = found
    if field == 'V':
        c.reference = 'Hipparcos V %.2f, %.1f" away' % (v, d)
        c.verdict = verdict(a[5] / 1000.0, b[5] / 1000.0, v, magnitude_distance, MAGNITUDE_TOLERANCE)
    elif bv is not None:
        c.reference = 'Hipparcos B-V %.2f, %.1f" away' % (bv, d)
        c.verdict = verdict(_bv(a), _bv(b), bv, magnitude_distance, MAGNITUDE_TOLERANCE)


def _star_record_change(table, i, component, refs, removed):
    """A star record added or removed, judged where it is bright enough for the reference: a
    record is right where a reference star of its light (within 0.5) lies within 3" of it."""
    f = table.fields(i)
    place = table.place2000(i)
    bv = _bv(f)
    summary = 'V %.3f, %s, at %s%s' % (f[5] / 1000.0, 'B-V %.3f' % bv if bv is not None else 'no colour',
                                       _place_text(*place), ', HD %d' % table.hd[i] if table.hd[i] else '')
    c = Change(STARS, _star_kind(table.hip[i]), table.key(i, component), RECORD_FIELD,
               summary if removed else '-', '-' if removed else summary, order=(0 if removed else 2, i, 0))
    if f[5] / 1000.0 <= RECORD_JUDGED_LIMIT:
        found = refs.star_near(*place)
        there = found is not None and abs(found[0] - f[5] / 1000.0) <= STAR_MATCH_MAG
        c.reference = ('Hipparcos V %.2f, %.1f" away' % (found[0], found[2]) if found
                       else 'no Hipparcos or Tycho star within %g"' % REFERENCE_STAR_ARCSEC)
        c.verdict = ('worse' if there else 'better') if removed else ('better' if there else 'worse')
    return c


# ---------------------------------------------------------------------------- the other files

def _packed_segment(data, offset):
    return '%s - %s' % (_place_text(*unpack_radec(data, offset)), _place_text(*unpack_radec(data, offset + 8)))


def _counted(size, text):
    """A reader of a file of a 32-bit count and records of `size` bytes, each shown by text(data, offset)."""
    def read(data):
        count = struct.unpack_from('<i', data)[0] if len(data) >= 4 else 0
        if 4 + count * size != len(data):
            return None
        return [(None, text(data, 4 + size * k)) for k in range(count)]
    return read


def _boundary_text(data, offset):
    ra1, dec1, ra2, dec2, s1, s2 = constellations.BOUNDARY_RECORD.unpack_from(data, offset)
    return '%s - %s between %s and %s' % (_place_text(ra1, dec1), _place_text(ra2, dec2), _abbreviation(s1),
                                          _abbreviation(s2))


def _point_text(data, offset):
    flag, ra, dec = unpack_flagged(data, offset)
    return '%d %s' % (flag, _place_text(ra, dec))


def _location_text(data, offset):
    r = LOCATION_RECORD.unpack_from(data, offset)
    name = r[0].decode('utf-16-le').split('\0')[0]
    return name, ' '.join(str(v) for v in r[1:])


def _locations(data):
    count = struct.unpack_from('<i', data)[0] if len(data) >= 4 else 0
    if 4 + count * LOCATION_RECORD.size != len(data):
        return None
    return [_location_text(data, 4 + LOCATION_RECORD.size * k) for k in range(count)]


def _unicode_lines(data):
    return [('line %d' % (k + 1), line) for k, line in enumerate(read_unicode_lines(data))]


def _ascii_lines(key_of):
    def read(data):
        return [(key_of(line), line) for line in data.decode('ascii').split('\r\n')[:-1]]
    return read


def _utf8_lines(data):
    return [(None, line) for line in data.decode('utf-8').split('\n')]


# How each other file splits into records, and what it calls them: (key, text) with key None where
# records have no key (figures, boundaries and outlines, whose records are compared as a whole).
OTHER_FILES = {
    'Constellations/Boundaries.dat': (_counted(constellations.BOUNDARY_RECORD.size, _boundary_text), 'side', 'sides'),
    'Constellations/Figures.dat': (_counted(17, lambda d, o: _packed_segment(d, o) + ' flag %s' % chr(d[o + 16])),
                                   'segment', 'segments'),
    'Constellations/Names.txt': (_unicode_lines, 'line', 'lines'),
    'Constellations/Coordinates.txt': (_unicode_lines, 'line', 'lines'),
    'Asterisms/Figures.dat': (_counted(16, _packed_segment), 'segment', 'segments'),
    'Asterisms/Names.txt': (_unicode_lines, 'line', 'lines'),
    'Asterisms/Coordinates.txt': (_unicode_lines, 'line', 'lines'),
    'Asteroids/Asteroids.txt': (_ascii_lines(lambda line: line[166:].strip() or line[:7].strip()), 'asteroid', 'asteroids'),
    'Comets/Comets.txt': (_ascii_lines(lambda line: line[102:150].strip()), 'comet', 'comets'),
    'Meteor Showers/Meteor Showers.txt': (_ascii_lines(lambda line: line[:33].strip()), 'shower', 'showers'),
    'Locations/Locations.dat': (_locations, 'place', 'places'),
    'README.md': (_utf8_lines, 'line', 'lines'),
}
for _level in range(1, 6):
    OTHER_FILES['Milky Way/Level %d.dat' % _level] = (_counted(9, _point_text), 'point', 'points')


def _keyed(records):
    """key -> text, a key given twice numbered (#2...) in file order."""
    seen = collections.Counter()
    out = {}
    for key, text in records:
        seen[key] += 1
        out[key if seen[key] == 1 else '%s #%d' % (key, seen[key])] = text
    return out


def _file_changes(path, old, new, position):
    """The changes of one other file: records added, removed or changed, or its bytes alone where
    no record differs or it has no known layout."""
    if old == new:
        return []
    if old is None or new is None:
        return [Change(path, '', 'file', RECORD_FIELD, '%d bytes' % len(old) if old is not None else '-',
                       '%d bytes' % len(new) if new is not None else '-', order=(position, 0, 0))]
    reader, unit, _ = OTHER_FILES.get(path, (None, 'record', 'records'))
    try:
        before, after = (reader(old), reader(new)) if reader else (None, None)
    except (ValueError, UnicodeDecodeError, struct.error):
        before = after = None
    out = []
    if before is not None and after is not None:
        if all(key is None for key, _ in before + after):
            gone = collections.Counter(t for _, t in before) - collections.Counter(t for _, t in after)
            come = collections.Counter(t for _, t in after) - collections.Counter(t for _, t in before)
            for k, (_, text) in enumerate(before):
                if gone[text] > 0:
                    gone[text] -= 1
                    out.append(Change(path, '', '%s %d' % (unit, k + 1), RECORD_FIELD, text, '-', order=(position, k, 0)))
            for k, (_, text) in enumerate(after):
                if come[text] > 0:
                    come[text] -= 1
                    out.append(Change(path, '', '%s %d' % (unit, k + 1), RECORD_FIELD, '-', text, order=(position, k, 1)))
        else:
            a, b = _keyed(before), _keyed(after)
            order = {key: k for k, key in enumerate(list(b) + [key for key in a if key not in b])}
            for key in sorted(set(a) | set(b), key=lambda key: order[key]):
                if a.get(key) != b.get(key):
                    out.append(Change(path, '', key, RECORD_FIELD, a.get(key, '-'), b.get(key, '-'),
                                      order=(position, order[key], 0)))
    if not out:
        out.append(Change(path, '', 'file', 'bytes', '%d bytes' % len(old), '%d bytes, other order or layout' % len(new),
                          order=(position, 0, 0)))
    return out


# ---------------------------------------------------------------------------- comparing and reporting

def compare(old, new, refs):
    """The changes from the files `old` to the files `new` (relative path -> bytes, as `snapshot`
    gives them), judged against the second sources `refs` (References)."""
    result = Result()
    result.compared = bool(old)
    if not old:
        return result
    if all(old.get(name) == new.get(name) for name in DSO_FILES):
        result.unchanged.append(DEEP_SKY)
    else:
        a, b = _dso_records(old), _dso_records(new)
        result.counts[DEEP_SKY] = (len(a or ()), len(b or ()))
        result.changes += _dso_changes(a or [], b or [], refs)
    if all(old.get(name) == new.get(name) for name in STAR_FILES):
        result.unchanged.append(STARS)
    elif 'Stars/Stars.dat' in old and 'Stars/Stars.dat' in new:
        a, b = _StarTable(old), _StarTable(new)
        result.counts[STARS] = (a.count, b.count)
        result.changes += _star_changes(a, b, refs)
        del a, b
    others = sorted(p for p in set(old) | set(new) if p not in STAR_FILES and p not in DSO_FILES)
    for position, path in enumerate(others):
        found = _file_changes(path, old.get(path), new.get(path), position)
        if found:
            result.changes += found
        else:
            result.unchanged.append(path)
    return result


def _group_rank(group):
    return (0 if group == DEEP_SKY else 1 if group == STARS else 2, group)


def _sorted(changes):
    """The worse ones first, then the magnitudes of an infrared band, those far from OpenNGC's V and
    B, then the others; each part by file and by place in the file."""
    return sorted(changes, key=lambda c: (c.verdict != 'worse', (not c.band, c.band == 'far'), _group_rank(c.group),
                                          c.order))


TABLE_HEAD = ('added', 'removed')


def summary_lines(result):
    """The printed table: for the deep-sky objects and the stars, by kind, the records added and
    removed and the values changed by field, then how the judged fields stand against their
    second source; for every other file its records added, removed and changed."""
    if not result.compared:
        return ['No earlier data folder to compare with.']
    lines = ['Changes against the data folder replaced:']
    for group, fields in ((DEEP_SKY, DSO_FIELDS), (STARS, STAR_FIELDS)):
        if group in result.unchanged:
            lines.append('%s: unchanged' % group)
            continue
        if group not in result.counts:
            continue
        changes = [c for c in result.changes if c.group == group]
        lines.append('%s: %d records before, %d after' % ((group,) + result.counts[group]))
        if not changes:
            lines.append('  no record added or removed, no value changed')
            continue
        heads = TABLE_HEAD + tuple(head for _, head in fields)
        names = {field: head for field, head in fields}
        by_kind = collections.defaultdict(collections.Counter)
        for c in changes:
            column = ('added' if c.old == '-' else 'removed') if c.field == RECORD_FIELD else names[c.field]
            by_kind[c.kind][column] += 1
            by_kind['all'][column] += 1
        width = max(len(k) for k in by_kind) + 2
        lines.append('  ' + 'kind'.ljust(width) + ' '.join(h.rjust(max(len(h), 5)) for h in heads))
        kinds = sorted(k for k in by_kind if k != 'all') + ['all']
        for kind in kinds:
            lines.append('  ' + kind.ljust(width) + ' '.join(
                str(by_kind[kind][h]).rjust(max(len(h), 5)) for h in heads))
        for field in JUDGED_FIELDS[group]:
            judged = [c for c in changes if c.field == field]
            if judged:
                counts = collections.Counter(c.verdict or 'no second source' for c in judged)
                lines.append('  %s against the second source: %s' % (
                    'records added or removed' if field == RECORD_FIELD else field,
                    ', '.join('%s %d' % (v, counts[v]) for v in VERDICTS + ('no second source',))))
        for what, bands in (("that are OpenNGC's J, H or K, not its V or B", ('J', 'H', 'K')),
                            ("more than %g from both OpenNGC's V and B" % FAR_FROM_VISUAL_MAG, ('far',))):
            flagged = [c for c in changes if c.band in bands]
            if flagged:
                lines.append('  new magnitudes %s: %d (%d of them worse, %d without a second source)' % (
                    what, len(flagged), sum(c.verdict == 'worse' for c in flagged), sum(not c.verdict for c in flagged)))
    other = collections.defaultdict(list)
    for c in result.changes:
        if c.group not in (DEEP_SKY, STARS):
            other[c.group].append(c)
    for path in sorted(other):
        found = other[path]
        if found[0].field == 'bytes' or found[0].key == 'file':
            lines.append('%s: changed (%s -> %s)' % (path, found[0].old, found[0].new))
            continue
        counts = collections.Counter('added' if c.old == '-' else 'removed' if c.new == '-' else 'changed'
                                     for c in found)
        _, singular, plural = OTHER_FILES.get(path, (None, 'record', 'records'))
        told = [(counts[k], k) for k in ('changed', 'added', 'removed') if counts[k]]
        rest = ''.join(', %d %s' % t for t in told[1:])
        lines.append('%s: %d %s %s%s' % (path, told[0][0], singular if told[0][0] == 1 else plural, told[0][1], rest))
    unchanged = [p for p in result.unchanged if p not in (DEEP_SKY, STARS)]
    if not result.changes:
        lines.append('No record added or removed, no value changed.')
    elif unchanged:
        lines.append('%d other file%s unchanged' % (len(unchanged), '' if len(unchanged) == 1 else 's'))
    return lines


LISTING_HEADER = """\
# What the last conversion changed in the data folder it replaced, one change per line: first the
# changes that the second source calls worse, then the new deep-sky magnitudes that are OpenNGC's J,
# H or K, then those more than 1.5 from both its V and B, then the others, each part in file order.
# Columns, separated by " | ":
#   verdict against the second source: "worse" where the new value lies farther from it than the old
#     one by more than the tolerance (0.3 mag; a factor of 1.5 in a size, 1.25 in an axis ratio),
#     "better" where it lies nearer by more, "same" otherwise, "-" without a second source. A value
#     where there was none is better within the tolerance of the second source, worse beyond it; a
#     value removed is worse where it lay within it. A star record added or removed (V 7.5 and
#     brighter) is right where a reference star of its light (within 0.5) lies within 3".
#   file: the deep-sky objects, the stars (with their side files) or the file's path
#   kind: the deep-sky record's type (after the change); for stars "Hipparcos" (a number before or
#     after the change) or "other"
#   record: the deep-sky record's first designation (else its place); "HIP n", and "#k" for the k-th
#     record of a Hipparcos entry, or "star at RA Dec" (J2000, degrees) for other stars; for other
#     files the record's key or its place in the file
#   field, old value, new value: "-" for none; the field "record" for a record added or removed
#   second source: deep-sky magnitudes from the published V of tests/fixtures/reference/
#     published_objects.txt and deep_sky.txt, else Steinicke's Revised NGC and IC Catalogue (2009,
#     revised_ngcic.txt, NGC only: its V, else its B; for a galaxy with both, a value from its V to
#     its B agrees and only a move out of that range by more than 0.5 is worse; for a galaxy with a B
#     alone, a V up to 1.0 brighter than the B is as near as the B), else d3-celestial's Messier list (visual),
#     else its dsos.20.json (SAC 8.1: visual, photographic for many galaxies; for nearly every NGC
#     object the magnitude of the stellarium catalogue the converter starts from, V or B, so it
#     tells a value taken from elsewhere, not which is right); the preferred source over all of a
#     record's designations. Sizes from the published tables, else the revised catalogue (major
#     axis), else RC3 (tests/fixtures/reference/rc3.txt), else the Messier list, else SAC; a galaxy's
#     axis ratio (minor / major) from the revised catalogue, else RC3. Beside a magnitude, OpenNGC's
#     magnitudes by band (the release in tools/data/openngc: shown, not judged by, as the converter
#     may read it), with a note
#     where the new value is its J, H or K, or lies more than 1.5 from both its V and B. Stars: the Hipparcos and Tycho photometry of
#     tests/fixtures/reference/hipparcos_photometry.txt, the star within 3"; its B-V 0.00, which it
#     also writes for no colour, is no colour to judge by.
# Records are matched: deep-sky objects by the designations they share (both before one, then the
# nearest), else by place within 1"; Hipparcos stars by number (the records of one entry by place),
# other stars by their bytes, else by place within 1" and V within 0.5.
# Every value of a record that changed is listed, however small the change: a deep-sky record's every
# member (its place, magnitude, surface brightness, axes, position angle, type, classification, star
# count, star magnitude, description, notes and designations), with its axis ratio, common name and
# outline, compared as stored, each written so that its old and new values differ.
# Units: a deep-sky record's axes in the unit it stores them in (" arcseconds below 1', ' arcminutes,
# degrees from 5 degrees on), to the record's 0.1 of it; star places J2000 at epoch J2000 (degrees);
# proper motions as the record holds them (mas a year, in RA not multiplied by cos Dec); parallaxes in mas.
"""


def listing_text(result):
    """The full list: a header, then one change per line."""
    if not result.compared:
        return LISTING_HEADER + '# No earlier data folder to compare with.\n'
    body = ''.join(c.line() + '\n' for c in _sorted(result.changes))
    return LISTING_HEADER + (body or '# No record added or removed, no value changed.\n')


def report(old, new, refs, path):
    """Compares, writes the listing to `path` and returns the printed lines (with the path)."""
    result = compare(old, new, refs)
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write(listing_text(result))
    return summary_lines(result) + ['Every change, the worse ones first: %s' % path]


def main(argv=None):
    """Compares two data folders without converting: python3 -m orbdata.changes OLD NEW [LISTING],
    run in tools/data (the listing goes to changes.txt there unless given)."""
    args = sys.argv[1:] if argv is None else argv
    if len(args) not in (2, 3):
        sys.exit('usage: python3 -m orbdata.changes OLD_DATA NEW_DATA [LISTING]')
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    refs = load_references(os.path.join(here, 'cache', 'd3', 'package'),
                           os.path.join(here, '..', '..', 'tests', 'fixtures', 'reference'), os.path.join(here, 'openngc'))
    path = args[2] if len(args) == 3 else os.path.join(here, 'changes.txt')
    for line in report(snapshot(args[0]), snapshot(args[1]), refs, path):
        print(line)


if __name__ == '__main__':
    main()
