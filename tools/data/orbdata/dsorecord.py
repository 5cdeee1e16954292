"""The deep-sky record and what the converter's deep-sky modules share about it.

The record's layout (RECORD, 218 bytes), the program's types (DsoType) and the source's codes for
them, the designations an object shows, its axes in the record's units, its magnitude as the chart
shows it, and the comparison of an object with OpenNGC's entry for it (openngc.py's tolerances,
with the second sources where they decide): deepsky.py builds the catalogue with these, galaxies.py
settles the galaxies' values, and the self-check and the change report read the records back.
"""
import math
import re
import struct

from . import astro, openngc
from .formats import fixed_text, pack_radec, to_ascii

RECORD = struct.Struct('<8shhhchchb12shh56s87s19s19s')
CLASSIFICATION_WIDTH, NOTES_WIDTH = 11, 86    # characters the record's texts hold, the closing zero aside
RECORD_TEXT_WIDTHS = (CLASSIFICATION_WIDTH, 55, NOTES_WIDTH, 18, 18)     # and its description and designations
assert RECORD.size == 218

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
# Catalogues of dark nebulae and nothing else (Barnard's dark objects, Lynds' dark nebulae).
DARK_CATALOGUES = frozenset(('B', 'LDN'))
# Catalogues of the Milky Way's nebulae, clusters and planetary nebulae: what they list lies in no
# other galaxy, whatever galaxy stands behind it.
MILKY_WAY_CATALOGUES = frozenset(('B', 'Sh2', 'VdB', 'RCW', 'LDN', 'LBN', 'Cr', 'Mel', 'Ced', 'DWB', 'Tr',
                                  'St', 'Ru', 'VdBH', 'VdBHa', 'PK', 'PNG', 'SNRG'))


# The stellarium object types, by their code, to the program's DsoType.
GALAXY, QUASAR, OPEN_CLUSTER, GLOBULAR, BRIGHT_NEBULA, PLANETARY, DARK_NEBULA = 5, 17, 15, 6, 1, 16, 3
ASTERISM = 0
CLUSTER_NEBULA, SNR, ONE_STAR, TWO_STARS, GALAXY_CLUSTER, NONEXISTENT = 2, 22, 23, 24, 4, 14
NEBULA_IN_GALAXY = 8
TYPE_FROM_SOURCE = {
    0: GALAXY, 1: GALAXY, 2: GALAXY, 3: GALAXY, 4: QUASAR, 5: OPEN_CLUSTER, 6: OPEN_CLUSTER,
    7: GLOBULAR, 8: OPEN_CLUSTER, 9: OPEN_CLUSTER, 10: BRIGHT_NEBULA, 11: PLANETARY, 12: DARK_NEBULA,
    13: BRIGHT_NEBULA, 14: BRIGHT_NEBULA, 15: BRIGHT_NEBULA, 16: CLUSTER_NEBULA, 17: BRIGHT_NEBULA,
    18: SNR, 19: BRIGHT_NEBULA, 20: BRIGHT_NEBULA, 21: QUASAR, 22: QUASAR, 23: DARK_NEBULA,
    24: ONE_STAR, 25: QUASAR, 26: PLANETARY, 27: PLANETARY, 28: ONE_STAR, 29: ONE_STAR, 30: ONE_STAR,
    31: SNR, 32: SNR, 33: GALAXY_CLUSTER, 34: NEBULA_IN_GALAXY, 35: OPEN_CLUSTER, 36: NONEXISTENT,
    # codes of this converter for what the source has no code for
    100: ASTERISM, 101: TWO_STARS, 102: NONEXISTENT, 103: DARK_NEBULA,
}
# Clusters and nebulae inside the Magellanic Clouds and inside other galaxies have types of their own.
IN_LMC = {CLUSTER_NEBULA: 10, BRIGHT_NEBULA: 11, GLOBULAR: 12, OPEN_CLUSTER: 13}
IN_SMC = {CLUSTER_NEBULA: 18, BRIGHT_NEBULA: 19, GLOBULAR: 20, OPEN_CLUSTER: 21}
IN_GALAXY = {CLUSTER_NEBULA: 7, BRIGHT_NEBULA: 8, GLOBULAR: 9}
# The Clouds' centres and the reach of their clusters: the LMC's outer clusters (NGC 1466, NGC 2257)
# lie 8.5 degrees from its centre and NGC 1841, at the Cloud's distance, 14.6; the SMC's wing and
# the bridge towards the LMC (NGC 602, NGC 796) reach 5 degrees. No cluster of the Milky Way lies
# there but 47 Tuc and NGC 362, which the source places at their distances (4.7 and 8.5 kpc).
LMC = (math.radians(80.894), math.radians(-69.756), math.radians(9.0))
LMC_AT_ITS_DISTANCE = (math.radians(80.894), math.radians(-69.756), math.radians(15.0))
SMC = (math.radians(13.187), math.radians(-72.829), math.radians(5.0))
MAGELLANIC_KPC = (30.0, 80.0)      # distances that place an object in one of the Clouds
EXTRAGALACTIC_KPC = 250.0          # beyond the Milky Way's globular clusters
DOUBLE_STARS = {40}                # Messier numbers of double stars the source calls stars
GENERIC_KINDS = (5, 35, 36)        # "star cluster", "region of the sky", "unknown"
REGION = 35
GALAXY_KINDS = (0, 1, 2, 3)
ACTIVE_KINDS = (4, 21, 22, 25)     # quasar, BL Lac object, blazar, possible quasar
GLOBULARS = (GLOBULAR, 9, 12, 20)  # the program's globular cluster types, here and in other galaxies
QUASAR_BRIGHTEST_V = 13.5          # an "active galaxy" of the source brighter than this is a galaxy whose
                                   # own light the magnitude measures (NGC 1404, NGC 4380); 3C 273, the one
                                   # quasar near it (V 12.9), is not in the source
GALAXY_BRIGHTEST_SB = 11.0         # V per square arcminute: no galaxy's mean surface brightness over its
                                   # catalogue ellipse is brighter (the compact ellipticals reach about 12)
COMPACT_GALAXY_DEG = 1 / 60.0      # galaxies smaller than this are not held to GALAXY_BRIGHTEST_SB
GALAXY_FAINTEST_SB = 16.1          # B per square arcminute (25 per square arcsecond): the isophote that
                                   # defines a galaxy's catalogued size, fainter than its mean inside it
NEBULA_BRIGHTEST_SB = 9.0          # per square arcminute: no bright nebula's mean is brighter (M 42 is 13,
                                   # Hubble's Variable Nebula 9.2); a magnitude that makes one brighter
                                   # is its star's
STAR_MATCH_MAG = 0.15              # a nebula's magnitude this close to a star's in it is the star's
NEBULA_STAR_REACH_ARCMIN = 1.0     # stars within half a nebula's size, or this, are in it


# The KStars object types of the OpenNGC catalogue, as source codes above.
KSTARS_KIND = {0: 28, 1: 28, 3: 6, 4: 7, 5: 10, 6: 11, 7: 18, 8: 0, 13: 100, 14: 33, 15: 12, 16: 4, 17: 101,
               openngc.OPENNGC_GALAXY_PAIR: 0}


# The Perek-Kohoutek catalogue of planetary nebulae also listed objects that later proved galaxies
# (NGC 5408, IC 4662); Acker's catalogue (PN G) keeps only the planetary nebulae. A galaxy that
# only the former lists as one is shown by its galaxy catalogue's number first, not as a planetary
# nebula ("PK 241-07.1" is PGC 20551, ESO 428-14).
PLANETARY_CATALOGUES = ('PK', 'PNG')



def catalogues_of(o):
    """CATALOGUES in the order the object's designations take: for a galaxy that the PK catalogue
    but not Acker's lists, the planetary nebulae's catalogues last."""
    if getattr(o, 'kind', None) in GALAXY_KINDS and 'PK' in o.numbers and 'PNG' not in o.numbers:
        return [c for c in CATALOGUES if c[0] not in PLANETARY_CATALOGUES] + \
               [c for c in CATALOGUES if c[0] in PLANETARY_CATALOGUES]
    return CATALOGUES


def designations(o):
    """The object's designations, most familiar catalogue first; a second number of the object in
    the catalogue of its first (a duplicate NGC entry) comes second."""
    names = [fmt % o.numbers[field] for field, fmt in catalogues_of(o) if field in o.numbers]
    extra = getattr(o, 'extra', '')
    return names[:1] + [extra] + names[1:] if extra else names



def catalogue_label(key):
    """A (source field, number) key as the catalogue writes the designation: ('Sh2', '308') -> "Sh 2-308"."""
    return dict(CATALOGUES).get(key[0], key[0] + ' %s') % key[1]



def number_order(key):
    return (key[0] != 'NGC', int(re.match(r'\d+', key[1]).group()), key[1])



class ReleaseObject:
    """An entry of the OpenNGC release as the deep-sky converter uses it: `key` (catalogue, number)
    as ('NGC', '224'), ('IC', '4676A'), ('Mel', '22'), ('UGC', '4305'); KStars type; place
    (radians); B, V and J magnitudes apart (99 where not given); axes (arcmin, 0 where not given);
    position angle (degrees or None); PGC numbers; `twins`, the keys of the objects a duplicate
    repeats; whether the addendum holds it; a galaxy's Hubble type ('' where not given); a planetary
    nebula's central star's V (99 where not given)."""
    __slots__ = ('key', 'ktype', 'ra', 'dec', 'bmag', 'vmag', 'jmag', 'major', 'minor', 'pa', 'pgc', 'twins',
                 'addendum', 'messier', 'identifiers', 'hubble', 'cstar_vmag')

    def visual(self):
        """The magnitude the chart shows: V, else B, never J (99 without either)."""
        return self.vmag if valid(self.vmag) else self.bmag


def read_release(folder):
    """(NGC/IC objects, addendum objects) of the OpenNGC release in `folder`: (catalogue, number) ->
    ReleaseObject. Components that only NED lists ("IC 80 NED01", parts of an entry of its own) are
    left out, and so are the entries the release gives no place (7 nonexistent IC numbers)."""
    ngc, addendum = {}, {}
    for designation, e in openngc.read_release(folder).items():
        if ' NED' in designation or e.ra is None:
            continue
        o = ReleaseObject()
        o.key = tuple(designation.split(' ', 1))
        o.ktype, o.ra, o.dec = e.ktype, e.ra, e.dec
        o.bmag, o.vmag, o.jmag = (99.0 if m is None else m for m in (e.bmag, e.vmag, e.jmag))
        o.major, o.minor, o.pa = e.major, e.minor, e.pa
        o.pgc, o.addendum, o.messier, o.identifiers = e.pgc, e.addendum, e.messier, e.identifiers
        o.hubble, o.cstar_vmag = e.hubble, 99.0 if e.cstar_vmag is None else e.cstar_vmag
        o.twins = [tuple(d.split(' ', 1)) for d in e.same_as] if e.ktype == openngc.OPENNGC_DUPLICATE else []
        (addendum if e.addendum else ngc)[o.key] = o
    return ngc, addendum



# ---------------------------------------------------------------------------- reconciling with OpenNGC

def axis_arcmin(tenths, unit):
    """A record's axis in arcminutes; 0 when absent."""
    if tenths < 0:
        return 0.0
    return tenths / 10.0 * {b'd': 60.0, b'm': 1.0}.get(unit, 1 / 60.0)


def record_text(r, k):
    """The text member `k` of an unpacked RECORD (classification, description, notes, designations),
    to its closing zero."""
    return r[k].split(b'\0', 1)[0].decode('ascii')


def record_designations(r):
    """The designations an unpacked RECORD shows, first and second, without the empty ones."""
    return [d for d in (record_text(r, 14), record_text(r, 15)) if d]


def record_values(r):
    """openngc.Values of an unpacked RECORD, as the program reads it."""
    minor = axis_arcmin(r[5], r[6])
    return openngc.Values(r[8], None if r[1] >= NO_MAGNITUDE else r[1] / 10.0, axis_arcmin(r[3], r[4]),
                          minor if minor > 0 else 0.0, r[7] if r[7] >= 0 else None)


def entry_values(e):
    """openngc.Values of an OpenNGC entry (as tests/fixtures/reference/openngc.txt writes it)."""
    def given(mag):
        return mag if valid(mag) else None
    return openngc.Values(e.ktype, given(e.visual()), e.major, e.minor, int(e.pa) if e.pa is not None else None,
                          given(e.vmag), given(e.bmag), given(e.jmag))


class _Listed:
    __slots__ = ('ktype', 'twins')

    def __init__(self, ktype, twins):
        self.ktype, self.twins = ktype, twins


def compared_entries(release):
    """Designation -> what openngc.compared_entry needs of OpenNGC's entries."""
    return {'%s %s' % key: _Listed(e.ktype, ['%s %s' % t for t in e.twins if t in release])
            for key, e in release.items()}


def release_aliases(addendum):
    """The addendum's objects by the designations the catalogue writes for them (openngc.addendum_aliases)."""
    return openngc.addendum_aliases({'%s %s' % key: e for key, e in addendum.items()})


def on_records(objects):
    """The designations the records of real objects (not duplicate entries) show."""
    return {d for o in objects if o.kind != 102 for d in designations(o)[:2]}


def compared_with(o, release, listed):
    """OpenNGC's entry that the self-check compares the object's record with, or None. `listed` is
    (compared_entries, on_records, release_aliases)."""
    if o.kind == 102:
        return None
    found = openngc.compared_entry(designations(o)[:2], *listed)
    if found is None:
        return None
    cat, _, number = found.partition(' ')
    return release[(cat, number)]


def record_differences(o, entry, seconds=None):
    """openngc.differences of the object as its record stores it; with `seconds`, those that the
    Revised NGC/IC's axes and RC3's position angle of the object decide too."""
    revised = rc3_angle = revised_angle = None
    if seconds is not None:
        revised = seconds.revised_axes(designations(o))
        rc3_angle = seconds.rc3_angle(designations(o))
        revised_angle = seconds.revised_angle(designations(o))
    return openngc.differences(record_values(RECORD.unpack(record(o))), entry_values(entry), revised, rc3_angle,
                               revised_angle)



def openngc_entry(o, ngc):
    """OpenNGC's entry for the object's NGC number, else for its IC number; None without one."""
    for cat in ('NGC', 'IC'):
        entry = ngc.get((cat, o.numbers.get(cat)))
        if entry is not None:
            return entry
    return None



def take_axes(o, e):
    major, minor = max(e.major, e.minor), min(e.major, e.minor)
    o.major, o.minor = major / 60.0, (minor / 60.0 if 0 < minor < major else 0.0)
    o.pa = int(e.pa) if e.pa is not None and o.minor > 0 else -1
    if e.minor > e.major and o.pa >= 0:
        o.pa = (o.pa + 90) % 180



# ---------------------------------------------------------------------------- magnitudes

NEBULAE_LIT_BY_STARS = (BRIGHT_NEBULA, NEBULA_IN_GALAXY, 11, 19)


def stars_within(o, star_light):
    """(V, B) of the stars within half the object's size (at least NEBULA_STAR_REACH_ARCMIN)."""
    reach = max(axis_arcmin(*stored_axis(o.major)) / 2.0, NEBULA_STAR_REACH_ARCMIN) * 60.0
    return star_light(o.ra, o.dec, reach)


def is_stars_magnitude(mag, stars):
    """Whether a magnitude is the V or the B of the brightest of the stars."""
    v, b = min(stars, key=lambda s: s[0], default=(None, None))
    return any(m is not None and round(abs(mag - m), 2) <= STAR_MATCH_MAG for m in (v, b))


def nebula_magnitude_ok(mag, o, stars):
    """Whether a magnitude can be the nebula's own: not its brightest star's, nor brighter than a
    nebula can be over its size."""
    if is_stars_magnitude(mag, stars):
        return False
    return o.major <= 0 or surface_brightness(mag, o.major, o.minor) >= NEBULA_BRIGHTEST_SB



def galaxy_magnitude_ok(mag, o, e):
    """Whether OpenNGC's magnitude can be the galaxy's total: over OpenNGC's axes and ours, no
    fainter than the isophote that bounds them, nor brighter than a galaxy of 1' and more can be."""
    for major, minor in ((e.major / 60.0, e.minor / 60.0), (o.major, o.minor)):
        if major <= 0:
            continue
        sb = surface_brightness(mag, major, minor)
        if sb > GALAXY_FAINTEST_SB or (major >= COMPACT_GALAXY_DEG and sb < GALAXY_BRIGHTEST_SB + 0.05):
            return False
    return True


GALAXY_V_BELOW_B = openngc.GALAXY_BELOW_B   # a V further above the galaxy's B is no V of it


def galaxy_v(o, e):
    """OpenNGC's V that a galaxy showing a B takes, or (None, why not): a V that is fainter than
    the galaxy's B (OpenNGC's, else the record's), more than GALAXY_V_BELOW_B brighter than it, or
    no total magnitude over its axes (galaxy_magnitude_ok) cannot be the galaxy's. OpenNGC's B is
    the one to judge by where it has one: V and B of one catalogue, where the source's B is often
    an older photographic one (NGC 404 12.56 for OpenNGC's 11.19)."""
    b = e.bmag if valid(e.bmag) else o.bmag
    if e.vmag > b:
        return None, 'fainter than its B'
    if e.vmag < b - GALAXY_V_BELOW_B:
        return None, 'more than 1.5 brighter than its B'
    if not galaxy_magnitude_ok(e.vmag, o, e):
        return None, 'no total magnitude over its axes'
    return e.vmag, None


def take_magnitude(o, e):
    """The object takes OpenNGC's magnitudes, each of its kind: the V as V, the B as B (none where
    OpenNGC has none), so that the chart shows OpenNGC's V, else its B, and never its J."""
    o.vmag, o.bmag = e.vmag, e.bmag


def visual(vmag, bmag):
    """V, else B (99 without either)."""
    return vmag if valid(vmag) else bmag


def openngc_magnitudes(o, e, kind, star_light):
    """The (V, B) of OpenNGC's entry e that the object can take: its V with its B, else its B alone,
    the first whose visual magnitude can be the object's (a galaxy's total magnitude, a nebula's own
    light); None where neither can."""
    stars = stars_within(o, star_light) if kind in openngc.NEBULAE else None
    for pair in ((e.vmag, e.bmag), (99.0, e.bmag)):
        mag = visual(*pair)
        if not valid(mag):
            continue
        if kind == GALAXY and not galaxy_magnitude_ok(mag, o, e):
            continue
        if kind == GALAXY and valid(pair[0]) and galaxy_v(o, e)[0] is None:
            continue        # a V fainter than the galaxy's B, or far brighter, is none of its V
        if stars is not None and not nebula_magnitude_ok(mag, o, stars):
            continue
        return pair
    return None



# ---------------------------------------------------------------------------- the record

def dark_catalogues_only(o):
    """Whether every designation of the object comes from a catalogue of dark nebulae."""
    return bool(o.numbers) and all(field in DARK_CATALOGUES for field in o.numbers)


def _inside(o, cloud):
    ra, dec, radius = cloud
    return astro.angular_distance(o.ra, o.dec, ra, dec) < radius


def program_type(o):
    """The program's type. An object that only the dark-nebula catalogues name is a dark nebula,
    whatever type the source gives it: the source has a few of them as planetary nebulae, clusters,
    young stars or bright nebulae (LDN 1550, LDN 962...), with their opacity class as magnitude.
    Clusters and nebulae within the Clouds' reach are theirs, unless the source places them in the
    Milky Way; those beyond the Milky Way (by the source's distance) or inside another galaxy
    (settle_hosts) are that galaxy's."""
    kind = TYPE_FROM_SOURCE.get(o.kind, NONEXISTENT)
    if o.kind == 102:
        return NONEXISTENT
    if dark_catalogues_only(o):
        return DARK_NEBULA
    if o.numbers.get('M') and int(o.numbers['M']) in DOUBLE_STARS:
        return TWO_STARS
    at_their_distance = MAGELLANIC_KPC[0] < o.distance < MAGELLANIC_KPC[1]
    magellanic = o.distance == 0 or at_their_distance
    if kind in IN_LMC and (magellanic and _inside(o, LMC) or at_their_distance and _inside(o, LMC_AT_ITS_DISTANCE)):
        return IN_LMC[kind]
    if magellanic and kind in IN_SMC and _inside(o, SMC):
        return IN_SMC[kind]
    if kind in IN_GALAXY and (o.distance > EXTRAGALACTIC_KPC or getattr(o, 'host', None)):
        return IN_GALAXY[kind]
    return kind


def valid(mag):
    return -30 < mag < 50


def shown_magnitude(o):
    """V, else B. A galaxy's V that is fainter than its B is a
    fault of the source (galaxies have B-V of 0.5 to 1.2), so its B serves instead. Dark nebulae
    have no magnitude: the source's number for them is an opacity class."""
    if o.kind in (12, 23, 103) or program_type(o) == DARK_NEBULA:
        return None
    if o.kind in GALAXY_KINDS and valid(o.vmag) and valid(o.bmag) and o.vmag > o.bmag:
        return o.bmag
    for mag in (o.vmag, o.bmag):
        if valid(mag):
            return mag
    return None


def opacity(o):
    """The opacity class (1 to 6) a dark nebula's source magnitude holds, or None."""
    for mag in (o.vmag, o.bmag):
        if 1 <= mag <= 6 and mag == int(mag):
            return int(mag)
    return None


def stored_axis(degrees):
    """(value x 10, unit): arcseconds below 1', arcminutes below 5 degrees, else degrees."""
    if degrees <= 0:
        return NONE, b'm'
    if degrees < 1 / 60.0:
        return int(math.floor(degrees * 36000 + 0.5)), b's'
    if degrees < 5:
        return int(math.floor(degrees * 600 + 0.5)), b'm'
    return int(math.floor(degrees * 10 + 0.5)), b'd'


def stored_arcmin(arcmin):
    """An axis (arcmin) as a record stores it, to its 0.1 of the unit stored_axis writes it in."""
    return axis_arcmin(*stored_axis(arcmin / 60.0))


def surface_brightness(magnitude, major_deg, minor_deg):
    """Mean surface brightness, magnitudes per square arcminute, of an elliptical object."""
    minor_deg = minor_deg if minor_deg > 0 else major_deg
    area = math.pi / 4.0 * (major_deg * 60.0) * (minor_deg * 60.0)
    return magnitude + 2.5 * math.log10(area)


def classification(o):
    """The classification the record shows: the object's settled classification (a dark nebula's
    opacity class where it has none). The record holds CLASSIFICATION_WIDTH characters: the rules
    settle a text that fits (galaxies.settle_classes, deepsky.settle_other_classes), and the
    catalogue is not written with one that does not (deepsky.check_texts)."""
    text = to_ascii(o.morphology).strip()
    if not text and program_type(o) == DARK_NEBULA and opacity(o) is not None:
        text = 'Opacity %d' % opacity(o)
    return text


def texts(o):
    """The texts of the record with the width each field holds (its bytes less the closing zero):
    (field, text, width)."""
    names = designations(o)
    return (('classification', classification(o), RECORD_TEXT_WIDTHS[0]),
            ('description', getattr(o, 'description', ''), RECORD_TEXT_WIDTHS[1]),
            ('notes', getattr(o, 'notes', ''), RECORD_TEXT_WIDTHS[2]),
            ('catalogue number', names[0] if names else '', RECORD_TEXT_WIDTHS[3]),
            ('other catalogue number', names[1] if len(names) > 1 else '', RECORD_TEXT_WIDTHS[4]))


def _star_magnitude(o):
    """The record's star magnitude x 10: a planetary nebula's central star (settle_central_stars),
    else none."""
    mag = getattr(o, 'star_mag', None)
    return NONE if mag is None else int(math.floor(mag * 10 + 0.5))


def record(o):
    mag = shown_magnitude(o)
    kind = program_type(o)
    major, major_unit = stored_axis(o.major)
    minor, minor_unit = stored_axis(o.minor if o.minor > 0 else 0)
    sb = NONE
    if mag is not None and o.major > 0 and kind != DARK_NEBULA:
        sb = int(math.floor(surface_brightness(mag, o.major, o.minor) * 10 + 0.5))
    pa = o.pa % 360 if o.major > 0 and 0 < o.minor < o.major and o.pa >= 0 else NONE
    names = designations(o)
    return RECORD.pack(pack_radec(o.ra, o.dec),
                       NO_MAGNITUDE if mag is None else int(math.floor(mag * 10 + 0.5)),
                       sb, major, major_unit, minor, minor_unit, pa, kind,
                       fixed_text(classification(o), 12), NONE, _star_magnitude(o),
                       fixed_text(getattr(o, 'description', ''), 56), fixed_text(getattr(o, 'notes', ''), 87),
                       fixed_text(names[0] if names else '', 19),
                       fixed_text(names[1] if len(names) > 1 else '', 19))
