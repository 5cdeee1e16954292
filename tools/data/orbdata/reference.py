"""Checks of the data folder against published values that the converter does not use.

The fixtures in tests/fixtures/reference/ hold bright stars (IAU names, Bright Star Catalogue
magnitudes, Hipparcos places), Messier and NGC objects and observing places with values from
standard references; each check compares what the program would read with them.
"""
import collections
import math
import os
import re
import struct

from . import astro, bsc, deepsky, dsorecord, galaxies, openngc, published, second, stars, zones
from .constellations import ABBREVIATIONS
from .difflists import check_listed_differences, read_differences, read_rows
from .formats import read_fixed_text, read_name_list, read_unicode_lines, unpack_radec
from .usercatalogs import LOCATION_RECORD

YEARS = (astro.J2000 - astro.HIPPARCOS_EPOCH) / astro.JULIAN_YEAR


def _arcsec(ra1, dec1, ra2, dec2):
    return math.degrees(astro.angular_distance(ra1, dec1, ra2, dec2)) * 3600.0


class StarFile:
    """The bright end of Stars.dat with the side files, as the program reads them."""

    def __init__(self, c, limit=12000):
        data = c.read('Stars/Stars.dat')
        count = struct.unpack_from('<i', data)[0]
        self.hip = struct.unpack('<%di' % count, c.read('Stars/Hipparcos Numbers.dat'))
        hd_data = c.read('Stars/Henry Draper Numbers.dat')
        self.hd = struct.unpack('<%di' % (len(hd_data) // 4), hd_data)
        self.v, self.bv, self.place, self.moving, self.has_colour = [], [], [], [], []
        for i in range(count):
            _, _, pm_ra, pm_dec, b1000, v1000 = stars.STAR_RECORD.unpack_from(data, 4 + 24 * i)
            if v1000 > limit:
                break
            ra, dec = unpack_radec(data, 4 + 24 * i)
            self.v.append(v1000 / 1000.0)
            self.bv.append((b1000 - v1000) / 1000.0)
            self.has_colour.append(b1000 != stars.NO_B_MAGNITUDE)
            self.place.append((ra + pm_ra / 1e5 * astro.ARCSEC * YEARS, dec + pm_dec / 1e5 * astro.ARCSEC * YEARS))
            self.moving.append(pm_ra != 0.0 or pm_dec != 0.0)
        self.names = dict(read_name_list(c.read('Stars/Names.txt')))
        bdata = c.read('Stars/Bayer Letters.dat')
        self.bayer = {}
        for k in range(len(bdata) // 9):
            i, letter, index, const = stars.BAYER_RECORD.unpack_from(bdata, 9 * k)
            self.bayer[i] = (chr(letter) + (chr(index) if index else ''), const)
        fdata = c.read('Stars/Flamsteed Numbers.dat')
        self.flamsteed = {}
        for k in range(len(fdata) // stars.FLAMSTEED_RECORD.size):
            i, number, const = stars.FLAMSTEED_RECORD.unpack_from(fdata, stars.FLAMSTEED_RECORD.size * k)
            self.flamsteed[i] = (number, const)
        self.first_of_hip = {}
        for i, h in enumerate(self.hip[:len(self.v)]):
            if h > 0:
                self.first_of_hip.setdefault(h, i)
        self.cells = collections.defaultdict(list)
        for i, (ra, dec) in enumerate(self.place):
            self.cells[self._cell(ra, dec)].append(i)

    @staticmethod
    def _cell(ra, dec):
        return (math.floor(math.degrees(dec) * 60), math.floor(math.degrees(ra) * math.cos(dec) * 60))

    def near(self, ra, dec, arcsec):
        k0, k1 = self._cell(ra, dec)
        out = []
        for a in (-1, 0, 1):
            for b in (-2, -1, 0, 1, 2):
                for i in self.cells.get((k0 + a, k1 + b), ()):
                    d = _arcsec(ra, dec, *self.place[i])
                    if d <= arcsec:
                        out.append((d, i))
        return sorted(out)


class PlaceGrid:
    """Places (key, ra, dec) in cells of a quarter degree, for searches out to a degree."""
    CELL_DEG = 0.25

    def __init__(self, places):
        self.places = places
        self.cells = collections.defaultdict(list)
        for key, ra, dec in places:
            self.cells[self._row(dec), self._column(ra)].append((key, ra, dec))
        self.columns = int(round(360.0 / self.CELL_DEG))

    def _row(self, dec):
        return math.floor(math.degrees(dec) / self.CELL_DEG)

    def _column(self, ra):
        return math.floor(math.degrees(ra) / self.CELL_DEG) % int(round(360.0 / self.CELL_DEG))

    def near(self, ra, dec, arcsec):
        """(distance in arcseconds, key) of the places within `arcsec`, nearest first."""
        reach = arcsec / 3600.0
        rows = range(self._row(dec - math.radians(reach)), self._row(dec + math.radians(reach)) + 1)
        widest = min(abs(dec) + math.radians(reach), math.radians(89.9))
        span = int(math.ceil(reach / math.cos(widest) / self.CELL_DEG)) + 1
        columns = {(self._column(ra) + k) % self.columns for k in range(-min(span, self.columns), min(span, self.columns) + 1)}
        out = []
        for row in rows:
            for column in columns:
                for key, r, d in self.cells.get((row, column), ()):
                    distance = _arcsec(ra, dec, r, d)
                    if distance <= arcsec:
                        out.append((distance, key))
        return sorted(out)


def check_stars(c, path):
    f = StarFile(c)
    for name, bayer, hip, vmag, v_tol, p_tol, ra, dec in read_rows(path):
        ra, dec, hip = math.radians(float(ra)), math.radians(float(dec)), int(hip)
        label = name or bayer
        if hip:
            i = f.first_of_hip.get(hip)
        else:
            found = f.near(ra, dec, float(p_tol))
            i = min(found, key=lambda di: f.v[di[1]])[1] if found else None
        if not c.check(i is not None, 'reference star %s: not in the catalogue' % label):
            continue
        if vmag:
            c.check(abs(f.v[i] - float(vmag)) <= float(v_tol),
                    'reference star %s: V %.2f, published %s' % (label, f.v[i], vmag))
        d = _arcsec(ra, dec, *f.place[i])
        c.check(d <= float(p_tol), 'reference star %s: J2000 place %.2f" from the published one' % (label, d))
        if name:
            c.check(f.names.get(i) == name, 'reference star %s: named %r' % (label, f.names.get(i)))
        if bayer:
            letter, abbrev = bayer.split(' ')
            c.check(f.bayer.get(i) == (letter, ABBREVIATIONS.index(abbrev)),
                    'reference star %s: Bayer letter %r' % (label, f.bayer.get(i)))
    # One star per name, and no star twice: a motionless record beside a moving one of about its
    # brightness is a second copy of one star (as xi UMa and xi Sco were).
    c.check(len(set(f.names.values())) == len(f.names), 'star names: a name on two stars')
    twins = []
    for i in range(len(f.v)):
        if f.v[i] > 6.0:
            break
        if not f.moving[i]:
            twins += [i for d, j in f.near(*f.place[i], 10.0) if j != i and f.moving[j] and abs(f.v[j] - f.v[i]) <= 1.0]
    c.check(not twins, 'naked-eye stars with a motionless copy beside them: %r' % twins[:10])
    c.facts['reference stars checked'] = len(read_rows(path))


def read_designations(path):
    """HIP -> (Flamsteed number or 0, Greek letter with its index or '', constellation)."""
    return {int(hip): (int(flamsteed or 0), bayer, abbrev) for hip, flamsteed, bayer, abbrev in read_rows(path)}


def designation_differences(shipped, published):
    """(HIP, 'F' or 'B') -> (published, shipped) for each published designation the catalogue
    gives otherwise. `shipped` is HIP -> (Flamsteed text or '', Bayer text or ''), as "61 Cyg"
    and "θ1 Ori"; `published` as read_designations gives it."""
    out = {}
    for hip, (flamsteed, bayer, abbrev) in sorted(published.items()):
        got_flamsteed, got_bayer = shipped.get(hip, ('', ''))
        if flamsteed and got_flamsteed != '%d %s' % (flamsteed, abbrev):
            out[(hip, 'F')] = ('%d %s' % (flamsteed, abbrev), got_flamsteed)
        if bayer and got_bayer != '%s %s' % (bayer, abbrev):
            out[(hip, 'B')] = ('%s %s' % (bayer, abbrev), got_bayer)
    return out


def shipped_designations(f):
    """HIP -> (Flamsteed text, Bayer text) on each Hipparcos entry's brightest record."""
    out = {}
    for hip, i in f.first_of_hip.items():
        number, const = f.flamsteed.get(i, (0, None))
        letter, bconst = f.bayer.get(i, ('', None))
        out[hip] = ('%d %s' % (number, ABBREVIATIONS[const]) if number else '',
                    '%s %s' % (letter, ABBREVIATIONS[bconst]) if letter else '')
    return out


def check_designation_list(c, differences, documented):
    """The catalogue's designations against the published list: differences are (HIP, kind) ->
    (published, the catalogue's)."""
    check_listed_differences(
        c, differences, documented, lambda found: found[1] or '-',
        lambda key, found: 'HIP %d %s: %s, published %s' % (*key, found[1] or 'none', found[0]),
        lambda key: 'HIP %d %s' % key, 'star designations unlike the published list')


def check_designations(c, published_path, differences_path, f=None):
    f = f or StarFile(c)
    published = read_designations(published_path)
    documented = {(int(hip), kind): shipped for hip, kind, shipped, _why in read_rows(differences_path)}
    differences = designation_differences(shipped_designations(f), published)
    check_designation_list(c, differences, documented)
    c.facts['published designations the catalogue agrees with'] = (
        sum(bool(fl) + bool(b) for fl, b, _ in published.values()) - len(differences))
    c.facts['published designations the catalogue gives otherwise'] = len(differences)


STAR_LIGHT_LIMIT = 11000     # millimag: the stars a nebula's magnitude is compared with


def star_light(c, f=None):
    """star_light(ra, dec, arcsec) -> [(V, B or None)] of the catalogue's stars to V 11 within
    `arcsec` of a place (radians, J2000). B is None for a star without a colour."""
    f = f or StarFile(c, limit=STAR_LIGHT_LIMIT)
    grid = PlaceGrid([(i, *f.place[i]) for i in range(len(f.v))])

    def light(ra, dec, arcsec):
        return [(f.v[i], f.v[i] + f.bv[i] if f.bv[i] < MOST_BV else None) for _, i in grid.near(ra, dec, arcsec)]
    return light


MOST_BV = 5.0                # a B-V beyond this is the file's "no B magnitude", no colour


# ---------------------------------------------------------------------------- star photometry

PHOTOMETRY_MATCH_ARCSEC = 3.0   # a reference star and the catalogue's record of it (places of pairs differ)
PAIR_ARCSEC = 10.0              # the close pairs whose primary carries the pair's light
V_TOLERANCE = 0.5               # half a magnitude: less than one step of the chart's star discs
BV_TOLERANCE = 0.3              # a third of a magnitude of colour: about one of the chart's tints


def read_photometry_reference(path):
    """(RA, Dec in radians, V, B-V or None, key) of each reference star; the key is its place as
    written. The reference writes 0.00 for the stars it has no colour for (carbon stars among
    them), so a B-V of 0.00 counts as none; its real colours of zero stay as -0.00 and 0.01."""
    return [(math.radians(float(ra)), math.radians(float(dec)), float(vmag), None if bv == '0.00' else float(bv),
             '%s|%s' % (ra, dec)) for ra, dec, vmag, bv in read_rows(path)]


def _own_light(f, i):
    """The V of record i without the light of the companions of its entry within 10" that a
    primary carries: the light of the primary alone (99 where nothing is left)."""
    rest = sum(10.0 ** (-0.4 * f.v[j]) for _, j in f.near(*f.place[i], PAIR_ARCSEC)
               if j != i and f.hip[i] and f.hip[j] == f.hip[i])
    total = 10.0 ** (-0.4 * f.v[i])
    return -2.5 * math.log10(total - rest) if total > rest else 99.0


def photometry_differences(f, reference_stars):
    """(reference key, 'V', 'B-V' or 'place') -> (the catalogue's value, the reference's, HIP) for
    each reference star whose light the catalogue shows otherwise.

    The catalogue's record of a reference star is the one within 3" nearest it in V; where that
    record is a component, its entry's brightest record within 10" also counts, which carries the
    light of the close pair (the reference gives some pairs their combined light), and a primary
    counts with its own light too (the reference gives others their primary's). The V differs
    beyond 0.5 mag, or the B-V beyond 0.3 where both give one; 'place' is a reference star with
    no record within 3". `f` is a StarFile that reaches fainter than any reference star."""
    out = {}
    for ra, dec, vmag, bv, key in reference_stars:
        near = [i for _, i in f.near(ra, dec, PHOTOMETRY_MATCH_ARCSEC)]
        if not near:
            out[(key, 'place')] = ('-', '%.2f' % vmag, 0)
            continue
        candidates = list(near)
        for i in near:
            p = f.first_of_hip.get(f.hip[i]) if f.hip[i] else None
            if p is not None and p != i and _arcsec(*f.place[i], *f.place[p]) <= PAIR_ARCSEC:
                candidates.append(p)
        best = min(candidates, key=lambda i: (abs(f.v[i] - vmag), _arcsec(ra, dec, *f.place[i])))
        if abs(f.v[best] - vmag) > V_TOLERANCE:
            if not any(abs(_own_light(f, i) - vmag) <= V_TOLERANCE for i in candidates):
                out[(key, 'V')] = ('%.2f' % f.v[best], '%.2f' % vmag, f.hip[best])
        elif bv is not None and f.has_colour[best] and abs(f.bv[best] - bv) > BV_TOLERANCE:
            out[(key, 'B-V')] = ('%.2f' % f.bv[best], '%.2f' % bv, f.hip[best])
    return out


def check_photometry_list(c, differences, documented):
    """The catalogue's light against the Hipparcos reference: differences are (key, kind) -> (the
    catalogue's value, the reference's, HIP)."""
    check_listed_differences(
        c, differences, documented, lambda found: found[0],
        lambda key, found: '%s %s: %s, reference %s (HIP %d)' % (*key, *found),
        lambda key: '%s %s' % key, 'star photometry differences from the Hipparcos reference')


def _documented_photometry(path, tycho):
    """(place key, kind) -> the catalogue's value of the listed photometry differences: those from
    the Tycho reference (kind TYCHO_V) where `tycho`, else those from the Hipparcos reference."""
    return {('%s|%s' % (ra, dec), kind): shipped for ra, dec, kind, shipped, *_ in read_rows(path)
            if (kind == TYCHO_V) == tycho}


def check_photometry(c, reference_path, differences_path, f=None):
    f = f or StarFile(c, limit=12500)
    reference_stars = read_photometry_reference(reference_path)
    documented = _documented_photometry(differences_path, tycho=False)
    differences = photometry_differences(f, reference_stars)
    check_photometry_list(c, differences, documented)
    c.facts['reference stars brighter than V 8'] = len(reference_stars)
    c.facts['reference stars whose light the catalogue shows otherwise'] = len(differences)
    theta1_ori_a = f.first_of_hip.get(26220)
    if theta1_ori_a is not None:
        c.facts['theta1 Ori A V'] = '%.2f' % f.v[theta1_ori_a]


# ---------------------------------------------------------------------------- companions

TYCHO_MATCH_ARCSEC = 2.0        # a Tycho star and the catalogue's record of it
TYCHO_V_TOLERANCE = 0.3         # the converter's rule: a record without a Hipparcos number departing
                                # further from its Tycho star's V takes the Tycho photometry
TYCHO_V = 'Tycho V'             # the kind of a difference from tycho_photometry.txt in the differences list


def read_tycho_reference(path):
    """(places, V, key) of each star of the Tycho reference: places are the place the KStars file
    writes and that place moved 8.75 years on (most are written for J2000.0, some for J1991.25),
    in radians; V is Johnson V from V_T and B_T - V_T; the key is the place as written."""
    out = []
    for ra, dec, pm_ra, pm_dec, vt, bt_vt in read_rows(path):
        a, d = math.radians(float(ra)), math.radians(float(dec))
        moved_dec = d + float(pm_dec) * astro.ARCSEC / 1000.0 * YEARS
        moved_ra = a + float(pm_ra) * astro.ARCSEC / 1000.0 * YEARS / max(math.cos(moved_dec), 1e-9)
        out.append((((a, d), (moved_ra, moved_dec)), stars.tycho_johnson(float(vt), float(bt_vt))[0],
                    '%s|%s' % (ra, dec)))
    return out


def companion_photometry_differences(f, tycho_stars):
    """(reference key, 'Tycho V') -> (the catalogue's V, the Tycho V, 0) for each star of the Tycho
    reference whose record has no Hipparcos number and shows a V more than 0.3 from the star's
    Tycho V: a companion of a Hipparcos star with other light than the star at its place (a
    double-star list's estimate). The record is the one within 2" of the star nearest in V, so
    that of a pair closer than Tycho resolves the component carrying the measured light counts;
    where that is a Hipparcos star, the Hipparcos reference judges it. `f` is a StarFile that
    reaches fainter than any Tycho star, `tycho_stars` read_tycho_reference's."""
    out = {}
    for places, vmag, key in tycho_stars:
        near = {}
        for ra, dec in places:
            for d, i in f.near(ra, dec, TYCHO_MATCH_ARCSEC):
                near[i] = min(d, near.get(i, d))
        if not near:
            continue
        best = min(near, key=lambda i: (abs(f.v[i] - vmag), near[i]))
        if not f.hip[best] and abs(f.v[best] - vmag) > TYCHO_V_TOLERANCE + 1e-9:
            out[(key, TYCHO_V)] = ('%.2f' % f.v[best], '%.2f' % vmag, 0)
    return out


def companions_with_their_primarys_hd(f):
    """Readable findings of records without a Hipparcos number that carry an HD number a
    Hipparcos entry carries: the KStars catalogue lists lambda Ari B, 37" from lambda Ari (HIP
    9153), under lambda Ari's HD 11973, which on the companion reads as the primary, and a search
    for the number finds two stars. (The records of one Hipparcos entry share its number.)"""
    of_entry = {}
    for h, d in zip(f.hip, f.hd):
        if h and d > 0:
            of_entry.setdefault(d, h)
    out = []
    for i, (h, d) in enumerate(zip(f.hip, f.hd)):
        if not h and d > 0 and d in of_entry:
            out.append('HD %d on record %d, the number of HIP %d' % (d, i, of_entry[d]))
    return out


def check_companion_list(c, differences, documented, shared):
    """The records without a Hipparcos number against the Tycho reference: differences are (key,
    'Tycho V') -> (the catalogue's V, the Tycho V, 0), `documented` the listed ones with the
    catalogue's value, `shared` companions_with_their_primarys_hd's findings."""
    check_listed_differences(
        c, differences, documented, lambda found: found[0],
        lambda key, found: '%s %s: %s, Tycho %s' % (*key, found[0], found[1]),
        lambda key: '%s %s' % key, 'photometry differences of stars without a Hipparcos number from Tycho')
    c.check(not shared, 'records without a Hipparcos number that carry a Hipparcos entry\'s HD number: %d (%s)'
            % (len(shared), '; '.join(shared[:10])))


def check_companions(c, tycho_path, differences_path, f=None):
    """The records without a Hipparcos number against the Tycho reference (differences listed with
    their reason in the star photometry differences, kind 'Tycho V'), and no such record with a
    Hipparcos entry's HD number."""
    f = f or StarFile(c, limit=12500)
    tycho_stars = read_tycho_reference(tycho_path)
    documented = _documented_photometry(differences_path, tycho=True)
    differences = companion_photometry_differences(f, tycho_stars)
    check_companion_list(c, differences, documented, companions_with_their_primarys_hd(f))
    c.facts['Tycho reference stars without a Hipparcos star'] = len(tycho_stars)
    c.facts['Tycho reference stars whose light a record without a Hipparcos number shows otherwise'] = len(differences)


# ---------------------------------------------------------------------------- bright records and systems

BRIGHT_RECORD_V = 6.6           # the naked-eye stars: each is a Hipparcos star, an HD star or a known companion
BRIGHT_MATCH_MAG = 0.5          # a reference star within 3" and this close in V is the record's star
LISTED_PLACE_ARCSEC = 1.0       # a listed record and the catalogue's record of it
SYSTEM_LIGHT_ARCSEC = 20.0      # the records of one Hipparcos entry lie this close to its place
SAME_V = 0.005                  # two magnitudes written to 0.01 that are one value


def bright_records_without_a_star(f, reference_stars):
    """(RA, Dec in degrees at J2000.0, V) of each record to V 6.6 that has neither a Hipparcos nor
    an HD number and matches no star of the Hipparcos and Tycho reference (within 3" and 0.5 mag):
    a star this bright is one of those or a companion that a double-star catalogue gives.
    `f` is a StarFile, `reference_stars` read_photometry_reference's."""
    grid = PlaceGrid([(k, s[0], s[1]) for k, s in enumerate(reference_stars)])
    out = []
    for i, v in enumerate(f.v):
        if v > BRIGHT_RECORD_V + 1e-9:
            break
        if f.hip[i] or (i < len(f.hd) and f.hd[i] > 0):
            continue
        near = grid.near(*f.place[i], PHOTOMETRY_MATCH_ARCSEC)
        if any(abs(reference_stars[k][2] - v) <= BRIGHT_MATCH_MAG for _, k in near):
            continue
        out.append((math.degrees(f.place[i][0]), math.degrees(f.place[i][1]), v))
    return out


def check_bright_record_list(c, found, documented):
    """Every bright record without a star is listed with its reason, and every listed one is
    still in the catalogue. `found` as bright_records_without_a_star gives them, `documented`
    (RA, Dec in degrees, V) of the list's rows."""
    def same(a, b):
        return (_arcsec(math.radians(a[0]), math.radians(a[1]), math.radians(b[0]), math.radians(b[1]))
                <= LISTED_PLACE_ARCSEC and abs(a[2] - b[2]) <= SAME_V)

    def label(record):
        return 'V %.2f at %.4f %+.4f' % (record[2], record[0], record[1])
    unlisted = [label(r) for r in found if not any(same(r, d) for d in documented)]
    gone = [label(d) for d in documented if not any(same(r, d) for r in found)]
    c.check(not unlisted, 'records to V 6.6 without a Hipparcos or HD number or reference star, not listed: %d (%s)'
            % (len(unlisted), '; '.join(unlisted[:10])))
    c.check(not gone, 'listed bright records without a star that are no longer such: %d (%s)'
            % (len(gone), '; '.join(gone[:10])))


def components_with_their_systems_light(f, reference_stars):
    """Readable findings of Hipparcos entries two of whose records show the light that the
    reference gives the entry (V within 0.005): an entry's light is one star's, or a close
    pair's on its primary, and a component 11" away (p Eri B, V 5.87) that shows it as well
    (p Eri A's 5.76) carries its system's light. The entry is the one of the catalogue's records
    within 3" of the reference star; its records are those within 20" of the reference place."""
    out = []
    for ra, dec, vmag, _, key in reference_stars:
        near = f.near(ra, dec, SYSTEM_LIGHT_ARCSEC)
        entries = {f.hip[i] for d, i in near if d <= PHOTOMETRY_MATCH_ARCSEC and f.hip[i]}
        for hip in sorted(entries):
            showing = [i for _, i in near if f.hip[i] == hip and abs(f.v[i] - vmag) <= SAME_V]
            if len(showing) > 1:
                out.append('HIP %d: %d records of V %.2f (%s)' % (hip, len(showing), vmag, key))
    return out


def check_bright_records(c, reference_path, list_path, f=None):
    f = f or StarFile(c, limit=12500)
    reference_stars = read_photometry_reference(reference_path)
    documented = [(float(ra), float(dec), float(v)) for ra, dec, v, _why in read_rows(list_path)]
    found = bright_records_without_a_star(f, reference_stars)
    check_bright_record_list(c, found, documented)
    c.facts['records to V 6.6 without a Hipparcos or HD number, listed'] = len(found)
    twice = components_with_their_systems_light(f, reference_stars)
    c.check(not twice, 'components that show their system\'s light beside the record that carries it: %d (%s)'
            % (len(twice), '; '.join(twice[:10])))


NUCLEUS_ARCSEC = 10.0
FOREGROUND_ARCSEC = 3.0
CROWD_LIMIT_ARCSEC = 1800.0
CORE_ARCSEC = 120.0
CENTRED_TYPES = frozenset((5, 6, 9, 12, 17, 20))     # galaxies, quasars, globular clusters (also in galaxies)


def stars_on_centres(stars_near, objects, foreground):
    """What the star catalogue holds of the light of galaxies and globular clusters: stars without
    a Hipparcos number brighter than V 11 within 10" of an object's centre, but for the published
    foreground stars (`foreground`: places (ra, dec), within 3"), and inside an object up to 1
    degree across, or within 2' of a larger one's centre, such stars without a star's colour
    (B-V the source's no-colour 0.004, or redder than 2).

    `stars_near(ra, dec, arcsec)` gives (distance, V, HIP, B-V, ra, dec) of the stars within
    `arcsec`; `objects` are (label, ra, dec, radius in arcseconds). Returns readable findings."""
    found = []
    for label, ra, dec, radius in objects:
        reach = max(radius if radius <= CROWD_LIMIT_ARCSEC else CORE_ARCSEC, NUCLEUS_ARCSEC)
        for d, v, hip, bv, star_ra, star_dec in stars_near(ra, dec, reach):
            if hip or v >= 11.0:
                continue
            if d <= NUCLEUS_ARCSEC:
                if not any(_arcsec(star_ra, star_dec, *place) <= FOREGROUND_ARCSEC for place in foreground):
                    found.append('%s: V %.2f %.1f" from the centre' % (label, v, d))
            elif abs(bv - NO_COLOUR_BV) <= 0.0015 or bv > REDDEST_BV:
                found.append('%s: V %.2f B-V %.2f %.0f" from the centre' % (label, v, bv, d))
    return found


NO_COLOUR_BV = 0.004
REDDEST_BV = 2.0


def deep_sky_centres(c):
    """(label, ra, dec, radius in arcseconds) of the galaxies, quasars and globular clusters of
    the deep-sky file; the radius is half the larger axis."""
    data = c.read('Deep-Sky Objects/Deep-Sky Objects.dat')
    scale = {b's': 1.0, b'm': 60.0, b'd': 3600.0}
    out = []
    for i in range(struct.unpack_from('<i', data)[0]):
        r = struct.unpack_from('<8shhhchchb', data, 4 + 218 * i)
        if r[8] not in CENTRED_TYPES:
            continue
        axes = [value / 10.0 * scale.get(unit, 60.0) for value, unit in ((r[3], r[4]), (r[5], r[6])) if value > 0]
        out.append((read_fixed_text(data, 4 + 218 * i + 180, 19), *unpack_radec(r[0]), max(axes, default=0.0) / 2.0))
    return out


def check_stars_on_centres(c, foreground_path, f=None):
    f = f or StarFile(c, limit=11000)
    foreground = [(math.radians(float(ra)), math.radians(float(dec))) for ra, dec, *_ in read_rows(foreground_path)]
    for ra, dec in foreground:
        c.check(any(f.hip[i] == 0 for _, i in f.near(ra, dec, FOREGROUND_ARCSEC)),
                'foreground star at %.5f %.5f: not in the catalogue' % (math.degrees(ra), math.degrees(dec)))

    grid = PlaceGrid([(i, *f.place[i]) for i in range(len(f.v)) if not f.hip[i] and f.v[i] < 11.0])

    def near(ra, dec, arcsec):
        return [(d, f.v[i], f.hip[i], f.bv[i], *f.place[i]) for d, i in grid.near(ra, dec, arcsec)]
    found = stars_on_centres(near, deep_sky_centres(c), foreground)
    c.check(not found, 'stars on galaxies and globular clusters that are their light: %d (%s)'
            % (len(found), '; '.join(found[:10])))


def check_deep_sky(c, path, light=None):
    """`light`: star_light's, for the nebulae's magnitudes; None leaves them unchecked."""
    data = c.read('Deep-Sky Objects/Deep-Sky Objects.dat')
    count = struct.unpack_from('<i', data)[0]
    names = dict(read_name_list(c.read('Deep-Sky Objects/Names.txt')))
    holders = collections.defaultdict(list)
    for i in range(count):
        for offset in (180, 199):
            text = read_fixed_text(data, 4 + 218 * i + offset, 19)
            if text:
                holders[text].append(i)
    for designation, types, common, vmag, v_tol, p_tol, ra, dec in read_rows(path):
        found = holders.get(designation, [])
        if not c.check(len(found) == 1, 'reference object %s: on %d records' % (designation, len(found))):
            continue
        i = found[0]
        r = struct.unpack_from('<8shhhchchb', data, 4 + 218 * i)
        mag, kind = r[1], r[8]
        c.check(str(kind) in types.split('/'), 'reference object %s: type %d, expected %s' % (designation, kind, types))
        if common.startswith('~'):
            c.check(names.get(i) not in common[1:].split('/'),
                    'reference object %s: named %r, a name it does not bear' % (designation, names.get(i)))
        elif common:
            c.check(names.get(i) in common.split('/'), 'reference object %s: named %r' % (designation, names.get(i)))
        if vmag == 'none':
            c.check(mag >= 1000, 'reference object %s: a magnitude %.1f' % (designation, mag / 10.0))
        elif vmag != '-':
            c.check(mag < 1000 and abs(mag / 10.0 - float(vmag)) <= float(v_tol),
                    'reference object %s: magnitude %.1f, published %s' % (designation, mag / 10.0, vmag))
        d = _arcsec(math.radians(float(ra)), math.radians(float(dec)), *unpack_radec(data, 4 + 218 * i)) / 60.0
        c.check(d <= float(p_tol), "reference object %s: %.1f' from the published place" % (designation, d))
    numbers = [t for t in holders if re.match(r'^(NGC|IC) \d+[A-Z]*$', t)]
    c.check(all(len(holders[t]) == 1 for t in numbers), 'NGC/IC numbers on two records: %r'
            % [t for t in numbers if len(holders[t]) > 1][:10])
    openngc = read_openngc_reference(os.path.join(os.path.dirname(path), 'openngc.txt'))
    paired = {d for e in openngc.values() for d in [e.designation] + e.twins if e.twins}
    absent = ['NGC %d' % n for n in range(1, 7841)] + ['IC %d' % n for n in range(1, 5387)]
    absent = [t for t in absent if t not in holders]
    unpaired = [t for t in absent if t not in paired]
    c.check(len(unpaired) <= 25, 'NGC/IC numbers absent: %d' % len(unpaired))
    c.check(len(set(names.values())) == len(names), 'deep-sky names: a name on two objects')
    c.facts['NGC/IC numbers absent'] = len(unpaired)
    c.facts['NGC/IC duplicate numbers left out'] = len(absent) - len(unpaired)
    records = [dsorecord.RECORD.unpack_from(data, 4 + dsorecord.RECORD.size * i) for i in range(count)]
    check_globular_shapes(c, records, openngc)
    check_galaxy_numbers(c, records, openngc)
    check_one_record_per_object(c, records, openngc)
    seconds = second.load(os.path.dirname(path), None, openngc)
    differences = openngc_differences(records, openngc, seconds)
    check_openngc_list(c, differences, read_differences(os.path.join(os.path.dirname(path), 'openngc_differences.txt')))
    check_j_magnitudes(c, records, openngc)
    check_galaxy_light(c, records, openngc, seconds)
    check_galaxy_sizes(c, records, openngc, seconds)
    check_galaxy_angles_and_classes(c, records, openngc, seconds)
    check_central_stars(c, records, openngc)
    c.facts['deep-sky differences from OpenNGC'] = len(differences)
    if light is not None:
        check_nebula_magnitudes(c, records, light)


class OpenNgcEntry:
    """One line of the OpenNGC reference: designation, KStars type, place (radians), axes (arcmin, 0
    when not given), the objects a duplicate entry repeats, position angle (degrees), B, V and J
    magnitudes (None when not given) and, for an addendum entry, the other designations the
    catalogue may write for it."""

    def __init__(self, designation, ktype, ra, dec, major, minor, twins, angle=None, bmag=None, vmag=None, jmag=None,
                 aliases=(), hubble='', cstar_vmag=None):
        self.designation, self.ktype, self.ra, self.dec = designation, ktype, ra, dec
        self.major, self.minor, self.twins = major, minor, twins
        self.angle, self.bmag, self.vmag, self.jmag, self.aliases = angle, bmag, vmag, jmag, list(aliases)
        self.hubble, self.cstar_vmag = hubble, cstar_vmag

    def values(self):
        """openngc.Values, with the visual magnitude V, else B."""
        return openngc.Values(self.ktype, self.vmag if self.vmag is not None else self.bmag, self.major, self.minor,
                              self.angle, self.vmag, self.bmag, self.jmag)


def read_openngc_reference(path):
    def magnitude(text):
        return float(text) if text else None
    out = {}
    for designation, ktype, ra, dec, major, minor, angle, bmag, vmag, jmag, twins, aliases, hubble, cstar in read_rows(path):
        out[designation] = OpenNgcEntry(designation, int(ktype), math.radians(float(ra)), math.radians(float(dec)),
                                        float(major or 0), float(minor or 0), twins.split(',') if twins else [],
                                        int(angle) if angle else None, magnitude(bmag), magnitude(vmag),
                                        magnitude(jmag), aliases.split(',') if aliases else (), hubble,
                                        magnitude(cstar))
    return out


def aliases_of(entries):
    """Designation the catalogue may write -> the addendum entry's designation."""
    return {alias: e.designation for e in entries.values() for alias in e.aliases}


GLOBULAR_TYPES = (6, 9, 12, 20)       # globular clusters, in other galaxies and in the Clouds
GALAXY_TYPE, PLANETARY_TYPE = 5, 16
OPENNGC_GLOBULAR, OPENNGC_GALAXY, OPENNGC_QUASAR = 4, 8, 16
OPENNGC_GALAXY_PAIR = openngc.OPENNGC_GALAXY_PAIR


def _designations(r):
    return dsorecord.record_designations(r)


def _axes(r):
    return dsorecord.axis_arcmin(r[3], r[4]), dsorecord.axis_arcmin(r[5], r[6])


def check_globular_shapes(c, records, openngc):
    """A globular cluster is round (no minor axis, or one as long as the major) unless OpenNGC
    gives it an elongation, and then not more elongated than OpenNGC's (0.05 of the ratio for the
    rounding of the axes)."""
    wrong = []
    for r in records:
        if r[8] not in GLOBULAR_TYPES:
            continue
        major, minor = _axes(r)
        if not 0 < minor < major:
            continue
        given = [e for e in map(openngc.get, _designations(r)) if e is not None and 0 < e.minor < e.major]
        if not any(minor / major >= e.minor / e.major - 0.05 for e in given):
            wrong.append("%s %.2f' x %.2f'" % (_designations(r)[0], major, minor))
    c.check(not wrong, 'elongated globular clusters that OpenNGC gives round: %d (%s)' % (len(wrong), '; '.join(wrong[:10])))


def check_galaxy_numbers(c, records, openngc):
    """Every galaxy or quasar record's NGC/IC number stands within its size (its own or OpenNGC's,
    at least 2') of OpenNGC's place for the number, and a record typed quasar is none that OpenNGC
    calls a galaxy."""
    far, quasars = [], []
    for r in records:
        if r[8] not in (5, 17):
            continue
        major = _axes(r)[0]
        ra, dec = unpack_radec(r[0])
        for designation in _designations(r):
            e = openngc.get(designation)
            if e is None or e.ktype == 255:
                continue
            d = _arcsec(ra, dec, e.ra, e.dec) / 60.0
            if d > max(2.0, major, e.major):
                far.append("%s %.1f'" % (designation, d))
            if r[8] == 17 and e.ktype in (OPENNGC_GALAXY, OPENNGC_GALAXY_PAIR):
                quasars.append(designation)
    c.check(not far, "galaxy numbers far from OpenNGC's place: %d (%s)" % (len(far), '; '.join(far[:10])))
    c.check(not quasars, 'galaxies typed quasars: %d (%s)' % (len(quasars), '; '.join(quasars[:10])))


def check_one_record_per_object(c, records, openngc):
    """No object stands on two records: no two records of real objects (not typed Nonexistent) at
    one place (within 2', or half the smaller one's size) carry a duplicate entry of OpenNGC and an
    entry at its place."""
    holder = {}
    for i, r in enumerate(records):
        if r[8] != 14:
            for designation in _designations(r):
                holder[designation] = i
    twice = []
    for e in openngc.values():
        for twin in e.twins:
            i, j = holder.get(e.designation), holder.get(twin)
            if i is None or j is None or i == j:
                continue
            a, b = records[i], records[j]
            d = _arcsec(*unpack_radec(a[0]), *unpack_radec(b[0])) / 60.0
            if d <= max(2.0, min(_axes(a)[0], _axes(b)[0]) / 2.0):
                twice.append('%s and %s' % (e.designation, twin))
    c.check(not twice, 'objects on two records: %d (%s)' % (len(twice), '; '.join(twice[:10])))


def _duplicate(r):
    """Whether a record is a duplicate entry, standing for another record."""
    return r[8] == 14 and r[9].split(b'\0', 1)[0] == b'Duplicate'


def compared_records(records, entries):
    """(record, designation of OpenNGC's entry it is compared with) for every record that has one.
    Duplicate entries stand for another record and are not compared."""
    shown = {d for r in records if not _duplicate(r) for d in _designations(r)}
    aliases = aliases_of(entries)
    for r in records:
        if not _duplicate(r):
            found = openngc.compared_entry(_designations(r), entries, shown, aliases)
            if found is not None:
                yield r, found


def openngc_differences(records, entries, seconds=None):
    """(first designation, field) -> (the record's value as the differences file writes it, the
    OpenNGC designation and value) for every NGC and IC record, and every record of an object of
    the addendum, that differs from OpenNGC's entry beyond the tolerances of openngc.py; with
    `seconds` (second.SecondSources), those that the Revised NGC/IC's axes decide too (a size both
    references refute, a shape where OpenNGC gives none)."""
    out = {}
    for r, found in compared_records(records, entries):
        revised = seconds.revised_axes(_designations(r)) if seconds is not None else None
        rc3_angle = seconds.rc3_angle(_designations(r)) if seconds is not None else None
        revised_angle = seconds.revised_angle(_designations(r)) if seconds is not None else None
        for field, ours, theirs in openngc.differences(dsorecord.record_values(r), entries[found].values(), revised,
                                                       rc3_angle, revised_angle):
            out[(_designations(r)[0], field)] = (openngc.ours_text(field, ours),
                                                 '%s %s' % (found, openngc.theirs_text(field, theirs)))
    return out


def j_magnitudes_shown(records, entries):
    """Records that show OpenNGC's J magnitude, near infrared, as their visual one: the J within
    0.05 where the record agrees with neither V nor B (openngc.j_magnitude_taken)."""
    out = []
    for r, found in compared_records(records, entries):
        e = entries[found]
        if openngc.j_magnitude_taken(dsorecord.record_values(r), e.values()):
            out.append('%s %.1f (%s J %s, %s)' % (_designations(r)[0], r[1] / 10.0, found, e.jmag,
                                                  openngc.magnitudes_text(e.values()) or 'no V or B'))
    return out


def check_j_magnitudes(c, records, entries):
    found = j_magnitudes_shown(records, entries)
    c.check(not found, 'J magnitudes shown as visual: %d (%s)' % (len(found), '; '.join(found[:12])))


def galaxies_brighter_than_references(records, entries, seconds):
    """Galaxy records whose magnitude every reference puts far fainter (openngc.brighter_than_references):
    OpenNGC's entry and the Revised NGC/IC's row of the same galaxy (`seconds`, a second.SecondSources)."""
    out = []
    for r, found in compared_records(records, entries):
        if r[8] != openngc.GALAXY_TYPE:
            continue
        why = openngc.brighter_than_references(dsorecord.record_values(r).magnitude, entries[found].values(),
                                                 seconds.revised_magnitudes(_designations(r)))
        if why:
            out.append('%s %.1f, %s' % (_designations(r)[0], r[1] / 10.0, why))
    return out


def galaxy_sizes_both_references_refute(records, entries, seconds):
    """Galaxy records of a size that a second source refutes where it supports OpenNGC's
    (second.SecondSources.size_refuted), but for the entries of pairs and triplets."""
    out = []
    for r, found in compared_records(records, entries):
        e = entries[found]
        if r[8] != openngc.GALAXY_TYPE or e.ktype == OPENNGC_GALAXY_PAIR or e.major <= 0:
            continue
        major = dsorecord.record_values(r).major
        why = seconds.size_refuted(_designations(r), major, dsorecord.stored_arcmin(e.major))
        if why:
            out.append("%s %s' (OpenNGC %s', %s)" % (_designations(r)[0], openngc.number_text(major),
                                                      openngc.number_text(e.major), why))
    return out


def galaxy_sizes_third_sources_refute(records, entries, seconds):
    """(galaxy records whose size a third source and the Revised NGC/IC together refute, those a
    rule judges with RC3 that rc3.txt has no line for). Refuted: the Revised NGC/IC gives more than
    second.REFUTED_FACTOR times OpenNGC's D25 and the record's and a third source agrees with it
    (NGC 4395 4.2' where RC3 and the Revised NGC/IC give 13.2'); a galaxy of a pair's entry more
    than 1.5 from the Revised NGC/IC's where a third source supports the Revised NGC/IC's and not
    the record's, or where one agrees with it as galaxies' sizes agree and not with the record's
    (second.SecondSources.pair_galaxy_size). Judged with RC3: those two, and a size both
    references refute on one side."""
    refuted, unsearched = [], []
    for r, found in compared_records(records, entries):
        e = entries[found]
        if r[8] != openngc.GALAXY_TYPE or e.ktype not in (OPENNGC_GALAXY, OPENNGC_GALAXY_PAIR):
            continue
        names = _designations(r)
        revised = seconds.revised_axes(names)
        major = dsorecord.record_values(r).major
        if not revised or major <= 0:
            continue
        pair = e.ktype == OPENNGC_GALAXY_PAIR
        theirs = dsorecord.stored_arcmin(e.major) if e.major > 0 else 0.0
        over = not pair and theirs > 0 and revised[0] > second.REFUTED_FACTOR * max(theirs, major)
        pair_far = pair and openngc.far_from_revised(major, revised[0])
        one_side = not pair and openngc.one_side(major, e.major, revised[0])
        if (over or pair_far or one_side) and not seconds.rc3_searched(names):
            unsearched.append(names[0])
        third = seconds.third_sizes(names)
        pair_size = seconds.pair_galaxy_size(names, major, revised[0]) if pair_far else None
        if over and any(second.supports(t[0], revised[0]) for t in third):
            refuted.append("%s %s' (OpenNGC %s', the Revised NGC/IC %s', %s)" % (
                names[0], openngc.number_text(major), openngc.number_text(theirs), openngc.number_text(revised[0]),
                '; '.join(t[3] for t in third if second.supports(t[0], revised[0]))))
        elif pair_size is not None:
            refuted.append("%s %s' (a pair's entry; the Revised NGC/IC %s', %s)" % (
                names[0], openngc.number_text(major), openngc.number_text(revised[0]), pair_size[1][3]))
    return refuted, unsearched


def galaxy_shapes_second_sources_refute(records, entries, seconds):
    """Galaxy records whose axis ratio agrees with OpenNGC's but that the Revised NGC/IC and another
    second source, agreeing, both refute, where OpenNGC's lies nearer them (second.ratio_refuted)."""
    out = []
    for r, found in compared_records(records, entries):
        e = entries[found]
        if r[8] != openngc.GALAXY_TYPE:
            continue
        names = _designations(r)
        values = dsorecord.record_values(r)
        reference = openngc.shape_reference(e.values(), seconds.revised_axes(names))
        if values.major <= 0 or reference is None or reference[1] != 'OpenNGC':
            continue
        ratio = openngc.axis_ratio(values.major, values.minor)
        stored = openngc.axis_ratio(values.major, dsorecord.stored_arcmin(values.major * reference[0]))
        if abs(ratio - stored) < 1e-9 or not openngc.shape_agrees(ratio, reference[0]):
            continue        # OpenNGC's ratio as the record stores it, or a difference the list holds
        why = second.ratio_refuted(ratio, reference[0], seconds.ratios(names))
        if why:
            out.append('%s ratio %s (OpenNGC %s; %s)' % (names[0], openngc.number_text(ratio),
                                                        openngc.number_text(reference[0]), why))
    return out


def check_galaxy_sizes(c, records, entries, seconds):
    found = galaxy_sizes_both_references_refute(records, entries, seconds)
    c.check(not found, 'galaxy sizes OpenNGC and a second source refute: %d (%s)' % (len(found), '; '.join(found[:12])))
    refuted, unsearched = galaxy_sizes_third_sources_refute(records, entries, seconds)
    c.check(not refuted, 'galaxy sizes the Revised NGC/IC and a third source refute: %d (%s)'
            % (len(refuted), '; '.join(refuted[:12])))
    c.check(not unsearched, 'galaxies to judge with RC3 that %s has no line for: %d (%s)'
            % (second.RC3, len(unsearched), '; '.join(unsearched[:12])))
    shapes = galaxy_shapes_second_sources_refute(records, entries, seconds)
    c.check(not shapes, 'galaxy shapes two second sources refute: %d (%s)' % (len(shapes), '; '.join(shapes[:12])))


def _class_text(r):
    return r[9].split(b'\0', 1)[0].decode('ascii').strip()


def galaxy_angles_and_classes_refused(records, entries, seconds):
    """(what is refused, galaxies a rule judges that rc3.txt has no line for) of the galaxies'
    position angles and classifications: a bare number as classification; a classification of
    another family than OpenNGC's (galaxies.family_conflict) unless RC3's type names the record's
    and not OpenNGC's; a position angle of exactly 0 that neither OpenNGC (where it has the galaxy)
    nor RC3 confirms. The angles held to OpenNGC's are openngc_differences'; a galaxy whose angle or
    family those rules judge with RC3 must have its line in rc3.txt."""
    refused, unsearched = [], []
    compared = {id(r): found for r, found in compared_records(records, entries)}
    for r in records:
        if r[8] != GALAXY_TYPE:
            continue
        names = _designations(r)
        label = names[0] if names else '?'
        text = _class_text(r)
        found = compared.get(id(r))
        e = entries.get(found) if found is not None else None
        hubble = e.hubble if e is not None and e.ktype in (OPENNGC_GALAXY, OPENNGC_GALAXY_PAIR) else ''
        if galaxies.bare_number(text):
            refused.append('%s classified %r, a bare number' % (label, text))
        elif galaxies.type_fragment(text):
            refused.append('%s classified %r, no type' % (label, text))
        elif galaxies.cut_class(text):
            refused.append('%s classified %r, a text cut at the end of its field' % (label, text))
        elif not text and galaxies.hubble_agreed(hubble, names, seconds):
            refused.append('%s without a classification, OpenNGC %r' % (label, hubble))
        if galaxies.family_conflict(text, hubble):
            if galaxies.CLUSTER in galaxies.families(text) or not seconds.rc3_searched(names):
                (refused if galaxies.CLUSTER in galaxies.families(text) else unsearched).append(
                    '%s classified %r, OpenNGC %r' % (label, text, hubble))
            else:
                family = galaxies.rc3_family(names, seconds)
                if family not in galaxies.families(text) or family in galaxies.families(hubble):
                    refused.append("%s classified %r, OpenNGC %r, RC3's type %s" % (label, text, hubble, family))
        values = dsorecord.record_values(r)
        pair = e is not None and e.ktype == OPENNGC_GALAXY_PAIR
        theirs = e.angle if e is not None and not pair else None
        if values.angle == 0 and 0 < values.minor < values.major and names:
            if not seconds.rc3_searched(names):
                if theirs is None or not openngc.angle_between(0, theirs) <= openngc.ANGLE_TOLERANCE_DEG:
                    unsearched.append('%s at 0' % label)
            elif (e is None or pair) and openngc.zero_unconfirmed(values, (seconds.rc3_angle(names),)):
                refused.append("%s at 0, which RC3 does not confirm" % label)
        if (e is not None and not pair and theirs is not None and e.major > 0 and openngc.drawn_elongated(values)
                and openngc.turned_away(values, theirs)
                and not seconds.rc3_searched(names)):
            unsearched.append("%s at %s, OpenNGC's %d" % (label, values.angle, theirs))
    return refused, unsearched


def other_classes_refused(records):
    """The classifications of the records that are no galaxies that the converter's rule refuses
    (deepsky.settle_other_classes): a catalogue's number or letter classes ("3, 3, 3", "I, BR"), which
    the notes give in words, a galaxy's type on a star cluster, a piece of a class ("Ip..."), and a
    text cut at the end of its field."""
    refused = []
    for r in records:
        text = _class_text(r)
        if r[8] == GALAXY_TYPE or not text:
            continue
        label = (_designations(r) or ['?'])[0]
        found = deepsky.catalogue_classes(text, r[8])
        if found is not None and found[1] and ' '.join(found[0]) != text:
            refused.append('%s classified %r, a catalogue\'s classes' % (label, text))
        elif text.endswith('...') or (r[8] in deepsky.STAR_CLUSTER_TYPES | set(dsorecord.GLOBULARS)
                                      and deepsky.GALAXY_TYPE_TEXT.fullmatch(text)):
            refused.append('%s classified %r, a galaxy\'s type or a piece of a class' % (label, text))
        elif galaxies.cut_class(text):
            refused.append('%s classified %r, a text cut at the end of its field' % (label, text))
    return refused


def check_galaxy_angles_and_classes(c, records, entries, seconds):
    others = other_classes_refused(records)
    c.check(not others, 'classifications refused: %d (%s)' % (len(others), '; '.join(others[:12])))
    refused, unsearched = galaxy_angles_and_classes_refused(records, entries, seconds)
    c.check(not refused, 'galaxy classifications and angles refused: %d (%s)' % (len(refused), '; '.join(refused[:12])))
    c.check(not unsearched, 'galaxy angles and classifications to judge with RC3 that %s has no line for: %d (%s)'
            % (second.RC3, len(unsearched), '; '.join(unsearched[:12])))


def central_stars_refused(records, entries):
    """Records whose star magnitude is not what it must be: a planetary nebula's is OpenNGC's V of
    its central star (to 0.05; none where OpenNGC gives none); no other record has one."""
    out = []
    compared = {id(r): found for r, found in compared_records(records, entries)}
    for r in records:
        shown = None if r[11] < 0 else r[11] / 10.0
        found = compared.get(id(r))
        given = entries[found].cstar_vmag if found is not None and r[8] == PLANETARY_TYPE else None
        if (shown is None) != (given is None) or (given is not None and round(abs(shown - given), 2) > 0.05):
            out.append('%s: star magnitude %s, OpenNGC %s' % (
                (_designations(r) or ['?'])[0], shown, given if r[8] == PLANETARY_TYPE else 'none (not a planetary)'))
    return out


def check_central_stars(c, records, entries):
    found = central_stars_refused(records, entries)
    c.check(not found, "records with another star magnitude than OpenNGC's central star: %d (%s)"
            % (len(found), '; '.join(found[:12])))
    c.facts['planetary nebulae with their central star'] = sum(1 for r in records if r[8] == PLANETARY_TYPE and r[11] >= 0)


def check_galaxy_light(c, records, entries, seconds):
    found = galaxies_brighter_than_references(records, entries, seconds)
    c.check(not found, 'galaxies brighter than every reference: %d (%s)' % (len(found), '; '.join(found[:12])))


def check_openngc_list(c, differences, documented):
    """The deep-sky records against OpenNGC: differences are (designation, field) -> (the
    catalogue's value, OpenNGC's)."""
    check_listed_differences(
        c, differences, documented, lambda found: found[0],
        lambda key, found: '%s %s: %s, OpenNGC (%s)' % (*key, *found),
        lambda key: '%s %s' % key, 'deep-sky differences from OpenNGC')


def nebulae_with_their_stars_magnitude(records, light):
    """Bright nebulae whose magnitude is, within 0.15, the V of the brightest star within half
    their size (at least 1'): the light of the star, not the nebula's. `light` is star_light's."""
    out = []
    for r in records:
        if r[8] not in dsorecord.NEBULAE_LIT_BY_STARS or r[1] >= dsorecord.NO_MAGNITUDE:
            continue
        reach = max(_axes(r)[0] / 2.0, dsorecord.NEBULA_STAR_REACH_ARCMIN) * 60.0
        stars = light(*unpack_radec(r[0]), reach)
        if stars:
            v = min(s[0] for s in stars)
            if round(abs(r[1] / 10.0 - v), 2) <= dsorecord.STAR_MATCH_MAG:
                out.append('%s V %.1f, a star V %.2f' % (_designations(r)[0], r[1] / 10.0, v))
    return out


def check_nebula_magnitudes(c, records, light):
    found = nebulae_with_their_stars_magnitude(records, light)
    c.check(not found, "nebulae with the magnitude of their star: %d (%s)" % (len(found), '; '.join(found[:12])))


def check_places(c, path):
    data = c.read('Locations/Locations.dat')
    count = struct.unpack_from('<i', data)[0]
    places = {}
    for k in range(count):
        r = LOCATION_RECORD.unpack_from(data, 4 + 118 * k)
        lon = (r[1] + r[2] / 60.0 + r[3] / 3600.0) * (-1 if r[4] else 1)
        lat = (r[5] + r[6] / 60.0 + r[7] / 3600.0) * (-1 if r[8] else 1)
        places[r[0].decode('utf-16-le').split('\0')[0]] = (lat, lon)
    heights = {r[0].decode('utf-16-le').split('\0')[0]: r[12]
               for r in (LOCATION_RECORD.unpack_from(data, 4 + 118 * k) for k in range(count))}
    for row in read_rows(path):
        name, lat, lon, tolerance = row[:4]
        here = places.get(name)
        if not c.check(here is not None, 'reference place %s: missing' % name):
            continue
        km = 6371.0 * astro.angular_distance(math.radians(here[1]), math.radians(here[0]),
                                             math.radians(float(lon)), math.radians(float(lat)))
        c.check(km <= float(tolerance), 'reference place %s: %.0f km from its published place' % (name, km))
        if len(row) == 6:
            c.check(abs(heights[name] - float(row[4])) <= float(row[5]),
                    'reference place %s: elevation %.0f m, published %s m' % (name, heights[name], row[4]))


def _places(c):
    """(name, (latitude, longitude), UTC offset in hours) of each record of Locations.dat."""
    data = c.read('Locations/Locations.dat')
    out = []
    for k in range(struct.unpack_from('<i', data)[0]):
        r = LOCATION_RECORD.unpack_from(data, 4 + 118 * k)
        lon = (r[1] + r[2] / 60.0 + r[3] / 3600.0) * (-1 if r[4] else 1)
        lat = (r[5] + r[6] / 60.0 + r[7] / 3600.0) * (-1 if r[8] else 1)
        out.append((r[0].decode('utf-16-le').split('\0')[0], (lat, lon), (r[10] + r[11] / 60.0) * (-1 if r[9] else 1)))
    return out


def check_place_zones(c, path):
    """Every place's UTC offset is the standard offset, in the tz database on this machine, of
    the zone that holds it."""
    zone_of = dict(read_rows(path))
    wrong, unknown = [], []
    for name, _, offset in _places(c):
        standard = zones.standard_offset(zone_of[name]) if name in zone_of else None
        if standard is None:
            unknown.append(name)
        elif abs(standard - offset) > 1e-6:
            wrong.append('%s %+g (%s %+g)' % (name, offset, zone_of[name], standard))
    c.check(not unknown, 'places without a known zone: %d (%s)' % (len(unknown), '; '.join(unknown[:10])))
    c.check(not wrong, 'places whose UTC offset is not their zone\'s: %d (%s)' % (len(wrong), '; '.join(wrong[:10])))
    c.facts['places with their zone\'s standard offset'] = len(zone_of) - len(wrong) - len(unknown)


def check_meteor_rates(c, path):
    """The rate column of each shower against the published working list."""
    lines = c.read('Meteor Showers/Meteor Showers.txt').decode('ascii').split('\r\n')[1:]
    rate = {line[33:36]: line.split()[-1] for line in lines if line.strip()}
    for code, listed in read_rows(path):
        c.check(rate.get(code) == listed, 'meteor shower %s: rate %r, published %s' % (code, rate.get(code), listed))


BSC_FOLDER = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), 'bsc5')


def shipped_spectral_types(c):
    """Star index -> spectral type of Spectral Types.dat."""
    data = c.read('Stars/Spectral Types.dat')
    types = {}
    for k in range(len(data) // stars.SPECTRAL_RECORD.size):
        i, text = stars.SPECTRAL_RECORD.unpack_from(data, k * stars.SPECTRAL_RECORD.size)
        types[i] = text.split(b'\0')[0].decode('ascii')
    return types


def _numbers(data):
    return struct.unpack('<%di' % (len(data) // 4), data)


def check_bsc_spectral_types(c, catalogue, kept):
    """The type of each Hipparcos entry's brightest record against the Bright Star Catalogue's for
    its HD number: none lies two classes or more from it, neither composite (bsc.differences),
    unless `kept` (HD -> why) lists it, and each star `kept` lists still differs so. The fainter
    records of an entry are the companions, whose own type may rightly differ from the primary's
    (epsilon Boo B is an A star)."""
    types = shipped_spectral_types(c)
    hip, hd = (_numbers(c.read('Stars/%s Numbers.dat' % name)) for name in ('Hipparcos', 'Henry Draper'))
    first_of_hip = {}
    for i, h in enumerate(hip):
        if h > 0:
            first_of_hip.setdefault(h, i)
    entries = [(i, types.get(i, ''), hd[i]) for _, i in sorted(first_of_hip.items())]
    found = bsc.differences(entries, catalogue)
    for _, ours, number, star in found:
        c.check(number in kept, '%s: spectral type %r, %s in the Bright Star Catalogue (two classes or more apart)'
                % (bsc.describe(star, number), ours, star.spectral))
    for number in sorted(kept):
        c.check(any(d[2] == number for d in found),
                'HD %d is kept against the Bright Star Catalogue\'s type but does not differ from it' % number)
    c.facts['stars compared with the Bright Star Catalogue\'s spectral type'] = sum(
        1 for _, ours, number in entries if ours and number in catalogue)


def check_spectral_types(c, path, bsc_folder=BSC_FOLDER):
    """Published spectral types, a type on every star brighter than V 3, and no type another
    star's by the Bright Star Catalogue."""
    f = StarFile(c, limit=3000)
    types = shipped_spectral_types(c)
    for hip, prefix, label in read_rows(path):
        i = f.first_of_hip.get(int(hip))
        got = types.get(i, '') if i is not None else None
        c.check(got is not None and got.startswith(prefix),
                'reference star %s: spectral type %r, published %s' % (label, got, prefix))
    untyped = [h for h, i in sorted(f.first_of_hip.items()) if i not in types]
    c.check(not untyped, 'Hipparcos stars brighter than V 3 without a spectral type: HIP %r' % untyped)
    check_bsc_spectral_types(c, bsc.read_catalogue(bsc_folder), stars.BSC_TYPES_KEPT)


def check_user_catalogues(c):
    asteroids = c.read('Asteroids/Asteroids.txt').decode('ascii').split('\r\n')[:-1]
    names = [a[166:].strip() for a in asteroids]
    for wanted in ('(1) Ceres', '(4) Vesta', '(433) Eros', '(1566) Icarus', '(3200) Phaethon',
                   '(99942) Apophis', '(101955) Bennu'):
        c.check(wanted in names, 'Asteroids.txt: %s missing' % wanted)
    c.check(max(float(a[92:103]) for a in asteroids) < 30.0, 'Asteroids.txt: an object beyond Neptune')
    comets = c.read('Comets/Comets.txt').decode('ascii').split('\r\n')[:-1]
    c.check(len({x[81:89] for x in comets}) == 1, 'Comets.txt: comets of more than one epoch')


def check_constellations(c):
    names = read_unicode_lines(c.read('Constellations/Names.txt'))
    for index, english in ((3, 'Water Bearer'), (15, 'Sea Goat'), (21, 'Chameleon'), (35, 'River'),
                           (42, 'Little Water Snake'), (52, 'Table Mountain'), (58, 'Serpent Bearer')):
        c.check(names[index] == english, 'constellation %d: English name %r' % (index, names[index]))


def check_all(c, folder):
    check_stars(c, os.path.join(folder, 'bright_stars.txt'))
    every_star = StarFile(c, limit=11000)
    check_designations(c, os.path.join(folder, 'star_designations.txt'),
                       os.path.join(folder, 'star_designation_differences.txt'), every_star)
    check_stars_on_centres(c, os.path.join(folder, 'foreground_stars.txt'), every_star)
    light = star_light(c, every_star)
    del every_star
    photometry_file = StarFile(c, limit=12500)
    check_photometry(c, os.path.join(folder, 'hipparcos_photometry.txt'),
                     os.path.join(folder, 'star_photometry_differences.txt'), photometry_file)
    check_bright_records(c, os.path.join(folder, 'hipparcos_photometry.txt'),
                         os.path.join(folder, 'bright_star_records.txt'), photometry_file)
    check_companions(c, os.path.join(folder, 'tycho_photometry.txt'),
                     os.path.join(folder, 'star_photometry_differences.txt'), photometry_file)
    del photometry_file
    check_deep_sky(c, os.path.join(folder, 'deep_sky.txt'), light)
    published.check_published(c, folder, light)
    del light
    check_places(c, os.path.join(folder, 'places.txt'))
    check_place_zones(c, os.path.join(folder, 'place_zones.txt'))
    check_meteor_rates(c, os.path.join(folder, 'meteor_rates.txt'))
    check_spectral_types(c, os.path.join(folder, 'spectral_types.txt'))
    check_user_catalogues(c)
    check_constellations(c)
