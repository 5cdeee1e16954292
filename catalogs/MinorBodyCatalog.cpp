#include "MinorBodyCatalog.h"

#include "ApparentPlace.h"
#include "Orbit.h"

#include "TextFile.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <system_error>
#include <thread>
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
    m_results.Resize(Count());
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    std::vector<bool> held;
    while (held.size() < kSampleLines && !file.atEnd()) {
        QByteArray line = file.readLine();
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        if (!IsBlankLine(line))
            held.push_back(IsRecordLine(line));
    }
    return !IsMostlyUnreadable(held);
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
                                         double sunDistance, double jd, double jde, int threads)
{
    LoadIfPending();
    const SObservation seen{ jd, jde, &place, sunRa, sunDec, sunDistance };
    const std::size_t count = RecordCount();
    // The arrays follow the records; a catalogue filled some other way gets
    // them here rather than an index past their end.
    if (m_results.m_magnitude.size() != count)
        m_results.Resize(Count());
    if (count == 0)
        return;

    // The first record is brought to the date here: that leaves the Earth's
    // place and velocity of the date in the engine's caches, which the other
    // threads then only read (their keys are this jde); the caches whose key
    // changes from record to record (precession, obliquity, nutation) are each
    // thread's own. A date that is no number would miss every cache.
    m_siderealTime = ComputeRecord(0, seen);
    std::size_t parts = threads > 0 ? static_cast<std::size_t>(threads)
                                    : std::max(1U, std::thread::hardware_concurrency());
    parts = std::clamp<std::size_t>((count - 1) / kMinRecordsPerThread, 1, parts);
    if (!std::isfinite(jde))
        parts = 1;
    // Record i belongs to part k for begin(k) <= i < begin(k + 1); every
    // record writes its own elements of the arrays and nothing else.
    const auto begin = [count, parts](std::size_t k) { return 1 + (count - 1) * k / parts; };
    const auto computeRange = [this, &seen](std::size_t first, std::size_t last) {
        for (std::size_t i = first; i < last; ++i)
            ComputeRecord(i, seen);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(parts - 1);
    for (std::size_t k = 0; k + 1 < parts; ++k) {
        try {
            helpers.emplace_back(computeRange, begin(k), begin(k + 1));
        } catch (const std::system_error&) {
            // No thread to be had: this one does that part too.
            computeRange(begin(k), begin(k + 1));
        }
    }
    computeRange(begin(parts - 1), count);
    for (std::thread& helper : helpers)
        helper.join();
}

void CMinorBodyCatalog::ComputePosition(int index, const CLocation& place, double sunRa, double sunDec,
                                        double sunDistance, double jd, double jde)
{
    if (index < 0 || index >= Count())
        return;
    if (m_results.m_magnitude.size() != RecordCount())
        m_results.Resize(Count());
    const SObservation seen{ jd, jde, &place, sunRa, sunDec, sunDistance };
    m_siderealTime = ComputeRecord(static_cast<std::size_t>(index), seen);
}

double CMinorBodyCatalog::ComputeRecord(std::size_t i, const SObservation& seen)
{
    SOrbit orbit = RecordOrbit(i);
    SApparentPlace body;
    ComputeApparentPlace(body, orbit, seen);
    m_results.Store(i, body);
    m_results.m_magnitude[i] = RecordMagnitude(i, body);
    return body.m_siderealTime;
}
