// The properties of a star: its names and catalogue numbers, its places,
// photometry, distance and motion, and its events of the day.

#include "ObjectProperties.h"

#include "AngleText.h"
#include "ObjectNames.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "PropertyRows.h"

#include <iterator>

namespace {

QString Thousandths(int value)
{
    return QString::asprintf("%.3f", value / 1000.0);
}

} // namespace

SObjectProperties StarProperties(const COrbeluneDoc& doc, int index)
{
    const CStarCatalog& catalog = doc.m_starCatalog;
    const SStar& star = catalog.m_stars[static_cast<std::size_t>(index)];
    const bool hasColor = star.bMinusV != kNoBMinusV;
    const bool hasParallax = star.parallax > 0.0f;

    SObjectProperties p;
    p.object = {ObjectStar, index};
    CPropertyRows rows(doc, p);
    const QString designations[] = {
        star.nameNumber != 0 ? catalog.GetStarName(star.nameNumber) : QString(),
        StarBayerDesignation(doc, star),
        StarFlamsteedDesignation(star),
        catalog.GetTycho2Number(index),
        catalog.GetHipparcosNumber(index),
        catalog.GetHenryDraperNumber(index),
        catalog.GetAscc25Number(index),
    };
    const char* const labels[] = {"Name:", "Bayer letter:", "Flamsteed number:", "Tycho-2 number:",
                                  "Hipparcos number:", "Henry Draper number:", "ASCC-2.5 number:"};
    QString title;
    for (std::size_t i = 0; i < std::size(designations); ++i) {
        rows.Row(QLatin1String(labels[i]), designations[i]);
        if (title.isEmpty())
            title = designations[i];
    }
    rows.EndBlock();
    rows.Caption(title, QStringLiteral("Star Properties"));

    rows.Equatorial(star.raOfDate, star.decOfDate);
    rows.Horizontal(star.raOfDate, star.decOfDate);
    rows.Galactic(star.raOfDate, star.decOfDate);
    rows.Constellation(star.raOfDate, star.decOfDate);
    rows.EndBlock();
    rows.HourAngle(star.raOfDate);
    rows.EndBlock();

    rows.Row(QStringLiteral("Magnitude:"), Thousandths(star.v));
    rows.Row(QStringLiteral("B-V color index:"), hasColor ? Thousandths(star.bMinusV) : QString());
    rows.Row(QStringLiteral("Spectral type:"), catalog.GetSpectralType(index));
    rows.Row(QStringLiteral("Surface temperature:"),
             hasColor ? Utf8(FormatTemperature(star.bMinusV / 1000.0)) : QString());
    rows.EndBlock();

    rows.Row(QStringLiteral("Parallax:"),
             hasParallax ? QString::asprintf("%.5f", static_cast<double>(star.parallax)) + QStringLiteral("″")
                         : QString());
    rows.Row(QStringLiteral("Distance:"),
             hasParallax ? Utf8(FormatLightYears(kLightYearsPerParsec / star.parallax)) : QString());
    rows.Row(QStringLiteral("Proper motion:"),
             QString::asprintf("RA: %.5fs/yr, Dec: %.5f", static_cast<double>(star.pmRa),
                               static_cast<double>(star.pmDec))
                 + QStringLiteral("″/yr"));
    rows.EndBlock();

    rows.Events();
    return p;
}
