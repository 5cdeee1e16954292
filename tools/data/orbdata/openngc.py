"""How far a deep-sky record may stand from OpenNGC's entry for its NGC or IC number.

OpenNGC is the reference the converter compares every NGC and IC record with, and every record of
an object its addendum holds (the Horsehead, the Hyades, Holmberg II, the dwarf galaxies of the
Local Group...), on the kind of object, the magnitude, the size and the position angle. The
converter takes OpenNGC's value where a record differs beyond the tolerances below, unless it has a
reason to keep its own, and the self-check refuses any difference that
`tests/fixtures/reference/openngc_differences.txt` does not list with its reason. Both use
`differences` here, so they agree on what a difference is.

The tolerances follow what a user sees. A magnitude decides at which magnitude limit the chart
shows an object. OpenNGC gives B, V and the infrared J, H and K in columns of their own; a visual
magnitude is V, else B, never J, H or K (a galaxy's J is two to four magnitudes brighter than its
V). A record agrees where it lies near OpenNGC's V, or within the colour band of its B (brighter
by the colour of its kind, a little fainter). A size decides how large the chart draws a symbol:
sizes of one object differ between catalogues (the visible extent, the half-light size, the
isophote), so only a factor of three and more counts, and an open cluster larger than OpenNGC's is
no difference (the published sizes of M 7, M 41 or NGC 3532 exceed OpenNGC's), but a star cluster
drawn more than 1.5 from OpenNGC's and the Revised NGC/IC's size where those two agree is at half or
three times the size every reference gives it. A galaxy's size in OpenNGC is LEDA's D25, the
isophote the published tables give: a galaxy differs beyond a factor of 1.4 either way (1.6 below
1'), except from a pair's or a triplet's entry. Where OpenNGC and the Revised NGC/IC agree on a
galaxy's major axis within 1.15, a galaxy drawn more than 1.25 from their mean is a quarter off the
size both give it; where the Revised NGC/IC's axis ratio and OpenNGC's or RC3's agree within 1.15,
a galaxy of 2' or more drawn more than 1.25 from the Revised NGC/IC's ratio has a shape both refute.
A galaxy drawn elongated (axis ratio 0.8 or below) is turned the wrong way where its position angle
lies more than 20 degrees from OpenNGC's, where that is a reference (OpenNGC's ratio 0.8 or below,
or RC3's angle within 20 degrees of it, or where RC3 gives none the Revised NGC/IC's), or where a
large galaxy's turn to OpenNGC's moves the ends of its ellipse by more than 0.75'. A position angle
of exactly 0 is the source's "none" unless the published angle (OpenNGC's, else RC3's) is 0 too.
"""
import csv
import hashlib
import math
import os
import re

# Program types (DsoType), by family.
STARS = frozenset(range(23, 32))
GALAXIES = frozenset((4, 5, 17))                       # galaxy cluster, galaxy, quasar
GLOBULARS = frozenset((6, 9, 12, 20))                  # here, in another galaxy, in the LMC, in the SMC
PLANETARIES = frozenset((16,))
OPEN_CLUSTERS = frozenset((0, 13, 15, 21))             # asterism, open cluster (in the LMC, the SMC)
NEBULAE = frozenset((1, 2, 7, 8, 10, 11, 18, 19, 22))  # bright nebulae and clusters with nebulosity, here and
                                                       # in other galaxies, supernova remnants
DARK_NEBULA, NONEXISTENT = 3, 14

# OpenNGC's KStars types.
OPENNGC_STAR, OPENNGC_CATALOG_STAR, OPENNGC_OPEN_CLUSTER, OPENNGC_GLOBULAR = 0, 1, 3, 4
OPENNGC_NEBULA, OPENNGC_PLANETARY, OPENNGC_SNR, OPENNGC_GALAXY = 5, 6, 7, 8
OPENNGC_ASTERISM, OPENNGC_GALAXY_GROUP, OPENNGC_DARK, OPENNGC_QUASAR = 13, 14, 15, 16
OPENNGC_MULTIPLE_STAR, OPENNGC_DUPLICATE = 17, 255
OPENNGC_GALAXY_PAIR = 18     # the release's pair or triplet of galaxies: a galaxy record, whose size is the pair's

_CLUSTERS_WITH_NEBULOSITY = frozenset((2, 7, 10, 18))
_MAGELLANIC_CLUSTERS = frozenset((12, 13, 20, 21))
# The program types that agree with each OpenNGC type. OpenNGC's "nebula" holds its HII regions,
# emission and reflection nebulae and clusters with nebulosity; a cluster of the Magellanic Clouds
# may be called open or globular (their young populous clusters are both); an association
# (OpenNGC's asterism type holds them) may be a cluster or a star-forming region of a galaxy.
KINDS = {
    OPENNGC_STAR: STARS,
    OPENNGC_CATALOG_STAR: STARS,
    OPENNGC_MULTIPLE_STAR: STARS,
    OPENNGC_OPEN_CLUSTER: OPEN_CLUSTERS | _CLUSTERS_WITH_NEBULOSITY | _MAGELLANIC_CLUSTERS,
    OPENNGC_GLOBULAR: GLOBULARS | _MAGELLANIC_CLUSTERS,
    OPENNGC_NEBULA: (NEBULAE - {22}) | OPEN_CLUSTERS - {0},
    OPENNGC_PLANETARY: PLANETARIES,
    OPENNGC_SNR: frozenset((22,)),
    OPENNGC_GALAXY: frozenset((5,)),
    OPENNGC_GALAXY_PAIR: frozenset((5,)),
    OPENNGC_ASTERISM: OPEN_CLUSTERS | STARS | _CLUSTERS_WITH_NEBULOSITY | {8},
    OPENNGC_GALAXY_GROUP: frozenset((4, 5)),
    OPENNGC_DARK: frozenset((DARK_NEBULA,)),
    OPENNGC_QUASAR: frozenset((5, 17)),
}

# How much brighter (first) or fainter (second) than OpenNGC's B a record's magnitude may be, and
# how far from its V (third), by family. Galaxies: B-V up to 1.2 and the spread of the catalogues'
# photometry; two catalogues' V of one galaxy differ by a few tenths (the Revised NGC/IC's and
# OpenNGC's), so a record 0.75 from the V and outside the B's band has a magnitude neither gives
# it (NGC 6868 V 9.2 for 10.59). Globular clusters: B-V up to 2 for those reddened behind the bulge. Planetary nebulae: visual
# and photographic magnitudes differ by up to 3 (the [O III] light), and lists differ on the central
# star. Nebulae: magnitudes are estimates of an extent without a border.
MAGNITUDE_BANDS = (
    (GALAXIES, 2.0, 0.75, 0.75),
    (GLOBULARS, 2.5, 0.75, 1.0),
    (PLANETARIES, 3.5, 2.0, 2.0),
    (OPEN_CLUSTERS, 1.5, 1.0, 1.0),
    (NEBULAE, 1.5, 1.5, 1.5),
    (STARS, 1.0, 1.0, 1.0),
)
GALAXY_BELOW_B = 1.5         # a galaxy's V lies at most this much brighter than its B (B-V to 1.2, and the
                             # spread of the catalogues' photometry)
J_MATCH = 0.05               # a record's magnitude this close to OpenNGC's J is that J
SIZE_FACTOR = 3.0            # sizes of one object within this factor of each other agree
NEBULA_SIZE_FACTOR = 3.5     # and a nebula's, whose extent has no border
GALAXY_SIZE_FACTOR = 1.4     # and a galaxy's, either way: OpenNGC gives LEDA's D25, the isophote the
                             # published tables measure (NGC 2903 11.9', the Revised NGC/IC 12.6'), and a
                             # galaxy drawn at two thirds of it or less looks wrong on every chart
SMALL_GALAXY_SIZE_FACTOR = 1.6   # and one that OpenNGC gives less than 1', where a tenth of an arcminute
SMALL_GALAXY_ARCMIN = 1.0        # is a large share
GALAXY_TYPE = 5
SIZE_FLOOR_ARCMIN = 1.0      # sizes of other objects closer than this agree
ANGLE_TOLERANCE_DEG = 20.0   # a galaxy's position angle agrees within this of the reference's: further, an
                             # ellipse of any size is seen turned (NGC 5921 at 20 degrees for 137)
POSITION_SHIFT_ARCMIN = 0.75  # and, for a large galaxy, where turning it moves the ellipse's ends less than
                              # this (M 31 at 45 degrees for 35 moves them by 9')
ANGLE_SUPPORT_DEG = 15.0     # a second source's angle within this of a galaxy's supports it
ROUNDISH = 0.8               # a galaxy rounder than this (minor / major, to 0.01) shows no angle on the chart,
                             # and OpenNGC's angle of one is no reference unless RC3's agrees (M 51: 0.85, both
                             # 163); one of 0.8 is drawn turned (NGC 3968 2.0' x 1.6' at 150 for 17)
CLUSTER_SIZE_FACTOR = 1.5    # a star cluster's size beyond this of OpenNGC's and the Revised NGC/IC's, where
CLUSTER_REFERENCES_AGREE = 1.3   # those two agree within this, is at half or three times its size (NGC 1245
                                 # 30' for 10' and 11')
STAR_CLUSTERS = OPEN_CLUSTERS - {0} | GLOBULARS    # open and globular clusters, here and in other galaxies
SHAPE_FACTOR = 1.4           # a galaxy's axis ratio (minor / major) agrees within this of OpenNGC's: a face-on
                             # galaxy drawn at 0.35 (NGC 4314 3.7' x 1.3' for 4.2' x 3.7') or an edge-on one
                             # twice as fat (NGC 7640 at 0.34 for 0.17) is the wrong shape on the chart
ELONGATED = 0.7              # a galaxy the Revised NGC/IC gives this elongated or more is drawn so where
                             # OpenNGC gives no ratio of its own (a pair's entry, a circle: NGC 520)
AGREED_SIZE_FACTOR = 1.25    # a galaxy drawn beyond this of the mean of OpenNGC's D25 and the Revised NGC/IC's
REFERENCES_AGREE_FACTOR = 1.15   # major axis, where those two agree within this and it or OpenNGC's is
AGREED_SIZE_ARCMIN = 2.0     # AGREED_SIZE_ARCMIN or more, is a quarter off the size both references give it
                             # (NGC 5195 4.4' for 5.5' and 5.9'); and a galaxy of AGREED_SIZE_ARCMIN or more
                             # (its record's, OpenNGC's or the Revised NGC/IC's major axis) drawn beyond
                             # AGREED_SIZE_FACTOR of the Revised NGC/IC's axis ratio, where OpenNGC's or RC3's
                             # agrees with that within REFERENCES_AGREE_FACTOR, has the shape both refute
                             # (NGC 1832 at 0.88 for 0.65 and RC3's 0.66)
AGREED_PRECISION = 3         # the sizes' factors are compared to 0.001: NGC 4605 4.7' lies 1.252 from 5.87' and 5.9'
RATIO_PRECISION = 2          # the ratios' to 0.01, as the shape rules compare ratios (NGC 5678's 0.42 and RC3's
                             # 0.49 agree, 1.155)
ONE_SIDE_FACTOR = 1.3        # a galaxy's major axis this far from OpenNGC's D25 (or farther) and more than
ONE_SIDE_REVISED_FACTOR = 1.5  # this from the Revised NGC/IC's, both on the same side, is a size that every
                             # reference refutes (NGC 7640 5.8' for 8.1' and 10.5'); from a pair's entry, a
                             # major axis more than ONE_SIDE_REVISED_FACTOR from the Revised NGC/IC's differs

# The program's names of its types (DsoType), as the differences file writes a kind.
TYPE_NAMES = (
    'Asterism', 'Bright nebula', 'Cluster with nebulosity', 'Dark nebula', 'Galaxy cluster', 'Galaxy',
    'Globular cluster', 'Cluster with nebulosity in a galaxy', 'Diffuse nebula in a galaxy',
    'Globular cluster in a galaxy', 'Cluster with nebulosity in the LMC', 'Diffuse nebula in the LMC',
    'Globular cluster in the LMC', 'Open cluster in the LMC', 'Nonexistent', 'Open cluster', 'Planetary nebula',
    'Quasar', 'Cluster with nebulosity in the SMC', 'Diffuse nebula in the SMC', 'Globular cluster in the SMC',
    'Open cluster in the SMC', 'Supernova remnant', 'One star', 'Two stars', 'Three stars', 'Four stars',
    'Five stars', 'Six stars', 'Seven stars', 'Eight stars', 'Nine stars')
OPENNGC_TYPE_NAMES = {
    OPENNGC_STAR: 'star', OPENNGC_CATALOG_STAR: 'star', OPENNGC_OPEN_CLUSTER: 'open cluster',
    OPENNGC_GLOBULAR: 'globular cluster', OPENNGC_NEBULA: 'nebula', OPENNGC_PLANETARY: 'planetary nebula',
    OPENNGC_SNR: 'supernova remnant', OPENNGC_GALAXY: 'galaxy', OPENNGC_ASTERISM: 'asterism or association',
    OPENNGC_GALAXY_GROUP: 'galaxy group', OPENNGC_DARK: 'dark nebula', OPENNGC_QUASAR: 'quasar',
    OPENNGC_MULTIPLE_STAR: 'double or multiple star', OPENNGC_DUPLICATE: 'duplicate',
    OPENNGC_GALAXY_PAIR: 'pair or triplet of galaxies'}

KIND, MAGNITUDE, SIZE, ANGLE, SHAPE = 'kind', 'magnitude', 'size', 'angle', 'shape'
FIELDS = (KIND, MAGNITUDE, SIZE, ANGLE, SHAPE)


class Values:
    """What a record or an OpenNGC entry says of an object: kind (a program type, or an OpenNGC
    type), magnitude (None for none: a record's, or OpenNGC's visual one, V else B), major and
    minor axis (arcmin, 0 for none), position angle (degrees, None for none); and for OpenNGC's
    entry its B, V and J magnitudes apart (None where not given)."""
    __slots__ = ('kind', 'magnitude', 'major', 'minor', 'angle', 'vmag', 'bmag', 'jmag')

    def __init__(self, kind, magnitude, major, minor, angle, vmag=None, bmag=None, jmag=None):
        self.kind, self.magnitude, self.major, self.minor, self.angle = kind, magnitude, major, minor, angle
        self.vmag, self.bmag, self.jmag = vmag, bmag, jmag


def magnitude_band(kind):
    """(brighter than B, fainter than B, from V) that a record of program type `kind` may stand
    from OpenNGC, or None where magnitudes are not compared (dark nebulae, nonexistent objects)."""
    for family, brighter, fainter, from_v in MAGNITUDE_BANDS:
        if kind in family:
            return brighter, fainter, from_v
    return None


def magnitude_agrees(kind, magnitude, vmag, bmag):
    """Whether a record's magnitude agrees with OpenNGC's V or B: within the family's distance of
    the V, or within the colour band of the B. True where OpenNGC has neither."""
    band = magnitude_band(kind)
    if band is None or (vmag is None and bmag is None):
        return True
    if magnitude is None:
        return False
    if vmag is not None and kind in GALAXIES and bmag is not None and not bmag - GALAXY_BELOW_B <= vmag <= bmag:
        vmag = None         # a V fainter than the galaxy's B, or far brighter, is no V of it
    if vmag is not None and round(abs(magnitude - vmag), 2) <= band[2]:
        return True
    if vmag is not None and kind in GALAXIES:
        # Between the galaxy's V and its B the record shows one or the other; brighter than the V by
        # more than the spread of the catalogues' V, it shows neither.
        return bmag is not None and vmag <= magnitude and round(magnitude - bmag, 2) <= band[1]
    return bmag is not None and -band[0] <= round(magnitude - bmag, 2) <= band[1]


REVISED_V_MARGIN = 1.0       # a galaxy's V lies within this of the Revised NGC/IC's (two catalogues' V differ so)


def brighter_than_references(magnitude, theirs, revised):
    """Why a galaxy's magnitude can be none of the galaxy's, or None. `theirs`: OpenNGC's Values;
    `revised`: the Revised NGC/IC's (V, B) for the same galaxy, or None. Where both catalogues give
    a V or a B, a magnitude brighter than all of them allow (OpenNGC's V less 0.75, its B less
    GALAXY_BELOW_B, the Revised NGC/IC's V less 1.0 and its B less GALAXY_BELOW_B) is neither's:
    NGC 191 12.0 for OpenNGC's B 13.81 and the Revised NGC/IC's V 13.4. Where neither gives a V
    or a B, a magnitude brighter than OpenNGC's J (near infrared, the brightest of a galaxy's
    bands) is none: IC 113 10.9 at 0.35' for J 13.06."""
    if magnitude is None:
        return None
    own = [(m, margin) for m, margin in ((theirs.vmag, magnitude_band(GALAXY_TYPE)[2]), (theirs.bmag, GALAXY_BELOW_B))
           if m is not None]
    second = [(m, margin) for m, margin in zip(revised or (None, None), (REVISED_V_MARGIN, GALAXY_BELOW_B))
              if m is not None]
    if own and second:
        bound = min(m - margin for m, margin in own + second)
        if round(bound - magnitude, 2) > 0:
            return 'brighter than OpenNGC (%s) and the Revised NGC/IC (%s) allow' % (
                magnitudes_text(theirs), ' '.join('%s %s' % (band, number_text(m)) for band, m in
                                                  zip('VB', revised) if m is not None))
    elif not own and not second and theirs.jmag is not None and round(theirs.jmag - magnitude, 2) > 0:
        return 'brighter than its J %s, where no catalogue gives a V or a B' % number_text(theirs.jmag)
    return None


def j_magnitude_taken(ours, theirs):
    """Whether a record shows OpenNGC's J magnitude as a visual one: its magnitude is the J (within
    J_MATCH) and agrees with neither V nor B."""
    return (ours.magnitude is not None and theirs.jmag is not None and magnitude_band(ours.kind) is not None
            and round(abs(ours.magnitude - theirs.jmag), 2) <= J_MATCH
            and (theirs.vmag is None and theirs.bmag is None
                 or not magnitude_agrees(ours.kind, ours.magnitude, theirs.vmag, theirs.bmag)))


def angle_between(a, b):
    """The angle (degrees, 0 to 90) between two position angles, which repeat every 180 degrees."""
    d = abs(a - b) % 180.0
    return min(d, 180.0 - d)


def angle_reference(theirs, rc3_angle=None, revised_angle=None):
    """OpenNGC's position angle of a galaxy where it is one to hold a record to, or None: where
    OpenNGC gives the galaxy an axis ratio of ROUNDISH or below (elongated), or RC3's angle `rc3_angle` (None for
    none) agrees with it within ANGLE_TOLERANCE_DEG (M 51: OpenNGC's 0.85 is round enough that its
    163 alone would not count, but RC3 gives 163 too), or, where RC3 gives none, the Revised NGC/IC's
    `revised_angle` does (NGC 255: OpenNGC's 7 at 0.87, the Revised NGC/IC's 15)."""
    if theirs.angle is None or theirs.major <= 0:
        return None
    if elongated(theirs.major, theirs.minor):
        return theirs.angle
    confirming = rc3_angle if rc3_angle is not None else revised_angle
    if confirming is not None and angle_between(theirs.angle, confirming) <= ANGLE_TOLERANCE_DEG:
        return theirs.angle
    return None


def turned_away(ours, reference):
    """Whether a record's ellipse (openngc.Values) is turned away from the reference's position
    angle: by more than ANGLE_TOLERANCE_DEG, or so far that its ends move by more than
    POSITION_SHIFT_ARCMIN (a large galaxy). An ellipse without an angle is drawn at 0."""
    turn = angle_between(ours.angle if ours.angle is not None else 0.0, reference)
    shift = (ours.major - ours.minor) / 2.0 * math.sin(math.radians(turn)) if 0 < ours.minor < ours.major else 0.0
    return turn > ANGLE_TOLERANCE_DEG or shift > POSITION_SHIFT_ARCMIN


def elongated(major, minor):
    """Whether an ellipse of these axes shows its position angle: an axis ratio (to 0.01) of
    ROUNDISH or below, so that 2.0' x 1.6' is drawn turned."""
    return major > 0 and 0 < minor < major and round(minor / major, 2) <= ROUNDISH


def drawn_elongated(values):
    """Whether a record's ellipse shows its position angle (elongated)."""
    return elongated(values.major, values.minor)


def zero_unconfirmed(ours, angles):
    """Whether a record drawn as an ellipse shows a position angle of exactly 0 that is no published
    one: the first of `angles` given (OpenNGC's, then RC3's; None for none) is another, or none is
    given. The source catalogue gives 0 to a thousand galaxies it has no angle for, so its 0 stands
    only where the published angle is 0 (or 180) too, never for one near it (NGC 1832 at 0 for
    OpenNGC's 13)."""
    if not (ours.angle == 0 and 0 < ours.minor < ours.major):
        return False
    published = next((a for a in angles if a is not None), None)
    return published is None or angle_between(0, published) > 0


def axis_ratio(major, minor):
    """minor / major of an ellipse; 1 for a circle (no minor axis)."""
    return min(minor, major) / major if 0 < minor and major > 0 else 1.0


def _factor(a, b):
    return max(a / b, b / a)


def shape_reference(theirs, revised=None):
    """(the axis ratio a galaxy's record is held to, where it comes from) or None: OpenNGC's, else
    (OpenNGC gives none of the galaxy: a pair's or triplet's entry, no minor axis, or a circle where
    the Revised NGC/IC gives an elongated galaxy) the Revised NGC/IC's where it is below ELONGATED.
    `revised`: the Revised NGC/IC's (major, minor) of the galaxy (arcmin, 0 for none), or None."""
    if theirs.kind not in (OPENNGC_GALAXY, OPENNGC_GALAXY_PAIR):
        return None
    q_revised = axis_ratio(*revised) if revised and revised[0] > 0 and revised[1] > 0 else None
    elongated = q_revised is not None and q_revised < ELONGATED
    if (theirs.kind == OPENNGC_GALAXY and theirs.major > 0 and theirs.minor > 0
            and not (theirs.minor >= theirs.major and elongated)):
        return axis_ratio(theirs.major, theirs.minor), 'OpenNGC'
    if elongated:
        return q_revised, 'the Revised NGC/IC'
    return None


def shape_agrees(ours, ratio):
    """Whether a ratio (minor / major) agrees with the reference's within SHAPE_FACTOR (to 0.01)."""
    return round(_factor(ours, ratio), 2) <= SHAPE_FACTOR


def one_side(ours, theirs, revised):
    """Whether a galaxy's major axis `ours` lies ONE_SIDE_FACTOR or more from OpenNGC's `theirs`
    and more than ONE_SIDE_REVISED_FACTOR from the Revised NGC/IC's `revised`, both larger or both
    smaller (arcmin; to 0.01 of the factors): a size that both references refute."""
    if ours <= 0 or theirs <= 0 or not revised or revised <= 0 or (ours > theirs) != (ours > revised):
        return False
    return (round(_factor(ours, theirs), 2) >= ONE_SIDE_FACTOR
            and round(_factor(ours, revised), 2) > ONE_SIDE_REVISED_FACTOR)


class RevisedAxes(tuple):
    """The Revised NGC/IC's (major, minor) of a galaxy (arcmin, 0 for a minor axis not given), as the
    comparisons take them, with `rc3_ratio`: RC3's axis ratio of the same galaxy (None where
    rc3.txt gives none), which may agree with the Revised NGC/IC's on its shape (agreed_ratio)."""

    def __new__(cls, major, minor, rc3_ratio=None):
        axes = super().__new__(cls, (major, minor))
        axes.rc3_ratio = rc3_ratio
        return axes


def _agreed_factor(a, b):
    return round(_factor(a, b), AGREED_PRECISION)


def ratio_factor(a, b):
    """How far apart two axis ratios lie, as the rules on the ratio two references agree on compare
    them (to RATIO_PRECISION)."""
    return round(_factor(a, b), RATIO_PRECISION)


def agreed_size(theirs, revised):
    """The mean of OpenNGC's D25 `theirs` and the Revised NGC/IC's major axis `revised` (arcmin) where
    those two agree within REFERENCES_AGREE_FACTOR, else None: the size two references give a
    galaxy (NGC 5195 5.7' for 5.5' and 5.9')."""
    if theirs <= 0 or not revised or revised <= 0 or _agreed_factor(theirs, revised) > REFERENCES_AGREE_FACTOR:
        return None
    return (theirs + revised) / 2.0


def agreed_size_refuted(ours, theirs, revised):
    """Whether a galaxy's major axis `ours` lies more than AGREED_SIZE_FACTOR from agreed_size (the
    mean of OpenNGC's `theirs` and the Revised NGC/IC's `revised`, where those agree; to 0.001 of
    the factors), or from OpenNGC's alone (to 0.01, as the size was judged before the mean: NGC 947
    1.7' lies 1.26 from OpenNGC's 2.14' and 1.247 from the mean 2.12', and is no nearer right), for a
    galaxy its record or OpenNGC gives AGREED_SIZE_ARCMIN or more (arcmin)."""
    mean = agreed_size(theirs, revised)
    if ours <= 0 or mean is None or max(ours, theirs) < AGREED_SIZE_ARCMIN:
        return False
    return (_agreed_factor(ours, mean) > AGREED_SIZE_FACTOR
            or round(_factor(ours, theirs), 2) > AGREED_SIZE_FACTOR)


def agreed_ratio(theirs, revised):
    """(the Revised NGC/IC's axis ratio, the reference that agrees with it) where OpenNGC's ratio
    (`theirs`: its Values, a galaxy's entry with both axes) or RC3's (`revised.rc3_ratio`) agrees
    with it within REFERENCES_AGREE_FACTOR, else None. `revised`: the Revised NGC/IC's (major,
    minor), a RevisedAxes or a plain pair (no RC3 ratio), or None."""
    if not revised or revised[0] <= 0 or not revised[1] or revised[1] <= 0:
        return None
    ratio = axis_ratio(*revised)
    if theirs is not None and theirs.kind == OPENNGC_GALAXY and theirs.major > 0 and theirs.minor > 0:
        if ratio_factor(axis_ratio(theirs.major, theirs.minor), ratio) <= REFERENCES_AGREE_FACTOR:
            return ratio, "OpenNGC's %s" % number_text(round(axis_ratio(theirs.major, theirs.minor), 2))
    rc3 = getattr(revised, 'rc3_ratio', None)
    if rc3 and ratio_factor(rc3, ratio) <= REFERENCES_AGREE_FACTOR:
        return ratio, "RC3's %s" % number_text(round(rc3, 2))
    return None


def agreed_ratio_refuted(ours, theirs, revised):
    """(the Revised NGC/IC's ratio, the reference that agrees with it) where a galaxy's record
    (`ours`: its Values) of AGREED_SIZE_ARCMIN or more (its own, OpenNGC's or the Revised NGC/IC's
    major axis) is drawn at an axis ratio more than AGREED_SIZE_FACTOR from agreed_ratio's (to 0.01
    of the factor), else None: NGC 5195 drawn round, where the Revised NGC/IC gives 0.78 and OpenNGC
    0.79."""
    found = agreed_ratio(theirs, revised)
    if ours.major <= 0 or found is None:
        return None
    if max(ours.major, theirs.major if theirs is not None else 0.0, revised[0]) < AGREED_SIZE_ARCMIN:
        return None
    return found if ratio_factor(axis_ratio(ours.major, ours.minor), found[0]) > AGREED_SIZE_FACTOR else None


def far_from_revised(ours, revised):
    """Whether a major axis `ours` lies more than ONE_SIDE_REVISED_FACTOR from the Revised NGC/IC's
    `revised` (arcmin; to 0.01 of the factor), as a galaxy of a pair's entry may not."""
    return ours > 0 and bool(revised) and revised > 0 and round(_factor(ours, revised), 2) > ONE_SIDE_REVISED_FACTOR


def differences(ours, theirs, revised=None, rc3_angle=None, revised_angle=None):
    """[(field, what ours is, what OpenNGC's is)] where `ours` (a record's Values with a program
    type) differs from `theirs` (OpenNGC's Values with an OpenNGC type) beyond the tolerances.
    With `revised`, the Revised NGC/IC's (major, minor) for the same object (arcmin, 0 for none), a
    galaxy's size also differs where both references refute it on one side (one_side), or where it
    lies more than ONE_SIDE_REVISED_FACTOR from the Revised NGC/IC's and OpenNGC gives only a pair's
    entry; its shape where its axis ratio lies beyond SHAPE_FACTOR of shape_reference's; and a star
    cluster's size where it lies beyond CLUSTER_SIZE_FACTOR of OpenNGC's and the Revised NGC/IC's
    where those agree (cluster_size_refuted), and a galaxy's where the Revised NGC/IC agrees with
    OpenNGC's and the record lies a quarter off their mean (agreed_size_refuted); and a galaxy's
    shape where it lies a quarter off the Revised NGC/IC's ratio that OpenNGC's or RC3's agrees with
    (agreed_ratio_refuted; RC3's where `revised` is a RevisedAxes that carries it). With
    `rc3_angle`, RC3's position angle of the galaxy, and `revised_angle`, the Revised NGC/IC's,
    OpenNGC's angle of a round galaxy is a reference where RC3's agrees, or the Revised NGC/IC's
    where RC3 gives none (angle_reference)."""
    out = []
    if theirs.kind == OPENNGC_DUPLICATE:
        return out
    if ours.kind not in KINDS.get(theirs.kind, ()):
        out.append((KIND, ours.kind, theirs.kind))
    if not magnitude_agrees(ours.kind, ours.magnitude, theirs.vmag, theirs.bmag):
        out.append((MAGNITUDE, ours.magnitude, magnitudes_text(theirs)))
    pair = theirs.kind == OPENNGC_GALAXY_PAIR and ours.kind == GALAXY_TYPE
    if ours.kind != NONEXISTENT and theirs.major > 0:
        if ours.major <= 0:
            out.append((SIZE, 0.0, theirs.major))
        elif pair:
            pass            # the pair's size is no size of one galaxy of it
        elif ours.kind == GALAXY_TYPE:
            if not galaxy_size_agrees(ours.major, theirs.major):
                out.append((SIZE, ours.major, theirs.major))
        elif abs(ours.major - theirs.major) > SIZE_FLOOR_ARCMIN:
            factor = NEBULA_SIZE_FACTOR if ours.kind in NEBULAE else SIZE_FACTOR
            smaller = ours.major * factor < theirs.major
            larger = ours.major > theirs.major * factor and ours.kind not in OPEN_CLUSTERS
            if smaller or larger:
                out.append((SIZE, ours.major, theirs.major))
            elif ours.kind in STAR_CLUSTERS and cluster_size_refuted(ours.major, theirs.major, revised):
                out.append((SIZE, ours.major, "%s' (the Revised NGC/IC's %s')" % (
                    number_text(theirs.major), number_text(revised[0]))))
    if ours.kind in GALAXIES and not pair:
        reference = angle_reference(theirs, rc3_angle, revised_angle)
        if reference is not None and drawn_elongated(ours) and turned_away(ours, reference):
            out.append((ANGLE, ours.angle, theirs.angle))
        elif zero_unconfirmed(ours, (theirs.angle, rc3_angle)):
            out.append((ANGLE, ours.angle, theirs.angle if theirs.angle is not None else 'none'))
    if ours.kind == GALAXY_TYPE and ours.major > 0 and revised and not any(field == SIZE for field, _, _ in out):
        if pair and far_from_revised(ours.major, revised[0]):
            out.append((SIZE, ours.major, "the Revised NGC/IC's %s'" % number_text(revised[0])))
        elif not pair and one_side(ours.major, theirs.major, revised[0]):
            out.append((SIZE, ours.major, "%s' (the Revised NGC/IC's %s' on the same side)"
                        % (number_text(theirs.major), number_text(revised[0]))))
        elif not pair and agreed_size_refuted(ours.major, theirs.major, revised[0]):
            out.append((SIZE, ours.major, "%s' (the Revised NGC/IC's %s' agrees: their mean %s')"
                        % (number_text(theirs.major), number_text(revised[0]),
                           number_text(round(agreed_size(theirs.major, revised[0]), 2)))))
    if ours.kind == GALAXY_TYPE and ours.major > 0:
        reference = shape_reference(theirs, revised)
        ratio = axis_ratio(ours.major, ours.minor)
        agreed = None if pair else agreed_ratio_refuted(ours, theirs, revised)
        if reference is not None and not shape_agrees(ratio, reference[0]):
            out.append((SHAPE, ratio, "%s's ratio %s" % (reference[1], number_text(reference[0]))))
        elif agreed is not None:
            out.append((SHAPE, ratio, "the Revised NGC/IC's ratio %s, which %s agrees with" % (
                number_text(round(agreed[0], 2)), agreed[1])))
    return out


def cluster_size_refuted(ours, theirs, revised):
    """Whether a star cluster's major axis `ours` lies more than CLUSTER_SIZE_FACTOR from OpenNGC's
    `theirs` and from the Revised NGC/IC's (`revised`: its (major, minor), or None), where those two
    agree within CLUSTER_REFERENCES_AGREE (arcmin; to 0.01 of the factors)."""
    if ours <= 0 or theirs <= 0 or not revised or not revised[0] or revised[0] <= 0:
        return False
    return (round(_factor(theirs, revised[0]), 2) <= CLUSTER_REFERENCES_AGREE
            and round(_factor(ours, theirs), 2) > CLUSTER_SIZE_FACTOR
            and round(_factor(ours, revised[0]), 2) > CLUSTER_SIZE_FACTOR)


def galaxy_size_agrees(ours, theirs):
    """Whether a galaxy's major axis agrees with OpenNGC's D25 (arcmin): within GALAXY_SIZE_FACTOR
    either way, SMALL_GALAXY_SIZE_FACTOR where OpenNGC's is below 1' (to 0.01', the files' rounding)."""
    factor = SMALL_GALAXY_SIZE_FACTOR if theirs < SMALL_GALAXY_ARCMIN else GALAXY_SIZE_FACTOR
    return round(theirs / factor, 2) <= round(ours, 2) <= round(theirs * factor, 2)


def compared_entry(designations, entries, on_records, aliases=None):
    """The designation of OpenNGC's entry that a record with these designations is compared with:
    the first of its NGC and IC numbers that OpenNGC lists as an object, else the first object at
    the place of a number OpenNGC lists as a duplicate, where no record of its own holds that
    object (NGC 2244's record, which OpenNGC marks as a duplicate of NGC 2239, compares with NGC
    2239's entry; IC 410, the nebula around NGC 1893, with none); a record without an NGC or IC
    entry compares with the addendum's entry for one of its designations ("B 33", "UGC 4305"), or
    for the name `aliases` gives that designation in the addendum ("M 45" is Mel 22 there, "Cr
    399" Cl 399). `entries` maps a designation to an object with `ktype` and `twins` (the objects
    a duplicate repeats); `on_records` holds the designations of the catalogue's objects (not its
    duplicate entries). None without such an entry."""
    numbers = [d for d in designations if d.startswith(('NGC ', 'IC ')) and d in entries]
    for d in numbers:
        if entries[d].ktype != OPENNGC_DUPLICATE:
            return d
    for d in numbers:
        for twin in entries[d].twins:
            if (twin in entries and entries[twin].ktype != OPENNGC_DUPLICATE and twin not in designations
                    and twin not in on_records):
                return twin
    if numbers:
        return None
    for d in designations:
        d = (aliases or {}).get(d, d)
        if d in entries and entries[d].ktype != OPENNGC_DUPLICATE:
            return d
    return None


def number_text(value):
    """A number as the reference files write it: to 0.01, without trailing zeros."""
    return ('%.2f' % value).rstrip('0').rstrip('.')


def ours_text(field, value):
    """A record's value as the differences file writes it: the type's name, the magnitude to 0.1,
    the major axis in arcmin, the position angle; "none" where the record has none."""
    if field == KIND:
        return TYPE_NAMES[value]
    if value is None or (field == SIZE and value <= 0):
        return 'none'
    if field == MAGNITUDE:
        return '%.1f' % value
    if field == SIZE:
        return number_text(value) + "'"
    if field == SHAPE:
        return 'ratio ' + number_text(value)
    return '%d' % value


def magnitudes_text(theirs):
    """OpenNGC's V and B as messages write them: "V 9.38 B 9.92", "B 15.66"."""
    return ' '.join('%s %s' % (band, number_text(m)) for band, m in (('V', theirs.vmag), ('B', theirs.bmag))
                    if m is not None)


def theirs_text(field, value):
    """OpenNGC's value, for messages (its magnitudes as magnitudes_text writes them)."""
    if field == KIND:
        return OPENNGC_TYPE_NAMES.get(value, str(value))
    if field == MAGNITUDE or isinstance(value, str):
        return value
    return ours_text(field, value)


# ---------------------------------------------------------------------------- the pinned release

# The release the converter reads (tools/data/openngc/, the repository's commit in SOURCE.txt), with
# the SHA-256 of each table, so that an edited copy is noticed before it changes the catalogue.
RELEASE_FILES = (
    ('NGC.csv', 'd3a7aa38796a33c9fbd4966b392e02fd59b6fd04175c2a69f152a8097df2d535'),
    ('addendum.csv', '6ba07156f3b39697badeeede1defc39e51064061f5cc17a9cb02655558481c6d'),
)

# The release's object types, as the KStars codes above that the comparison is written in (the
# KStars copy of the 2021 release maps them so). A galaxy pair or triplet is a galaxy record; a
# duplicate, a nonexistent object, a nova and an "other" (nothing at the place, or a part of
# another object) are no object of their own.
RELEASE_TYPES = {
    '*': OPENNGC_STAR, '**': OPENNGC_MULTIPLE_STAR, '*Ass': OPENNGC_ASTERISM, 'OCl': OPENNGC_OPEN_CLUSTER,
    'GCl': OPENNGC_GLOBULAR, 'Cl+N': OPENNGC_NEBULA, 'G': OPENNGC_GALAXY, 'GPair': OPENNGC_GALAXY_PAIR,
    'GTrpl': OPENNGC_GALAXY_PAIR, 'GGroup': OPENNGC_GALAXY_GROUP, 'PN': OPENNGC_PLANETARY, 'HII': OPENNGC_NEBULA,
    'DrkN': OPENNGC_DARK, 'EmN': OPENNGC_NEBULA, 'Neb': OPENNGC_NEBULA, 'RfN': OPENNGC_NEBULA,
    'SNR': OPENNGC_SNR, 'Nova': OPENNGC_DUPLICATE, 'NonEx': OPENNGC_DUPLICATE, 'Dup': OPENNGC_DUPLICATE,
    'Other': OPENNGC_DUPLICATE,
}


class ReleaseEntry:
    """One row of the release. `designation` as the catalogue writes it ("NGC 224", "IC 4676A",
    "Mel 22", "ESO 56-115"); `otype` the release's type and `ktype` its KStars code; place in
    radians (J2000); axes in arcmin (0 where not given), position angle in degrees or None; the
    magnitudes by band (None where not given); `messier` the Messier number or ''; `same_as` the
    NGC and IC designations the row names in its cross-reference columns (for a duplicate, the
    object it repeats); `identifiers` and `common_names` as lists; `notes` the NED and OpenNGC
    notes; `hubble` a galaxy's Hubble type ('' where not given); `cstar_vmag` a planetary nebula's
    central star's V (None where not given)."""
    __slots__ = ('designation', 'otype', 'ktype', 'ra', 'dec', 'major', 'minor', 'pa', 'bmag', 'vmag', 'jmag',
                 'hmag', 'kmag', 'messier', 'same_as', 'identifiers', 'pgc', 'common_names', 'notes', 'addendum',
                 'hubble', 'cstar_vmag')

    def visual(self):
        """The magnitude a chart shows: V, else B; never a J, H or K magnitude (None without either)."""
        return self.vmag if self.vmag is not None else self.bmag

    def key(self):
        """(catalogue, number) as ('NGC', '224'), ('IC', '4676A'), ('Mel', '22')."""
        catalogue, _, number = self.designation.partition(' ')
        return catalogue, number


_NAME = re.compile(r'^([A-Za-z]+?)0*(\d+)(?:-0*(\d+))?([A-Z]*)( NED\d+)?$')
_CATALOGUES = frozenset(('MWSC', 'Mel', 'Cl', 'ESO', 'HCG', 'PGC', 'UGC', 'NGC', 'IC', 'M', 'C', 'B', 'H'))


def release_designation(name):
    """A release name as the catalogue writes designations: NGC0224 -> "NGC 224", IC0001 -> "IC 1",
    NGC4676A -> "NGC 4676A", Mel022 -> "Mel 22", ESO056-115 -> "ESO 56-115", and a component NED
    lists, IC0080 NED01 -> "IC 80 NED01"; None for a name of another form."""
    m = _NAME.match(name.strip())
    if not m or m.group(1) not in _CATALOGUES:
        return None
    number = m.group(2) + ('-' + m.group(3) if m.group(3) else '') + m.group(4) + (m.group(5) or '')
    return '%s %s' % (m.group(1), number)


def _float(text):
    text = text.strip()
    return float(text) if text else None


def _sha256(path):
    with open(path, 'rb') as f:
        return hashlib.sha256(f.read()).hexdigest()


def read_release(folder):
    """designation -> ReleaseEntry for every row of NGC.csv and addendum.csv in `folder`. Fails
    where a table is not the pinned one or a row cannot be read."""
    out = {}
    for filename, digest in RELEASE_FILES:
        path = os.path.join(folder, filename)
        if _sha256(path) != digest:
            raise ValueError('%s is not the pinned OpenNGC table (SHA-256 differs)' % path)
        with open(path, encoding='utf-8', newline='') as f:
            for row in csv.DictReader(f, delimiter=';'):
                e = ReleaseEntry()
                e.designation = release_designation(row['Name'])
                if e.designation is None or row['Type'] not in RELEASE_TYPES:
                    raise ValueError('%s: a row of unknown name or type: %r %r' % (filename, row['Name'], row['Type']))
                e.otype, e.ktype = row['Type'], RELEASE_TYPES[row['Type']]
                e.ra = math.radians(_sexagesimal(row['RA']) * 15.0) if row['RA'] else None
                e.dec = math.radians(_sexagesimal(row['Dec'])) if row['Dec'] else None
                e.major, e.minor = _float(row['MajAx']) or 0.0, _float(row['MinAx']) or 0.0
                e.pa = _float(row['PosAng'])
                e.bmag, e.vmag, e.jmag, e.hmag, e.kmag = (_float(row[k]) for k in ('B-Mag', 'V-Mag', 'J-Mag', 'H-Mag', 'K-Mag'))
                e.hubble = row['Hubble'].strip()
                e.cstar_vmag = _float(row['Cstar V-Mag'])
                e.messier = row['M'].strip().lstrip('0')
                e.same_as = ['NGC %s' % _strip_zeros(n) for n in row['NGC'].split(',') if n.strip()] + \
                            ['IC %s' % _strip_zeros(n) for n in row['IC'].split(',') if n.strip()]
                e.identifiers = [t.strip() for t in row['Identifiers'].split(',') if t.strip()]
                e.pgc = [str(int(t[4:])) for t in e.identifiers if re.match(r'^PGC \d+$', t)]
                e.common_names = [t.strip() for t in row['Common names'].split(',') if t.strip()]
                e.notes = ' '.join(t for t in (row['NED notes'].strip(), row['OpenNGC notes'].strip()) if t)
                e.addendum = filename == 'addendum.csv'
                if e.designation in out:
                    raise ValueError('%s: %s twice' % (filename, e.designation))
                out[e.designation] = e
    return out


_CROSS_IDENTIFIER = re.compile(r'^(Cl|Mel) 0*(\d+)$')


def addendum_aliases(entries):
    """Designation as the catalogue writes it -> the designation of the addendum's entry for that
    object, for the addendum's objects the catalogue knows by another number: its Messier number
    ("M 45" for Mel 22), Collinder's and Melotte's numbers of its identifiers ("Cr 50" for C 41,
    the Hyades; the release writes Collinder "Cl"). Messier objects with an NGC number compare
    with that entry, and duplicates with none."""
    out = {}
    for designation, e in sorted(entries.items()):
        if not e.addendum or e.ktype == OPENNGC_DUPLICATE:
            continue
        names = ['M %s' % e.messier] if e.messier else []
        for identifier in [designation] + e.identifiers:
            m = _CROSS_IDENTIFIER.match(identifier.strip())
            if m:
                names.append('%s %s' % ('Cr' if m.group(1) == 'Cl' else 'Mel', m.group(2)))
        for name in names:
            if name != designation and name not in entries:
                out.setdefault(name, designation)
    return out


def _strip_zeros(number):
    number = number.strip()
    return number.lstrip('0') or '0'


def _sexagesimal(text):
    """'HH:MM:SS.SS' or '+DD:MM:SS.S' as a number of hours or degrees."""
    text = text.strip()
    sign = -1.0 if text.startswith('-') else 1.0
    parts = [float(p) for p in text.lstrip('+-').split(':')]
    return sign * (parts[0] + (parts[1] if len(parts) > 1 else 0.0) / 60.0 + (parts[2] if len(parts) > 2 else 0.0) / 3600.0)
