// The sky background: the colour that fills the chart before every other layer.

#include "BackgroundLayer.h"

#include "InterpolateColor.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"

#include <QPainter>

namespace {

// The end of astronomical twilight: the Sun's centre 18 degrees down.
constexpr double kTwilightDepth = 0.3141592653589793;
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

COLORREF COrbeluneView::ComputeSkyColor(QPainter& painter)
{
    if (IsBlackAndWhite(painter))
        return RGB(255, 255, 255);
    const int scheme = GetColorScheme(painter);
    // Round two: with "Vary" on, VaryingSkyColor of the Sun's and the Moon's
    // places of this render; until the Sun and Moon records exist the sky
    // keeps its night colour.
    return m_doc->m_backgroundNightColor[scheme];
}
