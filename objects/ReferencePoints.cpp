#include "ReferencePoints.h"

#include "Angles.h"
#include "ChartTypes.h"
#include "FindByText.h"
#include "SearchActions.h"

const std::array<SReferencePoint, kReferencePointCount> kReferencePoints = {{
    {32805, "Vernal equinox", ObjectFixedEcliptic, 0, 0, 0.0, 0, 0, 0.0},
    {32806, "Summer solstice", ObjectFixedEcliptic, 90, 0, 0.0, 0, 0, 0.0},
    {32807, "Autumnal equinox", ObjectFixedEcliptic, 180, 0, 0.0, 0, 0, 0.0},
    {32808, "Winter solstice", ObjectFixedEcliptic, 270, 0, 0.0, 0, 0, 0.0},
    {32809, "North celestial pole", ObjectFixedEquatorial, 0, 0, 0.0, 90, 0, 0.0},
    {32810, "South celestial pole", ObjectFixedEquatorial, 0, 0, 0.0, -90, 0, 0.0},
    {32811, "North ecliptic pole", ObjectFixedEcliptic, 0, 0, 0.0, 90, 0, 0.0},
    {32812, "South ecliptic pole", ObjectFixedEcliptic, 0, 0, 0.0, -90, 0, 0.0},
    {32813, "North galactic pole", ObjectFixedGalactic, 0, 0, 0.0, 90, 0, 0.0},
    {32814, "South galactic pole", ObjectFixedGalactic, 0, 0, 0.0, -90, 0, 0.0},
    // The galactic centre of the IAU 1958 frame, kept as the classic
    // degrees, minutes and seconds: l = 359 56' 39.5", b = -0 02' 46.3".
    {32815, "Galactic center", ObjectFixedGalactic, 359, 56, 39.5, 0, -2, -46.3},
}};

double ReferencePointLongitude(int point)
{
    const SReferencePoint& p = kReferencePoints.at(static_cast<std::size_t>(point));
    return DmsfToRadians(p.lonDegrees, p.lonMinutes, p.lonSeconds);
}

double ReferencePointLatitude(int point)
{
    const SReferencePoint& p = kReferencePoints.at(static_cast<std::size_t>(point));
    return DmsfToRadians(p.latDegrees, p.latMinutes, p.latSeconds);
}

int FindReferencePoint(const QString& text)
{
    const QString prepared = PrepareSearchText(text);
    for (int i = 0; i < kReferencePointCount; ++i) {
        if (prepared == PrepareSearchText(QLatin1String(kReferencePoints[static_cast<std::size_t>(i)].name)))
            return i;
    }
    return -1;
}

void CenterReferencePoint(int point, CSearchActions& actions)
{
    if (point < 0 || point >= kReferencePointCount)
        return;
    const SReferencePoint& p = kReferencePoints[static_cast<std::size_t>(point)];
    actions.CenterFixedPoint(p.type, ReferencePointLongitude(point), ReferencePointLatitude(point));
    actions.AddSearchHistory(QLatin1String(p.name));
}
