#pragma once

#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QImage>

// The program's document and chart view as the application starts them: the
// user's folder holds the default asteroid, comet and meteor-shower
// catalogues (as the first run copies them), the document is built from the
// shipped data folder and made new (File > New), and the view gets the
// document and its initial update. Nothing is called by hand that the
// start-up does not call, so a piece that the start-up never wires up shows
// here as missing.
//
// Each test then puts the chart where it needs it: a time through the
// document's own setter, the layers and the centre.
struct SStartedChart {
    SStartedChart();

    // The time, universal, through the document's setter (the daylight-saving
    // flag off, so local and universal time differ by the zone only).
    void SetUniversalTime(int year, int month, int day, int hour, int minute);
    // Only what a test asks for is drawn: every layer, grid and marker off,
    // the sky a fixed night colour without the ground.
    void HideEverything();
    // Renders a chart of the given size, as a paint does; the view keeps the
    // state of it for the hit tests.
    QImage Render(int width, int height);

    COrbeluneDoc doc;
    COrbeluneView view;
};

// The shipped data folder, ending in a slash.
QString ShippedProgramFolder();
