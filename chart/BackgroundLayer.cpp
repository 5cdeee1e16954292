// The sky background: the colour that fills the chart before every other layer.

#include "BackgroundLayer.h"

#include "Angles.h"
#include "Constants.h"
#include "InterpolateColor.h"
#include "OrbeluneDoc.h"
#include "Refraction.h"
#include "ChartContext.h"
#include "ChartProjector.h"
#include "Refraction.h"

#include <QPainter>

namespace {

// The end of astronomical twilight: the Sun's centre 18 degrees down.
constexpr double kTwilightDepth = 18.0 * kDegToRad;
// The Moon darkens the sky while it stands within this many arcminutes of the Sun.
constexpr double kEclipseArcmin = 10.0;

} // namespace

COLORREF VaryingSkyColor(COLORREF night, COLORREF day, const SSkyLight& light)
{
    const double s = light.sunSemidiameter;
    const double h = light.sunAltitude;
    const double e = light.sunMoonArcmin;
    const COLORREF half = InterpolateColor(day, night, 0.5, 1.0);
    const COLORREF eclipse = InterpolateColor(day, half, kEclipseArcmin - e, kEclipseArcmin);
    if (h > -s)
        return e < kEclipseArcmin ? eclipse : day;
    if (h > -kTwilightDepth) {
        const COLORREF twilight = InterpolateColor(day, night, -s - h, kTwilightDepth - s);
        if (e < kEclipseArcmin && (-s - h) / (kTwilightDepth - s) < 0.5)
            return eclipse;
        return twilight;
    }
    if (light.moonAltitude > 0.0) {
        const COLORREF quarter = InterpolateColor(night, day, 0.25, 1.0);
        return InterpolateColor(night, quarter, light.moonIlluminated, 100.0);
    }
    return night;
}

COLORREF ComputeSkyColor(const SChartContext& chart)
{
    if (chart.schemes.blackAndWhite)
        return RGB(255, 255, 255);
    const COrbeluneDoc& doc = chart.doc;
    if (!doc.m_backgroundVary)
        return chart.Color(doc.m_backgroundNightColor);

    // The Sun and the Moon where the chart shows them: topocentric places of
    // this render's time (the document brought both to it), seen from the
    // place, apparent altitudes when the chart refracts.
    SSkyLight light;
    double azimuth = 0.0;
    chart.projector.EquatorialToHorizontal(doc.m_sun.m_topocentricRa, doc.m_sun.m_topocentricDec, azimuth,
                                           light.sunAltitude);
    chart.projector.EquatorialToHorizontal(doc.m_moon.m_topocentricRa, doc.m_moon.m_topocentricDec, azimuth,
                                           light.moonAltitude);
    if (doc.m_viewAtmRef) {
        Refraction(light.sunAltitude, doc.WeatherCelsius(), doc.WeatherMillibars());
        Refraction(light.moonAltitude, doc.WeatherCelsius(), doc.WeatherMillibars());
    }
    light.sunSemidiameter = doc.m_sun.m_diameter / 2.0;
    light.sunMoonArcmin = AngularDistance(doc.m_sun.m_topocentricRa, doc.m_sun.m_topocentricDec,
                                          doc.m_moon.m_topocentricRa, doc.m_moon.m_topocentricDec)
        / kArcminToRad;
    light.moonIlluminated = doc.m_moon.m_illumination;
    return VaryingSkyColor(chart.Color(doc.m_backgroundNightColor), chart.Color(doc.m_backgroundDayColor), light);
}
