/*
 * Loads the deep-sky catalogue from its binary record file and then attaches up to 255 common
 * names from a name list. A large file is split among threads that each reopen the file and decode
 * their own run of records into a CDsoEntry. Updates precess J2000.0 places through m_precession,
 * whose date is set before any place is computed. Per-object unit vectors are kept only after an
 * update without a magnitude limit has sized m_unitsOfDate to the catalogue.
 */
#include "DsoCatalog.h"

#include "CatalogFile.h"
#include "CatalogUpdate.h"
#include "CatalogRecords.h"
#include "Parallel.h"
#include "RegularFile.h"
#include "Rotation.h"
#include "SkyCellIndex.h"

#include <QFile>

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

namespace {

const char* const kObjectsFile = "Deep-Sky Objects/Deep-Sky Objects.dat";
const char* const kNamesFile = "Deep-Sky Objects/Names.txt";

struct SDsoType {
    const char* name;
    int symbolClass;
};

// Indexed by type code: entry 3 is the dark nebula, matching kDsoTypeDarkNebula, and types with no
// symbol family of their own, such as asterisms and star groups, map to the open-cluster symbol.
constexpr std::array<SDsoType, kDsoTypeCount> kDsoTypes = {{
    {"Asterism", kSymbolOpenCluster},
    {"Bright nebula", kSymbolBrightNebula},
    {"Cluster with nebulosity", kSymbolOpenCluster},
    {"Dark nebula", kSymbolDarkNebula},
    {"Galaxy cluster", kSymbolGalaxy},
    {"Galaxy", kSymbolGalaxy},
    {"Globular cluster", kSymbolGlobularCluster},
    {"Cluster with nebulosity in a galaxy", kSymbolOpenCluster},
    {"Diffuse nebula in a galaxy", kSymbolBrightNebula},
    {"Globular cluster in a galaxy", kSymbolGlobularCluster},
    {"Cluster with nebulosity in the LMC", kSymbolOpenCluster},
    {"Diffuse nebula in the LMC", kSymbolBrightNebula},
    {"Globular cluster in the LMC", kSymbolGlobularCluster},
    {"Open cluster in the LMC", kSymbolOpenCluster},
    {"Nonexistent", kSymbolOpenCluster},
    {"Open cluster", kSymbolOpenCluster},
    {"Planetary nebula", kSymbolPlanetaryNebula},
    {"Quasar", kSymbolQuasar},
    {"Cluster with nebulosity in the SMC", kSymbolOpenCluster},
    {"Diffuse nebula in the SMC", kSymbolBrightNebula},
    {"Globular cluster in the SMC", kSymbolGlobularCluster},
    {"Open cluster in the SMC", kSymbolOpenCluster},
    {"Supernova remnant", kSymbolSupernovaRemnant},
    {"One star", kSymbolOpenCluster},
    {"Two stars", kSymbolOpenCluster},
    {"Three stars", kSymbolOpenCluster},
    {"Four stars", kSymbolOpenCluster},
    {"Five stars", kSymbolOpenCluster},
    {"Six stars", kSymbolOpenCluster},
    {"Seven stars", kSymbolOpenCluster},
    {"Eight stars", kSymbolOpenCluster},
    {"Nine stars", kSymbolOpenCluster},
}};

bool IsDsoType(int type)
{
    return type >= 0 && type < kDsoTypeCount;
}

// The record count before the records.
constexpr qint64 kCountSize = 4;

// Records below which a part of their own does not pay for its thread.
constexpr std::size_t kRecordsPerPart = 2048;

// The strings are moved out of the decoded record, which is discarded afterwards. The symbol class
// goes through GetDsoSymbolClass, so an out-of-range type is stored as the open-cluster class.
void DecodeEntry(const char* bytes, CDsoEntry& entry)
{
    SDsoFileRecord record = SDsoFileRecord::Decode(bytes);
    entry.m_ra = record.position.RightAscension();
    entry.m_dec = record.position.Declination();
    entry.m_magnitude = record.magnitude;
    entry.m_surfaceBrightness = record.surfaceBrightness;
    entry.m_majorAxis = record.majorAxis;
    entry.m_majorAxisUnit = record.majorAxisUnit;
    entry.m_minorAxis = record.minorAxis;
    entry.m_minorAxisUnit = record.minorAxisUnit;
    entry.m_positionAngle = record.positionAngle;
    entry.m_type = record.type;
    entry.m_classification = std::move(record.classification);
    entry.m_starCount = record.starCount;
    entry.m_starMagnitude = record.starMagnitude;
    entry.m_description = std::move(record.description);
    entry.m_notes = std::move(record.notes);
    entry.m_catalogNumber = std::move(record.catalogNumber);
    entry.m_otherCatalogNumber = std::move(record.otherCatalogNumber);
    entry.m_symbolClass = static_cast<std::uint8_t>(GetDsoSymbolClass(record.type));
}

} // namespace

QString GetDsoTypeName(int type)
{
    return IsDsoType(type) ? QString::fromLatin1(kDsoTypes[static_cast<std::size_t>(type)].name) : QString();
}

int GetDsoSymbolClass(int type)
{
    return IsDsoType(type) ? kDsoTypes[static_cast<std::size_t>(type)].symbolClass : kSymbolOpenCluster;
}

void CDsoCatalog::Load(const QString& dataFolder)
{
    // Entries, kept vectors and every name slot are cleared first, so a failed open leaves an
    // empty catalogue rather than a mix with the previous read.
    const QString folder = DataFolderOr(dataFolder);
    m_dsos.clear();
    m_unitsOfDate.clear();
    m_names.fill(QString());

    QFile objects;
    if (!OpenDataFile(objects, folder, kObjectsFile))
        return;
    ReadObjectsInParts(objects, folder + QLatin1String(kObjectsFile));
    objects.close();

    // Names come after the objects because ReadNames drops any line whose index is not below
    // Count().
    QFile names;
    if (OpenDataFile(names, folder, kNamesFile))
        ReadNames(names);
}

void CDsoCatalog::ReadObjects(QIODevice& file)
{
    m_dsos.clear();
    m_unitsOfDate.clear();
    CBinaryReader reader(file);
    const qint64 count = TakeRecordCount(reader, SDsoFileRecord::kSize);
    try {
        // A count too large to reserve ends the read with an empty catalogue instead of throwing
        // out of Load.
        m_dsos.reserve(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        return;
    }
    for (qint64 i = 0; i < count; ++i) {
        const char* bytes = reader.Take(SDsoFileRecord::kSize);
        // On a short read, m_dsos keeps exactly the records fully decoded so far.
        if (!bytes)
            break;
        DecodeEntry(bytes, m_dsos.emplace_back());
    }
}

void CDsoCatalog::ReadObjectsInParts(QFile& file, const QString& path)
{
    m_dsos.clear();
    m_unitsOfDate.clear();
    CBinaryReader header(file);
    const qint64 count = TakeRecordCount(header, SDsoFileRecord::kSize);
    const std::size_t parts = PartsFor(static_cast<std::size_t>(count), kRecordsPerPart);
    // With fewer than two parts this falls back to ReadObjects, after rewinding to offset 0
    // because ReadObjects reads the count header again.
    if (parts < 2) {
        file.seek(0);
        ReadObjects(file);
        return;
    }
    try {
        // The entries are created up front so that each part writes only its own index range and
        // the vector's size never changes while the parts run.
        m_dsos.resize(static_cast<std::size_t>(count));
    } catch (const std::bad_alloc&) {
        m_dsos.clear();
        return;
    }
    // Each part writes only its own entry of ends and reached. reached[part] starts at first and
    // advances past each decoded record.
    std::vector<std::size_t> ends(parts, 0);
    std::vector<std::size_t> reached(parts, 0);
    ForEachPart(m_dsos.size(), parts, [&](std::size_t part, std::size_t first, std::size_t last) {
        ends[part] = last;
        reached[part] = first;
        QFile own;
        // Each part seeks past the 4-byte count to its first record, so for first = 2048 the
        // offset is 4 + 2048 × record size. A part that cannot open or seek leaves reached at
        // first.
        if (!OpenRegularFile(own, path) || !own.seek(kCountSize + static_cast<qint64>(first) * SDsoFileRecord::kSize))
            return;
        CBinaryReader reader(own);
        for (std::size_t i = first; i < last; ++i) {
            const char* bytes = reader.Take(SDsoFileRecord::kSize);
            if (!bytes)
                return;
            DecodeEntry(bytes, m_dsos[i]);
            reached[part] = i + 1;
        }
    });
    // At the first part that fell short, everything from its last decoded record on is erased,
    // later parts included. Example: part 0 reaching 2048 of 2048 and part 1 reaching 3000 of 4096
    // leaves 3000 entries.
    for (std::size_t part = 0; part < parts; ++part) {
        if (reached[part] < ends[part]) {
            m_dsos.erase(m_dsos.begin() + static_cast<std::ptrdiff_t>(reached[part]), m_dsos.end());
            break;
        }
    }
}

void CDsoCatalog::ReadNames(QIODevice& file)
{
    // Line i always takes slot i + 1, even when it names no object, so a skipped line leaves its
    // slot unused. Two lines naming one object leave the later slot on the object.
    const std::vector<SNameListLine> lines = ReadNameList(file, kDsoNameSlots - 1);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int nameNumber = static_cast<int>(i) + 1;
        const SNameListLine& line = lines[i];
        if (line.index < 0 || line.index >= Count())
            continue;
        m_dsos[static_cast<std::size_t>(line.index)].m_commonName = static_cast<std::uint8_t>(nameNumber);
        m_names[static_cast<std::size_t>(nameNumber)] = line.name;
    }
}

void CDsoCatalog::AssignSkyCells()
{
    for (CDsoEntry& entry : m_dsos)
        entry.m_skyCell = static_cast<std::uint16_t>(GetSkyCellNumber(entry.m_ra, entry.m_dec));
}

QString CDsoCatalog::GetCommonName(int nameNumber) const
{
    if (nameNumber < 0 || nameNumber >= kDsoNameSlots)
        return QString();
    return m_names[static_cast<std::size_t>(nameNumber)];
}

void CDsoCatalog::UpdatePositions(bool magnitudeLimit, bool cull, const CSkyCellIndex& skyCells, double jde,
                                  double magLimit)
{
    if (m_dsos.empty())
        return;
    const int limit = ScaledMagnitudeLimit(magLimit, 10.0);
    // The date is set once before the loop because PlaceOfDate's ToDate uses the date last set.
    m_precession.SetDate(jde);
    // Every object brought to the date: its vector is worth keeping.
    if (!magnitudeLimit && m_unitsOfDate.size() != m_dsos.size())
        m_unitsOfDate.assign(m_dsos.size(), SUnitOfDate());
    // Once an unlimited update has sized the vectors, they are kept, and limited updates also
    // refresh them for the objects those updates reach.
    for (std::size_t i = 0; i < m_dsos.size(); ++i) {
        CDsoEntry& dso = m_dsos[i];
        if (magnitudeLimit && dso.m_type != kDsoTypeDarkNebula && dso.m_magnitude > limit)
            continue;
        if (cull && dso.m_outline == 0 && !skyCells.IsVisible(dso.m_skyCell))
            continue;
        // The cached date skips the precession, but KeepUnitOfDate still runs. This fills
        // just-sized vector slots, whose NaN places match nothing, for objects already of this
        // date.
        if (dso.m_placeJde != jde)
            PlaceOfDate(dso, jde);
        KeepUnitOfDate(i);
    }
}

void CDsoCatalog::UpdateObjectPosition(int index, double jde)
{
    if (index < 0 || index >= Count())
        return;
    // No KeepUnitOfDate follows, so UnitOfDate returns null for this object until an update keeps
    // its new place.
    m_precession.SetDate(jde);
    PlaceOfDate(m_dsos[static_cast<std::size_t>(index)], jde);
}

const double* CDsoCatalog::UnitOfDate(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_unitsOfDate.size() || index >= Count())
        return nullptr;
    const SUnitOfDate& unit = m_unitsOfDate[static_cast<std::size_t>(index)];
    const CDsoEntry& dso = m_dsos[static_cast<std::size_t>(index)];
    // A vector is served only while it matches the current place. NaN never compares equal, so an
    // unfilled slot returns null.
    return unit.ra == dso.m_raOfDate && unit.dec == dso.m_decOfDate ? unit.v : nullptr;
}

void CDsoCatalog::PlaceOfDate(CDsoEntry& dso, double jde)
{
    m_precession.ToDate(dso.m_ra, dso.m_dec, dso.m_raOfDate, dso.m_decOfDate);
    dso.m_placeJde = jde;
}

void CDsoCatalog::KeepUnitOfDate(std::size_t i)
{
    // An index beyond m_unitsOfDate means vectors are not being kept. An unchanged place returns
    // before DirectionToVector's trigonometry.
    if (i >= m_unitsOfDate.size())
        return;
    SUnitOfDate& unit = m_unitsOfDate[i];
    const CDsoEntry& dso = m_dsos[i];
    if (unit.ra == dso.m_raOfDate && unit.dec == dso.m_decOfDate)
        return;
    unit.ra = dso.m_raOfDate;
    unit.dec = dso.m_decOfDate;
    DirectionToVector(unit.ra, unit.dec, unit.v);
}
