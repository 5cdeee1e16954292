#include "Readouts.h"

#include "AngleText.h"
#include "ConstellationZones.h"
#include "CoordinateConversions.h"
#include "DateTimeText.h"
#include "DocFormats.h"
#include "Nutation.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "Precession.h"
#include "Rotation.h"

#include <cmath>
#include <iterator>

namespace {

// The pointer read-out's coordinate systems (the document's m_prefsCoordsMode).
enum PointerSystem { PointerEquatorial = 0, PointerHorizontal, PointerEcliptic, PointerGalactic };
// The control panel's time modes (m_prefsTimeMode).
constexpr int kTimeModeUniversal = 1;

} // namespace

// --- The texts -------------------------------------------------------------------

QString FieldOfViewText(double fovRadians)
{
    return QString::fromStdString(FormatDms(0, fovRadians));
}

QString MagnitudeLimitText(double magnitudeLimit)
{
    return QString::asprintf("%g", magnitudeLimit);
}

QString DateTimeText(const COrbeluneDoc& doc)
{
    const CDateTime& time = doc.m_prefsTimeMode == kTimeModeUniversal ? doc.m_universalTime : doc.m_localTime;
    return QString::fromStdString(time.FormatDateTime(doc.DateTimePrefs()));
}

QString AnimationFactorText(int factor)
{
    return QString::number(factor);
}

QString AnimationUnitsText(int units)
{
    static const char* const kNames[] = {
        "Seconds", "Minutes", "Hours", "Days", "Months", "Years",
        "Sidereal days", "Sidereal months", "Synodic months", "Saros cycles",
    };
    if (units < 0 || units >= static_cast<int>(std::size(kNames)))
        return QString();
    return QString::fromLatin1(kNames[units]);
}

SPointerTexts PointerTexts(COrbeluneView& view, int x, int y)
{
    SPointerTexts texts;
    const COrbeluneDoc* doc = view.GetDocument();
    const QRect& chart = view.Geometry().m_chartRect;
    // The chart's first row and column count as outside, like the edge itself.
    if (doc == nullptr || x <= 0 || x >= chart.width() || y <= 0 || y >= chart.height())
        return texts;

    double ra = 0.0;
    double dec = 0.0;
    if (!view.PointToEquatorial(ra, dec, x, y))
        return texts;
    switch (doc->m_prefsCoordsMode) {
    case PointerEquatorial:
        texts.coordinates = QString::fromStdString(FormatRaDec(ra, dec));
        break;
    case PointerHorizontal: {
        double azimuth = 0.0;
        double altitude = 0.0;
        // The view refracts the altitude when the chart applies refraction.
        if (view.PointToHorizontal(azimuth, altitude, x, y))
            texts.coordinates = QString::fromStdString(FormatAzAlt(azimuth, altitude));
        break;
    }
    case PointerEcliptic: {
        double lon = 0.0;
        double lat = 0.0;
        EquatorialToEcliptic(lon, lat, doc->m_obliquity, ra, dec);
        texts.coordinates = QString::fromStdString(FormatLonLat(lon, lat));
        break;
    }
    case PointerGalactic: {
        double l = 0.0;
        double b = 0.0;
        // Through the chart's own galactic frame, so the read-out and the
        // galactic grid agree.
        if (!view.PointToGalactic(l, b, x, y))
            return texts;
        texts.coordinates = QString::fromStdString(FormatLonLat(l, b));
        break;
    }
    default:
        // No such system: neither text.
        return texts;
    }
    texts.constellation = GetConstellationNameAt(doc->m_jde, ra, dec);
    return texts;
}

// --- Writing them ----------------------------------------------------------------

CReadouts::CReadouts(COrbeluneView& view)
    : m_view(view)
{
}

void CReadouts::SetWriter(ReadoutWriter writer)
{
    m_writer = std::move(writer);
}

void CReadouts::Write(int control, const QString& text)
{
    if (!m_writer)
        return;
    const auto last = m_lastTexts.find(control);
    if (last != m_lastTexts.end() && last->second == text)
        return;
    if (m_writer(control, text))
        m_lastTexts[control] = text;
}

QString CReadouts::LastText(int control) const
{
    const auto last = m_lastTexts.find(control);
    return last == m_lastTexts.end() ? QString() : last->second;
}

void CReadouts::UpdateDateTimeField()
{
    if (const COrbeluneDoc* doc = m_view.GetDocument())
        Write(ReadoutDateTime, DateTimeText(*doc));
}

void CReadouts::UpdateMagLimitField()
{
    if (const COrbeluneDoc* doc = m_view.GetDocument())
        Write(ReadoutMagnitudeLimit, MagnitudeLimitText(doc->m_viewMagLim));
}

void CReadouts::UpdateTimeStepFields()
{
    if (const COrbeluneDoc* doc = m_view.GetDocument()) {
        Write(ReadoutAnimationFactor, AnimationFactorText(doc->m_animFactor));
        Write(ReadoutAnimationUnits, AnimationUnitsText(doc->m_animUnits));
    }
}

void CReadouts::UpdateControlPanel()
{
    const COrbeluneDoc* doc = m_view.GetDocument();
    if (doc == nullptr)
        return;
    UpdateDateTimeField();
    Write(ReadoutJulianDate, FormatJulianDate(*doc));
    Write(ReadoutSiderealTime, FormatSiderealTime(*doc));
    Write(ReadoutFieldOfView, FieldOfViewText(doc->m_viewFov));
    UpdateMagLimitField();
    UpdateTimeStepFields();
}

void CReadouts::ShowPointerCoordinates(int x, int y)
{
    const SPointerTexts texts = PointerTexts(m_view, x, y);
    Write(ReadoutPointerCoordinates, texts.coordinates);
    Write(ReadoutPointerConstellation, texts.constellation);
}
