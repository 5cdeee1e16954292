#pragma once

// Delta T = TT - UT in days for a universal Julian date: the difference between
// dynamical time (the argument of every position theory) and the clock.
//
// Decimal year y = (jd - J2000) / 365.25 + 2000. From 1700.0 to 2021.0 the yearly
// table of the published series, interpolated by Bessel's formula up to the
// fourth differences; from -1000 to 1700 a century table (values every hundred
// years, linear between them); to 2121 a cubic that continues the table's last
// value; beyond -1000 and 2121 the parabola -20 + 32 u^2 s, u = (y - 1820) / 100.
// The branches join without a jump. Observed values to about 0.01 s over the
// table; historical and extrapolated values are estimates only.
double DeltaT(double jd);
