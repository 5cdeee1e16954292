"""The deep-sky catalogue, its common names and outlines, from the stellarium DSO catalogue,
with the NGC and IC identifications of OpenNGC (the release of 2023-10-05, in tools/data/openngc/)
and the integrated V of the Milky Way's globular clusters from the Harris catalogue (2010 edition,
in tools/data/harris/).

The source holds 94,663 objects with numbers in 29 catalogues; every object with a designation
other than PGC, UGC or ESO (NGC, IC, Messier, Caldwell, Barnard, Sharpless, ...), with a common
name or with an outline is kept, and OpenNGC supplies the NGC and IC numbers the source lacks.
Every NGC and IC record, and every record of an object OpenNGC's addendum holds, is reconciled
with OpenNGC's kind, size, position angle and magnitude (V, else B, never its J). The KStars copy
of OpenNGC's release of 2021 keeps one magnitude per entry, B, else V, else J, and values the
current release corrects: it is not read.
No pinned source has open clusters' star counts or brightest-star magnitudes, nor notes: those
fields stay empty; a planetary nebula shows its central star's V from OpenNGC, and the
description serves only duplicate entries. The surface brightness follows from the magnitude
spread over the object's elliptical area. The rules for a galaxy's ellipse, classification and
magnitude are galaxies.py's, the record's layout and what the rules share dsorecord.py's, and the
values set by hand handset.py's.
"""
import collections
import gzip
import math
import re
import struct

from . import astro, galaxies, harris, openngc
from .dsorecord import (
    ACTIVE_KINDS, CATALOGUES, CLUSTER_NEBULA, DARK_NEBULA, EXTRAGALACTIC_KPC, GALAXY, GALAXY_CLUSTER, GALAXY_KINDS,
    GENERIC_KINDS, GLOBULARS, IN_GALAXY, KSTARS_KIND, MILKY_WAY_CATALOGUES, NEBULAE_LIT_BY_STARS, NONEXISTENT,
    NOTES_WIDTH, ONE_STAR, OPEN_CLUSTER, PLANETARY, QUASAR_BRIGHTEST_V, RECORD, REGION, SNR, STAR_MATCH_MAG,
    TYPE_FROM_SOURCE, WEAK_CATALOGUES, axis_arcmin, catalogue_label, catalogues_of, compared_entries, compared_with,
    dark_catalogues_only, designations, nebula_magnitude_ok, number_order, on_records, openngc_entry,
    openngc_magnitudes, program_type, read_release, record, record_designations, record_differences, record_text,
    release_aliases, shown_magnitude, stars_within, stored_arcmin, stored_axis, take_axes, take_magnitude, texts,
    valid)
from .formats import FLAGGED_POINT, name_list, pack_flagged, to_ascii
from .handset import hand_fields, hand_tables

NAME_SLOTS = 255
NICKNAME_SOURCES = frozenset(('SD', 'HT', 'SG', 'MO'))
BINOCULAR_MAGNITUDE = 7.0
OUTLINE_SLOTS = 127

NUMBER_FIELDS = ('NGC', 'IC', 'M', 'C', 'B', 'Sh2', 'VdB', 'RCW', 'LDN', 'LBN', 'Cr', 'Mel', 'PGC', 'UGC')
TEXT_FIELDS_1 = ('Ced',)
NUMBER_FIELDS_2 = ('Arp', 'VV')
TEXT_FIELDS_2 = ('PK', 'PNG', 'SNRG', 'ACO', 'HCG', 'ESO', 'VdBH')
NUMBER_FIELDS_3 = ('DWB', 'Tr', 'St', 'Ru', 'VdBHa')


# Common names that a user could not type: a Greek letter spelt out and the constellation's genitive,
# as amateurs say and write them; omega Centauri is known by the star name Bayer gave it; a
# typographic apostrophe as the keyboard's.
SPELLED_NAMES = {
    'ω Cen Cluster': 'Omega Centauri',
    'τ CMa Cluster': 'Tau Canis Majoris Cluster',
    'ο Vel Cluster': 'Omicron Velorum Cluster',
    'α Per Cluster': 'Alpha Persei Cluster',
    'π Pup Cluster': 'Pi Puppis Cluster',
    'μ Normae Cluster': 'Mu Normae Cluster',
    'η Car Nebula': 'Eta Carinae Nebula',
    'ρ Oph Nebula': 'Rho Ophiuchi Nebula',
    'χ Persei': 'Chi Persei',
    'γ Cyg Nebula': 'Gamma Cygni Nebula',
    'Dragon’s Head Nebula': "Dragon's Head Nebula",
}

# Names that belong to a group of objects, not to the one member the names list hangs them on; so
# does every name that calls itself a group ("Gamma Leonis Group", "NGC 3190 Group", group_name).
GROUP_NAMES = frozenset((
    'Leo Triplet', "Markarian's Chain", 'Leo Quartet', "Robert's Quartet", "Stephan's Quintet",
    "Copeland's Septet", 'Grus Quartet', 'Grus Triplet', "Zwicky's Triplet", "Wild's Triplet", 'The Box',
    'Centaurus Chain', 'Magnificent Seven',
    'Maffei 1 Group',               # IC 342 is one of the group's galaxies, with Maffei 1 and 2
    'Deer Lick Group',              # NGC 7331 with the small galaxies beside it
    'The Eyes', "Copeland's Eyes"))  # the pair NGC 4435 and NGC 4438 (L. S. Copeland, 1955)
# Names that the names list hangs on another object than the one they mean, or on several objects
# of which they mean one: the name goes to its object, by its number there. The Dark Shark Nebula
# is the dark cloud LDN 1235, not the reflection nebulae vdB 149 and vdB 150 in it; the Elephant's
# Trunk the bright-rimmed globule IC 1396A, van den Bergh's nebula 142, not the 170' H II region
# IC 1396 around it; the Running Man Nebula NGC 1977 (Sh 2-279), of which NGC 1973 and NGC 1975
# are parts (the NGC/IC Project, OpenNGC); the Veil Nebula the whole Cygnus Loop, Sh 2-103, not one
# of its arcs.
NAME_OWNERS = {
    'Dark Shark Nebula': ('LDN', '1235'),
    "Elephant's Trunk Nebula": ('VdB', '142'),
    'Running Man Nebula': ('NGC', '1977'),
    'Veil Nebula': ('Sh2', '103'),
}
# Names that no observing guide or standard list uses for the object, or that lose to its usual name.
UNUSED_NAMES = frozenset((
    'The Lost Jewel of Orion',      # NGC 1980: a web article's coinage
    'The Summer Rose Star',         # M 55: a magazine column's coinage
    'The Scorpion Cluster',         # M 52: a nickname list's; nothing scorpion-like in Cassiopeia
    'Cetus A',                      # M 77: a radio source name few guides use
    'E.T. Cluster',                 # NGC 457: the Owl Cluster in the observing guides
    'Patchy unnamed cloud',         # a description of a dark cloud, not a name
    'Cassiopeia 1',                 # PGC 100169, a dwarf galaxy behind the Milky Way's dust found by its radio
                                    # emission; no observing list has it, nor a published visual magnitude
    'Bow and Arrow Galaxy',         # NGC 3310: a names list's nickname; the observing guides call it NGC 3310
    "Bode's Nebula",                # M 81 is Bode's Galaxy (OpenNGC, SIMBAD, most pages of it today); the names
                                    # list hangs the older name, of the two nebulae Bode found in 1774, on M 81
                                    # and on M 82, the Cigar Galaxy
))
# Numbers of one object that the source keeps on another record: the record loses the number and
# the object carries it, so a search for it finds the object. The Lagoon (M 8) is NGC 6523; the
# Caldwell list's C 49 is the whole Rosette Nebula, "NGC 2237-8, 46" (The Caldwell Objects, S. J.
# O'Meara), whose record is NGC 2237's, not NGC 2238's, one of its parts.
SAME_OBJECT = (
    (('M', '8'), ('NGC', '6523')),
    (('NGC', '2237'), ('C', '49')),
)
# Records that stand for one object, with whether the first takes the second's place, and the
# reason: the first number's record takes the second's numbers, and the second's record goes (its
# names and outlines go to the first), so that the chart draws one ellipse for the object.
SAME_RECORD = (
    (('NGC', '2237'), ('Sh2', '275'), True,
     "the Rosette Nebula: Sh 2-275 (LBN 949) is the whole ring around NGC 2244, which the Caldwell list calls "
     "NGC 2237 (C 49); the source draws both, NGC 2237's 80' ellipse 16' west of the ring's centre"),
    (('C', '100'), ('IC', '2944'), False,
     "the Lambda Centauri Nebula (the Running Chicken) is IC 2944 and C 100 (the Caldwell list); OpenNGC "
     "places IC 2944 on lambda Cen, at the edge of the 40' x 20' nebula its note describes, where it would "
     "stand as a second record of 7.2'"),
    (('NGC', '6357'), ('Sh2', '11'), False,
     "the Lobster Nebula: NGC 6357 is Sharpless 11 (RCW 131), the H II region round Pismis 24; the source's "
     "record of it, 22' east of OpenNGC's place, lost the NGC number to OpenNGC's entry and stood as a second "
     "record of 4'"),
)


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


# Records of the source that stand for no object any catalogue confirms, by a number they carry,
# with the reason; they are left out.
NO_OBJECT = {
    ('PGC', '3098715'): 'a "galaxy" of 0.56\' and B 11.7 at 07 59 32 -44 44 00, brighter than any galaxy of its size, '
                        'that only the Perek-Kohoutek list (as PK 259-07.1) and a PGC number of the 2MASS era name: '
                        'Acker\'s catalogue of planetary nebulae does not list it, OpenNGC and the published tables '
                        'have nothing within 30\' (d3-celestial\'s SAC list only repeats the source\'s entry), and the '
                        'star catalogue has no star within 5\'',
}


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
    """(key, name, popularity, well known) for each name line.

    Popularity is the count of the sources listed, leaving out the Deep-Sky Companions books,
    which coin nicknames of their own ("Cheeseburger Nebula", "Bruce Lee Cluster"); a name that
    no source besides them and the 500-best list uses gets popularity 0. "Well known" is whether
    the list marks the name WK, common knowledge among amateurs."""
    out = []
    for line in open(path, encoding='utf-8'):
        if line.startswith('#') or len(line) < 21:
            continue
        prefix, ident, rest = line[0:5].strip(), line[5:20].strip(), line[20:]
        m = re.match(r'\s*_\("(.*?)"\)\s*(?:#\s*(.*))?$', rest)
        if not m:
            continue
        sources = [s.strip() for s in (m.group(2) or '').split(',') if s.strip()]
        key = _key(prefix, ident) if prefix else ident
        cited = [s for s in sources if s not in NICKNAME_SOURCES]
        if not any(s != 'B500' for s in cited):
            cited = []
        out.append((key, m.group(1), len(cited), 'WK' in sources))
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


DESIGNATION_ARCMIN = 10.0    # an NGC/IC number further than this from OpenNGC's place is not the object's
GALAXY_DESIGNATION_ARCMIN = 2.0   # nor a galaxy's number further than its size, or than this for small ones
ONE_PLACE_ARCMIN = 2.0       # two records of one object lie within this, or within half the smaller's size


def _distance_arcmin(ra1, dec1, ra2, dec2):
    return math.degrees(astro.angular_distance(ra1, dec1, ra2, dec2)) * 60.0


def reconcile_designations(objects, ngc, report):
    """Gives every NGC and IC number to the one object OpenNGC means by it.

    OpenNGC is the reference catalogue of NGC and IC identifications. An object whose PGC number
    OpenNGC lists, at a place that agrees, takes exactly OpenNGC's NGC/IC numbers for it (so PGC
    30087 is NGC 3184, not NGC 3180, and PGC 15200 is IC 2079, not NGC 2079; where OpenNGC puts the
    number far off, 43' for NGC 6111, the place decides); any other object keeps an NGC/IC number
    only where OpenNGC places that number within 10' (or half the object's size) of it, a galaxy only
    within its size (its own or OpenNGC's, at least 2': a galaxy of half an arcminute 8' from the
    place is another galaxy). A number still on several objects stays on the one nearest OpenNGC's
    place. Returns the numbers removed.
    """
    by_pgc = collections.defaultdict(list)
    for key, e in ngc.items():
        for pgc in e.pgc:
            by_pgc[pgc].append(key)
    removed = changed = 0

    def near(o, e):
        if o.kind in GALAXY_KINDS + ACTIVE_KINDS:
            tolerance = max(GALAXY_DESIGNATION_ARCMIN, o.major * 60.0, e.major)
        else:
            tolerance = max(DESIGNATION_ARCMIN, o.major * 30.0, e.major / 2.0)
        return _distance_arcmin(o.ra, o.dec, e.ra, e.dec) <= tolerance

    for o in objects:
        keys = [(cat, o.numbers[cat]) for cat in ('NGC', 'IC') if cat in o.numbers]
        wanted = [k for k in by_pgc.get(o.numbers.get('PGC', ''), ()) if near(o, ngc[k])]
        if wanted:
            for cat, num in keys:
                if (cat, num) not in wanted:
                    del o.numbers[cat]
                    removed += 1
            for cat, num in wanted:
                if cat not in o.numbers:
                    o.numbers[cat] = num
                    changed += 1
            continue
        for cat, num in keys:
            e = ngc.get((cat, num))
            if e is not None and not near(o, e):
                del o.numbers[cat]
                removed += 1
    holders = collections.defaultdict(list)
    for o in objects:
        for cat in ('NGC', 'IC'):
            if cat in o.numbers:
                holders[(cat, o.numbers[cat])].append(o)
    for key, objs in holders.items():
        if len(objs) < 2:
            continue
        e = ngc.get(key)
        def rank(o):
            far = _distance_arcmin(o.ra, o.dec, e.ra, e.dec) if e else 0.0
            mag = shown_magnitude(o)
            return (far, 99.0 if mag is None else mag, o.id)
        for o in sorted(objs, key=rank)[1:]:
            del o.numbers[key[0]]
            removed += 1
    report['deep-sky NGC/IC numbers taken from objects they do not belong to'] = removed
    report['deep-sky NGC/IC numbers given to their objects by PGC number'] = changed


def new_object(ident, key, ra, dec):
    """An object of the converter's own for the NGC/IC number key, without magnitude or size."""
    o = Source()
    o.id = ident
    o.ra, o.dec = ra, dec
    o.bmag = o.vmag = 99.0
    o.morphology = ''
    o.major = o.minor = 0.0
    o.pa = 0
    o.redshift = o.distance = 0.0
    o.numbers = {key[0]: key[1]}
    return o


def _make_duplicate(o, target):
    """Makes o the duplicate catalogue entry of the object designated target (type "Nonexistent",
    classification "Duplicate", no magnitude)."""
    o.kind, o.bmag, o.vmag = 102, 99.0, 99.0
    o.morphology = 'Duplicate'
    o.description = 'Duplicate catalogue entry for %s' % target


def duplicate_entry(key, target, ident):
    """The duplicate entry of number key at the place of the object target, which holds it."""
    o = new_object(ident, key, target.ra, target.dec)
    _make_duplicate(o, designations(target)[0])
    return o


def missing_objects(objects, ngc, report):
    """New objects for every NGC and IC number that no object of the source carries.

    They come from OpenNGC with its place, type, V and B magnitudes and axes: stars, double stars
    and asterisms the source leaves out, objects it lacks or misplaces (NGC 2079 in the LMC), and
    the catalogue's duplicate and nonexistent entries, typed "Nonexistent" (a duplicate is
    classified "Duplicate" and its description names the object it repeats, the one OpenNGC names
    in its NGC and IC columns, so no number stands on two records).
    """
    present = {(cat, o.numbers[cat]) for o in objects for cat in ('NGC', 'IC') if cat in o.numbers}
    holder = {}
    for o in objects:
        for cat in ('NGC', 'IC'):
            if cat in o.numbers:
                holder[(cat, o.numbers[cat])] = o
    added, counts = [], collections.Counter()
    for key in sorted(ngc, key=number_order):
        if key in present:
            continue
        e = ngc[key]
        o = new_object(1000000 + len(added), key, e.ra, e.dec)
        o.vmag, o.bmag = e.vmag, e.bmag
        o.major, o.minor = e.major / 60.0, e.minor / 60.0
        o.pa = int(e.pa) if e.pa is not None and e.major > 0 else 0
        o.angle_unknown = o.pa != e.pa          # its 0 stands for none
        if e.ktype == openngc.OPENNGC_DUPLICATE:
            o.kind, o.vmag, o.bmag = 102, 99.0, 99.0
            twin = next((t for t in e.twins if t in ngc and ngc[t].ktype != openngc.OPENNGC_DUPLICATE), None)
            if twin is not None:
                target = holder.get(twin)
                _make_duplicate(o, designations(target)[0] if target is not None else '%s %s' % twin)
                counts['duplicate'] += 1
            else:
                counts['nonexistent'] += 1
        else:
            o.kind = KSTARS_KIND.get(e.ktype, 36)
            counts[TYPE_FROM_SOURCE.get(o.kind, NONEXISTENT)] += 1
        added.append(o)
    report['deep-sky objects added from OpenNGC'] = '%d (%s)' % (len(added), ', '.join(
        '%s %d' % (k, v) for k, v in sorted(counts.items(), key=lambda kv: str(kv[0]))))
    return added


def drop_unconfirmed(objects, report):
    """Leaves out the records of NO_OBJECT (each exactly once)."""
    dropped = [o for o in objects if any(key in NO_OBJECT for key in o.numbers.items())]
    if len(dropped) != len(NO_OBJECT):
        raise ValueError('records of no object: %d found, %d expected' % (len(dropped), len(NO_OBJECT)))
    gone = {id(o) for o in dropped}
    objects[:] = [o for o in objects if id(o) not in gone]
    report['deep-sky records of no confirmed object left out'] = ', '.join(
        catalogue_label(key) for key in sorted(NO_OBJECT))


def settle_types(objects, ngc, names_of, report):
    """Types the source leaves generic or gets wrong, by rule.

    An NGC/IC object the source calls only a "star cluster", a sky region or unknown takes
    OpenNGC's type (the Rosette and Lagoon nebulae, 60 globular clusters). A sky region without
    such a number is a dark cloud (the Great Rift, the Dark Horse) unless its name calls it a star
    cloud or a window.
    """
    typed = dark = 0
    for o in objects:
        if o.kind not in GENERIC_KINDS:
            continue
        entry = next((ngc[(cat, o.numbers[cat])] for cat in ('NGC', 'IC')
                      if cat in o.numbers and (cat, o.numbers[cat]) in ngc), None)
        if entry is not None and entry.ktype in KSTARS_KIND:
            o.kind = KSTARS_KIND[entry.ktype]
            typed += 1
        elif o.kind == REGION and not o.numbers:
            name = ' '.join(names_of.get(id(o), ())).lower()
            if 'star cloud' not in name and 'window' not in name:
                o.kind = 103
                dark += 1
    report['deep-sky types taken from OpenNGC'] = typed
    report['deep-sky sky regions typed as dark clouds'] = dark


# Catalogues of bright nebulae, with the source code of the kind each lists: Sharpless's of H II
# regions (Sharpless 1959), Rodgers, Campbell and Whiteoak's of H-alpha emission regions (1960),
# Lynds' and Cederblad's of bright nebulae of any kind (1965, 1946).
NEBULA_CATALOGUES = {'Sh2': 17, 'RCW': 17, 'LBN': 10, 'Ced': 10}


def settle_nebulae_typed_as_stars(objects, report):
    """Nebulae that the source types as a star (a star, a young stellar object, an emission-line
    star: the star that lights them) take a bright nebula's type: a record that the Sharpless
    catalogue lists, with the class that its description gives every H II region (Sh 2-9, the
    nebula round sigma Sco; Sh 2-80, M 1-67 round WR 124; Sh 2-266 round MWC 137), is an H II region,
    and so is one that only the catalogues of bright nebulae list (RCW 58, LBN 472): a nebula of
    its catalogue's kind. The magnitude the source gives such a record is its star's (Sh 2-9 2.9,
    sigma Sco's V 2.90 in the Hipparcos photometry at the record's place; LBN 472 5.2, the star's
    5.19 there); none of these catalogues gives a nebula's magnitude, so it has none."""
    typed = []
    for o in objects:
        if TYPE_FROM_SOURCE.get(o.kind) != ONE_STAR or not o.numbers:
            continue
        if 'Sh2' in o.numbers:
            o.kind = NEBULA_CATALOGUES['Sh2']
        elif all(field in NEBULA_CATALOGUES for field in o.numbers):
            o.kind = NEBULA_CATALOGUES[next(f for f in NEBULA_CATALOGUES if f in o.numbers)]
        else:
            continue
        o.vmag = o.bmag = 99.0
        typed.append(designations(o)[0])
    report['deep-sky nebulae the source types as a star typed nebulae'] = '%d (%s)' % (len(typed), ', '.join(typed))


def merge_numbers(objects, report):
    """Moves each number of SAME_OBJECT from the record that holds it to the object it names."""
    holders = {}
    for o in objects:
        for field, value in o.numbers.items():
            holders.setdefault((field, value), o)
    for owner, number in SAME_OBJECT:
        target, source = holders.get(owner), holders.get(number)
        if target is None or source is None:
            raise ValueError('%s %s or %s %s is not in the catalogue' % (owner + number))
        if source is not target:
            del source.numbers[number[0]]
            target.numbers[number[0]] = number[1]
    report['deep-sky numbers moved to the object they name'] = ', '.join(
        '%s to %s' % (catalogue_label(number), catalogue_label(owner)) for owner, number in SAME_OBJECT)


def merge_records(objects, report):
    """One record for each object of SAME_RECORD: the first number's record takes the second's
    numbers (and its place, where the table says so); the second's record goes, and where the
    record that stays does not show its designation, the designation stays findable as a duplicate
    entry naming the object (Sh 2-275 beside NGC 2237). Returns {id of a record that went: the
    record that took it}."""
    holders = {}
    for o in objects:
        for key in o.numbers.items():
            holders.setdefault(key, o)
    gone, entries = {}, []
    for kept_key, went_key, place, _ in SAME_RECORD:
        kept, went = holders.get(kept_key), holders.get(went_key)
        if kept is None or went is None or kept is went:
            raise ValueError('%s or %s is not a record of its own' % (catalogue_label(kept_key),
                                                                      catalogue_label(went_key)))
        if place:
            kept.ra, kept.dec = went.ra, went.dec
        first = designations(went)[0]
        for field, value in went.numbers.items():
            kept.numbers.setdefault(field, value)
        went.numbers = {}
        gone[id(went)] = kept
        if first not in designations(kept)[:2]:
            entries.append(duplicate_entry(went_key, kept, 3000000 + len(entries)))
    objects[:] = [o for o in objects if id(o) not in gone] + entries
    report['deep-sky records of one object made one'] = ', '.join(
        '%s into %s' % (catalogue_label(went), catalogue_label(kept)) for kept, went, _, _ in SAME_RECORD)
    return gone


def settle_active_galaxies(objects, ngc, report):
    """Galaxies the source types as quasars, BL Lac objects or blazars.

    An object of those types that OpenNGC calls a galaxy is one (NGC 1404, a Fornax elliptical; the
    source's types mark its nucleus), and so is any brighter than V 13.5: its magnitude is the light
    of its galaxy. The others stay quasars."""
    by_openngc = by_magnitude = 0
    for o in objects:
        if o.kind not in ACTIVE_KINDS:
            continue
        entry = openngc_entry(o, ngc)
        mag = shown_magnitude(o)
        if entry is not None and KSTARS_KIND.get(entry.ktype) in GALAXY_KINDS:
            by_openngc += 1
        elif mag is not None and mag < QUASAR_BRIGHTEST_V:
            by_magnitude += 1
        else:
            continue
        o.kind = 0
    report['deep-sky active galaxies typed galaxies (by OpenNGC, by magnitude)'] = '%d, %d' % (by_openngc, by_magnitude)


def _at_one_place(a, b):
    """Whether two records stand at one place: within 2', or within half the smaller one's size."""
    smaller = min(a.major, b.major) * 60.0
    return _distance_arcmin(a.ra, a.dec, b.ra, b.dec) <= max(ONE_PLACE_ARCMIN, smaller / 2.0)


def duplicate_pairs(ngc):
    """(duplicate, other) keys of OpenNGC: each entry it marks as a duplicate (or as no object of its
    own) with each object it names in its NGC and IC columns as the one it repeats."""
    return [(key, twin) for key in sorted(ngc, key=number_order) for twin in ngc[key].twins if twin in ngc]


def fold_duplicates(objects, ngc, report):
    """One record for each object that two NGC/IC numbers of one OpenNGC entry stand on.

    OpenNGC marks one number of such a pair as a duplicate of the other, at times the wrong one
    (NGC 2244, the Rosette's cluster, as a duplicate of NGC 2239), so both
    numbers can stand on records of their own at one place. The record that stays is the source's
    rather than one added from OpenNGC, then a Messier or Caldwell object, then the one whose
    number OpenNGC does not mark, then the brighter. The
    other record goes, its other designations going to the one that stays; a record that holds
    NGC/IC numbers of other objects too (NGC 4676, the Mice, holding IC 819 of NGC 4676A) only loses
    the number. The number becomes the object's second designation where the record has none but
    PGC, UGC or ESO numbers (IC 606 beside NGC 3217); where it has another (NGC 2239 beside NGC 2244
    and C 50) the number stays findable as a duplicate entry naming the object, as OpenNGC's own
    duplicates are. Returns {id of a record that went: the record that took it}."""
    holder = {}
    for o in objects:
        for cat in ('NGC', 'IC'):
            if cat in o.numbers:
                holder[(cat, o.numbers[cat])] = o
    gone, second, dropped, entries = {}, [], [], []

    def rank(o):
        mag = shown_magnitude(o)
        return (o.id < 1000000, 'M' in o.numbers or 'C' in o.numbers, dup not in own[o], -(99.0 if mag is None else mag))

    for dup, other in duplicate_pairs(ngc):
        a, b = holder.get(dup), holder.get(other)
        if a is None or b is None or a is b or 102 in (a.kind, b.kind) or not _at_one_place(a, b):
            continue
        group = {dup, other}
        own = {o: [(cat, o.numbers[cat]) for cat in ('NGC', 'IC') if cat in o.numbers] for o in (a, b)}
        pure = [o for o in (a, b) if all(k in group for k in own[o]) and not getattr(o, 'extra', '')]
        if len(pure) == 2:
            kept, went = sorted((a, b), key=rank, reverse=True)
        elif len(pure) == 1:
            kept, went = pure[0], (b if pure[0] is a else a)
        else:
            kept, went = b, a
        key = dup if holder[dup] is went else other
        fits = all(field in WEAK_CATALOGUES for field in kept.numbers if field != key[0]) or len(designations(kept)) == 1
        del went.numbers[key[0]]
        if went in pure:
            for field, value in went.numbers.items():
                if field not in ('NGC', 'IC'):
                    kept.numbers.setdefault(field, value)
            went.numbers = {}
            gone[id(went)] = kept
        label = '%s %s' % key
        if fits:
            kept.extra = label
            second.append('%s on %s' % (label, designations(kept)[0]))
        else:
            entries.append(duplicate_entry(key, kept, 2000000 + len(entries)))
            dropped.append('%s beside %s' % (label, designations(kept)[0]))
        holder[key] = kept
    objects[:] = [o for o in objects if id(o) not in gone] + entries
    report['deep-sky objects on two records made one (second designation)'] = '%d (%s)' % (len(second), ', '.join(second))
    report['deep-sky objects on two records made one (number a duplicate entry)'] = '%d (%s)' % (len(dropped), ', '.join(dropped))
    return gone


def settle_shapes(objects, ngc, report):
    """Axes that cannot be right.

    The major axis is the larger: where the source gives a larger minor axis the two change places,
    and the position angle, which the source gives for the axis it lists first, turns by 90 degrees
    to the axis that is now the major. A globular cluster is round unless a reference gives it an
    elongation: an elongated one takes OpenNGC's axes when OpenNGC has it (M 13 is 16.5' and round,
    not 20' x 7.9'; NGC 1978 stays 4' x 2.7'), else its major axis and no minor."""
    swapped, rounded, from_openngc = [], 0, 0
    for o in objects:
        if o.minor > o.major > 0:
            o.major, o.minor = o.minor, o.major
            if o.pa >= 0:
                o.pa = (o.pa + 90) % 180
            swapped.append(designations(o)[0] if designations(o) else str(o.id))
        if program_type(o) not in GLOBULARS or not 0 < o.minor < o.major:
            continue
        entry = openngc_entry(o, ngc)
        if entry is not None and KSTARS_KIND.get(entry.ktype) == 7 and entry.major > 0:
            o.major = entry.major / 60.0
            o.minor = entry.minor / 60.0 if 0 < entry.minor < entry.major else 0.0
            o.pa = int(entry.pa) if entry.pa is not None and o.minor > 0 else -1
            from_openngc += 1
        else:
            o.minor, o.pa = 0.0, -1
            rounded += 1
    report['deep-sky axes put in order (minor axis was the larger)'] = len(swapped)
    report['deep-sky elongated globular clusters given OpenNGC\'s axes, made round'] = '%d, %d' % (from_openngc, rounded)


def give_numbers_to_stars(objects, ngc, report):
    """NGC and IC numbers that OpenNGC gives a star or a double star, which the source hangs on a
    galaxy or nebula beside it (NGC 8, NGC 7839 and IC 3524 on faint PGC galaxies, NGC 6199 and
    NGC 6963 on dark nebulae): the object loses the number, and missing_objects adds the star with
    it from OpenNGC. A kind set by hand stays (NGC 1990, the nebula around Alnilam)."""
    moved = []
    for o in objects:
        if program_type(o) in openngc.STARS or openngc.KIND in hand_fields(o):
            continue
        for cat in ('NGC', 'IC'):
            e = ngc.get((cat, o.numbers.get(cat)))
            if e is not None and e.ktype in (openngc.OPENNGC_STAR, openngc.OPENNGC_CATALOG_STAR,
                                             openngc.OPENNGC_MULTIPLE_STAR):
                del o.numbers[cat]
                moved.append('%s %s' % e.key)
    report['deep-sky NGC/IC numbers given to the stars OpenNGC means by them'] = '%d (%s)' % (len(moved), ', '.join(moved))


def settle_sizes_by_openngc(objects, ngc, listed, seconds, report):
    """Sizes of objects other than galaxies (galaxies.settle_ellipses decides theirs), and the
    position angles of galaxy clusters and quasars, that differ from OpenNGC's beyond the
    tolerances of openngc.py take OpenNGC's: a size the source lacks (NGC 6440, and the LMC's
    clusters), a nebula's size that is its whole complex's (NGC 1980 240' where OpenNGC has 9.3',
    NGC 3576, NGC 6992), a globular cluster a third of its size (NGC 6544 1' for 6'). A Messier
    object keeps its size: the standard lists give M 17's nebula 11' to 46'. A star cluster drawn
    more than 1.5 from OpenNGC's and the Revised NGC/IC's size, where those two agree within 1.3
    (openngc.cluster_size_refuted: NGC 1245 30' for 10' and 11'), takes OpenNGC's, unless a third
    source (a published table that is not the Revised NGC/IC, SEDS's Messier list) supports its own
    within 1.25 and not OpenNGC's. Returns the counts of what was taken, by kind of change."""
    counts, kept, clusters = collections.Counter(), [], []
    for o in objects:
        if program_type(o) == GALAXY:
            continue
        e = compared_with(o, ngc, listed)
        if e is None:
            continue
        fields = {field for field, _, _ in record_differences(o, e)} - hand_fields(o)
        if openngc.SIZE in fields:
            if 'M' in o.numbers:
                kept.append(designations(o)[0])
            else:
                counts['size' if o.major > 0 else 'size the source lacks'] += 1
                take_axes(o, e)
                fields = {field for field, _, _ in record_differences(o, e)} - hand_fields(o)
        elif program_type(o) in openngc.STAR_CLUSTERS and openngc.SIZE not in hand_fields(o):
            names = designations(o)
            own, theirs = axis_arcmin(*stored_axis(o.major)), stored_arcmin(e.major)
            if openngc.cluster_size_refuted(own, theirs, seconds.revised_axes(names)):
                support = seconds.third_support(names, own, theirs)
                if support is not None:
                    o.cluster_size_kept = '%s supports it' % support[3]
                    clusters.append('%s kept (%s)' % (names[0], support[3]))
                else:
                    clusters.append("%s %s' for %s'" % (names[0], openngc.number_text(theirs),
                                                         openngc.number_text(own)))
                    counts["a star cluster's size every reference refutes"] += 1
                    take_axes(o, e)
        if openngc.ANGLE in fields:
            o.pa = int(e.pa)
            counts['position angle'] += 1
    report['deep-sky star clusters at half or three times the size of OpenNGC and the Revised NGC/IC'] = (
        '%d (%s)' % (len(clusters), '; '.join(clusters)))
    report['deep-sky Messier sizes kept'] = ', '.join(kept)
    return counts


def _in_ellipse(ra, dec, centre_ra, centre_dec, major_deg, minor_deg, pa_deg):
    """Whether a place lies within an ellipse on the sky (axes in degrees, position angle from
    north through east); minor axis 0 for a circle."""
    b = (minor_deg if minor_deg > 0 else major_deg) / 2.0
    a = major_deg / 2.0
    east = math.degrees(math.remainder(ra - centre_ra, 2 * math.pi) * math.cos(centre_dec))
    north = math.degrees(dec - centre_dec)
    if abs(north) > a or abs(east) > a:
        return False
    pa = math.radians(pa_deg if pa_deg is not None and pa_deg >= 0 else 0.0)
    along = east * math.sin(pa) + north * math.cos(pa)
    across = east * math.cos(pa) - north * math.sin(pa)
    return (along / a) ** 2 + (across / b) ** 2 <= 1.0


class GalaxyGrid:
    """Galaxies' ellipses (designation, ra, dec, major and minor axis in degrees, position angle)
    in bands of declination, for finding the galaxy a place lies in."""
    BAND_DEG = 1.0

    def __init__(self, galaxies):
        self.bands = collections.defaultdict(list)
        for g in galaxies:
            reach = g[3] / 2.0
            for band in range(math.floor(math.degrees(g[2]) - reach), math.floor(math.degrees(g[2]) + reach) + 1):
                self.bands[band].append(g)

    def around(self, ra, dec, size_deg=0.0):
        """The largest galaxy larger than size_deg whose ellipse holds the place, or None."""
        holders = [g for g in self.bands.get(math.floor(math.degrees(dec)), ())
                   if g[3] > size_deg and _in_ellipse(ra, dec, g[1], g[2], g[3], g[4], g[5])]
        return max(holders, key=lambda g: (g[3], g[0]), default=None)


HOST_MIN_DEG = 1 / 60.0     # a galaxy this large holds its own HII regions and clusters


# Objects of another galaxy that lie beyond its catalogue ellipse, by the galaxy's designation, with
# the reason: the stars of a dwarf spheroidal reach far beyond its D25.
HOSTS_BEYOND_THE_ELLIPSE = {
    ('NGC', '1049'): ('ESO 356-4', "Fornax 3, a globular cluster of the Fornax dwarf galaxy 11' from its centre, "
                                   "inside its tidal radius of 71' (Mateo 1998) and outside the 17' of its D25"),
}


def settle_hosts(objects):
    """Nebulae, clusters with nebulosity and globular clusters that lie in another galaxy.

    An object of these kinds inside the catalogue ellipse of a galaxy of 1' and more, larger than
    itself, is that galaxy's (NGC 604 and NGC 595 in M 33, NGC 5461 in M 101, NGC 2404 in NGC 2403),
    unless a catalogue of the Milky Way's objects names it (Sh 2-195 before a galaxy's disk), or
    the source places it in the Milky Way (47 Tuc before the SMC); the Clouds' own objects have
    types of their own. HOSTS_BEYOND_THE_ELLIPSE gives the galaxy of one outside the ellipse."""
    galaxies = [(designations(o)[0], o.ra, o.dec, o.major, o.minor, o.pa) for o in objects
                if program_type(o) == GALAXY and o.major >= HOST_MIN_DEG and designations(o)]
    grid = GalaxyGrid(galaxies)
    for o in objects:
        beyond = next((HOSTS_BEYOND_THE_ELLIPSE[key][0] for key in o.numbers.items()
                       if key in HOSTS_BEYOND_THE_ELLIPSE), None)
        if beyond is not None:
            o.host = beyond
            continue
        if 0 < o.distance < EXTRAGALACTIC_KPC or any(field in MILKY_WAY_CATALOGUES for field in o.numbers):
            continue
        host = grid.around(o.ra, o.dec, o.major)
        if host is not None:
            o.host = host[0]


def report_hosts(kept, report):
    hosted = collections.Counter(o.host for o in kept if getattr(o, 'host', None) and program_type(o) in IN_GALAXY.values())
    report['deep-sky objects typed as in another galaxy by its ellipse'] = '%d (%s)' % (
        sum(hosted.values()), ', '.join('%s %d' % kv for kv in sorted(hosted.items(), key=lambda kv: (-kv[1], kv[0]))))


# ---------------------------------------------------------------------------- other objects' classifications

# The classes of the Milky Way's nebula catalogues, which the source gives as they stand ("3, 3, 3",
# "I, BR", "II, F, B"), in words for the notes, each with its catalogue named as a reader knows it
# without the catalogue at hand. Sharpless 1959 (ApJS 4, 257; CDS VII/20): form, structure and
# brightness, each 1 to 3. van den Bergh 1966 (AJ 71, 990) and van den Bergh & Herbst 1975 (AJ 80,
# 208): the type of a reflection nebula (I, its star inside it; II, lit by a star outside it; I-II,
# between the two: the catalogue does not say which), its brightness, and in the latter its colour
# on the blue and red plates.
SHARPLESS_WORDS = ({'1': 'circular', '2': 'elliptical', '3': 'irregular'},
                   {'1': 'amorphous', '2': 'conventional', '3': 'filamentary'},
                   {'1': 'faint', '2': 'medium-bright', '3': 'bright'})
REFLECTION_TYPES = {'I': 'star within', 'II': 'star outside', 'I-II': 'star within or outside', 'P': 'peculiar',
                    'pec': 'peculiar', 'IIP': 'star outside, peculiar', 'II P': 'star outside, peculiar', '': ''}
# The notes' names of the catalogues whose classes they give: the authors' names, as the catalogues
# are known, in full; Green's catalogue of supernova remnants gives the remnant's type, which its
# name alone would read as a colour ("Green: shell").
SHARPLESS_LABEL = 'Sharpless'
REFLECTION_LABELS = ('van den Bergh', 'van den Bergh and Herbst')     # van den Bergh 1966; with Herbst 1975
REMNANT_LABEL = 'Remnant type (Green)'
PLANETARY_LABEL = 'Vorontsov-Velyaminov'
# Catalogue codes that notes must not show: the abbreviations of the catalogues' names, the remnant
# catalogue's name alone, and van den Bergh's type I-II.
NOTE_CODES = re.compile(r'\bvdBH?:|\bGreen:|\btype I-II\b')
REFLECTION_BRIGHTNESS = {'VBR': 'very bright', 'vBr': 'very bright', 'VB': 'very bright', 'BR': 'bright', 'Br': 'bright',
                         'B': 'bright', 'mBr': 'moderately bright', 'M': 'medium-bright', 'MF': 'moderately faint',
                         'F': 'faint', 'VF': 'very faint', 'vF': 'very faint'}
REFLECTION_COLOURS = {'vB': 'very blue', 'B': 'blue', 'mB': 'moderately blue', 'I': 'intermediate colour',
                      'mR': 'moderately red', 'R': 'red', 'vR': 'very red'}
# Green's catalogue of Galactic supernova remnants: the remnant's type ("?": not known).
REMNANT_TYPES = {'S': 'shell', 'F': 'filled centre', 'C': 'composite', '': 'not known'}
# The Vorontsov-Velyaminov classes of planetary nebulae, by number and letter.
PLANETARY_CLASSES = {'1': 'stellar', '2': 'smooth disc', '2a': 'smooth disc, brighter to the centre',
                     '2b': 'smooth disc, even brightness', '2c': 'smooth disc, traces of a ring',
                     '3': 'irregular disc', '3a': 'irregular disc, very uneven brightness',
                     '3b': 'irregular disc, traces of a ring', '4': 'ring', '5': 'irregular, like a diffuse nebula',
                     '6': 'anomalous form'}
KIND_CODES = frozenset(('EN', 'RN', 'EN+RN', 'EN+OCL', 'RN+OCL', 'EN+RN+OCL'))
_SHARPLESS = re.compile(r'([1-3]), ([1-3]), ([1-3])')
_REFLECTION = re.compile(r"(I-II|II P|IIP|II|I|P|pec|)(?:, |,)(:?)(VBR|vBr|VB|BR|Br|mBr|MF|M|VF|vF|F|B)(:?)"
                         r"(?:, (vB|mB|mR|vR|B|I|R))?")
_TRUMPLER = re.compile(r'(?:I|II|III|IV)[1-3][pmr](?:n|N|E|U)?[nNEU]?')
_REMNANT = re.compile(r'([SCF]?)(\??)')
_PLANETARY_CLASS = re.compile(r'[1-6][abc]?')
GALAXY_TYPE_TEXT = re.compile(r'[cd]G|S[ABX]?[0abcdm]{1,2}|E\d?')      # a galaxy's type, on a star cluster
# A galaxy's type on a planetary nebula, which the source takes from a galaxy catalogue that lists the
# nebula (PK 286-06.2 "IB", PK 358+09.2 "E", PN G300.4-04.0 "S"): its Hubble type, stage or none.
PLANETARY_GALAXY_TYPE_TEXT = re.compile(r'[cd]G|S[ABX]?[0abcdm]{0,2}|E\d?|I[AB]?m?')
# Open clusters and clusters with nebulosity, here, in another galaxy and in the Clouds.
STAR_CLUSTER_TYPES = frozenset((CLUSTER_NEBULA, 7, 10, 18, OPEN_CLUSTER, 13, 21))


def catalogue_classes(text, kind, numbers=()):
    """(kinds, words) of a classification that is not a galaxy's: `kinds` the parts that name the
    object's kind as the classification shows it ("EN+RN", a cluster's Trumpler class "II3mn", a
    remnant's type "F"), `words` the catalogues' number and letter classes in words for the notes,
    each with its catalogue named ("Sharpless: irregular, conventional, bright", "van den Bergh: star
    within, very bright", "Remnant type (Green): shell"); None where a part is none of these (the text
    stays as it is). `kind` is the program type; `numbers` the object's catalogues, of which a
    reflection nebula's class is van den Bergh and Herbst's where the object is in their catalogue
    (or the class gives a colour).

    A reflection nebula's class makes the object a reflection nebula: a kind code that calls it an
    emission nebula without a class of Sharpless's, whose catalogue is of H II regions, says RN
    (NGC 7023, the Iris Nebula, "EN+OCL; I, VBR": "RN+OCL"). Where the words of both catalogues
    do not fit the notes, van den Bergh's brightness goes and Sharpless's stands for the nebula's
    (NGC 1555: "Sharpless: irregular, conventional, bright; van den Bergh: star outside, peculiar")."""
    kinds, words, sources, reflection_brightness = [], [], set(), None
    for part in [p.strip() for p in text.split(';') if p.strip()]:
        sharpless = _SHARPLESS.fullmatch(part)
        reflection = _REFLECTION.fullmatch(part)
        remnant = _REMNANT.fullmatch(part) if kind == SNR else None
        planetary = _PLANETARY_CLASS.fullmatch(part) if kind == PLANETARY else None
        if part in KIND_CODES or _TRUMPLER.fullmatch(part):
            kinds.append(part)
        elif sharpless:
            words.append('%s: %s' % (SHARPLESS_LABEL, ', '.join(SHARPLESS_WORDS[i][v]
                                                              for i, v in enumerate(sharpless.groups()))))
            sources.add('EN')
        elif reflection and reflection.group(1) in REFLECTION_TYPES:
            kind_word, before, brightness, after, colour = reflection.groups()
            said = [REFLECTION_TYPES[kind_word], REFLECTION_BRIGHTNESS[brightness] + ('?' if before or after else '')]
            if colour:
                said.append(REFLECTION_COLOURS[colour])
            label = REFLECTION_LABELS[bool(colour or 'VdBH' in numbers)]
            words.append('%s: %s' % (label, ', '.join(w for w in said if w)))
            reflection_brightness = (len(words) - 1, '%s: %s' % (label, ', '.join(w for w in said[:1] + said[2:] if w)))
            sources.add('RN')
        elif remnant and (remnant.group(1) or remnant.group(2)):
            if remnant.group(1):
                kinds.append(part)
            words.append('%s: %s%s' % (REMNANT_LABEL, REMNANT_TYPES[remnant.group(1)],
                                       remnant.group(2) if remnant.group(1) else ''))
        elif planetary and part in PLANETARY_CLASSES:
            words.append('%s: %s' % (PLANETARY_LABEL, PLANETARY_CLASSES[part]))
        else:
            return None
    if 'RN' in sources and 'EN' not in sources:
        kinds = [k.replace('EN', 'RN') if k in KIND_CODES and 'RN' not in k else k for k in kinds]
    if not kinds and sources and kind not in (PLANETARY, SNR):
        kinds = ['+'.join(k for k in ('EN', 'RN') if k in sources) + ('+OCL' if kind in STAR_CLUSTER_TYPES else '')]
    if len('; '.join(words)) > NOTES_WIDTH and reflection_brightness and 'EN' in sources:
        words[reflection_brightness[0]] = reflection_brightness[1]
    return kinds, words


def galaxy_type_on(kind, text):
    """Whether a classification is a galaxy's type on a record of the program type `kind` that is
    no galaxy nor a cluster of galaxies: a text that reads as a galaxy's type (Palomar 12 "dG", NGC
    6737 "Sa"), and on a planetary nebula any Hubble type, however short ("E", "IB", "S"), which no
    catalogue of planetary nebulae writes."""
    if kind in (GALAXY, GALAXY_CLUSTER):
        return False
    return bool((PLANETARY_GALAXY_TYPE_TEXT if kind == PLANETARY else GALAXY_TYPE_TEXT).fullmatch(text))


def settle_other_classes(objects, report):
    """The classifications of the objects that are no galaxies, as the properties dialog shows them:
    the object's kind ("EN", "RN", "EN+RN", "EN+OCL"; a cluster's Trumpler class; a remnant's type),
    never a catalogue's number or letter classes, which the notes give in words with their catalogue
    named (catalogue_classes: M 8 "3, 3, 3" shows "EN" and notes "Sharpless: irregular, filamentary,
    bright"; M 16 "II3mn; 3, 3, 3" shows "II3mn"). A class that Sharpless or van den Bergh gives
    names the kind: an H II region's is an emission nebula, a reflection nebula's catalogue's a
    reflection nebula, with "+OCL" on a star cluster. A galaxy's type on a star cluster (NGC 6737
    "Sa", Palomar 12 "dG") or on a planetary nebula (galaxy_type_on: PK 286-06.2 "IB", PK 358+09.2
    "E", which the source takes from a galaxy catalogue's entry at the nebula's place) and a piece of
    a class ("Ip...", "Ape...") show none. `objects` are the catalogue's kept objects; galaxies are
    galaxies.settle_classes'."""
    counts = collections.Counter()
    for o in objects:
        kind = program_type(o)
        text = to_ascii(o.morphology).strip()
        if kind == GALAXY or not text:
            continue
        found = catalogue_classes(text, kind, o.numbers)
        if found is not None:
            kinds, words = found
            if words:
                o.morphology, o.notes = ' '.join(kinds), '; '.join(words)
                counts['classes in words, the kind shown' if kinds else 'classes in words'] += 1
        elif text.endswith('...') or galaxy_type_on(kind, text):
            o.morphology = ''
            counts["a galaxy's type or a piece of a class: none"] += 1
    report["deep-sky classifications of other objects"] = ', '.join('%s %d' % kv for kv in sorted(counts.items()))


def kinds_and_notes_refused(records):
    """The records (unpacked dsorecord.RECORDs) whose kind, classification or notes the rules above
    refuse, each with the reason: notes that show a catalogue's code (NOTE_CODES: "vdB:", "Green:
    shell", "type I-II") for its words; a van den Bergh reflection nebula classed an emission nebula
    without a class of Sharpless's (NGC 7023 "EN+OCL"); a galaxy's type on a record that is no galaxy
    (galaxy_type_on: "dG" on a bright nebula, "E" on a planetary nebula); a record typed as a star
    that only the catalogues of bright nebulae name, or the Sharpless catalogue (Sh 2-9)."""
    labels = tuple(dict(CATALOGUES)[field].split('%s')[0] for field in NEBULA_CATALOGUES)
    out = []
    for r in records:
        names = record_designations(r)
        label = names[0] if names else '?'
        text, notes = record_text(r, 9), record_text(r, 13)
        kind_codes = text.split('+')
        if NOTE_CODES.search(notes):
            out.append("%s: notes %r show a catalogue's code" % (label, notes))
        if (any(name in notes for name in REFLECTION_LABELS) and SHARPLESS_LABEL + ':' not in notes
                and 'EN' in kind_codes and 'RN' not in kind_codes):
            out.append('%s: a van den Bergh reflection nebula classed %r' % (label, text))
        if galaxy_type_on(r[8], text):
            out.append("%s: classified %r, a galaxy's type on a record of type %d" % (label, text, r[8]))
        if r[8] == ONE_STAR and names and (names[0].startswith(labels[0]) or all(d.startswith(labels) for d in names)):
            out.append('%s: a nebula typed as a star' % label)
    return out


def check_kinds_and_notes(objects):
    """Fails where a record's kind, classification or notes is one that kinds_and_notes_refused
    refuses: the catalogue is never written with one."""
    refused = kinds_and_notes_refused([RECORD.unpack(record(o)) for o in objects])
    if refused:
        raise ValueError('kinds, classifications or notes refused: %d (%s)' % (len(refused), '; '.join(refused[:20])))


def check_texts(objects):
    """Fails where a record's text does not fit its field (dsorecord.texts): the catalogue never
    shows a text cut at the field's end."""
    long = ['%s %s %r' % ((designations(o) or [str(o.id)])[0], field, text)
            for o in objects for field, text, width in texts(o) if len(text) > width]
    if long:
        raise ValueError('texts longer than their fields: %s' % '; '.join(long[:20]))


def settle_central_stars(objects, ngc, listed, report):
    """A planetary nebula shows its central star's V where OpenNGC gives one (M 57 15.29, M 27
    13.94, NGC 2392 10.53). No pinned table gives open clusters' numbers of stars or brightest
    stars: those fields stay empty."""
    given = []
    for o in objects:
        if program_type(o) != PLANETARY:
            continue
        e = compared_with(o, ngc, listed)
        mag = getattr(e, 'cstar_vmag', 99.0) if e is not None else 99.0
        if valid(mag):
            o.star_mag = mag
            given.append(designations(o)[0])
    report["deep-sky planetary nebulae given their central star's V"] = len(given)


def settle_kinds_by_openngc(objects, ngc, listed, report):
    """Kinds that contradict OpenNGC's take OpenNGC's (IC 423 and IC 426 are bright nebulae, not
    dark ones; IC 825, IC 2079 and IC 2144 galaxies; IC 429 a nebula); a kind set by hand stays
    (NGC 6334, the Cat's Paw, is an HII region, not a supernova remnant). An HII region of another
    galaxy that the source gives a PGC number is a galaxy (IC 1537, classified S)."""
    taken, galaxies = [], []
    for o in objects:
        if o.kind == 34 and 'PGC' in o.numbers:
            o.kind = 0
            galaxies.append(designations(o)[0])
        e = compared_with(o, ngc, listed)
        if e is None or openngc.KIND in hand_fields(o):
            continue
        if any(field == openngc.KIND for field, _, _ in record_differences(o, e)):
            o.kind = KSTARS_KIND.get(e.ktype, 36)
            taken.append(designations(o)[0])
    report['deep-sky kinds taken from OpenNGC'] = '%d (%s)' % (len(taken), ', '.join(taken))
    report['deep-sky HII regions with a PGC number typed galaxies'] = '%d (%s)' % (len(galaxies), ', '.join(galaxies))


def settle_nebula_magnitudes(objects, ngc, listed, star_light, report):
    """Bright nebulae that carry the magnitude of the star in them (IC 405, the Flaming Star, V 6.0
    as AE Aur; IC 4604 as rho Oph; most vdB records, whose catalogue lists the star): a magnitude
    within 0.15 of the V of the brightest star within half the nebula's size takes OpenNGC's (V,
    else B) where that is the nebula's own (IC 405 10.0, NGC 1555 9.98), else none (IC 4605, whose
    OpenNGC magnitude is 22 Sco's B)."""
    counts = collections.Counter()
    for o in objects:
        mag = shown_magnitude(o)
        if mag is None or program_type(o) not in NEBULAE_LIT_BY_STARS or openngc.MAGNITUDE in hand_fields(o):
            continue
        stars = stars_within(o, star_light)
        if not stars or round(abs(mag - min(v for v, _ in stars)), 2) > STAR_MATCH_MAG:
            continue
        e = compared_with(o, ngc, listed)
        theirs = e.visual() if e is not None and valid(e.visual()) else None
        if theirs is not None and nebula_magnitude_ok(theirs, o, stars):
            take_magnitude(o, e)
            counts["OpenNGC's"] += 1
        else:
            o.vmag = o.bmag = 99.0
            counts['none'] += 1
    report["deep-sky nebulae that had their star's magnitude"] = ', '.join('%s %d' % kv for kv in sorted(counts.items()))


def settle_magnitudes_by_openngc(objects, ngc, listed, star_light, report):
    """Magnitudes that differ from OpenNGC's V and B beyond the tolerances of openngc.py (a galaxy
    more than 1.5 from both), or that the source lacks, take OpenNGC's V, else its B, where that
    can be the object's (NGC 4725 V 9.38 for 12.4; NGC 382 B 14.2, a compact galaxy; IC 2079); its
    B alone where its V cannot (IC 127, a galaxy of 1.7' and B 14.83, is no V 9.2). They stay where
    neither can: a galaxy's that is no total magnitude (fainter than the isophote over its axes, or
    brighter than any galaxy of its size), a nebula's that is its star's (NGC 1990's 1.51,
    Alnilam's). A Messier object keeps its magnitude (M 10 V 6.6 where OpenNGC has 4.98), and so
    does a magnitude set by hand or kept against OpenNGC for a published table's value
    (KEPT_AGAINST_OPENNGC)."""
    counts, kept = collections.Counter(), collections.Counter()
    for o in objects:
        e = compared_with(o, ngc, listed)
        if e is None or not any(field == openngc.MAGNITUDE for field, _, _ in record_differences(o, e)):
            continue
        kind = program_type(o)
        if 'M' in o.numbers or openngc.MAGNITUDE in hand_fields(o):
            kept['Messier, set by hand or kept'] += 1
            continue
        taken = openngc_magnitudes(o, e, kind, star_light)
        if taken is None:
            kept['no galaxy magnitude' if kind == GALAXY else "a star's" if kind in openngc.NEBULAE else 'none'] += 1
            continue
        counts['the source lacked' if shown_magnitude(o) is None else 'differed'] += 1
        counts['V' if valid(taken[0]) else 'B'] += 1
        o.vmag, o.bmag = taken
    report["deep-sky magnitudes taken from OpenNGC"] = '%d (V %d, B %d; %d that differed, %d the source lacked)' % (
        counts['V'] + counts['B'], counts['V'], counts['B'], counts['differed'], counts['the source lacked'])
    report["deep-sky magnitudes kept against OpenNGC's"] = ', '.join('%s %d' % kv for kv in sorted(kept.items()))


HARRIS_PLACE_ARCMIN = 1.0     # a cluster of the Harris catalogue without an NGC or IC number is the
                              # globular cluster record this close to its place (its places are to 0.1")
MESSIER_HARRIS_MAG = 0.15     # a Messier globular cluster this close to Harris's V keeps its magnitude:
                              # SEDS's list took Harris's values, to 0.1


def _harris_matches(objects, clusters):
    """[(object, Harris cluster)]: the records of globular clusters that carry a cluster's NGC or IC
    number, and for a cluster without one (Palomar, Terzan, Ruprecht...) the globular cluster
    record within HARRIS_PLACE_ARCMIN of its place."""
    globulars = [o for o in objects if o.kind != 102 and program_type(o) in GLOBULARS]
    by_number = {}
    for o in globulars:
        for cat in ('NGC', 'IC'):
            if cat in o.numbers:
                by_number[(cat, o.numbers[cat])] = o
    out = []
    for designation in sorted(clusters):
        c = clusters[designation]
        if c.key() is not None:
            o = by_number.get(c.key())
            if o is not None:
                out.append((o, c))
            continue
        near = [o for o in globulars if _distance_arcmin(o.ra, o.dec, c.ra, c.dec) <= HARRIS_PLACE_ARCMIN]
        out += [(o, c) for o in near]
    return out


def settle_globulars_by_harris(objects, clusters, report):
    """Globular clusters of the Milky Way take the integrated V (V_t) of the Harris catalogue
    (`clusters`, harris.read_catalogue's), the value the published tables give them (SEDS's Messier
    list, the Caldwell table): NGC 4372 7.24 for the core's 9.9, NGC 2419 10.41 for 9.1, NGC 6540
    9.3 for 14.6. A Messier object changes only where its magnitude is more than 0.15 from V_t (M 4
    5.63 for 5.4), and a magnitude set by hand stays."""
    counts = collections.Counter()
    for o, c in _harris_matches(objects, clusters):
        if c.vt is None:
            continue
        mag = shown_magnitude(o)
        if mag is not None and round(abs(mag - c.vt), 2) <= (MESSIER_HARRIS_MAG if 'M' in o.numbers else 0.0):
            counts['kept: Messier within 0.15' if 'M' in o.numbers and round(abs(mag - c.vt), 2) > 0
                   else 'kept: agreed'] += 1
            continue
        if openngc.MAGNITUDE in hand_fields(o):
            counts['kept: set by hand'] += 1
            continue
        o.vmag, o.bmag = c.vt, 99.0
        counts['Messier' if 'M' in o.numbers else 'the source lacked one' if mag is None else 'others'] += 1
    taken = sum(v for k, v in counts.items() if not k.startswith('kept'))
    report["deep-sky globular clusters given the Harris catalogue's V"] = '%d (%s)' % (taken, ', '.join(
        '%d %s' % (v, k) for k, v in sorted(counts.items(), key=lambda kv: (kv[0].startswith('kept'), kv[0]))))


def remaining_differences(objects, ngc, listed, seconds=None):
    """(designation, field, ours, OpenNGC's) of every difference the records keep."""
    out = []
    for o in objects:
        e = compared_with(o, ngc, listed)
        if e is not None:
            out += [(designations(o)[0], field, ours, theirs) for field, ours, theirs in record_differences(o, e, seconds)]
    return out


OPENNGC_REFERENCE_HEADER = """\
# The entries of the OpenNGC release of 2023-10-05 (Mattia Verga, CC BY-SA 4.0; NGC.csv and
# addendum.csv of the repository's commit 17397545d4e64708e2f4867796d97d33a1fff40f, pinned in
# tools/data/openngc/), for the data converter's self-check of the deep-sky records: every NGC and
# IC record's, and every record's of an object the addendum holds, kind, magnitudes, size and
# position angle, galaxies' places and classifications, planetary nebulae's central stars, one
# record for each object. The components that only NED
# lists and the 7 entries the release gives no place are left out. Made by
# tools/data/orbdata/deepsky.py (openngc_reference).
# designation|KStars type (0 and 1 star, 3 open cluster, 4 globular cluster, 5 nebula, 6 planetary
# nebula, 7 supernova remnant, 8 galaxy, 13 asterism or association, 14 galaxy group, 15 dark
# nebula, 16 quasar, 17 double or multiple star, 18 pair or triplet of galaxies (the release's GPair
# and GTrpl: a galaxy, whose size is the pair's), 255 duplicate, nonexistent or no object of its
# own)|RA|Dec (degrees, J2000)|major|minor axis (arcmin)|position angle (degrees)|B|V|J magnitude
# (the J, near infrared, is no visual magnitude: kept for the check that none is shown as one)|for
# a duplicate entry, the objects it repeats (the release's NGC and IC columns)|for an addendum
# entry, the other designations the catalogue may write for it (its Messier number, Collinder's
# and Melotte's numbers)|a galaxy's Hubble type|a planetary nebula's central star's V; a value not
# given is empty
"""


def openngc_reference(folder):
    """The text of tests/fixtures/reference/openngc.txt from the OpenNGC release in `folder`."""
    ngc, addendum = read_release(folder)
    release = dict(ngc)
    release.update(addendum)
    aliases = collections.defaultdict(list)
    for alias, designation in sorted(release_aliases(addendum).items()):
        aliases[designation].append(alias)

    number = openngc.number_text

    def line(key):
        e = release[key]
        return '|'.join(('%s %s' % key, str(e.ktype), '%.4f' % math.degrees(e.ra), '%.4f' % math.degrees(e.dec),
                         number(e.major) if e.major > 0 else '', number(e.minor) if e.minor > 0 else '',
                         str(int(e.pa)) if e.pa is not None else '',
                         *(number(m) if valid(m) else '' for m in (e.bmag, e.vmag, e.jmag)),
                         ','.join('%s %s' % t for t in e.twins if t in release),
                         ','.join(aliases['%s %s' % key]), e.hubble,
                         number(e.cstar_vmag) if valid(e.cstar_vmag) else ''))
    keys = sorted(ngc, key=number_order) + sorted(addendum, key=lambda k: (k[0], number_order(k)))
    return OPENNGC_REFERENCE_HEADER + ''.join(line(key) + '\n' for key in keys)


def apply_corrections(objects, report):
    """Sets the values of CORRECTIONS (and the galaxies' of handset.py) on the objects that carry
    their numbers (each exactly once)."""
    corrections = hand_tables()[0]
    done = 0
    for o in objects:
        for key in list(o.numbers.items()):
            fix = corrections.get(key)
            if fix:
                for field, value in fix[0].items():
                    setattr(o, field, value)
                done += 1
    if done != len(corrections):
        raise ValueError('deep-sky corrections applied %d times, expected %d' % (done, len(corrections)))
    report['deep-sky values corrected by hand (no source has them right)'] = ', '.join(
        catalogue_label(key) for key in sorted(corrections, key=_correction_order))


def _correction_order(key):
    rank = [field for field, _ in CATALOGUES].index(key[0]) if key[0] in dict(CATALOGUES) else len(CATALOGUES)
    return (rank, int(re.match(r'\d*', key[1]).group() or 0), key[1])


def sort_key(o):
    """Records in the order of their first designation: its catalogue's rank, then its number."""
    ranks = {field: i for i, (field, _) in enumerate(CATALOGUES)}
    names = [(ranks[field], field) for field, _ in catalogues_of(o) if field in o.numbers]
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


def group_name(name):
    """Whether a name is a group's: one of GROUP_NAMES, or one that ends in "group"."""
    return name in GROUP_NAMES or name.lower().endswith(' group')


def choose_names(kept, index, names, by_key):
    """(record index -> name) of at most NAME_SLOTS objects, each name on one object only.

    Names go out greedily, Messier objects first, then from the most cited (name, object) pair:
    each object gets its most cited name that no other object took first, so that the Lagoon Nebula
    is M 8 and M 82 the Cigar Galaxy, not NGC 4945; M 81 is Bode's Galaxy, as the old name Bode's
    Nebula, which the list gives both M 81 and M 82, is not used (UNUSED_NAMES). The slots then go to
    the objects without any designation (their name is all the chart can call them), the Messier
    and Caldwell objects, names the source marks as well known, objects a binocular shows (magnitude
    7 or brighter), then by how many sources use the name and by brightness. A name that only the
    nickname guides use is not used, nor a group's name on one of its members; a name of
    NAME_OWNERS goes to its object, whichever object the names list hangs it on.
    """
    pairs = []
    for key, name, popularity, well_known in names:
        o = by_key.get(key)
        if group_name(name) or name in UNUSED_NAMES:
            continue
        if name in NAME_OWNERS:
            o = by_key.get(_key(*NAME_OWNERS[name]))
        name = SPELLED_NAMES.get(name, name)
        if o is not None and id(o) in index and len(name) <= 127 and (popularity or well_known):
            pairs.append(('M' not in o.numbers, -popularity, not well_known, index[id(o)], name))
    pairs.sort()
    best, taken = {}, set()
    for _, neg_popularity, not_well_known, i, name in pairs:
        if i not in best and name not in taken:
            best[i] = (name, -neg_popularity, not not_well_known)
            taken.add(name)

    def rank(i):
        o = kept[i]
        mag = shown_magnitude(o)
        name, popularity, well_known = best[i]
        return (bool(designations(o)), 'M' not in o.numbers, 'C' not in o.numbers, not well_known,
                mag is None or mag > BINOCULAR_MAGNITUDE, -popularity, 99 if mag is None else mag, i)

    return {i: best[i][0] for i in sorted(best, key=rank)[:NAME_SLOTS]}


def follow_numbers(by_key, objects):
    """Names and outlines given by an NGC or IC number that OpenNGC places on another object, or on
    one added from it, go to that object where the source's record is left without any designation:
    such a record is the object misplaced (the source's NGC 2246, "Rosette B", stood 20' from
    OpenNGC's and the Rosette's part) and is no longer kept for its name."""
    holders = {}
    for o in objects:
        if o.kind != 102:
            for cat in ('NGC', 'IC'):
                if cat in o.numbers:
                    holders[_key(cat, o.numbers[cat])] = o
    for key, o in list(by_key.items()):
        if not o.numbers and key in holders:
            by_key[key] = holders[key]


def build(stellarium, openngc_folder, harris_folder, report, star_light, seconds):
    """The deep-sky files from the stellarium catalogue, the OpenNGC release in `openngc_folder` and
    the Harris catalogue of globular clusters in `harris_folder`.
    star_light(ra, dec, arcsec): (V, B or None) of the catalogue's stars within `arcsec` of a
    place (radians, J2000), for the nebulae that carry their star's magnitude. `seconds`: the
    second sources (second.SecondSources) that may keep a galaxy's own size or refuse its magnitude."""
    folder = stellarium + '/nebulae/default/'
    objects = read_catalogue(folder + 'catalog.dat')
    names = read_names(folder + 'names.dat')
    outlines = read_outlines(folder + 'outlines.dat')
    ngc, addendum = read_release(openngc_folder)
    release = dict(ngc)
    release.update(addendum)
    # Names and outlines refer to the objects by the source's own numbers.
    by_key = {}
    for o in objects:
        for key in lookup_keys(o):
            by_key.setdefault(key, o)
    names_of = collections.defaultdict(list)
    for key, name, _, _ in names:
        if key in by_key:
            names_of[id(by_key[key])].append(name)

    galaxies.check_revised_identities(seconds)
    drop_unconfirmed(objects, report)
    settle_types(objects, ngc, names_of, report)
    settle_nebulae_typed_as_stars(objects, report)
    reconcile_designations(objects, ngc, report)
    settle_active_galaxies(objects, ngc, report)
    give_numbers_to_stars(objects, ngc, report)
    objects += missing_objects(objects, ngc, report)
    gone = fold_duplicates(objects, ngc, report)
    apply_corrections(objects, report)
    merge_numbers(objects, report)
    gone.update(merge_records(objects, report))
    for key, o in list(by_key.items()):
        while id(o) in gone:
            o = gone[id(o)]
        by_key[key] = o
    follow_numbers(by_key, objects)
    named_ids = {id(by_key[key]) for key, _, _, _ in names if key in by_key}
    outlined_ids = {id(by_key[k]) for k, _ in outlines if k in by_key}
    # The objects the catalogue keeps: those with a designation other than PGC, UGC or ESO, a name or
    # an outline. The rules that need RC3's line judge only these.
    shipped = {id(o) for o in objects
               if any(f not in WEAK_CATALOGUES for f in o.numbers) or id(o) in named_ids or id(o) in outlined_ids}
    settle_shapes(objects, ngc, report)
    listed = (compared_entries(release), on_records(objects), release_aliases(addendum))
    counts = settle_sizes_by_openngc(objects, release, listed, seconds, report)
    counts.update(galaxies.settle_ellipses(objects, release, listed, seconds, report, shipped))
    report["deep-sky sizes and position angles taken from OpenNGC"] = ', '.join(
        '%s %d' % kv for kv in sorted(counts.items()))
    settle_hosts(objects)
    settle_kinds_by_openngc(objects, release, listed, report)
    galaxies.settle_late_angles([o for o in objects if id(o) in shipped], release, listed, seconds, report)
    galaxies.settle_classes([o for o in objects if id(o) in shipped], release, listed, seconds, report)
    settle_other_classes([o for o in objects if id(o) in shipped], report)
    settle_central_stars(objects, release, listed, report)
    galaxies.settle_galaxy_brightness(objects, ngc, report)
    settle_nebula_magnitudes(objects, release, listed, star_light, report)
    settle_magnitudes_by_openngc(objects, release, listed, star_light, report)
    galaxies.settle_galaxy_v(objects, release, listed, report)
    settle_globulars_by_harris(objects, harris.read_catalogue(harris_folder), report)
    galaxies.settle_galaxies_brighter_than_references(objects, release, listed, seconds, star_light, report)
    kept = [o for o in objects if id(o) in shipped]
    kept.sort(key=sort_key)
    check_texts(kept)
    check_kinds_and_notes(kept)
    report_hosts(kept, report)
    report["deep-sky galaxy sizes kept against OpenNGC's, as a second source gives them"] = sum(
        1 for o in kept if getattr(o, 'size_kept', None))
    kept_differences = remaining_differences(kept, release, listed, seconds)
    report["deep-sky records compared with OpenNGC's addendum"] = sum(
        1 for o in kept if getattr(compared_with(o, release, listed), 'addendum', False))
    report['deep-sky differences from OpenNGC kept'] = '%d (%s)' % (len(kept_differences), ', '.join(
        '%s: %d' % (field, sum(1 for d in kept_differences if d[1] == field)) for field in openngc.FIELDS))
    index = {id(o): i for i, o in enumerate(kept)}
    if len(kept) > 32767:
        raise ValueError('outline headers hold a 16-bit object index')
    chosen = choose_names(kept, index, names, by_key)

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

    retyped = [designations(o)[0] for o in kept
               if dark_catalogues_only(o) and TYPE_FROM_SOURCE.get(o.kind) != DARK_NEBULA]
    report['deep-sky objects typed dark nebulae by their catalogues'] = '%d (%s)' % (len(retyped), ', '.join(retyped))
    report['deep-sky objects'] = len(kept)
    report['deep-sky objects with NGC, IC, M or C'] = sum(1 for o in kept if any(f in o.numbers for f in ('NGC', 'IC', 'M', 'C')))
    report['deep-sky common names'] = len(chosen)
    report['deep-sky outlines'] = len(outline_blocks)
    report['deep-sky outlines drawn from the axes'] = derived
    report['deep-sky outline points'] = sum((len(b) - 18) // 9 for b in outline_blocks)
    return {
        'Deep-Sky Objects.dat': struct.pack('<i', len(kept)) + b''.join(record(o) for o in kept),
        'Names.txt': name_list(sorted(chosen.items())),
        'Outlines.dat': b''.join(outline_blocks),
    }
