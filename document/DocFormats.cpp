/*
 * Turns the document's Julian date, local sidereal time and current place into text, reading the
 * stored members and computing nothing.
 */
#include "DocFormats.h"

#include "AngleText.h"
#include "OrbeluneDoc.h"

#include <cstdio>

QString FormatJulianDate(const COrbeluneDoc& doc)
{
    char text[64];
    // Five decimals of a day resolve to under a second.
    std::snprintf(text, sizeof text, "%.5f", doc.m_jd);
    return QString::fromLatin1(text);
}

QString FormatSiderealTime(const COrbeluneDoc& doc)
{
    return QString::fromStdString(FormatHms(doc.m_siderealTime));
}

QString FormatLocationCoords(const COrbeluneDoc& doc)
{
    return QString::fromStdString(FormatGeoLonLat(doc.m_location.m_longitude, doc.m_location.m_latitude));
}
