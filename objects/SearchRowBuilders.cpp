#include "SearchRows.h"

#include "Angles.h"
#include "BayerLetter.h"
#include "ConstellationZones.h"
#include "Constants.h"
#include "MarkerLayers.h"
#include "OrbeluneDoc.h"

namespace {

// The antisolar point and the Earth's shadow in the planet list.
constexpr int kAntisolarPointRow = 10;
constexpr int kEarthShadowRow = 11;
const char16_t* const kAntisolarPointName = u"Antisolar point";
const char16_t* const kEarthShadowName = u"Earth\u2019s shadow";

// Stored star magnitudes are thousandths, deep-sky magnitudes tenths.
constexpr double kStarMagnitudeScale = 1000.0;
constexpr double kDsoMagnitudeScale = 10.0;

QString ConstellationAt(const COrbeluneDoc& doc, double ra, double dec)
{
    return GetConstellationNameAt(doc.m_jde, NormalizeAngle(ra), dec);
}

SSearchRow BodyRow(const COrbeluneDoc& doc, int index, const std::string& name, double ra, double dec,
                   double magnitude)
{
    return SSearchRow{index, QString::fromStdString(name), ConstellationAt(doc, ra, dec), magnitude};
}

SSearchRow StarRow(const COrbeluneDoc& doc, int index, const QString& name)
{
    const SStar& star = doc.m_starCatalog.m_stars[static_cast<std::size_t>(index)];
    return SSearchRow{index, name, ConstellationAt(doc, star.raOfDate, star.decOfDate),
                      star.v / kStarMagnitudeScale};
}

SDsoSearchRow DsoRow(const COrbeluneDoc& doc, int index, const QString& name)
{
    const CDsoEntry& object = doc.m_dsoCatalog.m_dsos[static_cast<std::size_t>(index)];
    return SDsoSearchRow{index, name, GetDsoTypeName(object.m_type),
                         ConstellationAt(doc, object.m_raOfDate, object.m_decOfDate),
                         object.m_magnitude / kDsoMagnitudeScale};
}

// Asteroids and comets: the topocentric place and magnitude the catalogue's
// update computed.
template <typename Catalog>
std::vector<SSearchRow> MinorBodyRows(const COrbeluneDoc& doc, const Catalog& catalog)
{
    std::vector<SSearchRow> rows;
    const SMinorBodyResults& results = catalog.Results();
    const std::size_t count = static_cast<std::size_t>(catalog.Count());
    const bool computed = results.m_raTopocentric.size() >= count && results.m_decTopocentric.size() >= count
                          && results.m_magnitude.size() >= count;
    rows.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        SSearchRow row{static_cast<int>(i), catalog.Name(static_cast<int>(i)), QString(), 0.0};
        if (computed) {
            row.constellation = ConstellationAt(doc, results.m_raTopocentric[i], results.m_decTopocentric[i]);
            row.magnitude = results.m_magnitude[i];
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace

QString FormatShowerDate(int month, int day, int dateFormat)
{
    // Only the day/month/year format puts the day first.
    const bool dayFirst = dateFormat == 1;
    return QString::asprintf("%02d/%02d", dayFirst ? day : month, dayFirst ? month : day);
}

std::vector<SConstellationSearchRow> BuildConstellationRows(COrbeluneDoc& doc)
{
    doc.UpdateConstellations();
    std::vector<SConstellationSearchRow> rows;
    rows.reserve(kConstellationCount);
    for (int i = 0; i < kConstellationCount; ++i) {
        rows.push_back({i, GetConstellationName(i), GetConstellationAbbrev(i),
                        doc.m_constellations.m_names[static_cast<std::size_t>(i)]});
    }
    return rows;
}

std::vector<SAsterismSearchRow> BuildAsterismRows(COrbeluneDoc& doc)
{
    doc.UpdateAsterisms();
    std::vector<SAsterismSearchRow> rows;
    rows.reserve(kAsterismCount);
    for (int i = 0; i < kAsterismCount; ++i)
        rows.push_back({i, doc.m_asterisms.m_names[static_cast<std::size_t>(i)], GetAsterismConstellation(i)});
    return rows;
}

std::vector<SSearchRow> BuildPlanetRows(COrbeluneDoc& doc)
{
    doc.UpdateSun();
    doc.UpdateMoon();
    doc.UpdatePlanets();
    std::vector<SSearchRow> rows;
    rows.reserve(12);
    const SSun& sun = doc.m_sun;
    const SMoon& moon = doc.m_moon;
    for (int i = 0; i <= 9; ++i) {
        if (i == 0) {
            rows.push_back(BodyRow(doc, i, sun.m_name, sun.m_topocentricRa, sun.m_topocentricDec, sun.m_magnitude));
        } else if (i == 3) {
            rows.push_back(
                BodyRow(doc, i, moon.m_name, moon.m_topocentricRa, moon.m_topocentricDec, moon.m_magnitude));
        } else {
            const SPlanet& planet = *doc.GetPlanet(i);
            rows.push_back(BodyRow(doc, i, planet.m_name, planet.m_topocentricRa, planet.m_topocentricDec,
                                   planet.m_magnitude));
        }
    }
    // Where the chart centres these two: opposite the Sun as the observer
    // sees it, and where the topocentric Moon would stand in mid-eclipse.
    rows.push_back({kAntisolarPointRow, QString::fromUtf16(kAntisolarPointName),
                    ConstellationAt(doc, sun.m_topocentricRa + kPi, -sun.m_topocentricDec), kNoMagnitudeMarker});
    double ra = 0.0;
    double dec = 0.0;
    EarthShadowCenter(sun.m_ra, sun.m_dec, moon.m_ra, moon.m_dec, moon.m_topocentricRa, moon.m_topocentricDec, ra,
                      dec);
    rows.push_back({kEarthShadowRow, QString::fromUtf16(kEarthShadowName), ConstellationAt(doc, ra, dec),
                    kNoMagnitudeMarker});
    return rows;
}

SStarSearchRows BuildStarRows(COrbeluneDoc& doc)
{
    SStarSearchRows rows;
    const CStarCatalog& stars = doc.m_starCatalog;
    if (stars.Count() == 0)
        return rows;
    // The stars' aberration reads the Sun of this time.
    doc.UpdateSun();
    doc.UpdateStars(UpdateDesignatedOnly);
    for (int i = 0; i < stars.Count(); ++i) {
        const SStar& star = stars.m_stars[static_cast<std::size_t>(i)];
        if (!star.HasDesignation())
            continue;
        const QString genitive = u' ' + GetConstellationGenitive(star.constellation);
        if (star.nameNumber != 0)
            rows.names.push_back(StarRow(doc, i, stars.GetStarName(star.nameNumber)));
        if (star.bayerLetter != 0) {
            rows.bayerLetters.push_back(
                StarRow(doc, i, FormatBayerLetter(star.BayerText().trimmed(), doc.m_prefsBayerType) + genitive));
        }
        if (star.flamsteed != 0)
            rows.flamsteedNumbers.push_back(StarRow(doc, i, QString::number(star.flamsteed) + genitive));
    }
    return rows;
}

SDsoSearchRows BuildDsoRows(COrbeluneDoc& doc)
{
    SDsoSearchRows rows;
    const CDsoCatalog& dsos = doc.m_dsoCatalog;
    if (dsos.Count() == 0)
        return rows;
    doc.UpdateDsos(UpdateAll);
    rows.catalogNumbers.reserve(static_cast<std::size_t>(dsos.Count()));
    for (int i = 0; i < dsos.Count(); ++i) {
        const CDsoEntry& object = dsos.m_dsos[static_cast<std::size_t>(i)];
        if (object.m_commonName != 0)
            rows.names.push_back(DsoRow(doc, i, dsos.GetCommonName(object.m_commonName)));
        // A record known only by its name has no place in the designation page.
        if (!object.m_catalogNumber.trimmed().isEmpty())
            rows.catalogNumbers.push_back(DsoRow(doc, i, object.m_catalogNumber));
    }
    return rows;
}

std::vector<SSearchRow> BuildAsteroidRows(COrbeluneDoc& doc)
{
    if (doc.m_asteroidCatalog.Count() == 0)
        return {};
    doc.UpdateSun();
    doc.UpdateAsteroids();
    return MinorBodyRows(doc, doc.m_asteroidCatalog);
}

std::vector<SSearchRow> BuildCometRows(COrbeluneDoc& doc)
{
    if (doc.m_cometCatalog.Count() == 0)
        return {};
    doc.UpdateSun();
    doc.UpdateComets();
    return MinorBodyRows(doc, doc.m_cometCatalog);
}

std::vector<SMeteorShowerSearchRow> BuildMeteorShowerRows(COrbeluneDoc& doc)
{
    const int count = std::min(doc.m_meteorShowerCount, static_cast<int>(doc.m_meteorShowers.size()));
    if (count <= 0)
        return {};
    doc.UpdateMeteorShowers();
    std::vector<SMeteorShowerSearchRow> rows;
    rows.reserve(static_cast<std::size_t>(count));
    const int format = doc.m_prefsDateFormat;
    for (int i = 0; i < count; ++i) {
        const CMeteorShower& shower = doc.m_meteorShowers[static_cast<std::size_t>(i)];
        rows.push_back({i, shower.m_name, FormatShowerDate(shower.m_beginMonth, shower.m_beginDay, format),
                        FormatShowerDate(shower.m_endMonth, shower.m_endDay, format),
                        FormatShowerDate(shower.m_maxMonth, shower.m_maxDay, format)});
    }
    return rows;
}

std::vector<SOrbitPickRow> BuildAsteroidPickRows(const COrbeluneDoc& doc)
{
    std::vector<SOrbitPickRow> rows;
    const CAsteroidCatalog& catalog = doc.m_asteroidCatalog;
    const int count = catalog.Count();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const CAsteroidElems record = catalog.Elements(i);
        rows.push_back({i, record.m_name, record.m_semiMajorAxis, record.m_eccentricity});
    }
    return rows;
}

std::vector<SOrbitPickRow> BuildCometPickRows(const COrbeluneDoc& doc)
{
    std::vector<SOrbitPickRow> rows;
    const CCometCatalog& catalog = doc.m_cometCatalog;
    const int count = catalog.Count();
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const CCometElems record = catalog.Elements(i);
        rows.push_back({i, record.m_name, record.m_perihelionDistance, record.m_eccentricity});
    }
    return rows;
}
