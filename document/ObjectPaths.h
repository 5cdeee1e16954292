#pragma once

// The track of one moving object over a span of time, as the document keeps
// it: the parameters the path dialog edits (and the chart file stores, in this
// order, as fourteen 32-bit words), then the positions computed once when the
// path was added, then where the paths layer last drew each of them.

// The object kinds that can have a path, with the values the chart's object
// references use for them (the document does not see the chart's types).
enum PathObjectKind : int {
    PathObjectSolarSystem = 5, // SolarSystemIndex 0 to 9: Sun, Mercury, Venus, Moon, Mars ... Pluto
    PathObjectAsteroid = 10,   // index in the asteroid catalogue
    PathObjectComet = 11,      // index in the comet catalogue
};

// The SolarSystemIndex of the Moon, whose distances are held in Earth radii.
constexpr int kPathMoonIndex = 3;

// Room for positions in one path; the path dialog allows 2 to 999.
constexpr int kMaxPathPositions = 999;

// pathType: in which coordinates the positions are held.
enum PathCoords : int {
    PathCoordsEquatorial = 0, // right ascension and declination of date
    PathCoordsHorizontal = 1, // azimuth from north through east and altitude, no refraction
};

// What a path is of and how it is drawn: the parameters the path dialog
// edits and the chart file stores.
struct SPathHeader {
    int objectType = 0;  // a PathObjectKind
    int objectIndex = 0;
    int numPositions = 0; // positions computed; at most kMaxPathPositions
    int intervalDays = 0;
    int intervalHours = 0;
    int intervalMinutes = 0;
    int markEvery = 0;  // a mark at each position whose index is a multiple; 0 none
    int labelEvery = 0; // a label at each marked position whose index is a multiple; 0 none
    int labelAngle = 0; // degrees, counter-clockwise
    int labelDate = 0;
    int labelTime = 0;
    int labelMag = 0;
    int labelDist = 0;
    int pathType = PathCoordsEquatorial;
};

struct SPath : SPathHeader {
    // Per position, the first numPositions entries: the two coordinates
    // (radians, by pathType), the instant (Julian date, universal time), the
    // apparent magnitude and the distance from the Earth (AU; Earth
    // equatorial radii for the Moon).
    double posCoord1[kMaxPathPositions] = {};
    double posCoord2[kMaxPathPositions] = {};
    double posJd[kMaxPathPositions] = {};
    double posMag[kMaxPathPositions] = {};
    double posDist[kMaxPathPositions] = {};

    // Written by the paths layer at every render for each position it
    // projects, and read by the hit test: logical chart units.
    int posScreenX[kMaxPathPositions] = {};
    int posScreenY[kMaxPathPositions] = {};
};
