#pragma once

#include <QString>

#include <array>

class CSearchActions;

// The eleven reference points of Search > Point: the equinoxes and solstices
// on the ecliptic of date, the poles of the three sky frames and the galactic
// centre. Each is a fixed point of one coordinate system; the chart converts
// it to its equatorial place of date at every render, so the ecliptic points
// follow the equinox of date.
struct SReferencePoint {
    int command;        // the Search > Point command, 32805 to 32815
    const char* name;   // the name the search box finds it by and its history shows
    int type;           // ObjectFixedEquatorial, ObjectFixedEcliptic or ObjectFixedGalactic
    // Longitude (or right ascension) and latitude as degrees, minutes and
    // seconds, each part carrying the sign, as DmsfToRadians takes them.
    int lonDegrees;
    int lonMinutes;
    double lonSeconds;
    int latDegrees;
    int latMinutes;
    double latSeconds;
};

inline constexpr int kReferencePointCount = 11;

// In command order: vernal equinox ... galactic centre.
extern const std::array<SReferencePoint, kReferencePointCount> kReferencePoints;

// The point's stored position in radians.
double ReferencePointLongitude(int point);
double ReferencePointLatitude(int point);

// The point (0 to 10) whose name is `text` without regard to the case of A
// to Z; -1 for none. The text is compared whole: a blank before or after the
// name finds nothing.
int FindReferencePoint(const QString& text);

// What a Search > Point command does: centres once on the point and then puts
// its name at the top of the search history. An index outside 0 to 10 does
// nothing.
void CenterReferencePoint(int point, CSearchActions& actions);
