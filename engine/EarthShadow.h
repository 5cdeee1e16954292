#pragma once

// The radii of the Earth's shadow at the Moon's distance, in equatorial radii
// of the Earth.
struct SEarthShadow {
    double penumbra = 0.0;
    double umbra = 0.0;
};

// The shadow's radii for the instant jde (TT), from Meeus's quantities for
// lunar eclipses (Astronomical Algorithms, the chapter on eclipses) evaluated
// for the full moon of the lunation LunationNumber(jde): penumbra 1.2848 + u,
// umbra 0.7403 - u, where u (never beyond +-0.0296) follows the Moon's and the
// Sun's anomalies. The radii change in steps from one lunation to the next and
// only by the slow drift of E and of the T^2 terms within one.
SEarthShadow EarthShadowElements(double jde);
