#pragma once

class COrbeluneDoc;

// Reads the sky catalogues of the Data folder into a document as the program
// does at start-up (stars, deep-sky objects and their outlines, constellations,
// asterisms, the Milky Way's levels), sets its defaults, and puts it at
// Greenwich on the Julian day jd (UT).
void LoadBenchSky(COrbeluneDoc& doc, double jd);
