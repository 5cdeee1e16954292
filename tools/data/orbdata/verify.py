"""Reads the program's data files back and checks them: layouts, counts and known objects.

It needs nothing but the files themselves, so it checks a fresh conversion and, as the self-test,
the committed data folder alike. Each failed check is collected; the caller decides what to do.
"""
import math
import os
import re
import struct

from . import astro, constellations, deepsky, dsorecord, openngc, stars
from .asterisms import HOME
from .dsorecord import axis_arcmin
from .formats import (read_fixed_text, read_name_list, read_unicode_lines,
                      unpack_flagged, unpack_radec)
from .usercatalogs import LOCATION_RECORD

J2000_YEARS = (astro.J2000 - astro.HIPPARCOS_EPOCH) / astro.JULIAN_YEAR


class Checker:
    def __init__(self, root):
        self.root = root
        self.failures = []
        self.facts = {}
        self.passed = 0

    def read(self, relative):
        with open(os.path.join(self.root, relative), 'rb') as f:
            return f.read()

    def check(self, condition, message):
        if condition:
            self.passed += 1
        else:
            self.failures.append(message)
        return condition


def _near(ra1, dec1, ra_deg, dec_deg, arcsec):
    return math.degrees(astro.angular_distance(ra1, dec1, math.radians(ra_deg), math.radians(dec_deg))) * 3600 <= arcsec


# ---------------------------------------------------------------------------- stars

KNOWN_STARS = (
    # name, HIP, HD, Greek letter, constellation, Flamsteed, J2000 RA and Dec (degrees), Hipparcos V
    ('Sirius', 32349, 48915, 'α', 'CMa', 9, 101.287155, -16.716116, -1.46),
    ('Canopus', 30438, 45348, 'α', 'Car', 0, 95.987958, -52.695661, -0.62),
    ('Vega', 91262, 172167, 'α', 'Lyr', 3, 279.234735, 38.783689, 0.03),
    ('Betelgeuse', 27989, 39801, 'α', 'Ori', 58, 88.792939, 7.407064, 0.45),
    ('Polaris', 11767, 8890, 'α', 'UMi', 1, 37.954561, 89.264109, 1.97),
)


def check_stars(c, boundaries):
    data = c.read('Stars/Stars.dat')
    count = struct.unpack_from('<i', data)[0]
    if not c.check(4 + count * stars.STAR_RECORD.size == len(data), 'Stars.dat: size does not match the count'):
        return
    c.check(count >= 600000, 'Stars.dat: only %d stars' % count)
    vmags = [struct.unpack_from('<h', data, 4 + 24 * i + 22)[0] for i in range(count)]
    c.check(all(a <= b for a, b in zip(vmags, vmags[1:])), 'Stars.dat: not sorted by V')
    fields_ok = True
    for i in range(0, count, 97):
        h, m, s, d, dm, ds = struct.unpack_from('<bbhbbh', data, 4 + 24 * i)
        fields_ok &= 0 <= h < 24 and 0 <= m < 60 and 0 <= s < 6000 and abs(d) <= 90 and abs(dm) < 60 and abs(ds) < 6000
    c.check(fields_ok, 'Stars.dat: a packed position out of range')
    c.facts['stars'] = count
    c.facts['faintest V'] = vmags[-1] / 1000
    c.facts['stars to V 10.5'] = sum(1 for v in vmags if v <= 10500)
    c.facts['stars V 10.25-10.5'] = sum(1 for v in vmags if 10250 <= v < 10500)
    c.facts['stars V 10.5-10.75'] = sum(1 for v in vmags if 10500 <= v < 10750)

    hip = struct.unpack('<%di' % count, c.read('Stars/Hipparcos Numbers.dat'))
    hd_data = c.read('Stars/Henry Draper Numbers.dat')
    c.check(len(hd_data) == 4 * count, 'Henry Draper Numbers.dat: not one number a star')
    hd = struct.unpack('<%di' % (len(hd_data) // 4), hd_data)
    for name in ('Tycho-2 Numbers.dat', 'ASCC-2.5 Numbers.dat'):
        c.check(len(c.read('Stars/' + name)) == 0, '%s: expected empty (no source has the numbers)' % name)

    flamsteed, bayer = {}, {}
    fdata, bdata = c.read('Stars/Flamsteed Numbers.dat'), c.read('Stars/Bayer Letters.dat')
    c.check(len(fdata) % 6 == 0 and len(bdata) % 9 == 0, 'side files: not whole records')
    for k in range(len(fdata) // 6):
        i, number, const = stars.FLAMSTEED_RECORD.unpack_from(fdata, 6 * k)
        c.check(0 <= i < count and number > 0 and const < 89, 'Flamsteed record %d out of range' % k)
        flamsteed[i] = (number, const)
    for k in range(len(bdata) // 9):
        i, letter, index, const = stars.BAYER_RECORD.unpack_from(bdata, 9 * k)
        c.check(0 <= i < count and 0x3B1 <= letter <= 0x3C9 and (index == 0 or 0x31 <= index <= 0x39) and const < 89,
                'Bayer record %d out of range' % k)
        bayer[i] = (chr(letter) + (chr(index) if index else ''), const)
    names = read_name_list(c.read('Stars/Names.txt'))
    c.check(400 <= len(names) <= stars.NAME_SLOTS, 'star Names.txt: %d names' % len(names))
    c.check(len({i for i, _ in names}) == len(names) and all(0 <= i < count for i, _ in names),
            'star Names.txt: indices not unique or out of range')
    name_of = dict(names)
    spectral = c.read('Stars/Spectral Types.dat')
    c.check(len(spectral) % 24 == 0, 'Spectral Types.dat: not whole records')
    sp_index = [struct.unpack_from('<i', spectral, k)[0] for k in range(0, len(spectral), 24)]
    c.check(all(a < b for a, b in zip(sp_index, sp_index[1:])), 'Spectral Types.dat: indices not ascending')
    sp_of = {i: read_fixed_text(spectral, k * 24 + 4, 20) for k, i in enumerate(sp_index[:5000])}
    c.facts.update({'Flamsteed numbers': len(flamsteed), 'Bayer letters': len(bayer), 'spectral types': len(sp_index),
                    'Hipparcos numbers': sum(1 for h in hip if h > 0), 'Henry Draper numbers': sum(1 for h in hd if h > 0)})

    by_hip = {}
    for i, h in enumerate(hip):
        if h > 0:
            by_hip.setdefault(h, i)
    for name, hip_no, hd_no, letter, abbrev, flam, ra, dec, vmag in KNOWN_STARS:
        i = by_hip.get(hip_no)
        if not c.check(i is not None, '%s: HIP %d missing' % (name, hip_no)):
            continue
        _, _, pm_ra, pm_dec, b1000, v1000 = stars.STAR_RECORD.unpack_from(data, 4 + 24 * i)
        ra_f, dec_f = unpack_radec(data, 4 + 24 * i)
        ra2000 = ra_f + pm_ra / 1e5 * astro.ARCSEC * J2000_YEARS
        dec2000 = dec_f + pm_dec / 1e5 * astro.ARCSEC * J2000_YEARS
        c.check(_near(ra2000, dec2000, ra, dec, 1.0), '%s: J2000 place off by more than 1"' % name)
        c.check(abs(v1000 / 1000 - vmag) <= 0.05, '%s: V %.3f' % (name, v1000 / 1000))
        c.check(hd[i] == hd_no, '%s: HD %d' % (name, hd[i]))
        const = constellations.ABBREVIATIONS.index(abbrev)
        c.check(bayer.get(i) == (letter, const), '%s: Bayer %r' % (name, bayer.get(i)))
        c.check(flamsteed.get(i) == ((flam, const) if flam else None), '%s: Flamsteed %r' % (name, flamsteed.get(i)))
        c.check(name_of.get(i) == name, '%s: name %r' % (name, name_of.get(i)))
    check_bayer_indices(c, bayer.values())
    check_no_colour_code(c, data, hip)
    check_hd_numbers(c, vmags, hip, hd)
    c.check(by_hip.get(32349) == 0, 'Sirius is not the first star')
    c.check(sp_of.get(0, '').startswith('A'), 'Sirius: spectral type %r' % sp_of.get(0))
    if boundaries:
        to_1875 = astro.precession_matrix(astro.J2000, astro.B1875)
        wrong = 0
        for i, (number, const) in list(flamsteed.items())[:400]:
            at = constellations.constellation_at(boundaries, *astro.apply_matrix(to_1875, *unpack_radec(data, 4 + 24 * i)))
            wrong += at != const
        c.check(wrong <= 20, 'Flamsteed stars outside their constellation: %d of 400' % wrong)


def check_bayer_indices(c, letters):
    """No Bayer letter stands without its index in a constellation where the letter is indexed:
    "iota Cyg" beside iota1 Cyg reads as the pair, and a search for "iota2 Cygni" finds nothing.
    `letters` are (letter with its index digit, constellation index) of every Bayer record."""
    indexed = {(text[0], const) for text, const in letters if len(text) > 1}
    bare = sorted('%s %s' % (text, constellations.ABBREVIATIONS[const]) for text, const in letters
                  if len(text) == 1 and (text, const) in indexed)
    c.check(not bare, 'Bayer letters without the index their constellation gives the letter: %d (%s)'
            % (len(bare), ', '.join(bare[:12])))


NO_COLOUR_B_MINUS_V1000 = (3, 4, 5)     # the source's no-colour code 0.0039 written as B - V x 1000


def check_no_colour_code(c, data, hip):
    """No star without a Hipparcos number carries the source's no-colour code as its colour: the
    source's Tycho and NOMAD colours step 0.03 mag, and no other source has colours for them, so
    a B-V of 0.003 to 0.005 there can only be the code, which the file writes as "no B
    magnitude". (A Hipparcos star's colour from XHIP may be 0.004.) `data` is Stars.dat, `hip`
    its Hipparcos numbers."""
    count = len(hip)
    coded = 0
    for i in range(count):
        b1000, v1000 = struct.unpack_from('<hh', data, 4 + 24 * i + 20)
        coded += not hip[i] and b1000 != stars.NO_B_MAGNITUDE and b1000 - v1000 in NO_COLOUR_B_MINUS_V1000
    c.check(coded == 0, 'stars with the source\'s no-colour code written as B-V 0.004: %d' % coded)
    c.facts['stars without a colour'] = sum(
        1 for i in range(count) if struct.unpack_from('<h', data, 4 + 24 * i + 20)[0] == stars.NO_B_MAGNITUDE)


HD_COMPLETE_V1000 = 6500     # the Henry Draper catalogue has every star this bright (V x 1000)


def check_hd_numbers(c, vmags, hip, hd):
    """Every Hipparcos star brighter than V 6.5 has an HD number: the HD catalogue holds them all,
    and the components of a Hipparcos entry share its number (Albireo's two records are HD
    183912). `vmags`, `hip` and `hd` are V x 1000, Hipparcos and HD numbers by star index."""
    missing = ['HIP %d' % hip[i] for i, v in enumerate(vmags) if v < HD_COMPLETE_V1000 and hip[i] > 0 and hd[i] <= 0]
    c.check(not missing, 'Hipparcos stars brighter than V 6.5 without an HD number: %d (%s)'
            % (len(missing), ', '.join(missing[:12])))


# ---------------------------------------------------------------------------- deep sky

def check_deep_sky(c):
    data = c.read('Deep-Sky Objects/Deep-Sky Objects.dat')
    count = struct.unpack_from('<i', data)[0]
    if not c.check(4 + count * dsorecord.RECORD.size == len(data), 'Deep-Sky Objects.dat: size does not match the count'):
        return
    c.check(24000 <= count <= 32767, 'Deep-Sky Objects.dat: %d objects' % count)
    records = [dsorecord.RECORD.unpack_from(data, 4 + dsorecord.RECORD.size * i) for i in range(count)]
    c.check(all(0 <= r[8] <= 31 for r in records), 'deep-sky type out of 0..31')
    designation = {read_fixed_text(data, 4 + 218 * i + 180, 19): i for i in range(count)}
    names = dict(read_name_list(c.read('Deep-Sky Objects/Names.txt')))
    c.check(0 < len(names) <= deepsky.NAME_SLOTS and all(0 <= i < count for i in names), 'deep-sky Names.txt: bad names')
    outlines = read_outlines(c.read('Deep-Sky Objects/Outlines.dat'))
    c.check(0 < len(outlines) <= deepsky.OUTLINE_SLOTS, 'Outlines.dat: %d blocks' % len(outlines))
    c.check(all(0 <= i < count for i, _ in outlines), 'Outlines.dat: object index out of range')
    outlined = {i: pts for i, pts in outlines}
    check_dark_nebulae(c, records)
    check_deep_sky_sizes(c, records)
    check_magellanic_clusters(c, records)
    check_objects_in_galaxies(c, records)
    check_deep_sky_names(c, names, designation)
    check_named_nebulae(c, names, records)
    c.facts.update({'deep-sky objects': count, 'deep-sky names': len(names), 'outlines': len(outlines),
                    'outline points': sum(len(p) for _, p in outlines),
                    'with NGC, IC, M or C': sum(1 for d in designation if d.split(' ')[0] in ('M', 'NGC', 'IC', 'C'))})
    for label, other, kind, name, ra, dec in (
            ('M 31', 'NGC 224', 5, 'Andromeda Galaxy', 10.684708, 41.268750),
            ('M 42', 'NGC 1976', 1, 'Orion Nebula', 83.8221, -5.3911),
            ('M 45', 'Cr 42', 2, 'Pleiades', 56.75, 24.1167)):
        i = designation.get(label)
        if not c.check(i is not None, '%s missing' % label):
            continue
        r = records[i]
        c.check(read_fixed_text(data, 4 + 218 * i + 199, 19) == other, '%s: other number' % label)
        c.check(r[8] == kind, '%s: type %d' % (label, r[8]))
        c.check(names.get(i) == name, '%s: name %r' % (label, names.get(i)))
        c.check(_near(*unpack_radec(r[0]), ra, dec, 60), '%s: place' % label)
        if label != 'M 45':
            pts = outlined.get(i)
            if c.check(bool(pts), '%s: no outline' % label):
                c.check(all(math.degrees(astro.angular_distance(p[1], p[2], *unpack_radec(r[0]))) < 3 for p in pts),
                        '%s: outline far from the object' % label)


DARK_CATALOGUE_LABELS = frozenset(fmt.split(' ')[0] for field, fmt in dsorecord.CATALOGUES
                                  if field in dsorecord.DARK_CATALOGUES)      # "B", "LDN"
OPACITY = re.compile(r'Opacity [1-6]')


def named_only_by_dark_catalogues(first, second):
    """Whether a record's written designations all come from the dark-nebula catalogues. A record
    shows two; no object of the source that these catalogues name has a third from another."""
    return bool(first) and all(d.split(' ')[0] in DARK_CATALOGUE_LABELS for d in (first, second) if d)


def check_dark_nebulae(c, records):
    """Every object that only the dark-nebula catalogues name is a dark nebula, without a magnitude
    or surface brightness, its opacity class (if any) its classification. `records` are unpacked
    dsorecord.RECORD tuples."""
    wrong = []
    for r in records:
        first, second = (r[k].split(b'\0', 1)[0].decode('ascii') for k in (14, 15))
        if not named_only_by_dark_catalogues(first, second):
            continue
        classification = r[9].split(b'\0', 1)[0].decode('ascii')
        if (r[8] != dsorecord.DARK_NEBULA or r[1] < dsorecord.NO_MAGNITUDE or r[2] != -1
                or (classification and not OPACITY.fullmatch(classification))):
            wrong.append('%s (type %d, magnitude %s, %r)' % (
                first, r[8], 'none' if r[1] >= dsorecord.NO_MAGNITUDE else '%.1f' % (r[1] / 10), classification))
    c.check(not wrong, 'objects named only by dark-nebula catalogues that are no dark nebula: %s' % '; '.join(wrong))


def record_label(r):
    return r[14].split(b'\0', 1)[0].decode('ascii')


def check_deep_sky_sizes(c, records):
    """Axes, types and magnitudes that cannot be right: a minor axis larger than the major; a
    quasar brighter than V 13.5 (such objects are galaxies whose own light the magnitude measures);
    a galaxy of 1' and more brighter than V 11 per square arcminute over its ellipse (the axes
    catalogued for a smaller one are often its core's). `records` are unpacked dsorecord.RECORD
    tuples."""
    inverted, quasars, bright = [], [], []
    for r in records:
        major, minor = axis_arcmin(r[3], r[4]), axis_arcmin(r[5], r[6])
        if minor > major:
            inverted.append("%s %.2f' x %.2f'" % (record_label(r), major, minor))
        if r[1] >= dsorecord.NO_MAGNITUDE:
            continue
        if r[8] == dsorecord.QUASAR and r[1] / 10.0 < dsorecord.QUASAR_BRIGHTEST_V:
            quasars.append('%s V %.1f' % (record_label(r), r[1] / 10.0))
        if r[8] == dsorecord.GALAXY and major >= dsorecord.COMPACT_GALAXY_DEG * 60.0:
            sb = dsorecord.surface_brightness(r[1] / 10.0, major / 60.0, minor / 60.0)
            if sb < dsorecord.GALAXY_BRIGHTEST_SB:
                bright.append("%s V %.1f at %.2f' (%.1f)" % (record_label(r), r[1] / 10.0, major, sb))
    c.check(not inverted, 'deep-sky minor axes larger than the major: %d (%s)' % (len(inverted), '; '.join(inverted[:10])))
    c.check(not quasars, 'quasars brighter than V %.1f: %d (%s)' % (
        dsorecord.QUASAR_BRIGHTEST_V, len(quasars), '; '.join(quasars[:10])))
    c.check(not bright, 'galaxies brighter than V %.0f per square arcminute: %d (%s)' % (
        dsorecord.GALAXY_BRIGHTEST_SB, len(bright), '; '.join(bright[:10])))


MILKY_WAY_LABELS = frozenset(fmt.split(' ')[0] for field, fmt in dsorecord.CATALOGUES
                             if field in dsorecord.MILKY_WAY_CATALOGUES)      # "Sh", "vdB", "LBN", ...
# The Milky Way's own globular clusters before the Clouds: 47 Tuc (4.5 kpc) and NGC 362 (8.6 kpc,
# Harris 2010 edition), both within 2.5 degrees of the SMC's centre.
BEFORE_THE_CLOUDS = frozenset(('NGC 104', 'NGC 362'))


def _place(r):
    return unpack_radec(r[0])


def _in_a_cloud(ra, dec):
    return any(astro.angular_distance(ra, dec, cloud[0], cloud[1]) < cloud[2] for cloud in (dsorecord.LMC, dsorecord.SMC))


def _labels(r):
    return [r[k].split(b'\0', 1)[0].decode('ascii') for k in (14, 15) if r[k][:1] != b'\0']


def check_magellanic_clusters(c, records):
    """Clusters and nebulae within the Clouds' reach (9 degrees of the LMC's centre, 5 of the SMC's)
    have the Clouds' types, but for the Milky Way's globular clusters before them."""
    wrong = []
    for r in records:
        if r[8] in dsorecord.IN_LMC and _in_a_cloud(*_place(r)) and not BEFORE_THE_CLOUDS & set(_labels(r)):
            wrong.append('%s (type %d)' % (record_label(r), r[8]))
    c.check(not wrong, "clusters and nebulae of the Clouds typed as the Milky Way's: %d (%s)" % (len(wrong), '; '.join(wrong[:12])))


def _galaxy_ellipses(records):
    return [(record_label(r), *_place(r), axis_arcmin(r[3], r[4]) / 60.0, axis_arcmin(r[5], r[6]) / 60.0, r[7])
            for r in records if r[8] == dsorecord.GALAXY and axis_arcmin(r[3], r[4]) >= deepsky.HOST_MIN_DEG * 60.0]


def check_objects_in_galaxies(c, records):
    """A nebula, cluster with nebulosity or globular cluster inside the ellipse of a galaxy of 1' and
    more, larger than itself, is that galaxy's and has the "in a galaxy" type (NGC 604 in M 33),
    unless a catalogue of the Milky Way's objects names it or it lies within the Clouds' reach; an
    object of such a type stands within a galaxy's size of the galaxy's centre."""
    galaxies = _galaxy_ellipses(records)
    grid = deepsky.GalaxyGrid(galaxies)
    ours, theirs = set(dsorecord.IN_GALAXY), set(dsorecord.IN_GALAXY.values())
    wrong, alone = [], []
    for r in records:
        if r[8] not in ours | theirs:
            continue
        ra, dec = _place(r)
        if r[8] in ours:
            if any(label.split(' ')[0] in MILKY_WAY_LABELS for label in _labels(r)) or _in_a_cloud(ra, dec):
                continue
            host = grid.around(ra, dec, axis_arcmin(r[3], r[4]) / 60.0)
            if host is not None:
                wrong.append('%s (type %d) in %s' % (record_label(r), r[8], host[0]))
        elif not any(math.degrees(astro.angular_distance(ra, dec, g[1], g[2])) <= g[3]
                     for g in grid.bands.get(math.floor(math.degrees(dec)), ())):
            alone.append('%s (type %d)' % (record_label(r), r[8]))
    c.check(not wrong, "nebulae and clusters of other galaxies typed as the Milky Way's: %d (%s)" % (len(wrong), '; '.join(wrong[:12])))
    c.check(not alone, 'objects typed as in another galaxy far from any: %d (%s)' % (len(alone), '; '.join(alone[:12])))


def check_deep_sky_names(c, names, designation):
    """Every common name is one a user can type (no Greek letter), and omega Centauri is found by
    the name an amateur types."""
    untypable = sorted(n for n in names.values() if not all(' ' <= ch <= '~' for ch in n))
    c.check(not untypable, 'deep-sky names a user cannot type: %s' % ', '.join(untypable))
    c.check(names.get(designation.get('NGC 5139')) == 'Omega Centauri', 'NGC 5139: named %r'
            % names.get(designation.get('NGC 5139')))


def check_named_nebulae(c, names, records):
    """A record whose name calls it a nebula is no star: a nebula that the source lists as the star
    lighting it (the Dolphin Head Nebula as its Wolf-Rayet star) is typed as a nebula, without the
    star's magnitude. `names` maps a record's index to its name."""
    wrong = ['%s "%s" (type %d)' % (record_label(records[i]), name, records[i][8]) for i, name in sorted(names.items())
             if 'nebula' in name.lower() and records[i][8] in openngc.STARS]
    c.check(not wrong, 'named nebulae typed as stars: %d (%s)' % (len(wrong), '; '.join(wrong[:10])))


def read_outlines(data):
    blocks, pos = [], 0
    while pos + 18 <= len(data):
        index = struct.unpack_from('<h', data, pos + 3)[0]
        n = struct.unpack_from('<h', data, pos + 12)[0]
        pos += 18
        if n < 0 or pos + 9 * n > len(data):
            raise ValueError('outline block runs past the end of the file')
        blocks.append((index, [unpack_flagged(data, pos + 9 * k) for k in range(n)]))
        pos += 9 * n
    if pos != len(data):
        raise ValueError('bytes after the last outline block')
    return blocks


# ---------------------------------------------------------------------------- Milky Way, constellations, asterisms

def check_milky_way(c):
    for level in range(1, 6):
        data = c.read('Milky Way/Level %d.dat' % level)
        count = struct.unpack_from('<i', data)[0]
        ok = c.check(count > 100 and 4 + 9 * count == len(data), 'Milky Way level %d: %d points' % (level, count))
        if ok:
            c.check(data[4] == 0, 'Milky Way level %d: first point draws a line' % level)
            c.facts['Milky Way level %d' % level] = count


def check_constellations(c):
    sides = constellations.read_boundaries_file(c.read('Constellations/Boundaries.dat'))
    c.check(len(sides) >= 700, 'Boundaries.dat: %d sides' % len(sides))
    c.check(all(s1 < 89 and s2 < 89 and s1 != s2 for *_, s1, s2 in sides), 'Boundaries.dat: bad sides')
    c.check({s for *_, s1, s2 in sides for s in (s1, s2)} == set(range(89)), 'Boundaries.dat: a constellation has no side')
    c.check(all(ra1 == ra2 or dec1 == dec2 for ra1, dec1, ra2, dec2, _, _ in sides), 'Boundaries.dat: a slanted side')
    to_1875 = astro.precession_matrix(astro.J2000, astro.B1875)
    for ra, dec, expected in ((88.7929, 7.4071, 'Ori'), (37.9546, 89.2641, 'UMi'), (101.2872, -16.7161, 'CMa'),
                              (317.19, -88.956, 'Oct'), (10.6847, 41.2688, 'And'), (236.0, 10.0, 75),
                              (277.5, -1.0, 76), (266.4, -29.0, 'Sgr'), (201.3, -11.16, 'Vir')):
        at = constellations.constellation_at(sides, *astro.apply_matrix(to_1875, math.radians(ra), math.radians(dec)))
        want = expected if isinstance(expected, int) else constellations.ABBREVIATIONS.index(expected)
        c.check(at == want, 'constellation at %.2f %.2f: %r, expected %r' % (ra, dec, at, want))
    figures = c.read('Constellations/Figures.dat')
    n = struct.unpack_from('<i', figures)[0]
    c.check(n > 600 and 4 + 17 * n == len(figures), 'constellation Figures.dat: %d segments' % n)
    c.check(all(figures[4 + 17 * k + 16] in (0x30, 0x31) for k in range(n)), 'constellation Figures.dat: flag')
    names = read_unicode_lines(c.read('Constellations/Names.txt'))
    c.check(len(names) == 89 and all(0 < len(x) <= 126 for x in names), 'constellation Names.txt')
    c.check(names[83:85] == ['Great Bear', 'Little Bear'], 'constellation Names.txt: the bears')
    labels = constellations.read_coordinate_lines(read_unicode_lines(c.read('Constellations/Coordinates.txt')))
    c.check(len(labels) == 89, 'constellation Coordinates.txt: %d lines' % len(labels))
    outside = [k for k, (ra, dec) in enumerate(labels)
               if constellations.constellation_at(sides, *astro.apply_matrix(to_1875, ra, dec)) != k]
    c.check(not outside, 'constellation labels outside their constellation: %r' % outside)
    c.facts.update({'boundary sides': len(sides), 'figure segments': n, 'constellations': len(names)})
    return [(ra1, dec1, ra2, dec2, s1, s2) for ra1, dec1, ra2, dec2, s1, s2 in sides]


def check_asterisms(c, sides):
    names = read_unicode_lines(c.read('Asterisms/Names.txt'))
    c.check(len(names) == 27, 'asterism Names.txt: %d names' % len(names))
    c.check(names[1] == 'Big Dipper' and names[20] == 'Teapot', 'asterism Names.txt: order')
    data = c.read('Asterisms/Figures.dat')
    n = struct.unpack_from('<i', data)[0]
    c.check(n >= 27 and 4 + 16 * n == len(data), 'asterism Figures.dat: %d segments' % n)
    labels = constellations.read_coordinate_lines(read_unicode_lines(c.read('Asterisms/Coordinates.txt')))
    c.check(len(labels) == 27, 'asterism Coordinates.txt')
    to_1875 = astro.precession_matrix(astro.J2000, astro.B1875)
    for k, (ra, dec) in enumerate(labels):
        if HOME[k]:
            at = constellations.constellation_at(sides, *astro.apply_matrix(to_1875, ra, dec))
            c.check(constellations.ABBREVIATIONS[at] == HOME[k], 'asterism %d label not in %s' % (k, HOME[k]))
    c.facts.update({'asterisms': len(names), 'asterism segments': n})


# ---------------------------------------------------------------------------- user catalogues

def check_user_files(c):
    asteroids = c.read('Asteroids/Asteroids.txt').decode('ascii').split('\r\n')[:-1]
    c.check(500 < len(asteroids) < 2000, 'Asteroids.txt: %d lines' % len(asteroids))
    c.check(asteroids[0][166:].strip() == '(1) Ceres' and asteroids[0][20:25] == 'K2289', 'Asteroids.txt: Ceres')
    c.check(all(float(a[92:103]) > 0 and float(a[8:13]) < 30 for a in asteroids), 'Asteroids.txt: a or H unreadable')
    comets = c.read('Comets/Comets.txt').decode('ascii').split('\r\n')[:-1]
    c.check(len(comets) > 900, 'Comets.txt: %d lines' % len(comets))
    halley = [x for x in comets if x[102:150].strip() == '1P/Halley']
    c.check(len(halley) == 1 and halley[0][14:18] == '1986' and abs(float(halley[0][30:39]) - 0.5986) < 0.001,
            'Comets.txt: Halley')
    showers = c.read('Meteor Showers/Meteor Showers.txt').decode('ascii').split('\r\n')[:-1]
    c.check(showers[0] == '----' and all(len(x) == 85 for x in showers[1:]), 'Meteor Showers.txt: layout')
    by_code = {x[33:36]: x for x in showers[1:]}
    c.check(by_code.get('PER', '')[49:54] in ('08/12', '08/13'), 'Meteor Showers.txt: Perseids maximum')
    c.check(by_code.get('GEM', '')[49:54] == '12/14', 'Meteor Showers.txt: Geminids maximum')
    locations = c.read('Locations/Locations.dat')
    count = struct.unpack_from('<i', locations)[0]
    c.check(4 + 118 * count == len(locations) and count > 3000, 'Locations.dat: %d places' % count)
    found = False
    seen, repeated = set(), []
    for k in range(count):
        r = LOCATION_RECORD.unpack_from(locations, 4 + 118 * k)
        name = r[0].decode('utf-16-le').split('\0')[0]
        c.check(0 < len(name) <= 48 and r[2] < 60 and r[6] < 60 and r[9] <= 23 and 0 <= r[12] <= 99999,
                'Locations.dat: place %d out of range' % k)
        if name == 'Greenwich, United Kingdom':
            found = r[5:8] == (51, 28, 6) and r[8] == 0
        if name in seen:
            repeated.append(name)
        seen.add(name)
    c.check(found, 'Locations.dat: Greenwich')
    # A name stands for one place: the list shows names only, so a second entry of a name could
    # not be told from the first.
    c.check(not repeated, 'Locations.dat: place named more than once: %s' % '; '.join(repeated))
    c.facts.update({'asteroids': len(asteroids), 'comets': len(comets), 'meteor showers': len(showers) - 1,
                    'locations': count})


def check_all(root):
    c = Checker(root)
    check_milky_way(c)
    sides = check_constellations(c)
    check_stars(c, sides)
    check_deep_sky(c)
    check_asterisms(c, sides)
    check_user_files(c)
    return c
