#pragma once

// The pieces of the single-marker layers that depend on nothing but their
// arguments.

// The radii in pixels of the Earth's penumbra and umbra at the Moon's
// distance on a chart of pixelsPerRadian, for the instant jde (TT) and the
// Moon's apparent angular diameter (radians).
struct SShadowRadii {
    int penumbra = 0;
    int umbra = 0;
};
SShadowRadii EarthShadowRadii(double jde, double moonDiameter, double pixelsPerRadian);

// The centre of the Earth's shadow: the geocentric antisolar point moved by
// the Moon's parallax, so that it lies where the topocentric Moon would stand
// in mid-eclipse. Not reduced to [0, 2 pi).
void EarthShadowCenter(double sunRa, double sunDec, double moonRa, double moonDec, double moonTopoRa,
                       double moonTopoDec, double& ra, double& dec);
