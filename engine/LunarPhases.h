#pragma once

// The principal phases of the Moon and the mean arguments behind them.
//
// Method: Meeus, Astronomical Algorithms, first edition, the phases of the
// Moon: the mean phase from a polynomial in the lunation number, the 25
// periodic terms of its phase, W for the quarters, and the fourteen terms of
// the planetary arguments. The mean-argument polynomials are the first
// edition's. Meeus gives the result to a few seconds of time over several
// centuries around 2000.

// The mean arguments of a lunation (radians in [0, 2 pi) except E).
struct SLunarArguments {
    double sunAnomaly = 0.0;       // M
    double moonAnomaly = 0.0;      // M'
    double latitudeArgument = 0.0; // F
    double node = 0.0;             // Omega, longitude of the ascending node
    double eccentricity = 0.0;     // E, the factor of the Earth's orbit's eccentricity
};

// The arguments for the lunation number k (whole for a new moon, + 0.25 first
// quarter, + 0.5 full moon, + 0.75 last quarter) and t, Julian centuries from
// J2000.0 (k / 1236.85 for the phases).
SLunarArguments LunarArguments(double k, double t);

// The lunation number k0 of an instant jd (days): floor((jd - J2000.0) /
// 36525 * 1236.85), a whole number; 0 is the mean new moon of 6 January 2000.
// Its new moon falls from about 24 days before to 5 days after jd.
double LunationNumber(double jd);

// The instants (JDE, TT) of new moon, first quarter, full moon and last
// quarter, in that order, of the lunation LunationNumber(jd) + offset.
void LunarPhaseTimes(double jd, int offset, double phases[4]);
