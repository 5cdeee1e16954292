// The properties of a deep-sky object: names, type, places, magnitude and
// size, two rows whose meaning depends on the kind of object, the
// catalogue's description and notes, and the events of the day.

#include "ObjectProperties.h"

#include "Constants.h"
#include "DsoCatalog.h"
#include "ObjectText.h"
#include "OrbeluneDoc.h"
#include "Precession.h"
#include "PropertyRows.h"

namespace {

// A catalogue number stored in tenths, "%.1f"; empty when it is absent (-1).
QString Tenths(int value)
{
    return value == -1 ? QString() : QString::asprintf("%.1f", value / 10.0);
}

struct SDataRows {
    QString label1;
    QString value1;
    QString label2;
    QString value2;
};

// The two rows that depend on the object's symbol class. A value that is
// not stored leaves its field empty while its label stays.
SDataRows TypeDependentRows(const COrbeluneDoc& doc, const CDsoEntry& dso)
{
    const QString surfaceBrightness = QStringLiteral("Surface brightness:");
    switch (dso.m_symbolClass) {
    case kSymbolGalaxy: {
        QString angle;
        if (dso.m_positionAngle != -1) {
            // The catalogue's angle is for J2000.0; the chart shows the sky of date.
            angle = WholeDegreesText(PrecessPositionAngle(doc.m_jde, dso.m_raOfDate, dso.m_decOfDate,
                                                          dso.m_positionAngle * kDegToRad));
        }
        return {QStringLiteral("Position angle:"), angle, surfaceBrightness, Tenths(dso.m_surfaceBrightness)};
    }
    case kSymbolGlobularCluster:
    case kSymbolSupernovaRemnant:
        return {surfaceBrightness, Tenths(dso.m_surfaceBrightness), QString(), QString()};
    case kSymbolOpenCluster:
        return {QStringLiteral("Number of stars:"),
                dso.m_starCount == -1 ? QString() : QString::number(dso.m_starCount),
                QStringLiteral("Magnitude of brightest star:"), Tenths(dso.m_starMagnitude)};
    case kSymbolPlanetaryNebula:
        return {surfaceBrightness, Tenths(dso.m_surfaceBrightness), QStringLiteral("Magnitude of central star:"),
                Tenths(dso.m_starMagnitude)};
    default:
        return {};
    }
}

} // namespace

SObjectProperties DeepSkyProperties(const COrbeluneDoc& doc, int index)
{
    const CDsoCatalog& catalog = doc.m_dsoCatalog;
    const CDsoEntry& dso = catalog.m_dsos[static_cast<std::size_t>(index)];

    SObjectProperties p;
    p.object = {ObjectDeepSky, index};
    CPropertyRows rows(doc, p);
    const QString name = dso.m_commonName != 0 ? catalog.GetCommonName(dso.m_commonName) : QString();
    QString number = dso.m_catalogNumber;
    if (!dso.m_otherCatalogNumber.isEmpty())
        number += QStringLiteral(" (also ") + dso.m_otherCatalogNumber + u')';
    rows.Row(QStringLiteral("Name:"), name);
    rows.Row(QStringLiteral("Catalog number:"), number);
    rows.Row(QStringLiteral("Type:"), GetDsoTypeName(dso.m_type));
    rows.Row(QStringLiteral("Classification:"), dso.m_classification);
    rows.EndBlock();
    rows.Caption(name.isEmpty() ? dso.m_catalogNumber : name, QStringLiteral("Deep-Sky Object Properties"));

    rows.Equatorial(dso.m_raOfDate, dso.m_decOfDate);
    rows.Horizontal(dso.m_raOfDate, dso.m_decOfDate);
    rows.Galactic(dso.m_raOfDate, dso.m_decOfDate);
    rows.Constellation(dso.m_raOfDate, dso.m_decOfDate);
    rows.EndBlock();
    rows.HourAngle(dso.m_raOfDate);
    rows.EndBlock();

    rows.Row(QStringLiteral("Magnitude:"),
             dso.m_magnitude < kNoDsoMagnitude ? QString::asprintf("%.1f", dso.m_magnitude / 10.0) : QString());
    rows.Row(QStringLiteral("Angular size:"), DsoSizeText(dso));
    const SDataRows data = TypeDependentRows(doc, dso);
    rows.SpacedRow(data.label1, data.value1);
    rows.SpacedRow(data.label2, data.value2);
    rows.EndBlock();

    rows.WrappedRow(QStringLiteral("Description:"), SpaceAfterPunctuation(dso.m_description));
    rows.WrappedRow(QStringLiteral("Notes:"), SpaceAfterPunctuation(dso.m_notes));
    rows.EndBlock();

    rows.Events();
    return p;
}
