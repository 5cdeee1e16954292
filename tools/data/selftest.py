#!/usr/bin/env python3
"""Self-test of the data folder and the converter's own encoders; needs no source package.

Reads the committed data files back and runs the converter's checks on them (counts, layouts,
Sirius, Canopus, Vega, Betelgeuse and Polaris, M 31, M 42 and the Pleiades, the constellation of
known positions, the user catalogues), compares them with published values the converter does not
use (tests/fixtures/reference: bright stars and their spectral types, Messier and NGC objects,
observing places and their elevations, the IMO meteor rates, and each place's UTC offset against
the standard offset of its zone in the machine's tz database), then checks
the packed-position and text encoders on the cases where a sign or a carry is easy to get wrong.
"""
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from orbdata import constellations, formats, reference, usercatalogs, verify  # noqa: E402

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


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', '..', 'Data')
    checker = verify.check_all(os.path.normpath(root))
    reference.check_all(checker, os.path.normpath(FIXTURES))
    encoder_checks(checker)
    for failure in checker.failures:
        print('FAILED: ' + failure)
    print('%d passed, %d failed' % (checker.passed, len(checker.failures)))
    return 1 if checker.failures else 0


if __name__ == '__main__':
    sys.exit(main())
