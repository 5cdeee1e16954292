#pragma once

#include <QString>

class COrbeluneDoc;

// The document's time and place as the read-outs, reports and printed pages
// show them: "%.5f" of the Julian date m_jd; the local sidereal time as "hh"
// "mm" "ss"; the current place's longitude and latitude.
QString FormatJulianDate(const COrbeluneDoc& doc);
QString FormatSiderealTime(const COrbeluneDoc& doc);
QString FormatLocationCoords(const COrbeluneDoc& doc);
