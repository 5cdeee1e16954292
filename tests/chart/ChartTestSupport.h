#pragma once

#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QImage>

#include <memory>

// A document with the built-in settings, colours and fonts (the sky a fixed
// night colour), at a fixed place and instant, and a view of it that renders
// into images without a window.
struct SChartFixture {
    SChartFixture();

    // Sets the time from a universal Julian date, as the time setters will.
    void SetTime(double jd);
    // Renders a chart of the given size; the view keeps the state of it.
    QImage Render(int width, int height);

    COrbeluneDoc doc;
    COrbeluneView view;
};

// Degrees to radians.
constexpr double Deg(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }
