"""The Caldwell objects and the named deep-sky objects against published tables.

tests/fixtures/reference/published_objects.txt gives, for every Caldwell object (C 1-109) and
every object that the common names list names, the kind, visual magnitude, size and place that
published tables give it (the Caldwell table as Sky & Telescope printed it, SEDS's Messier list,
the NGC/IC Project's catalogue, published pages of single objects, and the Harris catalogue for
the places of globular clusters), and the names it bears. None of these values is one the
converter takes (it takes the Harris catalogue's V_t, which the reference leaves for the Caldwell
table's and SEDS's V). The check compares each with the shipped record
and fails on a difference that published_differences.txt does not list with the catalogue's
value, and on a listed one that is no longer a difference.

Some differences have no reason that could keep them, and the list cannot hold them: a Caldwell
number on no record, a reference object the catalogue lacks, an object typed as a star that is
none, a nebula whose magnitude is the light of its star (or that carries one where it has none:
a dark nebula, or a reflection nebula whose only light is its star's), a common name that no
published object bears, and a name on the record of another object than the rows that give it.
The names list holds 255 names, so an object may go without its name; that is no difference.
"""
import math
import os
import struct

from . import astro, dsorecord, openngc
from .difflists import check_listed_differences, read_differences
from .formats import read_fixed_text, read_name_list, unpack_radec

KIND, MAGNITUDE, SIZE, PLACE, NAME = 'kind', 'magnitude', 'size', 'place', 'name'
STARS = openngc.STARS
# Kinds of nebulae, whose magnitude is compared with their stars' (bright and dark nebulae,
# clusters with nebulosity, supernova remnants, here and in other galaxies).
NEBULAE = openngc.NEBULAE | {openngc.DARK_NEBULA}
CALDWELL_NUMBERS = range(1, 110)


class PublishedObject:
    """One row of the reference. `designation` as the catalogue writes it, or '' for an object
    the catalogue gives none; `caldwell` the Caldwell number or None; `names` the common names
    the record may bear, or must not bear where `negative`; `kinds` program types; `vmag` a
    number, 'none' or '-'; `size` arcmin or None, with `factor`; place in radians or None, with
    `place_tolerance` in arcmin; `sources` as the file writes them."""
    __slots__ = ('designation', 'caldwell', 'names', 'negative', 'kinds', 'vmag', 'v_tolerance', 'size', 'factor',
                 'ra', 'dec', 'place_tolerance', 'sources')

    def label(self):
        """How messages and the differences file name the row: its designation, else its name."""
        return self.designation or self.names[0]


def parse_row(line):
    """A PublishedObject from a line of the reference."""
    (designation, caldwell, names, kinds, vmag, v_tolerance, size, factor, ra, dec, place_tolerance,
     sources) = line.rstrip('\n').split('|')
    p = PublishedObject()
    p.designation, p.sources = designation, sources
    p.caldwell = int(caldwell) if caldwell else None
    p.negative = names.startswith('~')
    p.names = [n for n in names.lstrip('~').split('/') if n]
    p.kinds = frozenset(int(k) for k in kinds.split('/'))
    p.vmag = vmag if vmag in ('none', '-') else float(vmag)
    p.v_tolerance = float(v_tolerance)
    p.size = None if size == '-' else float(size)
    p.factor = float(factor)
    p.ra = None if ra == '-' else math.radians(float(ra))
    p.dec = None if dec == '-' else math.radians(float(dec))
    p.place_tolerance = float(place_tolerance)
    return p


def read_published(path):
    """The reference's rows, in order."""
    with open(path, encoding='utf-8') as f:
        return [parse_row(line) for line in f if line.strip() and not line.startswith('#')]


class Catalogue:
    """The deep-sky records as the check reads them: unpacked dsorecord.RECORD tuples and the
    common names by record index."""

    def __init__(self, records, names):
        self.records, self.names = records, names
        self.holders = {}
        for i, r in enumerate(records):
            for d in designations(r):
                self.holders.setdefault(d, []).append(i)
        self.named = {}
        for i, name in names.items():
            self.named.setdefault(name, i)

    @classmethod
    def read(cls, c):
        """The catalogue of the data folder a verify.Checker reads."""
        data = c.read('Deep-Sky Objects/Deep-Sky Objects.dat')
        count = struct.unpack_from('<i', data)[0]
        records = [dsorecord.RECORD.unpack_from(data, 4 + dsorecord.RECORD.size * i) for i in range(count)]
        return cls(records, dict(read_name_list(c.read('Deep-Sky Objects/Names.txt'))))


def designations(r):
    """The designations a record shows, first and second."""
    return [t for t in (read_fixed_text(r[k], 0, 19) for k in (14, 15)) if t]


def _kinds_text(kinds):
    return ' or '.join(openngc.TYPE_NAMES[k] for k in sorted(kinds))


def _place_text(ra, dec):
    return '%.3f %+.3f' % (math.degrees(ra), math.degrees(dec))


def find_record(p, cat):
    """(record index, None) of a row's record, or (None, why there is none): the one record that
    shows the row's designation, or, without one, the record that bears its name."""
    if p.designation:
        found = cat.holders.get(p.designation, [])
        if len(found) != 1:
            return None, 'on %d records' % len(found)
        return found[0], None
    i = cat.named.get(p.names[0])
    return (i, None) if i is not None else (None, 'no record bears the name %r' % p.names[0])


def stars_magnitude(r, light):
    """The V of the brightest star within half the record's size (at least 1') when the record's
    magnitude is within 0.15 of it, the converter's own limit: the light of the star, not the
    nebula's; else None."""
    if r[1] >= dsorecord.NO_MAGNITUDE:
        return None
    major = dsorecord.record_values(r).major
    reach = max(major / 2.0, dsorecord.NEBULA_STAR_REACH_ARCMIN) * 60.0
    stars = light(*unpack_radec(r[0]), reach)
    if not stars:
        return None
    v = min(s[0] for s in stars)
    return v if round(abs(r[1] / 10.0 - v), 2) <= dsorecord.STAR_MATCH_MAG else None


def compare(rows, cat, light=None):
    """(differences, refused). Differences map (row label, field) to (the catalogue's value as the
    differences file writes it, the published value); refused lists the findings that no reason
    keeps. `light` is reference.star_light's, for the nebulae that show their star's magnitude;
    None leaves them unchecked.

    The names list holds NAME_SLOTS names, so a published object may bear none: a record without a
    name is no difference, nor is a row found by its name that no record bears. A record that
    bears a name must bear one its row gives (or none its row refuses), and a name must stand on
    the record of a row that gives it."""
    out, refused = {}, []
    found = {}
    for p in rows:
        i, missing = find_record(p, cat)
        caldwell = 'C %d' % p.caldwell if p.caldwell else None
        if i is None:
            if p.designation:
                refused.append('%s%s: %s' % (p.label(), ' (%s)' % caldwell if caldwell else '', missing))
            continue
        found[id(p)] = i
        r = cat.records[i]
        values = dsorecord.record_values(r)
        if caldwell and caldwell not in designations(r):
            where = cat.holders.get(caldwell)
            refused.append('%s: %s is %s' % (p.label(), caldwell, 'on the record of %s' % ', '.join(
                '/'.join(designations(cat.records[j])) for j in where) if where else 'on no record'))
        if values.kind not in p.kinds:
            if values.kind in STARS and not p.kinds & STARS:
                refused.append('%s: typed %s, published %s' % (p.label(), openngc.TYPE_NAMES[values.kind],
                                                               _kinds_text(p.kinds)))
            else:
                out[(p.label(), KIND)] = (openngc.TYPE_NAMES[values.kind], _kinds_text(p.kinds))
        mag = values.magnitude
        if p.vmag == 'none':
            if mag is not None:
                refused.append("%s: magnitude %.1f, where it has none but its star's" % (p.label(), mag))
        elif p.vmag != '-':
            if mag is None or round(abs(mag - p.vmag), 2) > p.v_tolerance:
                out[(p.label(), MAGNITUDE)] = ('none' if mag is None else '%.1f' % mag, openngc.number_text(p.vmag))
        agrees = isinstance(p.vmag, float) and mag is not None and round(abs(mag - p.vmag), 2) <= p.v_tolerance
        if light is not None and p.kinds <= NEBULAE and p.vmag != 'none' and not agrees:
            star = stars_magnitude(r, light)
            if star is not None:
                refused.append("%s: magnitude %.1f, a star's in it (V %.2f)" % (p.label(), mag, star))
        if p.size is not None:
            major = values.major
            if major <= 0 or not p.size / p.factor <= round(major, 2) <= p.size * p.factor:
                out[(p.label(), SIZE)] = ("%s'" % openngc.number_text(major) if major > 0 else 'none', "%s'" % openngc.number_text(p.size))
        if p.ra is not None:
            ra, dec = unpack_radec(r[0])
            if math.degrees(astro.angular_distance(ra, dec, p.ra, p.dec)) * 60.0 > p.place_tolerance:
                out[(p.label(), PLACE)] = (_place_text(ra, dec), _place_text(p.ra, p.dec))
        name = cat.names.get(i)
        if p.names and name is not None and (name in p.names) == p.negative:
            out[(p.label(), NAME)] = (name, ('not ' if p.negative else '') + '/'.join(p.names))
    givers = {}
    for p in rows:
        if not p.negative:
            for n in p.names:
                givers.setdefault(n, []).append(p)
    for i, name in sorted(cat.names.items()):
        if name not in givers:
            refused.append('the name %r: no published object of the reference bears it' % name)
        elif all(found.get(id(p)) != i for p in givers[name]):
            refused.append('the name %r: on %s, not on the record of %s' % (
                name, '/'.join(designations(cat.records[i])) or 'a record without designation',
                ', '.join(p.label() for p in givers[name])))
    return out, refused


def unnamed(rows, cat):
    """The labels of the rows whose record bears none of their names (the names list's limit left
    them out), for the self-check's facts."""
    out = []
    for p in rows:
        if p.negative or not p.names:
            continue
        i, _ = find_record(p, cat)
        if i is None or cat.names.get(i) not in p.names:
            out.append(p.label())
    return out


def check_reference(c, rows):
    """The reference itself: every Caldwell number has its row."""
    numbers = {p.caldwell for p in rows if p.caldwell}
    c.check(numbers == set(CALDWELL_NUMBERS), 'published reference: Caldwell numbers without a row: %r'
            % sorted(set(CALDWELL_NUMBERS) - numbers))


def check_published_list(c, differences, refused, documented):
    """The records against the published reference: the refused findings fail, and so does a
    difference that the list does not give with the catalogue's value, or a listed one that is none."""
    c.check(not refused, 'published objects refused: %d (%s)' % (len(refused), '; '.join(refused[:12])))
    check_listed_differences(
        c, differences, documented, lambda found: found[0],
        lambda key, found: '%s %s: %s, published %s' % (*key, *found),
        lambda key: '%s %s' % key, 'differences from the published objects')


def check_published(c, folder, light=None):
    """The shipped deep-sky records against published_objects.txt in `folder`, with the kept
    differences of published_differences.txt. `light`: reference.star_light's, or None."""
    rows = read_published(os.path.join(folder, 'published_objects.txt'))
    check_reference(c, rows)
    cat = Catalogue.read(c)
    differences, refused = compare(rows, cat, light)
    check_published_list(c, differences, refused, read_differences(os.path.join(folder, 'published_differences.txt')))
    c.facts['published objects checked'] = len(rows)
    c.facts['published objects without their name (the names list is full)'] = len(unnamed(rows, cat))
    c.facts['differences from the published objects'] = len(differences)
