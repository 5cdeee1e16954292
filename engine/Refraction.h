#pragma once

// Atmospheric refraction near the horizon by Bennett's formula (Bennett 1982,
// about 0.07' above 5 deg), scaled for the temperature in degrees Celsius and
// the pressure in millibars. Angles are radians.

// The refraction of a point seen at the apparent altitude h: its true altitude
// is h minus this. Exactly 0 at the zenith. Far below the horizon, at the
// formula's pole near -4.4 deg, the result is 0 rather than a value that is
// not finite.
double RefractionAtApparentAltitude(double h, double celsius, double millibars);

// Replaces a true (geometric) altitude by the apparent (refracted) one by
// inverting the formula above with the secant method to 0.1". Meaningful down
// to a few degrees below the horizon. Around -4.4 deg, where the formula
// oscillates, the search stops after a bounded number of steps near the
// answer, and an altitude for which it finds no value is left unrefracted, so
// no altitude can hang the caller.
void Refraction(double& altitude, double celsius, double millibars);

// The weather as the settings keep it, in the units refraction takes: degrees
// Fahrenheit to Celsius, inches of mercury to millibars.
double FahrenheitToCelsius(double fahrenheit);
double InchesOfMercuryToMillibars(double inches);
