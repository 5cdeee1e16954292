#pragma once

class COrbeluneDoc;
class COrbeluneView;

// Reads the sky catalogues of the Data folder into a document as the program
// does at start-up (stars, deep-sky objects and their outlines, constellations,
// asterisms, the Milky Way's levels), sets its defaults, and puts it at
// Greenwich on the Julian day jd (UT).
void LoadBenchSky(COrbeluneDoc& doc, double jd);

// Shows the document in the view as a window of width x height pixels does:
// the view takes the document, makes its first chart and takes that size.
void ShowBenchChart(COrbeluneView& view, COrbeluneDoc& doc, int width, int height);
