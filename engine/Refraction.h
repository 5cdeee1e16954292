#pragma once

// Atmospheric refraction near the horizon by Bennett's formula (Bennett 1982,
// about 0.07' above 5 deg), scaled for the temperature in degrees Celsius and
// the pressure in millibars. Angles are radians. The weather's scale is held
// to at most 1.5 (beyond any air at the ground) and to none for a temperature
// at or below -273 deg C.
//
// Below the horizon the formula holds down to an apparent altitude of
// -1.696 deg (a true one of -2.64 deg at 10 deg C and 1010 mbar), where the
// refraction it gives is greatest (56.9'); further down it heads for its pole
// at -4.4 deg and means nothing. There the refraction tapers smoothly to none
// at an apparent -4.4 deg, and below that no refraction applies: a point far
// below the horizon keeps its true altitude, and apparent and true altitude
// stay continuous and rising for every weather.

// The refraction of a point seen at the apparent altitude h: its true altitude
// is h minus this. Exactly 0 at the zenith and at and below -4.4 deg.
double RefractionAtApparentAltitude(double h, double celsius, double millibars);

// Replaces a true (geometric) altitude by the apparent (refracted) one: the
// altitude that RefractionAtApparentAltitude brings back to it, solved by the
// false-position method (Illinois) to 0.1" within the bracket of the true
// altitude and the true altitude lifted by the greatest refraction. A true
// altitude at or below -4.4 deg is left as it is. Weather for which there is
// no refraction, or no root in that bracket, leaves the altitude unchanged.
void Refraction(double& altitude, double celsius, double millibars);

// The weather as the settings keep it, in the units refraction takes: degrees
// Fahrenheit to Celsius, inches of mercury to millibars.
double FahrenheitToCelsius(double fahrenheit);
double InchesOfMercuryToMillibars(double inches);
