#pragma once

#include "Color.h"

class QPainter;
struct SChartContext;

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

// The sky's colour for a chart: the night colour, or with a varying sky the
// colour of the Sun's and the Moon's altitudes where the chart shows them
// (their topocentric places, apparent when the chart refracts); white when
// printing in black and white.
COLORREF ComputeSkyColor(const SChartContext& chart);

// The horizon line, and the ground below it: the inside or outside of one
// circle or one side of a line (the seen horizon is a small circle of the
// sphere, which the projection maps to one), filled as a shape.
void DrawHorizon(QPainter& painter, const SChartContext& chart);
void FillGround(QPainter& painter, const SChartContext& chart);
