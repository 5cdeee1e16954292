#include "SearchRows.h"

#include "Angles.h"
#include "BayerLetter.h"
#include "ConstellationZones.h"
#include "Constants.h"
#include "MarkerLayers.h"
#include "ConstellationNames.h"
#include "OrbeluneDoc.h"

#include <cstring>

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

// The orbit columns of the pick lists.
double OrbitSizeOf(const CAsteroidCatalog& catalog, int i)
{
    return catalog.SemiMajorAxis(i);
}

double OrbitSizeOf(const CCometCatalog& catalog, int i)
{
    return catalog.PerihelionDistance(i);
}

// A catalogue's records as the search and pick lists read them. Names and
// orbits are read from the catalogue as they are; places only by the search
// rows below. The catalogue is read (if it was left for later) here, on this
// thread, so that the sorting threads only read it.
template <typename Catalog>
class CCatalogRows : public CMinorBodyRows {
public:
    explicit CCatalogRows(const Catalog& catalog) : m_records(catalog), m_count(catalog.Count()) {}
    int Count() const override { return m_count; }
    QString Name(int i) const override { return m_records.Name(i); }
    double OrbitSize(int i) const override { return OrbitSizeOf(m_records, i); }
    double Eccentricity(int i) const override { return m_records.Eccentricity(i); }
    void Now(int, int* constellation, double& magnitude) override
    {
        if (constellation != nullptr)
            *constellation = -1;
        magnitude = 0.0;
    }
    void BringAllToDate() override {}
    QString ConstellationName(int constellation) const override
    {
        return constellation < 0 ? QString() : GetConstellationName(constellation);
    }
    int ConstellationCount() const override { return kConstellationCount; }

private:
    const Catalog& m_records;
    int m_count;
};

// The search rows: the topocentric place and magnitude of the instant the
// rows were made for, which stays theirs while the list is open. When the
// catalogue's results are of that instant (the chart's update made them; a
// few records computed anew tell) a row reads them, for as long as no other
// update has replaced them (the sidereal time of the last computation tells);
// else a record is computed when its row is first shown, and a sort by place
// brings the whole catalogue to that instant, as the chart's update would.
template <typename Catalog>
class CCatalogSearchRows : public CCatalogRows<Catalog> {
public:
    CCatalogSearchRows(COrbeluneDoc& doc, Catalog& catalog)
        : CCatalogRows<Catalog>(catalog)
        , m_catalog(catalog)
        , m_location(doc.m_location)
        , m_jd(doc.m_jd)
        , m_jde(doc.m_jde)
    {
        doc.UpdateSun();
        m_sunRa = doc.m_sun.m_ra;
        m_sunDec = doc.m_sun.m_dec;
        m_sunDistance = doc.m_sun.m_distance;
        m_current = ResultsAreOfThisInstant();
        m_siderealTime = m_catalog.SiderealTime();
    }

    void Now(int i, int* constellation, double& magnitude) override
    {
        double ra = 0.0;
        double dec = 0.0;
        if (StillCurrent()) {
            const SMinorBodyResults& results = m_catalog.Results();
            const auto k = static_cast<std::size_t>(i);
            ra = results.m_raTopocentric[k];
            dec = results.m_decTopocentric[k];
            magnitude = results.m_magnitude[k];
        } else {
            Compute(i, ra, dec, magnitude);
        }
        if (constellation != nullptr)
            *constellation = ConstellationFromPosition(m_jde, NormalizeAngle(ra), dec);
    }

    void BringAllToDate() override
    {
        if (StillCurrent())
            return;
        m_catalog.ComputePositions(m_location, m_sunRa, m_sunDec, m_sunDistance, m_jd, m_jde);
        m_current = HasResults();
        m_siderealTime = m_catalog.SiderealTime();
    }

private:
    // Record i brought to the instant on its own; the catalogue's results
    // keep it.
    void Compute(int i, double& ra, double& dec, double& magnitude)
    {
        m_catalog.ComputePosition(i, m_location, m_sunRa, m_sunDec, m_sunDistance, m_jd, m_jde);
        const SMinorBodyResults& results = m_catalog.Results();
        const auto k = static_cast<std::size_t>(i);
        ra = results.m_raTopocentric[k];
        dec = results.m_decTopocentric[k];
        magnitude = results.m_magnitude[k];
    }

    bool HasResults() const
    {
        const auto size = static_cast<std::size_t>(this->Count());
        const SMinorBodyResults& results = m_catalog.Results();
        return size > 0 && results.m_raTopocentric.size() == size && results.m_decTopocentric.size() == size
               && results.m_magnitude.size() == size;
    }

    // Whether the results are still those of the instant; once they are not,
    // every row is computed on its own.
    bool StillCurrent()
    {
        if (m_current && (m_catalog.SiderealTime() != m_siderealTime || !HasResults()))
            m_current = false;
        return m_current;
    }

    // Whether records spread over the catalogue, computed anew, keep the
    // very values the results hold.
    bool ResultsAreOfThisInstant()
    {
        constexpr int kSamples = 16;
        if (!HasResults())
            return false;
        const int count = this->Count();
        const SMinorBodyResults& results = m_catalog.Results();
        for (int sample = 0; sample < kSamples; ++sample) {
            const int i = static_cast<int>(static_cast<qint64>(count - 1) * sample / (kSamples - 1));
            const auto k = static_cast<std::size_t>(i);
            const double held[3] = {results.m_raTopocentric[k], results.m_decTopocentric[k], results.m_magnitude[k]};
            double fresh[3] = {};
            Compute(i, fresh[0], fresh[1], fresh[2]);
            if (std::memcmp(held, fresh, sizeof held) != 0)
                return false;
        }
        return true;
    }

    Catalog& m_catalog;
    CLocation m_location;
    double m_jd;
    double m_jde;
    double m_sunRa = 0.0;
    double m_sunDec = 0.0;
    double m_sunDistance = 0.0;
    bool m_current = false;
    double m_siderealTime = 0.0;
};

} // namespace

std::unique_ptr<CMinorBodyRows> MakeAsteroidSearchRows(COrbeluneDoc& doc)
{
    return std::make_unique<CCatalogSearchRows<CAsteroidCatalog>>(doc, doc.m_asteroidCatalog);
}

std::unique_ptr<CMinorBodyRows> MakeCometSearchRows(COrbeluneDoc& doc)
{
    return std::make_unique<CCatalogSearchRows<CCometCatalog>>(doc, doc.m_cometCatalog);
}

std::unique_ptr<CMinorBodyRows> MakeAsteroidPickRows(const COrbeluneDoc& doc)
{
    return std::make_unique<CCatalogRows<CAsteroidCatalog>>(doc.m_asteroidCatalog);
}

std::unique_ptr<CMinorBodyRows> MakeCometPickRows(const COrbeluneDoc& doc)
{
    return std::make_unique<CCatalogRows<CCometCatalog>>(doc.m_cometCatalog);
}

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

