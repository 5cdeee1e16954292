#pragma once

// Kepler's equation for elliptic and hyperbolic motion.
//
// meanAnomaly: M, radians (any size and sign). eccentricity: e.
// Returns, for e < 1, the eccentric anomaly E with E - e sin E = M, and for
// e > 1 the hyperbolic anomaly H with e sinh H - H = M (radians). For e = 1 it
// returns the root of E - sin E = M, which the parabolic case does not use.
//
// Method: Newton's method, started near the root's cubic approximation when the
// orbit is nearly parabolic and the anomaly small, iterated until a step no
// longer changes the root beyond the last bits of a double; the residual then
// lies within |1 - e| * 1e-8 wherever a double can resolve that. M = 0 gives 0;
// a negative M is solved as |M| and the result negated. An elliptic M beyond
// one turn is solved within the turn and the whole turns added back, which is
// exact since E - e sin E gains 2 pi with every turn of E. The equation and its
// slope are evaluated as (1 - e) E + e (E - sin E) and (1 - e) + 2 e sin^2(E/2)
// (likewise for the hyperbola), which do not cancel near perihelion when e is
// close to 1.
//
// Every Newton step is kept inside a bracket of the root and falls back to
// halving it when it would leave, and the number of steps is bounded, so no
// eccentricity, however near 1, and no anomaly, however large, can make the
// solver loop for ever. A non-finite M or e gives a NaN or infinite result.
double SolveKepler(double meanAnomaly, double eccentricity);

// Barker's equation of parabolic motion: the root s = tan(nu / 2) of
// s^3 + 3 s = w. The closed form is exact but loses relative precision for
// small w through cancellation; Newton steps (the ones that solve the
// equation from s = 0) restore it.
double SolveBarker(double w);
