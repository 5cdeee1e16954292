#pragma once

// The refraction, in radians, of a point seen at the apparent altitude h
// (radians), by Bennett's formula scaled for the weather (temperature in
// degrees Celsius, pressure in millibars): the point's true altitude is
// h minus this. The chart draws apparent grid altitudes and the seen horizon
// at their true places with it. Far below the horizon, where the formula runs
// into its pole, the result is 0 rather than a non-finite value.
double RefractionAtApparentAltitude(double h, double celsius, double millibars);
