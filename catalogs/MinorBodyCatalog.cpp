#include "MinorBodyCatalog.h"

#include "ApparentPlace.h"
#include "MinorBodyPlace.h"
#include "Orbit.h"
#include "Parallel.h"

#include "TextFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Fewer records than this per thread are brought to the date on one: starting
// a thread costs more than it saves.
constexpr std::size_t kMinRecordsPerThread = 2048;

// The lines that tell, before a deferred read, whether a file is damaged.
constexpr std::size_t kSampleLines = 64;

} // namespace

CMinorBodyCatalog::~CMinorBodyCatalog() = default;

bool CMinorBodyCatalog::Reload()
{
    return Reload(DefaultPath());
}

bool CMinorBodyCatalog::Reload(const QString& path)
{
    Free();
    m_pending = false;
    const bool read = ReadRecords(path);
    m_names.Shrink();
    FollowRecords();
    return read;
}

void CMinorBodyCatalog::ReloadWhenNeeded()
{
    // A file that is not there (or not a readable file) is reported now, as a
    // read at start-up would: a later message would come out of nowhere.
    const QString path = DefaultPath();
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable() || !LooksReadable(path)) {
        Reload();
        return;
    }
    Free();
    m_pending = true;
}

bool CMinorBodyCatalog::LooksReadable(const QString& path) const
{
    // The file's first lines stand for the rest: a file damaged as a whole
    // (cut into another layout, shifted by a column, blanks made tabs) is
    // read now and reported at start-up as before.
    // The lines as the reader takes them, so that a file the reader reads
    // (one saved as UTF-16, say) is not taken for a damaged one here.
    std::vector<bool> held;
    const bool opened = ForEachTextLineWhile(path, [this, &held](const QByteArray& line) {
        if (!IsBlankLine(line))
            held.push_back(IsRecordLine(line));
        return held.size() < kSampleLines;
    });
    return opened && !IsMostlyUnreadable(held);
}

void CMinorBodyCatalog::Free()
{
    ClearRecords();
    m_names.Clear();
    m_results.Clear();
}

void CMinorBodyCatalog::FollowRecords()
{
    m_results.Resize(static_cast<int>(RecordCount()));
}

void CMinorBodyCatalog::Update(const CLocation& place, double sunRa, double sunDec, double sunDistance,
                               double jd, double jde)
{
    if (Count() > 0)
        ComputePositions(place, sunRa, sunDec, sunDistance, jd, jde);
}

void CMinorBodyCatalog::KeepInstant(const CLocation& place, double sunRa, double sunDec, double sunDistance,
                                    double jd, double jde)
{
    m_computed = true;
    m_place = place;
    m_sunRa = sunRa;
    m_sunDec = sunDec;
    m_sunDistance = sunDistance;
    m_jd = jd;
    m_jde = jde;
}

void CMinorBodyCatalog::ComputePositions(const CLocation& place, double sunRa, double sunDec,
                                         double sunDistance, double jd, double jde, int threads)
{
    LoadIfPending();
    const std::size_t count = RecordCount();
    // The arrays follow the records; a catalogue filled some other way gets
    // them here rather than an index past their end.
    if (m_results.Size() != count)
        FollowRecords();
    if (count == 0)
        return;
    KeepInstant(place, sunRa, sunDec, sunDistance, jd, jde);

    // What the bodies share is computed here, on this thread, through the
    // engine's caches; the bodies themselves read nothing else, so the
    // threads share them without a lock and every record comes out the same
    // whatever thread takes it.
    const SObservation seen{ jd, jde, &place, sunRa, sunDec, sunDistance };
    SMinorBodyInstant instant;
    PrepareInstant(instant, seen);
    m_siderealTime = instant.m_siderealTime;
    const std::size_t parts = PartsFor(count, kMinRecordsPerThread, std::isfinite(jde) ? threads : 1);
    ForEachPart(count, parts, [this, &instant](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            ComputeRecord(i, instant);
    });
}

void CMinorBodyCatalog::ComputePosition(int index, const CLocation& place, double sunRa, double sunDec,
                                        double sunDistance, double jd, double jde)
{
    if (index < 0 || index >= Count())
        return;
    if (m_results.Size() != RecordCount())
        FollowRecords();
    KeepInstant(place, sunRa, sunDec, sunDistance, jd, jde);
    const SObservation seen{ jd, jde, &place, sunRa, sunDec, sunDistance };
    SMinorBodyInstant instant;
    PrepareInstant(instant, seen);
    m_siderealTime = instant.m_siderealTime;
    ComputeRecord(static_cast<std::size_t>(index), instant);
}

void CMinorBodyCatalog::ComputeRecord(std::size_t i, const SMinorBodyInstant& instant)
{
    SMinorBodyPlace body;
    ComputeMinorBodyPlace(body, MakeKeplerOrbit(RecordOrbit(i)), instant);
    m_results.m_raTopocentric[i] = body.m_ra;
    m_results.m_decTopocentric[i] = body.m_dec;
    m_results.m_distance[i] = static_cast<float>(body.m_distance);
    m_results.m_magnitude[i]
        = static_cast<float>(RecordMagnitude(i, body.m_radiusVector, body.m_distance, body.m_phaseAngle));
}

SMinorBodyDetail CMinorBodyCatalog::PlaceOf(int index) const
{
    if (!m_computed)
        return {};
    return PlaceAt(index, m_place, m_sunRa, m_sunDec, m_sunDistance, m_jd, m_jde);
}

SMinorBodyDetail CMinorBodyCatalog::PlaceAt(int index, const CLocation& place, double sunRa, double sunDec,
                                            double sunDistance, double jd, double jde) const
{
    SMinorBodyDetail detail;
    if (index < 0 || index >= Count())
        return detail;
    const std::size_t i = static_cast<std::size_t>(index);
    SOrbit orbit = RecordOrbit(i);
    const SObservation seen{ jd, jde, &place, sunRa, sunDec, sunDistance };
    ComputeApparentPlace(detail.m_place, orbit, seen);
    detail.m_magnitude
        = RecordMagnitude(i, detail.m_place.m_radiusVector, detail.m_place.m_distance, detail.m_place.m_phaseAngle);
    return detail;
}
