"""A galaxy's values: the ellipse the chart draws (major and minor axis, position angle), its
classification and its magnitude, decided from the source catalogue, OpenNGC and the second
sources (second.py: the Revised NGC/IC, RC3, the published tables, SEDS's Messier list), and the
values set by hand, each with its source and reason (handset.py).

deepsky.py reads the catalogue, settles identities and writes the records; it calls settle_ellipses
where the objects' sizes are reconciled with OpenNGC, before the galaxies' ellipses decide which
galaxy holds an HII region or a cluster, and the magnitude rules after the kinds are settled. What
the rules read of a record and of OpenNGC's entry is dsorecord.py's.
"""
import collections
import math
import re

from . import openngc, second
from .dsorecord import (
    CLASSIFICATION_WIDTH, COMPACT_GALAXY_DEG, GALAXY, GALAXY_BRIGHTEST_SB, GALAXY_KINDS, KSTARS_KIND, RECORD,
    axis_arcmin, catalogue_label, compared_with, designations, entry_values, galaxy_v, number_order, openngc_entry,
    openngc_magnitudes, program_type, record, record_differences, record_values, shown_magnitude, stored_arcmin,
    stored_axis, surface_brightness, take_axes, valid)
from .formats import to_ascii
from .handset import B_BY_REVISED_NGCIC, HAND_SET, KEPT_BY_REVISED_NGCIC, RC3_AXES, corrected_fields, hand_fields


def _surface_ok(mag, major_deg, minor_deg):
    """Whether a galaxy's magnitude and axes fit, with 0.05 to spare for their rounding in the record."""
    return major_deg <= 0 or surface_brightness(mag, major_deg, minor_deg) >= GALAXY_BRIGHTEST_SB + 0.05


def settle_galaxy_brightness(objects, ngc, report):
    """Galaxies of 1' and more whose magnitude and size cannot both be right.

    No galaxy's mean surface brightness over its catalogue ellipse is brighter than V 11 per square
    arcminute. Where the magnitude and axes give a brighter one (NGC 1600 V 8.9 at 2.7'), the first
    pair that does not is taken: the source's B for a V that is more than a galaxy's colour
    brighter, the magnitude with OpenNGC's axes (with its position angle), the source's B with
    them, OpenNGC's V and B with OpenNGC's axes or the source's (NGC 1600 V 10.97), OpenNGC's B
    alone with them. A galaxy without axes is tried with OpenNGC's, and stays as it is where
    nothing fits. Where no pair fits, the magnitude is left
    out. A galaxy smaller than 1' keeps its magnitude: the axes catalogued for a compact galaxy
    are often its core's, so there the pair, not the magnitude, is what cannot be right (NGC 382
    B 14.2 at 0.2', as both sources give it)."""
    counts = collections.Counter()
    for o in objects:
        mag = shown_magnitude(o)
        if program_type(o) != GALAXY or mag is None or 0 < axis_arcmin(*stored_axis(o.major)) < COMPACT_GALAXY_DEG * 60.0:
            continue
        entry = openngc_entry(o, ngc)
        if entry is not None and KSTARS_KIND.get(entry.ktype) not in GALAXY_KINDS:
            entry = None
        theirs = (entry.major / 60.0, entry.minor / 60.0, int(entry.pa) if entry.pa is not None else -1) \
            if entry is not None and entry.major > 0 else None
        own = (o.major, o.minor, o.pa) if o.major > 0 else theirs
        if own is None or _surface_ok(mag, own[0], own[1]):
            continue
        b = o.bmag if valid(o.bmag) else None
        candidates = []      # (what, (V, B) the record takes, the magnitude shown, axes)
        if b is not None and b > mag:
            candidates.append(('B', (99.0, b), b, own))
        if theirs is not None and theirs[0] > own[0]:
            candidates.append(('axes', (o.vmag, o.bmag), mag, theirs))
            if b is not None and b > mag:
                candidates.append(('B and axes', (99.0, b), b, theirs))
        if entry is not None and valid(entry.visual()):
            candidates += [('OpenNGC', (entry.vmag, entry.bmag), entry.visual(), theirs or own),
                           ("OpenNGC's magnitude", (entry.vmag, entry.bmag), entry.visual(), own)]
        if entry is not None and valid(entry.vmag) and valid(entry.bmag):
            candidates += [("OpenNGC's B", (99.0, entry.bmag), entry.bmag, theirs or own),
                           ("OpenNGC's B", (99.0, entry.bmag), entry.bmag, own)]
        choice = next((c for c in candidates if _surface_ok(c[2], c[3][0], c[3][1])), None)
        if choice is None and o.major <= 0:
            continue        # OpenNGC's axes may be the fault: the object stays without a size
        if choice is None:
            o.vmag = o.bmag = 99.0
            counts['magnitude left out'] += 1
            continue
        what, (o.vmag, o.bmag), _, (o.major, o.minor, o.pa) = choice
        counts[what] += 1
    report['deep-sky galaxies too bright for their size mended'] = ', '.join(
        '%s %d' % kv for kv in sorted(counts.items()))


def _own_angle(o, names, seconds):
    """The position angle of a galaxy whose shape OpenNGC does not give: the source's own, else
    RC3's (the source's 0, which it gives some thousand galaxies without a measured angle, gives way
    to RC3's), else none (-1)."""
    own = getattr(o, 'source_pa', o.pa)
    r = seconds.rc3_row(names)
    if own > 0 or (own == 0 and (r is None or r.pa is None)):
        return own
    return r.pa if r is not None and r.pa is not None else -1


def _revised_shape_refused(o, names, ours, revised, seconds):
    """Why a galaxy that OpenNGC gives no ratio keeps its own `ours` against the Revised NGC/IC's
    `revised`, or None: another second source (RC3, SEDS's Messier list) lies nearer its own than
    the Revised NGC/IC's (NGC 3635: RC3's 0.74 for its 1 against the Revised NGC/IC's 0.35), or no
    position angle is known for it (an ellipse drawn at 0 degrees would mislead; a pair's record
    made from OpenNGC's entry, NGC 3447)."""
    against = [text for ratio, text in seconds.ratios(names, with_revised=False) if second.nearer(ours, revised, ratio)]
    if against:
        return "%s lies nearer its own ratio than the Revised NGC/IC's %s" % (against[0], openngc.number_text(revised))
    if _own_angle(o, names, seconds) < 0:
        return "no source gives its position angle, and the Revised NGC/IC's ratio %s at an unknown angle would " \
               "mislead" % openngc.number_text(revised)
    return None


def _scale_to(o, major_arcmin):
    """Gives the object a major axis (arcmin), its minor axis in proportion: the same shape."""
    ratio = o.minor / o.major if 0 < o.minor < o.major else 0.0
    o.major = major_arcmin / 60.0
    o.minor = o.major * ratio


def _set_shape(o, ratio, pa):
    """Gives the object the axis ratio (minor / major) and position angle (None: keeps its own);
    a ratio of 1 is a circle, without a minor axis or position angle."""
    if ratio >= 1.0:
        o.minor, o.pa = 0.0, -1
        return
    o.minor = stored_arcmin(o.major * 60.0) * ratio / 60.0     # the ratio of the axes as the record stores them
    if pa is not None and pa >= 0:
        o.pa = int(pa)


def _hand_values(o, seconds, done):
    """Gives a galaxy of HAND_SET its values: RC3's D25, axis ratio and position angle where its axes
    are RC3's, then its position angle where one is set."""
    for key in o.numbers.items():
        hand = HAND_SET.get(key)
        if hand is None:
            continue
        if hand.values.get('axes') == RC3_AXES:
            r = seconds.rc3.get(catalogue_label(key))
            if r is None or not r.d25 or not r.ratio:
                raise ValueError('%s: no size in %s' % (catalogue_label(key), second.RC3))
            o.major = r.d25 / 60.0
            _set_shape(o, r.ratio, r.pa)
            if r.pa is None:
                o.pa = -1           # RC3 gives no angle: the source's is none either (Leo II's 0)
            done.append(catalogue_label(key))
        if 'pa' in hand.values:
            o.pa = hand.values['pa']


def _size_by_openngc(o, e, seconds, counts):
    """A galaxy's size that differs from OpenNGC's beyond the tolerances of openngc.py takes
    OpenNGC's, a size the source lacks too. A galaxy takes OpenNGC's major and minor axes
    and position angle together, Messier and Caldwell galaxies too (NGC 2903 11.9' x 5.3' for 6.1';
    M 95 7.2' for 3.1'; M 58 5.0' for 9.7', its magnitude repeated as its size), unless a second
    source (the Revised NGC/IC, the published tables, SEDS's Messier list) supports its own size
    within a factor 1.25, or lies nearer it than OpenNGC's by more than that
    (second.SecondSources.size_kept), and none supports OpenNGC's (M 108 keeps 8.7', the Revised
    NGC/IC's 8.6', against OpenNGC's 3.98'). The angle alone is _settle_angle's. A pair's or triplet's entry gives no size of one
    galaxy: its size goes to a galaxy only where a second source supports it and not the galaxy's
    own (NGC 1516 1.66' for 0.63', the Revised NGC/IC 1.4'). A galaxy within the tolerance of
    OpenNGC's size still takes it where a second source supports OpenNGC's and none agrees with its
    own (second.SecondSources.size_refuted: NGC 5907 11.3', not 8.5', the Revised NGC/IC 12.6')."""
    fields = {field for field, _, _ in record_differences(o, e)} - hand_fields(o)
    if openngc.SIZE in fields:
        support = seconds.size_kept(designations(o), axis_arcmin(*stored_axis(o.major)), stored_arcmin(e.major))
        if support is not None:
            o.size_kept = support
        else:
            counts['size' if o.major > 0 else 'size the source lacks'] += 1
            take_axes(o, e)
            fields = {field for field, _, _ in record_differences(o, e)} - hand_fields(o)
    elif o.major <= 0 or openngc.SIZE in hand_fields(o):
        pass
    elif e.ktype == openngc.OPENNGC_GALAXY_PAIR:
        if (not openngc.galaxy_size_agrees(axis_arcmin(*stored_axis(o.major)), e.major)
                and seconds.size_kept(designations(o), e.major, axis_arcmin(*stored_axis(o.major))) is not None):
            counts["pair's size, a second source's"] += 1
            take_axes(o, e)
    elif seconds.size_refuted(designations(o), axis_arcmin(*stored_axis(o.major)), stored_arcmin(e.major)):
        counts["size a second source refutes and OpenNGC's it supports"] += 1
        take_axes(o, e)


class _Judged:
    """What the rules of the second and third sources did, for the report."""

    def __init__(self):
        self.counts, self.judged, self.unsearched = collections.Counter(), [], []

    def report(self, report):
        if self.unsearched:
            raise ValueError('galaxies a rule judges with RC3 that %s has no line for: %s'
                             % (second.RC3, ', '.join(self.unsearched)))
        report['deep-sky galaxy sizes and shapes by the second and third sources'] = ', '.join(
            '%s %d' % kv for kv in sorted(self.counts.items()))
        report["deep-sky galaxies whose OpenNGC size the Revised NGC/IC refutes, judged by a third source"] = (
            '%d (%s)' % (len(self.judged), '; '.join(self.judged)))


def settle_ellipses(objects, ngc, listed, seconds, report, shipped=None, every_hand_set=True):
    """Decides each galaxy's ellipse, in one pass per galaxy: its size against OpenNGC's
    (_size_by_openngc), the values set by hand (HAND_SET), the sizes and shapes the second and third
    sources judge (_by_second_sources), then its position angle (_settle_angle). Returns the counts
    of the sizes OpenNGC gave, by kind of change, for deepsky's report of the sizes taken from
    OpenNGC. A galaxy a rule judges with RC3 must have its line in rc3.txt. `shipped`: the ids of
    the objects the catalogue keeps (all where None); the position angles of the others, which
    rc3.txt does not cover, stay as they are. `every_hand_set`: fail unless each galaxy of HAND_SET
    whose axes are RC3's is among the objects."""
    counts, judged, by_rc3, angles = collections.Counter(), _Judged(), [], collections.Counter()
    for o in objects:
        if program_type(o) != GALAXY:
            continue
        # The source's own position angle, for a shape OpenNGC does not give (none for an object made
        # from an entry of OpenNGC's without one).
        o.source_pa = -1 if getattr(o, 'angle_unknown', False) else o.pa
        e = compared_with(o, ngc, listed)
        if e is not None:
            _size_by_openngc(o, e, seconds, counts)
        _hand_values(o, seconds, by_rc3)
        if e is not None:
            _by_second_sources(o, e, seconds, judged)
        if openngc.ANGLE not in hand_fields(o) and (shipped is None or id(o) in shipped):
            _settle_angle(o, e, seconds, angles, judged.unsearched)
            o.angle_settled = True
    wanted = sorted(catalogue_label(key) for key, hand in HAND_SET.items() if hand.values.get('axes') == RC3_AXES)
    if every_hand_set and sorted(by_rc3) != wanted:
        raise ValueError("HAND_SET: RC3's axes set on %s" % ', '.join(by_rc3))
    report['deep-sky galaxies given their axes by RC3 by hand'] = ', '.join(by_rc3)
    report["deep-sky galaxies of RC3's extract the Revised NGC/IC gives RC3's size"] = (
        '%d of %d' % seconds.rc3_in_revised())
    report['deep-sky galaxy position angles'] = ', '.join('%s %d' % kv for kv in sorted(angles.items()))
    judged.report(report)
    return counts


def settle_galaxies_by_second_sources(objects, ngc, listed, seconds, report):
    """Galaxy sizes and shapes that OpenNGC and the Revised NGC/IC together refute, judged with a
    third source (RC3, tests/fixtures/reference/rc3.txt; the published tables that are not the
    Revised NGC/IC; SEDS's Messier list: second.SecondSources.third_sizes).

    - OpenNGC's D25 refuted: where the Revised NGC/IC gives more than REFUTED_FACTOR times both
      OpenNGC's major axis and the record's, a third source that agrees with it (within a factor
      1.25) gives the galaxy its size, axis ratio and position angle (NGC 4395 13.2' x 11.0', RC3
      and the Revised NGC/IC, not OpenNGC's 4.17' x 1.39'); one that agrees with OpenNGC's gives
      the galaxy OpenNGC's axes; without either the record stays.
    - Both on one side: a major axis a factor 1.3 or more from OpenNGC's and more than 1.5 from the
      Revised NGC/IC's, both larger or both smaller (openngc.one_side), takes OpenNGC's size unless
      a third source supports it and not OpenNGC's (NGC 7640 8.09', not 5.8'), and its shape as
      the rule for shapes decides.
    - A pair's entry: a major axis more than 1.5 from the Revised NGC/IC's takes the Revised
      NGC/IC's axes where a third source supports them and not the record's (NGC 7609 1.3', not
      0.81'), else a third source's where it agrees with the Revised NGC/IC's as galaxies' sizes
      agree and not with the record's (NGC 1487 RC3's 3.31', not 5.0'; second.SecondSources.
      pair_galaxy_size).
    - Shapes: an axis ratio beyond openngc.SHAPE_FACTOR of OpenNGC's takes OpenNGC's ratio (the
      minor axis is the major axis times it) and position angle, unless the Revised NGC/IC supports
      the record's ratio within 1.25 and not OpenNGC's, or lies nearer it than OpenNGC's by more
      than a factor 1.25 (second.ratio_kept) (NGC 4314 3.7' x 3.3', not 3.7' x 1.3');
      where OpenNGC gives the galaxy no ratio (a pair's entry, a circle for an elongated galaxy),
      the Revised NGC/IC's below openngc.ELONGATED stands, with the source's position angle where
      it has one, else RC3's (_own_angle: NGC 520 4.2' x 2.1' at 130 degrees, not a circle), unless
      another second source lies nearer the record's or no source gives an angle
      (_revised_shape_refused). A ratio within the tolerance of OpenNGC's still takes OpenNGC's
      where the Revised NGC/IC and another second source agree on a ratio beyond it that OpenNGC's
      lies nearer (second.ratio_refuted: NGC 3693 0.32, not 0.43, for their 0.21).
    - The size two references agree on: a galaxy its record or OpenNGC gives 2' or more, drawn more
      than 1.25 from the mean of OpenNGC's D25 and the Revised NGC/IC's major axis where those agree
      within 1.15, takes that mean unless RC3 supports its own (_settle_agreed_size: NGC 5195 5.7',
      not 4.4').
    - The axis ratio two references agree on: a galaxy of 2' or more drawn more than 1.25 from the
      Revised NGC/IC's ratio where OpenNGC's or RC3's agrees with it takes that ratio unless RC3
      supports its own (_settle_agreed_ratio: NGC 1832 0.65, not 0.88; NGC 3693 then 0.21).
    A galaxy a rule judges with a third source must have its line in rc3.txt (RC3 searched)."""
    judged = _Judged()
    for o in objects:
        e = compared_with(o, ngc, listed) if program_type(o) == GALAXY else None
        if e is not None:
            _by_second_sources(o, e, seconds, judged)
    judged.report(report)


def _by_second_sources(o, e, seconds, judged):
    """The rules of settle_galaxies_by_second_sources on one galaxy with OpenNGC's entry `e`."""
    if o.major <= 0 or e.ktype not in (openngc.OPENNGC_GALAXY, openngc.OPENNGC_GALAXY_PAIR):
        return
    names = designations(o)
    revised = seconds.revised_axes(names)
    corrected = corrected_fields(o)
    if revised and openngc.SIZE not in corrected:
        _settle_agreed_size(o, e, names, revised, seconds, judged.counts, judged.unsearched)
    if revised and openngc.SIZE not in corrected:
        _settle_size_by_references(o, e, names, revised, seconds, judged.counts, judged.judged, judged.unsearched)
    if openngc.SHAPE not in corrected:
        _settle_shape(o, e, names, revised, seconds, judged.counts)
        if revised:
            _settle_agreed_ratio(o, e, names, revised, seconds, judged.counts, judged.unsearched)


RC3_AGREES = 1.15        # RC3's D25 or axis ratio within this of a galaxy's keeps it against the two
                         # references that agree (_settle_agreed_size, _settle_agreed_ratio)


def _rc3_keeps(own, rc3_value, precision=openngc.AGREED_PRECISION):
    """Whether RC3's value (a D25 or an axis ratio; None for none) supports a galaxy's `own` within
    RC3_AGREES (to `precision` decimals of the factor, as the rule compares its factors: a size's to
    0.001, a ratio's to 0.01)."""
    return bool(rc3_value) and own > 0 and round(max(own / rc3_value, rc3_value / own), precision) <= RC3_AGREES


def _settle_agreed_size(o, e, names, revised, seconds, counts, unsearched):
    """A galaxy drawn more than 1.25 from the mean of OpenNGC's D25 and the Revised NGC/IC's major
    axis, where those two agree within 1.15 and the record or OpenNGC gives it 2' or more
    (openngc.agreed_size_refuted: NGC 5195 4.4' for 5.5' and 5.9', NGC 57 1.7' for 2.11' and 2.2'),
    takes that mean, its axis ratio kept for the shape rules to judge, unless RC3's D25 supports its
    own within RC3_AGREES. A size kept against OpenNGC because a second source lay nearer it
    (_size_by_openngc) does not stand against the two references that agree. Such a galaxy must
    have its line in rc3.txt."""
    if e.ktype != openngc.OPENNGC_GALAXY or o.major <= 0 or e.major <= 0:
        return
    own, theirs = axis_arcmin(*stored_axis(o.major)), e.major
    if not openngc.agreed_size_refuted(own, theirs, revised[0]):
        return
    if not seconds.rc3_searched(names):
        unsearched.append(names[0])
        return
    r = seconds.rc3_row(names)
    mean = openngc.agreed_size(theirs, revised[0])
    if r is not None and _rc3_keeps(own, r.d25):
        o.size_kept = "RC3's %s' supports it; OpenNGC's %s' and the Revised NGC/IC's %s' agree on %s'" % (
            openngc.number_text(r.d25), openngc.number_text(theirs), openngc.number_text(revised[0]),
            openngc.number_text(round(mean, 2)))
        counts["size a quarter off both references, RC3 supporting it"] += 1
        return
    _scale_to(o, mean)
    o.size_kept = None
    counts["size a quarter off both references, their mean"] += 1


def _settle_agreed_ratio(o, e, names, revised, seconds, counts, unsearched):
    """A galaxy of 2' or more drawn more than 1.25 from the Revised NGC/IC's axis ratio, where
    OpenNGC's or RC3's agrees with it within 1.15 (openngc.agreed_ratio_refuted: NGC 5195 drawn
    round for 0.78 and OpenNGC's 0.79; NGC 1832 at 0.88 for 0.65 and RC3's 0.66), takes the Revised
    NGC/IC's ratio, unless RC3's supports its own within RC3_AGREES: a ratio kept because a source
    lay nearer it than OpenNGC's (second.ratio_kept) does not stand against two references that
    agree. It keeps its position angle where a published one (OpenNGC's, the Revised NGC/IC's,
    RC3's) lies within openngc.ANGLE_TOLERANCE_DEG of it, else takes OpenNGC's where that is a
    reference (openngc.angle_reference), else RC3's, else the Revised NGC/IC's (NGC 6770, drawn 0.94
    for 0.73, takes OpenNGC's 33 of an elongated entry for 170, not RC3's 20; NGC 4999 RC3's 35,
    OpenNGC's 98 of a round entry no reference; NGC 4444 the Revised NGC/IC's 119, RC3 giving none);
    a galaxy drawn without one where no source gives one stays as it is. The ratios' factors are
    compared to 0.01 (openngc.RATIO_PRECISION: NGC 255 at 0.7 lies 1.25 from 0.87 and stays). Such a
    galaxy must have its line in rc3.txt."""
    if e.ktype != openngc.OPENNGC_GALAXY:
        return
    drawn = _drawn(o)
    found = openngc.agreed_ratio_refuted(drawn, entry_values(e), revised)
    if found is None:
        return
    if not seconds.rc3_searched(names):
        unsearched.append(names[0])
        return
    r = seconds.rc3_row(names)
    ratio = openngc.axis_ratio(drawn.major, drawn.minor)
    if r is not None and _rc3_keeps(ratio, r.ratio, openngc.RATIO_PRECISION):
        o.shape_kept = "RC3's ratio %s supports it; the Revised NGC/IC's %s and %s agree" % (
            openngc.number_text(round(r.ratio, 2)), openngc.number_text(round(found[0], 2)), found[1])
        counts["ratio a quarter off both references, RC3 supporting it"] += 1
        return
    pa = None
    rc3_angle, revised_angle = seconds.rc3_angle(names), seconds.revised_angle(names)
    given = [a for a in (e.pa, revised_angle, rc3_angle) if a is not None]
    if found[0] < 1.0 and not any(o.pa >= 0 and openngc.angle_between(o.pa, a) <= openngc.ANGLE_TOLERANCE_DEG
                                  for a in given):
        reference = openngc.angle_reference(entry_values(e), rc3_angle, revised_angle)
        choices = [a for a in (reference, rc3_angle, revised_angle) if a is not None]
        if o.pa < 0 and not choices:
            o.shape_kept = ("the Revised NGC/IC's ratio %s and %s agree, but no source gives its position angle, "
                            "and an ellipse at an unknown angle would mislead" % (
                                openngc.number_text(round(found[0], 2)), found[1]))
            counts["ratio a quarter off both references, no angle known"] += 1
            return
        pa = choices[0] if choices else None
    _set_shape(o, found[0], pa)
    o.shape_kept = None
    counts["ratio a quarter off both references, the Revised NGC/IC's"] += 1


def _settle_size_by_references(o, e, names, revised, seconds, counts, judged, unsearched):
    """The rules for sizes of settle_galaxies_by_second_sources, on one galaxy with OpenNGC's entry
    `e` and the Revised NGC/IC's axes `revised`."""
    pair = e.ktype == openngc.OPENNGC_GALAXY_PAIR
    own = axis_arcmin(*stored_axis(o.major))
    theirs = stored_arcmin(e.major) if e.major > 0 else 0.0
    refuted = not pair and theirs > 0 and revised[0] > second.REFUTED_FACTOR * max(theirs, own)
    one_side = not pair and openngc.one_side(own, e.major, revised[0])
    pair_far = pair and openngc.far_from_revised(own, revised[0])
    if (refuted or one_side or pair_far) and not seconds.rc3_searched(names):
        unsearched.append(names[0])
    if refuted:
        third = seconds.third_sizes(names)
        with_revised = [t for t in third if second.supports(t[0], revised[0])]
        with_openngc = [t for t in third if second.supports(t[0], theirs)]
        if with_revised:
            major, ratio, pa, text = with_revised[0]
            o.major = major / 60.0
            _set_shape(o, ratio if ratio else openngc.axis_ratio(*revised),
                       pa if pa is not None else (e.pa if e.pa is not None else o.pa))
            o.size_kept = "OpenNGC's %s' is not the galaxy's: %s and the Revised NGC/IC's %s' agree" % (
                openngc.number_text(theirs), text, openngc.number_text(revised[0]))
            counts["OpenNGC's D25 refuted, a third source's"] += 1
            judged.append("%s %s' (%s)" % (names[0], openngc.number_text(major), text))
        elif with_openngc:
            take_axes(o, e)
            counts["OpenNGC's D25 a third source supports"] += 1
            judged.append("%s OpenNGC's %s' (%s)" % (names[0], openngc.number_text(theirs), with_openngc[0][3]))
        else:
            judged.append("%s unsettled (the Revised NGC/IC %s', OpenNGC %s', %s)" % (
                names[0], openngc.number_text(revised[0]), openngc.number_text(theirs),
                '; '.join(t[3] for t in third) or 'no third source'))
    elif one_side:
        support = seconds.third_support(names, own, e.major)
        if support is not None:
            o.size_kept = "%s supports it; OpenNGC's %s' and the Revised NGC/IC's %s' lie on one side" % (
                support[3], openngc.number_text(theirs), openngc.number_text(revised[0]))
            counts['size both references refute, a third source supports'] += 1
        else:
            _scale_to(o, e.major)       # OpenNGC's size; its shape as _settle_shape decides
            counts["size both references refute, OpenNGC's"] += 1
    elif pair_far:
        found = seconds.pair_galaxy_size(names, own, revised[0])
        if found is not None and found[0] == 'revised':
            o.major = revised[0] / 60.0
            o.pa = _own_angle(o, names, seconds)
            _set_shape(o, openngc.axis_ratio(*revised), o.pa)
            counts["pair's galaxy at the Revised NGC/IC's size, a third source supporting it"] += 1
        elif found is not None:
            major, ratio, pa, _ = found[1]
            o.major = major / 60.0
            o.pa = pa if pa is not None else _own_angle(o, names, seconds)
            _set_shape(o, ratio if ratio else openngc.axis_ratio(*revised), o.pa)
            counts["pair's galaxy at a third source's size, which agrees with the Revised NGC/IC's"] += 1


def _settle_shape(o, e, names, revised, seconds, counts):
    """The rule for shapes of settle_galaxies_by_second_sources, on one galaxy with OpenNGC's entry
    `e` and the Revised NGC/IC's axes `revised` (None without them)."""
    values = record_values(RECORD.unpack(record(o)))
    reference = openngc.shape_reference(entry_values(e), revised)
    ratio = openngc.axis_ratio(values.major, values.minor)
    if reference is not None and reference[1] == 'OpenNGC' and openngc.shape_agrees(ratio, reference[0]):
        if second.ratio_refuted(ratio, reference[0], seconds.ratios(names)) is not None:
            _set_shape(o, reference[0], e.pa)
            counts["shape two second sources refute, OpenNGC's"] += 1
    elif reference is not None and not openngc.shape_agrees(ratio, reference[0]):
        if reference[1] == 'OpenNGC':
            stored = openngc.axis_ratio(values.major, stored_arcmin(values.major * reference[0]))
            kept = second.ratio_kept(ratio, stored, seconds.ratios(names))
            if kept is not None:
                o.shape_kept = kept
                counts["shape a second source supports"] += 1
            else:
                _set_shape(o, reference[0], e.pa)
                counts["shape OpenNGC's"] += 1
        else:
            why = _revised_shape_refused(o, names, ratio, reference[0], seconds)
            if why is not None:
                o.shape_kept = why
                counts["shape the Revised NGC/IC's refused, OpenNGC giving none"] += 1
            else:
                o.pa = _own_angle(o, names, seconds)
                _set_shape(o, reference[0], o.pa)
                counts["shape the Revised NGC/IC's, OpenNGC giving none"] += 1


def _shows_b(o, e):
    """Whether a galaxy's record shows a B rather than a V: the source has no V for it, or the
    magnitude shown lies nearer OpenNGC's B than its V (the source's V of NGC 7814, 11.6, is
    OpenNGC's B 11.59; its V is 10.6)."""
    mag = shown_magnitude(o)
    if not valid(o.vmag) or mag == o.bmag:
        return True
    return valid(e.bmag) and abs(mag - e.bmag) < abs(mag - e.vmag)


def settle_galaxy_v(objects, ngc, listed, report):
    """A galaxy whose record shows a B (_shows_b) takes OpenNGC's V where OpenNGC has one that can
    be the galaxy's (galaxy_v): the chart's magnitudes are visual, and a galaxy's B is 0.5 to 1.2
    fainter (NGC 1275 V 12.24, not 12.5; NGC 7814 V 10.6, not 11.6). Not where the V is fainter
    than the B (NGC 253's V 11.11 against B 7.94) or far brighter than it. A Messier object keeps
    its magnitude, and so does one set by hand or kept against OpenNGC."""
    counts = collections.Counter()
    for o in objects:
        if program_type(o) != GALAXY or shown_magnitude(o) is None:
            continue
        e = compared_with(o, ngc, listed)
        if e is None or not valid(e.vmag) or not _shows_b(o, e):
            continue
        if 'M' in o.numbers or openngc.MAGNITUDE in hand_fields(o):
            counts['Messier, set by hand or kept against OpenNGC'] += 1
            continue
        vmag, why = galaxy_v(o, e)
        if vmag is None:
            counts['its V ' + why] += 1
            continue
        counts['source had no V' if not valid(o.vmag) else 'V was a B'] += 1
        o.vmag = vmag
    report["deep-sky galaxies showing a B given OpenNGC's V"] = (
        '%d (%d where the source had no V, %d whose V was a B; kept: %s)' % (
            counts['source had no V'] + counts['V was a B'], counts['source had no V'], counts['V was a B'],
            ', '.join('%d %s' % (v, k) for k, v in sorted(counts.items())
                      if k not in ('source had no V', 'V was a B'))))


def settle_galaxies_brighter_than_references(objects, ngc, listed, seconds, star_light, report):
    """A galaxy's magnitude that every reference puts far fainter (openngc.brighter_than_references:
    NGC 191 12.0 and NGC 3507 10.4 where OpenNGC and the Revised NGC/IC agree on 13.4 to 14.1 and
    11.9 to 12.7) takes OpenNGC's V, else B, where that can be the galaxy's, else none (IC 113 10.9,
    a galaxy of 0.35' that OpenNGC gives only a J of 13.06). A magnitude set by hand or kept stays."""
    taken, cleared = [], []
    for o in objects:
        e = compared_with(o, ngc, listed)
        if e is None or program_type(o) != GALAXY or openngc.MAGNITUDE in hand_fields(o):
            continue
        if openngc.brighter_than_references(shown_magnitude(o), entry_values(e),
                                            seconds.revised_magnitudes(designations(o))) is None:
            continue
        pair = openngc_magnitudes(o, e, GALAXY, star_light)
        if pair is None:
            o.vmag = o.bmag = 99.0
            cleared.append(designations(o)[0])
        else:
            o.vmag, o.bmag = pair
            taken.append(designations(o)[0])
    report["deep-sky galaxies brighter than every reference (OpenNGC's taken, none)"] = '%s; %s' % (
        ', '.join(taken) or 'none', ', '.join(cleared) or 'none')


def check_revised_identities(seconds, keys=None):
    """Fails where a value kept or shown by the Revised NGC/IC (`keys`, by default those of
    KEPT_BY_REVISED_NGCIC and B_BY_REVISED_NGCIC) is that of another galaxy than the record's: a
    component's row that second.same_galaxy does not take for OpenNGC's component of its letter."""
    wrong = []
    if keys is None:
        keys = set(KEPT_BY_REVISED_NGCIC) | set(B_BY_REVISED_NGCIC)
    for key in sorted(keys, key=number_order):
        designation = catalogue_label(key)
        row = seconds.revised.get(designation)
        if row is None:
            wrong.append('%s: no row of the Revised NGC/IC' % designation)
        elif seconds.revised_row(designation) is None:
            wrong.append('%s: %s' % (designation, second.same_galaxy(row, seconds.entries.get(designation))[1]))
    if wrong:
        raise ValueError('values of the Revised NGC/IC on other galaxies: ' + '; '.join(wrong))


# ---------------------------------------------------------------------------- position angles

def _drawn(o):
    """The galaxy's axes and angle as its record stores them (openngc.Values)."""
    return record_values(RECORD.unpack(record(o)))


def _rc3_supports(angle, theirs, rc3):
    """Whether RC3's angle `rc3` (None for none) supports a galaxy's `angle` within
    openngc.ANGLE_SUPPORT_DEG and not OpenNGC's `theirs`."""
    return (rc3 is not None and openngc.angle_between(angle, rc3) <= openngc.ANGLE_SUPPORT_DEG
            and openngc.angle_between(theirs, rc3) > openngc.ANGLE_SUPPORT_DEG)


def _keep_angle(o, angle, theirs, rc3, by="RC3"):
    o.angle_kept = "%s's %d supports it; OpenNGC's %d lies %d degrees from it" % (
        by, rc3, theirs, round(openngc.angle_between(angle, theirs)))


def _settle_angle(o, e, seconds, counts, unsearched):
    """The position angle of a galaxy, against OpenNGC's entry `e` (None where it has none) and RC3.

    A record's angle of exactly 0 is the source's "none" unless the published angle (OpenNGC's,
    else RC3's) is 0 too (openngc.zero_unconfirmed): it takes OpenNGC's, else RC3's, else none (-1)
    (NGC 1832 13, OpenNGC's, not 0). A galaxy drawn elongated (openngc.drawn_elongated: ratio 0.8
    or below) turned away from OpenNGC's angle (openngc.turned_away: by more than
    openngc.ANGLE_TOLERANCE_DEG, or a large galaxy whose ends would move by more than
    openngc.POSITION_SHIFT_ARCMIN), where OpenNGC's is a reference (openngc.angle_reference: its
    ratio 0.8 or below, or RC3's angle agreeing with it, or where RC3 gives none the Revised
    NGC/IC's; M 51 163, not 57; NGC 255 7, not 55, the Revised NGC/IC's 15; NGC 3968 17, not 150), takes
    OpenNGC's, unless RC3 supports the record's within openngc.ANGLE_SUPPORT_DEG and not OpenNGC's
    (NGC 584 keeps 62, RC3's 55, against OpenNGC's 104), or where RC3 gives none the Revised NGC/IC's
    does (NGC 2803 keeps 55, the Revised NGC/IC's 45, against OpenNGC's 138); where OpenNGC's angle came with its axes
    or ratio, the source's own comes back where RC3 supports it so. Where RC3 would decide, rc3.txt
    must have the galaxy's line (`unsearched` collects those it lacks)."""
    names = designations(o)
    if not names:
        return
    pair = e is not None and e.ktype == openngc.OPENNGC_GALAXY_PAIR
    drawn = _drawn(o)
    theirs = None if e is None or e.pa is None else e.pa
    rc3 = seconds.rc3_angle(names)
    revised_angle = seconds.revised_angle(names)
    if openngc.zero_unconfirmed(drawn, (None if pair else theirs, rc3)):
        if (pair or theirs is None) and not seconds.rc3_searched(names):
            unsearched.append(names[0])      # RC3's angle decides where OpenNGC gives none
            return
        if theirs is not None and not pair:
            o.pa, what = int(theirs), "0 no source confirms: OpenNGC's"
        elif rc3 is not None:
            o.pa, what = rc3, "0 no source confirms: RC3's"
        else:
            o.pa, what = -1, '0 no source confirms: none'
        counts[what] += 1
        drawn = _drawn(o)
    if e is None or pair or theirs is None or e.major <= 0 or not openngc.drawn_elongated(drawn):
        return
    source = getattr(o, 'source_pa', -1)
    if o.pa == int(theirs) and source > 0 and _rc3_supports(source, theirs, rc3):
        # OpenNGC's angle came with its axes or ratio (_size_by_openngc, _settle_shape), and RC3
        # supports the source's own: the angle is the source's (NGC 3340 140, RC3's 145, not 166).
        o.pa = source
        _keep_angle(o, source, theirs, rc3)
        counts["the source's, RC3 supporting it against OpenNGC's that came with its axes"] += 1
        return
    own = drawn.angle if drawn.angle is not None else 0
    if not openngc.turned_away(drawn, theirs):
        return
    if not seconds.rc3_searched(names):
        unsearched.append(names[0])      # RC3 may support the record's, or make OpenNGC's a reference
        return
    elongated = openngc.angle_reference(entry_values(e)) is not None
    if openngc.angle_reference(entry_values(e), rc3, revised_angle) is None:
        return
    if _rc3_supports(own, theirs, rc3):
        _keep_angle(o, own, theirs, rc3)
        counts['kept, RC3 supporting it'] += 1
        return
    if rc3 is None and revised_angle is not None and _rc3_supports(own, theirs, revised_angle):
        # RC3 gives none: the Revised NGC/IC's angle supports the record's (NGC 2803 55, the Revised
        # NGC/IC's 45, drawn at 0.8 against OpenNGC's 138)
        _keep_angle(o, own, theirs, revised_angle, "the Revised NGC/IC")
        counts['kept, the Revised NGC/IC supporting it where RC3 gives none'] += 1
        return
    o.pa = int(theirs)
    counts["OpenNGC's" if elongated else "OpenNGC's, which RC3 confirms" if rc3 is not None
           else "OpenNGC's, which the Revised NGC/IC confirms"] += 1


# ---------------------------------------------------------------------------- classifications

# The stages of the numerical (de Vaucouleurs) scale, as RC3 names them: a source's bare number is
# shown by its name where OpenNGC gives no Hubble type (NGC 2944 "Scd", not "6").
STAGE_NAMES = {-6: 'cE', -5: 'E', -4: 'E+', -3: 'S0-', -2: 'S0', -1: 'S0+', 0: 'S0/a', 1: 'Sa', 2: 'Sab', 3: 'Sb',
               4: 'Sbc', 5: 'Sc', 6: 'Scd', 7: 'Sd', 8: 'Sdm', 9: 'Sm', 10: 'Im', 11: 'cI'}
_NUMBER = re.compile(r'[-+]?\d+(?:\.\d*)?')
# An open cluster's Trumpler class (concentration, range of brightness, richness), or a globular
# cluster's concentration class: no class of a galaxy (NGC 6783 "IV2p").
_CLUSTER_CLASS = re.compile(r'(?:I{1,3}|IV|V|VI{0,3}|IX|X|XI{0,2})\s*[1-3]\s*[pmr]?n?\*?')
ELLIPTICAL, LENTICULAR, SPIRAL, IRREGULAR, CLUSTER = 'E', 'L', 'S', 'I', 'cluster'
# RC3's type code (".SBT3..", ".E+..*.", "RLBR+*/"): its second character names the family.
RC3_FAMILIES = {'E': ELLIPTICAL, 'L': LENTICULAR, 'S': SPIRAL, 'I': IRREGULAR}


def bare_number(text):
    """Whether a classification is a bare number: a stage of the numerical scale as it stands."""
    return bool(_NUMBER.fullmatch(text.strip()))


def stage_name(text):
    """The name of a stage of the numerical scale given as a number ("3" -> "Sb", "-4.9" -> "E"),
    or None where the text is not one or no stage has that number."""
    if not bare_number(text):
        return None
    return STAGE_NAMES.get(int(math.floor(float(text) + 0.5)))


def families(text):
    """The families of galaxies (ELLIPTICAL, LENTICULAR, SPIRAL, IRREGULAR) a classification names,
    or {CLUSTER} for a cluster's class; empty where it names none ("cG", "?", a number). An outer
    ring's prefix ("(R)SAB0/a(s)") and the activity class after the morphology ("SA(s)ab, LINER")
    name none."""
    text = split_activity(text.strip())[0]
    if not text or bare_number(text):
        return frozenset()
    if _CLUSTER_CLASS.fullmatch(text):
        return frozenset((CLUSTER,))
    out = set()
    for token in re.split(r'[/+,;\s]+', text):
        token = _OUTER_RING.sub('', token).strip(':?.()')
        if re.match(r'(?:S|SA|SB|SAB|SX)?\(?[rs]*\)?:?0|L|dS0', token):
            out.add(LENTICULAR)
            if re.match(r'S[ABX]*:?0-?a', token):
                out.add(SPIRAL)
        elif re.match(r'(?:c|d)?E|dSph|Sph', token):
            out.add(ELLIPTICAL)
            if 'S0' in token:
                out.add(LENTICULAR)
        elif re.match(r'S', token):
            out.add(SPIRAL)
        elif re.match(r'(?:d)?I', token):
            out.add(IRREGULAR)
    return frozenset(out)


def family_conflict(ours, theirs):
    """Whether a record's classification names another family than OpenNGC's: an elliptical
    against a spiral or an irregular, or a cluster's class on a galaxy. A lenticular traded with
    either is none, and so is a classification that names no family."""
    a, b = families(ours), families(theirs)
    if CLUSTER in a:
        return True
    if not a or not b or CLUSTER in b or LENTICULAR in a or LENTICULAR in b:
        return False
    return (a == {ELLIPTICAL} and ELLIPTICAL not in b) or (b == {ELLIPTICAL} and ELLIPTICAL not in a)


def rc3_type_family(code):
    """The family an RC3 type code names (".SBT3.." SPIRAL), None for none."""
    return RC3_FAMILIES.get(code[1:2]) if len(code) > 1 else None


def rc3_family(names, seconds):
    """The family RC3's type code gives the galaxy (None where RC3 has no row or no type of it)."""
    r = seconds.rc3_row(names)
    return rc3_type_family(r.type) if r is not None else None


WHOLE_TEXT_NOTE = 'Classified '     # the notes of a galaxy whose source text no part of fits
# A galaxy nucleus's activity class, which the source writes after the morphology ("SA(s)ab,
# LINER", "SAB(rs)b, LINER Sy1.9", "SA(rs)b, HIISy2", "SB(rs)bc, LINER/HII"), in words.
ACTIVITY_WORDS = (('LINER', 'LINER'), ('HII', 'H II'), ('NLRG', 'narrow-line radio galaxy'),
                  ('BLRG', 'broad-line radio galaxy'), ('Sy', 'Seyfert'))
_ACTIVITY_TOKEN = re.compile(r'(?:LINER|HII|NLRG|BLRG|Sy(?:\d(?:\.\d)?)?)+')
_ACTIVITY_PART = re.compile(r'LINER|HII|NLRG|BLRG|Sy(?:\d(?:\.\d)?)?')
# An outer ring (R) or pseudo-ring (R') before the family ("(R)SAB0/a(s)", "(R')SB(s)0/a", "R'1SB(s)ab").
_OUTER_RING = re.compile(r"^\(?(R'?)\d?\)?(?=[SLE(])")
OUTER_RING_WORDS = {'R': 'outer ring', "R'": 'outer pseudo-ring'}
# A second classification after the first ("SA(s)0+ pec/E2"), and a remark on the view ("SB(s)dm?edge-on").
_ALTERNATIVE = re.compile(r'/((?:c|d)?[EIS][A-Za-z0-9+-]*)$')
_REMARK = re.compile(r'(?<=\S)(edge-on)$')
# A class of its own after a comma ("S0 pec,E3"), which a text cut short is not ("SA(s)ab, LI").
_CLASS_WORD = re.compile(r'(?:[cd]?E[0-7+]?|S[ABX]?0[+-]?|S[ABX]?[abcdm]{1,2}|I[ABm]?|dSph|pec)')
# Types that name no family: a compact or dwarf galaxy, a cD galaxy ("cG", "dG...", "cD pec").
_FAMILYLESS_TYPE = re.compile(r'[cd][GDIE]')
# A type cut after its bar and variety, without its stage ("SA(s)", as the source gives NGC 2784).
_STAGE_LOST = re.compile(r"(?:\(R'?\))?S(?:A|B|AB|X)?\([rs]+\)")


def split_activity(text):
    """(morphology, activity) of a classification: the activity class after the first comma where
    every word of it is one ("SA(s)ab, LINER" -> ("SA(s)ab", "LINER")), else (text, '')."""
    head, sep, tail = text.partition(',')
    words = [w for w in re.split(r'[\s,/]+', tail) if w]
    if sep and words and all(_ACTIVITY_TOKEN.fullmatch(w) for w in words):
        return head.strip(), tail.strip()
    return text, ''


def activity_words(activity):
    """An activity class in words: "LINER Sy1.9" -> "LINER, Seyfert 1.9", "HIISy2" -> "H II,
    Seyfert 2", "LINER/HII" -> "LINER or H II"."""
    def word(code):
        for prefix, name in ACTIVITY_WORDS:
            if code.startswith(prefix):
                return (name + ' ' + code[len(prefix):]).strip()
        raise ValueError('no activity class %r' % code)
    alternatives = []
    for part in activity.split('/'):
        alternatives.append(', '.join(word(code) for w in re.split(r'[\s,]+', part) if w
                                      for code in _ACTIVITY_PART.findall(w)))
    return ' or '.join(alternatives)


def type_fragment(text):
    """Whether a galaxy's classification is no type: a piece of one that names no family ("?p",
    "?rs...", "(R'_1"), or a type cut before its stage ("SA(s)")."""
    text = text.strip()
    if not text or bare_number(text):
        return False
    if _STAGE_LOST.fullmatch(text):
        return True
    return not families(text) and not _FAMILYLESS_TYPE.match(text)


def cut_class(text):
    """Whether a classification that fills the record's field reads as a text cut at its end: its
    brackets unclosed, or a part after a comma that is neither an activity class nor a class of its
    own ("SA(s)ab, LI", "(R)SAB0/a(s", "E, LINER, H")."""
    if len(text) < CLASSIFICATION_WIDTH:
        return False
    if text.count('(') != text.count(')') or text.endswith((',', ';', '/')):
        return True
    head, sep, tail = text.partition(',')
    words = [w for w in re.split(r'[\s,/]+', tail) if w]
    return bool(sep) and not all(_ACTIVITY_TOKEN.fullmatch(w) or _CLASS_WORD.fullmatch(w) for w in words)


def whole_class(text, hubble):
    """(classification, notes) of a galaxy whose source text may not fit the record: the text where
    it fits; else the part that fits whole, the morphology without its activity class ("SA(s)ab,
    LINER" -> "SA(s)ab"), then without its outer ring ("(R)SAB0/a(s)" -> "SAB0/a(s)"), then without a
    second classification or a remark ("SA(s)0+ pec/E2" -> "SA(s)0+ pec"); else OpenNGC's Hubble
    type `hubble` (else none). The notes say in words what the classification leaves out ("Activity:
    LINER"; "Outer ring (R)"; "Also classified E2"), or give the source's whole text."""
    if len(text) <= CLASSIFICATION_WIDTH:
        return text, ''
    morphology, activity = split_activity(text)
    notes = []
    ring = _OUTER_RING.match(morphology)
    if len(morphology) > CLASSIFICATION_WIDTH and ring:
        notes.append('%s %s' % (OUTER_RING_WORDS[ring.group(1)].capitalize(), ring.group(0)))
        morphology = morphology[ring.end():]
    if len(morphology) > CLASSIFICATION_WIDTH:
        other = _ALTERNATIVE.search(morphology) or _REMARK.search(morphology)
        if other:
            notes.append(('Seen %s' if other.re is _REMARK else 'Also classified %s') % other.group(1))
            morphology = morphology[:other.start()]
    if activity:
        notes.append('Activity: ' + activity_words(activity))
    if len(morphology) > CLASSIFICATION_WIDTH:
        return (hubble if len(hubble) <= CLASSIFICATION_WIDTH else ''), WHOLE_TEXT_NOTE + text
    return morphology, '; '.join(notes)


def settle_late_angles(objects, ngc, listed, seconds, report):
    """The position angles of the galaxies that became galaxies after settle_ellipses (a kind taken
    from OpenNGC: NGC 2296), by the same rule; `objects` are the catalogue's kept objects."""
    counts, unsearched = collections.Counter(), []
    for o in objects:
        if program_type(o) == GALAXY and not getattr(o, 'angle_settled', False) and openngc.ANGLE not in hand_fields(o):
            o.source_pa = getattr(o, 'source_pa', o.pa)
            _settle_angle(o, compared_with(o, ngc, listed), seconds, counts, unsearched)
            o.angle_settled = True
    if unsearched:
        raise ValueError('galaxies a rule judges with RC3 that %s has no line for: %s'
                         % (second.RC3, ', '.join(unsearched)))
    report['deep-sky galaxy position angles of galaxies typed after their ellipses'] = ', '.join(
        '%s %d' % kv for kv in sorted(counts.items())) or 'none'


def settle_classes(objects, ngc, listed, seconds, report):
    """Each galaxy's classification, as the properties dialog shows it.

    Never a bare number: a stage of the numerical scale copied as it stands (Leo I "11", NGC 41 "3",
    NGC 79 "-4.9") shows OpenNGC's Hubble type where it gives one, else the stage's name
    (STAGE_NAMES), else nothing; the stage's name also where RC3's type names its family and not
    OpenNGC's (NGC 4048 "5": Sc, not OpenNGC's S0, RC3 a spiral). A classification of another family than OpenNGC's (family_conflict:
    NGC 1052 "Sb" for the elliptical; NGC 6783 "IV2p", an open cluster's class) takes OpenNGC's,
    unless RC3's type names the record's family and not OpenNGC's. A galaxy whose family a rule
    judges with RC3 must have its line in rc3.txt. Every classification is whole and a type
    (_settle_whole_class): a text longer than the record holds shows the part that fits whole
    (whole_class: M 81 "SA(s)ab", its activity class LINER in the notes), a piece that is no type
    (type_fragment: "?rs...", "SA(s)") OpenNGC's Hubble type, else none, and a galaxy without a
    classification OpenNGC's Hubble type where it gives one (NGC 35 Sb) and the Revised NGC/IC names
    no other family (hubble_agreed)."""
    counts, unsearched = collections.Counter(), []
    for o in objects:
        if program_type(o) != GALAXY:
            continue
        text = to_ascii(o.morphology).strip()
        e = compared_with(o, ngc, listed)
        hubble = getattr(e, 'hubble', '') if e is not None and e.ktype in (
            openngc.OPENNGC_GALAXY, openngc.OPENNGC_GALAXY_PAIR) else ''
        if bare_number(text):
            named = stage_name(text)
            rc3 = rc3_family(designations(o), seconds)
            if hubble and named and rc3 in families(named) and rc3 not in families(hubble):
                o.morphology = named        # NGC 4048 "5": Sc, RC3's spiral, not OpenNGC's S0
                counts["a bare number: its name, RC3 naming its family and not OpenNGC's"] += 1
                continue
            o.morphology = hubble or named or ''
            counts["a bare number: OpenNGC's" if hubble else 'a bare number: its name' if named
                   else 'a bare number: none'] += 1
        elif family_conflict(text, hubble):
            names = designations(o)
            if CLUSTER not in families(text) and not seconds.rc3_searched(names):
                unsearched.append(names[0])
                continue
            rc3 = rc3_family(names, seconds)
            if CLUSTER not in families(text) and rc3 in families(text) and rc3 not in families(hubble):
                o.class_kept = "RC3's %s" % rc3
                counts['another family than OpenNGC\'s: kept, RC3 naming it'] += 1
                continue
            o.morphology = hubble
            counts["a cluster's class: OpenNGC's" if CLUSTER in families(text)
                   else "another family than OpenNGC's: OpenNGC's"] += 1
        _settle_whole_class(o, hubble, hubble_agreed(hubble, designations(o), seconds), counts)
    if unsearched:
        raise ValueError('galaxies a rule judges with RC3 that %s has no line for: %s'
                         % (second.RC3, ', '.join(unsearched)))
    report['deep-sky galaxy classifications'] = ', '.join('%s %d' % kv for kv in sorted(counts.items()))


def hubble_agreed(hubble, names, seconds):
    """OpenNGC's Hubble type of a galaxy where a galaxy without a type of its own may show it: ''
    where the Revised NGC/IC names another family (family_conflict: NGC 5583 OpenNGC E, the Revised
    NGC/IC S), as two references disagree on what the galaxy is."""
    return '' if family_conflict(hubble, seconds.revised_type(names)) else hubble


def _settle_whole_class(o, given, hubble, counts):
    """The rules of settle_classes that keep a classification whole and readable (whole_class,
    type_fragment), on a galaxy with OpenNGC's Hubble type `given` ('' for none); `hubble` is that
    type where the galaxy may show it ('' where the Revised NGC/IC names another family:
    hubble_agreed)."""
    text = to_ascii(o.morphology).strip()
    if type_fragment(text):
        o.morphology = hubble
        counts["no type: OpenNGC's" if hubble else 'no type: none'] += 1
    elif len(text) > CLASSIFICATION_WIDTH:
        o.morphology, o.notes = whole_class(text, hubble)
        whole = not o.notes.startswith(WHOLE_TEXT_NOTE)
        counts['too long: the part that fits' if whole else "too long: OpenNGC's" if o.morphology
               else 'too long: none'] += 1
    elif not text and hubble:
        o.morphology = hubble
        counts["none: OpenNGC's"] += 1
    elif not text and given:
        counts["none: none, OpenNGC and the Revised NGC/IC naming other families"] += 1
