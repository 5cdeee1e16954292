"""Angles, the IAU 1976 precession and a low-precision Sun, as the converter needs them.

The precession is the same rigorous Lieske form the program applies to its fixed catalogues,
so that a position the converter moves between equinoxes comes back where the program expects it.
"""
import math

ARCSEC = math.pi / 648000.0
J2000 = 2451545.0
B1875 = 2405889.25855          # the equinox of the constellation boundaries
HIPPARCOS_EPOCH = 2448348.0    # J1991.25, the epoch of the star file's positions
JULIAN_YEAR = 365.25


def normalize(angle):
    """The angle reduced to [0, 2 pi)."""
    return angle - 2.0 * math.pi * math.floor(angle / (2.0 * math.pi))


def unit_vector(ra, dec):
    cd = math.cos(dec)
    return (cd * math.cos(ra), cd * math.sin(ra), math.sin(dec))


def vector_radec(v):
    x, y, z = v
    return normalize(math.atan2(y, x)), math.atan2(z, math.hypot(x, y))


def precession_matrix(from_jd, to_jd):
    """IAU 1976 precession between two arbitrary equinoxes: new = M old."""
    big_t = (from_jd - J2000) / 36525.0
    t = (to_jd - from_jd) / 36525.0
    common = 2306.2181 + 1.39656 * big_t - 0.000139 * big_t * big_t
    zeta = (common * t + (0.30188 - 0.000344 * big_t) * t * t + 0.017998 * t ** 3) * ARCSEC
    z = (common * t + (1.09468 + 0.000066 * big_t) * t * t + 0.018203 * t ** 3) * ARCSEC
    theta = ((2004.3109 - 0.8533 * big_t - 0.000217 * big_t * big_t) * t
             - (0.42665 + 0.000217 * big_t) * t * t - 0.041833 * t ** 3) * ARCSEC
    cze, sze = math.cos(zeta), math.sin(zeta)
    cth, sth = math.cos(theta), math.sin(theta)
    cz, sz = math.cos(z), math.sin(z)
    return ((cze * cth * cz - sze * sz, -sze * cth * cz - cze * sz, -sth * cz),
            (cze * cth * sz + sze * cz, -sze * cth * sz + cze * cz, -sth * sz),
            (cze * sth, -sze * sth, cth))


def apply_matrix(m, ra, dec):
    v = unit_vector(ra, dec)
    return vector_radec(tuple(m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2] for i in range(3)))


def angular_distance(ra1, dec1, ra2, dec2):
    c = math.sin(dec1) * math.sin(dec2) + math.cos(dec1) * math.cos(dec2) * math.cos(ra1 - ra2)
    return math.acos(max(-1.0, min(1.0, c)))


def julian_date(year, month, day):
    """Julian date of a Gregorian calendar date; day may carry a fraction."""
    if month <= 2:
        year -= 1
        month += 12
    a = year // 100
    b = 2 - a + a // 4
    return math.floor(365.25 * (year + 4716)) + math.floor(30.6001 * (month + 1)) + day + b - 1524.5


def calendar_date(jd):
    """(year, month, day) of the civil day that holds the instant jd."""
    z = math.floor(jd + 0.5)
    alpha = math.floor((z - 1867216.25) / 36524.25)
    a = z + 1 + alpha - alpha // 4
    b = a + 1524
    c = math.floor((b - 122.1) / 365.25)
    d = math.floor(365.25 * c)
    e = math.floor((b - d) / 30.6001)
    day = b - d - math.floor(30.6001 * e)
    month = e - 1 if e < 14 else e - 13
    year = c - 4716 if month > 2 else c - 4715
    return int(year), int(month), int(day)


def sun_longitude_j2000(jd):
    """Geometric longitude of the Sun on the ecliptic of J2000, degrees, to about 0.01 degree.

    The low-precision solar theory (mean longitude, equation of centre) gives the longitude of
    date, which the general precession in longitude brings back to the fixed equinox J2000.
    """
    t = (jd - J2000) / 36525.0
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t * t
    m = math.radians(357.52911 + 35999.05029 * t - 0.0001537 * t * t)
    c = ((1.914602 - 0.004817 * t - 0.000014 * t * t) * math.sin(m)
         + (0.019993 - 0.000101 * t) * math.sin(2 * m) + 0.000289 * math.sin(3 * m))
    return (l0 + c - 1.396971 * t) % 360.0
