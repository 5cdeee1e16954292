"""The star catalogue and its side files, from the stellarium star levels 0-3.

Levels 0-2 hold the Hipparcos stars (28-byte records with HIP number, parallax and spectral type),
level 3 the Tycho-2 and NOMAD stars to about V 10.5 (10-byte bit-packed records). Each level
divides the sky into the triangles of an icosahedron split `level` times; a star is an offset in
the tangent plane at its triangle's centre. Positions are for the epoch J2000.0.

The program moves each star from the epoch J1991.25 with a proper motion in right ascension that
is a rate of the angle itself (no cos(dec) factor), so every position is moved back 8.75 years
along that same line, and the motion is stored divided by cos(dec).
"""
import collections
import json
import math
import struct

from . import astro, bsc, constellations, deepsky, dsorecord, openngc
from .formats import name_list, pack_radec, to_ascii

STAR_RECORD = struct.Struct('<8sfffhh')
FLAMSTEED_RECORD = struct.Struct('<iBB')
BAYER_RECORD = struct.Struct('<iHHB')
SPECTRAL_RECORD = struct.Struct('<i20s')
NO_B_MAGNITUDE = 32767
NAME_SLOTS = 511
SPECTRAL_WIDTH = 20

MAS = astro.ARCSEC / 1000.0
YEARS_BACK = (astro.J2000 - astro.HIPPARCOS_EPOCH) / astro.JULIAN_YEAR    # 8.75

GREEK = 'αβγδεζηθικλμνξοπρστυφχψω'
CATALOGUE_MAGIC = 0x835f040a

# ---------------------------------------------------------------------------- the sky triangles

_G = 0.5 * (1.0 + math.sqrt(5.0))
_B = 1.0 / math.sqrt(1.0 + _G * _G)
_A = _B * _G
ICOSAHEDRON = ((_A, -_B, 0), (_A, _B, 0), (-_A, _B, 0), (-_A, -_B, 0), (0, _A, -_B), (0, _A, _B),
               (0, -_A, _B), (0, -_A, -_B), (-_B, 0, _A), (_B, 0, _A), (_B, 0, -_A), (-_B, 0, -_A))
FACES = ((1, 0, 10), (0, 1, 9), (0, 9, 6), (9, 8, 6), (0, 7, 10), (6, 7, 0), (7, 6, 3), (6, 8, 3),
         (11, 10, 7), (7, 3, 11), (3, 2, 11), (2, 3, 8), (10, 11, 4), (2, 4, 11), (5, 4, 2),
         (2, 8, 5), (4, 1, 10), (4, 5, 1), (5, 9, 1), (8, 9, 5))


def _norm(v):
    length = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
    return (v[0] / length, v[1] / length, v[2] / length)


def _mid(a, b):
    return _norm((a[0] + b[0], a[1] + b[1], a[2] + b[2]))


def _triangles(level):
    """Corners of the zones in file order: each triangle splits into corner 0, 1, 2, then centre."""
    out = []

    def split(depth, c0, c1, c2):
        if depth == level:
            out.append((c0, c1, c2))
            return
        e0, e1, e2 = _mid(c1, c2), _mid(c2, c0), _mid(c0, c1)
        split(depth + 1, c0, e2, e1)
        split(depth + 1, e2, c1, e0)
        split(depth + 1, e1, e0, c2)
        split(depth + 1, e0, e1, e2)

    for face in FACES:
        split(0, *(ICOSAHEDRON[i] for i in face))
    return out


def _zones(level, max_value):
    """Centre and the two scaled tangent axes of every zone of a level.

    The scale maps the largest corner offset of any zone (in the tangent plane) to the record
    type's largest integer, so all zones of a level share it.
    """
    zones, scale = [], 0.0
    for c0, c1, c2 in _triangles(level):
        c = _norm(tuple(c0[i] + c1[i] + c2[i] for i in range(3)))
        a0 = _norm((-c[1], c[0], 0.0))                       # north x centre
        a1 = (c[1] * a0[2] - c[2] * a0[1], c[2] * a0[0] - c[0] * a0[2], c[0] * a0[1] - c[1] * a0[0])
        for corner in (c0, c1, c2):
            d = tuple(corner[i] - c[i] for i in range(3))
            m0 = sum(d[i] * a0[i] for i in range(3))
            m1 = sum(d[i] * a1[i] for i in range(3))
            f = 1.0 / math.sqrt(1.0 - m0 * m0 - m1 * m1)
            scale = max(scale, abs(m0) * f, abs(m1) * f)
        zones.append((c, a0, a1))
    return zones, scale / max_value


def _sign_extend(value, bits):
    return value - (1 << bits) if value & (1 << (bits - 1)) else value


class RawStar:
    """One star as the source level holds it (J2000 epoch).

    `photometry` is (V, B-V) where the record's own magnitude must give way (the combined light of
    a close pair on its primary); `dropped` marks a record that duplicates another.
    """
    __slots__ = ('ra', 'dec', 'pm_ra_cosdec', 'pm_dec', 'parallax', 'vmag', 'bv', 'hip', 'component',
                 'spectral', 'level', 'photometry', 'dropped')


def _tangent_motion(a0, a1, dx0, dx1, ra, dec, length):
    """Proper motion (pmRA cos dec, pmDec) in mas/yr from the offsets along the zone axes.

    A star is the normalised sum of its zone's centre and its offsets (of the given length before
    normalising), so a motion of the offsets moves the star 1/length as fast on the sphere. The
    factor matters in the large zones of level 0, where it reaches 1.3.
    """
    m = tuple((dx0 * a0[i] + dx1 * a1[i]) * 0.1 / length for i in range(3))     # 0.1 mas/yr units
    east = (-math.sin(ra), math.cos(ra), 0.0)
    north = (-math.sin(dec) * math.cos(ra), -math.sin(dec) * math.sin(ra), math.cos(dec))
    return sum(m[i] * east[i] for i in range(3)), sum(m[i] * north[i] for i in range(3))


def read_level(path):
    """Every star of one level file, zone by zone (a generator: level 3 alone is 426,000 stars)."""
    data = open(path, 'rb').read()
    magic, kind, _major, _minor, level, mag_min, mag_range, mag_steps = struct.unpack_from('<Iiiiiiii', data, 0)
    if magic != CATALOGUE_MAGIC or kind not in (0, 1) or not 0 <= level <= 3 or mag_steps <= 0:
        raise ValueError('%s: not a star level of the expected kind' % path)
    zone_count = 20 * 4 ** level
    sizes = struct.unpack_from('<%dI' % zone_count, data, 32)
    record = 28 if kind == 0 else 10
    offset = 32 + 4 * zone_count
    if offset + sum(sizes) * record != len(data):
        raise ValueError('%s: zone sizes do not match the file size' % path)
    zones, scale = _zones(level, 0x7FFFFFFF if kind == 0 else (1 << 19) - 1)
    for zone, size in enumerate(sizes):
        c, a0, a1 = zones[zone]
        for _ in range(size):
            s = RawStar()
            if kind == 0:
                word, x0, x1, bv, mag, sp, dx0, dx1, plx = struct.unpack_from('<IiiBBHiii', data, offset)
                s.hip, s.component, s.spectral, s.parallax = word & 0xFFFFFF, word >> 24, sp, plx * 0.01
            else:
                bits = int.from_bytes(data[offset:offset + 10], 'little')
                x0 = _sign_extend(bits & 0xFFFFF, 20)
                x1 = _sign_extend((bits >> 20) & 0xFFFFF, 20)
                dx0 = _sign_extend((bits >> 40) & 0x3FFF, 14)
                dx1 = _sign_extend((bits >> 54) & 0x3FFF, 14)
                bv, mag = (bits >> 68) & 0x7F, (bits >> 75) & 0x1F
                s.hip, s.component, s.spectral, s.parallax = 0, 0, 0, 0.0
            offset += record
            v = (c[0] + scale * (x0 * a0[0] + x1 * a1[0]),
                 c[1] + scale * (x0 * a0[1] + x1 * a1[1]),
                 c[2] + scale * (x0 * a0[2] + x1 * a1[2]))
            s.ra, s.dec = astro.vector_radec(v)
            length = math.sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2])
            s.pm_ra_cosdec, s.pm_dec = _tangent_motion(a0, a1, dx0, dx1, s.ra, s.dec, length)
            s.vmag = (mag_min + mag * mag_range / mag_steps) / 1000.0
            s.bv = bv * 4.0 / 127.0 - 0.5
            s.level = level
            s.photometry = None
            s.dropped = False
            yield s


def read_spectral_types(path):
    """The spectral-type strings of the Hipparcos levels, one a line, indexed from 0."""
    return open(path, encoding='latin-1').read().split('\n')


def read_hip_motions(path):
    motions = {}
    for line in open(path, encoding='ascii'):
        if line.startswith('#') or not line.strip():
            continue
        hip, pm_ra, pm_dec = line.split()
        motions[int(hip)] = (float(pm_ra), float(pm_dec))
    return motions


def read_cross_ids(path):
    """HIP -> HD from the cross-identification table (HIP, component, SAO, HD, HR)."""
    hd = {}
    for line in open(path, encoding='ascii'):
        if line.startswith('#'):
            continue
        fields = line.rstrip('\n').split('\t')
        if len(fields) >= 4 and fields[0].strip().isdigit() and fields[3].strip().isdigit():
            hd.setdefault(int(fields[0]), int(fields[3]))
    return hd


def read_d3_stars(path):
    """HIP -> (V, B-V or None, ra, dec) from the d3 star file.

    Its magnitudes have 0.01 and 0.001 mag resolution; its positions (0.0001 degree) are for the
    epoch J2000.0 and serve to tell the epoch of the stellarium positions.
    """
    out = {}
    for feature in json.load(open(path, encoding='utf-8'))['features']:
        props = feature['properties']
        bv = props.get('bv')
        lon, lat = feature['geometry']['coordinates']
        out[int(feature['id'])] = (float(props['mag']), float(bv) if bv not in (None, '') else None,
                                   astro.normalize(math.radians(lon)), math.radians(lat))
    return out


def _epoch_is_hipparcos(s, pm_ra_cosdec, pm_dec, reference):
    """Whether a Hipparcos level holds this star at J1991.25 rather than at J2000.0.

    A few hundred high-motion stars of the levels sit where they were at J1991.25. The d3 place
    (J2000.0) then lies 8.75 years of motion ahead of them; for the others it lies on them. Only
    motions of more than half an arcsecond over the interval can be told apart at d3's resolution,
    and the d3 place must land on the moved place (within 1", or a tenth of the shift for the
    fastest stars, whose motions differ a little between catalogues): where it lies on neither
    (d3 gives some multiple stars their photocentre) the star is taken at J2000.0 like the rest
    of its level.
    """
    shift = math.hypot(pm_ra_cosdec, pm_dec) * YEARS_BACK
    if reference is None or shift < 500.0:
        return False
    _, _, ra, dec = reference
    d_east = astro.normalize(ra - s.ra + math.pi) - math.pi
    d_east *= math.cos(dec) / MAS
    d_north = (dec - s.dec) / MAS
    ahead = math.hypot(d_east - pm_ra_cosdec * YEARS_BACK, d_north - pm_dec * YEARS_BACK)
    return ahead < max(EPOCH_MATCH_MAS, 0.1 * shift) and ahead < math.hypot(d_east, d_north)


EPOCH_MATCH_MAS = 1000.0


def hipparcos_epoch_entries(records, motions, reference):
    """The Hipparcos numbers whose records the source holds at J1991.25.

    The records of one entry (the components of a multiple star) share one epoch, decided by the
    brightest of them: d3 gives an entry one place, which lies on the brightest component where
    it dominates, while a fainter component lies off it by its separation. Where the brightest
    lies on neither place, d3's is the light centre of components of about equal light (36 Oph
    A and B, 5" apart, 2.5" either side of it), and the light centre of the records within 10"
    decides.
    """
    members = collections.defaultdict(list)
    for r in records:
        if r.hip and not r.dropped:
            members[r.hip].append(r)
    out = set()
    for hip, found in members.items():
        r = min(found, key=lambda m: (m.vmag, m.component))
        pm = motions.get(hip, (r.pm_ra_cosdec, r.pm_dec))
        place = reference.get(hip)
        if _epoch_is_hipparcos(r, pm[0], pm[1], place):
            out.add(hip)
        elif (place is not None and len(found) > 1 and not _lies_on(r, place)
              and _centre_is_hipparcos(_light_centre(r, found), pm[0], pm[1], place)):
            out.add(hip)
    return out


def _centre_is_hipparcos(c, pm_ra_cosdec, pm_dec, reference):
    """Whether a light centre lies 8.75 years of motion behind d3's place: the moved centre lands
    within a quarter of the shift of it, and three times nearer than the centre itself. (The
    components' own places are measured apart and move a little about each other, so the
    centre meets d3's place less closely than a single star: 36 Oph's within 2.4" of a 10.8"
    shift.)"""
    shift = math.hypot(pm_ra_cosdec, pm_dec) * YEARS_BACK
    _, _, ra, dec = reference
    d_east = (astro.normalize(ra - c.ra + math.pi) - math.pi) * math.cos(dec) / MAS
    d_north = (dec - c.dec) / MAS
    ahead = math.hypot(d_east - pm_ra_cosdec * YEARS_BACK, d_north - pm_dec * YEARS_BACK)
    return ahead < CENTRE_MATCH_SHARE * shift and 3.0 * ahead < math.hypot(d_east, d_north)


CENTRE_MATCH_SHARE = 0.25


def _lies_on(r, reference):
    """Whether a record lies on the d3 place (J2000.0) within the match of `_epoch_is_hipparcos`."""
    _, _, ra, dec = reference
    return math.degrees(astro.angular_distance(r.ra, r.dec, ra, dec)) * 3600.0 * 1000.0 < EPOCH_MATCH_MAS


PRIMARY_TIE_MAG = 0.1       # the source's magnitudes step 0.05: components within two steps of each
                            # other are of about equal light, and the steps do not order them


def entry_primaries(records, reference, report):
    """HIP -> the primary record of each Hipparcos entry, the one that carries the entry's light
    (close_pair_photometry, lone_records) and its designations.

    It is the entry's brightest record, unless the source gives another record a magnitude within
    0.1 of it and that record, not the brightest, lies on the entry's XHIP place (within 1", at
    J2000.0 or 8.75 years of motion behind): the source's magnitudes of components of about
    equal light do not tell which is the brighter, and the Hipparcos catalogue gives the entry's
    light at that record's place. Struve 590 (55 Eri, HIP 21986): A and B 9.2" apart, V 6.65
    and 6.75 in the source, and the catalogue's V 5.98 of the pair at B's place, which then
    carries it, not A."""
    members = collections.defaultdict(list)
    for r in records:
        if r.hip and not r.dropped:
            members[r.hip].append(r)
    out = {}
    placed = 0
    for hip, found in members.items():
        found.sort(key=lambda r: (r.vmag, r.component))
        primary, place = found[0], reference.get(hip)
        if place is not None and len(found) > 1 and not _on_entry_place(primary, place):
            tied = [r for r in found[1:] if r.vmag <= primary.vmag + PRIMARY_TIE_MAG + 1e-9
                    and _on_entry_place(r, place)]
            if tied:
                primary = tied[0]
                placed += 1
        out[hip] = primary
    report['Hipparcos entries whose primary is the component of about equal light at their place'] = placed
    return out


def _on_entry_place(r, reference):
    """Whether a record lies within 1" of the d3 place (J2000.0) or of that place moved 8.75 years
    back along the record's motion."""
    if _lies_on(r, reference):
        return True
    _, _, ra, dec = reference
    back_dec = dec - r.pm_dec * MAS * YEARS_BACK
    back_ra = ra - r.pm_ra_cosdec * MAS * YEARS_BACK / max(math.cos(dec), 1e-9)
    return math.degrees(astro.angular_distance(r.ra, r.dec, back_ra, back_dec)) * 3600.0 * 1000.0 < EPOCH_MATCH_MAS


def lone_records(records, primaries, report):
    """The ids of the Hipparcos records that take their entry's XHIP photometry as their own
    where the two agree: the entry's primary (`primaries`, entry_primaries') where no other
    record of its entry lies within 10", so that it is the entry's whole light as the eye sees
    it (HIP 94308, whose companion lies 40" away). XHIP gives an entry one magnitude, which is
    not its other records' light: p Eri (HIP 7751) is 5.76 there, A's light, which B, 11" away
    and V 5.87, took as well."""
    members = collections.defaultdict(list)
    for r in records:
        if r.hip and not r.dropped:
            members[r.hip].append(r)
    def alone(r, found):
        return not any(m is not r and math.degrees(astro.angular_distance(r.ra, r.dec, m.ra, m.dec)) * 3600.0
                       <= CLOSE_PAIR_ARCSEC for m in found)
    out, others = set(), 0
    for hip, found in members.items():
        if alone(primaries[hip], found):
            out.add(id(primaries[hip]))
        others += sum(1 for r in found if r is not primaries[hip] and alone(r, found))
    report['components 10" and more from the rest of their entry that keep their own light'] = others
    return out


class _Place:
    __slots__ = ('ra', 'dec')

    def __init__(self, ra, dec):
        self.ra, self.dec = ra, dec


def _light_centre(primary, records):
    """The flux-weighted mean place of the records within 10" of the primary."""
    near = [r for r in records if r is primary or math.degrees(
        astro.angular_distance(primary.ra, primary.dec, r.ra, r.dec)) * 3600.0 <= CLOSE_PAIR_ARCSEC]
    if len(near) == 1:
        return primary
    x = y = z = 0.0
    for r in near:
        weight = 10.0 ** (-0.4 * r.vmag)
        v = astro.unit_vector(r.ra, r.dec)
        x, y, z = x + weight * v[0], y + weight * v[1], z + weight * v[2]
    return _Place(*astro.vector_radec((x, y, z)))


def read_wds_pairs(path):
    """HIP -> (position angle in degrees or None, separation in arcseconds) of the pair that the
    Washington Double Star catalogue lists for each Hipparcos number it knows as double (one pair
    each: HIP, WDS designation, year of the measure, position angle (-1: none), separation)."""
    pairs = {}
    for line in open(path, encoding='utf-8'):
        fields = line.split()
        if len(fields) >= 5 and fields[0].isdigit():
            angle = float(fields[3])
            pairs[int(fields[0])] = (angle if angle >= 0 else None, float(fields[4]))
    return pairs


class _SkyGrid:
    """Records bucketed by place for neighbour searches within a few arcseconds."""

    def __init__(self, records, cell_arcsec):
        self.cell = cell_arcsec / 3600.0
        self.buckets = collections.defaultdict(list)
        for r in records:
            self.buckets[self._key(r.ra, r.dec)].append(r)

    def _key(self, ra, dec):
        return (math.floor(math.degrees(dec) / self.cell),
                math.floor(math.degrees(ra) * max(math.cos(dec), 1e-3) / self.cell))

    def near(self, ra, dec, radius_arcsec):
        span = int(math.ceil(radius_arcsec / 3600.0 / self.cell)) + 1
        keys = set()
        for turn in (-2.0 * math.pi, 0.0, 2.0 * math.pi):     # across 0h as well
            k0, k1 = self._key(ra + turn, dec)
            keys.update((k0 + a, k1 + b) for a in range(-span, span + 1) for b in range(-span - 1, span + 2))
        out = []
        for key in keys:
            for r in self.buckets.get(key, ()):
                d = math.degrees(astro.angular_distance(ra, dec, r.ra, r.dec)) * 3600.0
                if d <= radius_arcsec:
                    out.append((d, r))
        out.sort(key=lambda dr: dr[0])
        return out


def combined_magnitude(magnitudes):
    return -2.5 * math.log10(sum(10.0 ** (-0.4 * m) for m in magnitudes))


DUPLICATE_ARCSEC = 10.0     # a motionless Hipparcos record and the components it stands for
CLOSE_PAIR_ARCSEC = 10.0    # pairs the eye (and a small telescope at low power) sees as one star
SPURIOUS_ARCSEC = 1.0       # unconfirmed Hipparcos companions closer than this are merged


def merge_motionless_duplicates(records, motions, reference, report):
    """Drops the motionless Hipparcos records that duplicate components listed beside them.

    A Hipparcos entry without an astrometric solution (a difficult multiple such as xi UMa or
    xi Sco) is held with no motion at its catalogue place, and the same system appears again as
    separate component records with their own motion, up to 10" away. The components are the
    better data: they take the entry's Hipparcos number (and so its designations and name) and
    the motionless record is dropped. Records near the entry are its components only where their
    light makes up the entry's (within half a magnitude), or where a single one lies within 1"
    (the same light measured twice); a single component carries the entry's Hipparcos
    photometry, as the primary of a pair carries the pair's. A single
    Tycho star 0.6 magnitude fainter 1.4" away (HIP 31999, which the Hipparcos reference lists
    beside it) or far brighter (HIP 45792, V 12.4, beside a star of V 8.0) is a neighbour: taking
    it for the entry would put the neighbour's light on the Hipparcos number while the Hipparcos
    star itself went missing, so the entry keeps its own record. Returns the Hipparcos numbers
    so rebuilt.
    """
    motionless = [r for r in records if r.hip and r.level <= 2 and r.hip not in motions
                  and r.pm_ra_cosdec == 0.0 and r.pm_dec == 0.0]
    moving = [r for r in records if not r.hip and not r.dropped and (r.pm_ra_cosdec or r.pm_dec)]
    grid = _SkyGrid(moving, DUPLICATE_ARCSEC)
    claims = {}
    for z in motionless:
        for d, r in grid.near(z.ra, z.dec, DUPLICATE_ARCSEC):
            if r.vmag <= z.vmag + 1.0 and (id(r) not in claims or d < claims[id(r)][0]):
                claims[id(r)] = (d, z, r)
    parts = collections.defaultdict(list)
    for d, z, r in claims.values():
        parts[id(z)].append((d, z, r))
    rebuilt, kept = set(), 0
    for found in parts.values():
        z = found[0][1]
        components = sorted((r for _, _, r in found), key=lambda r: (r.vmag, r.ra, r.dec))
        same_light = abs(combined_magnitude([r.vmag for r in components]) - z.vmag) <= COMPONENTS_LIGHT_MAG
        one_image = len(found) == 1 and found[0][0] <= ONE_IMAGE_ARCSEC
        if not (same_light or one_image):
            kept += 1
            continue
        for k, r in enumerate(components):
            r.hip, r.component, r.spectral, r.parallax = z.hip, k + 1, z.spectral, z.parallax
        if len(components) == 1:
            r, ref = components[0], reference.get(z.hip)
            r.photometry = (ref[0], ref[1] if ref[1] is not None else r.bv) if ref is not None else (z.vmag, r.bv)
        z.dropped = True
        rebuilt.add(z.hip)
    report['motionless Hipparcos records replaced by their components'] = len(rebuilt)
    report['motionless Hipparcos records kept beside neighbours whose light is not theirs'] = kept
    return rebuilt


COMPONENTS_LIGHT_MAG = 0.5  # components whose light differs more from their entry's are other stars
ONE_IMAGE_ARCSEC = 1.0      # a record this close to a motionless entry is the entry's star measured again


def close_pair_photometry(records, reference, doubles, primaries, report):
    """Gives the primary of every close pair the light of the pair, and merges spurious companions.

    The records of one Hipparcos entry are the components of a multiple star. Where companions
    lie within 10" of the primary (`primaries`, entry_primaries'), the eye sees one star: the
    primary carries the Hipparcos (XHIP) magnitude of the entry, which is the combined light, or
    else the sum of the components' light; the companions stay for charts of large scale. The
    entry's magnitude is not the pair's where it holds the light of other Hipparcos entries of
    the system as well (see `counts_other_entries`): theta1 Ori A's 4.98 is most of the
    Trapezium's light. A
    companion closer than 1" of an entry that neither the double-star catalogue lists as double
    (`doubles`) nor was rebuilt from separately measured components (Arcturus) is a spurious
    solution and is merged into the primary.
    """
    groups = collections.defaultdict(list)
    for r in records:
        if r.hip and not r.dropped:
            groups[r.hip].append(r)
    neighbours = _SkyGrid([r for members in groups.values() for r in members], SYSTEM_ARCSEC)
    combined = merged = system = 0
    for hip, members in groups.items():
        if len(members) < 2:
            continue
        primary = primaries[hip]
        close, light = [], [primary.vmag]
        for r in sorted((m for m in members if m is not primary), key=lambda m: (m.vmag, m.component)):
            d = math.degrees(astro.angular_distance(primary.ra, primary.dec, r.ra, r.dec)) * 3600.0
            if d < SPURIOUS_ARCSEC and hip not in doubles:
                r.dropped = True
                merged += 1
                light.append(r.vmag)
            elif d <= CLOSE_PAIR_ARCSEC:
                close.append(r)
                light.append(r.vmag)
        if len(light) == 1:
            continue
        vmag, bv = combined_magnitude(light), primary.bv
        ref = reference.get(hip)
        if ref is not None and ref[0] <= primary.vmag + 0.1 + 1e-9:    # 0.1 as the magnitudes are written
            others = [r.vmag for _, r in neighbours.near(primary.ra, primary.dec, SYSTEM_ARCSEC)
                      if r.hip != hip and not r.dropped]
            if counts_other_entries(ref[0], vmag, others):
                system += 1
            else:
                vmag = ref[0]
                bv = ref[1] if ref[1] is not None else bv
        primary.photometry = (vmag, bv)
        combined += 1
    report['close pairs with their combined light on the primary'] = combined
    report['close pairs whose Hipparcos magnitude holds other entries of their system'] = system
    report['spurious companions merged'] = merged


SYSTEM_ARCSEC = 20.0        # the Hipparcos entries of one multiple system lie this close
SAME_LIGHT_MAG = 0.3        # two magnitudes of one star from different catalogues agree this well


def counts_other_entries(entry_v, own_v, others_v):
    """Whether an entry's Hipparcos magnitude `entry_v` is the light of its system rather than of
    the entry's own records (`own_v`, their combined light): it is brighter than they are (by
    more than 0.3 mag), and the other Hipparcos entries within 20" (`others_v`, the magnitudes
    of their records) make up the difference. The catalogue gives some entries of a multiple
    system the whole system's magnitude: theta1 Ori A (4.98 for the Trapezium), epsilon Equ C
    (5.24, the light of A, B and C; it is 7.1)."""
    if not others_v or entry_v >= own_v - SAME_LIGHT_MAG:
        return False
    return combined_magnitude([own_v] + list(others_v)) <= entry_v + SAME_LIGHT_MAG


# ---------------------------------------------------------------------------- companions' photometry

TYCHO_MATCH_ARCSEC = 2.0    # a record and the Tycho star at its place (Tycho-2 places are good to 0.1")
TYCHO_SAME_MAG = 0.3        # as SAME_LIGHT_MAG: two catalogues' magnitudes of one star agree this well
TYCHO_HIPPARCOS_ARCSEC = 3.0  # a Tycho star this close to a Hipparcos record may hold its light


def tycho_companion_photometry(records, tycho_stars, report):
    """Gives the records without a Hipparcos number the Tycho photometry of the star at their
    place where their own V departs from it by more than 0.3 mag.

    A companion of a Hipparcos star has no Hipparcos photometry of its own; its V must be its
    Tycho photometry (`tycho_stars`, TychoStar, converted to Johnson V and B-V), not a double-star
    list's estimate. The record of a Tycho star is the record without a Hipparcos number within 2"
    of it nearest in V (of a pair closer than Tycho resolves, the component that carries the
    measured light); one without light set already (eta Car's V 4.2) takes its photometry. A
    Tycho star within 3" of a Hipparcos record is not compared: its light may be the Hipparcos
    star's or hold it, and the Hipparcos photometry judges there (the KStars file gives HD 91593's
    V_T 7.76 0.8" from its companion of V 8.10 and 1.4" from HIP 51662, V 7.32, and 94 Aqr B
    V_T 7.50, published V 6.97, beside the motionless HIP 115125; the source's 6.85 is the nearer).
    Nor is an entry with neither a motion nor a parallax, which is no Tycho-2 measure: one gives
    V_T 7.18 to the star of V 11.5 35" from 26 Aur (WDS 05386+3030), V 10.25 in the source. Every
    record of the source so compared agrees with its Tycho star; the rule keeps it so. Where the
    Tycho entry itself is wrong, the record shows its published light (PUBLISHED_LIGHT: lambda Ari
    B, V 6.60 as Tycho's 6.61, is V 7.40). Returns the records changed."""
    grid = _SkyGrid([r for r in records if not r.hip and not r.dropped], TYCHO_MATCH_ARCSEC)
    hipparcos = _SkyGrid([r for r in records if r.hip and not r.dropped], TYCHO_HIPPARCOS_ARCSEC)
    compared, changed = set(), []
    for t in tycho_stars:
        places = [(t.ra, t.dec)] + ([t.written] if t.written else [])
        if not t.measured or any(hipparcos.near(ra, dec, TYCHO_HIPPARCOS_ARCSEC) for ra, dec in places):
            continue
        near = {id(r): r for ra, dec in places for _, r in grid.near(ra, dec, TYCHO_MATCH_ARCSEC)}
        if not near:
            continue
        vmag, bv = tycho_johnson(t.vt, t.bt_vt)
        r = min(near.values(), key=lambda m: (abs(m.vmag - vmag), m.ra, m.dec))
        if r.photometry is not None or id(r) in compared:
            continue
        compared.add(id(r))
        if abs(r.vmag - vmag) > TYCHO_SAME_MAG + 1e-9:
            r.vmag, r.bv = vmag, bv
            changed.append(r)
    report['records without a Hipparcos number compared with their Tycho photometry'] = len(compared)
    report['records without a Hipparcos number given their Tycho photometry'] = len(changed)
    return changed


# ---------------------------------------------------------------------------- bright records of no star

BRIGHT_RECORD_V = 6.6       # the naked-eye stars: every real one is a Hipparcos star, an HD star or a
                            # catalogued companion of a Hipparcos star
HD_STAR_ARCSEC = 1.0        # a record this close to an HD star of the KStars catalogue is that star
PAIR_PLACE_ARCSEC = 2.0     # a companion stands this close to the place the double-star list gives it,
PAIR_PLACE_SHARE = 0.05     # or within this share of the separation (the pair moves between the epochs)
NEIGHBOUR_ARCSEC = 20.0     # a record of no star this close to a Hipparcos star is a copy of that star


def drop_bright_records_without_a_star(records, hd_stars, pairs, report):
    """Drops the records to V 6.6 without a Hipparcos number that no catalogue knows as a star.

    Every star this bright is a Hipparcos star, an HD star or a companion of a Hipparcos star
    that the double-star list places. Beside such stars the source's Tycho records hold records
    of none: a second copy of a Hipparcos star 4" to 6" from it, with a motion of its own (V 6.2
    beside HIP 45836, V 6.14), a record brighter than the only star near it (V 5.6 14" from
    HIP 27901, V 6.34), a record with no star within 20" (V 6.25 at the centre of M 7). A record
    stays where an HD star of the KStars catalogue (`hd_stars`) lies within 1" of it, at J2000.0
    or where the file writes it, or where it stands at the place that the double-star list
    (`pairs`, HIP -> (position angle, separation)) gives a Hipparcos entry's companion, within
    2" or 5% of the separation, and is fainter than the entry's brightest record (b1 Car's
    companion, V 6.58 40" away; gamma Lep B, AK Lep, 97" from gamma Lep). A star beside a
    dropped record has its own record. Returns the records kept."""
    bright = [r for r in records if not r.hip and not r.dropped and r.vmag <= BRIGHT_RECORD_V + 1e-9]
    hd_places = []
    for hd_star in hd_stars:
        hd_places.append(_Place(hd_star.ra, hd_star.dec))
        if hd_star.written:
            hd_places.append(_Place(*hd_star.written))
    hd_grid = _SkyGrid(hd_places, HD_STAR_ARCSEC)
    kept = {id(r): r for r in bright if hd_grid.near(r.ra, r.dec, HD_STAR_ARCSEC)}
    brightest = {}
    for r in records:
        if r.hip and not r.dropped and (r.hip not in brightest or (r.vmag, r.component) <
                                        (brightest[r.hip].vmag, brightest[r.hip].component)):
            brightest[r.hip] = r
    bright_grid = _SkyGrid(bright, PAIR_PLACE_ARCSEC)
    for hip, (angle, separation) in sorted(pairs.items()):
        primary = brightest.get(hip)
        if primary is None or angle is None:
            continue
        reach = max(PAIR_PLACE_ARCSEC, PAIR_PLACE_SHARE * separation)
        dec = primary.dec + math.cos(math.radians(angle)) * separation * astro.ARCSEC
        ra = primary.ra + math.sin(math.radians(angle)) * separation * astro.ARCSEC / max(math.cos(dec), 1e-9)
        for _, r in bright_grid.near(astro.normalize(ra), dec, reach):
            if r.vmag > primary.vmag:
                kept[id(r)] = r
    hipparcos_grid = _SkyGrid(list(brightest.values()), NEIGHBOUR_ARCSEC)
    beside = alone = 0
    for r in bright:
        if id(r) not in kept:
            r.dropped = True
            if hipparcos_grid.near(r.ra, r.dec, NEIGHBOUR_ARCSEC):
                beside += 1
            else:
                alone += 1
    report['bright records without a Hipparcos number kept (HD star, companion)'] = len(kept)
    report['bright records of no star dropped beside a Hipparcos star'] = beside
    report['bright records of no star dropped with no star within 20"'] = alone
    return [r for r in bright if id(r) in kept]


# ---------------------------------------------------------------------------- non-stellar entries

NUCLEUS_ARCSEC = 10.0       # a record this close to a galaxy's or globular cluster's centre is its core
CROWD_LIMIT_DEG = 1.0       # objects up to this size are searched whole for entries without a star's colour,
CORE_ARCSEC = 120.0         # larger ones (M 31, M 33, the SMC) within their bright core
NO_COLOUR_BV = 16 * 4.0 / 127.0 - 0.5   # the colour code the source writes where it has no B-V
REDDEST_BV = 2.0            # no star of these levels inside a galaxy or cluster is redder
KEEP_ARCSEC = 3.0           # a record this close to a published foreground star's place is that star

# Stars without a Hipparcos number that stand on a galaxy's or globular cluster's centre, by
# their published J2000 place (degrees): place, V, object, and where it is published.
FOREGROUND_STARS = (
    (27.238267, 5.906215, 10.44, 'NGC 676', 'BD +04 244, V 10.44, 5.1" south-south-west of the nucleus '
     '(01h48m57.31s +05d54m27.1s): NED'),
)


class Centre:
    """The place (radians) and radius (arcseconds) of a galaxy or globular cluster, with a label."""
    __slots__ = ('ra', 'dec', 'radius', 'label')

    def __init__(self, ra, dec, radius, label):
        self.ra, self.dec, self.radius, self.label = ra, dec, radius, label


def read_centres(catalogue_path, openngc_folder):
    """The galaxies, quasars and globular clusters of the deep-sky catalogue and of OpenNGC (the
    pinned release in `openngc_folder`, which the deep-sky catalogue is reconciled with).

    Only objects the deep-sky catalogue keeps count (an NGC, IC, Messier or other number besides
    PGC, UGC and ESO): an object of the galaxy lists alone may itself be a star taken for a
    galaxy. An NGC or IC object stands at both its places, the catalogue's and OpenNGC's, with
    the larger of their sizes, so that no star is left on it whichever place and size the
    deep-sky catalogue settles on.
    """
    wanted = (dsorecord.GALAXY, dsorecord.QUASAR, dsorecord.GLOBULAR)
    entries = {e.key(): e for e in openngc.read_release(openngc_folder).values()
               if e.key()[0] in ('NGC', 'IC') and ' ' not in e.key()[1] and e.ra is not None
               and dsorecord.TYPE_FROM_SOURCE.get(dsorecord.KSTARS_KIND.get(e.ktype)) in wanted}
    places = collections.defaultdict(list)      # label -> [(ra, dec, radius in arcseconds)]
    for o in deepsky.read_catalogue(catalogue_path):
        if dsorecord.TYPE_FROM_SOURCE.get(o.kind) in wanted and any(f not in dsorecord.WEAK_CATALOGUES for f in o.numbers):
            places[dsorecord.designations(o)[0]].append((o.ra, o.dec, o.major * 1800.0))
            for key in (('NGC', o.numbers.get('NGC')), ('IC', o.numbers.get('IC'))):
                e = entries.get(key)
                if e is not None:
                    places[dsorecord.designations(o)[0]].append((e.ra, e.dec, e.major * 30.0))
    for (catalogue, number), e in sorted(entries.items()):
        places['%s %s' % (catalogue, number)].append((e.ra, e.dec, e.major * 30.0))
    out = []
    for label, found in sorted(places.items()):
        radius = max(r for _, _, r in found)
        out += [Centre(ra, dec, radius, label) for ra, dec in sorted(set((ra, dec) for ra, dec, _ in found))]
    return out


def _without_star_colour(r):
    return abs(r.bv - NO_COLOUR_BV) < 1e-6 or r.bv > REDDEST_BV


def drop_non_stellar(records, centres, keep, report):
    """Drops the source's entries for the light of galaxies and globular clusters.

    The Tycho and NOMAD stars of the source hold, besides stars, the cores of galaxies and the
    unresolved glow of globular clusters as measured on survey plates: "stars" of V 6 to 10.5,
    often brighter than the whole object, with proper motions that are only the noise of
    measuring a blur (omega Centauri alone holds 175 of V 6 to 9). Every record without a
    Hipparcos number within 10" of the centre of a galaxy or globular cluster goes, and within
    the whole of an object up to 1 degree across, or within 2' of a larger one's centre (the
    V 7.9 "star" 48" from M 31's nucleus), every such record that has no star's colour: the
    source's no-colour code or B-V redder than 2. Real stars that chance puts there are
    rare (a ring around each object three times its area holds a few of either kind); those
    known to be there (`keep`: published place within 3") stay.
    """
    kept_places = [(math.radians(ra), math.radians(dec)) for ra, dec, *_ in keep]
    loose = [r for r in records if not r.hip and not r.dropped]
    near_grid = _SkyGrid(loose, NUCLEUS_ARCSEC)
    colour_grid = _SkyGrid([r for r in loose if _without_star_colour(r)], 600.0)
    gone = collections.Counter()
    bright = 0
    for c in centres:
        found = [(r, 'nucleus') for _, r in near_grid.near(c.ra, c.dec, NUCLEUS_ARCSEC)]
        reach = c.radius if c.radius <= CROWD_LIMIT_DEG * 1800.0 else CORE_ARCSEC
        if reach > NUCLEUS_ARCSEC:
            found += [(r, 'crowd') for _, r in colour_grid.near(c.ra, c.dec, reach)]
        for r, rule in found:
            if r.dropped or any(math.degrees(astro.angular_distance(ra, dec, r.ra, r.dec)) * 3600.0 <= KEEP_ARCSEC
                                for ra, dec in kept_places):
                continue
            r.dropped = True
            gone[rule] += 1
            bright += r.vmag < 9.0
    report['non-stellar entries dropped at galaxy and globular cluster centres'] = gone['nucleus']
    report['non-stellar entries dropped elsewhere in globular clusters and galaxies'] = gone['crowd']
    report['non-stellar entries dropped'] = gone['nucleus'] + gone['crowd']
    report['non-stellar entries dropped brighter than V 9'] = bright


def read_designations(path):
    """HIP -> list of (kind, value, index char, abbreviation) from the designation file.

    kind 'F' is a Flamsteed number, 'B' a Greek Bayer letter with an optional digit 1-9.
    Latin Bayer letters, indices past 9 and unknown constellations cannot be stored and are left out.
    The components of a double star each carry the designation written for them with their
    component letter ("61_Cyg_A", "61_Cyg_B", "41_Ori_C"), which they share as a double star's
    components do. A component's entry counts where the file writes the same designation for
    the system's primary, component A; without it (Proxima as "alpha Cen C", whose A and B are
    alpha1 and alpha2 Cen) the letter names a system the star is only a member of.
    """
    written = []
    for line in open(path, encoding='utf-8'):
        if '|' not in line or line.startswith('#'):
            continue
        hip, desig = line.split('|', 1)
        parts = desig.strip().split('_')
        component = ''
        if len(parts) == 3 and len(parts[2]) == 1 and 'A' <= parts[2] <= 'Z':
            component = parts.pop()
        if len(parts) != 2 or not constellations.is_abbreviation(parts[1]):
            continue
        written.append((int(hip), parts[0], parts[1], component))
    with_primary = {(label, abbrev) for _, label, abbrev, component in written if component == 'A'}
    out = collections.defaultdict(list)
    for hip, label, abbrev, component in written:
        if component and (label, abbrev) not in with_primary:
            continue
        if label.isdigit() and 1 <= int(label) <= 255:
            out[hip].append(('F', int(label), '', abbrev))
        elif label[:1] in GREEK and (len(label) == 1 or (len(label) == 2 and label[1] in '123456789')):
            out[hip].append(('B', label[0], label[1:], abbrev))
    for hip, entries in out.items():
        out[hip] = with_indexed_letters(entries)
    return out


def with_indexed_letters(entries):
    """The designations of one star without the Bayer letters that the file also writes with
    their index for it: it writes "iota Cyg" and "iota2 Cyg" for HIP 95853, which is iota2,
    iota1 being another star. A letter shown without its index where the constellation has the
    indexed letter reads as the whole pair, and a search for "iota2 Cygni" finds nothing."""
    indexed = {(value, abbrev) for kind, value, index, abbrev in entries if kind == 'B' and index}
    return [e for e in entries if not (e[0] == 'B' and not e[2] and (e[1], e[3]) in indexed)]


# An HD star of the KStars catalogue: its number, its place moved to J2000.0, and the place as the
# file writes it (None where the two are one).
HdStar = collections.namedtuple('HdStar', 'hd ra dec written', defaults=(None,))


def read_kstars(path):
    """(HD stars, Tycho stars) of a KStars star file: HdStar for each star with an HD number,
    TychoStar for each star with the Tycho photometry the file gives it.

    The file describes its own fields (name, size, type, scale) after a 124-byte text header and
    the byte-order mark "SK"; an index of sky triangles gives where the 32-byte records start.
    Places are for J1991.25 and are moved to J2000.0 with the stored motion (mas/yr x 10). The
    file holds some high-motion stars without a Hipparcos number at J2000.0 already (gamma Lep B,
    AK Lep, HD 38392, written within 0.1" of its J2000 place, which the move would put 4" off),
    so the place as written is kept beside the moved one.

    The file's "mag" and "bv_index" are V_T and B_T - V_T, not Johnson V and B-V, for the
    Hipparcos stars as well: the source's magnitude of each of its Tycho stars is V_T - 0.090
    (B_T - V_T) of the star within 2" of it, and its colour 0.850 (B_T - V_T), to the source's step
    of 0.05 mag (all but 19 close pairs of the 3,590 records without a Hipparcos number of levels
    0-2 that have one; lambda Ari B: V_T 6.65, B_T - V_T 0.48 here, V 6.60 in the source), and
    the Hipparcos V that stars.dat gives a Hipparcos star is V_T - 0.090 (B_T - V_T) within 0.02
    for 83% of them.
    """
    data = open(path, 'rb').read()
    if data[124:126] != b'SK':
        raise ValueError('%s: not a little-endian KStars star file' % path)
    field_count = struct.unpack_from('<H', data, 127)[0]
    fields = [data[129 + 16 * k:139 + 16 * k].split(b'\0')[0] for k in range(field_count)]
    if fields[:8] != [b'RA', b'Dec', b'dRA', b'dDec', b'parallax', b'HD', b'mag', b'bv_index']:
        raise ValueError('%s: unexpected star fields %r' % (path, fields))
    pos = 129 + 16 * field_count
    triangles = struct.unpack_from('<I', data, pos)[0]
    index = [struct.unpack_from('<III', data, pos + 4 + 12 * k) for k in range(triangles)]
    hd_stars, tycho_stars = [], []
    for _, offset, count in index:
        if offset + 32 * count > len(data):
            raise ValueError('%s: index points past the end' % path)
        for k in range(count):
            ra, dec, pm_ra, pm_dec, parallax, hd, mag, bv = struct.unpack_from('<6ihh', data, offset + 32 * k)
            written = (astro.normalize(math.radians(ra / 1e6 * 15)), math.radians(dec / 1e5))
            dec = written[1] + pm_dec / 10.0 * MAS * YEARS_BACK
            ra = astro.normalize(written[0] + pm_ra / 10.0 * MAS * YEARS_BACK / max(math.cos(dec), 1e-9))
            written = written if pm_ra or pm_dec else None
            if hd > 0:
                hd_stars.append(HdStar(hd, ra, dec, written))
            tycho_stars.append(TychoStar(ra, dec, written, pm_ra / 10.0, pm_dec / 10.0, mag / 100.0, bv / 100.0,
                                         bool(pm_ra or pm_dec or parallax)))
    return hd_stars, tycho_stars


# A star of the KStars catalogue with its Tycho photometry: its place as the file writes it moved 8.75
# years on, and the place as written (None where the two are one: the file writes most places for
# J2000.0 already, some for J1991.25), its motion (mas/yr, in RA times cos(Dec)), V_T and B_T - V_T, and
# whether the file gives it a motion or a parallax (an entry with neither is no Tycho-2 measure).
TychoStar = collections.namedtuple('TychoStar', 'ra dec written pm_ra_cosdec pm_dec vt bt_vt measured')


def tycho_johnson(vt, bt_vt):
    """(V, B-V) of Tycho's V_T and B_T - V_T, as the Hipparcos catalogue converts them (ESA 1997)."""
    return vt - 0.090 * bt_vt, 0.850 * bt_vt


def read_kstars_types(path):
    """HD number -> the two-character spectral type (\"K2\") of the HD stars of a KStars star file."""
    data = open(path, 'rb').read()
    field_count = struct.unpack_from('<H', data, 127)[0]
    pos = 129 + 16 * field_count
    triangles = struct.unpack_from('<I', data, pos)[0]
    out = {}
    for k in range(triangles):
        _, offset, count = struct.unpack_from('<III', data, pos + 4 + 12 * k)
        for j in range(count):
            hd = struct.unpack_from('<i', data, offset + 32 * j + 20)[0]
            kind = data[offset + 32 * j + 28:offset + 32 * j + 30].split(b'\0')[0].decode('ascii', 'replace').strip()
            if hd > 0 and len(kind) == 2 and kind[0] in 'OBAFGKMCSWN' and kind[1].isdigit():
                out.setdefault(hd, kind)
    return out


def _cell(v):
    """A cube of about 2" on the unit sphere, for finding stars by place."""
    return (math.floor(v[0] * 1e5), math.floor(v[1] * 1e5), math.floor(v[2] * 1e5))


def match_hd(stars, hd_stars, taken, radius_arcsec=1.0, wanted=lambda st: not st.hip):
    """HD numbers for the stars `wanted` (by default those without a Hipparcos number), each from
    the nearest HD star within radius of it that no other star is nearer; star index -> HD. An HD
    star matches at its J2000.0 place or at its place as the KStars file writes it (HdStar)."""
    cells = {}
    for i, st in enumerate(stars):
        if wanted(st):
            cells.setdefault(_cell(astro.unit_vector(*st.place2000)), []).append(i)
    limit = math.cos(radius_arcsec * astro.ARCSEC)
    found = {}
    for hd_star in hd_stars:
        if hd_star.hd in taken:
            continue
        best = None
        for place in [(hd_star.ra, hd_star.dec)] + ([hd_star.written] if hd_star.written else []):
            near = _nearest(cells, stars, astro.unit_vector(*place), limit)
            if near is not None and (best is None or near[0] > best[0]):
                best = near
        if best is not None and best[1] not in found:
            found[best[1]] = hd_star.hd
    return found


def _nearest(cells, stars, v, limit):
    """(cosine, index) of the star of `cells` nearest the unit vector v whose cosine of the angle
    to v reaches `limit`, or None."""
    x, y, z = _cell(v)
    best = None
    for cx in (x - 1, x, x + 1):
        for cy in (y - 1, y, y + 1):
            for cz in (z - 1, z, z + 1):
                for i in cells.get((cx, cy, cz), ()):
                    w = astro.unit_vector(*stars[i].place2000)
                    c = v[0] * w[0] + v[1] * w[1] + v[2] * w[2]
                    if c >= limit and (best is None or c > best[0]):
                        best = (c, i)
    return best


ENTRY_HD_ARCSEC = 2.0       # the components of a Hipparcos entry lie this far from the HD star's place
CROSS_ID_ARCSEC = 120.0     # the one HD number of a wide pair lies up to 1' from its entry's brightest
                            # record; the rows of other stars lie 3' and more away


def misplaced_cross_ids(stars, first_of_hip, hd_numbers, hd_stars):
    """The Hipparcos numbers whose cross-identified HD star the KStars catalogue places more than
    2' from the entry: the row belongs to another star. The cross-identifications give HIP 56820,
    a star of V 10.1 in Ursa Major, the HD numbers of 17 Crt (HIP 56280, its digits turned),
    which then has none."""
    place = {}
    for hd_star in hd_stars:
        place.setdefault(hd_star.hd, (hd_star.ra, hd_star.dec))
    out = []
    for hip, i in sorted(first_of_hip.items()):
        at = place.get(hd_numbers.get(hip))
        if at is not None and math.degrees(astro.angular_distance(*stars[i].place2000, *at)) * 3600.0 > CROSS_ID_ARCSEC:
            out.append(hip)
    return out


def entry_hd_by_place(stars, hd_stars, taken, numbered):
    """HD numbers for the Hipparcos entries that the cross-identifications give none (Albireo,
    xi Cep, 17 Crt: their HR number is there, their HD number is not): star index -> HD.

    Each record of such an entry takes the HD star within 2" of it (the components of a double
    can each have their own, as HD 100286 and 100287 of HIP 56280 do); the entry's other records
    take the HD number of its brightest record that has one, as every record of an entry takes
    the entry's number from the cross-identifications. `taken` are the HD numbers given out
    already, `numbered` the entries that have theirs."""
    found = match_hd(stars, hd_stars, taken, ENTRY_HD_ARCSEC, lambda st: st.hip and st.hip not in numbered)
    of_entry = {}
    for i in sorted(found):
        of_entry.setdefault(stars[i].hip, found[i])      # stars are sorted by V: the brightest first
    for i, st in enumerate(stars):
        if st.hip in of_entry and i not in found:
            found[i] = of_entry[st.hip]
    return found


def bright_companion_hd(stars, hd_stars, numbered):
    """The HD numbers that the KStars catalogue lists the stars to V 6.6 without a Hipparcos
    number under though another star has them: star index -> the number of the HD star within 1"
    of each that has none yet (`numbered`: star index -> HD of those that have one). The HD
    catalogue has one number for some pairs, and KStars lists the companion at its own place
    under it: lambda Ari B, 37" from lambda Ari (HIP 9153), as a second HD 11973 (V_T 6.65, A5)
    beside lambda Ari's own (V_T 4.80, F0), the number the cross-identifications give HIP 9153;
    the HD catalogue has no number of its own for B, which is "HD 11973B" where it is named by it.
    Such a record is given no number: on a companion the primary's number reads as the primary,
    and a search for HD 11973 would find two stars. The count is reported."""
    wanted = {id(st) for i, st in enumerate(stars)
              if not st.hip and i not in numbered and st.vmag1000 <= BRIGHT_RECORD_V * 1000 + 0.5}
    return match_hd(stars, hd_stars, set(), HD_STAR_ARCSEC, lambda st: id(st) in wanted)


def read_iau_names(path):
    """(name, J2000 ra, dec in radians, V or None) of each line "name|designation|V|RA|Dec" (degrees)."""
    rows = []
    for line in open(path, encoding='utf-8'):
        if line.startswith('#') or not line.strip():
            continue
        name, _designation, vmag, ra, dec = line.rstrip('\n').split('|')
        rows.append((name, math.radians(float(ra)), math.radians(float(dec)), float(vmag) if vmag else None))
    return rows


# Stars that no source package designates, found by their J2000 place (degrees): Greek letter,
# index digit, constellation, HD number, place, V (None: the source's), and why.
UNDESIGNATED = (
    ('\u03b7', '', 'Car', 93308, 161.264775, -59.684431, 4.2,
     'not in the Hipparcos catalogue, which every designation list here is keyed by; the source V '
     '6.45 is from before its brightening to about 4.2'),
)
UNDESIGNATED_ARCSEC = 5.0

# Records without a Hipparcos number whose light the source and the Tycho entry at their place both
# get wrong, by the record's J2000 place (degrees): the published V and B-V, and why.
PUBLISHED_LIGHT = (
    (29.49043, 23.60311, 7.40, 0.58,
     'lambda Ari B, the G1V companion 37" from lambda Ari: V 7.40, B-V 0.58 in the UBV photometry '
     '(published; SIMBAD 7.25, other lists 7.6 to 7.8), as a G1V star of 1.6 solar luminosities at '
     'its 40.3 pc (Gaia) must be; the source\'s 6.60 and the KStars entry at its place (V_T 6.65, '
     'B_T - V_T 0.48, typed A5 under lambda Ari\'s HD 11973) give it light and colour near the primary\'s'),
)
PUBLISHED_LIGHT_ARCSEC = 1.0


def _records_without_hip_at(records, ra, dec, arcsec):
    """The records without a Hipparcos number within `arcsec` of a J2000 place (degrees)."""
    ra, dec = math.radians(ra), math.radians(dec)
    return [r for r in records if not r.hip and not r.dropped and abs(r.dec - dec) < 1e-4
            and math.degrees(astro.angular_distance(ra, dec, r.ra, r.dec)) * 3600.0 <= arcsec]


def apply_published_light(records, report):
    """Gives each record of PUBLISHED_LIGHT its published V and B-V (each exactly once)."""
    done = 0
    for ra, dec, vmag, bv, _why in PUBLISHED_LIGHT:
        near = _records_without_hip_at(records, ra, dec, PUBLISHED_LIGHT_ARCSEC)
        if len(near) != 1:
            raise ValueError('%d records at %.5f %+.5f, where one was expected' % (len(near), ra, dec))
        near[0].photometry = (vmag, bv)
        done += 1
    report['stars without a Hipparcos number given their published light'] = done


# Spectral types of the Bright Star Catalogue (5th revised ed.) for Hipparcos entries whose
# source record carries none or its companion's: HIP -> (type of the brightest component, star).
SPECTRAL_TYPES = {
    72105: ('K0II-III', 'epsilon Boo (Izar): the source gives the A-type companion\'s type'),
    76297: ('B2IV', 'gamma Lup: the source has no type'),
}

# Stars whose type lies two classes or more from the Bright Star Catalogue's and stays, as the
# other sources show it right: HD -> why. The converter leaves them and the self-check accepts them.
# 41 Dra (HD 166866) is not among them though the KStars catalogue types it K2 as the source did:
# KStars gives the same K2 to its twin 40 Dra (F7 in the source and the catalogue), and its own
# B-V of 0.53 for both is an F star's, as is the catalogue's F7.
BSC_TYPES_KEPT = {
    27362: 'HR 1345, M4III for the catalogue\'s G8III: the catalogue\'s own B-V of 1.67 (Hipparcos 1.60) '
           'is an M giant\'s, as is its light (M_V -1.2 at its parallax of 3.67 mas), and the KStars '
           'catalogue types it M4',
}


def bsc_spectral_types(stars, first_of_hip, hd_of, catalogue, report):
    """Gives the brightest record of each Hipparcos entry the Bright Star Catalogue's type for its
    HD number (`hd_of`: HIP, star index -> HD) where its own lies two classes or more from it and
    neither is composite (bsc.differences): such a type is another star's (xi Aqr, B-V 0.17, was
    K0III for the catalogue's A7V). The types set by hand (SPECTRAL_TYPES) and the stars of
    BSC_TYPES_KEPT stay. Returns [(star index, old type, HD, BrightStar)] of the records changed."""
    entries = [(i, stars[i].spectral, hd_of(hip, i)) for hip, i in sorted(first_of_hip.items())
               if hip not in SPECTRAL_TYPES]
    changed = [d for d in bsc.differences(entries, catalogue) if d[2] not in BSC_TYPES_KEPT]
    for i, _old, _hd, star in changed:
        stars[i].spectral = star.spectral
    report['spectral types from the Bright Star Catalogue (two classes or more from its type)'] = '%d (%s)' % (
        len(changed), '; '.join('%s %s -> %s' % (bsc.describe(star, hd), old, star.spectral)
                                for _, old, hd, star in changed))
    report['spectral types kept against the Bright Star Catalogue'] = '%d (%s)' % (
        len(BSC_TYPES_KEPT), ', '.join('HD %d' % hd for hd in sorted(BSC_TYPES_KEPT)))
    return changed


class Supplement:
    """Designations (and current magnitudes) for the stars of UNDESIGNATED."""

    def __init__(self, rows=UNDESIGNATED):
        self.rows = rows
        self.found = {}

    def apply(self, records, report):
        for row in self.rows:
            _letter, _index, _abbrev, _hd, ra, dec, vmag, _why = row
            near = _records_without_hip_at(records, ra, dec, UNDESIGNATED_ARCSEC)
            if not near:
                raise ValueError('no star at the place of %s %s' % (row[0], row[2]))
            star = min(near, key=lambda r: r.vmag)
            if vmag is not None:
                star.photometry = (vmag, star.bv)
            self.found[id(star)] = row
        report['stars designated by place'] = len(self.found)

    def designation_of(self, record):
        return self.found.get(id(record))


class _Placed:
    __slots__ = ('ra', 'dec', 'index')

    def __init__(self, ra, dec, index):
        self.ra, self.dec, self.index = ra, dec, index


IAU_MATCH_ARCSEC = 3.0


def iau_names(stars, rows, report):
    """(star index, name) of every IAU-approved name found in the catalogue, in star order.

    The list of the IAU Working Group on Star Names is the authority: one star per name and one
    name per star. A name goes to the star within 3" of the list's place, at J2000.0 or at the
    Hipparcos epoch (the list gives a few high-motion stars their catalogue place), and, where the
    list gives V, within a magnitude of it, so the right component of a multiple star gets it.
    """
    limit = max(st.vmag1000 for st in stars) / 1000.0
    grid = _SkyGrid([_Placed(*st.place2000, i) for i, st in enumerate(stars)]
                    + [_Placed(*st.place1991, i) for i, st in enumerate(stars)], IAU_MATCH_ARCSEC)
    best = {}
    missing = []
    for name, ra, dec, vmag in rows:
        found = [(d, p.index) for d, p in grid.near(ra, dec, IAU_MATCH_ARCSEC)
                 if vmag is None or abs(stars[p.index].vmag1000 / 1000.0 - vmag) <= 1.0]
        if not found:
            missing.append(name)
            continue
        d, i = min(found)
        if i not in best or d < best[i][0]:
            best[i] = (d, name)
    named = sorted((i, name) for i, (_, name) in best.items())
    if len(named) > NAME_SLOTS:
        raise ValueError('%d star names for %d slots' % (len(named), NAME_SLOTS))
    report['IAU star names not in the catalogue'] = '%d (%s)' % (len(missing), ', '.join(missing))
    report['IAU star names fainter than the catalogue'] = sum(
        1 for _, _, _, v in rows if v is not None and v > limit)
    return named


# ---------------------------------------------------------------------------- building

class Star:
    __slots__ = ('key', 'record', 'hip', 'spectral', 'raw_ra', 'raw_dec', 'vmag1000', 'place1991', 'place2000',
                 'extra')


def _choose_designations(entries, home):
    """The Flamsteed number and Bayer letter that share one constellation.

    A star carries one constellation for both, so the set of the constellation that holds the
    star wins, then the first set that has a Greek letter, then the first set listed.
    """
    groups = collections.OrderedDict()
    for kind, value, index_char, index in entries:
        groups.setdefault(index, []).append((kind, value, index_char))
    if home in groups:
        chosen = home
    else:
        chosen = next((c for c, g in groups.items() if any(k == 'B' for k, _, _ in g)), next(iter(groups)))
    flamsteed = next((v for k, v, _ in groups[chosen] if k == 'F'), 0)
    bayer = next(((v, i) for k, v, i in groups[chosen] if k == 'B'), None)
    return chosen, flamsteed, bayer


def _convert(s, motions, reference, alone, at_hipparcos_epoch, report):
    """A program star from a source star: photometry, proper motion and the J1991.25 place.

    `alone`: no other record of its Hipparcos entry lies within 10" of it. `at_hipparcos_epoch`
    holds the Hipparcos numbers whose records the source keeps at J1991.25."""
    vmag, bv = s.vmag, s.bv
    if s.photometry is not None:
        vmag, bv = s.photometry
        report['stars with photometry from d3'] += 1
    elif s.hip and alone and s.hip in reference:
        v3, bv3, _, _ = reference[s.hip]
        if abs(v3 - vmag) <= 0.3:     # the same star: take the finer photometry
            vmag = v3
            bv = bv3 if bv3 is not None else bv
            report['stars with photometry from d3'] += 1
    pm_ra_cosdec, pm_dec = s.pm_ra_cosdec, s.pm_dec
    if s.hip and s.hip in motions:
        pm_ra_cosdec, pm_dec = motions[s.hip]
        report['stars with proper motion from hip_pm'] += 1
    pm_ra = pm_ra_cosdec / max(math.cos(s.dec), 1e-9)       # mas of right ascension per year
    years = YEARS_BACK
    if s.hip in at_hipparcos_epoch:
        years = 0.0
        report['Hipparcos-level stars found at epoch J1991.25'] += 1
    ra = astro.normalize(s.ra - pm_ra * MAS * years)
    dec = max(-math.pi / 2, min(math.pi / 2, s.dec - pm_dec * MAS * years))
    star = Star()
    star.vmag1000 = int(math.floor(vmag * 1000 + 0.5))
    b1000 = b_magnitude1000(vmag, bv)
    if b1000 == NO_B_MAGNITUDE:
        report['stars without a colour (no B magnitude)'] += 1
        report['stars without a colour brighter than V 8'] += vmag < 8.0
    star.record = STAR_RECORD.pack(pack_radec(ra, dec), s.parallax * 100.0, pm_ra * 100.0, pm_dec * 100.0,
                                   b1000, star.vmag1000)
    star.key = (star.vmag1000, star.record, s.hip, s.component)
    star.hip = s.hip
    star.raw_ra, star.raw_dec = s.ra, s.dec
    star.place1991 = (ra, dec)
    star.place2000 = (astro.normalize(ra + pm_ra * MAS * YEARS_BACK), dec + pm_dec * MAS * YEARS_BACK)
    return star


def b_magnitude1000(vmag, bv):
    """The record's B x 1000: V + (B-V), or the file's "no B magnitude" where B-V is the source's
    no-colour code. Written as a colour, the code would tint the star blue-white and show
    B-V 0.004 for a star whose colour no source measured. Real colours of B-V -0.01 to +0.02
    share the code (the source's colours step 0.03) and cannot be told from it; a Hipparcos star
    among them has its colour from XHIP."""
    if abs(bv - NO_COLOUR_BV) < 1e-6:
        return NO_B_MAGNITUDE
    return int(math.floor((vmag + bv) * 1000 + 0.5))


def _read_stars(folder, d3, centres, supplement, hd_stars, tycho_stars, report):
    """All stars of levels 0-3 as program stars, sorted by V (then by their bytes). `hd_stars`
    are the KStars catalogue's HD stars (HdStar), `tycho_stars` its stars with their Tycho
    photometry (TychoStar)."""
    records = [s for name in ('stars_0_0v0_8.cat', 'stars_1_0v0_8.cat', 'stars_2_0v0_8.cat',
                              'stars_3_1v0_4.cat') for s in read_level(folder + name)]
    drop_non_stellar(records, centres, FOREGROUND_STARS, report)
    spectral_names = read_spectral_types(folder + 'stars_hip_sp_0v0_4.cat')
    motions = read_hip_motions(folder + 'hip_pm.dat')
    reference = read_d3_stars(d3 + '/data/stars.14.json')
    rebuilt = merge_motionless_duplicates(records, motions, reference, report)
    pairs = read_wds_pairs(folder + 'wds_hip_part.dat')
    drop_bright_records_without_a_star(records, hd_stars, pairs, report)
    primaries = entry_primaries(records, reference, report)
    close_pair_photometry(records, reference, set(pairs) | rebuilt, primaries, report)
    supplement.apply(records, report)
    apply_published_light(records, report)
    tycho_companion_photometry(records, tycho_stars, report)
    alone = lone_records(records, primaries, report)
    at_hipparcos_epoch = hipparcos_epoch_entries(records, motions, reference)
    for key in ('stars with photometry from d3', 'stars with proper motion from hip_pm',
                'Hipparcos-level stars found at epoch J1991.25', 'stars without a colour (no B magnitude)',
                'stars without a colour brighter than V 8'):
        report[key] = 0
    stars = []
    for s in records:
        if s.dropped:
            continue
        star = _convert(s, motions, reference, id(s) in alone, at_hipparcos_epoch, report)
        star.spectral = spectral_names[s.spectral] if s.hip and s.spectral < len(spectral_names) else ''
        star.extra = supplement.designation_of(s)
        stars.append(star)
    del records
    stars.sort(key=lambda st: st.key)
    return stars


def _designation_records(stars, first_of_hip, path, boundary_sides):
    """The Flamsteed and Bayer side-file records, each on the brightest record of its HIP."""
    to_1875 = astro.precession_matrix(astro.J2000, astro.B1875)
    flamsteed_records, bayer_records = [], []
    for hip, entries in sorted(read_designations(path).items()):
        if hip not in first_of_hip:
            continue
        i = first_of_hip[hip]
        st = stars[i]
        home = constellations.constellation_at(boundary_sides, *astro.apply_matrix(to_1875, st.raw_ra, st.raw_dec))
        resolved = [(k, v, c, constellations.index_of(a, st.raw_ra)) for k, v, c, a in entries]
        index, flamsteed, bayer = _choose_designations(resolved, home)
        if flamsteed:
            flamsteed_records.append(FLAMSTEED_RECORD.pack(i, flamsteed, index))
        if bayer:
            letter, digit = bayer
            bayer_records.append(BAYER_RECORD.pack(i, ord(letter), ord(digit) if digit else 0, index))
    return flamsteed_records, bayer_records


def build(stellarium, kstars, d3, boundary_sides, names_path, openngc_folder, bsc_folder, report):
    """Every file of the star folder (name -> bytes), and HIP -> J2000.0 place for the figures."""
    folder = stellarium + '/stars/default/'
    supplement = Supplement()
    centres = read_centres(stellarium + '/nebulae/default/catalog.dat', openngc_folder)
    hd_stars, tycho_stars = [], []
    for name in ('namedstars.dat', 'unnamedstars.dat'):
        found = read_kstars(kstars + '/' + name)
        hd_stars += found[0]
        tycho_stars += found[1]
    stars = _read_stars(folder, d3, centres, supplement, hd_stars, tycho_stars, report)
    del centres, tycho_stars
    first_of_hip = {}
    for i, st in enumerate(stars):
        if st.hip:
            first_of_hip.setdefault(st.hip, i)
    for hip, (spectral, _why) in SPECTRAL_TYPES.items():
        stars[first_of_hip[hip]].spectral = spectral       # the entry's brightest record
    report['spectral types set by hand'] = len(SPECTRAL_TYPES)
    flamsteed_records, bayer_records = _designation_records(stars, first_of_hip, folder + 'name.fab', boundary_sides)
    bayer_records += _supplement_bayer_records(stars)
    named = iau_names(stars, read_iau_names(names_path), report)

    hd_numbers = read_cross_ids(folder + 'cross-id.dat')
    misplaced = misplaced_cross_ids(stars, first_of_hip, hd_numbers, hd_stars)
    for hip in misplaced:
        del hd_numbers[hip]
    report['Hipparcos cross-identifications dropped (their HD star lies elsewhere)'] = '%d (%s)' % (
        len(misplaced), ', '.join('HIP %d' % hip for hip in misplaced))
    # A Hipparcos entry whose records carry no spectral type takes the KStars catalogue's (two
    # characters) for its HD number, on its brightest record.
    kstars_types = {}
    for name in ('namedstars.dat', 'unnamedstars.dat'):
        for hd_number, kind in read_kstars_types(kstars + '/' + name).items():
            kstars_types.setdefault(hd_number, kind)
    filled = 0
    for hip, i in first_of_hip.items():
        kind = kstars_types.get(hd_numbers.get(hip, 0))
        if not stars[i].spectral and kind:
            stars[i].spectral = kind
            filled += 1
    report['spectral types from KStars by HD number'] = filled
    entry_hd = entry_hd_by_place(stars, hd_stars, set(hd_numbers.values()), hd_numbers)
    bsc_spectral_types(stars, first_of_hip, lambda hip, i: hd_numbers.get(hip) or entry_hd.get(i, 0),
                       bsc.read_catalogue(bsc_folder), report)
    extra_hd = match_hd(stars, hd_stars, set(hd_numbers.values()) | set(entry_hd.values()))
    for i, st in enumerate(stars):
        if st.extra:
            extra_hd[i] = st.extra[3]
    listed = bright_companion_hd(stars, hd_stars, extra_hd)
    report['bright stars without a Hipparcos number that KStars lists under another star\'s HD number '
           '(given none)'] = len(listed)
    del hd_stars
    hd = b''.join(struct.pack('<i', (hd_numbers.get(st.hip, 0) or entry_hd.get(i, 0)) if st.hip else extra_hd.get(i, 0))
                  for i, st in enumerate(stars))
    spectral = b''.join(SPECTRAL_RECORD.pack(i, spectral_field(st.spectral))
                        for i, st in enumerate(stars) if st.spectral)

    report['stars'] = len(stars)
    report['Hipparcos stars'] = sum(1 for st in stars if st.hip)
    report['Henry Draper numbers'] = (sum(1 for st in stars if st.hip and st.hip in hd_numbers)
                                      + len(entry_hd) + len(extra_hd))
    report['Henry Draper numbers matched by place'] = len(extra_hd)
    report['Hipparcos entries given their HD number by place'] = len({stars[i].hip for i in entry_hd})
    report['spectral types'] = len(spectral) // SPECTRAL_RECORD.size
    report['Flamsteed numbers'] = len(flamsteed_records)
    report['Bayer letters'] = len(bayer_records)
    report['star names'] = len(named)
    report['faintest star V'] = stars[-1].vmag1000 / 1000.0
    places = {hip: stars[i].place2000 for hip, i in first_of_hip.items()}
    return places, {
        'Stars.dat': struct.pack('<i', len(stars)) + b''.join(st.record for st in stars),
        'Flamsteed Numbers.dat': b''.join(flamsteed_records),
        'Bayer Letters.dat': b''.join(bayer_records),
        'Names.txt': name_list(named),
        'Hipparcos Numbers.dat': b''.join(struct.pack('<i', st.hip) for st in stars),
        'Henry Draper Numbers.dat': hd,
        'Spectral Types.dat': spectral,
        'Tycho-2 Numbers.dat': b'',
        'ASCC-2.5 Numbers.dat': b'',
    }


def _supplement_bayer_records(stars):
    out = []
    for i, st in enumerate(stars):
        if st.extra:
            letter, digit, abbrev = st.extra[:3]
            out.append(BAYER_RECORD.pack(i, ord(letter), ord(digit) if digit else 0,
                                         constellations.index_of(abbrev, st.raw_ra)))
    return out


def spectral_field(text):
    """A spectral type in its 20-byte field; the few longer ones are cut, as the field allows."""
    raw = to_ascii(text).encode('ascii')[:SPECTRAL_WIDTH]
    return raw + b'\0' * (SPECTRAL_WIDTH - len(raw))


# ---------------------------------------------------------------------------- the photometry reference

PHOTOMETRY_REFERENCE_LIMIT = 8.0
PHOTOMETRY_REFERENCE_HEADER = (
    '# The stars brighter than V 8 of the Hipparcos and Tycho catalogues as the Debian package kstars-data\n'
    '# 5:3.6.2-2 ships them (stars.dat, GPL-2.0-or-later; V and B-V from Hipparcos, and from Tycho for the\n'
    '# stars Hipparcos lacks), for the data converter\'s self-check of the star photometry. Not a source\n'
    '# of the converter, which takes only HD numbers and spectral types from the KStars star files.\n'
    '# Written by photometry_reference in tools/data/orbdata/stars.py.\n'
    '# RA|Dec (degrees, J2000.0, epoch J2000.0)|V|B-V (the file writes 0.00 where it has no colour, too)\n')


def _stars_dat(kstars):
    """(RA, Dec in degrees, V, B-V) of each star of the KStars star list, in its order (of V).

    Each line of stars.dat is the place (hhmmss.ss sddmmss.s, J2000.0), the proper motion, the
    parallax, V and B-V in fixed columns."""
    for line in open(kstars + '/stars.dat', encoding='latin-1'):
        if line.startswith('#') or not line.strip():
            continue
        ra = 15.0 * (int(line[0:2]) + int(line[2:4]) / 60.0 + float(line[4:9]) / 3600.0)
        dec = (int(line[11:13]) + int(line[13:15]) / 60.0 + float(line[15:19]) / 3600.0) * (-1 if line[10] == '-' else 1)
        yield ra, dec, float(line[45:51]), float(line[51:56])


def photometry_reference(kstars):
    """The text of tests/fixtures/reference/hipparcos_photometry.txt from the KStars star list."""
    rows = ['%.5f|%.5f|%.2f|%.2f' % star for star in _stars_dat(kstars) if star[2] < PHOTOMETRY_REFERENCE_LIMIT]
    return PHOTOMETRY_REFERENCE_HEADER + '\n'.join(rows) + '\n'


TYCHO_REFERENCE_ARCSEC = 3.0    # a Tycho star this close to a star of stars.dat is that Hipparcos star
TYCHO_REFERENCE_HEADER = (
    '# The stars of the Tycho catalogue that the Hipparcos catalogue lacks (no star of its list, stars.dat,\n'
    '# within 3"), with their Tycho photometry, as the Debian package kstars-data 5:3.6.2-2 ships them\n'
    '# (namedstars.dat and unnamedstars.dat, to V_T 8.1, GPL-2.0-or-later), for the data converter\'s\n'
    '# self-check of the light of the stars without a Hipparcos number: a companion of a Hipparcos star shows\n'
    '# the Tycho V of the star at its place, V = V_T - 0.090 (B_T - V_T). The converter reads the same files\n'
    '# for the HD numbers and for its rule that gives such a record its Tycho photometry where its own departs\n'
    '# from it. Entries with neither a motion nor a parallax (no Tycho-2 measure) are left out. The files\n'
    '# write most places for J2000.0 and some for J1991.25: the star stands at the place or 8.75 years of its\n'
    '# motion on from it.\n'
    '# Written by tycho_reference in tools/data/orbdata/stars.py.\n'
    '# RA|Dec (degrees, J2000.0, as the file writes them)|motion in RA x cos(Dec)|in Dec (mas/yr)|V_T|B_T - V_T\n')


def tycho_reference(kstars):
    """The text of tests/fixtures/reference/tycho_photometry.txt from the KStars star files."""
    hipparcos = [_Place(math.radians(ra), math.radians(dec)) for ra, dec, _, _ in _stars_dat(kstars)]
    grid = _SkyGrid(hipparcos, TYCHO_REFERENCE_ARCSEC)
    rows = set()
    for name in ('namedstars.dat', 'unnamedstars.dat'):
        for t in read_kstars(kstars + '/' + name)[1]:
            ra, dec = t.written or (t.ra, t.dec)
            if t.measured and not any(grid.near(a, d, TYCHO_REFERENCE_ARCSEC) for a, d in ((ra, dec), (t.ra, t.dec))):
                rows.add((round(math.degrees(ra), 5), round(math.degrees(dec), 5), t.pm_ra_cosdec, t.pm_dec,
                          t.vt, t.bt_vt))
    return TYCHO_REFERENCE_HEADER + ''.join('%.5f|%.5f|%.1f|%.1f|%.2f|%.2f\n' % row for row in sorted(rows))
