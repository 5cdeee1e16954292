#include "MinorBodyCatalog.h"

#include "ApparentPlace.h"
#include "Orbit.h"

CMinorBodyCatalog::~CMinorBodyCatalog() = default;

bool CMinorBodyCatalog::Reload()
{
    return Reload(DefaultPath());
}

bool CMinorBodyCatalog::Reload(const QString& path)
{
    Free();
    const bool read = ReadRecords(path);
    m_results.Resize(Count());
    return read;
}

void CMinorBodyCatalog::Free()
{
    ClearRecords();
    m_results.Clear();
}

void CMinorBodyCatalog::Update(const CLocation& place, double sunRa, double sunDec, double sunDistance,
                               double jd, double jde)
{
    if (Count() > 0)
        ComputePositions(place, sunRa, sunDec, sunDistance, jd, jde);
}

void CMinorBodyCatalog::ComputePositions(const CLocation& place, double sunRa, double sunDec,
                                         double sunDistance, double jd, double jde)
{
    const SObservation seen{ jd, jde, &place, sunRa, sunDec, sunDistance };
    const std::size_t count = RecordCount();
    // The arrays follow the records; a catalogue filled some other way gets
    // them here rather than an index past their end.
    if (m_results.m_magnitude.size() != count)
        m_results.Resize(Count());

    for (std::size_t i = 0; i < count; ++i)
        ComputeRecord(i, seen);
}

void CMinorBodyCatalog::ComputePosition(int index, const CLocation& place, double sunRa, double sunDec,
                                        double sunDistance, double jd, double jde)
{
    if (index < 0 || index >= Count())
        return;
    if (m_results.m_magnitude.size() != RecordCount())
        m_results.Resize(Count());
    ComputeRecord(static_cast<std::size_t>(index), { jd, jde, &place, sunRa, sunDec, sunDistance });
}

void CMinorBodyCatalog::ComputeRecord(std::size_t i, const SObservation& seen)
{
    SOrbit orbit = RecordOrbit(i);
    SApparentPlace body;
    ComputeApparentPlace(body, orbit, seen);
    m_results.Store(i, body);
    m_results.m_magnitude[i] = RecordMagnitude(i, body);
    m_siderealTime = body.m_siderealTime;
}
