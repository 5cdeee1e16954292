#pragma once

#include "ChartTestSupport.h"

// Charts that show only the solar system, for the solar-system layer tests.

// An equatorial chart of the given field with every body shown, no labels,
// no ground, no lines and no other object class.
void PrepareSolarChart(SChartFixture& f, double fov);
// The next render centres on the object.
void CenterOn(SChartFixture& f, int type, int index);
// The position of an entry in the draw list of the last render; -1 when absent.
int FindEntry(const COrbeluneView& view, int kind, int index);
