// The properties of the Sun, the Moon, the planets and their moons.

#include "ObjectProperties.h"

#include "AngleText.h"
#include "Angles.h"
#include "Constants.h"
#include "CoordinateConversions.h"
#include "ObjectRecords.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "PropertyRows.h"

namespace {

// The speed of light, metres per second.
constexpr double kSpeedOfLight = 299792458.0;

// The Moon's age, "%02dd %02dh %02dm", the minutes rounded half up and
// carried into the hours and the days.
QString MoonAgeText(double age)
{
    int days = TruncToInt(age);
    const double hours = (age - days) * 24.0;
    int h = TruncToInt(hours);
    int m = TruncToInt((hours - h) * 60.0 + 0.5);
    if (m == 60) {
        m = 0;
        ++h;
    }
    if (h == 24) {
        h = 0;
        ++days;
    }
    return QString::asprintf("%02dd %02dh %02dm", days, h, m);
}

} // namespace

SObjectProperties SunProperties(const COrbeluneDoc& doc)
{
    const SSun& sun = doc.m_sun;
    SObjectProperties p;
    p.object = {ObjectSolarSystem, kSolarSystemSun};
    p.caption = QStringLiteral("Sun Properties");
    CPropertyRows rows(doc, p);
    rows.Row(QStringLiteral("Name:"), Utf8(sun.m_name));
    rows.EndBlock();
    rows.Equatorial(sun.m_topocentricRa, sun.m_topocentricDec);
    rows.Horizontal(sun.m_topocentricRa, sun.m_topocentricDec);
    // The apparent longitude, so that the ecliptic place is the same
    // apparent place as the equatorial one above.
    rows.Ecliptic(sun.m_apparentLongitude, sun.m_latitude);
    rows.Constellation(sun.m_topocentricRa, sun.m_topocentricDec);
    rows.EndBlock();
    rows.HourAngle(sun.m_topocentricRa);
    rows.EndBlock();
    rows.Row(QStringLiteral("Magnitude:"), QString::asprintf("%.2f", sun.m_magnitude));
    rows.Row(QStringLiteral("Angular diameter:"), ArcminutesText(sun.m_diameter));
    rows.EndBlock();
    rows.Row(QStringLiteral("Distance from the Earth:"), AstronomicalUnitsText(sun.m_distance));
    rows.EndBlock();
    rows.Row(QStringLiteral("Sun-Earth light time:"), Utf8(FormatLightTime(sun.m_distance)));
    rows.EndBlock();
    rows.Events();
    return p;
}

SObjectProperties MoonProperties(const COrbeluneDoc& doc)
{
    const SMoon& moon = doc.m_moon;
    const double kilometres = moon.m_distanceEarthRadii * kEarthRadiusMetres / 1000.0;
    SObjectProperties p;
    p.object = {ObjectSolarSystem, kSolarSystemMoon};
    p.caption = QStringLiteral("Moon Properties");
    CPropertyRows rows(doc, p);
    rows.Row(QStringLiteral("Name:"), Utf8(moon.m_name));
    rows.EndBlock();
    rows.Equatorial(moon.m_topocentricRa, moon.m_topocentricDec);
    rows.Horizontal(moon.m_topocentricRa, moon.m_topocentricDec);
    rows.Ecliptic(moon.m_longitude, moon.m_latitude);
    rows.Constellation(moon.m_topocentricRa, moon.m_topocentricDec);
    rows.EndBlock();
    rows.HourAngle(moon.m_topocentricRa);
    rows.EndBlock();
    rows.Row(QStringLiteral("Magnitude:"), QString::asprintf("%.2f", moon.m_magnitude));
    rows.Row(QStringLiteral("Angular diameter:"), ArcminutesText(moon.m_diameter));
    rows.Row(QStringLiteral("Elongation:"), DegreesText(moon.m_elongation));
    rows.Row(QStringLiteral("Phase angle:"), DegreesText(moon.m_phaseAngle));
    rows.Row(QStringLiteral("Phase:"), Utf8(moon.m_phaseText));
    rows.Row(QStringLiteral("Illuminated fraction:"), PercentText(moon.m_illumination));
    rows.Row(QStringLiteral("Age:"), MoonAgeText(moon.m_age));
    rows.EndBlock();
    rows.Row(QStringLiteral("Distance from the Earth:"), DistanceText(kilometres, doc.m_prefsMeasureFormat));
    rows.EndBlock();
    rows.Row(QStringLiteral("Moon-Earth light time:"),
             QString::asprintf("%.2fs", kilometres * 1000.0 / kSpeedOfLight));
    rows.EndBlock();
    rows.Events();
    return p;
}

SObjectProperties PlanetProperties(const COrbeluneDoc& doc, int number)
{
    const SPlanet& planet = *doc.GetPlanet(number);
    const QString name = Utf8(planet.m_name);
    SObjectProperties p;
    p.object = {ObjectSolarSystem, number};
    CPropertyRows rows(doc, p);
    rows.Caption(name, QStringLiteral("Planet Properties"));
    rows.Row(QStringLiteral("Name:"), name);
    rows.EndBlock();
    rows.Equatorial(planet.m_topocentricRa, planet.m_topocentricDec);
    rows.Horizontal(planet.m_topocentricRa, planet.m_topocentricDec);
    rows.Ecliptic(planet.m_longitude, planet.m_latitude);
    rows.Constellation(planet.m_topocentricRa, planet.m_topocentricDec);
    rows.EndBlock();
    rows.HourAngle(planet.m_topocentricRa);
    rows.EndBlock();
    rows.Row(QStringLiteral("Magnitude:"), QString::asprintf("%.1f", planet.m_magnitude));
    rows.Row(QStringLiteral("Angular diameter:"), ArcsecondsText(planet.m_diameter));
    rows.Row(QStringLiteral("Elongation:"), DegreesText(planet.m_elongation));
    rows.Row(QStringLiteral("Phase angle:"), DegreesText(planet.m_phaseAngle));
    rows.Row(QStringLiteral("Illuminated fraction:"), PercentText(planet.m_illumination));
    rows.EndBlock();
    rows.Row(QStringLiteral("Distance from the Sun:"), AstronomicalUnitsText(planet.m_radiusVector));
    rows.Row(QStringLiteral("Distance from the Earth:"), AstronomicalUnitsText(planet.m_distance));
    rows.EndBlock();
    rows.Row(QStringLiteral("Sun-") + name + QStringLiteral(" light time:"), Utf8(FormatLightTime(planet.m_radiusVector)));
    rows.Row(name + QStringLiteral("-Earth light time:"), Utf8(FormatLightTime(planet.m_distance)));
    rows.EndBlock();
    rows.Events();
    return p;
}

SObjectProperties PlanetMoonProperties(const COrbeluneDoc& doc, int index)
{
    SPlanetMoon found;
    FindPlanetMoon(doc, index, found);
    const SSatellite& moon = *found.moon;
    const QString name = Utf8(moon.m_name);
    const QString parent = Utf8(found.parent->m_name);
    const double kilometres = moon.m_distance * found.parentRadiusMetres / 1000.0;
    // Along the line of sight the moon stands Z planet radii beyond its planet.
    const double fromEarth = found.parent->m_distance + moon.m_z * found.parentRadiusMetres / kMetresPerAu;
    double longitude = 0.0;
    double latitude = 0.0;
    EquatorialToEcliptic(longitude, latitude, doc.m_obliquity, moon.m_ra, moon.m_dec);

    SObjectProperties p;
    p.object = {ObjectPlanetMoon, index};
    CPropertyRows rows(doc, p);
    rows.Caption(name, QStringLiteral("Planet Moon Properties"));
    rows.Row(QStringLiteral("Name:"), name);
    rows.Row(QStringLiteral("Roman numeral:"), parent + u' ' + Utf8(moon.m_numeral));
    rows.EndBlock();
    rows.Equatorial(moon.m_ra, moon.m_dec);
    rows.Horizontal(moon.m_ra, moon.m_dec);
    rows.Ecliptic(longitude, latitude);
    rows.Constellation(moon.m_ra, moon.m_dec);
    rows.EndBlock();
    rows.HourAngle(moon.m_ra);
    rows.EndBlock();
    rows.Row(QStringLiteral("Magnitude:"), QString::asprintf("%.1f", moon.m_magnitude));
    rows.Row(QStringLiteral("Angular diameter:"), ArcsecondsText(2.0 * moon.m_angularRadius));
    rows.EndBlock();
    rows.Row(QStringLiteral("Distance from the planet:"), DistanceText(kilometres, doc.m_prefsMeasureFormat));
    rows.EndBlock();
    rows.Row(QStringLiteral("X, Y, Z:"),
             QString::asprintf("%.4f, %.4f, %.4f ", moon.m_x, moon.m_y, moon.m_z) + parent + QStringLiteral(" radii"));
    rows.EndBlock();
    rows.Row(QStringLiteral("Distance from the Earth:"), AstronomicalUnitsText(fromEarth));
    rows.EndBlock();
    rows.Row(name + QStringLiteral("-Earth light time:"), Utf8(FormatLightTime(fromEarth)));
    rows.EndBlock();
    rows.Events();
    return p;
}
