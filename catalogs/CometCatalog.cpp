/*
 * Reads, checks, writes and evaluates the user's comets in a fixed-column one-line layout.
 * ParseCometLine turns a line into a CCometElems, IsCometLine decides whether that line counts,
 * and FormatCometLine with CometLineToWrite turns a record back into a line, reusing the original
 * bytes when nothing changed. CCometCatalog serves two callers. The chart's records drop their
 * file lines and hand their names to m_names. The editors go through the static Read and Write and
 * keep each line, so edits preserve the columns the reader never takes. For the chart, each record
 * becomes an orbit timed from perihelion and a magnitude from H and G.
 */
#include "CometCatalog.h"

#include "Constants.h"
#include "DateTime.h"
#include "ApparentPlace.h"
#include "Orbit.h"
#include "TextFile.h"
#include "CatalogFile.h"
#include "UserFolder.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// The smallest perihelion distance the "%9.6f" column holds.
constexpr double kMinPerihelionDistance = 0.000001;
// The largest day with fraction the "%7.4f" column gives below 32.
constexpr double kMaxPerihelionDay = 31.9999;

// The name occupies columns 103 to 150, which is 48 columns; FormatCometLine encodes the name to
// exactly that width (150 - 103 + 1).
constexpr int kNameFirst = 103;
constexpr int kNameLast = 150;

// The columns the reader takes, in the order of the line.
constexpr SColumnRange kYear { 15, 18 };
constexpr SColumnRange kMonth { 20, 21 };
constexpr SColumnRange kDay { 23, 29 };
// Each width matches the writer's format: the day's 23 to 29 are the 7 columns of "%7.4f", and
// these 31 to 39 are the 9 columns of "%9.6f".
constexpr SColumnRange kPerihelionDistance { 31, 39 };
constexpr SColumnRange kEccentricity { 42, 49 };
constexpr SColumnRange kPerihelionArg { 52, 59 };
constexpr SColumnRange kNode { 62, 69 };
constexpr SColumnRange kInclination { 72, 79 };
constexpr SColumnRange kAbsoluteMagnitude { 92, 95 };
constexpr SColumnRange kSlope { 97, 100 };
constexpr SColumnRange kName { kNameFirst, kNameLast };
// Every column the reader uses. CometLineToWrite passes this list so that an edited record keeps
// the other columns of its old line.
constexpr SColumnRange kReadColumns[] = {
    kYear, kMonth,       kDay,               kPerihelionDistance, kEccentricity, kPerihelionArg,
    kNode, kInclination, kAbsoluteMagnitude, kSlope,              kName,
};
// The perihelion day and the orbital elements, which a line must hold as
// numbers.
constexpr SColumnRange kElements[] = {
    kDay, kPerihelionDistance, kEccentricity, kPerihelionArg, kNode, kInclination,
};
// The blank columns between the date and the elements, as the published
// layout and the writer leave them.
constexpr SColumnRange kGaps[] = {
    { 19, 19 }, { 22, 22 }, { 30, 30 }, { 40, 41 }, { 50, 51 }, { 60, 61 }, { 70, 71 },
};

// Slices one field out of the line using the inclusive first and last columns of the range.
QByteArray ColumnsOf(const QByteArray& line, SColumnRange range)
{
    return Columns(line, range.first, range.last);
}

// The field converted to a double; a field that does not convert reads as 0.
double Number(const QByteArray& line, SColumnRange range)
{
    return ToDouble(ColumnsOf(line, range));
}

} // namespace

CCometElems ParseCometLine(const QByteArray& fileLine)
{
    // NULs become blanks before any slicing, so every field and the name see blanks in their
    // place.
    const QByteArray line = NulsAsBlanks(fileLine);
    CCometElems record;
    record.m_perihelionYear = ToInt(ColumnsOf(line, kYear));
    record.m_perihelionMonth = ToInt(ColumnsOf(line, kMonth));
    // For example, 35.2 becomes 31.9999 and -1 becomes 0, so PerihelionJulianDate never gets a
    // whole day above 31.
    record.m_perihelionDay = std::clamp(Number(line, kDay), 0.0, kMaxPerihelionDay);
    // A q of 0 or -0.5 becomes 0.000001, the smallest positive value the column writes back.
    record.m_perihelionDistance = std::max(Number(line, kPerihelionDistance), kMinPerihelionDistance);
    record.m_eccentricity = std::max(Number(line, kEccentricity), 0.0);
    record.m_perihelionArg = Number(line, kPerihelionArg);
    record.m_node = Number(line, kNode);
    record.m_inclination = Number(line, kInclination);
    record.m_absoluteMagnitude = Number(line, kAbsoluteMagnitude);
    record.m_slope = Number(line, kSlope);
    record.m_name = DecodeAnsi(ColumnsOf(line, kName)).trimmed();
    // T depends on the three date fields, so it must be computed after they are set.
    record.m_perihelionTime = PerihelionJulianDate(record.m_perihelionYear, record.m_perihelionMonth,
                                                   record.m_perihelionDay);
    // The untouched input is stored, not the NUL-blanked copy, so CometLineToWrite can return the
    // exact bytes that were read.
    record.m_fileLine = fileLine;
    return record;
}

bool IsCometLine(const QByteArray& fileLine)
{
    const QByteArray line = NulsAsBlanks(fileLine);
    // The length check comes first and covers fields through the inclination (column 79). H and G
    // lie beyond it and may be missing, which reads as blank.
    return line.size() >= kInclination.last && AreBlankColumns(line, kGaps)
        && IsIntegerField(ColumnsOf(line, kYear))
        && IsIntegerField(ColumnsOf(line, kMonth))
        && std::all_of(std::begin(kElements), std::end(kElements),
                       [&line](SColumnRange range) { return IsNumberField(ColumnsOf(line, range)); })
        && IsNumberOrBlankField(ColumnsOf(line, kAbsoluteMagnitude))
        && IsNumberOrBlankField(ColumnsOf(line, kSlope));
}

QByteArray FormatCometLine(const CCometElems& record)
{
    // The 14 leading blanks and the field widths put the year at 15 to 18, month 20 to 21, day 23
    // to 29, q 31 to 39, e 42 to 49, the angles at 52, 62 and 72, H at 92 to 95, G at 97 to 100
    // and the name from 103.
    return FormatC("              %4d %2d %7.4f %9.6f  %8.6f  %8.4f  %8.4f  %8.4f            "
                   "%4.1f %4.1f  %s",
                   FitInteger(record.m_perihelionYear, 4), FitInteger(record.m_perihelionMonth, 2),
                   FitFixed(record.m_perihelionDay, 7, 4),
                   FitFixed(record.m_perihelionDistance, 9, 6),
                   FitFixed(record.m_eccentricity, 8, 6), FitFixed(record.m_perihelionArg, 8, 4),
                   FitFixed(record.m_node, 8, 4), FitFixed(record.m_inclination, 8, 4),
                   FitFixed(record.m_absoluteMagnitude, 4, 1), FitFixed(record.m_slope, 4, 1),
                   EncodeAnsi(record.m_name, kNameLast - kNameFirst + 1).constData());
}

QByteArray CometLineToWrite(const CCometElems& record)
{
    // Re-parsing gives a record whose m_fileLine equals the stored one, so the defaulted == holds
    // only if every parsed field is exactly unchanged.
    if (!record.m_fileLine.isEmpty() && ParseCometLine(record.m_fileLine) == record)
        return record.m_fileLine;
    return KeepUnreadColumns(FormatCometLine(record), record.m_fileLine, kReadColumns);
}

double PerihelionJulianDate(int year, int month, double day)
{
    // For example, day 3.25 gives whole day 3 and a fraction of 0.25, which sets 6 h UT.
    const double whole = std::floor(day);
    CDateTime time{ CDateTime::kUniversal, year, month, static_cast<int>(whole), 0, 0, 0 };
    time.SetTimeOfDay((day - whole) * 24.0);
    return time.GetJulianDate();
}

double CometMagnitude(double h, double g, double r, double delta)
{
    // The floors keep log10 off zero and negative values. With H 5, G 4, r 2 and delta 1 the
    // result is 5 + 10 × 0.30103 ≈ 8.01.
    r = std::max(r, kNearZero);
    delta = std::max(delta, kNearZero);
    return h + 5.0 * std::log10(delta) + 2.5 * g * std::log10(r);
}

// Loads through the base class's Reload.
CCometCatalog::CCometCatalog()
{
    Reload();
}

CCometCatalog::CCometCatalog(const QString& path)
{
    Reload(path);
}

CCometCatalog::~CCometCatalog() = default;

QString CCometCatalog::DefaultPath() const
{
    // The reading path, so no folders are created.
    return GetPath(false);
}

// Reads without file lines and without spare records. Each name moves into m_names and is cleared
// in its record; Elements puts it back through Name.
bool CCometCatalog::ReadRecords(const QString& path)
{
    // The editors read the file themselves, lines and all; the chart's
    // records keep what it computes with.
    int count = 0;
    const bool read = ReadFile(path, m_records, count, 0, false);
    for (CCometElems& record : m_records) {
        m_names.Add(record.m_name);
        record.m_name = QString();
    }
    return read;
}

// Any index outside [0, Count()) gives 0 instead of touching m_records.
double CCometCatalog::PerihelionDistance(int index) const
{
    return index < 0 || index >= Count() ? 0.0 : m_records[static_cast<std::size_t>(index)].m_perihelionDistance;
}

double CCometCatalog::Eccentricity(int index) const
{
    return index < 0 || index >= Count() ? 0.0 : m_records[static_cast<std::size_t>(index)].m_eccentricity;
}

CCometElems CCometCatalog::Elements(int index) const
{
    if (index < 0 || index >= Count())
        return CCometElems();
    // The copy carries an empty name, so the name is restored from the block.
    CCometElems elements = m_records[static_cast<std::size_t>(index)];
    elements.m_name = Name(index);
    return elements;
}

void CCometCatalog::ClearRecords()
{
    m_records.clear();
    // Releases the memory, not just the elements.
    m_records.shrink_to_fit();
}

SOrbit CCometCatalog::RecordOrbit(std::size_t i) const
{
    const CCometElems& record = m_records[i];
    SOrbit orbit{};
    orbit.epoch = record.m_perihelionTime;
    orbit.inclination = record.m_inclination;
    orbit.node = record.m_node;
    orbit.perihelion = record.m_perihelionArg;
    // axis holds q rather than a semi-major axis, and usesPerihelionDistance flags it. The epoch T
    // is where the mean anomaly is 0.
    orbit.axis = record.m_perihelionDistance;
    orbit.eccentricity = record.m_eccentricity;
    orbit.equinox = kJ2000;
    orbit.magnitude = record.m_absoluteMagnitude;
    orbit.usesPerihelionDistance = 1;
    return orbit;
}

// The phase angle is ignored because the comet formula has no phase term.
double CCometCatalog::RecordMagnitude(std::size_t i, double r, double delta, double /*phaseAngle*/) const
{
    const CCometElems& record = m_records[i];
    return CometMagnitude(record.m_absoluteMagnitude, record.m_slope, r, delta);
}

bool CCometCatalog::ReadFile(const QString& path, std::vector<CCometElems>& records, int& count, int spare,
                             bool keepLines, int* unreadLines)
{
    records.clear();
    std::vector<bool> keep;
    // Each line adds its record before the line is checked, and the check's result becomes the
    // line's keep flag. With keepLines false the line is dropped at once to save memory.
    const bool read = ReadUserCatalogueLines(path, 0, [&records, keepLines](const QByteArray& line) {
        records.push_back(ParseCometLine(line));
        if (!keepLines)
            records.back().m_fileLine = QByteArray();
        return IsCometLine(line);
    }, keep);
    // KeepHeldRecords filters records by those flags; with no flags it is not called.
    if (!keep.empty())
        KeepHeldRecords(records, keep);
    if (unreadLines != nullptr)
        *unreadLines = UnreadLineCount(keep);
    count = static_cast<int>(records.size());
    // The spares are appended only on success, and a negative spare counts as 0. For example, 40
    // comets with spare 10 give count 40 and 50 records.
    if (read)
        records.resize(records.size() + static_cast<std::size_t>(std::max(spare, 0)));
    // The chart's copy is trimmed; the editors keep capacity for edits.
    if (!keepLines)
        records.shrink_to_fit();
    return read;
}

bool CCometCatalog::IsRecordLine(const QByteArray& line) const
{
    return IsCometLine(line);
}

QString CCometCatalog::GetPath(bool forWriting)
{
    return UserDataPath(QStringLiteral("Comets/Comets.txt"), forWriting);
}

bool CCometCatalog::Read(const QString& path, std::vector<CCometElems>& records, int& count,
                         int spare, int* unreadLines)
{
    return ReadFile(path, records, count, spare, true, unreadLines);
}

bool CCometCatalog::Read(std::vector<CCometElems>& records, int& count, int spare, int* unreadLines)
{
    return Read(GetPath(false), records, count, spare, unreadLines);
}

bool CCometCatalog::Write(const QString& path, const std::vector<CCometElems>& records, int count)
{
    // Writes at most the records that exist: count 60 with 50 records writes 50, and count -1
    // writes none.
    const std::size_t n = std::min(records.size(), static_cast<std::size_t>(std::max(count, 0)));
    return WriteUserCatalogueLines(path, {}, n,
                                   [&records](std::size_t i) { return CometLineToWrite(records[i]); });
}

bool CCometCatalog::Write(const std::vector<CCometElems>& records, int count)
{
    return Write(GetPath(true), records, count);
}
