#!/usr/bin/env python3
"""Self-test of the data folder and the converter's own encoders; needs no source package.

Reads the committed data files back and runs the converter's checks on them (counts, layouts,
Sirius, Canopus, Vega, Betelgeuse and Polaris, M 31, M 42 and the Pleiades, the constellation of
known positions, the user catalogues), compares them with published values the converter does not
use (tests/fixtures/reference: bright stars and their spectral types, Messier and NGC objects,
the Caldwell objects and every named deep-sky object, observing places and their elevations, the IMO meteor rates, and each place's UTC offset against
the standard offset of its zone in the machine's tz database), then checks
the packed-position and text encoders on the cases where a sign or a carry is easy to get wrong,
and that the checks of the dark nebulae, of the other deep-sky records (against OpenNGC's V and B,
a J magnitude shown as visual, a named nebula typed as a star, a galaxy brighter than every
reference), of the star designations
(against d3-celestial's list, and a Bayer letter without the index its constellation gives it),
of the source's no-colour code written as a colour, of the spectral types against the Bright Star
Catalogue (and the converter's rule that mends them), of the star photometry (against the Hipparcos
photometry of the stars brighter than V 8 and its documented differences), of the HD numbers, of
the bright records that are no star, of components that show their system's light or depart
from the Tycho photometry at their place, and of the
stars on galaxies and globular clusters and of the published Caldwell and named objects refuse what they must, that the converter's rules for
the photometry and HD numbers of the Hipparcos entries, for the bright records without a
Hipparcos number, for a galaxy's size against OpenNGC's D25 and the second sources, for the
components that the Revised NGC/IC letters otherwise, for a galaxy's magnitude brighter than every
reference, for OpenNGC's magnitudes, for the Harris catalogue's V of globular clusters,
for a galaxy's V in place of its B, for the common names and for the records of one object give
what they must, and that the report of what a conversion changes finds each change by its record and judges
it against the second source.
"""
import ast
import collections
import math
import os
import struct
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from orbdata import astro, bsc, changes, constellations, deepsky, dsorecord, formats, galaxies, harris, openngc, published, reference, second, stars, usercatalogs, verify  # noqa: E402

FIXTURES = os.path.join(HERE, '..', '..', 'tests', 'fixtures', 'reference')


def encoder_checks(c):
    deg = math.radians
    cases = (
        # (ra, dec) in radians -> the six packed fields
        ((0.0, deg(-0.5)), (0, 0, 0, 0, -30, 0)),
        ((0.0, deg(-5.5)), (0, 0, 0, -5, 30, 0)),
        ((0.0, deg(-1 / 3600)), (0, 0, 0, 0, 0, -100)),
        ((math.radians(15 * (23 + 59 / 60 + 59.99 / 3600)), 0.0), (23, 59, 5999, 0, 0, 0)),
        ((math.radians(15 * (23 + 59 / 60 + 59.996 / 3600)), 0.0), (0, 0, 0, 0, 0, 0)),   # rounds to 24h = 0h
        ((0.0, deg(90.0)), (0, 0, 0, 90, 0, 0)),
    )
    for (ra, dec), parts in cases:
        got = formats.packed_parts(ra, dec)
        c.check(got == parts, 'packed_parts(%r, %r) = %r, expected %r' % (ra, dec, got, parts))
        back = formats.decode_parts(*got)
        c.check(abs(back[1] - dec) < 1e-7, 'declination %r does not come back' % dec)
    names = formats.name_list([(42, 'Alpha'), (0, 'Zero')])
    c.check(formats.read_name_list(names) == [(42, 'Alpha'), (0, 'Zero')], 'name list round trip')
    c.check(formats.read_unicode_lines(names)[0] == '      42 Alpha', 'name list columns')
    c.check(constellations.coordinate_lines([(0.0, deg(-0.5))]) == ['00h 00m -00\u00b0 30\u2032'], 'label line of -0.5 degree')
    c.check(usercatalogs.packed_date(2024, 9, 11) == 'K249B', 'packed epoch of 2024-09-11')
    c.check(usercatalogs.packed_number(123456) == 'C3456', 'packed number 123456')
    c.check(usercatalogs.packed_provisional('2022 OH10') == 'K22O10H', 'packed provisional designation')
    c.check(usercatalogs.date_of_solar_longitude(140.0) == (8, 12), 'Perseid maximum date')


def dark_nebula_checks(c):
    """The dark-nebula check refuses an object that only the dark-nebula catalogues name but that
    is typed otherwise or carries its opacity class as a magnitude, and leaves alone one that
    another catalogue names too."""
    def record(kind, magnitude, classification, first, second=''):
        return dsorecord.RECORD.unpack(dsorecord.RECORD.pack(
            b'\0' * 8, magnitude, -1, 690, b'm', -1, b'm', -1, kind, formats.fixed_text(classification, 12), -1, -1,
            b'', b'', formats.fixed_text(first, 19), formats.fixed_text(second, 19)))
    cases = (
        (record(3, 1000, 'Opacity 3', 'LDN 1550'), True),
        (record(3, 1000, 'Opacity 4', 'B 33', 'LDN 1630'), True),
        (record(16, 30, '', 'LDN 1550'), False),                 # a planetary nebula of magnitude 3.0
        (record(15, 20, '', 'B 1', 'LDN 962'), False),           # an open cluster
        (record(16, 1000, '', 'LDN 1550'), False),               # the type alone wrong
        (record(3, 30, 'Opacity 3', 'LDN 1550'), False),         # the opacity class as magnitude
        (record(3, 1000, 'Sb', 'LDN 1550'), False),
        (record(1, 50, '', 'LDN 1121', 'LBN 468'), True),        # named by a bright-nebula catalogue too
        (record(16, 30, '', 'NGC 1514'), True),
    )
    for rec, accepted in cases:
        probe = verify.Checker('')
        verify.check_dark_nebulae(probe, [rec])
        c.check(bool(probe.failures) != accepted, 'dark-nebula check on %s typed %d: %s' % (
            rec[14].rstrip(b'\0').decode(), rec[8], probe.failures or 'accepted'))


def designation_checks(c):
    """Components written with their letter take the designation written for them; the
    comparison with the published list refuses an undocumented difference and a stale one."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'name.fab')
        with open(path, 'w', encoding='utf-8') as f:
            f.write('104214|61_Cyg_A\n104217|61_Cyg_B\n26221|θ1_Ori_C\n26220|θ1_Ori_A\n70890|α_Cen_C\n'
                    '30277|3_Col_1\n32349|α_CMa\n32349|9_CMa\n')
        found = stars.read_designations(path)
    for hip, expected in ((104214, [('F', 61, '', 'Cyg')]), (104217, [('F', 61, '', 'Cyg')]),
                          (26221, [('B', 'θ', '1', 'Ori')]), (26220, [('B', 'θ', '1', 'Ori')]),
                          (70890, []),           # alpha Cen C: its A is alpha1 Cen, so "alpha Cen" is not its letter
                          (30277, []), (32349, [('B', 'α', '', 'CMa'), ('F', 9, '', 'CMa')])):
        c.check(found.get(hip, []) == expected, 'designations of HIP %d: %r' % (hip, found.get(hip)))

    published = {104214: (61, '', 'Cyg'), 104217: (61, '', 'Cyg'), 664: (5, '', 'Psc')}
    cases = (
        ({104214: ('61 Cyg', ''), 104217: ('61 Cyg', ''), 664: ('5 Cet', '')}, {(664, 'F'): '5 Cet'}, True),
        ({104214: ('', ''), 104217: ('61 Cyg', ''), 664: ('5 Cet', '')}, {(664, 'F'): '5 Cet'}, False),
        ({104214: ('61 Cyg', ''), 104217: ('61 Cyg', ''), 664: ('5 Cet', '')}, {}, False),
        ({104214: ('61 Cyg', ''), 104217: ('61 Cyg', ''), 664: ('5 Psc', '')}, {(664, 'F'): '5 Cet'}, False),
        ({104214: ('61 Cyg', 'α Cyg'), 104217: ('61 Cyg', ''), 664: ('5 Cet', '')}, {(664, 'F'): '5 Cet'}, True),
    )
    for shipped, documented, accepted in cases:
        probe = verify.Checker('')
        reference.check_designation_list(probe, reference.designation_differences(shipped, published), documented)
        c.check(bool(probe.failures) != accepted, 'designation check on %r: %s' % (shipped, probe.failures or 'accepted'))


def bayer_index_checks(c):
    """A star the designation file writes with a letter both with and without its index takes
    the indexed one, and the check of the shipped letters refuses a letter without its index
    where the constellation has the letter indexed."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'name.fab')
        with open(path, 'w', encoding='utf-8') as f:
            f.write(' 95853|ι_Cyg\n95656|ι1_Cyg\n95853|ι2_Cyg\n95853|10_Cyg\n39953|γ_Vel\n32349|α_CMa\n')
        found = stars.read_designations(path)
    for hip, expected in ((95853, [('B', 'ι', '2', 'Cyg'), ('F', 10, '', 'Cyg')]), (95656, [('B', 'ι', '1', 'Cyg')]),
                          (39953, [('B', 'γ', '', 'Vel')]), (32349, [('B', 'α', '', 'CMa')])):
        c.check(found.get(hip) == expected, 'designations of HIP %d: %r' % (hip, found.get(hip)))
    cyg, lyr = constellations.ABBREVIATIONS.index('Cyg'), constellations.ABBREVIATIONS.index('Lyr')
    cases = (
        ([('ι1', cyg), ('ι2', cyg)], True),
        ([('ι1', cyg), ('ι', cyg)], False),          # iota Cyg beside iota1 Cyg
        ([('ι', cyg), ('ι1', lyr)], True),           # the indexed letter is another constellation's
        ([('α', cyg), ('β', cyg)], True),
    )
    for letters, accepted in cases:
        probe = verify.Checker('')
        verify.check_bayer_indices(probe, letters)
        c.check(bool(probe.failures) != accepted, 'Bayer index check on %r: %s' % (letters, probe.failures or 'accepted'))


def no_colour_checks(c):
    """The source's no-colour code is written as "no B magnitude", a real colour as B, and the
    check of the shipped stars refuses the code on a star without a Hipparcos number."""
    for vmag, bv, b1000 in ((9.5, stars.NO_COLOUR_BV, stars.NO_B_MAGNITUDE),
                            (9.5, 17 * 4.0 / 127.0 - 0.5, 9535),      # the source's next colour, 0.035
                            (6.77, 0.649, 7419),                        # a colour from XHIP
                            (7.2, 0.004, 7204)):                        # XHIP's B-V 0.004 is a colour
        got = stars.b_magnitude1000(vmag, bv)
        c.check(got == b1000, 'B of V %.2f and B-V %.4f: %d, expected %d' % (vmag, bv, got, b1000))

    def record(v1000, b1000):
        return stars.STAR_RECORD.pack(b'\0' * 8, 0.0, 0.0, 0.0, b1000, v1000)
    cases = (
        # (V x 1000, B x 1000, HIP), accepted
        ((9500, stars.NO_B_MAGNITUDE, 0), True),
        ((9500, 9504, 0), False),                    # the code written as a colour
        ((9550, 9553, 0), False),
        ((9500, 9535, 0), True),
        ((7200, 7204, 108917), True),                # a Hipparcos star's colour from XHIP
    )
    for (v1000, b1000, hip), accepted in cases:
        probe = verify.Checker('')
        verify.check_no_colour_code(probe, b'\1\0\0\0' + record(v1000, b1000), (hip,))
        c.check(bool(probe.failures) != accepted, 'no-colour check on V %d B %d HIP %d: %s'
                % (v1000, b1000, hip, probe.failures or 'accepted'))


ARCSEC = math.radians(1 / 3600.0)
PROBE_RA, PROBE_DEC = math.radians(122.06008), math.radians(-61.07706)


class Catalogue:
    """The few fields of reference.StarFile that the star checks read, for records given as
    (offset north of the probe place in arcseconds, V, B-V or None, HIP[, HD]), brightest first."""
    def __init__(self, records):
        self.place = [(PROBE_RA, PROBE_DEC + north * ARCSEC) for north, *_ in records]
        self.v = [r[1] for r in records]
        self.bv = [r[2] or 0.0 for r in records]
        self.has_colour = [r[2] is not None for r in records]
        self.hip = [r[3] for r in records]
        self.hd = [r[4] if len(r) > 4 else 0 for r in records]
        self.first_of_hip = {}
        for i, hip in enumerate(self.hip):
            if hip:
                self.first_of_hip.setdefault(hip, i)

    def near(self, at_ra, at_dec, radius):
        return sorted((d, i) for i, d in ((i, math.degrees(astro.angular_distance(at_ra, at_dec, *p)) * 3600.0)
                                          for i, p in enumerate(self.place)) if d <= radius)


def reference_star(north, vmag, bv, key):
    """A star of the Hipparcos reference `north` arcseconds north of the probe place."""
    return (PROBE_RA, PROBE_DEC + north * ARCSEC, vmag, bv, key)


def photometry_checks(c):
    """The comparison with the Hipparcos photometry refuses a record that shows a star with
    another star's light, a colour far from the reference's and a reference star with no record,
    and accepts the light of a close pair on its primary, a primary's own light, a difference
    documented with the catalogue's value; it refuses a documented difference that is none and
    one documented with another value."""
    star = reference_star
    cases = (
        # records, reference stars, documented differences, accepted
        ([(2.3, 8.70, 0.29, 39827)], [star(0, 6.77, 0.65, 'a')], {}, False),    # a neighbour's light
        ([(2.3, 8.70, 0.29, 39827)], [star(0, 6.77, 0.65, 'a')], {('a', 'V'): '8.70'}, True),
        ([(2.3, 8.70, 0.29, 39827)], [star(0, 6.77, 0.65, 'a')], {('a', 'V'): '8.65'}, False),
        ([(0.1, 6.77, 0.65, 39827)], [star(0, 6.77, 0.65, 'a')], {('a', 'V'): '8.70'}, False),  # none now
        ([(0.1, 6.16, -0.03, 26220)], [star(0, 4.98, 0.0, 'a')], {}, False),  # theta1 Ori A with C's light
        ([(4.2, 5.52, 0.40, 3885), (0.1, 6.30, 0.32, 3885)], [star(0, 5.55, 0.40, 'a')], {}, True),  # the pair's light
        ([(0.1, 5.40, 0.19, 41404), (5.3, 6.15, 0.19, 41404)], [star(0, 6.15, 0.19, 'a')], {}, True),  # the primary's own
        ([(0.1, 7.55, 1.01, 105397)], [star(0, 7.65, 0.71, 'a')], {}, False),  # a colour far from the reference's
        ([(0.1, 7.65, 0.72, 105397)], [star(0, 7.65, 0.71, 'a')], {}, True),
        ([(0.1, 6.99, 3.41, 17257)], [star(0, 6.99, None, 'a')], {}, True),    # the reference has no colour
        ([(0.1, 6.94, None, 52800)], [star(0, 6.94, 0.30, 'a')], {}, True),    # the catalogue has none
        ([(5.8, 4.70, 0.60, 55203)], [star(0, 3.79, 0.61, 'a')], {}, False),   # no record within 3"
        ([(5.8, 4.70, 0.60, 55203)], [star(0, 3.79, 0.61, 'a')], {('a', 'place'): '-'}, True),
    )
    for records, reference_stars, documented, accepted in cases:
        probe = verify.Checker('')
        reference.check_photometry_list(probe, reference.photometry_differences(Catalogue(records), reference_stars),
                                        documented)
        c.check(bool(probe.failures) != accepted, 'photometry check on %r against %r: %s' % (
            records, [s[2:4] for s in reference_stars], probe.failures or 'accepted'))


def star_rule_checks(c):
    """The converter's rules for the Hipparcos entries: the entry's magnitude is the pair's light
    unless other entries of its system make it up; a motionless entry is rebuilt from the records
    beside it only where their light is its own, and a single one within 1" carries its
    photometry; an entry takes the HD number of the HD star at one of its records, and a
    cross-identification whose HD star lies far away is another star's; a Hipparcos star
    brighter than V 6.5 has an HD number."""
    for entry_v, own_v, others, expected in (
            (4.98, 6.16, [5.05, 6.35], True),      # theta1 Ori A: the Trapezium's light
            (5.24, 7.20, [5.90, 6.25], True),      # epsilon Equ C
            (4.25, 4.87, [], False),               # kappa Tuc: no other entry near
            (5.55, 5.52, [6.0], False),            # the magnitude is the pair's
            (7.62, 8.36, [11.0], False)):          # the others are too faint to make it up
        got = stars.counts_other_entries(entry_v, own_v, others)
        c.check(got == expected, 'magnitude %.2f of an entry of %.2f beside %r counts other entries: %s' % (
            entry_v, own_v, others, got))

    arcsec = math.radians(1 / 3600.0)

    def raw(north, vmag, hip=0, moving=True, bv=0.5, level=2):
        r = stars.RawStar()
        r.ra, r.dec, r.vmag, r.bv, r.hip, r.component, r.level = 1.0, 0.5 + north * arcsec, vmag, bv, hip, 0, level
        r.pm_ra_cosdec, r.pm_dec = (10.0, -20.0) if moving else (0.0, 0.0)
        r.parallax, r.spectral, r.photometry, r.dropped = 0.0, 0, None, False
        return r
    for entry, neighbours, ref, rebuilt, photometry in (
            ((3.75, 55203), [(1.0, 4.25), (2.8, 4.7)], (3.79, 0.61), True, None),   # xi UMa and its components
            ((6.65, 80579), [(0.7, 6.10)], (6.69, 0.07), True, (6.69, 0.07)),        # the same star measured again
            ((7.90, 31999), [(1.4, 8.65)], (7.90, -0.09), False, None),              # a fainter neighbour
            ((12.4, 45792), [(9.0, 8.0), (9.5, 9.45)], (12.4, None), False, None)):  # brighter neighbours
        z = raw(0.0, entry[0], entry[1], moving=False)
        others = [raw(north, vmag) for north, vmag in neighbours]
        stars.merge_motionless_duplicates([z] + others, {}, {entry[1]: ref + (z.ra, z.dec)}, {})
        c.check(z.dropped == rebuilt and all((r.hip == entry[1]) == rebuilt for r in others),
                'motionless HIP %d beside %r: %s' % (entry[1], neighbours, 'rebuilt' if z.dropped else 'kept'))
        c.check(others[0].photometry == photometry, 'motionless HIP %d: photometry %r' % (entry[1], others[0].photometry))

    # The primary of an entry: the brightest, or, of components the source's magnitudes do not
    # order (within 0.1), the one on the entry's XHIP place.
    for components, place_north, expected in (
            ([(0.0, 6.65), (9.2, 6.75)], 9.2, 1),      # Struve 590: B on the place, 0.10 fainter
            ([(0.0, 5.65), (11.2, 5.85)], 11.2, 0),    # p Eri: A 0.20 brighter, B on the place
            ([(0.0, 5.80), (5.3, 5.80)], 0.0, 0),      # the brightest on the place
            ([(0.0, 6.30), (4.3, 6.25)], 0.0, 0),      # 65 Psc: A on the place, 0.05 fainter than B
            ([(0.0, 7.00)], 5.0, 0)):                  # one record
        records = [raw(north, vmag, 21986) for north, vmag in components]
        for k, r in enumerate(records):
            r.component = k + 1
        primary = stars.entry_primaries(records, {21986: (5.98, 0.6, 1.0, 0.5 + place_north * arcsec)}, {})[21986]
        c.check(primary is records[expected], 'primary of %r with the entry placed %.1f" north: %r'
                % (components, place_north, records.index(primary)))

    lone = [raw(0.0, 7.7, 94308), raw(40.0, 10.1, 94308), raw(100.0, 7.55, 105397), raw(102.0, 11.25, 105397),
            raw(200.0, 5.65, 7751), raw(211.2, 5.85, 7751)]
    alone = stars.lone_records(lone, stars.entry_primaries(lone, {}, {}), {})
    c.check([id(r) in alone for r in lone] == [True, False, False, False, True, False],
            'records that take their entry\'s photometry: %r' % [id(r) in alone for r in lone])

    def placed(hip, vmag, north):
        st = stars.Star()
        st.hip, st.vmag1000, st.place2000 = hip, int(vmag * 1000), (1.0, 0.5 + north * arcsec)
        return st
    catalogue = [placed(95947, 3.05, 0.0), placed(56280, 4.93, 100.0), placed(95947, 5.45, 0.4),
                 placed(56280, 5.70, 108.0), placed(0, 6.10, 200.0), placed(56820, 10.1, 9000.0)]
    hd_stars = [stars.HdStar(183912, 1.0, 0.5 + 0.1 * arcsec), stars.HdStar(100287, 1.0, 0.5 + 101.3 * arcsec),
                stars.HdStar(100286, 1.0, 0.5 + 109.2 * arcsec), stars.HdStar(147970, 1.0, 0.5 + 200.2 * arcsec)]
    found = stars.entry_hd_by_place(catalogue, hd_stars, {147970}, {0})
    c.check(found == {0: 183912, 1: 100287, 2: 183912, 3: 100286},
            'HD numbers of Albireo and 17 Crt by place: %r' % found)
    misplaced = stars.misplaced_cross_ids(catalogue, {95947: 0, 56280: 1, 56820: 5}, {56820: 100287, 95947: 183912},
                                          hd_stars)
    c.check(misplaced == [56820], 'cross-identifications whose HD star lies elsewhere: %r' % misplaced)

    # An HD star that the KStars file writes at J2000.0 already (gamma Lep B) matches there; a
    # bright companion that KStars lists under its primary's number (lambda Ari B) is found, to be
    # given none.
    moved = [stars.HdStar(38392, 1.0, 0.5 + 4.1 * arcsec, (1.0, 0.5 + 0.05 * arcsec))]
    found = stars.match_hd([placed(0, 6.15, 0.0)], moved, set())
    c.check(found == {0: 38392}, 'HD number of an HD star written at J2000.0: %r' % found)
    pair = [placed(9153, 4.79, 0.0), placed(0, 6.6, 37.4), placed(0, 7.4, 80.0)]
    listed = [stars.HdStar(11973, 1.0, 0.5 + north * arcsec) for north in (0.0, 37.6, 80.1)]
    shared = stars.bright_companion_hd(pair, listed, {})
    c.check(shared == {1: 11973}, 'HD numbers of bright companions: %r' % shared)

    for hip, hd, accepted in (((95947, 95947), (183912, 183912), True), ((95947, 95947), (183912, 0), False),
                              ((0, 95947), (0, 183912), True)):
        probe = verify.Checker('')
        verify.check_hd_numbers(probe, [3050, 5450], hip, hd)
        c.check(bool(probe.failures) != accepted, 'HD check on HIP %r HD %r: %s' % (hip, hd, probe.failures or 'accepted'))


def bright_record_rule_checks(c):
    """The converter keeps a record to V 6.6 without a Hipparcos number only where it is a star: an
    HD star within 1" of it, or a companion at the place the double-star list gives it, fainter
    than its primary. A second copy of a Hipparcos star, a record brighter than the only star near
    it and one with no star go."""
    def raw(north, vmag, hip=0):
        r = stars.RawStar()
        r.ra, r.dec, r.vmag, r.bv, r.hip, r.component, r.level = 1.0, 0.5 + north * ARCSEC, vmag, 0.5, hip, 0, 1
        r.pm_ra_cosdec, r.pm_dec, r.parallax, r.spectral, r.photometry, r.dropped = 10.0, -20.0, 0.0, 0, None, False
        return r
    cases = (
        # Hipparcos star (north ", V, HIP), the record (north ", V), HD stars (north, north as written), pairs, kept
        ((0.0, 6.40, 1), (300.0, 6.25), [], {}, False),                        # no star (M 7's centre)
        ((0.0, 6.10, 45836), (5.3, 6.20), [], {}, False),                      # a second copy 5" away
        ((0.0, 6.60, 27901), (14.4, 5.60), [], {}, False),                     # brighter than the only star near it
        ((0.0, 4.90, 43937), (40.1, 6.55), [], {43937: (0.0, 40.1)}, True),    # b1 Car's companion
        ((0.0, 4.90, 43937), (40.1, 6.55), [], {43937: (90.0, 40.1)}, False),  # the companion stands elsewhere
        ((0.0, 6.40, 85307), (6.0, 6.25), [], {85307: (0.0, 6.0)}, False),     # at the pair's place, brighter than A
        ((0.0, 3.60, 27072), (97.0, 6.15), [(101.1, 97.05)], {}, True),        # gamma Lep B, written at J2000.0
        ((0.0, 3.60, 27072), (97.0, 6.15), [(100.0, None)], {}, False),        # the HD star 3" away
        ((0.0, 6.40, 1), (300.0, 6.95), [], {}, True),                         # fainter than V 6.6: not judged here
    )
    for primary, record, hd_places, pairs, kept in cases:
        entry, r = raw(primary[0], primary[1], primary[2]), raw(*record)
        hd_stars = [stars.HdStar(1, 1.0, 0.5 + north * ARCSEC, (1.0, 0.5 + written * ARCSEC) if written else None)
                    for north, written in hd_places]
        stars.drop_bright_records_without_a_star([entry, r], hd_stars, pairs, collections.Counter())
        c.check(r.dropped != kept and not entry.dropped, 'bright record V %.2f %.1f" from HIP %d with HD stars %r and '
                'pairs %r: %s' % (record[1], record[0] - primary[0], primary[2], hd_places, pairs,
                                  'dropped' if r.dropped else 'kept'))


def bright_record_checks(c):
    """The check of the shipped stars refuses a record to V 6.6 that is no star (no Hipparcos or
    HD number, no reference star at it) unless it is listed, a second copy of a Hipparcos star 5"
    from it, a listed record that is no longer there, and a component that shows its system's
    light beside the record that carries it; it accepts a companion with its HD number, a
    companion listed with its reason, a Tycho star of the reference and the light of a close pair
    on its primary."""
    star = reference_star
    listed = [(math.degrees(PROBE_RA), math.degrees(PROBE_DEC), 6.55)]
    cases = (
        # records, reference stars, listed records, accepted
        ([(0.0, 6.25, None, 0)], [], [], False),                                                # no star
        ([(0.0, 6.55, -0.09, 0)], [], listed, True),                                            # b1 Car's companion
        ([(0.0, 6.14, 0.44, 45836), (5.3, 6.20, None, 0)], [star(0, 6.14, 0.44, 'a')], [], False),  # a second copy
        ([(0.0, 3.59, 0.48, 27072), (97.0, 6.15, 0.95, 0, 38392)], [star(0, 3.59, 0.48, 'a')], [], True),  # gamma Lep B
        ([(0.0, 6.34, 0.37, 27901)], [star(0, 6.34, 0.37, 'a')], listed, False),                # listed, gone
        ([(0.0, 6.55, -0.09, 0)], [star(0.5, 6.58, -0.09, 'a')], [], True),                     # a Tycho star
        ([(0.0, 5.76, 0.88, 7751), (11.2, 5.76, 0.88, 7751)], [star(0, 5.76, 0.88, 'a')], [], False),  # p Eri B
        ([(0.0, 5.76, 0.88, 7751), (11.2, 5.85, 0.90, 7751)], [star(0, 5.76, 0.88, 'a')], [], True),
        ([(0.0, 5.98, 0.65, 21986), (9.2, 6.65, 0.89, 21986)], [star(0, 5.98, 0.65, 'a')], [], True),  # a close pair
    )
    for records, reference_stars, documented, accepted in cases:
        probe = verify.Checker('')
        f = Catalogue(records)
        found = reference.bright_records_without_a_star(f, reference_stars)
        reference.check_bright_record_list(probe, found, documented)
        twice = reference.components_with_their_systems_light(f, reference_stars)
        probe.check(not twice, 'components with their system\'s light: %r' % twice)
        c.check(bool(probe.failures) != accepted, 'bright-star check on %r listing %r: %s'
                % (records, documented, probe.failures or 'accepted'))


def companion_photometry_checks(c):
    """A record without a Hipparcos number takes the Tycho photometry of the star at its place
    where its own V departs from it by more than 0.3 (not where a Hipparcos record nearer in V
    carries the light, nor from a KStars entry without a motion, nor over light set already), and
    the check of the shipped stars refuses such a departure unless it is listed with the
    catalogue's value, a listed one that is none, and a companion with its primary's HD number."""
    def raw(north, vmag, hip=0, photometry=None):
        r = stars.RawStar()
        r.ra, r.dec, r.vmag, r.bv, r.hip, r.component, r.level = PROBE_RA, PROBE_DEC + north * ARCSEC, vmag, 0.41, hip, 0, 1
        r.pm_ra_cosdec, r.pm_dec, r.parallax, r.spectral, r.photometry, r.dropped = -91.0, -18.0, 0.0, 0, photometry, False
        return r

    def tycho(north, vt, bt_vt, measured=True):
        return stars.TychoStar(PROBE_RA, PROBE_DEC + north * ARCSEC, None, -91.4, -17.5, vt, bt_vt, measured)
    rule_cases = (
        # records (north ", V, HIP, photometry), Tycho stars (north, V_T, B_T - V_T, measured), V of record 1 after
        ([(0.0, 4.79, 9153), (37.4, 6.60)], [(37.5, 7.50, 0.60)], 7.446),         # the double-star list's V: Tycho's
        ([(0.0, 4.79, 9153), (37.4, 6.60)], [(37.5, 6.65, 0.48)], 6.60),          # lambda Ari B agrees with Tycho
        ([(0.0, 6.55, 61563), (1.0, 6.95)], [(0.6, 6.55, -0.02)], 6.95),          # a Hipparcos star carries the light
        ([(0.0, 5.40, 26536), (35.7, 10.25)], [(36.5, 7.18, 0.52, False)], 10.25),  # no Tycho-2 measure (26 Aur)
        ([(0.0, 5.40, 1), (300.0, 4.20, 0, (4.2, 0.51))], [(300.0, 6.54, 0.61)], 4.20),  # eta Car: light set already
    )
    for records, tycho_stars, expected in rule_cases:
        got = [raw(*r) for r in records]
        stars.tycho_companion_photometry(got, [tycho(*t) for t in tycho_stars], {})
        c.check(abs(got[1].vmag - expected) < 0.001 and got[0].vmag == records[0][1],
                'Tycho photometry of %r against %r: V %.3f' % (records, tycho_stars, got[1].vmag))

    def star(north, vt, bt_vt, key='a'):
        place = (PROBE_RA, PROBE_DEC + north * ARCSEC)
        return ((place, place), stars.tycho_johnson(vt, bt_vt)[0], key)
    lam_ari = (0.0, 4.79, 0.29, 9153, 11973)
    check_cases = (
        # records, Tycho stars, listed differences, accepted
        ([lam_ari, (37.4, 6.60, 0.41, 0)], [star(37.5, 7.50, 0.60)], {}, False),   # 0.85 brighter than Tycho
        ([lam_ari, (37.4, 6.60, 0.41, 0)], [star(37.5, 6.65, 0.48)], {}, True),    # within 0.3
        ([lam_ari, (37.4, 6.60, 0.41, 0)], [star(37.5, 7.50, 0.60)], {('a', 'Tycho V'): '6.60'}, True),
        ([lam_ari, (37.4, 6.60, 0.41, 0)], [star(37.5, 7.50, 0.60)], {('a', 'Tycho V'): '7.45'}, False),
        ([lam_ari, (37.4, 7.45, 0.51, 0)], [star(37.5, 7.50, 0.60)], {('a', 'Tycho V'): '6.60'}, False),  # none now
        ([(0.0, 6.55, None, 61563), (1.0, 6.95, None, 0)], [star(0.6, 6.55, -0.02)], {}, True),  # a close pair
        ([(0.0, 6.55, 0.32, 61563)], [star(0.2, 7.50, 0.30)], {}, True),           # a Hipparcos star: not judged here
        ([lam_ari, (37.4, 6.60, 0.41, 0, 11973)], [star(37.5, 6.65, 0.48)], {}, False),  # the primary's HD number
        ([lam_ari, (37.4, 6.60, 0.41, 0, 11974)], [star(37.5, 6.65, 0.48)], {}, True),   # an HD number of its own
    )
    for records, tycho_stars, documented, accepted in check_cases:
        probe = verify.Checker('')
        f = Catalogue(records)
        reference.check_companion_list(probe, reference.companion_photometry_differences(f, tycho_stars), documented,
                                       reference.companions_with_their_primarys_hd(f))
        c.check(bool(probe.failures) != accepted, 'companion check on %r against Tycho V %r listing %r: %s'
                % (records, [t[1] for t in tycho_stars], documented, probe.failures or 'accepted'))


def non_stellar_checks(c):
    """The converter drops a galaxy's or globular cluster's light taken for a star and keeps the
    stars there; the check of the shipped catalogue refuses what the converter must drop."""
    arcsec = math.radians(1 / 3600.0)
    ra, dec = math.radians(10.6847), math.radians(41.2690)
    no_colour, red, white = stars.NO_COLOUR_BV, 2.5, 0.6

    def raw(offset, vmag, bv, hip=0):
        r = stars.RawStar()
        r.ra, r.dec, r.vmag, r.bv, r.hip, r.dropped = ra, dec + offset * arcsec, vmag, bv, hip, False
        return r
    cases = (
        # offset from the centre ("), V, B-V, HIP, radius of the object ("), published foreground star, dropped
        (0.5, 7.9, white, 0, 600.0, False, True),
        (8.0, 9.5, 1.2, 0, 20.0, False, True),
        (0.5, 5.5, white, 32349, 600.0, False, False),     # a Hipparcos star
        (0.5, 10.4, white, 0, 600.0, True, False),         # the published star on NGC 676's nucleus
        (12.0, 10.4, white, 0, 600.0, False, False),
        (120.0, 6.4, no_colour, 0, 600.0, False, True),
        (120.0, 9.6, red, 0, 600.0, False, True),
        (120.0, 9.6, white, 0, 600.0, False, False),
        (60.0, 7.9, no_colour, 0, 5400.0, False, True),    # in the core of an object larger than a degree
        (300.0, 9.6, no_colour, 0, 5400.0, False, False),  # outside it
        (700.0, 9.6, no_colour, 0, 600.0, False, False),
    )
    for offset, vmag, bv, hip, radius, foreground, dropped in cases:
        r = raw(offset, vmag, bv, hip)
        keep = [(math.degrees(r.ra), math.degrees(r.dec), vmag, 'test', '')] if foreground else []
        stars.drop_non_stellar([r], [stars.Centre(ra, dec, radius, 'test')], keep, {})
        c.check(r.dropped == dropped, 'non-stellar rule on V %.1f B-V %.2f HIP %d %.1f" from a centre: %s'
                % (vmag, bv, hip, offset, 'dropped' if r.dropped else 'kept'))

        def near(at_ra, at_dec, reach, r=r):
            d = math.degrees(astro.angular_distance(at_ra, at_dec, r.ra, r.dec)) * 3600.0
            shipped_bv = reference.NO_COLOUR_BV if bv == no_colour else bv
            return [(d, vmag, hip, shipped_bv, r.ra, r.dec)] if d <= reach else []
        found = reference.stars_on_centres(near, [('test', ra, dec, radius)],
                                           [(r.ra, r.dec)] if foreground else [])
        c.check(bool(found) == dropped, 'check of the shipped stars on V %.1f %.1f" from a centre: %s'
                % (vmag, offset, found or 'accepted'))
    c.check(5 in reference.CENTRED_TYPES and 6 in reference.CENTRED_TYPES and 16 not in reference.CENTRED_TYPES,
            'galaxies and globular clusters are checked, planetary nebulae (their central stars are stars) not')
def deep_sky_checks(c):
    """The deep-sky checks refuse each kind of wrong record and accept the right one beside it:
    a minor axis larger than the major, a quasar brighter than V 13.5, a galaxy brighter than it can
    be for its size, a globular cluster elongated where the reference gives it round, a galaxy's
    number far from the reference's place, a galaxy typed as a quasar, one object on two records."""
    deg = math.radians

    def record(first, kind, magnitude, major, minor=-1, ra=0.0, dec=0.0, second=''):
        return dsorecord.RECORD.unpack(dsorecord.RECORD.pack(
            formats.pack_radec(deg(ra), deg(dec)), magnitude, -1, major, b'm', minor, b'm', -1, kind,
            formats.fixed_text('', 12), -1, -1, b'', b'', formats.fixed_text(first, 19), formats.fixed_text(second, 19)))

    def entry(designation, ktype, ra, dec, major=0.0, minor=0.0, twins=()):
        return reference.OpenNgcEntry(designation, ktype, deg(ra), deg(dec), major, minor, list(twins))
    openngc = {e.designation: e for e in (
        entry('NGC 6205', 4, 250.4235, 36.4613, 16.5),                  # M 13, round
        entry('NGC 1978', 4, 82.1880, -66.2359, 4.0, 2.7),              # elongated
        entry('NGC 1404', 8, 54.7163, -35.5944, 5.01, 4.38),
        entry('NGC 6111', 8, 243.0, 63.5, 0.85, 0.72),
        entry('NGC 2244', 255, 97.9815, 4.9429, twins=['NGC 2239']),
        entry('NGC 2239', 5, 97.9815, 4.9429, 9.3))}
    cases = (
        # (check, records, accepted)
        (verify.check_deep_sky_sizes, [record('NGC 6543', 16, 81, 5, 3)], True),          # 0.5' x 0.3'
        (verify.check_deep_sky_sizes, [record('NGC 6543', 16, 81, 3, 5)], False),         # 0.3' x 0.5'
        (verify.check_deep_sky_sizes, [record('NGC 1404', 17, 100, 24, 22)], False),      # a V 10.0 "quasar"
        (verify.check_deep_sky_sizes, [record('PK 202+14.0', 17, 221, -1)], True),
        (verify.check_deep_sky_sizes, [record('NGC 1600', 5, 89, 27, 16)], False),        # V 8.9 at 2.7'
        (verify.check_deep_sky_sizes, [record('NGC 1600', 5, 1000, 27, 16)], True),       # without a magnitude
        (verify.check_deep_sky_sizes, [record('NGC 3109', 5, 103, 160, 27)], True),       # 16' x 2.7'
        (verify.check_deep_sky_sizes, [record('NGC 3109', 5, 103, 10, 10)], False),       # at 1'
        (verify.check_deep_sky_sizes, [record('NGC 382', 5, 142, 2, 2)], True),           # B 14.2 at 0.2': a core's axes
        (reference.check_globular_shapes, [record('M 13', 6, 58, 200, 79, second='NGC 6205')], False),
        (reference.check_globular_shapes, [record('M 13', 6, 58, 165, second='NGC 6205')], True),
        (reference.check_globular_shapes, [record('NGC 1978', 12, 107, 40, 27)], True),
        (reference.check_globular_shapes, [record('NGC 1978', 12, 107, 40, 12)], False),  # more elongated
        (reference.check_globular_shapes, [record('Pal 5', 6, 120, 132, 115)], False),    # no reference
        (reference.check_galaxy_numbers, [record('NGC 1404', 5, 100, 24, 22, 54.7163, -35.5944)], True),
        (reference.check_galaxy_numbers, [record('NGC 1404', 17, 100, 24, 22, 54.7163, -35.5944)], False),
        (reference.check_galaxy_numbers, [record('NGC 6111', 5, 138, 8, 4, 243.0, 63.5 - 0.725)], False),  # 43.5'
        (reference.check_galaxy_numbers, [record('NGC 6111', 5, 138, 8, 4, 243.0, 63.5 + 1.5 / 60)], True),
        (reference.check_one_record_per_object, [record('NGC 2244', 15, 48, 240, ra=97.98, dec=4.94, second='C 50'),
                                                 record('NGC 2239', 1, 53, 93, ra=97.98, dec=4.94)], False),
        (reference.check_one_record_per_object, [record('NGC 2244', 15, 48, 240, ra=97.98, dec=4.94, second='C 50'),
                                                 record('NGC 2239', 14, 1000, -1, ra=97.98, dec=4.94)], True),
        (reference.check_one_record_per_object, [record('NGC 3217', 5, 152, 5, 4, 155.0, 10.0, 'IC 606')], True),
    )
    for check, records, accepted in cases:
        probe = verify.Checker('')
        if check is verify.check_deep_sky_sizes:
            check(probe, records)
        else:
            check(probe, records, openngc)
        c.check(bool(probe.failures) != accepted, '%s on %s: %s' % (
            check.__name__, ', '.join(verify.record_label(r) for r in records), probe.failures or 'accepted'))


def _deep_sky_record(first, kind, magnitude, major, minor=-1, ra=0.0, dec=0.0, second='', angle=-1,
                     classification='', unit=b'm'):
    """An unpacked deep-sky record: magnitude and axes in tenths (1000 and -1 for none), place in degrees."""
    return dsorecord.RECORD.unpack(dsorecord.RECORD.pack(
        formats.pack_radec(math.radians(ra), math.radians(dec)), magnitude, -1, major, unit, minor, unit, angle, kind,
        formats.fixed_text(classification, 12), -1, -1, b'', b'', formats.fixed_text(first, 19),
        formats.fixed_text(second, 19)))


def openngc_checks(c):
    """The comparison with OpenNGC refuses each kind of difference beyond its tolerance and accepts
    the right record beside it: a galaxy's magnitude far from its V and outside its B's colour band
    (its J, an older value), a kind OpenNGC contradicts, a nebula with its star's magnitude, a
    complex's size on one nebula, a globular cluster a third of its size or without one, a galaxy
    more than a factor 1.4 from its D25 either way (1.6 below 1'), but not from a pair's entry, a large
    galaxy's position angle, a compact galaxy without the magnitude OpenNGC gives, an object of the
    addendum (Holmberg II, the Pleiades as Mel 22) of another size; and the list of kept differences
    refuses one it does not hold and one that is no longer a difference."""
    def entry(designation, ktype, major=0.0, minor=0.0, angle=None, magnitude=None, twins=(), vmag=None, jmag=None,
              aliases=()):
        return reference.OpenNgcEntry(designation, ktype, 0.0, 0.0, major, minor, list(twins), angle, magnitude, vmag,
                                      jmag, aliases)
    entries = {e.designation: e for e in (
        entry('NGC 4725', 8, 9.71, 7.1, 36, 9.92, vmag=9.38, jmag=7.16),
        entry('NGC 6868', 8, 3.1, 2.4, 90, 11.66, vmag=10.59), entry('NGC 5845', 8, 0.5, 0.3, 150, 13.45, vmag=11.4),
        entry('NGC 6845A', 8, 1.5, 0.8, 60, 13.83, vmag=13.22),
        entry('NGC 901', 8, 0.78, 0.55, 36, 15.66, jmag=11.94),
        entry('IC 127', 8, 1.7, 0.3, 120, 14.83, vmag=9.2), entry('UGC 4305', 8, 7.94, 5.62, 15, 11.16, vmag=10.75),
        entry('Mel 22', 3, 150.0, 150.0, vmag=1.2, aliases=['M 45']), entry('M 102', 255),
        entry('NGC 6199', 0, magnitude=15.0), entry('IC 423', 5, 6.0), entry('IC 825', 8, 0.62, 0.4, 79, 15.43),
        entry('IC 405', 5, 50.0, 30.0, None, 10.0), entry('NGC 1980', 5, 9.3, magnitude=2.5),
        entry('NGC 6475', 3, 25.0, magnitude=3.3), entry('NGC 6544', 4, 6.0, magnitude=11.36),
        entry('NGC 6440', 4, 5.1, magnitude=12.01), entry('NGC 6205', 4, 16.5, magnitude=5.8),
        entry('NGC 224', 8, 177.83, 69.66, 35, 4.36), entry('NGC 4236', 8, 23.5, 6.85, 161, 10.58),
        entry('NGC 5194', 8, 13.7, 11.7, 163, 8.96), entry('NGC 382', 8, 0.24, 0.23, 90, 14.2),
        entry('NGC 2244', 255, twins=['NGC 2239']), entry('NGC 2239', 5, 9.3, magnitude=5.26),
        entry('NGC 1316', 8, 13.46, 7.71, 50, 9.41, vmag=8.48), entry('NGC 6384', 8, 2.45, 1.11, 20, 11.62, vmag=10.63),
        entry('NGC 4656', 18, 8.0))}
    cases = (
        # records, the differences found
        ([_deep_sky_record('NGC 4725', 5, 124, 77, 55, angle=36)], {('NGC 4725', 'magnitude')}),   # 3 from V 9.38
        ([_deep_sky_record('NGC 4725', 5, 94, 77, 55, angle=36)], set()),
        ([_deep_sky_record('NGC 4725', 5, 101, 77, 55, angle=36)], set()),               # 0.7 from V, 0.2 from B
        ([_deep_sky_record('NGC 4725', 5, 108, 77, 55, angle=36)], {('NGC 4725', 'magnitude')}),   # 1.4 from V
        ([_deep_sky_record('NGC 6868', 5, 92, 31, 24, angle=90)], {('NGC 6868', 'magnitude')}),  # 1.4 above V 10.59
        ([_deep_sky_record('NGC 6868', 5, 106, 31, 24, angle=90)], set()),
        ([_deep_sky_record('NGC 5845', 5, 112, 5, 3, angle=150)], {('NGC 5845', 'magnitude')}),  # its V 11.4, 2 above B
        ([_deep_sky_record('NGC 5845', 5, 134, 5, 3, angle=150)], set()),                # its B 13.45
        ([_deep_sky_record('NGC 6845A', 5, 122, 15, 8, angle=60)], {('NGC 6845A', 'magnitude')}),  # 1 above V 13.22
        ([_deep_sky_record('NGC 6845A', 5, 135, 15, 8, angle=60)], set()),               # between its V and its B
        ([_deep_sky_record('NGC 901', 5, 119, 8, 6, angle=36, unit=b'm')], {('NGC 901', 'magnitude')}),  # its J
        ([_deep_sky_record('NGC 901', 5, 151, 8, 6, angle=36, unit=b'm')], set()),        # within B 15.66's colour band
        ([_deep_sky_record('NGC 901', 5, 139, 8, 6, angle=36, unit=b'm')], set()),        # as a V may be, 1.8 brighter
        ([_deep_sky_record('IC 127', 5, 148, 17, 3, angle=120)], set()),                  # B 14.83 (its V 9.2 is none)
        ([_deep_sky_record('IC 127', 5, 1000, 17, 3, angle=120)], {('IC 127', 'magnitude')}),
        ([_deep_sky_record('Arp 268', 5, 114, 7, 5, second='UGC 4305', unit=b'm')],      # the addendum's, 0.68'
         {('Arp 268', 'size')}),
        ([_deep_sky_record('Arp 268', 5, 114, 79, 56, angle=15, second='UGC 4305')], set()),
        ([_deep_sky_record('M 45', 2, 12, 1100, 1100, second='Cr 42')], set()),          # Mel 22 in the addendum
        ([_deep_sky_record('M 45', 2, 12, 300, 300, second='Cr 42')], {('M 45', 'size')}),
        ([_deep_sky_record('M 102', 5, 99, 65, 31, second='NGC 5866')], set()),           # the addendum's duplicate
        ([_deep_sky_record('NGC 6199', 3, 1000, -1)], {('NGC 6199', 'kind')}),            # a dark nebula; OpenNGC: a star
        ([_deep_sky_record('NGC 6199', 23, 150, -1)], set()),
        ([_deep_sky_record('IC 423', 3, 1000, 20)], {('IC 423', 'kind')}),                # a Lynds bright nebula
        ([_deep_sky_record('IC 423', 1, 1000, 20)], set()),
        ([_deep_sky_record('IC 825', 1, 1000, -1)], {('IC 825', 'kind'), ('IC 825', 'size'), ('IC 825', 'magnitude')}),
        ([_deep_sky_record('IC 825', 5, 154, 6, 4, angle=79, unit=b'm')], set()),
        ([_deep_sky_record('IC 405', 1, 60, 500, 300, second='C 31')], {('IC 405', 'magnitude')}),   # AE Aur's V 6.0
        ([_deep_sky_record('IC 405', 1, 100, 500, 300, second='C 31')], set()),
        ([_deep_sky_record('NGC 1980', 1, 25, 2400, 1800)], {('NGC 1980', 'size')}),      # 240' x 180', the complex
        ([_deep_sky_record('NGC 1980', 1, 25, 93)], set()),
        ([_deep_sky_record('M 7', 15, 33, 800, second='NGC 6475')], set()),               # an open cluster larger than OpenNGC's
        ([_deep_sky_record('M 7', 15, 33, 50, second='NGC 6475')], {('M 7', 'size')}),
        ([_deep_sky_record('NGC 6544', 6, 99, 10)], {('NGC 6544', 'size')}),              # 1' where OpenNGC has 6'
        ([_deep_sky_record('NGC 6544', 6, 99, 60)], set()),
        ([_deep_sky_record('NGC 6440', 6, 101, -1)], {('NGC 6440', 'size')}),             # no size
        ([_deep_sky_record('NGC 6440', 6, 1000, 51)], {('NGC 6440', 'magnitude')}),       # no magnitude
        ([_deep_sky_record('M 13', 6, 58, 165, second='NGC 6205')], set()),
        ([_deep_sky_record('M 31', 5, 34, 1891, 617, angle=45, second='NGC 224')], {('M 31', 'angle')}),  # ends 9' off
        ([_deep_sky_record('M 31', 5, 34, 1891, 617, angle=35, second='NGC 224')], set()),
        ([_deep_sky_record('NGC 6384', 5, 106, 24, 11, angle=38)], set()),               # 18 off, ends 0.2'
        ([_deep_sky_record('M 31', 5, 34, 1891, 617, second='NGC 224')], {('M 31', 'angle')}),   # drawn at 0
        ([_deep_sky_record('NGC 4236', 5, 97, 219, 72, angle=15)], {('NGC 4236', 'angle')}),
        ([_deep_sky_record('NGC 6384', 5, 106, 24, 11, angle=80)], {('NGC 6384', 'angle')}),     # turned 60 degrees
        ([_deep_sky_record('NGC 6868', 5, 106, 31, 24, angle=0)], {('NGC 6868', 'angle')}),      # a 0 OpenNGC refutes
        ([_deep_sky_record('NGC 6868', 5, 106, 31, 26, angle=30)], set()),               # drawn round (0.84)
        ([_deep_sky_record('NGC 5845', 5, 134, 5, 3, angle=0)], {('NGC 5845', 'angle')}),
        ([_deep_sky_record('NGC 5845', 5, 134, 5, 3, angle=170)], set()),                # 20 off, small as it is
        ([_deep_sky_record('M 51', 5, 81, 112, 100, angle=57, second='NGC 5194')], set()),       # nearly round
        ([_deep_sky_record('NGC 382', 5, 1000, 2, 2)], {('NGC 382', 'magnitude')}),       # a compact galaxy without its B 14.2
        ([_deep_sky_record('NGC 382', 5, 142, 2, 2)], set()),
        ([_deep_sky_record('M 31', 5, 34, 1891, 617, angle=35, second='NGC 224')], set()),
        ([_deep_sky_record('NGC 2244', 15, 48, 240, second='C 50'),                        # compared with NGC 2239's entry
          _deep_sky_record('NGC 2239', 14, 1000, -1, classification='Duplicate')], set()),
        ([_deep_sky_record('NGC 2244', 15, 18, 240, second='C 50')], {('NGC 2244', 'magnitude')}),
        ([_deep_sky_record('NGC 1316', 5, 85, 54, 39, angle=50)], {('NGC 1316', 'size')}),   # 5.4', under half LEDA's D25
        ([_deep_sky_record('NGC 1316', 5, 85, 93, 60, angle=50)], {('NGC 1316', 'size')}),   # 9.3': 1.45 below 13.46'
        ([_deep_sky_record('NGC 1316', 5, 85, 97, 60, angle=50)], set()),                # 9.7': within 1.4
        ([_deep_sky_record('NGC 1316', 5, 85, 135, 77, angle=50)], set()),
        ([_deep_sky_record('NGC 6384', 5, 106, 34, 15, angle=20)], set()),               # 3.4': within 1.4 above 2.45'
        ([_deep_sky_record('NGC 6384', 5, 106, 35, 15, angle=20)], {('NGC 6384', 'size')}),
        ([_deep_sky_record('NGC 5845', 5, 134, 8, 5, unit=b'm', angle=150)], set()),    # 0.8' for 0.5': 1.6 below 1'
        ([_deep_sky_record('NGC 5845', 5, 134, 9, 5, unit=b'm', angle=150)], {('NGC 5845', 'size')}),
        ([_deep_sky_record('NGC 4656', 5, 105, 17, 9, angle=80)], set()),                # the pair's 8' is no size of it
        ([_deep_sky_record('NGC 4656', 5, 105, -1)], {('NGC 4656', 'size')}),            # but it gives one that lacks any
    )
    for records, expected in cases:
        found = set(reference.openngc_differences(records, entries))
        c.check(found == expected, 'OpenNGC comparison of %s: %s, expected %s' % (
            ', '.join(verify.record_label(r) for r in records), sorted(found), sorted(expected)))

    differences = {('M 15', 'magnitude'): ('6.3', 'NGC 7078 3.0'), ('NGC 6334', 'kind'): ('Bright nebula', 'NGC 6334 supernova remnant')}
    listed = (
        ({('M 15', 'magnitude'): '6.3', ('NGC 6334', 'kind'): 'Bright nebula'}, True),
        ({('M 15', 'magnitude'): '6.3'}, False),                                          # one not listed
        ({('M 15', 'magnitude'): '6.3', ('NGC 6334', 'kind'): 'Bright nebula', ('IC 405', 'magnitude'): '6.0'}, False),
        ({('M 15', 'magnitude'): '6.2', ('NGC 6334', 'kind'): 'Bright nebula'}, False),   # listed with another value
    )
    for documented, accepted in listed:
        probe = verify.Checker('')
        reference.check_openngc_list(probe, differences, documented)
        c.check(bool(probe.failures) != accepted, 'list of differences %r: %s' % (sorted(documented), probe.failures or 'accepted'))


def galaxy_reference_checks(c):
    """The rules that weigh a galaxy against OpenNGC and the second sources: a galaxy half its D25
    that no second source supports takes OpenNGC's size, one a second source supports (or lies far
    nearer) keeps its own unless a source supports OpenNGC's, and one within OpenNGC's tolerance
    that a second source refutes where it supports OpenNGC's is refused; a component that the Revised NGC/IC
    letters the other way round is another galaxy, and a value of it kept by hand is refused; a
    magnitude brighter than every reference allows is refused, in the rule and on shipped records."""
    entries = {e.designation: e for e in (
        reference.OpenNgcEntry('NGC 7436A', 8, 0.0, 0.0, 0.72, 0.25, []),
        reference.OpenNgcEntry('NGC 7436B', 8, 0.0, 0.0, 1.95, 1.48, []),
        reference.OpenNgcEntry('NGC 3556', 8, 0.0, 0.0, 3.98, 0.95, []),
        reference.OpenNgcEntry('NGC 5907', 8, 0.0, 0.0, 11.3, 1.4, [], 155),
        reference.OpenNgcEntry('NGC 4656', 18, 0.0, 0.0, 8.0, 0.0, []),
        reference.OpenNgcEntry('NGC 191', 8, 0.0, 0.0, 1.0, 0.71, [], 100, 13.81, None, 10.54),
        reference.OpenNgcEntry('IC 113', 8, 0.0, 0.0, 0.35, 0.26, [], 160, None, None, 13.06),
        reference.OpenNgcEntry('NGC 298', 8, 0.0, 0.0, 1.47, 0.4, [], 20, 16.52, None, 11.97),
        reference.OpenNgcEntry('IC 1741', 8, 0.0, 0.0, 1.05, 0.7, [], 20, 15.52, None, 11.67))}
    revised = {'NGC 7436': ('1', 13.9, 12.9, 2.0, 2.0), 'NGC 7436A': ('7', 13.9, 12.9, 2.0, 2.0),
               'NGC 7436B': ('1', 15.5, 14.7, 0.6, 0.2), 'NGC 3556': ('1', 10.7, 10.0, 8.6, 2.4),
               'NGC 4656': ('1', 10.7, 10.1, 15.3, 2.4), 'NGC 2903': ('1', 9.6, 8.8, 12.6, 6.0),
               'NGC 191': ('1', 14.1, 13.4, 1.4, 1.2), 'NGC 5907': ('1', 11.1, 10.3, 12.6, 1.4), 'NGC 298': ('1', 14.5, 13.8, 1.7, 0.4),
               'NGC 61B': ('2', 15.5, None, 0.9, 0.4)}
    seconds = second.SecondSources(revised, entries, {'M 95': [(7.4, "SEDS's page 7.4'")],
                                                       'NGC 3351': [(3.0, "a list's 3'")]})
    for designations, ours, theirs, kept in (
            (['NGC 2903'], 6.1, 11.94, False),            # half its D25: the Revised NGC/IC gives 12.6'
            (['IC 2531'], 4.2, 6.55, False),              # no second source
            (['M 108', 'NGC 3556'], 8.7, 3.98, True),     # the Revised NGC/IC's 8.6'
            (['NGC 4656'], 8.0, 1.7, True),               # its 15.3' lies far nearer the record's
            (['M 95', 'NGC 3351'], 3.1, 7.23, False),     # one source supports 3', another OpenNGC's 7.23'
            (['NGC 7436B'], 0.6, 1.95, False)):           # the Revised NGC/IC's 0.6' "B" is the other galaxy
        found = seconds.size_kept(designations, ours, theirs)
        c.check((found is not None) == kept, "galaxy size of %s, %s' against OpenNGC's %s': %r" % (
            designations[0], ours, theirs, found))
    # A size within 1.4 of OpenNGC's that a second source refutes where it supports OpenNGC's.
    for ours, refuted in ((8.5, True), (9.5, False), (11.3, False)):
        found = seconds.size_refuted(['NGC 5907'], ours, 11.3)
        c.check((found is not None) == refuted, "galaxy size of NGC 5907, %s': %r" % (ours, found))
        probe = verify.Checker('')
        reference.check_galaxy_sizes(probe, [_deep_sky_record('NGC 5907', 5, 105, int(ours * 10), 14, angle=155)],
                                     entries, seconds)
        c.check(bool(probe.failures) == refuted, "shipped NGC 5907 at %s': %s" % (ours, probe.failures))
    # NGC 7436: OpenNGC's A is the 0.72' spiral, its B the 2' elliptical; the Revised NGC/IC's A
    # repeats its main entry, the elliptical, and its B is the spiral. Neither row is the galaxy of
    # its own letter; the spiral's row stands for OpenNGC's A, and OpenNGC's B has no component row
    # (the Revised NGC/IC gives the elliptical as its main entry).
    for designation, same in (('NGC 7436A', False), ('NGC 7436B', False)):
        c.check(second.same_galaxy(revised[designation], entries[designation])[0] == same,
                'components lettered the other way: %s %r' % (designation, second.same_galaxy(
                    revised[designation], entries[designation])))
    for designation, row in (('NGC 7436A', revised['NGC 7436B']), ('NGC 7436B', None)):
        c.check(seconds.revised_row(designation) == (row and second.RevisedRow(*row)), 'component row of %s: %r' % (
            designation, seconds.revised_row(designation)))
    right = {'NGC 7436A': ('1', 15.5, 14.7, 0.6, 0.2), 'NGC 7436B': ('1', 13.9, 12.9, 2.0, 2.0)}
    for designation, row in right.items():
        c.check(second.same_galaxy(row, entries[designation])[0], 'component %s lettered as OpenNGC does' % designation)
    c.check(not second.same_galaxy(revised['NGC 61B'], reference.OpenNgcEntry('NGC 61B', 8, 0, 0, 0.9, 0.4, []))[0],
            'a nebula row taken for a galaxy')
    c.check(seconds.revised_row('NGC 7436') is not None, 'a main entry by its number')
    try:
        galaxies.check_revised_identities(seconds, [('NGC', '7436B')])
        c.check(False, 'a value kept from the Revised NGC/IC for the other component of NGC 7436')
    except ValueError:
        pass
    # Magnitudes brighter than every reference: (designation, magnitude, refused).
    for designation, magnitude, refused in (
            ('NGC 191', 12.0, True),                      # OpenNGC's B 13.81, the Revised NGC/IC's V 13.4
            ('NGC 191', 13.8, False),
            ('NGC 191', 12.5, False),                     # within 1.5 of the B
            ('IC 113', 10.9, True),                       # 2.2 brighter than its J, no V or B anywhere
            ('IC 113', 14.0, False),
            ('NGC 298', 14.1, False),                     # the Revised NGC/IC's V 13.8 supports it
            ('IC 1741', 14.0, False)):                    # OpenNGC's B alone: its colour band decides
        found = openngc.brighter_than_references(magnitude, entries[designation].values(),
                                                 seconds.revised_magnitudes([designation]))
        c.check((found is not None) == refused, 'galaxy %s at %.1f: %r' % (designation, magnitude, found))
    for magnitude, accepted in ((120, False), (138, True)):
        probe = verify.Checker('')
        reference.check_galaxy_light(probe, [_deep_sky_record('NGC 191', 5, magnitude, 10, 7, angle=100)],
                                     entries, seconds)
        c.check(bool(probe.failures) != accepted, 'shipped galaxy NGC 191 at %d: %s' % (magnitude, probe.failures))


def j_magnitude_checks(c):
    """The check of J magnitudes refuses a record that shows OpenNGC's J, near infrared, as its
    visual magnitude where it agrees with neither V nor B, or where OpenNGC has neither, and accepts
    the V, the B, and a J that happens to agree with them."""
    def entry(designation, bmag=None, vmag=None, jmag=None):
        return reference.OpenNgcEntry(designation, 8, 0.0, 0.0, 1.0, 0.5, [], 30, bmag, vmag, jmag)
    entries = {e.designation: e for e in (
        entry('NGC 901', 15.66, jmag=11.94), entry('NGC 4725', 9.92, 9.38, 7.16), entry('NGC 396', jmag=12.98),
        entry('NGC 9999', 12.8, 12.0, 12.0))}
    cases = (
        (_deep_sky_record('NGC 901', 5, 119, 8, 6, angle=36), False),       # OpenNGC's J 11.94
        (_deep_sky_record('NGC 901', 5, 157, 8, 6, angle=36), True),
        (_deep_sky_record('NGC 4725', 5, 72, 77, 55, angle=36), False),     # J 7.16 for V 9.38
        (_deep_sky_record('NGC 4725', 5, 94, 77, 55, angle=36), True),
        (_deep_sky_record('NGC 396', 5, 130, 8, 6, angle=36), False),       # OpenNGC has only a J
        (_deep_sky_record('NGC 396', 5, 1000, 8, 6, angle=36), True),
        (_deep_sky_record('NGC 9999', 5, 120, 8, 6, angle=36), True),       # the V, equal to the J
    )
    for rec, accepted in cases:
        probe = verify.Checker('')
        reference.check_j_magnitudes(probe, [rec], entries)
        c.check(bool(probe.failures) != accepted, 'J magnitude check on %s %.1f: %s' % (
            verify.record_label(rec), rec[1] / 10.0, probe.failures or 'accepted'))


def named_nebula_checks(c):
    """The check of named records refuses a nebula typed as a star (the Dolphin Head Nebula and the
    Antares Nebula as the stars lighting them) and accepts it typed as a nebula, a named star and a
    planetary nebula."""
    cases = (
        ('Dolphin Head Nebula', _deep_sky_record('Sh 2-308', 23, 69, 200, 40), False),
        ('Dolphin Head Nebula', _deep_sky_record('Sh 2-308', 1, 1000, 200, 40), True),
        ('Antares Nebula', _deep_sky_record('vdB 107', 23, 9, 1800, 1200), False),
        ('Stingray Nebula', _deep_sky_record('PK 331-12.1', 16, 108, -1), True),
        ('Winnecke 4', _deep_sky_record('M 40', 24, 96, -1), True),
    )
    for name, rec, accepted in cases:
        probe = verify.Checker('')
        verify.check_named_nebulae(probe, {0: name}, [rec])
        c.check(bool(probe.failures) != accepted, 'named nebula check on %s typed %d: %s' % (
            name, rec[8], probe.failures or 'accepted'))


def magnitude_rule_checks(c):
    """The converter takes OpenNGC's magnitudes each of its kind, V as V and B as B, never the J: a
    galaxy takes the V, or the B alone where the V cannot be a galaxy's of its size (IC 127's V 9.2
    at 1.7'), and a duplicate entry added from OpenNGC names the object it repeats."""
    def release(key, ktype, bmag=99.0, vmag=99.0, jmag=99.0, major=0.0, minor=0.0, twins=()):
        e = dsorecord.ReleaseObject()
        e.key, e.ktype, e.ra, e.dec = key, ktype, 0.1, 0.2
        e.bmag, e.vmag, e.jmag, e.major, e.minor, e.pa = bmag, vmag, jmag, major, minor, None
        e.pgc, e.twins, e.addendum, e.messier, e.identifiers = [], list(twins), False, '', []
        return e

    def galaxy(major, minor):
        o = deepsky.Source()
        o.kind, o.ra, o.dec, o.major, o.minor, o.pa, o.vmag, o.bmag = 0, 0.1, 0.2, major / 60, minor / 60, -1, 99.0, 99.0
        o.numbers, o.distance = {}, 0.0
        return o

    def no_stars(ra, dec, arcsec):
        return []
    cases = (
        (release(('NGC', '4725'), 8, 9.92, 9.38, 7.16, 9.71, 7.1), galaxy(7.7, 4.0), (9.38, 9.92)),
        (release(('IC', '127'), 8, 14.83, 9.2, 11.5, 1.7, 0.3), galaxy(1.7, 0.3), (99.0, 14.83)),
        (release(('NGC', '901'), 8, 15.66, 99.0, 11.94, 0.78, 0.55), galaxy(0.78, 0.55), (99.0, 15.66)),
        (release(('NGC', '396'), 8, 99.0, 99.0, 12.98, 0.5, 0.3), galaxy(0.5, 0.3), None),   # only a J
    )
    for e, o, expected in cases:
        got = dsorecord.openngc_magnitudes(o, e, dsorecord.GALAXY, no_stars)
        c.check(got == expected, "magnitudes taken from %s %s: %r, expected %r" % (e.key + (got, expected)))

    ngc = {('NGC', '2239'): release(('NGC', '2239'), 5, 5.26, 4.8, major=9.3),
           ('NGC', '2244'): release(('NGC', '2244'), 255, twins=[('NGC', '2239')]),
           ('IC', '1064'): release(('IC', '1064'), 255)}
    holder = deepsky.new_object(1, ('NGC', '2239'), 0.1, 0.2)
    added = {dsorecord.designations(o)[0]: o for o in deepsky.missing_objects([holder], ngc, {})}
    c.check(getattr(added.get('NGC 2244'), 'description', '') == 'Duplicate catalogue entry for NGC 2239',
            'the duplicate NGC 2244 added from OpenNGC: %r' % getattr(added.get('NGC 2244'), 'description', None))
    c.check(added.get('IC 1064') is not None and added['IC 1064'].kind == 102
            and not getattr(added['IC 1064'], 'description', ''), 'IC 1064, an entry of no object, added as nonexistent')


def planetary_number_checks(c):
    """A galaxy that the Perek-Kohoutek catalogue of planetary nebulae lists, but not Acker's, is
    shown by its galaxy number; a planetary nebula by its PK number, whatever galaxy number it has."""
    def source(kind, **numbers):
        o = deepsky.new_object(1, ('NGC', '0'), 0.1, 0.2)
        o.kind, o.numbers = kind, numbers
        return o
    cases = (
        (source(0, PGC='3098715', PK='259-07.1'), ['PGC 3098715', 'PK 259-07.1']),
        (source(11, PGC='3098715', PK='259-07.1'), ['PK 259-07.1', 'PGC 3098715']),
        (source(0, PK='061+41.1', PNG='061.9+41.3', PGC='3088234'), ['PK 061+41.1', 'PN G061.9+41.3', 'PGC 3088234']),
        (source(0, NGC='5408', PK='317+19.1', ESO='325-46'), ['NGC 5408', 'ESO 325-46', 'PK 317+19.1']),
    )
    for o, expected in cases:
        c.check(dsorecord.designations(o) == expected, 'designations of %r typed %d: %r' % (
            sorted(o.numbers.items()), o.kind, dsorecord.designations(o)))
    first = sorted([cases[0][0], source(0, PGC='3098714'), source(0, PK='258-03.1')], key=deepsky.sort_key)
    c.check([dsorecord.designations(o)[0] for o in first] == ['PK 258-03.1', 'PGC 3098714', 'PGC 3098715'],
            'records in the order of their first designation: %r' % [dsorecord.designations(o)[0] for o in first])


def same_record_checks(c):
    """Records that stand for one object become one: the Rosette's NGC 2237 takes the place of Sh
    2-275, the whole ring, and the Running Chicken's record (C 100) takes IC 2944, which OpenNGC
    places on lambda Cen at its edge; NGC 6357, the Lobster Nebula, takes Sh 2-11 as its second
    designation; the records that went hand on their names and outlines, and a designation the
    record that stays does not show stays findable as a duplicate entry."""
    def source(ra, dec, **numbers):
        o = deepsky.new_object(len(numbers), ('NGC', '0'), math.radians(ra), math.radians(dec))
        o.numbers = numbers
        return o
    ngc2237, sh275 = source(97.65, 4.98, NGC='2237', C='49'), source(97.917, 4.963, Sh2='275', LBN='949')
    c100, ic2944 = source(174.585, -63.373, C='100', RCW='62'), source(173.945, -63.02, IC='2944')
    ngc6357, sh11 = source(261.1815, -34.2013, NGC='6357'), source(261.62, -34.2, Sh2='11', RCW='131')
    objects = [ngc2237, sh275, c100, ic2944, ngc6357, sh11]
    gone = deepsky.merge_records(objects, {})
    c.check(objects[:3] == [ngc2237, c100, ngc6357] and len(objects) == 4,
            'records left: %r' % [dsorecord.designations(o) for o in objects])
    c.check(dsorecord.designations(objects[-1]) == ['Sh 2-275'] and objects[-1].kind == 102
            and objects[-1].description == 'Duplicate catalogue entry for NGC 2237',
            'Sh 2-275 findable as a duplicate entry of NGC 2237: %r' % dsorecord.designations(objects[-1]))
    c.check(gone == {id(sh275): ngc2237, id(ic2944): c100, id(sh11): ngc6357}, 'records that went')
    c.check(abs(math.degrees(ngc2237.ra) - 97.917) < 1e-9 and ngc2237.numbers.get('Sh2') == '275',
            'NGC 2237 at the ring\'s centre with Sh 2-275: %r' % ngc2237.numbers)
    c.check(abs(math.degrees(c100.ra) - 174.585) < 1e-9 and dsorecord.designations(c100)[:2] == ['IC 2944', 'C 100'],
            'C 100 keeps its place and takes IC 2944: %r' % dsorecord.designations(c100))
    c.check(abs(math.degrees(ngc6357.ra) - 261.1815) < 1e-9
            and dsorecord.designations(ngc6357) == ['NGC 6357', 'Sh 2-11', 'RCW 131'],
            'NGC 6357 keeps its place and shows Sh 2-11 second: %r' % dsorecord.designations(ngc6357))


def nebula_star_checks(c):
    """The check of nebulae refuses one whose magnitude is, within 0.15, the V of the brightest star
    within half its size (at least 1'), and accepts the nebula's own magnitude or none."""
    at = math.radians
    stars = [(79.0, 34.0, 5.99, 6.19), (79.0, 34.3, 7.7, 8.2), (100.0, 10.0, 6.0, 6.1)]

    def light(ra, dec, arcsec):
        return [(v, b) for s_ra, s_dec, v, b in stars
                if math.degrees(astro.angular_distance(ra, dec, at(s_ra), at(s_dec))) * 3600.0 <= arcsec]
    cases = (
        (_deep_sky_record('IC 405', 1, 60, 500, 300, 79.0, 34.1), False),     # AE Aur's V 6.0
        (_deep_sky_record('IC 405', 1, 100, 500, 300, 79.0, 34.1), True),     # OpenNGC's 10.0
        (_deep_sky_record('IC 405', 1, 1000, 500, 300, 79.0, 34.1), True),    # none
        (_deep_sky_record('IC 405', 1, 77, 500, 300, 79.0, 34.1), True),      # as a fainter star: the brightest counts
        (_deep_sky_record('vdB 9', 1, 60, -1, ra=100.0, dec=10.01), False),   # no size: the star within 1'
        (_deep_sky_record('vdB 9', 1, 60, -1, ra=100.0, dec=10.03), True),    # 1.8' from it
        (_deep_sky_record('NGC 7027', 16, 60, -1, ra=100.0, dec=10.0), True), # a planetary nebula's central star
    )
    for rec, accepted in cases:
        found = reference.nebulae_with_their_stars_magnitude([rec], light)
        c.check(bool(found) != accepted, 'nebula magnitude check on %s V %.1f: %s' % (
            verify.record_label(rec), rec[1] / 10.0, found or 'accepted'))


def cloud_and_galaxy_checks(c):
    """The Clouds' clusters and other galaxies' HII regions have their types: the checks refuse the
    Milky Way's types there and accept the right ones, and the converter types them so."""
    cases = (
        (verify.check_magellanic_clusters, [_deep_sky_record('NGC 1466', 6, 116, 35, ra=56.0, dec=-71.67)], False),  # 8.3 deg
        (verify.check_magellanic_clusters, [_deep_sky_record('NGC 1466', 12, 116, 35, ra=56.0, dec=-71.67)], True),
        (verify.check_magellanic_clusters, [_deep_sky_record('NGC 602', 15, 130, 32, ra=22.4, dec=-73.56)], False),  # the SMC's wing
        (verify.check_magellanic_clusters, [_deep_sky_record('NGC 362', 6, 66, 129, ra=15.81, dec=-70.85)], True),   # before the SMC
        (verify.check_magellanic_clusters, [_deep_sky_record('NGC 2348', 15, 1000, 57, ra=106.1, dec=-67.4)], True), # 9.3 deg
        (verify.check_objects_in_galaxies, [_deep_sky_record('M 33', 5, 57, 687, 416, 23.462, 30.660, angle=23),
                                            _deep_sky_record('NGC 604', 1, 1000, 19, ra=23.636, dec=30.782)], False),
        (verify.check_objects_in_galaxies, [_deep_sky_record('M 33', 5, 57, 687, 416, 23.462, 30.660, angle=23),
                                            _deep_sky_record('NGC 604', 8, 1000, 19, ra=23.636, dec=30.782)], True),
        (verify.check_objects_in_galaxies, [_deep_sky_record('M 33', 5, 57, 687, 416, 23.462, 30.660, angle=23),
                                            _deep_sky_record('Sh 2-195', 1, 1000, 20, ra=23.5, dec=30.7)], True),
        (verify.check_objects_in_galaxies, [_deep_sky_record('NGC 4898A', 8, 147, -1, ra=195.07, dec=27.96)], False),
        (verify.check_objects_in_galaxies, [_deep_sky_record('NGC 4898A', 5, 147, 7, ra=195.07, dec=27.96)], True),
    )
    for check, records, accepted in cases:
        probe = verify.Checker('')
        check(probe, records)
        c.check(bool(probe.failures) != accepted, '%s on %s: %s' % (
            check.__name__, ', '.join('%s type %d' % (verify.record_label(r), r[8]) for r in records),
            probe.failures or 'accepted'))

    def source(kind, ra, dec, distance=0.0, **numbers):
        o = deepsky.Source()
        o.kind, o.ra, o.dec, o.distance, o.numbers = kind, math.radians(ra), math.radians(dec), distance, numbers
        o.major = o.minor = 0.0
        o.pa = -1
        return o
    typed = (
        (source(7, 56.0, -71.67, 53.5, NGC='1466'), 12),         # 8.3 degrees from the LMC's centre
        (source(7, 71.25, -83.99, 53.0, NGC='1841'), 12),        # 14.6, at the Cloud's distance
        (source(6, 106.1, -67.4, NGC='2348'), dsorecord.OPEN_CLUSTER),   # 9.3, without one
        (source(6, 22.4, -73.56, NGC='602'), 21),                # the SMC's wing
        (source(7, 15.81, -70.85, 8.5, NGC='362'), dsorecord.GLOBULAR),  # the source places it in the Milky Way
    )
    for o, kind in typed:
        c.check(dsorecord.program_type(o) == kind, 'type of %s: %d, expected %d' % (
            dsorecord.designations(o)[0], dsorecord.program_type(o), kind))
    m33 = source(0, 23.462, 30.660, NGC='598', M='33')
    m33.major, m33.minor, m33.pa = 68.7 / 60, 41.6 / 60, 23
    hosted = (source(17, 23.636, 30.782, NGC='604'), source(17, 23.5, 30.7, Sh2='195'), source(17, 23.6, 30.78, 400.0, NGC='9999'))
    deepsky.settle_hosts([m33] + list(hosted))
    for o, kind in zip(hosted, (dsorecord.NEBULA_IN_GALAXY, dsorecord.BRIGHT_NEBULA, dsorecord.NEBULA_IN_GALAXY)):
        c.check(dsorecord.program_type(o) == kind, 'type of %s by M 33: %d, expected %d' % (
            dsorecord.designations(o)[0], dsorecord.program_type(o), kind))


def harris_checks(c):
    """The Harris catalogue reads by the catalogue's columns from the pinned tables (a blank column
    moves no value after it) and refuses an edited copy; globular clusters take its V_t, by NGC or
    IC number or, without one, at its place within 1', a Messier object only more than 0.15 from
    its magnitude; an open cluster at a cluster's place and a globular cluster 2' from it do not."""
    folder = os.path.join(HERE, 'harris')
    clusters = harris.read_catalogue(folder)
    cases = (
        # designation, V_t, other name
        ('NGC 104', 3.95, '47 Tuc'), ('NGC 5139', 3.68, 'omega Cen'), ('NGC 6205', 5.78, 'M 13'),
        ('NGC 4372', 7.24, ''), ('Ko 2', 17.6, ''),          # its [Fe/H] column is blank
        ('GLIMPSE02', None, ''),                              # no V_t
        ('IC 1276', 10.34, 'Pal 7'), ('1636-283', 12.0, 'ESO452-SC11'))
    c.check(len(clusters) == harris.CLUSTERS, 'Harris catalogue: %d clusters' % len(clusters))
    for designation, vt, other in cases:
        cl = clusters.get(designation)
        c.check(cl is not None and cl.vt == vt and cl.other == other, 'Harris catalogue %s: %r %r, expected %r %r' % (
            designation, cl and cl.vt, cl and cl.other, vt, other))
    pal12 = clusters['Pal 12']
    c.check(abs(math.degrees(pal12.ra) - 326.6618) < 1e-3 and abs(math.degrees(pal12.dec) + 21.2526) < 1e-3,
            'Harris catalogue: Pal 12 at %.4f %.4f' % (math.degrees(pal12.ra), math.degrees(pal12.dec)))
    with tempfile.TemporaryDirectory() as tmp:
        for name, _ in harris.FILES:
            data = open(os.path.join(folder, name), 'rb').read()
            if name == 'mwgc_p2.dat':
                data = data.replace(b'NGC 104     -0.72 10   0.04 14.06 13.37  3.95',
                                    b'NGC 104     -0.72 10   0.04 14.06 13.37  3.85')
            open(os.path.join(tmp, name), 'wb').write(data)
        try:
            harris.read_catalogue(tmp)
            refused = False
        except ValueError:
            refused = True
        c.check(refused, 'Harris catalogue: an edited copy read')

    def cluster(designation, ra, dec, vt):
        cl = harris.Cluster()
        cl.designation, cl.other, cl.ra, cl.dec, cl.vt = designation, '', math.radians(ra), math.radians(dec), vt
        return cl

    def source(kind, ra, dec, vmag, **numbers):
        o = deepsky.new_object(1, ('NGC', '0'), math.radians(ra), math.radians(dec))
        o.kind, o.vmag, o.numbers = kind, vmag, numbers
        return o
    catalogue = {cl.designation: cl for cl in (
        cluster('NGC 2419', 114.5353, 38.8824, 10.41), cluster('NGC 6121', 245.8968, -26.5257, 5.63),
        cluster('NGC 5024', 198.2302, 18.1682, 7.61), cluster('Pal 12', 326.6618, -21.2526, 11.99),
        cluster('Pal 5', 229.0219, -0.1116, 11.75), cluster('Pal 3', 151.3829, 0.0717, 14.26),
        cluster('NGC 6101', 246.4505, -72.2022, 9.16))}
    objects = (
        (source(7, 114.5353, 38.8824, 9.1, NGC='2419'), 10.41),             # by its number
        (source(7, 245.8968, -26.5257, 5.4, NGC='6121', M='4'), 5.63),       # a Messier object 0.23 off
        (source(7, 198.2302, 18.1682, 7.7, NGC='5024', M='53'), 7.7),        # a Messier object within 0.15
        (source(7, 326.6618, -21.2526 + 0.5 / 60, 13.0, ESO='600-11'), 11.99),   # at its place
        (source(7, 229.0219, -0.1116 + 2.0 / 60, 12.1, UGC='9792'), 12.1),    # 2' away
        (source(6, 151.3829, 0.0717, 13.9, Cr='999'), 13.9),                 # an open cluster there
        (source(7, 246.4505, -72.2022, 99.0, NGC='6101'), 9.16),             # without a magnitude
    )
    deepsky.settle_globulars_by_harris([o for o, _ in objects], catalogue, {})
    for o, expected in objects:
        c.check(dsorecord.shown_magnitude(o) == expected, "Harris's V for %s: %r, expected %r" % (
            sorted(o.numbers.items()), dsorecord.shown_magnitude(o), expected))


def galaxy_v_checks(c):
    """A galaxy whose record shows a B takes OpenNGC's V: where the source has no V, and where its
    V lies nearer OpenNGC's B than its V (NGC 7814's 11.6 is the B 11.59); not where the V is
    fainter than the B (NGC 253's V 11.11 for B 7.94), more than 1.5 brighter than it, or no total
    magnitude over the galaxy's axes, nor for a Messier object or a record that shows a V."""
    def release(number, bmag, vmag, major, minor):
        e = dsorecord.ReleaseObject()
        e.key, e.ktype, e.ra, e.dec = ('NGC', number), 8, 0.1, 0.2
        e.bmag, e.vmag, e.jmag, e.major, e.minor, e.pa = bmag, vmag, 99.0, major, minor, None
        e.pgc, e.twins, e.addendum, e.messier, e.identifiers = [], [], False, '', []
        return e

    def galaxy(number, vmag, bmag, major, minor, **more):
        o = deepsky.new_object(1, ('NGC', number), 0.1, 0.2)
        o.kind, o.vmag, o.bmag, o.major, o.minor = 0, vmag, bmag, major / 60.0, minor / 60.0
        o.numbers.update(more)
        return o
    cases = (
        # galaxy, OpenNGC's entry, the magnitude shown after
        (galaxy('9001', 11.6, 12.0, 5.5, 2.3), release('9001', 11.59, 10.6, 4.37, 1.88), 10.6),    # its V was a B
        (galaxy('9002', 99.0, 13.4, 1.6, 1.1), release('9002', 13.69, 12.93, 1.6, 1.1), 12.93),    # no V
        (galaxy('9003', 8.0, 8.04, 27.5, 6.8), release('9003', 7.94, 11.11, 26.8, 4.6), 8.0),      # V fainter than B
        (galaxy('9004', 99.0, 12.5, 5.0, 3.0), release('9004', 12.5, 10.5, 5.0, 3.0), 12.5),       # 2.0 brighter
        (galaxy('9005', 99.0, 12.0, 1.7, 0.3), release('9005', 12.0, 10.6, 1.7, 0.3), 12.0),       # too bright for 1.7'
        (galaxy('9006', 9.4, 10.3, 9.7, 7.1), release('9006', 9.92, 9.38, 9.71, 7.1), 9.4),        # shows a V
        (galaxy('9007', 99.0, 10.5, 5.0, 3.0, M='999'), release('9007', 10.5, 9.6, 5.0, 3.0), 10.5),   # Messier
    )
    objects = [o for o, _, _ in cases]
    ngc = {e.key: e for _, e, _ in cases}
    listed = (dsorecord.compared_entries(ngc), dsorecord.on_records(objects), {})
    galaxies.settle_galaxy_v(objects, ngc, listed, {})
    for o, e, expected in cases:
        c.check(dsorecord.shown_magnitude(o) == expected, "galaxy's V for %s (OpenNGC V %.2f B %.2f): %r, expected %r" % (
            dsorecord.designations(o)[0], e.vmag, e.bmag, dsorecord.shown_magnitude(o), expected))


def galaxy_shape_checks(c):
    """A galaxy drawn with another shape than its published one, or at a size that every reference
    refutes, is refused by the self-check and mended by the converter: a face-on galaxy drawn at
    ratio 0.35, an edge-on one at twice its ratio, a size beyond both references on one side, an
    elongated galaxy drawn as a circle where OpenNGC gives only a pair's entry; a ratio or size that
    the Revised NGC/IC or a third source supports stays, and OpenNGC's D25 that RC3 and the Revised
    NGC/IC refute together gives way to theirs."""
    def entry(designation, ktype, major, minor=0.0, angle=None):
        return reference.OpenNgcEntry(designation, ktype, 0.0, 0.0, major, minor, [], angle)
    entries = {e.designation: e for e in (
        entry('NGC 4314', 8, 4.17, 3.72, 145), entry('NGC 7640', 8, 8.09, 1.6, 167), entry('NGC 520', 18, 4.2),
        entry('NGC 4395', 8, 4.17, 1.39, 147), entry('NGC 55', 8, 32.36, 3.24, 108), entry('NGC 4278', 8, 2.89, 2.69, 27),
        entry('NGC 1487', 18, 4.4), entry('NGC 4664', 8, 4.52, 4.52), entry('NGC 3635', 8, 1.35, 1.35),
        entry('NGC 7609', 18, 1.1), entry('NGC 3447', 18, 3.6),
        entry('NGC 3693', 8, 2.33, 0.75, 86), entry('NGC 4676', 18, 3.0),
        entry('NGC 262', 8, 1.17, 0.62, 38), entry('NGC 4594', 8, 8.71, 5.13, 90))}
    revised = {'NGC 4314': ('1', 11.4, 10.6, 4.2, 3.7), 'NGC 7640': ('1', 11.9, 11.3, 10.5, 1.8),
               'NGC 520': ('1', 12.2, 11.4, 3.4, 1.7), 'NGC 4395': ('1', 10.6, 10.0, 13.2, 11.0),
               'NGC 55': ('1', 8.4, 7.9, 31.2, 6.0), 'NGC 4278': ('1', 11.2, 10.2, 3.8, 3.7),
               'NGC 1487': ('1', 12.2, 11.6, 2.4, 1.7), 'NGC 4664': ('1', 11.9, 11.0, 3.5, 3.5),
               'NGC 7609': ('1', 15.1, 14.1, 1.3, 1.1), 'NGC 3447': ('1', 13.2, 12.6, 3.8, 2.2),
               'NGC 3693': ('1', 13.2, 12.4, 3.4, 0.7), 'NGC 4676': ('1', 14.1, 13.4, 1.4, 0.6),
               'NGC 3635': ('1', 14.1, 13.3, 1.7, 0.6), 'NGC 262': ('1', 13.1, 12.1, 1.1, 1.1),
               'NGC 4594': ('1', 9.0, 8.0, 8.6, 4.2)}

    def rc3_row(name, log_d25, log_r25, pa=None):
        r = second.Rc3Row()
        r.name, r.pgc, r.ra, r.dec = name, '', 0.0, 0.0
        r.d25, r.ratio, r.pa = 10 ** log_d25 / 10.0, 10 ** -log_r25, pa
        return r
    rc3 = {'NGC 4395': rc3_row('NGC 4395', 2.12, 0.08), 'NGC 4278': rc3_row('NGC 4278', 1.61, 0.03),
           'NGC 7640': rc3_row('NGC 7640', 2.02, 0.73, 167), 'NGC 1487': rc3_row('NGC 1487', 1.52, 0.19, 55),
           'NGC 7609': rc3_row('NGC 7609', 1.12, 0.09), 'NGC 3635': rc3_row('NGC 3635', 1.10, 0.13),
           'NGC 3693': rc3_row('NGC 3693', 1.51, 0.68), 'NGC 4676': rc3_row('NGC 4676A', 1.36, 0.51),
           'NGC 5377': None}
    revised['NGC 5377'] = ('1', 12.2, 11.3, 4.7, 2.4)
    seconds = second.SecondSources(revised, entries, {}, rc3, {'NGC 5377': [(2.9, "a table's 2.9'")]},
                                   {'NGC 4594': (9.0, 4.0)})

    def values(major, minor):
        return openngc.Values(5, None, major, minor, None)
    for designation, major, minor, expected in (
            # the record's axes (arcmin), the fields the self-check finds different
            ('NGC 4314', 3.7, 1.3, {'shape'}),              # a face-on galaxy at ratio 0.35 for 0.89
            ('NGC 4314', 3.7, 3.3, set()),
            ('NGC 7640', 8.1, 3.2, {'shape'}),              # an edge-on one drawn at twice its ratio 0.2
            ('NGC 7640', 5.8, 1.15, {'size'}),              # 1.39 below OpenNGC's 8.09, 1.81 below the Revised NGC/IC's
            ('NGC 7640', 8.1, 1.6, set()),
            ('NGC 4278', 2.2, 2.1, {'size'}),               # 1.31 below OpenNGC's 2.89, 1.73 below the Revised NGC/IC's
            ('NGC 4278', 2.3, 2.1, set()),                  # 1.26 below OpenNGC's: within
            ('NGC 520', 4.2, 0.0, {'shape'}),               # a circle where the Revised NGC/IC gives 0.5 and OpenNGC a pair
            ('NGC 520', 4.2, 2.1, set()),
            ('NGC 1487', 5.0, 2.5, {'size'}),               # a pair's galaxy twice the Revised NGC/IC's 2.4'
            ('NGC 4664', 3.6, 2.0, {'shape'}),              # OpenNGC and the Revised NGC/IC give it round
            ('NGC 3635', 1.4, 0.5, set()),                  # OpenNGC's circle, the Revised NGC/IC's 0.35
            ('NGC 3635', 1.4, 0.0, {'shape'})):
        found = {field for field, _, _ in openngc.differences(values(major, minor), entries[designation].values(),
                                                                seconds.revised_axes([designation]))}
        c.check(found == expected, "%s %s' x %s': differences %s, expected %s" % (
            designation, major, minor, sorted(found), sorted(expected)))

    def release(designation, ktype, major, minor=0.0, pa=None):
        e = dsorecord.ReleaseObject()
        e.key, e.ktype, e.ra, e.dec = tuple(designation.split(' ')), ktype, 0.1, 0.2
        e.bmag, e.vmag, e.jmag, e.major, e.minor, e.pa = 12.0, 11.0, 99.0, major, minor, pa
        e.pgc, e.twins, e.addendum, e.messier, e.identifiers = [], [], False, '', []
        return e

    def galaxy(designation, major, minor, pa=-1):
        o = deepsky.new_object(1, tuple(designation.split(' ')), 0.1, 0.2)
        o.kind, o.vmag, o.bmag, o.major, o.minor, o.pa = 0, 11.0, 12.0, major / 60.0, minor / 60.0, pa
        return o
    cases = (
        # galaxy, OpenNGC's entry, axes (arcmin) and position angle after
        (galaxy('NGC 4314', 3.7, 1.3, 150), release('NGC 4314', 8, 4.17, 3.72, 145), (3.7, 3.3, 145)),
        (galaxy('NGC 7640', 5.8, 1.2, 167), release('NGC 7640', 8, 8.09, 1.6, 167), (8.1, 1.7, 167)),
        (galaxy('NGC 4278', 2.2, 2.0, 30), release('NGC 4278', 8, 2.89, 2.69, 27), (2.9, 2.6, 30)),   # RC3 4.07'
        (galaxy('NGC 5377', 2.8, 1.1, 45), release('NGC 5377', 8, 3.64, 1.42, 34), (2.8, 1.1, 45)),   # a table's 2.9'
        (galaxy('NGC 520', 4.2, 0.0, 130), release('NGC 520', 18, 4.2), (4.2, 2.1, 130)),
        (galaxy('NGC 4395', 4.2, 1.4, 147), release('NGC 4395', 8, 4.17, 1.39, 147), (13.2, 11.0, 147)),
        (galaxy('NGC 55', 32.4, 5.5, 108), release('NGC 55', 8, 32.36, 3.24, 108), (32.4, 5.5, 108)),
        (galaxy('NGC 262', 1.1, 0.86, 40), release('NGC 262', 8, 1.17, 0.62, 38), (1.1, 0.9, 40)),  # nearer 1.1' x 1.1'
        (galaxy('NGC 4594', 8.7, 3.5, 87), release('NGC 4594', 8, 8.71, 5.13, 90), (8.7, 3.5, 87)),  # SEDS 9' x 4'
        (galaxy('NGC 1487', 5.0, 2.5, 40), release('NGC 1487', 18, 4.4), (3.3, 2.1, 55)),     # RC3 3.31', not 2.4'
        (galaxy('NGC 7609', 0.81, 0.6, 10), release('NGC 7609', 18, 1.1), (1.3, 1.1, 10)),    # RC3 1.32'
        (galaxy('NGC 3447', 3.6, 0.0, -1), release('NGC 3447', 18, 3.6), (3.6, 0.0, -1)),     # no angle known: round
        (galaxy('NGC 3635', 1.4, 0.0, 55), release('NGC 3635', 8, 1.35, 1.35, 55), (1.4, 0.0, 55)),  # RC3 0.74
        (galaxy('NGC 3693', 3.4, 1.45, 86), release('NGC 3693', 8, 2.33, 0.75, 86), (3.4, 0.7, 86)),  # RC3 0.21 agrees
        (galaxy('NGC 4676', 2.3, 0.45, 0), release('NGC 4676', 18, 3.0), (2.3, 1.0, 0)),    # RC3 0.31, not 0.19
    )
    objects = [o for o, _, _ in cases]
    ngc = {e.key: e for _, e, _ in cases}
    listed = (dsorecord.compared_entries(ngc), dsorecord.on_records(objects), {})
    galaxies.settle_galaxies_by_second_sources(objects, ngc, listed, seconds, {})
    for o, e, (major, minor, pa) in cases:
        got = (round(o.major * 60, 1), round(o.minor * 60, 1), o.pa)
        c.check(got == (major, minor, pa), "%s after the rules: %r, expected %r" % (
            dsorecord.designations(o)[0], got, (major, minor, pa)))
    # A galaxy a rule judges with RC3 that rc3.txt has no line for stops the conversion.
    try:
        galaxies.settle_galaxies_by_second_sources([galaxy('NGC 4278', 2.2, 2.0, 30)], ngc, listed,
                                                  second.SecondSources(revised, entries, {}, {}, {}), {})
        c.check(False, 'a galaxy to judge with RC3 that rc3.txt lacks was let through')
    except ValueError:
        pass
    # A shipped shape within OpenNGC's tolerance that the Revised NGC/IC and RC3 refute together,
    # OpenNGC's lying nearer them.
    for minor, refused in ((15, True), (11, False)):
        found = reference.galaxy_shapes_second_sources_refute(
            [_deep_sky_record('NGC 3693', 5, 125, 34, minor, angle=86)], entries, seconds)
        c.check(bool(found) == refused, "shipped NGC 3693 at 3.4' x %s': %r" % (minor / 10.0, found))
    # The shipped records: OpenNGC's D25 that RC3 and the Revised NGC/IC refute together, a pair's
    # galaxy far from the Revised NGC/IC's that RC3 supports, a galaxy RC3 was not searched for.
    for record, refused, unsearched in (
            (_deep_sky_record('NGC 4395', 5, 102, 42, 14, angle=147), 1, 0),
            (_deep_sky_record('NGC 4395', 5, 102, 132, 109, angle=147), 0, 0),
            (_deep_sky_record('NGC 1487', 5, 118, 50, 25, angle=40), 1, 0),
            (_deep_sky_record('NGC 1487', 5, 118, 33, 21, angle=55), 0, 0),
            (_deep_sky_record('NGC 7609', 5, 150, 8, 6, angle=10, unit=b'm'), 1, 0),
            (_deep_sky_record('NGC 5112', 5, 122, 23, 17, angle=120), 0, 1)):
        more = dict(entries, **{'NGC 5112': entry('NGC 5112', 8, 2.99, 2.2, 120)})
        found, missing = reference.galaxy_sizes_third_sources_refute(
            [record], more, second.SecondSources(dict(revised, **{'NGC 5112': ('1', 13.1, 12.6, 4.0, 3.0)}),
                                                 more, {}, rc3, {}))
        c.check((len(found), len(missing)) == (refused, unsearched), '%s: refused %r, not searched %r' % (
            verify.record_label(record), found, missing))


def galaxy_angle_and_class_checks(c):
    """A galaxy turned the wrong way, a source's 0 that no source confirms, a bare number or another
    family than OpenNGC's as classification, a star cluster at half the size every reference gives
    and a planetary nebula without its central star are mended by the converter and refused by the
    self-check; an angle or a family RC3 supports stays."""
    def release(designation, ktype, major, minor=0.0, pa=None, hubble='', cstar=99.0):
        e = dsorecord.ReleaseObject()
        e.key, e.ktype, e.ra, e.dec = tuple(designation.split(' ')), ktype, 0.1, 0.2
        e.bmag, e.vmag, e.jmag, e.major, e.minor, e.pa = 12.0, 11.0, 99.0, major, minor, pa
        e.pgc, e.twins, e.addendum, e.messier, e.identifiers = [], [], False, '', []
        e.hubble, e.cstar_vmag = hubble, cstar
        return e

    def galaxy(designation, major, minor, pa=-1, morphology=''):
        o = deepsky.new_object(1, tuple(designation.split(' ')), 0.1, 0.2)
        o.kind, o.vmag, o.bmag, o.major, o.minor, o.pa = 0, 11.0, 12.0, major / 60.0, minor / 60.0, pa
        o.morphology = morphology
        return o

    def rc3_row(pa=None, code=''):
        r = second.Rc3Row()
        r.name, r.pgc, r.ra, r.dec, r.d25, r.ratio, r.pa, r.type = '', '', 0.0, 0.0, None, None, pa, code
        return r

    def run(cases, rc3, rule):
        objects = [o for o, _, _ in cases]
        ngc = {e.key: e for _, e, _ in cases if e is not None}
        listed = (dsorecord.compared_entries(ngc), dsorecord.on_records(objects), {})
        seconds = second.SecondSources({}, {}, {}, rc3, {})
        rule(objects, ngc, listed, seconds)
        return objects
    angles = (
        # galaxy, OpenNGC's entry, position angle after
        (galaxy('NGC 5921', 3.7, 2.3, 20), release('NGC 5921', 8, 4.9, 3.0, 137), 137),    # turned 63 degrees
        (galaxy('NGC 6951', 3.9, 3.2, 80), release('NGC 6951', 8, 3.9, 3.2, 149), 80),     # drawn round (0.82)
        (galaxy('NGC 584', 4.2, 2.3, 62), release('NGC 584', 8, 4.2, 2.3, 104), 62),       # RC3's 55 supports it
        (galaxy('NGC 5194', 11.2, 8.4, 57), release('NGC 5194', 8, 13.7, 11.7, 163), 163),  # round, RC3 agrees
        (galaxy('NGC 5195', 5.8, 4.3, 57), release('NGC 5195', 8, 5.8, 5.0, 79), 57),      # round, RC3 does not
        (galaxy('NGC 7000', 2.0, 1.0, 0), release('NGC 7000', 8, 2.0, 0.0), 45),          # a 0: RC3's 45
        (galaxy('NGC 7001', 2.0, 1.0, 0), release('NGC 7001', 8, 2.0, 0.0), -1),          # a 0 nothing confirms
        (galaxy('NGC 7002', 2.0, 1.0, 0), release('NGC 7002', 8, 2.0, 1.0, 175), 175),    # a 0 near OpenNGC's is none
        (galaxy('NGC 7003', 2.0, 1.0, 0), release('NGC 7003', 8, 2.0, 1.0, 120), 120),    # OpenNGC's 120 refutes it
        (galaxy('UGC 7004', 2.0, 1.0, 0), None, 33),                                       # no OpenNGC entry: RC3's
        (galaxy('NGC 3340', 2.0, 0.6, 140), release('NGC 3340', 8, 2.0, 1.0, 166), 140),   # OpenNGC's ratio, RC3's 145
    )
    rc3 = {'NGC 5921': rc3_row(130), 'NGC 6951': rc3_row(170), 'NGC 584': rc3_row(55), 'NGC 5194': rc3_row(163),
           'NGC 5195': rc3_row(110), 'NGC 7000': rc3_row(45), 'NGC 7001': rc3_row(), 'NGC 7002': None,
           'NGC 7003': rc3_row(), 'UGC 7004': rc3_row(33), 'NGC 3340': rc3_row(145)}

    def ellipses(objects, ngc, listed, seconds):
        galaxies.settle_ellipses(objects, ngc, listed, seconds, {}, every_hand_set=False)
    for o, (_, _, expected) in zip(run(angles, rc3, ellipses), angles):
        c.check(o.pa == expected, '%s: position angle %r after the rules, expected %r' % (
            dsorecord.designations(o)[0], o.pa, expected))
    try:
        run([(galaxy('NGC 5921', 3.7, 2.3, 20), release('NGC 5921', 8, 4.9, 3.0, 137), 137)], {}, ellipses)
        c.check(False, 'a galaxy turned away from OpenNGC that rc3.txt has no line for was let through')
    except ValueError:
        pass
    classes = (
        # galaxy, OpenNGC's entry, classification after
        (galaxy('NGC 41', 1.0, 0.5, morphology='3'), release('NGC 41', 8, 1.0, 0.5, hubble='Sbc'), 'Sbc'),
        (galaxy('NGC 79', 1.0, 0.5, morphology='-4.9'), release('NGC 79', 8, 1.0, 0.5), 'E'),   # the stage's name
        (galaxy('UGC 5470', 9.8, 7.4, morphology='11'), None, 'cI'),
        (galaxy('NGC 1052', 3.0, 2.1, morphology='Sb'), release('NGC 1052', 8, 3.0, 2.1, hubble='E'), 'E'),
        (galaxy('NGC 3370', 3.2, 1.8, morphology='E...'), release('NGC 3370', 8, 3.2, 1.8, hubble='SABc'), 'SABc'),
        (galaxy('NGC 4001', 1.0, 0.6, morphology='E'), release('NGC 4001', 8, 1.0, 0.6, hubble='Sbc'), 'E'),
        (galaxy('NGC 4002', 1.0, 0.6, morphology='S0'), release('NGC 4002', 8, 1.0, 0.6, hubble='E'), 'S0'),
        (galaxy('NGC 6783', 1.0, 0.6, morphology='IV2p'), release('NGC 6783', 8, 1.0, 0.6), ''),
        (galaxy('NGC 4048', 1.0, 0.5, morphology='5'), release('NGC 4048', 8, 1.0, 0.5, hubble='S0'), 'Sc'),
    )
    rc3 = {'NGC 1052': rc3_row(code='.E.4...'), 'NGC 3370': rc3_row(code='.SAS5..'),
           'NGC 4001': rc3_row(code='.E+....'), 'NGC 4048': rc3_row(code='.S?....')}

    def settle_classes(objects, ngc, listed, seconds):
        galaxies.settle_classes(objects, ngc, listed, seconds, {})
    for o, (_, _, expected) in zip(run(classes, rc3, settle_classes), classes):
        c.check(o.morphology == expected, '%s: classified %r after the rules, expected %r' % (
            dsorecord.designations(o)[0], o.morphology, expected))
    try:
        run([(galaxy('NGC 1052', 3.0, 2.1, morphology='Sb'), release('NGC 1052', 8, 3.0, 2.1, hubble='E'), 'E')], {},
            settle_classes)
        c.check(False, 'a galaxy of another family than OpenNGC that rc3.txt has no line for was let through')
    except ValueError:
        pass
    # The self-check of the shipped records.
    entries = {'NGC 1052': reference.OpenNgcEntry('NGC 1052', 8, 0.0, 0.0, 3.0, 2.1, [], 120, hubble='E'),
               'NGC 6720': reference.OpenNgcEntry('NGC 6720', 6, 0.0, 0.0, 1.3, 0.0, [], cstar_vmag=15.29)}
    seconds = second.SecondSources({}, {}, {}, {'NGC 1052': rc3_row(code='.E.4...'), 'UGC 7004': rc3_row()}, {})
    for record, refused in (
            (_deep_sky_record('NGC 1052', 5, 104, 30, 21, angle=120, classification='E'), 0),
            (_deep_sky_record('NGC 1052', 5, 104, 30, 21, angle=120, classification='-4.9'), 1),
            (_deep_sky_record('NGC 1052', 5, 104, 30, 21, angle=120, classification='Sb'), 1),
            (_deep_sky_record('UGC 7004', 5, 140, 20, 10, angle=0), 1),
            (_deep_sky_record('UGC 7004', 5, 140, 20, 10, angle=-1), 0)):
        found, unsearched = reference.galaxy_angles_and_classes_refused([record], entries, seconds)
        c.check(len(found) == refused and not unsearched, '%s classified %r at %d: refused %r, not searched %r' % (
            verify.record_label(record), record[9].split(b'\0')[0], record[7], found, unsearched))
    ring = _deep_sky_record('NGC 6720', 16, 88, 14, second='M 57')
    for star, refused in ((153, 0), (-1, 1), (140, 1)):
        found = reference.central_stars_refused([ring[:11] + (star,) + ring[12:]], entries)
        c.check(len(found) == refused, 'the Ring Nebula with a central star of %r: %r' % (star, found))
    found = reference.central_stars_refused([_deep_sky_record('NGC 1052', 5, 104, 30, 21, angle=120)[:11] + (100,)
                                             + _deep_sky_record('NGC 1052', 5, 104, 30, 21)[12:]], entries)
    c.check(len(found) == 1, 'a galaxy with a star magnitude: %r' % found)
    # Star clusters: OpenNGC's size where it and the Revised NGC/IC agree and the record is far from both.
    for ours, third, expected in ((30.0, None, 11.4), (30.0, 29.0, 30.0), (15.0, None, 15.0)):
        o = deepsky.new_object(1, ('NGC', '1245'), 0.1, 0.2)
        o.kind, o.vmag, o.bmag, o.major, o.minor, o.pa = 5, 8.4, 99.0, ours / 60.0, 0.0, -1
        ngc = {('NGC', '1245'): release('NGC 1245', 3, 11.4)}
        listed = (dsorecord.compared_entries(ngc), dsorecord.on_records([o]), {})
        seconds = second.SecondSources({'NGC 1245': ('4', None, 8.4, 10.0, None)}, {}, {}, {},
                                       {'NGC 1245': [(third, "a table's %g'" % third)]} if third else {})
        deepsky.settle_sizes_by_openngc([o], ngc, listed, seconds, {})
        c.check(round(o.major * 60, 1) == expected, "NGC 1245 at %g' (a third source %s): %g' after the rules" % (
            ours, third, o.major * 60))
    row = '  869  OC  2 19.0  +57 09 s  Per  30.    4.3  !!Cl, vL, vRi, pS st (h Persei)'.ljust(96)
    c.check(second.ngc2000_row_values(row) == ('NGC 869', 'OC', 30.0) and
            second.ngc2000_row_values('I1689' + row[5:33] + '     ' + row[38:]) == ('IC 1689', 'OC', None),
            "NGC 2000.0's row of NGC 869 and one without a size")
    try:
        second.ngc2000_row_values(row.rstrip())
        c.check(False, "a row of NGC 2000.0 cut short was read")
    except ValueError:
        pass
    for ours, expected in ((300, {'size'}), (160, set())):
        found = {f for f, _, _ in openngc.differences(openngc.Values(15, 8.4, ours / 10.0, 0.0, None),
                                                       openngc.Values(3, 8.4, 11.4, 0.0, None), (10.0, 0.0))}
        c.check(found == expected, "NGC 1245 drawn %g': %s" % (ours / 10.0, found))


def whole_class_checks(c):
    """Every classification whole and readable, and galaxies at the size and angle two references
    agree on: a text cut at the field's end, a piece that is no type, an empty class where OpenNGC
    gives one, a catalogue's number classes, a galaxy a quarter off its size and a near-round galaxy
    turned are mended by the converter and refused by the self-check."""
    def release(designation, major, minor=0.0, pa=None, hubble=''):
        e = dsorecord.ReleaseObject()
        e.key, e.ktype, e.ra, e.dec = tuple(designation.split(' ')), 8, 0.1, 0.2
        e.bmag, e.vmag, e.jmag, e.major, e.minor, e.pa = 12.0, 11.0, 99.0, major, minor, pa
        e.pgc, e.twins, e.addendum, e.messier, e.identifiers = [], [], False, '', []
        e.hubble, e.cstar_vmag = hubble, 99.0
        return e

    def source(designation, kind, major=1.0, minor=0.5, pa=-1, morphology='', **numbers):
        o = deepsky.new_object(1, tuple(designation.split(' ')), 0.1, 0.2)
        o.kind, o.vmag, o.bmag, o.major, o.minor, o.pa = kind, 11.0, 12.0, major / 60.0, minor / 60.0, pa
        o.morphology = morphology
        o.numbers.update(numbers)
        return o

    def rc3_row(d25=None, ratio=None, pa=None):
        r = second.Rc3Row()
        r.name, r.pgc, r.ra, r.dec, r.d25, r.ratio, r.pa, r.type = '', '', 0.0, 0.0, d25, ratio, pa, ''
        return r

    def run(objects, entries, rc3, rule, revised=None):
        ngc = {e.key: e for e in entries}
        listed = (dsorecord.compared_entries(ngc), dsorecord.on_records(objects), {})
        rule(objects, ngc, listed, second.SecondSources(revised or {}, {}, {}, rc3, {}))
        return objects
    # Galaxies: the part of a long text that fits whole, with the rest in words; a piece that is no type
    # and an empty class take OpenNGC's Hubble type.
    cases = (
        ('NGC 3031', 'SA(s)ab, LINER', 'Sab', 'SA(s)ab', 'Activity: LINER'),
        ('NGC 4552', 'E, LINER, HIISy2', 'E', 'E', 'Activity: LINER, H II, Seyfert 2'),
        ('NGC 4579', 'SAB(rs)b, LINER Sy1.9', 'Sb', 'SAB(rs)b', 'Activity: LINER, Seyfert 1.9'),
        ('NGC 2681', "(R')SAB(rs)0/a", 'S0-a', 'SAB(rs)0/a', "Outer pseudo-ring (R')"),
        ('NGC 4382', 'SA(s)0+ pec/E2', 'S0-a', 'SA(s)0+ pec', 'Also classified E2'),
        ('NGC 4826', '(R)SA(rs)ab, HIISy2', 'SABa', '(R)SA(rs)ab', 'Activity: H II, Seyfert 2'),
        ('NGC 9001', 'SAB(rs)bcd pec edge', 'Sc', 'Sc', 'Classified SAB(rs)bcd pec edge'),
        ('NGC 2512', '?rs...', 'SBb', 'SBb', ''),
        ('NGC 1097', "(R'_1", 'SBb', 'SBb', ''),
        ('NGC 2784', 'SA(s)', 'S0', 'S0', ''),
        ('VV 542', '?...', '', '', ''),
        ('NGC 35', '', 'Sb', 'Sb', ''),
        ('NGC 5583', '', 'E', '', ''),            # the Revised NGC/IC's S: the references disagree on its family
        ('NGC 1350', "R'SB(r)ab", 'Sab', "R'SB(r)ab", ''),
        ('NGC 76', 'cG', 'E', 'cG', ''),
    )
    objects = [source(d, 0, morphology=text) for d, text, _, _, _ in cases]
    entries = [release(d, 1.0, 0.5, hubble=hubble) for d, _, hubble, _, _ in cases if d.startswith('NGC')]
    revised = {'NGC 5583': ('1', 14.2, 13.2, 1.1, 0.8, 10.0, 'S')}
    for o, (d, text, _, shown, notes) in zip(run(objects, entries, {}, lambda *a: galaxies.settle_classes(*a, {}),
                                                 revised), cases):
        c.check((o.morphology, getattr(o, 'notes', '')) == (shown, notes), '%s %r: classified %r, notes %r' % (
            d, text, o.morphology, getattr(o, 'notes', '')))
    # Other objects: their kind, and a catalogue's classes in words in the notes.
    cases = (
        ('M 8', 17, '3, 3, 3', 'EN', 'Sharpless: irregular, filamentary, bright', {}),
        ('M 42', 17, 'EN+RN; 3, 2, 3', 'EN+RN', 'Sharpless: irregular, conventional, bright', {}),
        ('NGC 6611', 16, 'II3mn; 3, 3, 3', 'II3mn', 'Sharpless: irregular, filamentary, bright', {}),
        ('NGC 2024', 16, '3, 2, 3', 'EN+OCL', 'Sharpless: irregular, conventional, bright', {}),
        ('NGC 2068', 13, 'I, VBR', 'RN', 'van den Bergh: star within, very bright', {}),
        ('IC 2177', 13, '3, 2, 3; I, VBR', 'EN+RN',
         'Sharpless: irregular, conventional, bright; van den Bergh: star within, very bright', {}),
        ('NGC 4000', 13, 'II, F, B', 'RN', 'van den Bergh and Herbst: star outside, faint, blue', {'VdBH': '4'}),
        ('NGC 1952', 18, 'F; 2, 3, 3', 'F',
         'Remnant type (Green): filled centre; Sharpless: elliptical, filamentary, bright', {}),
        ('NGC 2818', 11, '3b', '', 'Vorontsov-Velyaminov: irregular disc, traces of a ring', {}),
        ('NGC 6737', 6, 'Sa', '', '', {}),
        ('NGC 2262', 6, 'Ip...', '', '', {}),
        ('NGC 1912', 6, 'II2r', 'II2r', '', {}),
        ('NGC 6205', 7, 'V', 'V', '', {}),
    )
    objects = [source(d, kind, morphology=text, **numbers) for d, kind, text, _, _, numbers in cases]
    deepsky.settle_other_classes(objects, {})
    for o, (d, _, text, shown, notes, _) in zip(objects, cases):
        c.check((o.morphology, getattr(o, 'notes', '')) == (shown, notes), '%s %r: classified %r, notes %r' % (
            d, text, o.morphology, getattr(o, 'notes', '')))
    try:
        deepsky.check_texts([source('NGC 9002', 0, morphology='SAB(rs)bcd pec')])
        c.check(False, 'a classification longer than its field was let through')
    except ValueError:
        pass
    # The self-check of the shipped records.
    entries = {'NGC 3031': reference.OpenNgcEntry('NGC 3031', 8, 0.0, 0.0, 21.4, 11.2, [], 157, hubble='Sab'),
               'NGC 5583': reference.OpenNgcEntry('NGC 5583', 8, 0.0, 0.0, 1.1, 0.8, [], 10, hubble='E')}
    seconds = second.SecondSources(revised, {}, {}, {}, {})
    for classification, refused in (('SA(s)ab', 0), ('SA(s)ab, LI', 1), ('?rs...', 1), ('SA(s)', 1), ('', 1),
                                    ('(R)SAB0/a(s', 1), ('SA(s)b, Sy2', 0)):
        record = _deep_sky_record('NGC 3031', 5, 69, 214, 112, angle=157, classification=classification)
        found, _ = reference.galaxy_angles_and_classes_refused([record], entries, seconds)
        c.check(len(found) == refused, 'M 81 classified %r: refused %r' % (classification, found))
    found, _ = reference.galaxy_angles_and_classes_refused(
        [_deep_sky_record('NGC 5583', 5, 140, 11, 8, angle=10)], entries, seconds)
    c.check(not found, 'NGC 5583 without a classification, OpenNGC E and the Revised NGC/IC S: refused %r' % found)
    for kind, classification, refused in ((1, 'EN', 0), (1, '3, 3, 3', 1), (1, 'EN; 3, 3, 2', 1), (1, 'I, BR', 1),
                                          (15, 'II3mn', 0), (15, 'Sa', 1), (15, 'Ip...', 1), (22, 'S', 0)):
        record = _deep_sky_record('NGC 6523', kind, 50, 900, classification=classification)
        found = reference.other_classes_refused([record])
        c.check(len(found) == refused, 'type %d classified %r: refused %r' % (kind, classification, found))
    # A galaxy a quarter off the size OpenNGC and the Revised NGC/IC agree on takes their mean, its ratio
    # kept, unless RC3 supports its own within 1.15; a near-round galaxy turned away from OpenNGC's angle,
    # which the Revised NGC/IC confirms where RC3 gives none, takes it.
    revised = {'NGC 3675': ('1', 11.0, 10.2, 5.9, 3.1, 178.0, 'Sb'), 'NGC 4104': ('1', 13.0, 12.0, 2.6, 1.7, 35.0, 'S0'),
               'NGC 4527': ('1', 11.4, 10.5, 6.2, 2.1, 67.0, 'SABb'), 'NGC 255': ('1', 12.7, 11.9, 3.1, 2.7, 15.0, 'SBbc'),
               'NGC 256': ('1', 12.7, 11.9, 3.1, 2.7, 60.0, 'SBbc')}
    cases = (
        (source('NGC 3675', 0, 4.4, 2.2, 178), release('NGC 3675', 5.9, 3.1, 178), rc3_row(), 5.9, 0.5, 178),
        (source('NGC 4104', 0, 3.5, 2.1, 35), release('NGC 4104', 2.5, 1.6, 35), rc3_row(), 2.55, 0.6, 35),
        (source('NGC 4527', 0, 4.6, 1.5, 67), release('NGC 4527', 6.3, 2.1, 67), rc3_row(4.5, 0.33, 67), 4.6, 0.33, 67),
        (source('NGC 255', 0, 3.0, 2.3, 55), release('NGC 255', 3.0, 2.6, 7), rc3_row(3.0, 0.87), 3.0, 0.77, 7),
        (source('NGC 256', 0, 3.0, 2.3, 55), release('NGC 256', 3.0, 2.6, 7), rc3_row(3.0, 0.87), 3.0, 0.77, 55),
    )
    objects = run([o for o, *_ in cases], [e for _, e, *_ in cases], {o.numbers['NGC'] and 'NGC ' + o.numbers['NGC']: r
                                                                      for o, _, r, *_ in cases},
                  lambda *a: galaxies.settle_ellipses(*a, {}, every_hand_set=False), revised)
    for o, (_, e, _, major, ratio, pa) in zip(objects, cases):
        got = (round(o.major * 60, 2), round(o.minor / o.major, 2), o.pa)
        c.check(got == (major, ratio, pa), "%s: %r' x ratio %r at %r after the rules, expected %r" % (
            dsorecord.designations(o)[0], *got, (major, ratio, pa)))
    try:
        run([source('NGC 3675', 0, 4.4, 2.2, 178)], [release('NGC 3675', 5.9, 3.1, 178)], {},
            lambda *a: galaxies.settle_ellipses(*a, {}, every_hand_set=False), revised)
        c.check(False, 'a galaxy a quarter off its size that rc3.txt has no line for was let through')
    except ValueError:
        pass
    for ours, theirs, revised_axes, angle, revised_angle, expected in (
            ((4.4, 2.2, 178), (5.9, 3.1, 178), (5.9, 3.1), None, None, {'size'}),
            ((5.0, 2.5, 178), (5.9, 3.1, 178), (5.9, 3.1), None, None, set()),      # within 1.25
            ((4.4, 2.2, 178), (5.9, 3.1, 178), (4.4, 3.1), None, None, set()),      # the references disagree
            ((1.5, 0.7, 10), (1.9, 1.0, 10), (1.9, 1.0), None, None, set()),        # smaller than 2'
            ((3.0, 2.3, 55), (3.0, 2.6, 7), (3.1, 2.7), None, 15, {'angle'}),      # near-round, the Revised NGC/IC's 15
            ((3.0, 2.3, 55), (3.0, 2.6, 7), (3.1, 2.7), None, 60, set()),
            ((3.0, 2.3, 55), (3.0, 2.6, 7), (3.1, 2.7), 60, 15, set())):          # RC3 gives one: it judges
        found = {f for f, _, _ in openngc.differences(openngc.Values(5, 11.0, *ours), openngc.Values(8, 11.0, *theirs),
                                                       revised_axes, angle, revised_angle)}
        c.check(found == expected, 'a galaxy %r against OpenNGC %r, the Revised NGC/IC %r (angle %r), RC3 %r: %s'
                % (ours, theirs, revised_axes, revised_angle, angle, found))


def agreed_shape_checks(c):
    """Galaxies at the size and axis ratio two references agree on, and near-round angles: a galaxy
    of 2' or more a quarter off the mean of OpenNGC's and the Revised NGC/IC's major axes where those
    agree within 1.15 takes that mean; one a quarter off the Revised NGC/IC's axis ratio where
    OpenNGC's or RC3's agrees with it takes that ratio; RC3 within 1.15 keeps the record's; a galaxy
    drawn at ratio 0.8 counts as elongated for its angle; a source's 0 never stands for a published
    angle. The converter mends each kind, and the self-check refuses it in shipped records."""
    def release(designation, major, minor=0.0, pa=None):
        e = dsorecord.ReleaseObject()
        e.key, e.ktype, e.ra, e.dec = tuple(designation.split(' ')), 8, 0.1, 0.2
        e.bmag, e.vmag, e.jmag, e.major, e.minor, e.pa = 12.0, 11.0, 99.0, major, minor, pa
        e.pgc, e.twins, e.addendum, e.messier, e.identifiers = [], [], False, '', []
        e.hubble, e.cstar_vmag = '', 99.0
        return e

    def source(designation, major, minor, pa):
        o = deepsky.new_object(1, tuple(designation.split(' ')), 0.1, 0.2)
        o.kind, o.vmag, o.bmag, o.major, o.minor, o.pa = 0, 11.0, 12.0, major / 60.0, minor / 60.0, pa
        o.morphology = ''
        return o

    def rc3_row(d25=None, ratio=None, pa=None):
        r = second.Rc3Row()
        r.name, r.pgc, r.ra, r.dec, r.d25, r.ratio, r.pa, r.type = '', '', 0.0, 0.0, d25, ratio, pa, ''
        return r

    def run(cases):
        objects = [source(d, *ours) for d, ours, _, _, _, _ in cases]
        ngc = {e.key: e for e in (release(d, *theirs) for d, _, theirs, _, _, _ in cases)}
        revised = {d: ('1', 12.0, 11.0, rev[0], rev[1], rev[2], 'S') for d, _, _, rev, _, _ in cases}
        rc3 = {d: rc3_row(*r) for d, _, _, _, r, _ in cases if r is not None}
        listed = (dsorecord.compared_entries(ngc), dsorecord.on_records(objects), {})
        galaxies.settle_ellipses(objects, ngc, listed, second.SecondSources(revised, {}, {}, rc3, {}), {},
                                 every_hand_set=False)
        return objects
    cases = (
        # designation, the record as the source catalogue gives it (major, minor, angle), OpenNGC's, the
        # Revised NGC/IC's, RC3's (D25, ratio, angle; (): no row; None: not searched), after (major,
        # ratio to 0.01, angle)
        ('NGC 5195', (4.397, 4.353, 27), (5.5, 4.36, 79), (5.9, 4.6, 79), (5.75, 0.79, 79), (5.7, 0.78, 79)),
        ('NGC 57', (1.71, 1.505, 40), (2.11, 1.6, 47), (2.2, 1.9, 40), (2.24, 0.85, 40), (2.16, 0.88, 40)),
        ('NGC 4605', (4.747, 1.899, 120), (5.87, 2.29, 122), (5.9, 2.4, 125), (5.75, 0.38, 125), (5.88, 0.4, 120)),
        ('NGC 947', (1.713, 0.925, 60), (2.14, 1.15, 59), (2.1, 1.1, 50), (2.04, 0.52, 50), (2.12, 0.54, 60)),
        ('NGC 7417', (1.803, 1.082, 40), (2.21, 1.45, 11), (2.4, 1.6, 2), (1.91, 0.66, 2), (1.8, 0.6, 11)),  # RC3 keeps
        ('NGC 4013', (3.997, 1.039, 66), (4.89, 1.23, 58), (5.2, 1.0, 66), (5.25, 0.2, 66), (5.04, 0.19, 66)),
        ('NGC 1832', (1.94, 1.707, 0), (2.46, 0.94, 13), (2.6, 1.7, 12), (2.57, 0.66), (2.53, 0.65, 13)),
        # OpenNGC's 0.66, which agrees
        ('NGC 14', (2.133, 1.024, 10), (1.53, 1.01, 23), (2.8, 2.1, 25), (2.82, 0.74, 25), (2.13, 0.65, 23)),
        # RC3 keeps
        ('NGC 2273', (1.973, 1.421, 80), (2.29, 1.39, 63), (3.6, 2.0, 50), (3.24, 0.76, 50), (1.97, 0.72, 80)),
        ('NGC 255', (2.28, 1.596, 55), (2.04, 1.85, 7), (3.1, 2.7, 15), (3.02, 0.83), (2.28, 0.7, 7)),   # 1.25 to 0.01
        ('NGC 6770', (1.797, 1.689, 170), (2.39, 1.72, 33), (2.2, 1.6, 20), (2.29, 0.72, 20), (2.29, 0.73, 33)),
        # 0.92 of 2.4'
        ('NGC 4444', (2.383, 1.621, 15), (2.27, 1.85, 68), (2.5, 2.3, 119), (2.51, 0.91), (2.38, 0.93, 119)),
        # RC3 keeps
        ('NGC 3544', (2.423, 0.921, 95), (3.06, 0.97, 94), (3.0, 0.9, 94), (3.02, 0.35, 94), (3.03, 0.38, 95)),
        # 0.83 of 2.7'
        ('NGC 4999', (2.733, 1.695, 60), (2.5, 2.11, 98), (2.3, 1.9, 128), (2.45, 0.79, 35), (2.73, 0.82, 35)),
        ('NGC 3968', (2.0, 1.56, 150), (1.91, 1.31, 17), (2.7, 1.9, 10), (2.69, 0.71, 10), (2.0, 0.78, 17)),
        ('NGC 6004', (1.957, 1.644, 20), (1.89, 1.49, 95), (1.8, 1.7, 105), (1.86, 0.93, 105), (1.96, 0.84, 95)),
        ('NGC 2803', (0.827, 0.661, 55), (0.98, 0.72, 138), (1.1, 0.9, 45), (1.2, 1.0), (0.83, 0.8, 55)),
        # made-up galaxies at the rules' edges
        ('NGC 9001', (5.0, 2.5, 10), (5.9, 3.1, 10), (5.9, 3.1, 10), None, (5.0, 0.5, 10)),      # within 1.25
        ('NGC 9002', (1.5, 0.8, 10), (1.6, 1.05, 10), (1.7, 1.2, 10), (), (1.5, 0.53, 10)),        # under 2'
        ('NGC 9003', (2.5, 2.0, 150), (2.6, 1.9, 17), (2.7, 2.0, 10), (2.6, 0.8, 10), (2.5, 0.8, 17)),  # 0.8: turned
        ('NGC 9004', (2.5, 2.1, 150), (2.6, 1.9, 17), (2.7, 2.0, 10), (), (2.5, 0.84, 150)),     # round: no angle
        ('NGC 9005', (2.0, 1.0, 0), (2.0, 1.0, 0), (2.0, 1.0, 0), None, (2.0, 0.5, 0)),         # a published 0
    )
    for o, (d, _, _, _, _, expected) in zip(run(cases), cases):
        got = (round(o.major * 60, 2), round(o.minor / o.major, 2) if 0 < o.minor < o.major else 1.0, o.pa)
        c.check(got == expected, '%s: %r after the rules, expected %r' % (d, got, expected))
    # A galaxy these rules judge with RC3 that rc3.txt has no line for stops the conversion.
    for case in (('NGC 5195', (4.397, 4.353, 27), (5.5, 4.36, 79), (5.9, 4.6, 79), None, None),
                 ('NGC 1832', (1.94, 1.707, 0), (2.46, 0.94, 13), (2.6, 1.7, 12), None, None),
                 ('NGC 14', (2.133, 1.024, 10), (1.53, 1.01, 23), (2.8, 2.1, 25), None, None)):
        try:
            run([case])
            c.check(False, '%s, judged by two references, let through without its line in rc3.txt' % case[0])
        except ValueError:
            pass
    # The factors, to 0.001: the mean of two references that agree, and a ratio two references give.
    for ours, theirs, revised, refuted in ((4.4, 5.5, 5.9, True), (4.7, 5.86, 5.9, True), (4.71, 5.86, 5.9, False),
                                           (1.7, 2.14, 2.1, True), (1.7, 2.1, 2.2, True), (1.75, 2.1, 2.2, False),
                                           (1.5, 1.9, 1.9, False), (4.4, 5.9, 4.4, False)):
        c.check(openngc.agreed_size_refuted(ours, theirs, revised) == refuted, "%s' against OpenNGC's %s' and the "
                "Revised NGC/IC's %s': refuted %r" % (ours, theirs, revised, not refuted))
    # The shipped records the self-check refuses: a size a quarter off the mean, a ratio a quarter off the
    # Revised NGC/IC's that OpenNGC's or RC3's agrees with, an angle turned at ratio 0.8, a 0 for 13.
    for ours, theirs, revised, rc3_angle, expected in (
            ((4.4, 4.4, 79), (5.5, 4.36, 79), openngc.RevisedAxes(5.9, 4.6), 79, {'size', 'shape'}),
            ((5.0, 3.9, 79), (5.5, 4.36, 79), openngc.RevisedAxes(5.9, 4.6), 79, set()),
            ((4.7, 1.5, 125), (5.86, 2.2, 125), openngc.RevisedAxes(5.9, 2.2), None, {'size'}),
            ((3.0, 1.44, 30), (3.0, 1.98, 30), openngc.RevisedAxes(3.2, 2.4), None, {'shape'}),
            ((3.0, 1.5, 30), (3.0, 1.35, 30), openngc.RevisedAxes(3.0, 2.1, 0.68), None, {'shape'}),
            ((3.0, 1.5, 30), (3.0, 1.35, 30), openngc.RevisedAxes(3.0, 2.1), None, set()),
            ((1.5, 0.8, 10), (1.6, 1.0, 10), openngc.RevisedAxes(1.7, 1.3, 0.76), None, set()),
            ((3.1, 1.8, 2), (2.96, 1.55, 2), openngc.RevisedAxes(3.3, 1.4, 0.4898), 5, {'shape'}),   # RC3 1.1545
            ((3.1, 1.8, 2), (2.96, 1.55, 2), openngc.RevisedAxes(3.3, 1.4), 5, set()),
            ((2.3, 1.6, 7), (2.04, 1.85, 7), openngc.RevisedAxes(3.1, 2.7, 0.83), None, set()),    # 1.25 to 0.01
            ((2.5, 2.0, 150), (2.6, 1.9, 17), openngc.RevisedAxes(2.7, 2.0), 10, {'angle'}),
            ((2.5, 2.1, 150), (2.6, 1.9, 17), openngc.RevisedAxes(2.7, 2.0), 10, set()),
            ((2.5, 1.6, 0), (2.46, 1.6, 13), openngc.RevisedAxes(2.6, 1.7), None, {'angle'}),
            ((2.5, 1.6, 0), (2.46, 1.6, 0), openngc.RevisedAxes(2.6, 1.7), None, set())):
        found = {f for f, _, _ in openngc.differences(openngc.Values(5, 11.0, *ours), openngc.Values(8, 11.0, *theirs),
                                                       revised, rc3_angle)}
        c.check(found == expected, 'a galaxy %r against OpenNGC %r, the Revised NGC/IC %r (RC3 %r, angle %r): %s'
                % (ours, theirs, tuple(revised), revised.rc3_ratio, rc3_angle, found))


def name_rule_checks(c):
    """The names go where they belong: a name of NAME_OWNERS to its object whatever object the
    names list hangs it on (the Elephant's Trunk on vdB 142, not IC 1396), no group's name on one
    of its members ("Deer Lick Group", "NGC 3190 Group"), no description taken for a name, and an
    object's own name stays on it."""
    def source(ident, **numbers):
        o = deepsky.new_object(ident, ('NGC', '0'), 0.1, 0.2)
        o.kind, o.vmag, o.numbers = 10, 9.0, numbers
        return o
    ic1396, vdb142, ngc7331 = source(1, IC='1396'), source(2, VdB='142'), source(3, NGC='7331')
    ngc3189, ngc6357, cloud = source(4, NGC='3189'), source(5, NGC='6357'), source(6)
    kept = [ic1396, vdb142, ngc7331, ngc3189, ngc6357, cloud]
    index = {id(o): i for i, o in enumerate(kept)}
    by_key = {'IC 1396': ic1396, 'VDB 142': vdb142, 'NGC 7331': ngc7331, 'NGC 3189': ngc3189, 'NGC 6357': ngc6357,
              '45': cloud}
    names = [('IC 1396', "Elephant's Trunk Nebula", 1, True), ('NGC 7331', 'Deer Lick Group', 2, False),
             ('NGC 3189', 'NGC 3190 Group', 2, False), ('NGC 6357', 'Lobster Nebula', 2, True),
             ('45', 'Patchy unnamed cloud', 1, False)]
    chosen = deepsky.choose_names(kept, index, names, by_key)
    expected = {index[id(vdb142)]: "Elephant's Trunk Nebula", index[id(ngc6357)]: 'Lobster Nebula'}
    c.check(chosen == expected, 'names chosen: %r, expected %r' % (chosen, expected))
    c.check(all(deepsky.group_name(n) for n in ('Deer Lick Group', 'Gamma Leonis Group', 'Leo Triplet'))
            and not deepsky.group_name('Running Man Nebula'), 'group names')


def published_object_checks(c):
    """The comparison with the published objects refuses a named nebula typed as a star, a nebula
    with its star's magnitude or with one where it has none, a Caldwell number on no record, an
    object the catalogue lacks, a name no published object bears and a name on the record of
    another object, whatever the list of kept differences says; it fails on a wrong magnitude and a
    size a third of the published one unless the list gives them with the catalogue's value, and
    on a listed difference that is none; and it accepts the right records, an object that the full
    names list leaves without its name, and a row found by a name that no record bears."""
    rows = [published.parse_row(line) for line in (
        'Sh 2-308||Dolphin Head Nebula|1/2|-|0|40|2.5|103.6|-23.95|15|CAT',
        'NGC 5005|29||5|9.8|0.8|5.4|2|197.7346|37.0589|3|ST',
        'C 49|49|Rosette Nebula|1/2|-|0|80|2|98.075|5.05|20|ST',
        'vdB 107||Antares Nebula|1|none|0|-|0|-|-|0|CAT',
        "||Baade's Window|15/0|-|0|-|0|270.8917|-30.0339|60|H10")]
    stars = [(103.5543, -23.9283, 6.91, 6.85)]     # EZ CMa, the Wolf-Rayet star in the Dolphin Head

    def light(ra, dec, arcsec):
        return [(v, b) for s_ra, s_dec, v, b in stars
                if math.degrees(astro.angular_distance(ra, dec, math.radians(s_ra), math.radians(s_dec))) * 3600.0 <= arcsec]

    def dolphin(kind=1, magnitude=1000):
        return _deep_sky_record('Sh 2-308', kind, magnitude, 400, 300, 103.56, -23.95, 'RCW 11'), 'Dolphin Head Nebula'

    def ngc5005(magnitude=98, major=39, second='C 29', name=None):
        return _deep_sky_record('NGC 5005', 5, magnitude, major, 16, 197.7346, 37.0589, second), name

    def rosette(first='NGC 2237', second='C 49', name='Rosette Nebula'):
        return _deep_sky_record(first, 1, 1000, 800, 600, 98.0, 5.0, second), name

    def antares(magnitude=1000):
        return _deep_sky_record('vdB 107', 1, magnitude, 1800, 1200, 247.35, -26.43), 'Antares Nebula'
    listed = {('NGC 5005', 'magnitude'): '13.7'}
    cases = (
        # (what, records with their names, documented differences, accepted)
        ('the right records', [dolphin(), ngc5005(), rosette(), antares()], {}, True),
        ('a named nebula typed One star', [dolphin(23, 69), ngc5005(), rosette(), antares()], {}, False),
        ("a nebula with its star's magnitude", [dolphin(1, 69), ngc5005(), rosette(), antares()], {}, False),
        ('a nebula with a magnitude of its own', [dolphin(1, 85), ngc5005(), rosette(), antares()], {}, True),
        ('a wrong magnitude', [dolphin(), ngc5005(137), rosette(), antares()], {}, False),
        ("a wrong magnitude listed with the catalogue's value", [dolphin(), ngc5005(137), rosette(), antares()], listed, True),
        ('a wrong magnitude listed with another value', [dolphin(), ngc5005(137), rosette(), antares()],
         {('NGC 5005', 'magnitude'): '13.6'}, False),
        ('a listed difference that is none', [dolphin(), ngc5005(), rosette(), antares()], listed, False),
        ('a size a third of the published one', [dolphin(), ngc5005(major=18), rosette(), antares()], {}, False),
        ('a Caldwell object missing', [dolphin(), ngc5005(second=''), rosette(), antares()], {}, False),
        ('the name on another record of the object', [dolphin(), ngc5005(), rosette(second=''),
                                                      rosette('NGC 2238', 'C 49', None), antares()], {}, False),
        ('a name no published object bears', [dolphin(), ngc5005(), rosette(), antares(),
                                              rosette('NGC 2246', '', 'Rosette B')], {}, False),
        ("a reflection nebula with its star's magnitude", [dolphin(), ngc5005(), rosette(), antares(9)], {}, False),
        ('an object the catalogue lacks', [ngc5005(), rosette(), antares()], {}, False),
        ('a named object the full names list leaves unnamed', [dolphin(), ngc5005(), rosette(name=None), antares()],
         {}, True),
        ("a name on another object's record", [(dolphin()[0], None), ngc5005(name='Dolphin Head Nebula'), rosette(),
                                              antares()], {}, False),
    )
    for what, named, documented, accepted in cases:
        records = [r for r, _ in named]
        names = {i: name for i, (_, name) in enumerate(named) if name}
        differences, refused = published.compare(rows, published.Catalogue(records, names), light)
        probe = verify.Checker('')
        published.check_published_list(probe, differences, refused, documented)
        c.check(bool(probe.failures) != accepted, 'published objects, %s: %s' % (what, probe.failures or 'accepted'))
    probe = verify.Checker('')
    published.check_reference(probe, rows)
    c.check(bool(probe.failures), 'published objects: a reference without every Caldwell number accepted')


def deep_sky_name_checks(c):
    """The names check refuses a name a user cannot type and accepts its spelt-out form."""
    for names, accepted in (({5170: 'Omega Centauri', 2442: 'Tau Canis Majoris Cluster'}, True),
                            ({5170: 'ω Cen Cluster', 2442: 'Tau Canis Majoris Cluster'}, False),
                            ({5170: 'Omega Centauri', 2442: 'τ CMa Cluster'}, False),
                            ({5170: 'Omega Nebula'}, False)):
        probe = verify.Checker('')
        verify.check_deep_sky_names(probe, names, {'NGC 5139': 5170})
        c.check(bool(probe.failures) != accepted, 'names check on %r: %s' % (sorted(names.values()), probe.failures or 'accepted'))
    c.check(all(all(' ' <= ch <= '~' for ch in name) for name in deepsky.SPELLED_NAMES.values()),
            'the spelt-out names are plain ASCII')


def _star_folder(records, names=()):
    """The star files of a fabricated data folder: records (V, B-V or None, RA, Dec in degrees, HIP,
    HD), brightest first; names (record index, name)."""
    data = struct.pack('<i', len(records)) + b''.join(
        stars.STAR_RECORD.pack(formats.pack_radec(math.radians(ra), math.radians(dec)), 0.0, 0.0, 0.0,
                               stars.NO_B_MAGNITUDE if bv is None else int(round((v + bv) * 1000)), int(round(v * 1000)))
        for v, bv, ra, dec, _, _ in records)
    return {'Stars/Stars.dat': data,
            'Stars/Hipparcos Numbers.dat': b''.join(struct.pack('<i', r[4]) for r in records),
            'Stars/Henry Draper Numbers.dat': b''.join(struct.pack('<i', r[5]) for r in records),
            'Stars/Names.txt': formats.name_list(list(names)), 'Stars/Spectral Types.dat': b'',
            'Stars/Bayer Letters.dat': b'', 'Stars/Flamsteed Numbers.dat': b''}


def bsc_spectral_type_checks(c):
    """The pinned Bright Star Catalogue reads by its columns and refuses an edited copy and a short
    line; the converter gives a star the catalogue's type, and the self-check refuses its own, only
    where the two lie two classes or more apart, neither composite nor of a class that cannot be
    read, and the star is not kept against the catalogue (a kept star that no longer differs is
    refused)."""
    folder = os.path.join(HERE, 'bsc5')
    catalogue = bsc.read_catalogue(folder)
    c.check(catalogue.get(205767) == bsc.BrightStar(8264, '23 Xi Aqr', 4.69, 0.17, 'A7V'),
            'Bright Star Catalogue: HD 205767 %r' % (catalogue.get(205767),))
    data = open(os.path.join(folder, bsc.FILE), 'rb').read()
    with tempfile.TemporaryDirectory() as tmp:
        open(os.path.join(tmp, bsc.FILE), 'wb').write(data.replace(b'A1Vn', b'A1V ', 1))
        for what, read in (('an edited copy', lambda: bsc.read_catalogue(tmp)),
                           ('a short line', lambda: bsc.parse_line(data.decode('ascii')[:140], 1))):
            try:
                read()
                refused = False
            except ValueError:
                refused = True
            c.check(refused, 'Bright Star Catalogue: %s read' % what)

    kept = next(iter(stars.BSC_TYPES_KEPT))
    cases = (
        # our type, the catalogue's, HD, the type the rule gives, the check accepts ours
        ('K0III', 'A7V', 205767, 'A7V', False),                # xi Aqr: another star's type
        ('M0III', 'dF5', 1, 'dF5', False),                     # a prefix before the class
        ('kA2hA5mA7V', 'G8III', 1, 'G8III', False),            # a metallic-line type is of class A
        ('K0III+A3V', 'F5', 1, 'K0III+A3V', True),             # a composite
        ('F2p', 'B2Vpe+A2IaShell', 1, 'F2p', True),            # the catalogue's a composite
        ('F7Ib-K1Iab', 'A0V', 1, 'F7Ib-K1Iab', True),          # a range across classes: two spectra
        ('K0III', 'G8III', 1, 'K0III', True),                  # one class apart
        ('M3III', 'C5II', 1, 'M3III', True),                   # a carbon star: no class to compare
        ('A0V', 'DA', 1, 'A0V', True),                         # a white dwarf
        ('M4III', 'G8III', kept, 'M4III', True),               # kept against the catalogue
        ('G5III', 'G8III', kept, 'G5III', False),              # kept, but no longer differs
    )
    for ours, theirs, hd, mended, accepted in cases:
        table = {hd: bsc.BrightStar(1, '', 6.0, 0.5, theirs)}
        star = stars.Star()
        star.hip, star.spectral = 100, ours
        stars.bsc_spectral_types([star], {100: 0}, lambda hip, i: hd, table, {})
        c.check(star.spectral == mended, 'rule on %r for the catalogue\'s %r: %r' % (ours, theirs, star.spectral))
        files = _star_folder([(6.0, 0.5, 10.0, 20.0, 100, hd)])
        files['Stars/Spectral Types.dat'] = stars.SPECTRAL_RECORD.pack(0, stars.spectral_field(ours))
        with tempfile.TemporaryDirectory() as tmp:
            os.makedirs(os.path.join(tmp, 'Stars'))
            for name, data in files.items():
                open(os.path.join(tmp, name), 'wb').write(data)
            probe = verify.Checker(tmp)
            reference.check_bsc_spectral_types(probe, table, {kept: ''} if hd == kept else {})
        c.check(bool(probe.failures) != accepted, 'check on %r for the catalogue\'s %r: %s' % (
            ours, theirs, probe.failures or 'accepted'))


def _deep_sky_folder(records, names=()):
    """The deep-sky files of a fabricated data folder: records as _deep_sky_record's arguments."""
    return {'Deep-Sky Objects/Deep-Sky Objects.dat': struct.pack('<i', len(records)) + b''.join(
                dsorecord.RECORD.pack(*_deep_sky_record(*r[:6], **r[6] if len(r) > 6 else {})) for r in records),
            'Deep-Sky Objects/Names.txt': formats.name_list(list(names)), 'Deep-Sky Objects/Outlines.dat': b''}


def change_report_checks(c):
    """The report of what a conversion changes finds each change once, by the record it belongs to
    (a deep-sky object by a designation it keeps or by its place, a star by its Hipparcos number or
    by its place and light), and judges it against the second source: a magnitude of another band
    (a J magnitude taken for a visual one) is worse, a published value taken is better, a galaxy's
    magnitude moved from a B to the revised NGC's V is better, a V up to 1.0 brighter than the B
    that the revised NGC alone gives is the same, a bright record without a star there is right to
    go; an unchanged folder reports nothing."""
    sirius = (-1.46, 0.0, 101.2872, -16.7161, 32349, 48915)
    pair = (6.14, 0.12, 140.1840, 51.2640, 45836, 79439)
    tycho = (9.10, 0.55, 10.0, 20.0, 0, 0)
    ghost = (6.20, 0.10, 140.1840, 51.2655, 0, 0)                          # 5.4" from HIP 45836
    star_references = [(math.radians(ra), math.radians(dec), v, bv) for ra, dec, v, bv in (
        (101.2872, -16.7161, -1.46, 0.0), (140.1840, 51.2640, 6.14, 0.12))]
    m31 = ('M 31', 5, 34, 1780, 700, 10.6847, {'dec': 41.2688, 'second': 'NGC 224'})
    ngc901 = ('NGC 901', 5, 151, 8, 5, 35.0, {'dec': -8.9})
    ngc4725 = ('NGC 4725', 5, 124, 97, 71, 192.61, {'dec': 25.5})
    ngc4571 = ('NGC 4571', 5, 112, 36, 33, 189.23, {'dec': 14.22})
    rosette = ('NGC 2238', 1, 1000, 800, 500, 97.9, {'dec': 5.0, 'second': 'C 49'})
    rift = ('', 3, 1000, 500, 200, 290.0, {'dec': 5.0})
    galaxy = ('NGC 733', 5, 147, 9, 6, 29.103, {'dec': 33.0646, 'second': 'PGC 7255'})
    ngc1 = ('NGC 1', 5, 136, 17, 12, 1.816, {'dec': 27.708})                 # the revised NGC's B 13.6, V 12.8
    ngc4 = ('NGC 4', 5, 169, 6, 3, 1.852, {'dec': 8.374})                    # its B 16.9 alone
    star_beside = ('NGC 733', 23, 150, -1, -1, 29.141, {'dec': 33.0553})
    deep_sky_references = {
        'NGC 901': {'magnitude': (15.66, 'SAC 15.66')},
        'NGC 4725': {'magnitude': (9.38, 'published V 9.38'),
                     'axis ratio': (0.73, "Revised NGC/IC 10.7' x 7.8' (ratio 0.73)", '', 2)},
        'M 31': {'magnitude': (3.4, 'Messier list 3.4', '', 3), 'major axis': (190.0, "Messier list 190'", '', 3)},
        'NGC 224': {'magnitude': changes.revised_magnitude('1', 4.3, 3.5) + (2,)},
        'NGC 1': {'magnitude': changes.revised_magnitude('1', 13.6, 12.8) + (2,)},
        'NGC 4': {'magnitude': changes.revised_magnitude('1', 16.9, None) + (2,)}}
    releases = {}
    for designation, *magnitudes in (('NGC 901', None, 15.66, 11.94, 11.27, 10.91),
                                     ('NGC 4571', 11.29, 11.92, 9.26, 8.85, 8.52)):
        e = releases[designation] = openngc.ReleaseEntry()
        e.designation, (e.vmag, e.bmag, e.jmag, e.hmag, e.kmag) = designation, magnitudes
    refs = changes.References(deep_sky_references, star_references, releases)

    def changed(record, **values):
        fields = ('first', 'kind', 'magnitude', 'major', 'minor', 'ra')
        out = [values.get(f, v) for f, v in zip(fields, record[:6])]
        return tuple(out) + ({k: values.get(k, v) for k, v in record[6].items()},)
    d, s = changes.DEEP_SKY, changes.STARS
    base_stars, base_dso = [sirius, pair, tycho], [m31, ngc901, ngc4725, rosette, rift]
    cases = (
        # what, (stars, deep-sky records, deep-sky names) before and after, changes (file, record, field, verdict)
        ('nothing', (base_stars, base_dso, [(4, 'Great Rift')]), (base_stars, base_dso, [(4, 'Great Rift')]), set()),
        ('a magnitude and a size', (base_stars, base_dso, ()),
         (base_stars, [changed(m31, magnitude=54, major=1890)] + base_dso[1:], ()),
         {(d, 'M 31', 'magnitude', 'worse'), (d, 'M 31', 'major axis', 'same'), (d, 'M 31', 'axis ratio', '')}),
        ("a galaxy's shape against the Revised NGC/IC's ratio", (base_stars, base_dso, ()),
         (base_stars, [m31, ngc901, changed(ngc4725, minor=35), rosette, rift], ()),
         {(d, 'NGC 4725', 'minor axis', ''), (d, 'NGC 4725', 'axis ratio', 'worse')}),
        ('a J magnitude for a visual one, a published one for an old one', (base_stars, base_dso, ()),
         (base_stars, [m31, changed(ngc901, magnitude=119), changed(ngc4725, magnitude=94), rosette, rift], ()),
         {(d, 'NGC 901', 'magnitude', 'worse'), (d, 'NGC 4725', 'magnitude', 'better')}),
        ('a galaxy\'s magnitude from a B to the revised NGC\'s V, one a colour brighter than its B alone',
         (base_stars, base_dso + [ngc1, ngc4], ()),
         (base_stars, base_dso + [changed(ngc1, magnitude=129), changed(ngc4, magnitude=160)], ()),
         {(d, 'NGC 1', 'magnitude', 'better'), (d, 'NGC 4', 'magnitude', 'same')}),
        ('a galaxy\'s magnitude brighter than a colour below the revised NGC\'s B', (base_stars, base_dso + [ngc4], ()),
         (base_stars, base_dso + [changed(ngc4, magnitude=154)], ()), {(d, 'NGC 4', 'magnitude', 'worse')}),
        ('a magnitude far from OpenNGC\'s V and B', (base_stars, base_dso + [ngc4571], ()),
         (base_stars, base_dso + [changed(ngc4571, magnitude=136)], ()), {(d, 'NGC 4571', 'magnitude', '')}),
        ('a record added and one removed', (base_stars, base_dso, ()),
         (base_stars, base_dso[:4] + [('NGC 2', 5, 140, 10, 5, 1.0, {'dec': 27.7})], ()),
         {(d, 'at 290.00000 +5.00000', 'record', ''), (d, 'NGC 2', 'record', '')}),
        ('a designation changed, found by the one kept', (base_stars, base_dso, ()),
         (base_stars, base_dso[:3] + [changed(rosette, first='NGC 2237')] + base_dso[4:], ()),
         {(d, 'NGC 2237', 'designations', '')}),
        ('a number given to the star beside a galaxy', (base_stars, base_dso + [galaxy], ()),
         (base_stars, base_dso + [changed(galaxy, first='PGC 7255', second=''), star_beside], ()),
         {(d, 'PGC 7255', 'designations', ''), (d, 'NGC 733', 'record', '')}),
        ('an object without designation found by its place', (base_stars, base_dso, [(4, 'Great Rift')]),
         (base_stars, base_dso, [(4, 'Cygnus Rift')]), {(d, 'at 290.00000 +5.00000', 'common name', '')}),
        ('a star loses its HD number', (base_stars, base_dso, ()),
         ([sirius, pair[:5] + (0,), tycho], base_dso, ()), {(s, 'HIP 45836', 'HD', '')}),
        ('a star loses its Hipparcos number', (base_stars, base_dso, ()),
         ([sirius, pair[:4] + (0, 79439), tycho], base_dso, ()), {(s, 'HIP 45836', 'HIP', '')}),
        ('a V of another star', (base_stars, base_dso, ()),
         ([sirius, (7.40,) + pair[1:], tycho], base_dso, ()), {(s, 'HIP 45836', 'V', 'worse')}),
        ('a Tycho star measured again, found by its place', (base_stars, base_dso, ()),
         ([sirius, pair, (9.30, 0.55, 10.0, 20.0001, 0, 0)], base_dso, ()),
         {(s, 'star at 10.00000 +20.00000', 'V', ''), (s, 'star at 10.00000 +20.00000', 'place', '')}),
        ('a bright record without a star there goes', ([sirius, pair, ghost, tycho], base_dso, ()),
         (base_stars, base_dso, ()), {(s, 'star at 140.18400 +51.26550', 'record', 'better')}),
        ('a bright record without a star there comes', (base_stars, base_dso, ()),
         ([sirius, pair, ghost, tycho], base_dso, ()), {(s, 'star at 140.18400 +51.26550', 'record', 'worse')}),
    )
    def folder(star_records, dso_records, names, milky_way=((0, 0.0, 0.0),)):
        files = _star_folder(star_records)
        files.update(_deep_sky_folder(dso_records, names))
        files['Milky Way/Level 1.dat'] = struct.pack('<i', len(milky_way)) + b''.join(
            formats.pack_flagged(flag, math.radians(ra), math.radians(dec)) for flag, ra, dec in milky_way)
        return files
    tables = {}
    for what, before, after, expected in cases:
        old, new = folder(*before), folder(*after)
        result = changes.compare(old, new, refs)
        found = {(ch.group, ch.key, ch.field, ch.verdict) for ch in result.changes}
        c.check(found == expected, 'report of %s: %s, expected %s' % (what, sorted(found), sorted(expected)))
        listed = [line for line in changes.listing_text(result).splitlines() if not line.startswith('#')]
        c.check(len(listed) == len(expected) and all(line.startswith('worse') for line in listed[:sum(
            1 for e in expected if e[3] == 'worse')]), 'listing of %s: %r' % (what, listed))
        summary = tables[what] = changes.summary_lines(result)
        c.check(('Deep-Sky Objects: unchanged' in summary and 'Stars: unchanged' in summary) == (not expected),
                'table of %s: %r' % (what, summary))
    # The table counts the changes by kind and field, and the judged ones by verdict.
    for what, line in (
            ('nothing', 'No record added or removed, no value changed.'),
            ('a J magnitude for a visual one, a published one for an old one',
             '  magnitude against the second source: better 1, same 0, worse 1, no second source 0'),
            ('a J magnitude for a visual one, a published one for an old one',
             "  new magnitudes that are OpenNGC's J, H or K, not its V or B: 1 (1 of them worse, 0 without a second source)"),
            ("a magnitude far from OpenNGC's V and B",
             "  new magnitudes more than 1.5 from both OpenNGC's V and B: 1 (0 of them worse, 1 without a second source)"),
            ('a record added and one removed', '  Galaxy           1       0       0     0     0     0     0     0     0'
                                               '     0     0     0     0     0     0     0     0       0'),
            ('a bright record without a star there goes',
             '  records added or removed against the second source: better 1, same 0, worse 0, no second source 0')):
        c.check(line in tables[what], 'table of %s: %r' % (what, tables[what]))
    milky_way = changes.compare(folder(base_stars, base_dso, ()),
                                folder(base_stars, base_dso, (), ((0, 0.0, 0.0), (1, 10.0, 5.0))), refs)
    lines = changes.summary_lines(milky_way)
    c.check('Milky Way/Level 1.dat: 1 point added' in lines, 'table of a Milky Way point added: %r' % lines)
    c.check(changes.summary_lines(changes.compare({}, {'Stars/Stars.dat': b'\0\0\0\0'}, refs)) ==
            ['No earlier data folder to compare with.'], 'report without an earlier folder')
    # The preferred second source over all of a record's designations: M 31's V in the revised NGC
    # (as NGC 224) before the Messier list's.
    judged = changes.compare(folder(base_stars, base_dso, ()),
                             folder(base_stars, [changed(m31, magnitude=44)] + base_dso[1:], ()), refs)
    texts = [ch.reference for ch in judged.changes if ch.field == 'magnitude']
    c.check(len(texts) == 1 and texts[0].startswith('Revised NGC/IC V 3.5'), 'second source of M 31: %r' % texts)


def rc3_reference_checks(c):
    """The RC3 extract takes a galaxy's row by its designation, else its PGC number, only near its
    place; a pair's record that both components' rows match, and a galaxy without a row, get "-";
    read back, log D25 and log R25 give the size and axis ratio."""
    def row(ra, dec, name, pgc, log_d25, log_r25, pa='', code=''):
        line = [' '] * 363

        def put(first, text):
            line[first - 1:first - 1 + len(text)] = text
        put(1, ra)
        put(10, dec)
        put(63, name.ljust(12))
        put(106, 'PGC%s' % pgc.rjust(5))
        put(118, code.ljust(7))
        put(152, log_d25.rjust(4))
        put(162, log_r25.rjust(4))
        put(186, pa.rjust(3))
        return ''.join(line)
    rows = [row('122548.9', '+333249', 'NGC  4395', '40596', '2.12', '.08', '147', '.SAS9*.'),
            row('002025.5', '+004936', 'NGC    78A', '1306', '1.08', '.25'),
            row('002027.4', '+004959', 'NGC    78B', '1309', '1.00', '.09'),
            row('000535.0', '+220025', 'NGC    91', '1405', '1.29', '.40', '132'),      # PGC 1405 is NGC 90
            row('120000.0', '+100000', 'NGC  9999', '99999', '1.50', '.10')]            # far from its place
    wanted = {'NGC 4395': ({'40596'}, set(), 186.4579, 33.5461, 4.2),
              'NGC 78': (set(), {'1306', '1309'}, 5.1108, 0.8297, 1.9),
              'NGC 90': ({'1405'}, set(), 1.3958, 22.0069, 1.0),
              'NGC 9999': (set(), set(), 185.0, 10.5, 1.0)}
    text = second.rc3_reference(rows, wanted)
    lines = {line.split('|')[0]: line for line in text.splitlines() if not line.startswith('#')}
    for designation, expected in (('NGC 4395', 'NGC 4395|NGC 4395|40596|186.4537|33.5469|2.12|.08|147|.SAS9*.'),
                                  ('NGC 78', 'NGC 78|-|||||||'), ('NGC 90', 'NGC 90|NGC 91|1405'),
                                  ('NGC 9999', 'NGC 9999|-|||||||')):
        c.check(lines.get(designation, '').startswith(expected),
                'RC3 extract of %s: %r' % (designation, lines.get(designation)))
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, second.RC3)
        with open(path, 'w', encoding='utf-8') as f:
            f.write(text)
        read = second.read_rc3(path)
    r = read.get('NGC 4395')
    c.check(r is not None and round(r.d25, 2) == 13.18 and round(r.ratio, 3) == 0.832 and r.pa == 147
            and r.type == '.SAS9*.', 'RC3 extract read back: NGC 4395 %r' % ((r.d25, r.ratio, r.pa, r.type) if r else None,))
    c.check('NGC 78' in read and read['NGC 78'] is None, 'RC3 extract read back: a record without a row')


def revised_reference_checks(c):
    """The reference of the revised NGC/IC holds every main entry (with its values or none) and every
    other row with a magnitude of its own, designated as the catalogue writes it, numbers with
    decimal points; the change report reads it back."""
    def row(number, letter, component, main, status, b='', v='', major='', minor='', angle='', kind=''):
        fields = ['N', number, letter, component, main, status, '1', 'CET', '0', '16', '24,0', '-', '6', '19', '2',
                  b, v, '', major, minor, angle, kind] + [''] * 12
        return ';'.join(fields)
    rows = (row('61', '', '1', '*', '1', '14,4', '13,4', '1,10', '0,7', '24', 'S0'),    # the main entry, component 1
            row('61', '', '2', '', '1', '15,5', '14,5', '0,90', '0,4', '63', 'S0'),     # component 2, by its number
            row('61', 'A', '', '', '7', '14,4', '13,4', '1,10', '0,7'),         # a duplicate, by its letter
            row('61', 'C', '', '', '9'),                                        # a star without magnitude: none
            row('8', '', '', '*', '9', kind='*2'),                              # a main entry without values
            row('1796', 'B', '1', '', '1', '15,8', '15,0', '1,10', '0,3'),
            row('2957', 'B', '', '*', '1', '15,7', '14,7', '0,70', '0,3', '0', 'E'))    # a main entry with a letter
    expected = ['NGC 61|1|14.4|13.4|1.10|0.7|24|S0', 'NGC 61-2|1|15.5|14.5|0.90|0.4|63|S0',
                'NGC 61A|7|14.4|13.4|1.10|0.7||', 'NGC 8|9||||||*2', 'NGC 1796B-1|1|15.8|15.0|1.10|0.3||',
                'NGC 2957B|1|15.7|14.7|0.70|0.3|0|E']
    with tempfile.TemporaryDirectory() as folder:
        raw, fixture = os.path.join(folder, 'NGC2009'), os.path.join(folder, 'revised_ngcic.txt')
        with open(raw, 'w', encoding='utf-8') as f:
            f.write('\n'.join(rows) + '\n')
        text = changes.revised_ngcic_reference(raw)
        lines = [line for line in text.splitlines() if not line.startswith('#')]
        c.check(lines == expected, 'revised NGC/IC reference: %r' % lines)
        with open(fixture, 'w', encoding='utf-8') as f:
            f.write(text)
        read = second.read_revised_ngcic(fixture)
        c.check(read.get('NGC 61-2') == ('1', 15.5, 14.5, 0.9, 0.4, 63.0, 'S0') and
                read.get('NGC 8') == ('9',) + (None,) * 5 + ('*2',),
                'revised NGC/IC reference read back: %r' % sorted(read.items())[:3])
        with open(raw, 'a', encoding='utf-8') as f:
            f.write(rows[0] + '\n')
        try:
            changes.revised_ngcic_reference(raw)
            c.check(False, 'revised NGC/IC reference with an entry twice')
        except ValueError:
            pass
    for status, b, v, expected in (('1', 13.6, 12.8, ((12.8, 13.6), changes.REVISED_GALAXY_VB)),
                                   ('1', 16.9, None, (16.9, changes.REVISED_GALAXY_B)),
                                   ('2', 3.7, None, (3.7, changes.REVISED_B)), ('3', 12.2, 10.1, (10.1, ''))):
        found = changes.revised_magnitude(status, b, v)
        c.check((found[0], found[2]) == expected, 'revised NGC/IC magnitude of %s %s %s: %r' % (status, b, v, found))
    # A galaxy that the second source gives V 12.8 and B 13.6: its visual magnitude is the V, else
    # the B, so a record moving from its V to its B is no worse, one moving to its J is.
    for old, new, expected in ((13.6, 12.9, 'better'), (12.8, 13.6, 'same'), (13.5, 13.2, 'same'),
                               (13.6, 10.9, 'worse'), (10.9, 13.6, 'better'), (None, 13.5, 'better'), (13.4, 15.4, 'worse')):
        got = changes.galaxy_vb_verdict(old, new, (12.8, 13.6))
        c.check(got == expected, 'galaxy %s -> %s against V 12.8 B 13.6: %s, expected %s' % (old, new, got, expected))


# ---------------------------------------------------------------------------- the converter's imports

def import_faults(sources):
    """What breaks the rule that the converter's modules import one way, for `sources` (module name
    -> its text; "orbdata.x" for the package's modules, a script's name for the scripts): an import
    inside a function, a name with a leading underscore taken from another module of the package
    (by "from .x import _name" or "x._name"), and every circle among the package's modules."""
    faults, edges = [], {}
    package = {name.split('.', 1)[1] for name in sources if name.startswith('orbdata.')}
    for name, text in sorted(sources.items()):
        tree = ast.parse(text, name)
        own = edges.setdefault(name.split('.', 1)[1], set()) if name.startswith('orbdata.') else set()
        imported = set()
        for node in ast.walk(tree):
            if isinstance(node, (ast.FunctionDef, ast.AsyncFunctionDef)):
                for inner in ast.walk(node):
                    if isinstance(inner, (ast.Import, ast.ImportFrom)):
                        faults.append('%s: an import inside %s()' % (name, node.name))
            if isinstance(node, ast.ImportFrom):
                if node.level == 1 and node.module is None or node.module == 'orbdata':
                    modules = [alias.name for alias in node.names]
                    imported.update(alias.asname or alias.name for alias in node.names)
                elif node.level == 1 or (node.module or '').startswith('orbdata.'):
                    modules = [node.module.split('.')[-1]]
                    faults += ['%s: %s taken from %s' % (name, alias.name, modules[0])
                               for alias in node.names if alias.name.startswith('_')]
                else:
                    modules = []
                own.update(m for m in modules if m in package)
            elif (isinstance(node, ast.Attribute) and isinstance(node.value, ast.Name)
                  and node.value.id in imported and node.value.id in package and node.attr.startswith('_')):
                faults.append('%s: %s.%s taken from another module' % (name, node.value.id, node.attr))
    state = {}

    def visit(module, path):
        state[module] = 'open'
        for other in sorted(edges.get(module, ())):
            if state.get(other) == 'open':
                faults.append('a circle of imports: %s' % ' -> '.join(path[path.index(other):] + [other]))
            elif other not in state:
                visit(other, path + [other])
        state[module] = 'done'
    for module in sorted(edges):
        if module not in state:
            visit(module, [module])
    return faults


def import_direction_checks(c):
    """The converter's modules import one way: no import inside a function, no name with a leading
    underscore taken from another module, no circle; and the rule finds each of these."""
    folder = os.path.join(HERE, 'orbdata')
    sources = {'orbdata.' + f[:-3]: open(os.path.join(folder, f), encoding='utf-8').read()
               for f in sorted(os.listdir(folder)) if f.endswith('.py')}
    for script in ('convert.py', 'selftest.py', 'fetch.py'):
        sources[script] = open(os.path.join(HERE, script), encoding='utf-8').read()
    faults = import_faults(sources)
    c.check(not faults, "the converter's imports: %s" % '; '.join(faults))
    c.facts["converter modules, importing one way"] = sum(1 for name in sources if name.startswith('orbdata.'))
    cases = (
        ({'orbdata.a': 'from . import b\n', 'orbdata.b': 'from .c import x\n', 'orbdata.c': 'from . import a\n'},
         ['a circle of imports: a -> b -> c -> a']),
        ({'orbdata.a': 'def f():\n    from . import b\n', 'orbdata.b': ''}, ['orbdata.a: an import inside f()']),
        ({'orbdata.a': 'from .b import _x, y\n', 'orbdata.b': ''}, ['orbdata.a: _x taken from b']),
        ({'orbdata.a': 'from . import b\nb._x(1)\n', 'orbdata.b': ''}, ['orbdata.a: b._x taken from another module']),
        ({'script.py': 'from orbdata import b\nb._x\n', 'orbdata.b': ''},
         ['script.py: b._x taken from another module']),
        ({'orbdata.a': 'from . import b\nimport math\n', 'orbdata.b': 'from .c import x\n', 'orbdata.c': ''}, []),
    )
    for sources, expected in cases:
        got = import_faults(sources)
        c.check(got == expected, 'import rule on %r: %r, expected %r' % (sorted(sources), got, expected))


def every_changed_value_checks(c):
    """The change report lists every value of a record that changed, however small the change: a
    minor axis 0.3" longer (NGC 172's 23.2" to 23.5", which to 0.01' is 0.39' both times), a note, a
    classification, a type, a common name, a magnitude, a position angle, a surface brightness, a
    star count, a star magnitude, a description, a designation, a place 0.5" away; a change of the
    record that the report does not list, field by field, is refused."""
    base = {'place': (10.0, -22.587), 'magnitude': 135, 'sb': 130, 'major': (20, b'm'), 'minor': (232, b's'),
            'pa': 14, 'kind': 5, 'classification': 'S', 'stars': -1, 'star': -1, 'description': '', 'notes': '',
            'first': 'NGC 172', 'second': 'ESO 474-5'}

    def pack(v):
        ra, dec = v['place']
        return dsorecord.RECORD.pack(
            formats.pack_radec(math.radians(ra), math.radians(dec)), v['magnitude'], v['sb'], *v['major'], *v['minor'],
            v['pa'], v['kind'], formats.fixed_text(v['classification'], 12), v['stars'], v['star'],
            formats.fixed_text(v['description'], 56), formats.fixed_text(v['notes'], 87),
            formats.fixed_text(v['first'], 19), formats.fixed_text(v['second'], 19))

    def folder(records, names=()):
        return {'Deep-Sky Objects/Deep-Sky Objects.dat': struct.pack('<i', len(records)) + b''.join(
                    pack(r) for r in records),
                'Deep-Sky Objects/Names.txt': formats.name_list(list(names)), 'Deep-Sky Objects/Outlines.dat': b''}
    other = dict(base, first='NGC 173', second='', place=(10.2, -22.5))
    cases = (
        # what, the values that change (or names before and after), the fields the report must list
        ('a minor axis 0.3" longer', {'minor': (235, b's')}, None, {'minor axis', 'axis ratio'}),
        ('a major axis 0.1\' longer', {'major': (21, b'm')}, None, {'major axis', 'axis ratio'}),
        ('a note', {'notes': 'Activity: LINER'}, None, {'notes'}),
        ('a classification', {'classification': 'SA(s)b'}, None, {'classification'}),
        ('a type', {'kind': 1}, None, {'kind'}),
        ('a common name', {}, ([(0, 'Old Name')], [(0, 'New Name')]), {'common name'}),
        ('a common name given', {}, ([], [(0, 'New Name')]), {'common name'}),
        ('a magnitude by 0.1', {'magnitude': 136}, None, {'magnitude'}),
        ('a magnitude taken away', {'magnitude': dsorecord.NO_MAGNITUDE}, None, {'magnitude'}),
        ('a position angle by 1 degree', {'pa': 15}, None, {'position angle'}),
        ('a surface brightness by 0.1', {'sb': 131}, None, {'surface brightness'}),
        ('a star count', {'stars': 12}, None, {'star count'}),
        ('a star magnitude', {'star': 153}, None, {'star magnitude'}),
        ('a description', {'description': 'Duplicate of NGC 173'}, None, {'description'}),
        ('a second designation', {'second': 'PGC 2214'}, None, {'designations'}),
        ('a place 0.5" away', {'place': (10.0, -22.587 + 0.5 / 3600)}, None, {'place'}),
        ('nothing', {}, None, set()),
    )
    for what, values, names, expected in cases:
        before, after = names or ((), ())
        old_records, new_records = [base, other], [dict(base, **values), other]
        result = changes.compare(folder(old_records, before), folder(new_records, after), changes.References())
        listed = {(ch.key, ch.field): ch for ch in result.changes}
        c.check({field for _, field in listed} == expected and all(key == 'NGC 172' for key, _ in listed),
                'the change report on %s: %s, expected %s' % (what, sorted(listed), sorted(expected)))
        c.check(all(ch.old != ch.new for ch in result.changes), 'the change report on %s writes a change as none: %s'
                % (what, ['%s %s -> %s' % (ch.field, ch.old, ch.new) for ch in result.changes]))
        # Every member of the record that differs is listed under its field.
        for old_record, new_record in zip(old_records, new_records):
            a, b = (dsorecord.RECORD.unpack(pack(r)) for r in (old_record, new_record))
            for k, (x, y) in enumerate(zip(a, b)):
                field = next(f for f, members in changes.DSO_RECORD_MEMBERS.items() if k in members)
                c.check(x == y or (old_record['first'], field) in listed,
                        'the change report on %s does not list member %d (%s): %r -> %r' % (what, k, field, x, y))
    minor = [ch for ch in changes.compare(folder([base, other]), folder([dict(base, minor=(235, b's')), other]),
                                          changes.References()).changes if ch.field == 'minor axis']
    c.check([(ch.old, ch.new) for ch in minor] == [('23.2"', '23.5"')],
            'NGC 172\'s minor axis listed as %r' % [(ch.old, ch.new) for ch in minor])


def _shipped_deep_sky(root=None):
    """The unpacked records of the committed deep-sky file, with the committed common names by index."""
    folder = os.path.join(root or os.path.join(HERE, '..', '..', 'Data'), 'Deep-Sky Objects')
    data = open(os.path.join(folder, 'Deep-Sky Objects.dat'), 'rb').read()
    count = struct.unpack_from('<i', data)[0]
    records = [dsorecord.RECORD.unpack_from(data, 4 + dsorecord.RECORD.size * i) for i in range(count)]
    names = dict(formats.read_name_list(open(os.path.join(folder, 'Names.txt'), 'rb').read()))
    return records, names


def _designated(records, designation):
    """Indices of the records that show `designation`, first or second."""
    return [i for i, r in enumerate(records) if designation in dsorecord.record_designations(r)]


def kind_and_note_checks(c):
    """Kinds that agree with the object's catalogues and notes a reader understands without the
    catalogue at hand: a van den Bergh reflection nebula classed RN (NGC 7023, the Iris Nebula, "RN+OCL",
    not "EN+OCL"); a Sharpless region the source types as a star a nebula; no galaxy's type on a
    planetary nebula or a globular cluster; every catalogue's class in words with the catalogue named
    ("van den Bergh", "van den Bergh and Herbst", "Remnant type (Green)"), van den Bergh's type I-II
    too, within the notes' field. The rules give it, the converter's own check refuses the kind with
    a table of cases, and the shipped records pass it."""
    def source(designation, kind, morphology='', **numbers):
        o = deepsky.new_object(1, tuple(designation.split(' ', 1)), 0.1, 0.2)
        o.kind, o.vmag, o.morphology = kind, 9.0, morphology
        o.numbers.update(numbers)
        return o
    # The rules: source type, classification; the classification and notes they give.
    cases = (
        ('NGC 7023', 16, 'EN+OCL; I, VBR', 'RN+OCL', 'van den Bergh: star within, very bright', {}),
        ('NGC 2068', 13, 'I, VBR', 'RN', 'van den Bergh: star within, very bright', {}),
        ('NGC 1555', 17, '3, 2, 3; II P, M', 'EN+RN',
         'Sharpless: irregular, conventional, bright; van den Bergh: star outside, peculiar', {}),
        ('NGC 1579', 17, '3, 2, 3; I-II, F', 'EN+RN',
         'Sharpless: irregular, conventional, bright; van den Bergh: star within or outside', {}),
        ('IC 405', 17, '3, 2, 3; I, BR', 'EN+RN',
         'Sharpless: irregular, conventional, bright; van den Bergh: star within, bright', {}),
        ('NGC 6613', 6, 'II3pn; I-II, F', 'II3pn', 'van den Bergh: star within or outside, faint', {}),
        ('NGC 4000', 13, 'II, F, B', 'RN', 'van den Bergh and Herbst: star outside, faint, blue', {'VdBH': '4'}),
        ('PK 259+00.1', 11, 'I-II, F', '', 'van den Bergh and Herbst: star within or outside, faint', {'VdBH': '18'}),
        ('NGC 1952', 18, 'F; 2, 3, 3', 'F',
         'Remnant type (Green): filled centre; Sharpless: elliptical, filamentary, bright', {}),
        ('SNR 1.0+1.0', 18, 'S', 'S', 'Remnant type (Green): shell', {}),
        ('SNR 2.0+2.0', 18, 'C?', 'C?', 'Remnant type (Green): composite?', {}),
        ('SNR 3.0+3.0', 18, '?', '', 'Remnant type (Green): not known', {}),
        ('PK 286-06.2', 11, 'IB', '', '', {}),
        ('PK 358+09.2', 26, 'E', '', '', {}),
        ('PN 300.4-04.0', 11, 'S', '', '', {}),
        ('NGC 2818', 11, '3b', '', 'Vorontsov-Velyaminov: irregular disc, traces of a ring', {}),
        ('UGC 9792', 7, 'dG', '', '', {}),
        ('NGC 6205', 7, 'V', 'V', '', {}),
    )
    objects = [source(d, kind, text, **numbers) for d, kind, text, _, _, numbers in cases]
    deepsky.settle_other_classes(objects, {})
    for o, (d, _, text, shown, notes, _) in zip(objects, cases):
        c.check((o.morphology, getattr(o, 'notes', '')) == (shown, notes), '%s %r: classified %r, notes %r' % (
            d, text, o.morphology, getattr(o, 'notes', '')))
        c.check(len(getattr(o, 'notes', '')) <= dsorecord.NOTES_WIDTH, '%s: notes longer than the field' % d)
    # Nebulae typed as a star: the source's type and numbers, the type after the rule.
    cases = (
        (28, {'Sh2': '9', 'LBN': '1101'}, 17),
        (24, {'Sh2': '159', 'LBN': '543'}, 17),
        (28, {'Sh2': '80', 'LBN': '127', 'PK': '050+03.1', 'PNG': '050.1+03.3'}, 17),
        (28, {'RCW': '58'}, 17),
        (28, {'LBN': '788', 'Ced': '33'}, 10),
        (28, {'IC': '1851', 'Ced': '10'}, 28),             # OpenNGC's star, HD 17581
        (28, {'RCW': '139', 'PK': '000-00.2'}, 28),        # a planetary nebula's number: not settled here
        (28, {'HIP': '1'}, 28),
        (17, {'Sh2': '308'}, 17),
    )
    objects = []
    for kind, numbers, _ in cases:
        o = deepsky.new_object(1, next(iter(numbers.items())), 0.1, 0.2)
        o.kind, o.numbers = kind, dict(numbers)
        objects.append(o)
    deepsky.settle_nebulae_typed_as_stars(objects, {})
    for o, (kind, numbers, expected) in zip(objects, cases):
        c.check(o.kind == expected, 'type %d with %r: typed %d, expected %d' % (kind, numbers, o.kind, expected))
    # The converter's own check of the written records: type, designations, classification, notes,
    # and how many reasons it refuses the record for.
    star, nebula, cluster_nebula, planetary, globular = (dsorecord.ONE_STAR, dsorecord.BRIGHT_NEBULA,
                                                        dsorecord.CLUSTER_NEBULA, dsorecord.PLANETARY,
                                                        dsorecord.GLOBULAR)
    vdb = 'van den Bergh: star within, very bright'
    cases = (
        (cluster_nebula, 'NGC 7023', 'C 4', 'EN+OCL', vdb, 1),
        (cluster_nebula, 'NGC 7023', 'C 4', 'RN+OCL', vdb, 0),
        (nebula, 'NGC 1555', '', 'EN+RN', 'Sharpless: irregular, conventional, bright; ' + vdb, 0),
        (nebula, 'IC 444', '', 'EN', 'Sharpless: irregular, conventional, bright; ' + vdb, 0),
        (nebula, 'M 78', '', 'EN', vdb, 1),
        (nebula, 'M 78', '', 'RN', 'vdB: star within, very bright', 1),
        (nebula, 'NGC 4000', '', 'RN', 'vdBH: star outside, faint, blue', 1),
        (nebula, 'NGC 1579', '', 'EN+RN', 'Sharpless: irregular, conventional, bright; vdB: type I-II, faint', 1),
        (nebula, 'NGC 1579', '', 'EN+RN', 'Sharpless: irregular, conventional, bright; van den Bergh: type I-II', 1),
        (dsorecord.SNR, 'M 1', '', 'F', 'Green: filled centre', 1),
        (dsorecord.SNR, 'M 1', '', 'F', 'Remnant type (Green): filled centre', 0),
        (dsorecord.SNR, 'SNR G1.0+1.0', '', 'S', '', 0),
        (planetary, 'PK 358+08.1', '', 'E', '', 1),
        (planetary, 'PK 286-06.2', 'PN G286.2-06.9', 'IB', '', 1),
        (planetary, 'PN G300.4-04.0', '', 'S', '', 1),
        (planetary, 'PK 358+08.1', '', '', '', 0),
        (nebula, 'Arp 306', 'VV 174', 'dG', '', 1),
        (dsorecord.GALAXY, 'Arp 306', 'VV 174', 'dG', '', 0),
        (globular, 'UGC 9792', '', 'dG', '', 1),
        (globular, 'NGC 6205', '', 'V', '', 0),
        (dsorecord.GALAXY_CLUSTER, 'Abell 426', '', 'II-III', '', 0),
        (star, 'Sh 2-9', 'LBN 1101', 'EN', 'Sharpless: irregular, conventional, medium-bright', 1),
        (star, 'Sh 2-266', 'PK 195-00.1', 'EN', '', 1),
        (star, 'RCW 58', '', '', '', 1),
        (star, 'LBN 788', 'Ced 33', '', '', 1),
        (star, 'IC 1851', 'Ced 10', '', '', 0),
        (star, 'RCW 139', 'PK 000-00.2', '', '', 0),
        (nebula, 'Sh 2-9', 'LBN 1101', 'EN', 'Sharpless: irregular, conventional, medium-bright', 0),
    )
    for kind, first, second, classification, notes, refused in cases:
        record = dsorecord.RECORD.unpack(dsorecord.RECORD.pack(
            formats.pack_radec(0.1, 0.2), 90, -1, 100, b'm', -1, b'm', -1, kind, formats.fixed_text(classification, 12),
            -1, -1, b'', formats.fixed_text(notes, 87), formats.fixed_text(first, 19), formats.fixed_text(second, 19)))
        found = deepsky.kinds_and_notes_refused([record])
        c.check(len(found) == refused, 'type %d %s classified %r, notes %r: refused %r' % (
            kind, first, classification, notes, found))
    iris = source('NGC 7023', 16, 'EN+OCL')
    iris.notes = vdb
    try:
        deepsky.check_kinds_and_notes([iris])
        c.check(False, 'a reflection nebula classed EN+OCL was let through')
    except ValueError:
        pass
    # The shipped records.
    records, _ = _shipped_deep_sky()
    found = deepsky.kinds_and_notes_refused(records)
    c.check(not found, 'shipped kinds, classifications and notes refused: %d (%s)' % (len(found), '; '.join(found[:12])))
    for designation, kind, classification, notes in (
            ('NGC 7023', cluster_nebula, 'RN+OCL', vdb),
            ('Sh 2-9', nebula, 'EN', 'Sharpless: irregular, conventional, medium-bright'),
            ('NGC 1555', nebula, 'EN+RN',
             'Sharpless: irregular, conventional, bright; van den Bergh: star outside, peculiar'),
            ('M 1', dsorecord.SNR, 'F',
             'Remnant type (Green): filled centre; Sharpless: elliptical, filamentary, bright')):
        shown = [(r[8], r[9].split(b'\0', 1)[0].decode(), r[13].split(b'\0', 1)[0].decode())
                 for r in (records[i] for i in _designated(records, designation))]
        c.check(shown == [(kind, classification, notes)], 'shipped %s: %r, expected %r' % (
            designation, shown, (kind, classification, notes)))


def globular_kind_checks(c):
    """The three globular clusters that the source classes "dG", once taken for dwarf galaxies, are
    globular clusters in the shipped data, at the places the Harris catalogue (Palomar 5, Palomar 12)
    and SEDS (the Reticulum cluster, 04 36.2 -58 52, of the Large Magellanic Cloud) give them, and
    say so; Arp 306's companion UGC 1105, VV 174, is a galaxy."""
    records, _ = _shipped_deep_sky()
    clusters = harris.read_catalogue(os.path.join(HERE, 'harris'))
    for designation, harris_name, kind, notes in (
            ('UGC 9792', 'Pal 5', dsorecord.GLOBULAR, 'Palomar 5; once taken for a dwarf galaxy, the Serpens Dwarf'),
            ('ESO 600-11', 'Pal 12', dsorecord.GLOBULAR,
             'Palomar 12; once taken for a dwarf galaxy, the Capricornus Dwarf'),
            ('ESO 118-31', None, 12, 'The Reticulum cluster; once taken for a dwarf galaxy, the Reticulum Dwarf')):
        found = _designated(records, designation)
        c.check(len(found) == 1, '%s: %d records' % (designation, len(found)))
        if len(found) != 1:
            continue
        r = records[found[0]]
        ra, dec = formats.unpack_radec(r[0])
        if harris_name:
            place = (clusters[harris_name].ra, clusters[harris_name].dec)
        else:
            place = (math.radians((4 + 36.2 / 60) * 15), math.radians(-58 - 52 / 60))
        away = math.degrees(astro.angular_distance(ra, dec, *place)) * 60
        shown = (r[8], r[9].split(b'\0', 1)[0].decode(), r[13].split(b'\0', 1)[0].decode())
        c.check(shown == (kind, '', notes) and away < 1.0, '%s: type, class, notes %r, %.2f\' from %s' % (
            designation, shown, away, harris_name or "SEDS's place"))
    found = [records[i][8] for i in _designated(records, 'VV 174')]
    c.check(found == [dsorecord.GALAXY], "Arp 306's VV 174 (UGC 1105) typed %r" % found)


def bodes_galaxy_checks(c):
    """M 81 is Bode's Galaxy, as OpenNGC and the observing guides call it, and M 82 the Cigar Galaxy:
    the names list's old "Bode's Nebula", which it hangs on both, is not used; so the rule chooses and
    so the shipped names have it."""
    def source(ident, **numbers):
        o = deepsky.new_object(ident, ('NGC', '0'), 0.1, 0.2)
        o.kind, o.vmag, o.numbers = 0, 7.0, numbers
        return o
    m81, m82, ngc4945 = source(1, M='81', NGC='3031'), source(2, M='82', NGC='3034'), source(3, NGC='4945')
    kept = [m81, m82, ngc4945]
    index = {id(o): i for i, o in enumerate(kept)}
    by_key = {'NGC 3031': m81, 'NGC 3034': m82, 'NGC 4945': ngc4945}
    # The names list's lines for them, as read_names gives them: (key, name, sources cited, well known).
    names = [('NGC 3031', "Bode's Galaxy", 2, True), ('NGC 3031', "Bode's Nebula", 5, True),
             ('NGC 3031', 'The Great Spiral', 1, False), ('NGC 3034', 'Cigar Galaxy', 2, False),
             ('NGC 3034', 'Ursa Major A', 2, False), ('NGC 3034', "Bode's Nebula", 4, False),
             ('NGC 4945', 'Cigar Galaxy', 1, False)]
    chosen = deepsky.choose_names(kept, index, names, by_key)
    c.check(chosen.get(0) == "Bode's Galaxy" and chosen.get(1) == 'Cigar Galaxy',
            'M 81 and M 82 named %r' % chosen)
    records, shipped_names = _shipped_deep_sky()
    for designation, name in (('M 81', "Bode's Galaxy"), ('M 82', 'Cigar Galaxy')):
        found = [shipped_names.get(i) for i in _designated(records, designation)]
        c.check(found == [name], 'shipped %s named %r' % (designation, found))
    c.check("Bode's Galaxy" not in [shipped_names.get(i) for i in _designated(records, 'M 82')] and
            list(shipped_names.values()).count("Bode's Galaxy") == 1, "Bode's Galaxy on another object than M 81")


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'Data')
    checker = verify.check_all(os.path.normpath(root))
    reference.check_all(checker, os.path.normpath(FIXTURES))
    encoder_checks(checker)
    dark_nebula_checks(checker)
    designation_checks(checker)
    bayer_index_checks(checker)
    no_colour_checks(checker)
    photometry_checks(checker)
    star_rule_checks(checker)
    bright_record_rule_checks(checker)
    bright_record_checks(checker)
    companion_photometry_checks(checker)
    non_stellar_checks(checker)
    deep_sky_checks(checker)
    openngc_checks(checker)
    j_magnitude_checks(checker)
    galaxy_reference_checks(checker)
    named_nebula_checks(checker)
    magnitude_rule_checks(checker)
    same_record_checks(checker)
    planetary_number_checks(checker)
    nebula_star_checks(checker)
    cloud_and_galaxy_checks(checker)
    deep_sky_name_checks(checker)
    change_report_checks(checker)
    revised_reference_checks(checker)
    rc3_reference_checks(checker)
    published_object_checks(checker)
    harris_checks(checker)
    galaxy_v_checks(checker)
    galaxy_shape_checks(checker)
    galaxy_angle_and_class_checks(checker)
    whole_class_checks(checker)
    agreed_shape_checks(checker)
    name_rule_checks(checker)
    bsc_spectral_type_checks(checker)
    import_direction_checks(checker)
    every_changed_value_checks(checker)
    kind_and_note_checks(checker)
    globular_kind_checks(checker)
    bodes_galaxy_checks(checker)
    for failure in checker.failures:
        print('FAILED: ' + failure)
    print('%d passed, %d failed' % (checker.passed, len(checker.failures)))
    return 1 if checker.failures else 0


if __name__ == '__main__':
    sys.exit(main())
