#pragma once

#include "Color.h"

// What the sky colour follows when it varies: the Sun and the Moon as seen
// from the place. Altitudes are apparent when refraction is on; radians.
struct SSkyLight {
    double sunAltitude = 0.0;
    double sunSemidiameter = 0.0;
    double moonAltitude = 0.0;
    double sunMoonArcmin = 0.0;     // angular distance between Sun and Moon, arcminutes
    double moonIlluminated = 0.0;   // percent
};

// The colour of a varying sky between the night colour and the day colour:
// day while the Sun's upper limb is up, twilight down to 18 degrees below the
// horizon, night below; darkened when the Moon covers the Sun (within 10')
// and brightened up to a quarter of the way to day by a lit Moon above the
// horizon at night.
COLORREF VaryingSkyColor(COLORREF night, COLORREF day, const SSkyLight& light);
