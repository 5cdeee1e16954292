"""Values of the deep-sky records set by hand, and values kept against OpenNGC, each with its
published source and reason: CORRECTIONS and KEPT_AGAINST_OPENNGC for any object, and for
galaxies HAND_SET (axes and position angles) and the magnitudes the Revised NGC/IC decides
(KEPT_BY_REVISED_NGCIC, B_BY_REVISED_NGCIC). The rules of deepsky.py and galaxies.py leave the
fields these set (hand_fields) as they are, and the self-check lists them among the differences
from OpenNGC that are kept.
"""
import collections
import functools

from . import openngc

# Values that neither source has right and no rule can recover, by the source's (catalogue, number),
# with the reason and its published source. Axes in degrees.
CORRECTIONS = {
    ('NGC', '4565'): ({'vmag': 9.6},
                      'both sources give its surface brightness (V 12.4, B 13.6) as its magnitude; '
                      'V 9.6 is the total magnitude of the standard lists (RC3)'),
    ('NGC', '6334'): ({'kind': 17, 'major': 40.0 / 60.0, 'minor': 23.0 / 60.0, 'pa': -1},
                      'the Cat\'s Paw is an HII region of 40\' x 23\', larger than the full Moon (as published); '
                      'both sources call it a supernova remnant, and OpenNGC\'s 8.4\' is the patch John Herschel saw'),
    ('NGC', '6514'): ({'vmag': 6.3, 'bmag': 99.0},
                      'the Trifid\'s V 8.5 is its nebula\'s surface figure; V 6.3 is the total of the '
                      'standard Messier lists (SEDS, NGC 2000.0)'),
    ('NGC', '1432'): ({'vmag': 99.0, 'bmag': 99.0},
                      'the Maia Nebula is a reflection nebula: the source gives it Maia\'s magnitude'),
    ('NGC', '1435'): ({'vmag': 99.0, 'bmag': 99.0},
                      'the Merope Nebula is a reflection nebula: the source gives it Merope\'s magnitude'),
    ('IC', '4592'): ({'vmag': 99.0, 'bmag': 99.0},
                     'a reflection nebula around nu Sco: the source gives it the star\'s magnitude'),
    ('NGC', '1990'): ({'kind': 13, 'vmag': 99.0, 'bmag': 99.0},
                      'the reflection nebula around epsilon Ori; the source lists the star itself (V 1.5)'),
    ('IC', '4715'): ({'kind': 6},
                     'M 24 is a star cloud, which the catalogue types as an open cluster; OpenNGC calls it an asterism'),
    ('NGC', '1982'): ({'vmag': 9.0, 'bmag': 99.0},
                      'M 43 is a nebula of about V 9 (SEDS, OpenNGC); the source gives it its star\'s V 6.8'),
    ('NGC', '4372'): ({'major': 18.6 / 60.0, 'minor': 0.0},
                      'C 108 is 18.6\' across (the Caldwell table); the source\'s 5\' and OpenNGC\'s 12\' are its core'),
    ('ESO', '600-11'): ({'kind': 7, 'notes': 'Palomar 12; once taken for a dwarf galaxy, the Capricornus Dwarf'},
                        'Palomar 12 is a globular cluster of the Milky Way (the Harris catalogue, 2010 edition, at '
                        'its place within 1"); the source types it a galaxy and classes it "dG", as Zwicky took it in '
                        '1957 for a dwarf galaxy of the Local Group, the Capricornus Dwarf (SEDS\'s pages of Palomar '
                        '12: "formerly misclassified as Dwarf Spheroidal Galaxy")'),
    ('UGC', '9792'): ({'notes': 'Palomar 5; once taken for a dwarf galaxy, the Serpens Dwarf'},
                      'Palomar 5 is a globular cluster of the Milky Way (the Harris catalogue, 2010 edition, at its '
                      'place within 1"), typed so; its UGC number and the source\'s class "dG" are of the time it was '
                      'taken for a nearby dwarf galaxy, the Serpens Dwarf (SEDS\'s page of Palomar 5)'),
    ('ESO', '118-31'): ({'distance': 49.0,
                         'notes': 'The Reticulum cluster; once taken for a dwarf galaxy, the Reticulum Dwarf'},
                        'the Reticulum globular cluster (Sersic 40/3) belongs to the Large Magellanic Cloud\'s halo, '
                        '11 degrees from the Cloud\'s centre at the Cloud\'s distance, 160,000 light-years (49 kpc; '
                        'SEDS\'s page of the cluster, after Walker 1992), which the source does not give it; its class '
                        '"dG" is of the time it was taken for a dwarf galaxy, the Reticulum Dwarf (SEDS). The Harris '
                        'catalogue of the Milky Way\'s clusters does not hold it'),
    ('UGC', '1105'): ({'kind': 0, 'pa': -1},
                      'Arp 306 is the pair of galaxies UGC 1102 and UGC 1105 (Arp\'s Atlas of Peculiar Galaxies, '
                      '"double galaxies"; VV 173 and VV 174; 338arps.com: "the small companion several minutes NE is '
                      'UGC 1105"), a dwarf galaxy of B 17; the source types the companion an emission object, which '
                      'the catalogue would show as a bright nebula. Its angle 0 is the source\'s "none", which neither '
                      'OpenNGC nor RC3 (no entry of either) confirms'),
    ('IC', '1396'): ({'major': 170.0 / 60.0, 'minor': 140.0 / 60.0, 'pa': -1},
                     'the HII region IC 1396 (Sh 2-131) spans 170\' x 140\' on photographs (as published); the '
                     'source\'s 12\' x 4\' and OpenNGC\'s 14\' x 4\' are one part of it'),
    ('NGC', '2238'): ({'major': 0.0, 'minor': 0.0, 'pa': -1, 'vmag': 99.0, 'bmag': 99.0},
                      'a part of the Rosette Nebula ("NGC 2237-8, 46": The Caldwell Objects, S. J. O\'Meara); the '
                      '80\' x 60\' and V 9.0 that the source gives it are the whole ring\'s, which NGC 2237 stands '
                      'for, and OpenNGC\'s 6.0 is the V of the star HIP 31159 (5.88)'),
    ('NGC', '4697'): ({'vmag': 9.3, 'bmag': 99.0},
                      'C 52 is V 9.3 (the Caldwell table; OpenNGC V 9.37); the source\'s 10.97 is its B'),
    ('NGC', '5005'): ({'vmag': 9.8, 'bmag': 99.0},
                      'C 29 is V 9.8 (the Caldwell table, RC3\'s total V); the source\'s 13.7 is no total magnitude'),
    ('Sh2', '308'): ({'kind': 15, 'vmag': 99.0, 'bmag': 99.0},
                     'the Dolphin Head Nebula is the emission nebula blown by the Wolf-Rayet star EZ CMa; the source '
                     'lists it as the star, with the star\'s V 6.9'),
    ('VdB', '107'): ({'kind': 13, 'vmag': 99.0, 'bmag': 99.0},
                     'the Antares Nebula is the reflection nebula around Antares; the source lists it as the '
                     'star, with Antares\' V 0.9'),
    ('NGC', '7114'): ({'vmag': 99.0, 'bmag': 15.4},
                      'Q Cyg, Schmidt\'s nova of 1876, is now a star of about 15 (OpenNGC\'s B 15.40); OpenNGC\'s '
                      'V 3.0 is its light at maximum, and the star catalogue has no star of that light there'),
    ('PK', '331-12.1'): ({'kind': 11},
                         'the Stingray Nebula (Hen 3-1357) is a planetary nebula, V 10.75 with its central star; the '
                         'source lists it as a star'),
    ('PGC', '2248'): ({'vmag': 15.2, 'bmag': 99.0, 'major': 1.1 / 60.0, 'minor': 0.9 / 60.0},
                      'the Cartwheel Galaxy is V 15.2 and 1.1\' x 0.9\' (NED); the source\'s 19.3 is four magnitudes '
                      'too faint, and its 0.63\' the ring\'s inner part'),
    ('NGC', '253'): ({'vmag': 7.1, 'bmag': 99.0},
                     'C 65 is V 7.1 (the Caldwell table); the source\'s 8.0 is its B (OpenNGC\'s B 7.94), and '
                     'OpenNGC\'s V 11.11, fainter than that B, is no V of the galaxy'),
    ('NGC', '6729'): ({'major': 1.0 / 60.0, 'minor': 0.0, 'pa': -1},
                      'the R CrA Nebula (C 68) is 1\' across (the Caldwell table), the fan lit by R CrA; the 25\' x 20\' '
                      'that the source and OpenNGC give it are the Corona Australis cloud around it'),
    ('NGC', '6960'): ({'major': 70.0 / 60.0, 'minor': 6.0 / 60.0, 'pa': -1},
                      'the West Veil Nebula (C 34) is 70\' x 6\' (the Caldwell table); the 210\' x 160\' that the source '
                      'and OpenNGC give it are the whole Cygnus Loop, Sh 2-103'),
    ('IC', '4604'): ({'vmag': 99.0, 'bmag': 99.0},
                     'the Rho Ophiuchi Nebula is a reflection nebula whose light is rho Oph\'s: the source\'s 5.1 and '
                     'OpenNGC\'s B 5.1 are the light of its star (rho Oph, V 4.57 with its companions), no magnitude of '
                     'the nebula'),
    ('Ced', '19o'): ({'vmag': 99.0, 'bmag': 99.0},
                     'the Atlas Nebula is the Pleiades\' reflection nebula round Atlas (V 3.62): the source\'s 3.8 is '
                     'the star\'s light, no magnitude of the nebula'),
    ('NGC', '1579'): ({'major': 10.2 / 60.0, 'minor': 0.0, 'pa': -1},
                      'the Northern Trifid is 10.2\' across (OpenNGC; the NGC/IC Project 12\'); the source\'s 3\' is '
                      'its bright core, within the tolerance that nebulae\'s sizes are held to'),
    ('NGC', '1981'): ({'kind': 6},
                      'the Upper Sword is an open cluster (the NGC/IC Project; OpenNGC a cluster with nebulosity); '
                      'the source types it a nebula'),
    ('NGC', '6357'): ({'major': 50.0 / 60.0, 'minor': 0.0, 'pa': -1},
                      'the Lobster Nebula (Sh 2-11) is 50\' across (the Sharpless catalogue; published pages, '
                      'jbnightsky.com 50\'; the Revised NGC/IC 25\'); OpenNGC\'s 3.9\' is the size of its entry\'s '
                      'cluster, Pismis 24, at the nebula\'s heart'),
    ('VdB', '142'): ({'major': 30.0 / 60.0, 'minor': 0.0, 'pa': -1, 'vmag': 99.0, 'bmag': 99.0},
                     'the Elephant\'s Trunk, the globule IC 1396A with the reflection nebula vdB 142 at its head, is '
                     'over 20 light-years long at 2,400 light-years, about 30\' (published pages: 20 ly at 2,400 ly; '
                     'starrywonders.com 45\'); the source\'s 8.8 is the light of HD 239710, the star that lights '
                     'vdB 142 (V 9.4 in the star catalogue): van den Bergh\'s catalogue gives each nebula its star\'s '
                     'V, and the globule has no published magnitude'),
    ('NGC', '7436A'): ({'vmag': 15.0, 'bmag': 99.0},
                       'the 0.72\' spiral of the pair is V 15.0 (OpenNGC), as the Revised NGC/IC gives the same '
                       'galaxy, which it letters NGC 7436B (0.6\', V 14.7, B 15.5); the source\'s 12.8 is the light '
                       'of the 2\' elliptical NGC 7436B (the Revised NGC/IC\'s main entry, V 12.9), and OpenNGC\'s '
                       'B 13.96 for the spiral is the elliptical\'s B (13.9) again'),
    ('NGC', '4656'): ({'major': 15.3 / 60.0, 'minor': 2.4 / 60.0, 'pa': 39},
                      'the Hockey Stick Galaxy is 15.3\' x 2.4\' (the Revised NGC/IC; SEDS\'s page 13.8\' x 3.3\', NED '
                      '12.9\'), its long axis at 39 degrees towards its north-eastern end NGC 4657; the source\'s '
                      '1.66\' is its bright middle, and OpenNGC gives only the 8\' of its entry for the pair'),
    ('NGC', '6720'): ({'major': 1.4 / 60.0, 'minor': 0.0, 'pa': -1},
                      'the Ring Nebula (M 57) is 1.4\' x 1.0\' (the published tables; SEDS\'s Messier list 1\'); the '
                      'source\'s 3.8\' is the faint outer halo that deep photographs show'),
}
# Values of the source that differ from OpenNGC's beyond the tolerances and stay, where no rule
# can tell OpenNGC's is not the object's, with the reason (the self-check's list of differences
# gives them too).
KEPT_AGAINST_OPENNGC = {
    ('NGC', '5138'): ({openngc.MAGNITUDE},
                      "the source's V 7.6 is the Revised NGC/IC's (Steinicke 2009); OpenNGC's V 5.33 and B 6.12 would "
                      "make the 7' cluster a naked-eye object"),
    ('NGC', '2371'): ({openngc.SIZE},
                      "the source's 0.73' is the planetary nebula's bright body (the Revised NGC/IC gives 1.03'); "
                      "OpenNGC's 2.2' takes in the faint halo"),
    ('NGC', '298'): ({openngc.MAGNITUDE},
                     "the source's V 14.14 and B 14.7 agree with the Revised NGC/IC (V 13.8, B 14.5); OpenNGC's "
                     "B 16.52, without a V, is two magnitudes fainter than both"),
    ('NGC', '6945'): ({openngc.MAGNITUDE},
                      "the source's V 12.8 and B 13.5 agree with the Revised NGC/IC (V 13.4, B 14.4); OpenNGC's "
                      "B 15.2, without a V, is two magnitudes fainter"),
    ('NGC', '676'): ({openngc.MAGNITUDE},
                     "OpenNGC's B 10.16 holds the light of BD +04 244, the star on the galaxy's centre; the "
                     "source's V 12.0 is the galaxy's, as the Revised NGC/IC gives it (V 11.9)"),
    ('NGC', '6885'): ({openngc.MAGNITUDE},
                      "OpenNGC makes the cluster (C 37) a duplicate of NGC 6882, whose V 14.1 is no magnitude of a "
                      "cluster of 20'; the source's V 8.1 is the cluster's"),
    ('NGC', '3372'): ({openngc.MAGNITUDE},
                      "the Carina Nebula (C 92) is published at V 1.0, as the source gives it; OpenNGC's 3.0 "
                      "is a rounder estimate"),
    ('NGC', '2070'): ({openngc.MAGNITUDE},
                      "the Tarantula's cluster (C 103) is published at V 7.25, as the source gives it; "
                      "OpenNGC's 5.0 is no measure of it"),
    ('NGC', '2261'): ({openngc.MAGNITUDE},
                      "Hubble's Variable Nebula (C 46) is published at V 9.0 and varies by two magnitudes, as "
                      "the source gives it; OpenNGC's 12.46 is its faintest state"),
    ('NGC', '246'): ({openngc.MAGNITUDE},
                     "the Skull Nebula (C 56) is V 10.9 to the eye, as the source gives it; OpenNGC's 8.0 is "
                     "the photographic magnitude, brighter than the planetary looks"),
    ('NGC', '1751'): ({openngc.MAGNITUDE},
                      "the source's V 11.7 is that of the Cloud's clusters of its 1.5' (NGC 1754 is V 11.6 at "
                      "1.6'); OpenNGC's 15.06 would put it below what Dunlop and Herschel saw"),
    ('IC', '2944'): ({openngc.SIZE},
                     "the Lambda Centauri Nebula (C 100) is 40' x 20', as OpenNGC's note gives it; OpenNGC's "
                     "7.2' is the cluster around lambda Cen"),
    ('NGC', '4796'): ({openngc.SIZE},
                      "the source's 0.62' agrees with the Revised NGC/IC's 0.4'; OpenNGC's 1.8' x 1.73' is three "
                      "times either"),
    ('NGC', '2409'): ({openngc.SIZE},
                      "the source's 17' x 15' is the cluster with its nebulosity (RCW 7); OpenNGC's 0.11' is "
                      "no size of a cluster"),
}
CORRECTED_FIELDS = {'kind': openngc.KIND, 'vmag': openngc.MAGNITUDE, 'major': openngc.SIZE, 'minor': openngc.SHAPE}



def corrected_fields(o):
    """The comparison's fields that a correction sets on the object (CORRECTIONS and the galaxies'
    HAND_SET), or that stay against OpenNGC by KEPT_AGAINST_OPENNGC."""
    corrections, kept = hand_tables()
    fields = hand_set_fields(o)
    for key in o.numbers.items():
        if key in corrections:
            fields |= {CORRECTED_FIELDS[f] for f in corrections[key][0] if f in CORRECTED_FIELDS}
        if key in kept:
            fields |= kept[key][0]
    return fields


@functools.lru_cache(maxsize=None)
def hand_tables():
    """(CORRECTIONS, KEPT_AGAINST_OPENNGC), each with the galaxies' own (corrections(),
    kept_against_openngc())."""
    return {**CORRECTIONS, **corrections()}, {**KEPT_AGAINST_OPENNGC, **kept_against_openngc()}


def hand_fields(o):
    """The comparison's fields that a correction sets on the object, or that stay against OpenNGC."""
    fields = corrected_fields(o)
    if getattr(o, 'size_kept', None):
        fields.add(openngc.SIZE)
    if getattr(o, 'shape_kept', None):
        fields.add(openngc.SHAPE)
    return fields



# Galaxies whose source magnitude stays against OpenNGC's V or B because the Revised NGC/IC (Steinicke,
# 2009), an independent compilation of the NGC's photometry, puts it nearer (its V and B, OpenNGC's):
# the catalogues' magnitudes of a faint or interacting galaxy differ by a magnitude and more, and a
# change that the second source calls worse than the value it replaces is not made. A component's row
# counts only where it is the same galaxy (second.component_rows): the Revised NGC/IC letters the
# components of NGC 7436, NGC 4933, NGC 3563... the other way round from OpenNGC, and its NGC 7559A,
# NGC 4211A... are duplicate entries of their main entries.
KEPT_BY_REVISED_NGCIC = {
    ('NGC', '452'): ('V 13.5, B 14.3', 'V 12.59 B 13.68'),
    ('NGC', '2665'): ('V 12.6, B 13.5', 'V 11.63 B 12.3'),
    ('NGC', '2694'): ('V 14.7, B 15.7', 'V 14.14 B 15.18'),
    ('NGC', '2698'): ('V 12.6, B 13.5', 'V 11.86 B 13.12'),
    ('NGC', '2785'): ('V 14.2, B 14.8', 'V 13.38 B 14.63'),
    ('NGC', '2855'): ('V 11.7, B 12.6', 'V 11.05 B 12.55'),
    ('NGC', '3882'): ('V 12.5, B 13.3', 'V 11.81 B 12.64'),
    ('NGC', '4297'): ('V 14.6, B 15.6', 'V 12.92 B 13.86'),
    ('NGC', '4828'): ('V 14.6, B 15.6', 'V 13.68 B 14.7'),
    ('NGC', '5296'): ('V 14.4, B 15.3', 'V 13.81 B 14.48'),
    ('NGC', '5900'): ('V 14.1, B 14.9', 'V 13.39 B 14.67'),
    ('NGC', '6137'): ('V 13.1, B 14.1', 'V 12.45 B 13.43'),
    ('NGC', '6622'): ('V 15, B 15.8', 'B 14.08'),
    ('NGC', '7647'): ('V 13.7, B 14.7', 'V 12.9 B 13.98'),
    ('NGC', '7689'): ('V 11.5, B 12.2', 'V 10.84 B 12.13'),
}
# Galaxies whose magnitude is a B that the Revised NGC/IC puts nearer than the current release's:
# (B shown, where it comes from, the Revised NGC/IC's V and B, the current release's). Where the
# release's own B agrees it is taken in place of its V; else the B of the release of 2021 (the
# KStars copy), which the current release changed and the Revised NGC/IC supports.
B_BY_REVISED_NGCIC = {
    ('NGC', '85B'): (14.9, 'OpenNGC 2021', 'V 14.8', 'B 15.51'),
    ('NGC', '1575'): (13.0, 'OpenNGC 2021', 'V 12.7', 'B 13.43'),
    ('NGC', '3563A'): (14.6, 'OpenNGC 2021', 'V 13.7, B 14.6 for the same 0.7\' galaxy, which it letters NGC 3563B',
                       'B 15.6'),
    ('NGC', '3667A'): (14.25, 'OpenNGC 2021', 'V 13.5, B 14.3 for the same galaxy, which it letters NGC 3667B',
                       'B 14.8'),
    ('NGC', '4211A'): (15.0, 'OpenNGC 2021', 'V 14.3, B 15.2 for the same 0.4\' galaxy, which it letters NGC 4211B',
                       'B 15.85'),
    ('NGC', '4657'): (13.57, 'OpenNGC 2021', 'V 12.4, B 13.0', 'B 14.5'),
    ('NGC', '5212'): (15.4, 'OpenNGC 2021', 'V 14.3, B 15.1', 'B 15.95'),
    ('NGC', '6845D'): (15.42, "OpenNGC's B", 'V 15.4, B 16.3', 'V 14.68'),
    ('NGC', '6861D'): (13.4, "OpenNGC's B", 'V 12.5, B 13.5', 'V 11.94'),
    ('NGC', '7353'): (16.0, 'OpenNGC 2021', 'V 15.1, B 15.9', 'B 16.67'),
}


RC3_AXES = 'RC3'     # HAND_SET: the galaxy takes RC3's D25, axis ratio and position angle (rc3.txt)


class HandSet(collections.namedtuple('HandSet', 'values source reason')):
    """Values of one galaxy set by hand: `values` maps 'axes' to RC3_AXES (RC3's D25, axis ratio and
    position angle) and 'pa' to a position angle (degrees); `source` names where they come from
    and `reason` why no rule gives them."""


# Galaxies whose values no rule can recover, by the source's (catalogue, number). The Local Group's
# dwarf spheroidals all take their axes and position angle from RC3, as their published sizes differ
# with the source (the isophote, the tidal radius); the Sextans dwarf, found after RC3, keeps
# OpenNGC's 30.2' x 12', which is NED's.
HAND_SET = {
    ('ESO', '351-30'): HandSet({'axes': RC3_AXES}, 'RC3, as NED gives it',
                               "the Sculptor dwarf galaxy is 39.8' x 30.9'; OpenNGC's addendum gives a circle of 15.3' "
                               "and the source 25.7' x 20'"),
    ('ESO', '356-4'): HandSet({'axes': RC3_AXES}, 'RC3, as NED gives it',
                              "the Fornax dwarf galaxy is 17.0' x 12.6'; the source's 55' is the reach of its stars to "
                              "the tidal radius"),
    ('UGC', '10822'): HandSet({'axes': RC3_AXES, 'pa': 88},
                              'RC3, as NED gives it; the angle Odenkirchen et al. 2001 (AJ 122, 2538; Irwin & '
                              'Hatzidimitriou 1995: 82)',
                              "the Draco dwarf galaxy is 35.5' x 24.5', its long axis at 88 degrees; RC3 gives no "
                              "angle, and the source's 0 stands for none"),
    ('UGC', '5470'): HandSet({'axes': RC3_AXES}, 'RC3, as NED gives it', "Leo I is 9.8' x 7.4'"),
    ('UGC', '6253'): HandSet({'axes': RC3_AXES}, 'RC3, as NED gives it',
                             "Leo II is 12.0' x 11.0'; the source gives 15.5' x 13.2'"),
    ('ESO', '206-20A'): HandSet({'axes': RC3_AXES}, 'RC3, as NED gives it',
                                "the Carina dwarf galaxy is 23.4' x 15.5'; the source's 13.5' is its inner part"),
    ('UGC', '9749'): HandSet({'axes': RC3_AXES}, "RC3, as NED gives it; SEDS 41' x 26'",
                             "the Ursa Minor dwarf galaxy is 30.2' x 19.1'; the source's 20.9' is its inner part"),
    ('NGC', '5005'): HandSet({'axes': RC3_AXES}, "RC3; the Revised NGC/IC 5.8' x 2.9', the Caldwell table 5.4'",
                             "C 29 is 5.75' x 2.75' at 65 degrees; the source's 3.9' x 1.6' is its bright inner disc"),
}
# The comparison's fields that each hand-set value sets.
HAND_SET_FIELDS = {'axes': {openngc.SIZE, openngc.SHAPE, openngc.ANGLE}, 'pa': {openngc.ANGLE}}


def hand_set_fields(o):
    """The comparison's fields that HAND_SET sets on the object."""
    fields = set()
    for key in o.numbers.items():
        if key in HAND_SET:
            for value in HAND_SET[key].values:
                fields |= HAND_SET_FIELDS[value]
    return fields


def corrections():
    """The galaxies' magnitudes set by hand, as deepsky.CORRECTIONS gives values: the B of
    B_BY_REVISED_NGCIC."""
    return {key: ({'vmag': 99.0, 'bmag': b}, 'B %g (%s): the Revised NGC/IC gives %s, and the current OpenNGC %s '
                  'lies farther' % (b, source, revised, theirs))
            for key, (b, source, revised, theirs) in B_BY_REVISED_NGCIC.items()}


def kept_against_openngc():
    """The galaxies' magnitudes kept against OpenNGC, as deepsky.KEPT_AGAINST_OPENNGC gives them:
    those of KEPT_BY_REVISED_NGCIC."""
    return {key: ({openngc.MAGNITUDE}, "the source's magnitude lies nearer the Revised NGC/IC's %s than OpenNGC's %s"
                  % (revised, theirs))
            for key, (revised, theirs) in KEPT_BY_REVISED_NGCIC.items()}
