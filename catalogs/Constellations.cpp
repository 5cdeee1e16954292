/*
 * Loads the constellation boundaries and figures from binary files, and names and label positions
 * from text files, all below a data folder. It also keeps the boundaries precessed to a chart
 * date. Each boundary segment, stored at B1875.0, is cut into kBoundarySteps steps by
 * BoundaryStepPoints. UpdateBoundaryPoints precesses every step corner to the requested date and
 * stores its unit vector. That result is cached by date and invalidated whenever the boundaries
 * are read again or freed.
 */
#include "Constellations.h"

#include "CatalogFile.h"
#include "Constants.h"
#include "Precession.h"
#include "Rotation.h"

#include <QFile>

#include <cmath>

namespace {

// Paths relative to the data folder.
const char* const kBoundariesFile = "Constellations/Boundaries.dat";
const char* const kFiguresFile = "Constellations/Figures.dat";
const char* const kNamesFile = "Constellations/Names.txt";
const char* const kCoordinatesFile = "Constellations/Coordinates.txt";

// Ends closer in right ascension than this (radians) lie on one meridian.
constexpr double kMeridianTolerance = 0.0001;

} // namespace

std::array<std::array<double, 2>, kBoundarySteps + 1> BoundaryStepPoints(const SBoundarySegment& segment)
{
    // The difference is wrapped into [-π, π]. For example, ra1 6.2 and ra2 0.1 give -6.1, then +2π
    // ≈ 0.183, so the steps run forward through 0 h.
    double dRa = segment.ra2 - segment.ra1;
    if (dRa > kPi)
        dRa -= kTwoPi;
    else if (dRa < -kPi)
        dRa += kTwoPi;
    double stepRa = 0.0;
    double stepDec = 0.0;
    // If the ends share a meridian, only the declination changes, by (dec2 - dec1) / 11 per step.
    // Otherwise only the right ascension changes, so the declination stays at dec1.
    if (std::abs(dRa) < kMeridianTolerance)
        stepDec = (segment.dec2 - segment.dec1) / kBoundarySteps;
    else
        stepRa = dRa / kBoundarySteps;
    std::array<std::array<double, 2>, kBoundarySteps + 1> points{};
    for (int k = 0; k <= kBoundarySteps; ++k)
        points[static_cast<std::size_t>(k)] = {segment.ra1 + k * stepRa, segment.dec1 + k * stepDec};
    return points;
}

CConstellations::CConstellations()
    : CFigureSet(kConstellationCount)
{
}

void CConstellations::LoadBoundaries(const QString& dataFolder)
{
    QFile file;
    // If the file does not open, m_boundaries stays as it was.
    if (OpenDataFile(file, dataFolder, kBoundariesFile))
        ReadBoundaries(file);
}

void CConstellations::LoadFigures(const QString& dataFolder)
{
    QFile file;
    if (OpenDataFile(file, dataFolder, kFiguresFile))
        ReadFigures(file);
}

void CConstellations::LoadNames(const QString& dataFolder)
{
    // Names and coordinates share the base class's loader, which is given the member function that
    // reads the file.
    Load(dataFolder, kNamesFile, &CFigureSet::ReadNames);
}

void CConstellations::LoadCoordinates(const QString& dataFolder)
{
    Load(dataFolder, kCoordinatesFile, &CFigureSet::ReadCoordinates);
}

void CConstellations::ReadBoundaries(QIODevice& file)
{
    ReadCountedRecords(file, SBoundarySegment::kSize, m_boundaries,
        [](const char* bytes) { return SBoundarySegment::Decode(bytes); });
    // Resetting the key forces the next UpdateBoundaryPoints to recompute. The swap releases the
    // old vectors' memory rather than just emptying them.
    m_boundaryJde = kEmptyCacheKey;
    std::vector<double>().swap(m_boundaryUnits);
}

void CConstellations::ReadFigures(QIODevice& file)
{
    ReadCountedRecords(file, SFigureFileRecord::kSize, m_figures,
        [](const char* bytes) { return SFigureSegment::FromFileRecord(SFigureFileRecord::Decode(bytes)); });
    ForgetDate();
}

void CConstellations::Free()
{
    std::vector<SBoundarySegment>().swap(m_boundaries);
    m_boundaryJde = kEmptyCacheKey;
    std::vector<double>().swap(m_boundaryUnits);
    CFigureSet::Free();
}

void CConstellations::UpdateBoundaryPoints(double jde)
{
    constexpr std::size_t kPointsPerSegment = kBoundarySteps + 1;
    // The size check also catches a boundary count that changed at the same date. For example, 100
    // segments need 3 × 12 × 100 = 3600 values.
    if (jde == m_boundaryJde && m_boundaryUnits.size() == 3 * kPointsPerSegment * m_boundaries.size())
        return;
    m_boundaryJde = jde;
    m_boundaryUnits.resize(3 * kPointsPerSegment * m_boundaries.size());
    SRotation precession;
    // One matrix from B1875.0 to jde serves every point of the call.
    PrecessionMatrix(precession, kJdB1875, jde);
    double* unit = m_boundaryUnits.data();
    for (const SBoundarySegment& segment : m_boundaries) {
        for (const std::array<double, 2>& step : BoundaryStepPoints(segment)) {
            double ra = 0.0;
            double dec = 0.0;
            ApplyMatrixToRaDec(precession, ra, dec, step[0], step[1]);
            DirectionToVector(ra, dec, unit);
            unit += 3;
        }
    }
}
