"""The second sources the deep-sky converter consults before it replaces a record's value with
OpenNGC's, and that the change report judges changes by.

Steinicke's Revised NGC and IC Catalogue (version of 2009; tests/fixtures/reference/revised_ngcic.txt,
its NGC part, pinned by SHA-256 here), the published tables of tests/fixtures/reference/
published_objects.txt (the Caldwell table, SEDS, the NGC/IC Project's catalogue) and SEDS's Messier
list as d3-celestial ships it (messier.json). The converter takes no value from them: a galaxy keeps
its own size where one of them supports it and none supports OpenNGC's, and a galaxy's magnitude
that both OpenNGC and the Revised NGC/IC put far fainter is none of the galaxy's.

The catalogues letter the components of an NGC number differently: OpenNGC's NGC 7436A is the 0.72'
spiral and its NGC 7436B the 2' elliptical, where the Revised NGC/IC's "A" and main entry are the
elliptical and its "B" the spiral. A component's row stands for the galaxy OpenNGC gives a letter
only where it is shown to be that galaxy (same_galaxy: a galaxy's row, not a duplicate entry whose
values are another row's, of a size within IDENTITY_FACTOR of OpenNGC's): the row of the same
letter, or the one row of another letter that is that galaxy and not its own letter's
(component_rows), so the Revised NGC/IC's NGC 7436B judges and supports OpenNGC's NGC 7436A.
"""
import collections
import hashlib
import json
import math
import os
import re

from . import astro, openngc
from .published import read_published

REVISED_NGCIC = 'revised_ngcic.txt'
REVISED_FIELDS = 8                  # designation, status, B, V, major, minor, position angle, type
REVISED_NGCIC_SHA256 = 'b1d8bd5e28b95a0e447fcbeedacbe6275f5ba1c709010930022b6d3d7e38d386'
RC3 = 'rc3.txt'
RC3_SHA256 = '55ade6eafcdc939eb1d8304c657b6303c22bb47f42049a29f6e6d5e82ae42866'
REVISED_DUPLICATE = '7'             # a duplicate entry: the values of the row it repeats
REVISED_GALAXY_ROWS = ('1', '8')    # a galaxy, a component that is an IC object (a galaxy too)
IDENTITY_FACTOR = 1.6               # one galaxy's sizes in two catalogues lie within this of each other
SUPPORT_FACTOR = 1.25               # a second source supports a size within this
NEARER_FACTOR = 1.25                # and one nearer a size than another by this factor prefers it
REFUTED_FACTOR = 2.0                # a Revised NGC/IC size more than this many times OpenNGC's and the
                                    # record's refutes OpenNGC's where a third source agrees with it
_COMPONENT = re.compile(r'\d[A-Z]+(?:-\d+)?$|\d-\d+$')


class RevisedRow(collections.namedtuple('RevisedRow', 'status b v major minor pa type', defaults=(None, ''))):
    """A row of revised_ngcic.txt: status (the kind of object, a text), B, V, major and minor axis
    (arcmin), position angle (degrees) and type (the catalogue's morphological or cluster type, ''
    where not given); a number not given is None."""


def read_revised_ngcic(path, pinned=False):
    """designation -> RevisedRow of revised_ngcic.txt; empty without the file. `pinned`: fail where
    the file is not the pinned one."""
    out = {}
    if not os.path.exists(path):
        if pinned:
            raise ValueError('%s is missing' % path)
        return out
    if pinned:
        with open(path, 'rb') as f:
            if hashlib.sha256(f.read()).hexdigest() != REVISED_NGCIC_SHA256:
                raise ValueError('%s is not the pinned Revised NGC/IC (SHA-256 differs)' % path)
    for line in open(path, encoding='utf-8'):
        if line.startswith('#') or not line.strip():
            continue
        fields = line.rstrip('\n').split('|')
        if len(fields) != REVISED_FIELDS:
            raise ValueError('%s: a line of %d fields: %r' % (path, len(fields), line))
        designation, status, *values, kind = fields
        out[designation] = RevisedRow(status, *(float(x) if x else None for x in values), kind)
    return out


def ratio_kept(ours, theirs, sources):
    """Why a galaxy keeps its own axis ratio `ours` (minor / major) against OpenNGC's `theirs`, or
    None. `sources`: [(ratio, source)] of the second sources, the Revised NGC/IC's first (SecondSources.
    ratios). It keeps its own where a source supports it within SUPPORT_FACTOR and not OpenNGC's
    and none supports OpenNGC's and not its own (M 104 0.4, SEDS's 9' x 4', not OpenNGC's 0.59), or
    where none supports OpenNGC's and not its own and the first lies nearer its own than OpenNGC's by
    more than NEARER_FACTOR, so that OpenNGC's would move the galaxy away from it (NGC 262 0.78, the
    Revised NGC/IC's 1, not OpenNGC's 0.53)."""
    if ours <= 0 or theirs <= 0 or not sources:
        return None
    for_ours = [text for ratio, text in sources if supports(ours, ratio) and not supports(theirs, ratio)]
    if any(supports(theirs, ratio) and not supports(ours, ratio) for ratio, _ in sources):
        return None
    if for_ours:
        return "%s supports it and not OpenNGC's" % for_ours[0]
    ratio, text = sources[0]
    if math.log(_factor(theirs, ratio)) - math.log(_factor(ours, ratio)) > math.log(NEARER_FACTOR):
        return "%s lies nearer it than OpenNGC's" % text
    return None


def nearer(value, than, reference):
    """Whether `value` lies nearer `reference` than `than` does (as factors: sizes and ratios)."""
    return _factor(value, reference) < _factor(than, reference)


def ratio_refuted(ours, theirs, sources):
    """Why a galaxy whose axis ratio `ours` agrees with OpenNGC's `theirs` still takes OpenNGC's, or
    None: the first of `sources` (the Revised NGC/IC's, SecondSources.ratios) and another agree
    within SUPPORT_FACTOR, both put `ours` beyond openngc.SHAPE_FACTOR, and OpenNGC's lies nearer
    both (NGC 3693 0.43, the Revised NGC/IC's and RC3's 0.21, takes OpenNGC's 0.32)."""
    if ours <= 0 or theirs <= 0 or len(sources) < 2:
        return None
    first, first_text = sources[0]
    for ratio, text in sources[1:]:
        if (supports(first, ratio) and not openngc.shape_agrees(ours, first) and not openngc.shape_agrees(ours, ratio)
                and nearer(theirs, ours, first) and nearer(theirs, ours, ratio)):
            return "%s and %s refute it" % (first_text, text)
    return None


class Rc3Row:
    """A galaxy of RC3 (de Vaucouleurs et al. 1991, CDS VII/155) as rc3.txt gives it: the name RC3
    gives it, its PGC number, place (radians, J2000), D25 (arcmin), axis ratio d25 / D25, position
    angle (None where RC3 gives none) and type code (".SBT3..", "" where RC3 gives none)."""
    __slots__ = ('name', 'pgc', 'ra', 'dec', 'd25', 'ratio', 'pa', 'type')


RC3_FIELDS = 9


def _pinned_lines(path, pinned, digest, what):
    """The lines of a reference file (none without it); `pinned`: fail where the file is missing or
    its SHA-256 is not `digest`."""
    if not os.path.exists(path):
        if pinned:
            raise ValueError('%s is missing' % path)
        return []
    with open(path, 'rb') as f:
        data = f.read()
    if pinned and hashlib.sha256(data).hexdigest() != digest:
        raise ValueError('%s is not the pinned %s (SHA-256 differs)' % (path, what))
    return data.decode('utf-8').splitlines()


def read_rc3(path, pinned=False):
    """designation -> Rc3Row, or None where RC3 was searched and holds no such galaxy, from
    rc3.txt; empty without the file. `pinned`: fail where the file is not the pinned one."""
    out = {}
    for line in _pinned_lines(path, pinned, RC3_SHA256, 'RC3 extract'):
        if line.startswith('#') or not line.strip():
            continue
        fields = line.split('|')
        if len(fields) != RC3_FIELDS or fields[0] in out:
            raise ValueError('%s: a line of %d fields, or a designation twice: %r' % (path, len(fields), line))
        designation, name, pgc, ra, dec, log_d25, log_r25, pa, code = fields
        if name == '-':
            out[designation] = None
            continue
        r = Rc3Row()
        r.name, r.pgc, r.type = name, pgc, code
        r.ra, r.dec = math.radians(float(ra)), math.radians(float(dec))
        r.d25 = 10 ** float(log_d25) / 10.0 if log_d25 else None
        r.ratio = 10 ** -float(log_r25) if log_r25 else None
        r.pa = int(pa) if pa else None
        out[designation] = r
    return out


RC3_HEADER = """\
# The galaxies of RC3 (de Vaucouleurs, de Vaucouleurs, Corwin, Buta, Paturel and Fouque 1991, the
# Third Reference Catalogue of Bright Galaxies; CDS catalogue VII/155, rc3.dat) that the data
# converter's rules judge with a third source: a galaxy whose size OpenNGC and the Revised NGC/IC
# both refute on one side, a galaxy of a pair's entry far from the Revised NGC/IC's size, a galaxy
# whose Revised NGC/IC size is more than twice OpenNGC's D25 and the record's, a galaxy of 2' or
# more drawn more than 1.25 from the mean of OpenNGC's and the Revised NGC/IC's major axes where
# those agree within 1.15, or more than 1.25 from the Revised NGC/IC's axis ratio where OpenNGC's
# or RC3's agrees with it within 1.15, a galaxy drawn elongated (axis ratio 0.8 or less) whose
# position angle lies more than 20 degrees from OpenNGC's or is a 0 that no published angle
# confirms, a galaxy whose classification names another family than OpenNGC's, and the dwarf
# galaxies and single records set by hand. The converter takes a galaxy's size, axis ratio and
# position angle from here only where the Revised NGC/IC agrees, a position angle where OpenNGC
# gives none or RC3's supports the record's, and keeps a galaxy's size or axis ratio RC3 supports
# (within 1.15) against OpenNGC's and the Revised NGC/IC's and a classification RC3's type supports
# (tools/data/orbdata/second.py, which pins this file by SHA-256); the self-check refuses a record
# these rules refuse, and a galaxy they judge that has no line here.
# Written by rc3_reference in tools/data/orbdata/second.py from the catalogue's rows (a row is the
# galaxy's where it bears the designation, else the galaxy's PGC number).
# designation (the catalogue's)|the name RC3 gives it ("-": no row of RC3 is this galaxy: none
# within 3' of its place bears its designation or PGC number, or two do, the components of a pair
# whose record stands at the pair's place)|PGC|RA|Dec (degrees, J2000)|
# log D25 (0.1 arcmin: D25 = 10^x / 10 arcmin)|log R25 (D25 / d25)|position angle (degrees)|type
# (RC3's code: its second character E elliptical, L lenticular, S spiral, I irregular); a value
# RC3 does not give is empty
"""


def _rc3_designation(text):
    """An RC3 name column as the catalogue writes designations: "NGC  4278" -> "NGC 4278",
    "ESO  206- 20A" -> "ESO 206-20A", "UGC  7386" -> "UGC 7386"; "" for none."""
    m = re.match(r'^(NGC|IC|UGC|ESO|PGC)\s+(\d+)(?:-\s*(\d+))?([A-Z]?)$', text.strip())
    if not m:
        return ''
    return '%s %s%s%s' % (m.group(1), m.group(2), '-' + m.group(3) if m.group(3) else '', m.group(4))


def rc3_row_values(line):
    """(names, PGC, RA, Dec in degrees, log D25, log R25, position angle, type code as texts) of a
    row of RC3's rc3.dat (363 characters, fixed columns)."""
    line = line.rstrip('\n').ljust(363)
    names = [n for n in (_rc3_designation(line[62:74]), _rc3_designation(line[74:89]), _rc3_designation(line[90:104]))
             if n]
    pgc = line[105:116].strip()[3:].strip()
    ra = (int(line[0:2]) + int(line[2:4]) / 60.0 + float(line[4:8].strip() or 0) / 3600.0) * 15.0
    sign = -1.0 if line[9] == '-' else 1.0
    dec = sign * (int(line[10:12]) + int(line[12:14]) / 60.0 + float(line[14:16].strip() or 0) / 3600.0)
    return (names, pgc, ra, dec, line[151:155].strip(), line[161:165].strip(), line[185:188].strip(),
            line[117:124].strip())


RC3_PLACE_ARCMIN = 3.0      # an RC3 row is the galaxy's only within this of its place, or a quarter of its size


def rc3_reference(rows, wanted):
    """The text of tests/fixtures/reference/rc3.txt. `rows`: lines of rc3.dat (or of an extract of
    it); `wanted`: designation -> (the galaxy's PGC numbers as the catalogue gives them, as OpenNGC
    gives them (a pair's entry gives each galaxy's), its place (degrees), its size (arcmin)). A
    row is the galaxy's where it lies near the place and bears the designation, else the
    catalogue's PGC number, else one of OpenNGC's; a record that two rows match (a pair's record,
    at the pair's place, that both components' rows match) has none."""
    parsed = [rc3_row_values(line) for line in rows if line.strip()]
    out = []
    for designation in sorted(wanted, key=lambda d: (d.split()[0], [int(x) for x in re.findall(r'\d+', d)], d)):
        own, theirs, ra, dec, size = wanted[designation]
        reach = max(RC3_PLACE_ARCMIN, size / 4.0)
        near = [r for r in parsed if math.degrees(astro.angular_distance(
            math.radians(ra), math.radians(dec), math.radians(r[2]), math.radians(r[3]))) * 60.0 <= reach]
        found = ([r for r in near if designation in r[0]] or [r for r in near if r[1] and r[1] in own]
                 or [r for r in near if r[1] and r[1] in theirs])
        found = list({r[1] or r[0][0]: r for r in found}.values())
        if len(found) != 1:         # none, or a pair's components, neither of which is the record's galaxy
            out.append('%s|-|||||||' % designation)
            continue
        names, pgc, ra, dec, log_d25, log_r25, pa, code = found[0]
        out.append('|'.join((designation, names[0] if names else 'PGC ' + pgc, pgc, '%.4f' % ra, '%.4f' % dec,
                             log_d25, log_r25, pa, code)))
    return RC3_HEADER + ''.join(line + '\n' for line in out)


def d3_axes(dim):
    """(major, minor) in arcmin of d3-celestial's "AxB" or "A" (0 for none)."""
    parts = [float(p) for p in str(dim).split('x') if p.strip()]
    if not parts:
        return 0.0, 0.0
    return max(parts), (min(parts) if len(parts) > 1 else 0.0)


def is_component(designation):
    """Whether a designation names a lettered or numbered component ("NGC 7436B", "NGC 61-2")."""
    return bool(_COMPONENT.search(designation))


def _factor(a, b):
    return max(a / b, b / a)


def supports(value, reference):
    """Whether a reference's size or axis ratio supports a value: within SUPPORT_FACTOR (to 0.01)."""
    return value > 0 and reference > 0 and round(_factor(value, reference), 2) <= SUPPORT_FACTOR


def same_galaxy(row, entry):
    """(True, '') where a component's row of the Revised NGC/IC can be the galaxy OpenNGC's entry for
    the same designation stands for, else (False, why). `entry` has `ktype` and `major` (arcmin);
    None where OpenNGC has no such component."""
    status, major = row[0], row[3]
    if entry is None:
        return False, 'OpenNGC has no such component'
    if status == REVISED_DUPLICATE:
        return False, "a duplicate entry: its values are another row's"
    if entry.ktype in (openngc.OPENNGC_GALAXY, openngc.OPENNGC_GALAXY_PAIR) and status not in REVISED_GALAXY_ROWS:
        return False, 'status %s, no galaxy' % status
    if major and entry.major > 0 and round(_factor(major, entry.major), 2) > IDENTITY_FACTOR:
        return False, "%s' where OpenNGC's is %s'" % (openngc.number_text(major), openngc.number_text(entry.major))
    return True, ''


def _number(designation):
    """The NGC or IC number a component belongs to: "NGC 7436B" -> "NGC 7436"."""
    return re.match(r'\S+ \d+', designation).group()


def component_rows(revised, entries):
    """OpenNGC's component designation -> the Revised NGC/IC's row of the same galaxy
    (same_galaxy): the row of its own letter where that is the galaxy, else the one row of
    another letter of the number that is this galaxy and not its own letter's, where exactly one
    is (the Revised NGC/IC's NGC 7436B, 0.6', is OpenNGC's NGC 7436A, 0.72'; its NGC 3563B, 0.7',
    OpenNGC's NGC 3563A, 0.58')."""
    out, astray = {}, []
    for d, row in revised.items():
        if not is_component(d):
            continue
        if same_galaxy(row, entries.get(d))[0]:
            out[d] = row
        else:
            astray.append(d)
    of_number = {}
    for d in entries:
        if d.startswith(('NGC ', 'IC ')) and is_component(d):
            of_number.setdefault(_number(d), []).append(d)
    claims = {}
    for d in astray:
        matches = [e for e in of_number.get(_number(d), ()) if e != d and e not in out
                   and same_galaxy(revised[d], entries[e])[0]]
        if len(matches) == 1:
            claims.setdefault(matches[0], []).append(d)
    for e, rows in claims.items():
        if len(rows) == 1:
            out[e] = revised[rows[0]]
    return out


class SecondSources:
    """The second sources by designation. `revised` is read_revised_ngcic's; `entries` maps a
    designation to OpenNGC's entry (with `ktype` and `major`), for the components' identity;
    `sizes` maps a designation to [(major axis in arcmin, where it comes from)] of the published
    tables and the Messier list."""

    def __init__(self, revised=None, entries=None, sizes=None, rc3=None, independent=None, messier_axes=None):
        self.messier_axes = messier_axes or {}
        self.revised = {d: RevisedRow(*row) for d, row in (revised or {}).items()}
        self.entries = entries or {}
        self.published_sizes = sizes or {}
        self.rc3 = rc3 or {}
        self.independent_sizes = independent if independent is not None else self.published_sizes
        self._components = None

    def revised_row(self, designation):
        """The Revised NGC/IC's row for the galaxy the designation names in OpenNGC: a main entry
        by its number, a component by component_rows."""
        if not is_component(designation):
            return self.revised.get(designation)
        if self._components is None:
            self._components = component_rows(self.revised, self.entries)
        return self._components.get(designation)

    def sizes(self, designations):
        """[(major axis in arcmin, source)] that the second sources give an object of these
        designations, each source once."""
        out = []
        for d in designations:
            out += self.published_sizes.get(d, [])
            row = self.revised_row(d) if d.startswith('NGC ') else None
            if row is not None and row[3]:
                out.append((row[3], "the Revised NGC/IC's %s'" % openngc.number_text(row[3])))
        seen, unique = set(), []
        for size, text in out:
            if text not in seen:
                seen.add(text)
                unique.append((size, text))
        return unique

    def size_kept(self, designations, ours, theirs):
        """Why a galaxy keeps its own major axis `ours` against OpenNGC's `theirs` (arcmin), or None
        where it takes OpenNGC's: a second source supports its own within SUPPORT_FACTOR, or lies
        nearer its own than OpenNGC's, by more than NEARER_FACTOR (NGC 4414 2.9' against OpenNGC's
        1.95', the Revised NGC/IC's 4.4') or at all where its own agrees with it as a galaxy's size
        agrees with OpenNGC's (NGC 3585 3.6' against 6.6', the Revised NGC/IC's 4.6'): the change
        would move the galaxy away from it, a value the source calls right for one it calls wrong;
        and none supports OpenNGC's."""
        found = self.sizes(designations)
        if ours <= 0 or any(round(_factor(theirs, size), 2) <= SUPPORT_FACTOR for size, _ in found):
            return None
        for size, text in found:
            if round(_factor(ours, size), 2) <= SUPPORT_FACTOR:
                return text
        for size, text in found:
            nearer = math.log(_factor(theirs, size)) - math.log(_factor(ours, size))
            if nearer > math.log(NEARER_FACTOR) or (nearer > 0 and openngc.galaxy_size_agrees(ours, size)):
                return "%s, nearer the record's than OpenNGC's" % text
        return None

    def size_refuted(self, designations, ours, theirs):
        """Why a galaxy whose own major axis `ours` agrees with OpenNGC's `theirs` (arcmin) still
        takes OpenNGC's, or None: a second source supports OpenNGC's within SUPPORT_FACTOR and none
        agrees with its own as a galaxy's size agrees (openngc.galaxy_size_agrees): NGC 5907 8.5'
        where OpenNGC gives 11.3' and the Revised NGC/IC 12.6' is drawn at two thirds of its size."""
        found = self.sizes(designations)
        if ours <= 0 or any(openngc.galaxy_size_agrees(ours, size) for size, _ in found):
            return None
        return next((text for size, text in found if round(_factor(theirs, size), 2) <= SUPPORT_FACTOR), None)

    def revised_angle(self, designations):
        """The Revised NGC/IC's position angle of the galaxy whose axes revised_axes gives (None
        where it gives none)."""
        for d in designations:
            row = self.revised_row(d) if d.startswith('NGC ') else None
            if row is not None and row.major:
                return row.pa
        return None

    def revised_type(self, designations):
        """The Revised NGC/IC's type of the galaxy (its row for the first NGC designation that has
        one with a galaxy's status), '' where it gives none."""
        for d in designations:
            row = self.revised_row(d) if d.startswith('NGC ') else None
            if row is not None and row[0] in REVISED_GALAXY_ROWS:
                return row.type
        return ''

    def revised_axes(self, designations):
        """The Revised NGC/IC's (major, minor) of the galaxy (arcmin, 0 for a minor axis not given)
        for the first NGC designation that has a row with a size, as an openngc.RevisedAxes that
        carries RC3's axis ratio of the galaxy beside them (the comparison's second reference for
        its shape), or None."""
        for d in designations:
            row = self.revised_row(d) if d.startswith('NGC ') else None
            if row is not None and row[3]:
                r = self.rc3_row(designations)
                return openngc.RevisedAxes(row[3], row[4] or 0.0, r.ratio if r is not None and r.d25 else None)
        return None

    def ratios(self, designations, with_revised=True):
        """[(axis ratio, source)] that the second sources give the galaxy: the Revised NGC/IC's
        (unless `with_revised` is false), RC3's and SEDS's Messier list's, in that order."""
        out = []
        revised = self.revised_axes(designations) if with_revised else None
        if revised and revised[1] > 0:
            out.append((openngc.axis_ratio(*revised), "the Revised NGC/IC's %s' x %s'" % (
                openngc.number_text(revised[0]), openngc.number_text(revised[1]))))
        r = self.rc3_row(designations)
        if r is not None and r.d25 and r.ratio:
            out.append((r.ratio, "RC3's %s' x %s'" % (openngc.number_text(r.d25),
                                                       openngc.number_text(r.d25 * r.ratio))))
        for d in designations:
            if d in self.messier_axes:
                major, minor = self.messier_axes[d]
                out.append((openngc.axis_ratio(major, minor), "SEDS's Messier list's %s' x %s'" % (
                    openngc.number_text(major), openngc.number_text(minor))))
                break
        return out

    def rc3_in_revised(self):
        """(how many galaxies of rc3.txt the Revised NGC/IC gives RC3's D25, to its 0.1', how many of
        them it gives a size): the Revised NGC/IC takes most galaxies' sizes from RC3."""
        same = total = 0
        for d, r in self.rc3.items():
            revised = self.revised_axes([d]) if r is not None and r.d25 and d.startswith('NGC ') else None
            if revised:
                total += 1
                same += round(abs(round(r.d25, 1) - revised[0]), 2) <= 0.1
        return same, total

    def rc3_row(self, designations):
        """RC3's row of the galaxy (Rc3Row) for the first designation that has one, or None."""
        return next((self.rc3[d] for d in designations if self.rc3.get(d) is not None), None)

    def rc3_angle(self, designations):
        """RC3's position angle of the galaxy (None where RC3 gives none or has no row of it)."""
        r = self.rc3_row(designations)
        return r.pa if r is not None else None

    def rc3_searched(self, designations):
        """Whether RC3 was searched for the galaxy (rc3.txt has a line for one of its designations)."""
        return any(d in self.rc3 for d in designations)

    def third_sizes(self, designations):
        """[(major axis, axis ratio or None, position angle or None, source)] of the sources that
        are neither OpenNGC nor the Revised NGC/IC: RC3's D25 and ratio, the published tables' sizes
        that are not the NGC/IC Project's (its catalogue is the Revised NGC/IC) and SEDS's Messier
        list; each source once."""
        out, seen = [], set()
        for d in designations:
            r = self.rc3.get(d)
            if r is not None and r.d25 and 'RC3' not in seen:
                seen.add('RC3')
                shape = " x %s'" % openngc.number_text(r.d25 * r.ratio) if r.ratio else ''
                named = '' if r.name in designations else ' (as %s)' % r.name
                out.append((r.d25, r.ratio, r.pa, "RC3's %s'%s%s" % (openngc.number_text(r.d25), shape, named)))
            for size, text in self.independent_sizes.get(d, []):
                if text not in seen:
                    seen.add(text)
                    out.append((size, None, None, text))
        return out

    def third_support(self, designations, size, other):
        """The first source of third_sizes that supports a major axis `size` within SUPPORT_FACTOR
        and not `other` (arcmin), as (major, ratio, position angle, source), or None."""
        for found in self.third_sizes(designations):
            if supports(size, found[0]) and not supports(other, found[0]):
                return found
        return None

    def pair_galaxy_size(self, designations, ours, revised):
        """For a galaxy of a pair's entry whose major axis `ours` lies far from the Revised NGC/IC's
        `revised` (arcmin): ('revised', source) where a third source supports the Revised NGC/IC's
        and not the record's; ('third', (major, ratio, position angle, source)) where none does but
        one agrees with the Revised NGC/IC's as a galaxy's size agrees (openngc.galaxy_size_agrees)
        and lies beyond that of the record's, on the Revised NGC/IC's side (NGC 1487 5.0', RC3's
        3.31', the Revised NGC/IC's 2.4'); else None."""
        support = self.third_support(designations, revised, ours)
        if support is not None:
            return 'revised', support
        for found in self.third_sizes(designations):
            if (openngc.galaxy_size_agrees(found[0], revised) and not openngc.galaxy_size_agrees(found[0], ours)
                    and (found[0] < ours) == (revised < ours)):
                return 'third', found
        return None

    def revised_magnitudes(self, designations):
        """(V, B) of the Revised NGC/IC's row for the first NGC designation that has one (None for
        a band not given), or None."""
        for d in designations:
            row = self.revised_row(d) if d.startswith('NGC ') else None
            if row is not None and (row[1] is not None or row[2] is not None):
                return row[2], row[1]
        return None


def published_sizes(fixtures, d3_folder):
    """(sizes, independent sizes, Messier axes), each file read once. Sizes: designation ->
    [(major axis, source)] of published_objects.txt (its rows with a size, under their designation)
    and of d3-celestial's Messier list (SEDS, under the Messier number and the NGC or IC number),
    where `d3_folder` is given and holds it; independent sizes: the same without those of the NGC/IC
    Project's catalogue, which is the Revised NGC/IC (Observation Manager's NGC2009); Messier axes:
    designation -> (major, minor) of the Messier list's objects with both axes."""
    sizes, independent, axes = {}, {}, {}
    path = os.path.join(fixtures, 'published_objects.txt')
    if os.path.exists(path):
        for p in read_published(path):
            if p.designation and p.size is not None:
                found = (p.size, "published %s' (%s)" % (openngc.number_text(p.size), p.sources))
                sizes.setdefault(p.designation, []).append(found)
                if not p.sources.startswith('NI'):
                    independent.setdefault(p.designation, []).append(found)
    path = os.path.join(d3_folder, 'data', 'messier.json') if d3_folder else None
    if path and os.path.exists(path):
        for f in json.load(open(path, encoding='utf-8'))['features']:
            p = f['properties']
            major, minor = d3_axes(p.get('dim', ''))
            if not major:
                continue
            found = (major, "SEDS's Messier list %s'" % openngc.number_text(major))
            for designation in ('M %s' % f['id'][1:], p.get('desig', '').split('/')[0].strip()):
                if designation:
                    sizes.setdefault(designation, []).append(found)
                    independent.setdefault(designation, []).append(found)
                    if minor:
                        axes[designation] = (major, minor)
    return sizes, independent, axes


NGC2000 = 'ngc2000.txt'
NGC2000_SHA256 = '5eab19d2438e09942e2cb546fa824f259f0fa8e183bce0dbb7753bb775b27f08'
NGC2000_ROW = 96             # characters of a row of NGC 2000.0 (CDS VII/118, ngc2000.dat)


def ngc2000_row_values(row):
    """(designation, type, size in arcmin or None) of a row of NGC 2000.0: "  869" is NGC 869,
    "I1689" IC 1689."""
    if len(row) != NGC2000_ROW:
        raise ValueError('a row of NGC 2000.0 of %d characters: %r' % (len(row), row))
    name = row[0:5]
    designation = ('IC %d' if name.startswith('I') else 'NGC %d') % int(name.lstrip('I').strip())
    size = row[33:38].strip()
    return designation, row[6:9].strip(), float(size) if size else None


def read_ngc2000(path, pinned=False):
    """designation -> (type, size in arcmin or None) of ngc2000.txt's rows; empty without the file.
    `pinned`: fail where the file is missing or not the pinned one."""
    out = {}
    for line in _pinned_lines(path, pinned, NGC2000_SHA256, 'NGC 2000.0 extract'):
        if line.startswith('#') or not line.strip():
            continue
        designation, kind, size = ngc2000_row_values(line.split('|', 1)[1])
        out[designation] = (kind, size)
    return out


def load(fixtures, d3_folder, entries, pinned=True):
    """The second sources from the reference fixtures and d3-celestial's package; `entries` as
    SecondSources takes them. NGC 2000.0's sizes of the star clusters in ngc2000.txt count as a
    third source's."""
    sizes, independent, messier_axes = published_sizes(fixtures, d3_folder)
    for designation, (_, size) in sorted(read_ngc2000(os.path.join(fixtures, NGC2000), pinned).items()):
        if size:
            independent.setdefault(designation, []).append((size, "NGC 2000.0's %s'" % openngc.number_text(size)))
    return SecondSources(read_revised_ngcic(os.path.join(fixtures, REVISED_NGCIC), pinned), entries, sizes,
                         read_rc3(os.path.join(fixtures, RC3), pinned), independent, messier_axes)
