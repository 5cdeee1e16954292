#pragma once

#include "DateTime.h"

class COrbeluneDoc;

// Rise, transit, set and twilight searches at the document's current place
// with its daylight-saving flag and refraction setting (EventSearch.h). Each
// reads only the calendar date of `date` and puts the event's local clock time
// in its time of day, or -1:00:00 and false without one; `event` is a
// RiseSetEvent, `kind` a TwilightKind, and `azimuth`, when given, receives on
// success the rise or set azimuth or the altitude at transit (radians). They
// compute their own positions and change nothing in the document.
bool FindDawn(const COrbeluneDoc& doc, CDateTime& date, int kind);
bool FindDusk(const COrbeluneDoc& doc, CDateTime& date, int kind);
bool FindSunRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int event, double* azimuth = nullptr);
bool FindMoonRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int event, double* azimuth = nullptr);
// `planet` is a PlanetNumber: 1, 2 or 4 to 9.
bool FindPlanetRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int planet, int event,
                              double* azimuth = nullptr);
// A planetary moon by SolarSystemIndex, 12 to 31.
bool FindPlanetMoonRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int moon, int event,
                                  double* azimuth = nullptr);
// An asteroid or comet by its index in the user's catalogue file as it reads
// at the time of the call (not the document's copy).
bool FindAsteroidRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event,
                                double* azimuth = nullptr);
bool FindCometRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event,
                             double* azimuth = nullptr);
// A star, deep-sky object or meteor-shower radiant of the document's
// catalogues, at the place of date that their last update left: one
// evaluation, since a fixed point does not move during the day.
bool FindStarRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event,
                            double* azimuth = nullptr);
bool FindDsoRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event,
                           double* azimuth = nullptr);
bool FindMeteorShowerRiseTransitSet(const COrbeluneDoc& doc, CDateTime& date, int index, int event,
                                    double* azimuth = nullptr);
