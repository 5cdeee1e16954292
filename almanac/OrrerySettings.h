#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <array>

// The orrery's settings, kept in the section "Orrery" from one run to the
// next: the seventeen choices of its window and the window's rectangle.
struct SOrrerySettings {
    // "Sun", "Mercury" ... "Pluto".
    std::array<bool, 10> include{true, true, true, true, true, true, true, true, true, true};
    bool asteroid = false;   // "Asteroid"
    bool comet = false;      // "Comet"
    bool axes = false;       // "Axes"
    bool orbits = true;      // "Orbits"
    bool labels = true;      // "Labels"
    int asteroidIndex = -1;  // "AsteroidIndex": the chosen asteroid, -1 none
    int cometIndex = -1;     // "CometIndex"
    // "Left", "Top", "Right", "Bottom": the window's rectangle in screen
    // pixels; valid only when all four were read and give a positive size.
    QRect rect;
};

// Reads the section. A value that is missing or out of range keeps its
// default: a switch must be 0 or 1, an index -1 or more (whether it is
// within its catalogue is for the window to check).
SOrrerySettings LoadOrrerySettings();
// Writes all seventeen values, and the rectangle when it is valid.
void SaveOrrerySettings(const SOrrerySettings& settings);

// Whether a saved window rectangle can be used: at least `minimum` in size
// and wholly on one of the screens' available areas.
bool FitsAScreen(const QRect& rect, const QList<QRect>& screens, const QSize& minimum);
