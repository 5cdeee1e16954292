#include "ChartTooltip.h"

#include "AngleText.h"
#include "Constants.h"
#include "DsoCatalog.h"
#include "MeteorShower.h"
#include "ObjectNames.h"
#include "ObjectRecords.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "OrbeluneView.h"
#include "Precession.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace {

// Mercury, Venus and Mars show phases worth a line.
constexpr int kMercury = 1;
constexpr int kVenus = 2;
constexpr int kMars = 4;

QString Line(const char* format, double value)
{
    return QString::asprintf(format, value);
}

QStringList SunLines(const SSun& sun)
{
    return {Utf8(sun.m_name), Line("Magnitude: %.2f", sun.m_magnitude),
            QStringLiteral("Angular diameter: ") + ArcminutesText(sun.m_diameter),
            QStringLiteral("Distance from the Earth: ") + AstronomicalUnitsText(sun.m_distance)};
}

QStringList MoonLines(const COrbeluneDoc& doc)
{
    const SMoon& moon = doc.m_moon;
    const double kilometres = moon.m_distanceEarthRadii * kEarthRadiusMetres / 1000.0;
    return {Utf8(moon.m_name), Line("Magnitude: %.2f", moon.m_magnitude),
            QStringLiteral("Angular diameter: ") + ArcminutesText(moon.m_diameter),
            QStringLiteral("Illuminated fraction: ") + PercentText(moon.m_illumination),
            QStringLiteral("Distance from the Earth: ") + DistanceText(kilometres, doc.m_prefsMeasureFormat)};
}

QStringList PlanetLines(const SPlanet& planet)
{
    QStringList lines{Utf8(planet.m_name), Line("Magnitude: %.1f", planet.m_magnitude),
                      QStringLiteral("Angular diameter: ") + ArcsecondsText(planet.m_diameter)};
    if (planet.m_number == kMercury || planet.m_number == kVenus || planet.m_number == kMars)
        lines << QStringLiteral("Illuminated fraction: ") + PercentText(planet.m_illumination);
    lines << QStringLiteral("Distance from the Sun: ") + AstronomicalUnitsText(planet.m_radiusVector)
          << QStringLiteral("Distance from the Earth: ") + AstronomicalUnitsText(planet.m_distance);
    return lines;
}

QStringList PlanetMoonLines(const COrbeluneDoc& doc, const SPlanetMoon& found)
{
    const SSatellite& moon = *found.moon;
    const double kilometres = moon.m_distance * found.parentRadiusMetres / 1000.0;
    return {Utf8(moon.m_name), Line("Magnitude: %.1f", moon.m_magnitude),
            QStringLiteral("Angular diameter: ") + ArcsecondsText(2.0 * moon.m_angularRadius),
            QStringLiteral("Distance from ") + Utf8(found.parent->m_name) + QStringLiteral(": ")
                + DistanceText(kilometres, doc.m_prefsMeasureFormat)};
}

QStringList MinorBodyLines(const CMinorBodyCatalog& catalog, int index)
{
    const SMinorBodyDetail body = catalog.PlaceOf(index);
    return {catalog.Name(index), Line("Magnitude: %.1f", body.m_magnitude),
            QStringLiteral("Distance from the Sun: ") + AstronomicalUnitsText(body.m_place.m_radiusVector),
            QStringLiteral("Distance from the Earth: ") + AstronomicalUnitsText(body.m_place.m_distance)};
}

QStringList StarLines(const COrbeluneDoc& doc, int index)
{
    const SStar& star = doc.m_starCatalog.m_stars[static_cast<std::size_t>(index)];
    QStringList lines{StarDesignation(doc, index, false), Line("Magnitude: %.3f", star.v / 1000.0)};
    const QString spectralType = doc.m_starCatalog.GetSpectralType(index, false);
    if (!spectralType.isEmpty())
        lines << QStringLiteral("Spectral type: ") + spectralType;
    if (star.parallax > 0.0f)
        lines << QStringLiteral("Distance: ") + Utf8(FormatLightYears(kLightYearsPerParsec / star.parallax));
    return lines;
}

QStringList MeteorShowerLines(const COrbeluneDoc& doc, int index)
{
    const CMeteorShower& shower = doc.m_meteorShowers[static_cast<std::size_t>(index)];
    QStringList lines{shower.m_name};
    const QString dates = ActivityDatesText(shower, doc.m_prefsDateFormat);
    if (!dates.isEmpty())
        lines << QStringLiteral("Activity dates: ") + dates;
    lines << QStringLiteral("Velocity: ") + VelocityText(shower.m_velocity, doc.m_prefsMeasureFormat)
          << QStringLiteral("Zenithal hourly rate: ") + shower.m_zhr;
    return lines;
}

QStringList DeepSkyLines(const COrbeluneDoc& doc, int index)
{
    const CDsoEntry& dso = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)];
    QStringList lines{DeepSkyName(doc, index), QStringLiteral("Type: ") + GetDsoTypeName(dso.m_type)};
    if (dso.m_magnitude < kNoDsoMagnitude)
        lines << Line("Magnitude: %.1f", dso.m_magnitude / 10.0);
    const QString size = DsoSizeText(dso);
    if (!size.isEmpty())
        lines << QStringLiteral("Angular size: ") + size;
    if (dso.m_symbolClass == kSymbolGalaxy && dso.m_positionAngle != -1) {
        const double angle =
            PrecessPositionAngle(doc.m_jde, dso.m_raOfDate, dso.m_decOfDate, dso.m_positionAngle * kDegToRad);
        lines << QStringLiteral("Position angle: ") + WholeDegreesText(angle);
    }
    return lines;
}

// Watches the chart view's events: shows the tooltip when the pointer rests
// and hides it when the pointer moves to another object or leaves the chart.
class CChartTooltip : public QObject {
public:
    explicit CChartTooltip(COrbeluneView& view)
        : QObject(&view)
        , m_view(view)
    {
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &m_view)
            return false;
        switch (event->type()) {
        case QEvent::ToolTip:
            Show(static_cast<QHelpEvent&>(*event));
            return true;
        case QEvent::MouseMove:
            if (m_shown.type != ObjectNone) {
                const QPoint p = static_cast<QMouseEvent&>(*event).position().toPoint();
                const SObjectRef now = TooltipObject(m_view, p.x(), p.y());
                if (now.type != m_shown.type || now.index != m_shown.index)
                    Hide();
            }
            return false;
        case QEvent::Leave:
            Hide();
            return false;
        default:
            return false;
        }
    }

private:
    void Show(const QHelpEvent& help)
    {
        const COrbeluneDoc* doc = m_view.GetDocument();
        SObjectRef object;
        // No tooltip while the chart is dragged or measured.
        const QString text =
            doc != nullptr && doc->m_prefsTips != 0 && m_view.IsPointerIdle() ? TooltipText(*doc, m_view, help.x(), help.y(), &object) : QString();
        if (text.isEmpty()) {
            Hide();
            return;
        }
        // Rich text of our own making, so that no catalogue text is read as
        // markup and no line is wrapped.
        QString html = text.toHtmlEscaped();
        html.replace(u'\n', QStringLiteral("<br>"));
        QToolTip::showText(help.globalPos(), QStringLiteral("<p style='white-space:nowrap'>") + html
                                                 + QStringLiteral("</p>"),
                           &m_view);
        m_shown = object;
    }

    void Hide()
    {
        if (m_shown.type != ObjectNone)
            QToolTip::hideText();
        m_shown = {};
    }

    COrbeluneView& m_view;
    // The object whose text the tooltip shows.
    SObjectRef m_shown;
};

} // namespace

SObjectRef TooltipObject(const COrbeluneView& view, int x, int y)
{
    // The pick order of a click, without the sky point.
    return view.PickObject(x, y, false);
}

QStringList TooltipLines(const COrbeluneDoc& doc, const SObjectRef& object)
{
    if (!IsKnownObject(doc, object))
        return {};
    const int i = object.index;
    SPlanetMoon moon;
    switch (object.type) {
    case ObjectSolarSystem:
        if (i == kSolarSystemSun)
            return SunLines(doc.m_sun);
        if (i == kSolarSystemMoon)
            return MoonLines(doc);
        return PlanetLines(*doc.GetPlanet(i));
    case ObjectPlanetMoon:
        return FindPlanetMoon(doc, i, moon) ? PlanetMoonLines(doc, moon) : QStringList();
    case ObjectMoonShadow:
        return FindPlanetMoon(doc, i, moon) ? QStringList{Utf8(moon.moon->m_name) + QStringLiteral("’s shadow")}
                                            : QStringList();
    case ObjectAsteroid:
        return MinorBodyLines(doc.m_asteroidCatalog, i);
    case ObjectComet:
        return MinorBodyLines(doc.m_cometCatalog, i);
    case ObjectStar:
        return StarLines(doc, i);
    case ObjectMeteorShower:
        return MeteorShowerLines(doc, i);
    case ObjectAntisolarPoint:
        return {QStringLiteral("Antisolar point")};
    case ObjectEarthShadow:
        return {QStringLiteral("Earth’s shadow")};
    case ObjectDeepSky:
        return DeepSkyLines(doc, i);
    default:
        return {};
    }
}

QString TooltipText(const COrbeluneDoc& doc, const COrbeluneView& view, int x, int y, SObjectRef* object)
{
    if (object != nullptr)
        *object = {};
    if (!view.rect().contains(x, y))
        return QString();
    const SObjectRef hit = TooltipObject(view, x, y);
    const QStringList lines = TooltipLines(doc, hit);
    if (lines.isEmpty())
        return QString();
    if (object != nullptr)
        *object = hit;
    return lines.join(u'\n').left(kMaxTooltipLength);
}

void InstallChartTooltips(COrbeluneView& view)
{
    new CChartTooltip(view);
}
